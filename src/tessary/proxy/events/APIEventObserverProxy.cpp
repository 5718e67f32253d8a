#include "tessary/proxy/events/APIEventObserverProxy.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/fundil/BlockTimer.h"
#include "tessary/native/fundil/DebugModes.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/ManageDumpFiles.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/native/fundil/events/TemporaryValueSetter.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/foundation/Scopes.h"
#include "tessary/runtime/GCHandle.h"

namespace Norvale::Tessary::Proxy {
namespace {

using System::Delegate;
using System::GCHandle;
using System::Ref;

constexpr const char* kObserverSource = "Foundation/FundilAPI/Source/APIEventObserverProxy";
constexpr const char* kOwnerTag = "APIEventObserverProxy";

void warn(int line, const std::string& message, const char* date = "July.27,2009") {
  Native::dbgWarn(line, kObserverSource, message, kOwnerTag, date, 8, Native::getDbgWarnDontSuppress(), -1, false, "");
}

Ref<Delegate> delegateOf(const GCHandle& handle) { return System::dynamic_ref_cast<Delegate>(handle.get_Target()); }

// The timers of a raise whose handlers' time is reported. Made on the heap and only then: most raises report
// nothing, and their stack frame should not pay for two timers.
struct ExecutionTimers {
  explicit ExecutionTimers(const std::string& text) : journal(text, true, -1, nullptr, true, 0.1, false, false, false) {
    if (Native::DebugModes::isSet(Native::DebugModes::BlockTimer_ForceXML))
      xml.emplace(text, true, -1, nullptr, true, 0.1, false);
  }
  void report() {
    const Native::BlockTimerCondition blank{' '};
    if (xml) xml->report(blank);
    journal.report(blank);
  }
  Native::BlockTimerToJournal journal;
  std::optional<Native::BlockTimerToXml> xml;
};

// The name of a native exception's class, as the journal reports it.
String nativeTypeName(const std::exception& e) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                   &std::free);
  return String(status == 0 ? name.get() : typeid(e).name());
}

}  // namespace

APIEventObserverCore::APIEventObserverCore(void* handle, const char* nativeArguments, const char* argumentProxy)
    : m_pDelegateHandle(handle), nativeArguments_(nativeArguments), argumentProxy_(argumentProxy) {
  if (handle && GCHandle::FromIntPtr(handle).get_IsAllocated()) list_ = delegateOf(GCHandle::FromIntPtr(handle)).get();
}

String APIEventObserverCore::instantiation(const char* member) const {
  return String(std::string("APIEventObserverBaseProxy<class ") + nativeArguments_ + ",class " + argumentProxy_ +
                ">::" + member);
}

void APIEventObserverCore::addDelegate(void* handle) {
  auto id = [&](int line) { return FunctionIdProxy(kObserverSource, line, instantiation("addDelegate")); };
  if (m_bExecuting)
    throw InvalidOperationExceptionProxy(id(__LINE__), "Can not subscribe to an event during execution of that event!");
  void* stored = m_pDelegateHandle;
  if (!stored) throw InternalExceptionProxy(id(__LINE__), "There is no delegate stored in event observer object!");
  GCHandle storedHandle = GCHandle::FromIntPtr(stored);
  if (!storedHandle.get_IsAllocated())
    return warn(__LINE__, "the .NET delegates are invalid but still stored inside observer!");
  GCHandle given = GCHandle::FromIntPtr(handle);
  if (!given.get_IsAllocated())
    throw InternalExceptionProxy(id(__LINE__), "GCHandle is not allocated for the input delegate!");
  Ref<Delegate> added = delegateOf(given);
  if (!added) throw InternalExceptionProxy(id(__LINE__), "can not extract the .NET delegate from its GCHandle!");
  Ref<Delegate> list = delegateOf(storedHandle);
  bool wasEmpty = !list;
  Ref<Delegate> longer = wasEmpty ? added : Delegate::Combine(list, added);
  void* replacement = GCHandle::Alloc(longer).ToIntPtr();
  if (replacement != stored) {
    releaseDelegates();
    m_pDelegateHandle = replacement;
    list_ = longer.get();
  }
  OnDelegateAdded(wasEmpty);
}

