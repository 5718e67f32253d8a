// Servers of external services, as add-ins implement them and as native code calls them.
//
//   class Celsius : public IExternalServerBase {
//     System::Guid GetServerId() override;
//     Ref<ExternalServiceIdProxy> GetServiceId() override;   // and name, vendor id, description
//   };
//   service->AddServer(gcnew<Celsius>());   // native code owns a bridge to it now
//
// The five server slots are written once, in ServerBridgeOf, and open the virtual table of every server
// bridge; a bridge of a derived server interface inherits them and reports its own interface when its add-in
// object is gone. A server that crossed as a bridge comes back as the same add-in object.
#pragma once

#include "tessary/native/database/services/ExternalService.h"
#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

class IExternalServerBase : public virtual ProxyInterfaceBase {
 public:
  virtual System::Guid GetServerId() = 0;
  virtual Ref<ExternalServiceIdProxy> GetServiceId() = 0;
  virtual String GetName() = 0;
  virtual String GetVendorId() = 0;
  virtual String GetDescription() = 0;
};

class IExternalServerNativeWrapper
    : public NativeWrapperOf<IExternalServerNativeWrapper, Native::IExternalServer, IExternalServerBase> {
  TESSARY_PROXY_CLASS("DB::ExternalService", IExternalServerNativeWrapper, IExternalServer)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  System::Guid GetServerId() override;
  Ref<ExternalServiceIdProxy> GetServiceId() override;
  String GetName() override;
  String GetVendorId() override;
  String GetDescription() override;
};

// The five slots of every server bridge.
template <class Self, class NativeI, class ManagedI, class Wrapper>
class ServerBridgeOf : public BridgeOf<Self, NativeI, ManagedI, Wrapper> {
 public:
  using BridgeBase = ServerBridgeOf;
  using BridgeOf<Self, NativeI, ManagedI, Wrapper>::BridgeOf;

 protected:
  Native::GUIDvalue getServerId_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::GUIDvalue>(&IExternalServerBase::GetServerId);
  }
  Native::ExternalServiceId getServiceId_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::ExternalServiceId>(&IExternalServerBase::GetServiceId);
  }
  Native::AString getName_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&IExternalServerBase::GetName);
  }
  Native::AString getVendorId_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&IExternalServerBase::GetVendorId);
  }
  Native::AString getDescription_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&IExternalServerBase::GetDescription);
  }
};

class IExternalServerBridge : public ServerBridgeOf<IExternalServerBridge, Native::IExternalServer, IExternalServerBase,
                                                    IExternalServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::ExternalService", IExternalServer)
};

TESSARY_INTERFACE_CONVERTER(IExternalServer)

}  // namespace Norvale::Tessary::Proxy
