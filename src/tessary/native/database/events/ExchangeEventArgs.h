/*
 * Carries the details of one operation to its event handlers. A class based on a pre-event holds
 * what the operation is about to work on; one based on a post-event holds a status and the
 * outcome. The two are separate objects, filled by the raising code, with no link between them.
 * The data added here is set in the constructor and has no setters; a pre-event handler answers
 * through cancel(), and the raising code has to test isCancelled() once raiseEvent() returns.
 * RaisedAs gives each event class its own dispatcher, so observing a pre-event does not bring in
 * the matching post-event.
 */
#pragma once
// The arguments of the events about what leaves or enters a document: printing, import and export, linked
// resources and external data. A host raises them with arguments it builds from an EventSetup; see
// TessaryAPIEventArgs.h for their lifetime.
//
//   FileExportingEventArgs exporting({.raiser = doc, .document = doc, .cancellable = true},
//                                    AString(L"/out/plan.dwg"), ImportExportFileFormat::DWG, false);
//   exporting.raiseEvent();

#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/database/model/GuidIds.h"
#include "tessary/native/database/model/Printing.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/Arr.h"

namespace Norvale::Tessary::Native {

// The numbers are written out and the underlying type is fixed, so reordering entries changes no
// value. A new format can take 8 to 99 without moving Other.
enum class ImportExportFileFormat : std::int32_t {
  DWG = 0,
  DXF = 1,
  DGN = 2,
  SAT = 3,
  IFC = 4,
  PDF = 5,
  Image = 6,
  FBX = 7,
  Other = 100,
};

// --- Printing -----------------------------------------------------------------------------------------------

// A print setting that may die while the arguments live: the setting is read through a weak link to the
// object that implements it (a saved setting is an element, the in-session one is the print setup's), so it
// reads null once that object is gone.
class PrintSettingLink {
 public:
  // The cast goes sideways, from the interface to another base of the implementing object, and
  // needs that object alive, so it is done once here. A null setting casts to null, and so does
  // one whose class does not derive from ReferenceableClass; in both cases get() returns null from
  // the start.
  explicit PrintSettingLink(IPrintSetting* setting)
      : setting_(setting), alive_(dynamic_cast<ReferenceableClass*>(setting)) {}
  // Tests the link and not setting_, because the raw pointer keeps its old address after the
  // object dies. The result does not keep the setting alive, so ask again after any step that may
  // delete it.
  IPrintSetting* get() const noexcept { return alive_.ptr() != nullptr ? setting_ : nullptr; }

 private:
  // Kept beside the link because the link yields a ReferenceableClass, not the interface that
  // callers want. Read it only through get().
  IPrintSetting* setting_;
  WeakPointer<ReferenceableClass> alive_;
};

// Views are listed by id, so an id stays in the list even if a handler deletes its view; look it
// up again before use.
class DocumentPrintingEventArgs : public RaisedAs<DocumentPrintingEventArgs, TessaryAPIPreDocEventArgs> {
  // The macro is given the nearest base that is not a template, although the direct C++ parent is
  // RaisedAs. The classes below follow the same pattern.
  TESSARY_NATIVE_CLASS(DocumentPrintingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  // RaisedAs forwards setup to the constructor that pre-events inherit from TessaryAPIEventArgs.
  // With null settings, getSettings() returns null.
  DocumentPrintingEventArgs(const EventSetup& setup, const Arr<ElementId>& viewIds, IPrintSetting* settings)
      : RaisedAs(setup), viewIds_(viewIds), settings_(settings) {}
  // The reference points into this object, so a handler that needs the ids after the raise has to
  // copy them.
  const Arr<ElementId>& getViewElementIds() const noexcept { return viewIds_; }
  IPrintSetting* getSettings() const noexcept { return settings_.get(); }

 private:
  Arr<ElementId> viewIds_;
  PrintSettingLink settings_;
};

class DocumentPrintedEventArgs : public RaisedAs<DocumentPrintedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentPrintedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  // RaisedAs forwards both setup and status, which a post-event base requires. printed and failed
  // have the same type, so their order matters and the compiler cannot check it; keeping the lists
  // disjoint and in line with status is up to the caller.
  DocumentPrintedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, const Arr<ElementId>& printed,
                           const Arr<ElementId>& failed)
      : RaisedAs(setup, status), printed_(printed), failed_(failed) {}
  const Arr<ElementId>& getPrintedViewElementIds() const noexcept { return printed_; }
  const Arr<ElementId>& getFailedViewElementIds() const noexcept { return failed_; }

 private:
  Arr<ElementId> printed_;
  Arr<ElementId> failed_;
};

