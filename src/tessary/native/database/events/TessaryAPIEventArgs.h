#pragma once
// The native arguments of the model's events, and their kinds: single events, pre-events that handlers may
// cancel, and post-events that report how the operation ended, each with a variant for one document.
//
//   DocumentSavingEventArgs saving(document);
//   saving.raiseEvent();                  // every observer of DocumentSavingEventArgs::getDispatcherStatic()
//   if (saving.isCancelled()) ...
//
// An arguments object is made by the operation that raises it, on that operation's stack, and lives until the
// raise is over; handlers that keep a proxy to it find it dead afterwards. The raising object and the document
// are held by weak links, so a handler that closes the document leaves them reading null. Each concrete class
// has its own dispatcher, made on first use and never destroyed. Threading: the model's thread.

#include <cstdint>
#include <utility>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/events/EventDispatcher.h"

namespace Norvale::Tessary::Native {

class ADocument;

// Restrictions that the application and a document place on API calls while an event runs.
enum APILimitation : std::uint32_t {
  APILimitationNone = 0,
  APILimitationInEventHandler = 1,  // calls come from an event handler
  APILimitationNoSave = 2,          // the document (or, on the application, every document) cannot be saved
};

// How the operation of a post-event ended.
enum class TessaryAPIEventStatus : std::int32_t { Failed = -1, Succeeded = 0, Cancelled = 1 };

// An object that raises events: the application or a document, seen both as an AObject and as a link target.
struct RaisingObject {
  template <class T>
  RaisingObject(T* raiser) noexcept : object(raiser), link(raiser) {}  // NOLINT(google-explicit-constructor)
  RaisingObject(std::nullptr_t) noexcept {}                            // NOLINT(google-explicit-constructor)
  AObject* object = nullptr;
  ReferenceableClass* link = nullptr;
};

// What every raise states besides its own data.
struct EventSetup {
  RaisingObject raiser = nullptr;
  ADocument* document = nullptr;  // the document the operation concerns, if any
  bool cancellable = false;
  bool modelModificationAllowed = false;
  std::uint32_t appLimitation = APILimitationNone;
  std::uint32_t docLimitation = APILimitationNone;
};

class TessaryAPIEventArgs : public MutableEvent, public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(TessaryAPIEventArgs, AObject)

 public:
  ~TessaryAPIEventArgs() override = default;
  TessaryAPIEventArgs& operator=(const TessaryAPIEventArgs&) = delete;

  // The application or document that raised the event; null once it is gone.
  AObject* getRaisingObject() const noexcept;
  ADocument* getDocumentInternal() const noexcept;
  std::uint32_t getAppLimitation() const noexcept { return appLimitation_; }
  std::uint32_t getDocLimitation() const noexcept { return docLimitation_; }
  bool isModelModificationAllowed() const noexcept { return modelModificationAllowed_; }
  bool isCancellable() const noexcept { return cancellable_; }
  bool isCancelled() const noexcept { return cancelled_; }

  // Raises this event on the dispatcher of its class, for its raiser's observers and those of every raiser.
  void raiseEvent() { getDispatcher().raise(*this, getRaisingObject()); }
  virtual EventDispatcher<MutableEventPolicy>& getDispatcher() const = 0;

 protected:
  explicit TessaryAPIEventArgs(const EventSetup& setup);
  // For the classes whose arguments may be copied: the copy refers to the same raiser and document through
  // links of its own, and is not cancelled.
  TessaryAPIEventArgs(const TessaryAPIEventArgs& other);
  void markCancelled() noexcept { cancelled_ = true; }

 private:
  AObject* raiser_;
  ProxyLink raiserLink_;
  WeakPointer<ADocument> document_;
  bool cancellable_;
  bool cancelled_ = false;
  bool modelModificationAllowed_;
  std::uint32_t appLimitation_;
  std::uint32_t docLimitation_;
};

// A concrete arguments class: its own dispatcher, made on first use and never destroyed, because observers
// may unregister while statics are torn down at exit.
//
//   class FileImportingEventArgs : public RaisedAs<FileImportingEventArgs, TessaryAPIPreDocEventArgs> { ... };
template <class Self, class Base>
class RaisedAs : public Base {
 public:
  static EventDispatcher<MutableEventPolicy>& getDispatcherStatic() {
    static auto* const dispatcher = new EventDispatcher<MutableEventPolicy>;
    return *dispatcher;
  }
  EventDispatcher<MutableEventPolicy>& getDispatcher() const override { return getDispatcherStatic(); }

  template <class... A>
  explicit RaisedAs(A&&... args) : Base(std::forward<A>(args)...) {}

 protected:
  RaisedAs(const RaisedAs&) = default;
};

class TessaryAPISingleEventArgs : public TessaryAPIEventArgs {
  TESSARY_NATIVE_CLASS(TessaryAPISingleEventArgs, TessaryAPIEventArgs)

 protected:
  using TessaryAPIEventArgs::TessaryAPIEventArgs;
};

class TessaryAPIPreEventArgs : public TessaryAPIEventArgs {
  TESSARY_NATIVE_CLASS(TessaryAPIPreEventArgs, TessaryAPIEventArgs)

 public:
  // Cancels the operation that is about to happen; an event that cannot be cancelled raises
  // InvalidOperationException.
  void cancel();

 protected:
  using TessaryAPIEventArgs::TessaryAPIEventArgs;
};

class TessaryAPIPostEventArgs : public TessaryAPIEventArgs {
  TESSARY_NATIVE_CLASS(TessaryAPIPostEventArgs, TessaryAPIEventArgs)

 public:
  TessaryAPIEventStatus getStatus() const noexcept { return status_; }

 protected:
  TessaryAPIPostEventArgs(const EventSetup& setup, TessaryAPIEventStatus status)
      : TessaryAPIEventArgs(setup), status_(status) {}

 private:
  TessaryAPIEventStatus status_;
};

class TessaryAPIPreDocEventArgs : public TessaryAPIPreEventArgs {
  TESSARY_NATIVE_CLASS(TessaryAPIPreDocEventArgs, TessaryAPIPreEventArgs)

 public:
  ADocument* getDocument() const noexcept { return getDocumentInternal(); }

 protected:
  using TessaryAPIPreEventArgs::TessaryAPIPreEventArgs;
};

class TessaryAPIPostDocEventArgs : public TessaryAPIPostEventArgs {
  TESSARY_NATIVE_CLASS(TessaryAPIPostDocEventArgs, TessaryAPIPostEventArgs)

 public:
  ADocument* getDocument() const noexcept { return getDocumentInternal(); }

 protected:
  using TessaryAPIPostEventArgs::TessaryAPIPostEventArgs;
};

}  // namespace Norvale::Tessary::Native