void APIEventObserverCore::removeDelegate(void* handle) {
  auto id = [&](int line) { return FunctionIdProxy(kObserverSource, line, instantiation("removeDelegate")); };
  void* stored = m_pDelegateHandle;
  if (!stored)
    throw InvalidOperationExceptionProxy(
        id(__LINE__), "Could not remove a delegate when there is no delegate stored in event observer object!");
  GCHandle storedHandle = GCHandle::FromIntPtr(stored);
  if (!storedHandle.get_IsAllocated())
    return warn(__LINE__, "the .NET delegates become invalid after registered to  event");
  GCHandle given = GCHandle::FromIntPtr(handle);
  if (!given.get_IsAllocated())
    throw InternalExceptionProxy(id(__LINE__), "GCHandle is not allocated for the input delegate!");
  Ref<Delegate> removed = delegateOf(given);
  if (!removed) throw InternalExceptionProxy(id(__LINE__), "can not extract the .NET delegate from its GCHandle!");
  Ref<Delegate> list = delegateOf(storedHandle);
  if (!list) return warn(__LINE__, "The target for the allocated GCHandle is lost!");
  Ref<Delegate> remaining = Delegate::Remove(list, removed);  // the last occurrence goes
  if (!remaining) {
    releaseDelegates();
  } else {
    void* replacement = GCHandle::Alloc(remaining).ToIntPtr();
    if (replacement != stored) {
      releaseDelegates();
      m_pDelegateHandle = replacement;
      list_ = remaining.get();
    }
  }
  OnDelegateRemoved(!remaining);
}

bool APIEventObserverCore::hasDelegates() const {
  void* stored = m_pDelegateHandle;
  if (!stored) return false;
  GCHandle handle = GCHandle::FromIntPtr(stored);
  return handle.get_IsAllocated() && delegateOf(handle) != nullptr;
}

void APIEventObserverCore::releaseDelegates() noexcept {
  if (void* stored = m_pDelegateHandle) {
    GCHandle handle = GCHandle::FromIntPtr(stored);
    if (handle.get_IsAllocated()) handle.Free();
  }
  m_pDelegateHandle = nullptr;
  list_ = nullptr;
}

void APIEventObserverCore::keepRegistration(const Ref<Delegate>& handler) { registrations_.push_back(handler); }

Ref<Delegate> APIEventObserverCore::takeRegistration(const Ref<Delegate>& handler) {
  for (auto kept = registrations_.rbegin(); kept != registrations_.rend(); ++kept) {
    if (*kept == handler || (*kept)->Equals(handler)) {
      Ref<Delegate> taken = std::move(*kept);
      registrations_.erase(std::next(kept).base());
      return taken;
    }
  }
  return nullptr;
}

void APIEventObserverCore::releaseSubscriptions() noexcept {
  // Taken out first: a handler whose registration was its last hold is freed only once the walk is done.
  std::vector<Ref<Delegate>> registered = std::move(registrations_);
  for (const Ref<Delegate>& handler : registered) AddInDataScope::unRegisterEventHandler(handler);
  releaseDelegates();
}

void APIEventObserverCore::handleRaise(Native::TessaryAPIEventArgs& args, ArgumentMaker makeArguments,
                                       HandlerInvoker invoke) {
  if (!Native::TessaryAPILinkBinder::isAPIEnabled()) return;
  if (!isQualifiedRaisingObject(args.getRaisingObject())) return;
  Native::TemporaryValueSetter<bool> executing(m_bExecuting, true);
  Native::AObject* owner = getObserverOwner();
  if (!owner) return warn(__LINE__, "Can not get event observer owner for-" + getName().toUtf8() + " !", "May.18,2010");
  Ref<System::Object> sender;
  InternalAPITypeConverter::NativeToManaged(static_cast<const Native::AObject*>(owner), sender);
  if (!sender) return warn(__LINE__, "Can not get api event sender object for-" + getName().toUtf8() + " !");
  Ref<TessaryAPIEventArgsProxy> proxy;
  try {
    proxy = makeArguments(args);
  } catch (...) {
    warn(__LINE__, "Can not create api event argument object for  -" + getName().toUtf8() + " !");
    throw;
  }
  void* stored = m_pDelegateHandle;
  if (!stored || !GCHandle::FromIntPtr(stored).get_IsAllocated()) return;
  EventExecutorBase::ExecuteHandlers(sender, args, proxy, System::ref(list_), invoke);
}

