// The updater registry and the data an updater runs with.
//
//   UpdaterRegistryProxy::RegisterUpdater(gcnew<WallNumberer>(), document);   // native code owns a bridge now
//   void WallNumberer::Execute(Ref<UpdaterDataProxy> data) { data->GetAddedElementIds(); ... }
//
// UpdaterDataProxy never owns its data: it reads dead once the run is over. Registration hands the updater to
// native code through a bridge; those members are defined with the bridge.
#pragma once

#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/values/APIUpdaterIdProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"

namespace Norvale::Tessary::Proxy {

class DocumentProxy;
class IUpdaterBase;

class UpdaterDataProxy : public WeakOrOwnedProxy<UpdaterDataProxy, Native::UpdaterData> {
  TESSARY_PROXY_CLASS("DB", UpdaterDataProxy, UpdaterData)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  System::Ref<DocumentProxy> GetDocument();
  System::Ref<System::ICollection<System::Ref<ElementIdProxy>>> GetAddedElementIds();
  System::Ref<System::ICollection<System::Ref<ElementIdProxy>>> GetModifiedElementIds();
  System::Ref<System::ICollection<System::Ref<ElementIdProxy>>> GetDeletedElementIds();
};

class UpdaterRegistryProxy : public WeakOrOwnedProxy<UpdaterRegistryProxy, Native::UpdaterRegistry> {
  TESSARY_PROXY_CLASS("DB", UpdaterRegistryProxy, UpdaterRegistry)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  static void RegisterUpdater(System::Ref<IUpdaterBase> updater);
  static void RegisterUpdater(System::Ref<IUpdaterBase> updater, bool isOptional);
  static void RegisterUpdater(System::Ref<IUpdaterBase> updater, System::Ref<DocumentProxy> document);
  static void RegisterUpdater(System::Ref<IUpdaterBase> updater, System::Ref<DocumentProxy> document, bool isOptional);
  static void UnregisterUpdater(System::Ref<UpdaterIdProxy> id);
  static void UnregisterUpdater(System::Ref<UpdaterIdProxy> id, System::Ref<DocumentProxy> document);
  static bool IsUpdaterRegistered(System::Ref<UpdaterIdProxy> id);
};

struct APIUpdaterDataProxyTypeConverter : ObjectConverter<UpdaterDataProxy, Native::UpdaterData, Registry> {};
struct APIUpdaterRegistryProxyTypeConverter : ObjectConverter<UpdaterRegistryProxy, Native::UpdaterRegistry, Registry> {
};
TESSARY_CONVERTER(UpdaterData, APIUpdaterDataProxyTypeConverter)
TESSARY_CONVERTER(UpdaterRegistry, APIUpdaterRegistryProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
