// The running application: the native object behind ApplicationProxy. A host makes one, and it runs
// until destroyed; at most one runs at a time.
//
//   TessaryApplication app({.hospiceSlots = 64});
//   TessaryApplication::getApplication_() == &app;
//   ADocument* doc = app.createDocument(AString(L"Project1"));
//   app.saveDocumentAs(doc, AString(L"/projects/Tower.model"));   // DocumentSavingAs, then DocumentSavedAs
//   app.closeDocument(doc);                                        // doc is destroyed
//
// The application owns its documents; a document's file lives only in memory, so saving records the path
// and counts the saves. Documents, observers and saving belong to the model's thread, the one that made the
// application. The application frees what its hospice holds on that thread only, where no native operation is
// in progress: at the quiet point where the outermost member call or raise returns (APICallDepth.h), and when
// the host calls drainHospice. Destruction closes the documents, stops publishing the application (waiting for
// every Lease to end), then drains the hospice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/database/model/DiscardedObjectsHospice.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/events/ObserverTable.h"

namespace Norvale::Tessary::Native {

class ADocument;
class IFailuresProcessor;
class IOpenFromCloudCallback;
class ModelPath;
class OpenOptions;
enum class DocumentType : std::int32_t;

struct ApplicationSettings {
  std::size_t hospiceSlots = 1024;
};

class TessaryApplication : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(TessaryApplication, AObject)

 public:
  explicit TessaryApplication(ApplicationSettings settings = {});
  ~TessaryApplication() override;
  TessaryApplication(const TessaryApplication&) = delete;
  TessaryApplication& operator=(const TessaryApplication&) = delete;

  // The running application, or null. The pointer stays valid while a Lease is held.
  static TessaryApplication* getApplication_() noexcept;
  DiscardedObjectsHospice& getDiscardedObjectsHospice() noexcept { return hospice_; }

  // Keeps the running application, if any, from being destroyed while held. Finalizers hold one while they
  // hand an object over.
  class Lease {
   public:
    Lease();
    TessaryApplication* application() const noexcept { return application_; }

   private:
    std::shared_lock<std::shared_mutex> lock_;
    TessaryApplication* application_;
  };

  // Frees what the hospice holds now, on the calling thread, with what this thread disposed inside native
  // operations (deleteDeferredDeletions), and returns how many objects went. Inside a native operation (a
  // handler or callback asking for it) it frees nothing and returns 0: the objects go at the end of the
  // outermost operation.
  std::size_t drainHospice();

  // A new, unsaved document owned by this application: DocumentCreating (which handlers may cancel), then
  // DocumentCreated with the outcome. Null when cancelled.
  ADocument* createDocument(const AString& title);
  // A new family document from a template: its title is "Family" and a number; ArgumentException for an empty
  // template name. An in-place family is edited inside a project and is made with inPlace true. Raises the
  // same two events as createDocument, with the template's name; null when cancelled.
  ADocument* newFamilyDocument(const AString& templateFileName, bool inPlace = false);
  // Opens, as a new document, a file that a document of this application was saved to: DocumentOpening
  // (which handlers may cancel), then DocumentOpened. Null when cancelled; ArgumentException for a path that
  // was never saved to.
  ADocument* openDocument(const AString& pathName);
  // Saves the document under its path: DocumentSaving (which handlers may cancel), then DocumentSaved with
  // the outcome, which is also returned. A document closed by a DocumentSaving handler is not saved and is
  // reported Failed, without a document. Raises ArgumentException for a document of another application,
  // InvalidOperationException for one never saved, with an open transaction, or whose saving is limited.
  TessaryAPIEventStatus saveDocument(ADocument* document);
  // As saveDocument, under a new path, with DocumentSavingAs and DocumentSavedAs. The title becomes the
  // path's file name without its extension.
  TessaryAPIEventStatus saveDocumentAs(ADocument* document, const AString& pathName);
  // Destroys the document (rolling back an open transaction) between DocumentClosing, which handlers may
  // cancel, and DocumentClosed. False if it is not one of this application's, or the close was cancelled.
  bool closeDocument(ADocument* document);
  Arr<ADocument*> getDocuments() const;
  bool ownsDocument(const ADocument* document) const noexcept;

  // The one failures processor of the process (see Failures.h); takes the owner's object and deletes the one
  // registered before. An empty owner leaves none.
  static void registerFailuresProcessor(Owner<IFailuresProcessor>& processor);

  // Opens the model at the path as a new document of this application (see LinkCallbacks.h). A cloud model
  // whose local copy conflicts with the central one asks the callback what to do; a cancelled open returns
  // null. The callback is only borrowed.
  ADocument* openDocumentFile(const ModelPath& path, const OpenOptions& options, IOpenFromCloudCallback* callback);

  // The application-level observers (see ObserverTable).
  void setObserver(Owner<EventObserver<MutableEventPolicy>>& observer) { observers_.setObserver(observer); }
  EventObserver<MutableEventPolicy>* getObserver(const AString& name) const noexcept {
    return observers_.getObserver(name);
  }
  bool releaseObserver(const AString& name) { return observers_.releaseObserver(name); }

  // Whether the graphics device that renders views is lost (as when the display driver resets).
  bool isGraphicsDeviceLost() const noexcept { return graphicsDeviceLost_; }
  void setGraphicsDeviceLost(bool lost) noexcept { graphicsDeviceLost_ = lost; }

  // APILimitation bits in force for the whole application; setting returns the previous ones.
  std::uint32_t getAPILimitation() const noexcept { return limitation_; }
  std::uint32_t setAPILimitation(std::uint32_t limitation) noexcept { return std::exchange(limitation_, limitation); }

 private:
  // DocumentCreating, then the document that make builds unless a handler cancelled, then DocumentCreated.
  ADocument* createRaisingEvents(const AString& templateName, DocumentType type,
                                 const std::function<std::unique_ptr<ADocument>()>& make);
  void requireSavable(ADocument* document) const;
  void destroyDocument(ADocument* document);

  // The quiet points' work: drains the hospice of the running application, on its model's thread only.
  static bool drainAtQuietPoint() noexcept;

  DiscardedObjectsHospice hospice_;
  std::vector<std::unique_ptr<ADocument>> documents_;
  std::vector<AString> files_;  // the paths that documents were saved to
  ObserverTable observers_;
  std::uint32_t limitation_ = 0;
  std::int32_t familyCount_ = 0;
  bool graphicsDeviceLost_ = false;
};

}  // namespace Norvale::Tessary::Native