EventReturnCode EventExecutorBase::ExecuteHandlers(const Ref<System::Object>& sender, Native::TessaryAPIEventArgs& args,
                                                   const Ref<TessaryAPIEventArgsProxy>& proxy,
                                                   const Ref<Delegate>& handlers, HandlerInvoker invoke) {
  using Native::DebugModes;
  if (!handlers) {
    if (DebugModes::isSet(DebugModes::ReportUnraisedEvents)) {
      String name = proxy ? APIEventUtil::extractEventName(proxy->GetType()->get_FullName()) : String("");
      Native::JournalData::fyiComment("API event " + name.toUtf8() + " returned status NoEventHandler\n", false, false);
    }
    return EventReturnCode::NoEventHandler;
  }
  if (!sender) return EventReturnCode::NullSender;
  if (!proxy) return EventReturnCode::NullEventArgs;
  EventReturnCode status = EventReturnCode::Succeeded;
  // The event's name is wanted only for journal lines and reporting timers, so it is made only for them.
  String eventName;
  auto name = [&]() -> const String& {
    if (eventName.IsNull()) eventName = APIEventUtil::extractEventName(proxy->GetType()->get_FullName());
    return eventName;
  };
  // A disabled timer without a parent does nothing at all, so the timers are made only when they report.
  std::unique_ptr<ExecutionTimers> timers;
  if (DebugModes::isSet(DebugModes::ReportEventExecutingTime))
    timers = std::make_unique<ExecutionTimers>("Executing handlers of api event-" + name().toUtf8() + " ");
  {
    GCControlScope gcControl(false);
    Native::IncrementAPICallDepth callDepth;
    Native::IncrementEventExecutingDepth eventDepth;
    Native::ADocument* document = args.getDocumentInternal();
    Native::APILimitationSetter limitation(Native::TessaryApplication::getApplication_(), args.getAppLimitation(),
                                           document, args.getDocLimitation() | 1u);
    Native::APIEventFirewall firewall(document, args.isModelModificationAllowed());
    // The list is the one this raise began with: handlers added or removed meanwhile make new lists.
    bool stopped = false;
    handlers->forEachInvocation([&](const Delegate& handler) __attribute__((always_inline)) {
      if (stopped) return;
      Native::EventSafetyScope safety(firewall, false);
      AddInDataScope addIn(handler);  // the list keeps the handler alive
      try {
        invoke(handler, sender, proxy);
        // Asked of the proxy, so that a handler which disposed of it is reported like any other failure.
        if (proxy->getValidObject()->isCancelled()) {
          APIEventUtil::dumpCancellingEventInformation(name());
          status = EventReturnCode::Cancelled;
          stopped = true;
          return;
        }
        safety.setAcceptingChanges(true);
        return;
      } catch (const Native::ApplicationException& e) {
        APIEventUtil::dumpEventExceptionInformation(nativeTypeName(e), String(e.getMessage()), name());
      } catch (const System::Exception& e) {
        APIEventUtil::dumpEventExceptionInformation(String(e.GetTypeName()), e.get_Message(), name());
      } catch (...) {
        APIEventUtil::dumpEventExceptionInformation("Internal", "", name());
      }
      status = EventReturnCode::ExceptionThrown;
      Native::ManageDumpFiles::createInstance().cancelPrimaryMiniDump();
    });
  }
  if (timers) timers->report();
  if (status == EventReturnCode::Succeeded && DebugModes::isSet(DebugModes::ReportSuccessfulEvents))
    Native::JournalData::fyiComment("API event " + name().toUtf8() + " returned status Succeeded\n", false, false);
  return status;
}

