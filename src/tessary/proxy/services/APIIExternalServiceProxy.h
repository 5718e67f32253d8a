// External services as add-ins implement them: the service decides which servers are valid, runs one on the
// data of a run, and hears when the active servers differ from or change against a document's choice.
//
//   class Thermometer : public ISingleServerServiceBase {   // APIISingleServerServiceProxy.h
//     bool Execute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document, Ref<IExternalDataBase> data) override;
//     ...
//   };
//   ExternalServiceRegistryProxy::RegisterService(gcnew<Thermometer>(), defaultServer, nullptr);
//
// The eight service slots are written once, in ServiceBridgeOf, for every service bridge (this one, the single-server
// and the multi-server). Servers and data reach the add-in as the add-in's own objects when they crossed as bridges;
// GUID arrays arrive as new lists, so what the add-in does to them stays with the add-in.
#pragma once

#include "tessary/proxy/services/APIIExternalDataProxy.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/runtime/List.h"

namespace Norvale::Tessary::Proxy {

using GuidList = System::IList<System::Guid>;

enum class DisparityResponseProxy : int32_t { DoNothing = 0, ApplyDefaults = 1, LetUserDecide = 2 };
enum class ServerChangeCauseProxy : int32_t { ImposedChange = 0, UserChange = 1 };

class IExternalServiceBase : public virtual ProxyInterfaceBase {
 public:
  virtual Ref<ExternalServiceIdProxy> GetServiceId() = 0;
  virtual String GetName() = 0;
  virtual String GetVendorId() = 0;
  virtual String GetDescription() = 0;
  virtual bool IsValidServer(Ref<IExternalServerBase> server) = 0;
  virtual bool Execute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document, Ref<IExternalDataBase> data) = 0;
  virtual DisparityResponseProxy OnServersDisparity(Ref<DocumentProxy> document, Ref<GuidList> oldServers) = 0;
  virtual void OnServersChanged(Ref<DocumentProxy> document, ServerChangeCauseProxy cause,
                                Ref<GuidList> oldServers) = 0;
};

class IExternalServiceNativeWrapper
    : public NativeWrapperOf<IExternalServiceNativeWrapper, Native::IExternalService, IExternalServiceBase> {
  TESSARY_PROXY_CLASS("DB::ExternalService", IExternalServiceNativeWrapper, IExternalService)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  Ref<ExternalServiceIdProxy> GetServiceId() override;
  String GetName() override;
  String GetVendorId() override;
  String GetDescription() override;
  bool IsValidServer(Ref<IExternalServerBase> server) override;
  bool Execute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document, Ref<IExternalDataBase> data) override;
  DisparityResponseProxy OnServersDisparity(Ref<DocumentProxy> document, Ref<GuidList> oldServers) override;
  void OnServersChanged(Ref<DocumentProxy> document, ServerChangeCauseProxy cause, Ref<GuidList> oldServers) override;
};

// The eight slots of every service bridge.
template <class Self, class NativeI, class ManagedI, class Wrapper>
class ServiceBridgeOf : public BridgeOf<Self, NativeI, ManagedI, Wrapper> {
 public:
  using BridgeBase = ServiceBridgeOf;
  using BridgeOf<Self, NativeI, ManagedI, Wrapper>::BridgeOf;

 protected:
  Native::ExternalServiceId getServiceId_() const override {
    return this->slot(__PRETTY_FUNCTION__)
        .template call<Native::ExternalServiceId>(&IExternalServiceBase::GetServiceId);
  }
  Native::AString getName_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&IExternalServiceBase::GetName);
  }
  Native::AString getVendorId_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&IExternalServiceBase::GetVendorId);
  }
  Native::AString getDescription_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&IExternalServiceBase::GetDescription);
  }
  bool isValidServer_(Native::IExternalServer* server) override {
    return this->slot(__PRETTY_FUNCTION__).template call<bool>(&IExternalServiceBase::IsValidServer, server);
  }
  bool execute_(Native::IExternalServer* server, Native::ADocument* document, Native::IExternalData* data) override {
    return this->slot(__PRETTY_FUNCTION__).template call<bool>(&IExternalServiceBase::Execute, server, document, data);
  }
  Native::DisparityResponse::Enum onServersDisparity_(Native::ADocument* document,
                                                      Native::Arr<Native::GUIDvalue>& oldServers) override {
    return this->slot(__PRETTY_FUNCTION__)
        .template call<Native::DisparityResponse::Enum>(&IExternalServiceBase::OnServersDisparity, document,
                                                        oldServers);
  }
  void onServersChanged_(Native::ADocument* document, Native::ServerChangeCause::Enum cause,
                         Native::Arr<Native::GUIDvalue>& oldServers) override {
    this->slot(__PRETTY_FUNCTION__).call(&IExternalServiceBase::OnServersChanged, document, cause, oldServers);
  }
};

class IExternalServiceBridge : public ServiceBridgeOf<IExternalServiceBridge, Native::IExternalService,
                                                      IExternalServiceBase, IExternalServiceNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::ExternalService", IExternalService)
};

}  // namespace Norvale::Tessary::Proxy
