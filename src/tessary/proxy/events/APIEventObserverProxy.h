// Observers: the native objects that carry managed handlers to native events, one per owner and event.
//
//   application->add_DocumentSaving({[](Ref<Object> sender, Ref<DocumentSavingEventArgsProxy> args) { ... }});
//   // the first handler makes a DocumentSavingEventApplicationObserver, registered with the event's
//   // dispatcher and kept in the application's observer table; the last one removed releases it
//
// An observer holds its whole handler list behind one strong handle. When native code raises the event, the
// observer builds a sender and a non-owning argument proxy and runs the handlers one at a time, in
// subscription order, inside the native scopes of a call into add-ins. The first cancellation stops the rest;
// a handler's failure is journaled and the next one still runs.
//
// Everything that doesn't depend on the event is compiled once, here and in the .cpp: the handler list, the
// raise and the execution. Per event there are only the leaf classes with their names. Observers run on the
// thread that raises, with no locks; the owner's table keeps a released observer alive until its raise ends.
#pragma once

#include <cstdint>
#include <vector>

#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/events/SelfRegisteringEventObserver.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/runtime/Delegate.h"

namespace Norvale::Tessary::Proxy {

enum class EventReturnCode : int32_t {
  NullSender = -3,
  NullEventArgs = -2,
  NoEventHandler = -1,
  Succeeded = 0,
  Cancelled = 1,
  ExceptionThrown = 2,
};

// Calls one handler of the invocation list with the sender and the argument proxy, typed for its event.
using HandlerInvoker = void (*)(const System::Delegate& handler, const System::Ref<System::Object>& sender,
                                const System::Ref<TessaryAPIEventArgsProxy>& arguments);
// The argument proxy seen as its own class for one handler call, without counting: the raise's reference keeps
// it alive meanwhile, and a handler that keeps it takes a reference of its own.
template <class P>
struct BorrowedAs {
  explicit BorrowedAs(const System::Ref<TessaryAPIEventArgsProxy>& proxy) noexcept
      : ref(System::Ref<P>::adopt(static_cast<P*>(proxy.get()))) {}
  ~BorrowedAs() { (void)ref.detach(); }
  BorrowedAs(const BorrowedAs&) = delete;
  BorrowedAs& operator=(const BorrowedAs&) = delete;
  System::Ref<P> ref;
};
// Builds the argument proxy of a raise.
using ArgumentMaker = System::Ref<TessaryAPIEventArgsProxy> (*)(Native::TessaryAPIEventArgs& arguments);

class EventExecutorBase {
 public:
  static EventReturnCode ExecuteHandlers(const System::Ref<System::Object>& sender, Native::TessaryAPIEventArgs& args,
                                         const System::Ref<TessaryAPIEventArgsProxy>& proxy,
                                         const System::Ref<System::Delegate>& handlers, HandlerInvoker invoke);
};

template <class N, class P>
class EventExecutor {
 public:
  static EventReturnCode ExecuteHandlers(const System::Ref<System::Object>& sender, N& args,
                                         const System::Ref<P>& proxy, const System::Ref<System::Delegate>& handlers);
};

// The part of every observer that holds the handler list; its operations take handles as raw pointers.
class APIEventObserverCore {
 public:
  virtual ~APIEventObserverCore() = default;
  void addDelegate(void* handle);
  void removeDelegate(void* handle);
  bool hasDelegates() const;
  void releaseDelegates() noexcept;
  // The add-in data scope's registrations that subscribing to this observer took, one per subscription and
  // of the very delegate subscribed, combined or not: what the observer gives back is exactly that.
  void keepRegistration(const System::Ref<System::Delegate>& handler);
  // The registration of the latest subscription equal to handler, taken out of the observer; null when it
  // holds none, as for a handler subscribed elsewhere only or never.
  System::Ref<System::Delegate> takeRegistration(const System::Ref<System::Delegate>& handler);
  // The observer's end: gives back the registrations it still holds, as nobody can unsubscribe them any
  // more, then the handlers themselves.
  void releaseSubscriptions() noexcept;
  bool isExecuting() const noexcept { return m_bExecuting; }

