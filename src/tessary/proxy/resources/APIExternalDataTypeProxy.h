// External data types and what servers say about their properties.
//
//   auto properties = gcnew<System::Dictionary<String, String>>();
//   properties->Add("Discipline", "Structure");
//   auto data = gcnew<ExternalDataTypeProxy>(typeGuid, serverGuid, properties);
//   data->set_DisplayName("Site model");
//
// An ExternalDataTypeProxy always owns its data: whatever crosses from native code arrives as a private copy,
// which the add-in may keep and read after the call; a change to it reaches a document only when the proxy is
// passed back. Property infos are usually borrowed from their server and read as dead once it lets them go.
#pragma once

#include <cstdint>

#include "tessary/native/database/resources/ExternalData.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/TransactionFamily.h"
#include "tessary/proxy/values/APITransformProxy.h"
#include "tessary/runtime/Dictionary.h"
#include "tessary/runtime/Guid.h"
#include "tessary/runtime/List.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

enum class ExternalDataTypeStatusProxy : int32_t {
  Unknown = 0,
  Loaded = 1,
  NotLoaded = 2,
  NotFound = 3,
  ErrorOpening = 4
};

class ExternalDataTypeProxy : public OwnedOnlyProxy<ExternalDataTypeProxy, Native::ExternalDataType> {
  TESSARY_PROXY_CLASS("DB", ExternalDataTypeProxy, ExternalDataType)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  ExternalDataTypeProxy(System::Guid id, System::Guid serverId,
                        Ref<System::IDictionary<String, String>> propertiesInfo);

  System::Guid get_Id();
  void set_Id(System::Guid id);
  String get_DataSource();
  void set_DataSource(String dataSource);
  System::Guid get_ServerId();
  void set_ServerId(System::Guid serverId);
  bool get_IsDrawable();
  void set_IsDrawable(bool isDrawable);
  bool get_AutoUpdate();
  void set_AutoUpdate(bool autoUpdate);
  String get_DisplayName();
  void set_DisplayName(String displayName);

  Ref<System::IDictionary<String, String>> GetPropertiesInformation();
  void SetProperty(String name, String value);
  String GetProperty(String name);
  void SetInitialTransform(Ref<TransformProxy> transform);
  Ref<TransformProxy> GetInitialTransform();
  Ref<System::IList<String>> GetObjectCategories();
  void SetObjectCategories(Ref<System::IList<String>> categories);
};

class ExternalDataPropertyInfoProxy
    : public WeakOrOwnedProxy<ExternalDataPropertyInfoProxy, Native::ExternalDataPropertyInfo> {
  TESSARY_PROXY_CLASS("DB", ExternalDataPropertyInfoProxy, ExternalDataPropertyInfo)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  // A new, empty property info that the proxy owns.
  ExternalDataPropertyInfoProxy();

  String get_KeyName();
  void set_KeyName(String keyName);
  String get_DisplayName();
  void set_DisplayName(String displayName);
  String get_CategoryName();
  void set_CategoryName(String categoryName);
  String get_CategoryDisplayName();
  void set_CategoryDisplayName(String categoryDisplayName);
};

// The native failure framework owns every such resolution; the proxy never deletes one.
class ExternalDataTypeServerFailureResolutionProxy
    : public DerivedProxy<ExternalDataTypeServerFailureResolutionProxy, Native::ExternalDataTypeServerFailureResolution,
                          FailureResolutionProxy> {
  TESSARY_PROXY_CLASS("DB", ExternalDataTypeServerFailureResolutionProxy, ExternalDataTypeServerFailureResolution)

 public:
  using DerivedProxy::DerivedProxy;
  static Ref<FailureResolutionProxy> Create(System::Guid uid);
};

struct APIExternalDataTypeProxyTypeConverter
    : ObjectConverter<ExternalDataTypeProxy, Native::ExternalDataType, Clone, ValueReference> {};
struct APIExternalDataPropertyInfoProxyTypeConverter
    : ObjectConverter<ExternalDataPropertyInfoProxy, Native::ExternalDataPropertyInfo, NewProxy> {};
// Resolutions cross as their base does, through the creator registry.
struct APIExternalDataTypeServerFailureResolutionProxyTypeConverter
    : ObjectConverter<ExternalDataTypeServerFailureResolutionProxy, Native::ExternalDataTypeServerFailureResolution,
                      Registry> {};
TESSARY_CONVERTER(ExternalDataType, APIExternalDataTypeProxyTypeConverter)
TESSARY_CONVERTER(ExternalDataPropertyInfo, APIExternalDataPropertyInfoProxyTypeConverter)
TESSARY_CONVERTER(ExternalDataTypeServerFailureResolution, APIExternalDataTypeServerFailureResolutionProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