void requireHandlerInAPIContext(const Ref<Delegate>& handler, const FunctionId& id) {
  if (!handler) throw ArgumentNullExceptionProxy(id, "handler");
  if (!Native::APICallDepthManager::createInstance().isTessaryInAPIMode())
    throw InvalidOperationExceptionProxy(
        id, "Invalid call to Tessary API! Tessary is currently not within an API context.");
}

namespace {

// The registration that subscribing takes for a handler, given back unless the subscription completes: any
// step after it may fail, an allocation as much as the observer.
class HandlerRegistration {
 public:
  HandlerRegistration(const Ref<Delegate>& handler, const FunctionId& id) : handler_(handler) {
    if (!AddInDataScope::registerEventHandler(handler))
      throw InternalExceptionProxy(id, "Failed to register a managed event handler with Tessary.");
  }
  ~HandlerRegistration() {
    if (!kept_) AddInDataScope::unRegisterEventHandler(handler_);
  }
  HandlerRegistration(const HandlerRegistration&) = delete;
  HandlerRegistration& operator=(const HandlerRegistration&) = delete;
  void keep() noexcept { kept_ = true; }

 private:
  const Ref<Delegate>& handler_;
  bool kept_ = false;
};

}  // namespace

template <class OwnerT>
void subscribeHandler(OwnerT* owner, const ObserverKind<OwnerT>& kind, const Ref<Delegate>& handler,
                      const FunctionId& id) {
  HandlerRegistration registration(handler, id);
  const Native::AString name(kind.leafName);
  if (APIEventObserverCore* observer = kind.find(owner->getObserver(name))) {
    GCHandle temporary = GCHandle::Alloc(handler);
    try {
      observer->keepRegistration(handler);
      try {
        observer->addDelegate(temporary.ToIntPtr());
      } catch (...) {
        observer->takeRegistration(handler);  // the one just kept
        throw;
      }
    } catch (...) {
      temporary.Free();
      translateCurrentException(id);
    }
    temporary.Free();
    registration.keep();
    return;
  }
  GCHandle handle = GCHandle::Alloc(handler);  // passes to the new observer
  Native::Owner<Native::EventObserver<Native::MutableEventPolicy>> holder;
  try {
    holder.acquire(kind.make(owner, handle.ToIntPtr()));
  } catch (...) {
    handle.Free();
    throw;
  }
  kind.find(holder.get())->keepRegistration(handler);  // on failure the holder deletes the observer
  registration.keep();                                 // the observer gives it back when it goes
  owner->setObserver(holder);  // the table takes it; anything left in the holder is deleted with it
}

template <class OwnerT>
void unsubscribeHandler(OwnerT* owner, const ObserverKind<OwnerT>& kind, const Ref<Delegate>& handler) {
  const Native::AString name(kind.leafName);
  APIEventObserverCore* observer = kind.find(owner->getObserver(name));
  if (!observer) return;
  GCHandle temporary = GCHandle::Alloc(handler);
  // Unsubscribing always gives a registration back, whether or not the list held the handler. Where this
  // observer took one for the handler, that very delegate is given back and the observer forgets it, so its
  // end gives back only what is left; otherwise the handler itself is.
  struct Finally {
    GCHandle& temporary;
    Ref<Delegate> registration;
    ~Finally() {
      temporary.Free();
      AddInDataScope::unRegisterEventHandler(registration);
    }
  } finally{temporary, observer->takeRegistration(handler)};
  if (!finally.registration) finally.registration = handler;
  observer->removeDelegate(temporary.ToIntPtr());
  if (!observer->hasDelegates()) owner->releaseObserver(name);
}

template void subscribeHandler(Native::TessaryApplication*, const ObserverKind<Native::TessaryApplication>&,
                               const Ref<Delegate>&, const FunctionId&);
template void subscribeHandler(Native::ADocument*, const ObserverKind<Native::ADocument>&, const Ref<Delegate>&,
                               const FunctionId&);
template void unsubscribeHandler(Native::TessaryApplication*, const ObserverKind<Native::TessaryApplication>&,
                                 const Ref<Delegate>&);
template void unsubscribeHandler(Native::ADocument*, const ObserverKind<Native::ADocument>&, const Ref<Delegate>&);

}  // namespace Norvale::Tessary::Proxy