  virtual Native::AString getName() const = 0;
  virtual bool isQualifiedRaisingObject(const Native::AObject* raiser) const = 0;
  virtual Native::AObject* getObserverOwner() const = 0;
  virtual void OnDelegateAdded(bool wasEmpty) { (void)wasEmpty; }
  virtual void OnDelegateRemoved(bool nowEmpty) { (void)nowEmpty; }

  // What a raise does for this observer: all of handleEvent that no event changes.
  void handleRaise(Native::TessaryAPIEventArgs& args, ArgumentMaker makeArguments, HandlerInvoker invoke);

 protected:
  APIEventObserverCore(void* handle, const char* nativeArguments, const char* argumentProxy);

 private:
  String instantiation(const char* member) const;
  void* volatile m_pDelegateHandle;
  // The list the handle holds, read by every raise without asking the handle; it changes with the handle.
  System::Delegate* list_ = nullptr;
  std::vector<System::Ref<System::Delegate>> registrations_;
  bool m_bExecuting = false;
  const char* nativeArguments_;
  const char* argumentProxy_;
};

template <class N, class P>
class APIEventObserverBaseProxy : public Native::SelfRegisteringEventObserver<N>, public APIEventObserverCore {
 public:
  void handleEvent(N& args) final { handleRaise(args, &makeArguments, &invokeHandler); }

 protected:
  APIEventObserverBaseProxy(void* handle, const Native::AObject* onlyFrom)
      : Native::SelfRegisteringEventObserver<N>(onlyFrom),
        APIEventObserverCore(handle, N::s_GetARunTimeClass()->getClassPersistentName(), P::classInfo.name) {}
  ~APIEventObserverBaseProxy() override { releaseSubscriptions(); }

 private:
  static System::Ref<TessaryAPIEventArgsProxy> makeArguments(Native::TessaryAPIEventArgs& args) {
    System::Ref<P> proxy;
    InternalAPITypeConverter::NativeToManaged(static_cast<N*>(&args), proxy);
    return proxy;
  }
  // The observer's list is made only of handlers that its event's accessors took, so it is of P's type.
  static void invokeHandler(const System::Delegate& handler, const System::Ref<System::Object>& sender,
                            const System::Ref<TessaryAPIEventArgsProxy>& arguments) {
    System::EventHandler<P>::InvokeOne(handler, sender, BorrowedAs<P>(arguments).ref);
  }
};

// Registers with the dispatcher on construction, before the owner is set.
template <class N, class P>
class APIEventObserverProxy : public APIEventObserverBaseProxy<N, P> {
 protected:
  APIEventObserverProxy(void* handle, const Native::AObject* onlyFrom)
      : APIEventObserverBaseProxy<N, P>(handle, onlyFrom) {}
};

// An application's observer reacts to every raise; a document's only to raises by its document, and the
// dispatcher hands it no others.
template <class N, class P, class OwnerT>
class EventObserverLeaf : public APIEventObserverProxy<N, P> {
 public:
  using Owner = OwnerT;
  EventObserverLeaf(OwnerT* owner, void* handle)
      : APIEventObserverProxy<N, P>(handle, std::is_same_v<OwnerT, Native::ADocument> ? owner : nullptr) {
    m_pOwner = owner;
  }
  bool isQualifiedRaisingObject(const Native::AObject* raiser) const override {
    if constexpr (std::is_same_v<OwnerT, Native::ADocument>) return raiser == m_pOwner;
    return true;
  }
  Native::AObject* getObserverOwner() const override { return m_pOwner; }