// Concerns one view out of totalViews_, where DocumentPrintingEventArgs lists the views together.
class ViewPrintingEventArgs : public RaisedAs<ViewPrintingEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ViewPrintingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  // index and totalViews are stored as given, with no range check. The raising code has to count
  // the same way here and in ViewPrintedEventArgs for handlers to match the two events.
  ViewPrintingEventArgs(const EventSetup& setup, std::int32_t index, std::int32_t totalViews, DBView* view,
                        IPrintSetting* settings)
      : RaisedAs(setup), index_(index), totalViews_(totalViews), view_(view), settings_(settings) {}
  std::int32_t getIndex() const noexcept { return index_; }
  std::int32_t getTotalViews() const noexcept { return totalViews_; }
  // Null if the view was deleted after the arguments were built, for instance by an earlier
  // handler of the same raise.
  DBView* getView() const noexcept { return view_.ptr(); }
  IPrintSetting* getSettings() const noexcept { return settings_.get(); }

 private:
  std::int32_t index_;
  std::int32_t totalViews_;
  WeakPointer<DBView> view_;
  PrintSettingLink settings_;
};

// Carries no print settings, so a handler that needs them has to read them during
// ViewPrintingEventArgs.
class ViewPrintedEventArgs : public RaisedAs<ViewPrintedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(ViewPrintedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  ViewPrintedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, std::int32_t index,
                       std::int32_t totalViews, DBView* view)
      : RaisedAs(setup, status), index_(index), totalViews_(totalViews), view_(view) {}
  std::int32_t getIndex() const noexcept { return index_; }
  std::int32_t getTotalViews() const noexcept { return totalViews_; }
  DBView* getView() const noexcept { return view_.ptr(); }

 private:
  std::int32_t index_;
  std::int32_t totalViews_;
  WeakPointer<DBView> view_;
};

// --- Import and export --------------------------------------------------------------------------------------

// The file that an import or export reads or writes, and its format.
class ExchangedFile {
 public:
  const AString& getPath() const noexcept { return path_; }
  ImportExportFileFormat getFormat() const noexcept { return format_; }

 protected:
  // Protected, so the class serves only as an extra base of event arguments. It has no virtual
  // destructor: never delete an event through an ExchangedFile pointer.
  ExchangedFile(AString path, ImportExportFileFormat format) : path_(std::move(path)), format_(format) {}

 private:
  AString path_;
  ImportExportFileFormat format_;
};

// RaisedAs is built first, then ExchangedFile. The latter is outside the event hierarchy, so
// getPath() and getFormat() cannot be called through a TessaryAPIPreDocEventArgs pointer without a
// cast.
class FileImportingEventArgs : public RaisedAs<FileImportingEventArgs, TessaryAPIPreDocEventArgs>,
                               public ExchangedFile {
  TESSARY_NATIVE_CLASS(FileImportingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  FileImportingEventArgs(const EventSetup& setup, AString path, ImportExportFileFormat format)
      : RaisedAs(setup), ExchangedFile(std::move(path), format) {}
};

class FileImportedEventArgs : public RaisedAs<FileImportedEventArgs, TessaryAPIPostDocEventArgs>, public ExchangedFile {
  TESSARY_NATIVE_CLASS(FileImportedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  FileImportedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, AString path,
                        ImportExportFileFormat format, ElementId importedInstanceId)
      : RaisedAs(setup, status), ExchangedFile(std::move(path), format), importedInstanceId_(importedInstanceId) {}
  // Stored whatever the status is, so check getStatus() before relying on this id.
  ElementId getImportedInstanceId() const noexcept { return importedInstanceId_; }

 private:
  ElementId importedInstanceId_;
};

class FileExportingEventArgs : public RaisedAs<FileExportingEventArgs, TessaryAPIPreDocEventArgs>,
                               public ExchangedFile {
  TESSARY_NATIVE_CLASS(FileExportingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  FileExportingEventArgs(const EventSetup& setup, AString path, ImportExportFileFormat format, bool background)
      : RaisedAs(setup), ExchangedFile(std::move(path), format), background_(background) {}
  bool getBackgroundOperation() const noexcept { return background_; }

 private:
  // Only reported to handlers; nothing in this class acts on it.
  bool background_;
};

// Repeats the path, format and background flag of the pre-event, since a handler may observe this
// event alone.
class FileExportedEventArgs : public RaisedAs<FileExportedEventArgs, TessaryAPIPostDocEventArgs>, public ExchangedFile {
  TESSARY_NATIVE_CLASS(FileExportedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  FileExportedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, AString path,
                        ImportExportFileFormat format, bool background)
      : RaisedAs(setup, status), ExchangedFile(std::move(path), format), background_(background) {}
  bool getBackgroundOperation() const noexcept { return background_; }

 private:
  bool background_;
};

// Holds the view by id, not by weak pointer as ViewPrintingEventArgs does. The id keeps its value
// after the view is gone, so it does not prove that the view still exists.
class ViewExportingEventArgs : public RaisedAs<ViewExportingEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ViewExportingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  ViewExportingEventArgs(const EventSetup& setup, ElementId viewId) : RaisedAs(setup), viewId_(viewId) {}
  ElementId getViewId() const noexcept { return viewId_; }

 private:
  ElementId viewId_;
};

class ViewExportedEventArgs : public RaisedAs<ViewExportedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(ViewExportedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  ViewExportedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, ElementId viewId)
      : RaisedAs(setup, status), viewId_(viewId) {}
  ElementId getViewId() const noexcept { return viewId_; }

 private:
  ElementId viewId_;
};

