// Event-argument proxies: the managed face of a raise's native arguments. A proxy built for a raise refers to
// the native object weakly, so it reads dead once the raise is over; one built by a managed constructor owns
// its object.
//
//   void onSaving(Ref<Object> sender, Ref<DocumentSavingEventArgsProxy> args) { args->Cancel(); }
#pragma once

#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/EventCatalogue.h"
#include "tessary/runtime/IDisposable.h"

namespace Norvale::Tessary::Proxy {

class DocumentProxy;

// Argument proxies are the runtime's event arguments as well as proxies.
class EventArgsProxyBase : public System::EventArgs, public ProxyObject {
 public:
  [[gnu::always_inline]] ~EventArgsProxyBase() override = default;

 protected:
  EventArgsProxyBase() noexcept = default;
  explicit EventArgsProxyBase(NullReceiverTag tag) noexcept : ProxyObject(tag) {}
};

enum class TessaryAPIEventStatusProxy : int32_t { Failed = -1, Succeeded = 0, Cancelled = 1 };

// Every argument proxy is built through this base, so its constructor's failure names the system's source of
// the argument proxies.
class TessaryAPIEventArgsProxy
    : public WeakOrOwnedProxy<TessaryAPIEventArgsProxy, Native::TessaryAPIEventArgs, EventArgsProxyBase> {
  TESSARY_PROXY_CLASS_IN("TessaryDBAPI/gensrc/APIGeneratedEventArgsProxy", "DB::Events", TessaryAPIEventArgsProxy,
                         TessaryAPIEventArgs)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  bool get_Cancellable();
  bool IsCancelled();
};

class TessaryAPISingleEventArgsProxy
    : public DerivedProxy<TessaryAPISingleEventArgsProxy, Native::TessaryAPISingleEventArgs, TessaryAPIEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", TessaryAPISingleEventArgsProxy, TessaryAPISingleEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
};

class TessaryAPIPreEventArgsProxy
    : public DerivedProxy<TessaryAPIPreEventArgsProxy, Native::TessaryAPIPreEventArgs, TessaryAPIEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", TessaryAPIPreEventArgsProxy, TessaryAPIPreEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  void Cancel();
};

class TessaryAPIPostEventArgsProxy
    : public DerivedProxy<TessaryAPIPostEventArgsProxy, Native::TessaryAPIPostEventArgs, TessaryAPIEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", TessaryAPIPostEventArgsProxy, TessaryAPIPostEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  TessaryAPIEventStatusProxy get_Status();
};

class TessaryAPIPreDocEventArgsProxy
    : public DerivedProxy<TessaryAPIPreDocEventArgsProxy, Native::TessaryAPIPreDocEventArgs,
                          TessaryAPIPreEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", TessaryAPIPreDocEventArgsProxy, TessaryAPIPreDocEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<DocumentProxy> get_Document();
};

class TessaryAPIPostDocEventArgsProxy
    : public DerivedProxy<TessaryAPIPostDocEventArgsProxy, Native::TessaryAPIPostDocEventArgs,
                          TessaryAPIPostEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", TessaryAPIPostDocEventArgsProxy, TessaryAPIPostDocEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<DocumentProxy> get_Document();
};

// A class that adds nothing to its base: one line of its family's table. Kind names the base's kind.
#define TESSARY_EVENT_ARGS_CLASS(Event, Kind)                                                                    \
  class Event##EventArgsProxy                                                                                    \
      : public DerivedProxy<Event##EventArgsProxy, Native::Event##EventArgs, TessaryAPI##Kind##EventArgsProxy> { \
    TESSARY_PROXY_CLASS("DB::Events", Event##EventArgsProxy, Event##EventArgs)                                   \
                                                                                                                 \
   public:                                                                                                       \
    using DerivedProxy::DerivedProxy;                                                                            \
  };

// The converter of an event's arguments: creator lookup from the object's runtime class, so a raise reaches
// the handlers as its most derived proxy; a proxy of an unrelated class reads as null.
#define TESSARY_EVENT_ARGS_CONVERTER(Event, Kind)                                      \
  struct API##Event##EventArgsProxyTypeConverter                                       \
      : ObjectConverter<Event##EventArgsProxy, Native::Event##EventArgs, Registry> {}; \
  TESSARY_CONVERTER(Event##EventArgs, API##Event##EventArgsProxyTypeConverter)

struct APITessaryAPIEventArgsProxyTypeConverter
    : ObjectConverter<TessaryAPIEventArgsProxy, Native::TessaryAPIEventArgs, Registry> {};
TESSARY_CONVERTER(TessaryAPIEventArgs, APITessaryAPIEventArgsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