 private:
  OwnerT* m_pOwner = nullptr;
};

// What the accessors need of one kind of observer.
template <class OwnerT>
struct ObserverKind {
  const char* leafName;
  APIEventObserverCore* (*find)(Native::EventObserver<Native::MutableEventPolicy>* observer);
  Native::EventObserver<Native::MutableEventPolicy>* (*make)(OwnerT* owner, void* handle);
};

template <class Leaf>
ObserverKind<typename Leaf::Owner> observerKind(const char* leafName) {
  return {leafName,
          [](Native::EventObserver<Native::MutableEventPolicy>* observer) -> APIEventObserverCore* {
            return dynamic_cast<Leaf*>(observer);
          },
          [](typename Leaf::Owner* owner, void* handle) -> Native::EventObserver<Native::MutableEventPolicy>* {
            return new Leaf(owner, handle);
          }};
}

// The subscribe and unsubscribe procedures, on the owner's native object.
template <class OwnerT>
void subscribeHandler(OwnerT* owner, const ObserverKind<OwnerT>& kind, const System::Ref<System::Delegate>& handler,
                      const FunctionId& id);
template <class OwnerT>
void unsubscribeHandler(OwnerT* owner, const ObserverKind<OwnerT>& kind, const System::Ref<System::Delegate>& handler);
// The first steps of both: a handler, a live owner, and a call from inside the API.
void requireHandlerInAPIContext(const System::Ref<System::Delegate>& handler, const FunctionId& id);

template <class Leaf, class OwnerProxy>
void addEventHandler(const OwnerProxy* proxy, const char* leafName, const System::Ref<System::Delegate>& handler,
                     const FunctionId& id) {
  if (!handler) requireHandlerInAPIContext(handler, id);
  System::Ref<System::Object> keep = System::ref(static_cast<System::Object*>(const_cast<OwnerProxy*>(proxy)));
  auto* owner = proxy->getValidObject();
  requireHandlerInAPIContext(handler, id);
  subscribeHandler(owner, observerKind<Leaf>(leafName), handler, id);
}
template <class Leaf, class OwnerProxy>
void removeEventHandler(const OwnerProxy* proxy, const char* leafName, const System::Ref<System::Delegate>& handler,
                        const FunctionId& id) {
  if (!handler) requireHandlerInAPIContext(handler, id);
  System::Ref<System::Object> keep = System::ref(static_cast<System::Object*>(const_cast<OwnerProxy*>(proxy)));
  auto* owner = proxy->getValidObject();
  requireHandlerInAPIContext(handler, id);
  unsubscribeHandler(owner, observerKind<Leaf>(leafName), handler);
}

template <class N, class P>
EventReturnCode EventExecutor<N, P>::ExecuteHandlers(const System::Ref<System::Object>& sender, N& args,
                                                     const System::Ref<P>& proxy,
                                                     const System::Ref<System::Delegate>& handlers) {
  // The list is passed on as given. It comes from outside, so each handler's type is asked at its own call: one
  // made for another event fails there, and is reported like any other handler that fails.
  return EventExecutorBase::ExecuteHandlers(sender, args, proxy, handlers,
                                            [](const System::Delegate& handler, const System::Ref<System::Object>& s,
                                               const System::Ref<TessaryAPIEventArgsProxy>& a) {
                                              System::EventHandler<P>::FromDelegate(System::ref(
                                                  const_cast<System::Delegate*>(&handler)));  // throws if not P's
                                              System::EventHandler<P>::InvokeOne(handler, s, BorrowedAs<P>(a).ref);
                                            });
}

}  // namespace Norvale::Tessary::Proxy

// The two leaves of one event: its application observer and, for document events, its document observer.
#define TESSARY_APPLICATION_OBSERVER(Event, Kind)                                                               \
  class Event##EventApplicationObserver final                                                                   \
      : public EventObserverLeaf<Native::Event##EventArgs, Event##EventArgsProxy, Native::TessaryApplication> { \
   public:                                                                                                      \
    using EventObserverLeaf::EventObserverLeaf;                                                                 \
    Native::AString getName() const override { return Native::AString(#Event "EventApplicationObserver"); }     \
  };
#define TESSARY_DOCUMENT_OBSERVER(Event, Kind)                                                           \
  class Event##EventDocumentObserver final                                                               \
      : public EventObserverLeaf<Native::Event##EventArgs, Event##EventArgsProxy, Native::ADocument> {   \
   public:                                                                                               \
    using EventObserverLeaf::EventObserverLeaf;                                                          \
    Native::AString getName() const override { return Native::AString(#Event "EventDocumentObserver"); } \
  };
