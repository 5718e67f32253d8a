// A service that runs several servers, each of which it first asks whether it can run on the data.
#pragma once

#include "tessary/proxy/services/APIIExternalServiceProxy.h"

namespace Norvale::Tessary::Proxy {

// The managed contract of such a service, implemented by the native wrapper for services in native
// code and called by the bridge for services in add-ins.
class IMultiServerServiceBase : public virtual IExternalServiceBase {
 public:
  using ManagedBase = IExternalServiceBase;
  // An implementation should be ready for a null document, which the native wrapper passes on,
  // although it refuses a null server or null data.
  virtual bool CanExecute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document,
                          Ref<IExternalDataBase> data) = 0;
};

class IMultiServerServiceNativeWrapper
    : public DerivedProxy<IMultiServerServiceNativeWrapper, Native::IMultiServerService, IExternalServiceNativeWrapper>,
      public virtual IMultiServerServiceBase {
  TESSARY_PROXY_CLASS("DB::ExternalService", IMultiServerServiceNativeWrapper, IMultiServerService)

 public:
  using DerivedProxy::DerivedProxy;
  bool CanExecute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document, Ref<IExternalDataBase> data) override;
};

// Carries the native question to an add-in's service: the three native pointers become the managed
// server, document and data, in that order, and the add-in's bool goes back as the answer.
class IMultiServerServiceBridge : public ServiceBridgeOf<IMultiServerServiceBridge, Native::IMultiServerService,
                                                         IMultiServerServiceBase, IMultiServerServiceNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::ExternalService", IMultiServerService)

  bool canExecute_(Native::IExternalServer* server, Native::ADocument* document, Native::IExternalData* data) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&IMultiServerServiceBase::CanExecute, server, document, data);
  }
};

TESSARY_INTERFACE_CONVERTER(IMultiServerService)

}  // namespace Norvale::Tessary::Proxy
