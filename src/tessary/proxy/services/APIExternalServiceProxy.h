// The external service registry and the services it keeps, seen from managed code.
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

#include "tessary/native/database/services/ExternalService.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/services/APIIMultiServerServiceProxy.h"
#include "tessary/proxy/services/APIISingleServerServiceProxy.h"

namespace Norvale::Tessary::Proxy {

enum class ExecutionPolicyProxy : int32_t { FirstApplicableServer = 0, AllApplicableServers = 1 };
enum class ExternalServiceResultProxy : int32_t { Succeeded = 0, Failed = 1, Unhandled = 2 };

class ExternalServiceOptionsProxy : public OwnedOnlyProxy<ExternalServiceOptionsProxy, Native::ExternalServiceOptions> {
  TESSARY_PROXY_CLASS("DB::ExternalService", ExternalServiceOptionsProxy, ExternalServiceOptions)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  // Fresh options with the native defaults.
  ExternalServiceOptionsProxy();

  bool get_IsPublic();
  void set_IsPublic(bool isPublic);
  bool get_IsRecordable();
  void set_IsRecordable(bool isRecordable);
  bool get_IsSelfsynchronizing();
  void set_IsSelfsynchronizing(bool isSelfsynchronizing);
  bool get_SupportActivation();
  void set_SupportActivation(bool SupportActivation);
};

class ExternalServiceProxy : public WeakOrOwnedProxy<ExternalServiceProxy, Native::ExternalService> {
  TESSARY_PROXY_CLASS("DB::ExternalService", ExternalServiceProxy, ExternalService)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  Ref<ExternalServiceIdProxy> get_ServiceId();
  String get_Name();
  String get_Description();
  String get_VendorId();
  bool get_IsSerializable();
  bool get_SupportActivation();
  int32_t get_NumberOfServers();
  Ref<ExternalServiceOptionsProxy> GetOptions();
  System::Guid GetPublicAccessKey();
  void AddServer(Ref<IExternalServerBase> server);
  void RemoveServer(System::Guid serverId);
  // The add-in's own object for a server it added, a wrapper for a native one, null for none.
  Ref<IExternalServerBase> GetServer(System::Guid serverId);
  System::Guid GetDefaultServerId();
  Ref<GuidList> GetRegisteredServerIds();
  bool IsRegisteredServerId(System::Guid serverId);
};

class SingleServerServiceProxy
    : public DerivedProxy<SingleServerServiceProxy, Native::SingleServerService, ExternalServiceProxy> {
  TESSARY_PROXY_CLASS("DB::ExternalService", SingleServerServiceProxy, SingleServerService)

 public:
  using DerivedProxy::DerivedProxy;
  System::Guid GetActiveServerId(Ref<DocumentProxy> document);
  System::Guid GetActiveServerId();
  void SetActiveServer(System::Guid serverId, Ref<DocumentProxy> document);
  void SetActiveServer(System::Guid serverId);
  void UnsetActiveServer(Ref<DocumentProxy> document);
};

class MultiServerServiceProxy
    : public DerivedProxy<MultiServerServiceProxy, Native::MultiServerService, ExternalServiceProxy> {
  TESSARY_PROXY_CLASS("DB::ExternalService", MultiServerServiceProxy, MultiServerService)

 public:
  using DerivedProxy::DerivedProxy;
  ExecutionPolicyProxy get_ExecutionPolicy();
  Ref<GuidList> GetActiveServerIds(Ref<DocumentProxy> document);
  Ref<GuidList> GetActiveServerIds();
  void SetActiveServers(Ref<GuidList> serverIds, Ref<DocumentProxy> document);
  void SetActiveServers(Ref<GuidList> serverIds);
  // A null document sets the application's choice.
  bool SetServerState(System::Guid serverId, Ref<DocumentProxy> document, bool bActive);
};

// A static class: registration, lookup and execution of services.
class ExternalServiceRegistryProxy final {
 public:
  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::DB::ExternalService::ExternalServiceRegistryProxy",
                                       "ExternalServiceRegistry", __FILE__, ""};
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

struct APIExternalServiceProxyTypeConverter : ObjectConverter<ExternalServiceProxy, Native::ExternalService, Registry> {
};
struct APIExternalServiceOptionsProxyTypeConverter
    : ObjectConverter<ExternalServiceOptionsProxy, Native::ExternalServiceOptions, Copy, ValueReference> {};
TESSARY_CONVERTER(ExternalService, APIExternalServiceProxyTypeConverter)
TESSARY_CONVERTER(ExternalServiceOptions, APIExternalServiceOptionsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
