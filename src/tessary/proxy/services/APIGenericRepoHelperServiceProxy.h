// The generic repository's helper service and its servers. The service is native: its proxy is the service
// seen through the managed service interface, for the friend assemblies, which alone build it. Its servers
// may be add-ins, which undo and redo the repository's entries.
#pragma once

#include "tessary/proxy/services/APIIMultiServerServiceProxy.h"
#include "tessary/proxy/services/APIISingleServerServiceProxy.h"

namespace Norvale::Tessary::Proxy {

class IGenericRepoHelperServerBase : public virtual IExternalServerBase {
 public:
  using ManagedBase = IExternalServerBase;
  virtual void Undo(Ref<DocumentProxy> doc, System::Guid id) = 0;
  virtual void Redo(Ref<DocumentProxy> doc, System::Guid id) = 0;
};

class GenericRepoHelperServiceProxy
    : public WeakOrOwnedProxy<GenericRepoHelperServiceProxy, Native::GenericRepoHelperService>,
      public virtual ISingleServerServiceBase {
  TESSARY_PROXY_CLASS("DB::ExternalService", GenericRepoHelperServiceProxy, GenericRepoHelperService)

 public:
  // Its members implement the service interface, so a null receiver is reported under that name.
  static constexpr const char* nullReceiverName = "IExternalService";
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  Ref<ExternalServiceIdProxy> GetServiceId() override;
  String GetName() override;
  String GetVendorId() override;
  String GetDescription() override;
  bool IsValidServer(Ref<IExternalServerBase> server) override;
  bool Execute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document, Ref<IExternalDataBase> data) override;
  DisparityResponseProxy OnServersDisparity(Ref<DocumentProxy> document, Ref<GuidList> oldServers) override;
  void OnServersChanged(Ref<DocumentProxy> document, ServerChangeCauseProxy cause, Ref<GuidList> oldServers) override;
};

class IGenericRepoHelperServerNativeWrapper
    : public DerivedProxy<IGenericRepoHelperServerNativeWrapper, Native::IGenericRepoHelperServer,
                          IExternalServerNativeWrapper>,
      public virtual IGenericRepoHelperServerBase {
  TESSARY_PROXY_CLASS("DB::ExternalService", IGenericRepoHelperServerNativeWrapper, IGenericRepoHelperServer)

 public:
  using DerivedProxy::DerivedProxy;
  void Undo(Ref<DocumentProxy> doc, System::Guid id) override;
  void Redo(Ref<DocumentProxy> doc, System::Guid id) override;
};

class IGenericRepoHelperServerBridge
    : public ServerBridgeOf<IGenericRepoHelperServerBridge, Native::IGenericRepoHelperServer,
                            IGenericRepoHelperServerBase, IGenericRepoHelperServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::ExternalService", IGenericRepoHelperServer)

  void undo_(Native::ADocument* document, Native::GUIDvalue entryId) override {
    slot(__PRETTY_FUNCTION__).call(&IGenericRepoHelperServerBase::Undo, document, entryId);
  }
  void redo_(Native::ADocument* document, Native::GUIDvalue entryId) override {
    slot(__PRETTY_FUNCTION__).call(&IGenericRepoHelperServerBase::Redo, document, entryId);
  }
};

}  // namespace Norvale::Tessary::Proxy
