// The event accessors of ApplicationProxy and DocumentProxy, and the observer leaves they make: one row of the
// event table each.
#include "tessary/proxy/events/APIEventObserverProxy.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_APPLICATION_EVENTS(TESSARY_APPLICATION_OBSERVER)
TESSARY_DOCUMENT_EVENTS(TESSARY_DOCUMENT_OBSERVER)

// The accessors' failures name the owner proxy's source as the system names it.
#define TESSARY_DEFINE_EVENT_ACCESSORS(OwnerProxy, Level, E)                                                           \
  void OwnerProxy::add_##E(System::EventHandler<E##EventArgsProxy> handler) {                                          \
    addEventHandler<E##Event##Level##Observer>(this, #E "Event" #Level "Observer", handler.get(),                      \
                                               here(classInfo.name, __func__, "TessaryDBAPI/gensrc/API" #OwnerProxy)); \
  }                                                                                                                    \
  void OwnerProxy::remove_##E(System::EventHandler<E##EventArgsProxy> handler) {                                       \
    removeEventHandler<E##Event##Level##Observer>(                                                                     \
        this, #E "Event" #Level "Observer", handler.get(),                                                             \
        here(classInfo.name, __func__, "TessaryDBAPI/gensrc/API" #OwnerProxy));                                        \
  }
#define TESSARY_APPLICATION_EVENT_ACCESSORS(Event, Kind) \
  TESSARY_DEFINE_EVENT_ACCESSORS(ApplicationProxy, Application, Event)
#define TESSARY_DOCUMENT_EVENT_ACCESSORS(Event, Kind) TESSARY_DEFINE_EVENT_ACCESSORS(DocumentProxy, Document, Event)

TESSARY_APPLICATION_EVENTS(TESSARY_APPLICATION_EVENT_ACCESSORS)
TESSARY_DOCUMENT_EVENTS(TESSARY_DOCUMENT_EVENT_ACCESSORS)

}  // namespace Norvale::Tessary::Proxy