// There is one cancel flag for the whole list, so a handler can cancel the batch but cannot drop
// single views from it.
class ViewsExportingByContextEventArgs : public RaisedAs<ViewsExportingByContextEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ViewsExportingByContextEventArgs, TessaryAPIPreDocEventArgs)

 public:
  ViewsExportingByContextEventArgs(const EventSetup& setup, const Arr<ElementId>& viewIds)
      : RaisedAs(setup), viewIds_(viewIds) {}
  const Arr<ElementId>& getViewIds() const noexcept { return viewIds_; }

 private:
  Arr<ElementId> viewIds_;
};

// Gives one status and one list for the batch, without the split into done and failed views that
// DocumentPrintedEventArgs has.
class ViewsExportedByContextEventArgs : public RaisedAs<ViewsExportedByContextEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(ViewsExportedByContextEventArgs, TessaryAPIPostDocEventArgs)

 public:
  ViewsExportedByContextEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, const Arr<ElementId>& viewIds)
      : RaisedAs(setup, status), viewIds_(viewIds) {}
  const Arr<ElementId>& getViewIds() const noexcept { return viewIds_; }

 private:
  Arr<ElementId> viewIds_;
};

// --- Linked resources ---------------------------------------------------------------------------------------

class LinkedResourceOpeningEventArgs : public RaisedAs<LinkedResourceOpeningEventArgs, TessaryAPIPreEventArgs> {
  TESSARY_NATIVE_CLASS(LinkedResourceOpeningEventArgs, TessaryAPIPreEventArgs)

 public:
  // The base is the pre-event without the document variant, so there is no getDocument() here;
  // getDocumentInternal() still returns the document of setup if one was given and is alive.
  LinkedResourceOpeningEventArgs(const EventSetup& setup, ExternalResourceType resourceType, AString pathName)
      : RaisedAs(setup), resourceType_(resourceType), pathName_(std::move(pathName)) {}
  ExternalResourceType getResourceType() const noexcept { return resourceType_; }
  const AString& getLinkedResourcePathName() const noexcept { return pathName_; }

 private:
  ExternalResourceType resourceType_;
  AString pathName_;
};

// Built on the document variant, unlike the opening event, so handlers can call getDocument().
class LinkedResourceOpenedEventArgs : public RaisedAs<LinkedResourceOpenedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(LinkedResourceOpenedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  LinkedResourceOpenedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status,
                                ExternalResourceType resourceType, ElementId resourceTypeId, AString pathName)
      : RaisedAs(setup, status),
        resourceType_(resourceType),
        resourceTypeId_(resourceTypeId),
        pathName_(std::move(pathName)) {}
  ExternalResourceType getResourceType() const noexcept { return resourceType_; }
  // The opening event has no such id; the resource type and path are what the two events share.
  ElementId getResourceTypeId() const noexcept { return resourceTypeId_; }
  const AString& getLinkedResourcePathName() const noexcept { return pathName_; }

 private:
  ExternalResourceType resourceType_;
  ElementId resourceTypeId_;
  AString pathName_;
};

// --- External data ------------------------------------------------------------------------------------------

// The external-data events that name only the type of the data.
template <class Self, class Base>
class ExternalDataTypeEventArgs : public RaisedAs<Self, Base> {
 public:
  // Status is an empty pack for a pre-event and one TessaryAPIEventStatus for a post-event, so one
  // constructor fits both bases. The pack must come last to be deduced, which is why typeId stands
  // before status here. For example, (setup, id) passes (setup) to the base, and (setup, id,
  // Failed) passes (setup, Failed). A status given to a pre-event does not compile, because its
  // base takes none.
  template <class... Status>
  ExternalDataTypeEventArgs(const EventSetup& setup, ElementId typeId, Status... status)
      : RaisedAs<Self, Base>(setup, status...), typeId_(typeId) {}
  ElementId getTypeId() const noexcept { return typeId_; }

