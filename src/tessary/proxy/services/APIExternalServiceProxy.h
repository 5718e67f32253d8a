// The external services and their options, seen from managed code. Services live in the native registry
// (APIExternalServiceRegistryProxy.h); their proxies never own them and read as invalid once a service is gone.
// AddServer hands a bridge to native code, which owns it once it takes it; a bridge it does not take is
// deleted before the member returns. Options proxies own private copies: changing one read with GetOptions
// changes nothing native.
#pragma once

#include "tessary/native/database/services/ExternalService.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/proxy/services/APIIExternalServiceProxy.h"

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

struct APIExternalServiceProxyTypeConverter : ObjectConverter<ExternalServiceProxy, Native::ExternalService, Registry> {
};
struct APIExternalServiceOptionsProxyTypeConverter
    : ObjectConverter<ExternalServiceOptionsProxy, Native::ExternalServiceOptions, Copy, ValueReference> {};
TESSARY_CONVERTER(ExternalService, APIExternalServiceProxyTypeConverter)
TESSARY_CONVERTER(ExternalServiceOptions, APIExternalServiceOptionsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
