// The external service registry, seen from managed code: registration, lookup and execution of services.
//
//   System::Guid key = ExternalServiceRegistryProxy::RegisterService(gcnew<Thermometer>(), celsiusId, nullptr);
//   auto service = dynamic_ref_cast<SingleServerServiceProxy>(ExternalServiceRegistryProxy::GetService(id));
//   service->AddServer(gcnew<Celsius>());
//   ExternalServiceRegistryProxy::ExecuteService(key, document, gcnew<Reading>());
//
// Services live in the native registry; their proxies never own them and read as invalid once a service is
// gone. Registration and AddServer hand a bridge to native code, which owns it once it takes it; a bridge it
// does not take is deleted before the member returns. The data of a run crosses as a bridge for that call
// only. Options proxies own private copies: changing one read with GetOptions changes nothing native.
#pragma once

#include "tessary/proxy/services/APIExternalServiceProxy.h"
#include "tessary/proxy/services/APIIMultiServerServiceProxy.h"
#include "tessary/proxy/services/APIISingleServerServiceProxy.h"

namespace Norvale::Tessary::Proxy {

// A static class: registration, lookup and execution of services.
class ExternalServiceRegistryProxy final {
 public:
  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::DB::ExternalService::ExternalServiceRegistryProxy",
                                       "ExternalServiceRegistry", __FILE__, __LINE__, ""};
  ExternalServiceRegistryProxy() = delete;

  // Each returns the execution key.
  static System::Guid RegisterService(Ref<ISingleServerServiceBase> service, System::Guid defaultServerId,
                                      Ref<ExternalServiceOptionsProxy> options);
  static System::Guid RegisterService(Ref<ISingleServerServiceBase> service, Ref<ExternalServiceOptionsProxy> options);
  static System::Guid RegisterService(Ref<IMultiServerServiceBase> service, Ref<ExternalServiceOptionsProxy> options,
                                      ExecutionPolicyProxy policy);
  // A SingleServerServiceProxy or MultiServerServiceProxy by the service's class; null for an unknown id.
  static Ref<ExternalServiceProxy> GetService(Ref<ExternalServiceIdProxy> serviceId);
  static Ref<System::IList<Ref<ExternalServiceProxy>>> GetServices();
  static ExternalServiceResultProxy ExecuteService(System::Guid executionKey, System::Guid serverId,
                                                   Ref<IExternalDataBase> data);
  static ExternalServiceResultProxy ExecuteService(System::Guid executionKey, Ref<DocumentProxy> document,
                                                   Ref<IExternalDataBase> data);
  static ExternalServiceResultProxy ExecuteService(System::Guid executionKey, Ref<IExternalDataBase> data);
};

}  // namespace Norvale::Tessary::Proxy