 private:
  ElementId typeId_;
};

// Self travels through ExternalDataTypeEventArgs to RaisedAs, so classes that share this template
// still have separate dispatchers.
class ExternalDataInstanceAddingIntoDocumentEventArgs
    : public ExternalDataTypeEventArgs<ExternalDataInstanceAddingIntoDocumentEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ExternalDataInstanceAddingIntoDocumentEventArgs, TessaryAPIPreDocEventArgs)

 public:
  using ExternalDataTypeEventArgs::ExternalDataTypeEventArgs;  // (setup, typeId)
};

class ExternalDataInstanceAddedIntoDocumentEventArgs
    : public ExternalDataTypeEventArgs<ExternalDataInstanceAddedIntoDocumentEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(ExternalDataInstanceAddedIntoDocumentEventArgs, TessaryAPIPostDocEventArgs)

 public:
  // status comes second here, as in the other post-events, and changes places with typeId on the
  // way to the base.
  ExternalDataInstanceAddedIntoDocumentEventArgs(const EventSetup& setup, TessaryAPIEventStatus status,
                                                 ElementId typeId, AString projectId, AString itemId,
                                                 ElementId newInstanceId)
      : ExternalDataTypeEventArgs(setup, typeId, status),
        projectId_(std::move(projectId)),
        itemId_(std::move(itemId)),
        newInstanceId_(newInstanceId) {}
  const AString& getProjectId() const noexcept { return projectId_; }
  const AString& getItemId() const noexcept { return itemId_; }
  // Meaningful only together with getStatus(), since the constructor accepts an id with any
  // status.
  ElementId getNewInstanceId() const noexcept { return newInstanceId_; }

 private:
  AString projectId_;
  AString itemId_;
  ElementId newInstanceId_;
};

// Raised with the instance id as well as the type id, so a handler can still look at the instance.
class ExternalDataInstanceRemovingFromDocumentEventArgs
    : public ExternalDataTypeEventArgs<ExternalDataInstanceRemovingFromDocumentEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ExternalDataInstanceRemovingFromDocumentEventArgs, TessaryAPIPreDocEventArgs)

 public:
  ExternalDataInstanceRemovingFromDocumentEventArgs(const EventSetup& setup, ElementId typeId, ElementId instanceId)
      : ExternalDataTypeEventArgs(setup, typeId), instanceId_(instanceId) {}
  ElementId getInstanceId() const noexcept { return instanceId_; }

 private:
  ElementId instanceId_;
};

// Names only the type. A handler that must know which instance went has to note getInstanceId()
// during the removing event.
class ExternalDataInstanceRemovedFromDocumentEventArgs
    : public ExternalDataTypeEventArgs<ExternalDataInstanceRemovedFromDocumentEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(ExternalDataInstanceRemovedFromDocumentEventArgs, TessaryAPIPostDocEventArgs)

 public:
  ExternalDataInstanceRemovedFromDocumentEventArgs(const EventSetup& setup, TessaryAPIEventStatus status,
                                                   ElementId typeId)
      : ExternalDataTypeEventArgs(setup, typeId, status) {}
};

// Adds no data, so handlers see just what EventSetup states. The separate type is still needed: as
// Self of RaisedAs it selects the dispatcher.
class ExternalDataTypeServerFailureResolutionExecutingEventArgs
    : public RaisedAs<ExternalDataTypeServerFailureResolutionExecutingEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ExternalDataTypeServerFailureResolutionExecutingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup)
};

// Knows only the type to be updated; the project and item ids come with the updated event.
class ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs
    : public ExternalDataTypeEventArgs<ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs,
                                       TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs, TessaryAPIPreDocEventArgs)

 public:
  using ExternalDataTypeEventArgs::ExternalDataTypeEventArgs;  // (setup, typeId)
};

class ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs
    : public ExternalDataTypeEventArgs<ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs,
                                       TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs, TessaryAPIPostDocEventArgs)

 public:
  // projectId and itemId are both AString, so their order at the call matters and is not checked
  // by the compiler.
  ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs(const EventSetup& setup, TessaryAPIEventStatus status,
                                                         ElementId typeId, AString projectId, AString itemId)
      : ExternalDataTypeEventArgs(setup, typeId, status),
        projectId_(std::move(projectId)),
        itemId_(std::move(itemId)) {}
  const AString& getProjectId() const noexcept { return projectId_; }
  const AString& getItemId() const noexcept { return itemId_; }

 private:
  AString projectId_;
  AString itemId_;
};

}  // namespace Norvale::Tessary::Native
