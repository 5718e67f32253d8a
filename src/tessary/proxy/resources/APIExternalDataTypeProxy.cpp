#include "tessary/proxy/resources/APIExternalDataTypeProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_TYPE(ExternalDataTypeProxy, ExternalDataType)
TESSARY_REGISTER_PROXY(ExternalDataTypeServerFailureResolutionProxy, ExternalDataTypeServerFailureResolution)

using Data = Native::ExternalDataType;
using Info = Native::ExternalDataPropertyInfo;

namespace {

Data* ExternalDataType_constructor(System::Guid id, System::Guid serverId,
                                   const Ref<System::IDictionary<String, String>>& propertiesInfo) {
  return constructorShell().call(
      construct<Data, Native::GUIDvalue, Native::GUIDvalue, Native::crs::Map<Native::AString, Native::AString>>,
      optional("id", id), optional("serverId", serverId), required("propertiesInfo", propertiesInfo));
}

Info* ExternalDataPropertyInfo_constructor() { return constructorShell().call(construct<Info>); }

}  // namespace

ExternalDataTypeProxy::ExternalDataTypeProxy(System::Guid id, System::Guid serverId,
                                             Ref<System::IDictionary<String, String>> propertiesInfo)
    : OwnedOnlyProxy(ExternalDataType_constructor(id, serverId, propertiesInfo)) {}

System::Guid ExternalDataTypeProxy::get_Id() { return shell(this).call(&Data::getId); }
void ExternalDataTypeProxy::set_Id(System::Guid id) { shell(this).call(&Data::setId, optional("id", id)); }
String ExternalDataTypeProxy::get_DataSource() { return shell(this).call(&Data::getDataSource); }
void ExternalDataTypeProxy::set_DataSource(String dataSource) {
  shell(this).call(&Data::setDataSource, required("dataSource", dataSource));
}
System::Guid ExternalDataTypeProxy::get_ServerId() { return shell(this).call(&Data::getServerId); }
void ExternalDataTypeProxy::set_ServerId(System::Guid serverId) {
  shell(this).call(&Data::setServerId, optional("serverId", serverId));
}
bool ExternalDataTypeProxy::get_IsDrawable() { return shell(this).call(&Data::getIsDrawable); }
void ExternalDataTypeProxy::set_IsDrawable(bool isDrawable) {
  shell(this).call(&Data::setIsDrawable, optional("isDrawable", isDrawable));
}
bool ExternalDataTypeProxy::get_AutoUpdate() { return shell(this).call(&Data::getAutoUpdate); }
void ExternalDataTypeProxy::set_AutoUpdate(bool autoUpdate) {
  shell(this).call(&Data::setAutoUpdate, optional("autoUpdate", autoUpdate));
}
String ExternalDataTypeProxy::get_DisplayName() { return shell(this).call(&Data::getDisplayName); }
void ExternalDataTypeProxy::set_DisplayName(String displayName) {
  shell(this).call(&Data::setDisplayName, required("displayName", displayName));
}

Ref<System::IDictionary<String, String>> ExternalDataTypeProxy::GetPropertiesInformation() {
  return shell(this).call(&Data::getPropertiesInformation);
}
void ExternalDataTypeProxy::SetProperty(String name, String value) {
  shell(this).call(&Data::setProperty, required("name", name), required("value", value));
}
String ExternalDataTypeProxy::GetProperty(String name) {
  return shell(this).call(&Data::getProperty, required("name", name));
}
void ExternalDataTypeProxy::SetInitialTransform(Ref<TransformProxy> transform) {
  shell(this).call(&Data::setInitialTransform, required("transform", transform));
}
Ref<TransformProxy> ExternalDataTypeProxy::GetInitialTransform() {
  return shell(this).call(&Data::getInitialTransform);
}
Ref<System::IList<String>> ExternalDataTypeProxy::GetObjectCategories() {
  return shell(this).call(&Data::getObjectCategories);
}
void ExternalDataTypeProxy::SetObjectCategories(Ref<System::IList<String>> categories) {
  shell(this).call(&Data::setObjectCategories, required("categories", categories));
}

ExternalDataPropertyInfoProxy::ExternalDataPropertyInfoProxy()
    : WeakOrOwnedProxy(Owning{}, ExternalDataPropertyInfo_constructor()) {}

String ExternalDataPropertyInfoProxy::get_KeyName() { return shell(this).call(&Info::getKeyName); }
void ExternalDataPropertyInfoProxy::set_KeyName(String keyName) {
  shell(this).call(&Info::setKeyName, required("keyName", keyName));
}
String ExternalDataPropertyInfoProxy::get_DisplayName() { return shell(this).call(&Info::getDisplayName); }
void ExternalDataPropertyInfoProxy::set_DisplayName(String displayName) {
  shell(this).call(&Info::setDisplayName, required("displayName", displayName));
}
String ExternalDataPropertyInfoProxy::get_CategoryName() { return shell(this).call(&Info::getCategoryName); }
void ExternalDataPropertyInfoProxy::set_CategoryName(String categoryName) {
  shell(this).call(&Info::setCategoryName, required("categoryName", categoryName));
}
String ExternalDataPropertyInfoProxy::get_CategoryDisplayName() {
  return shell(this).call(&Info::getCategoryDisplayName);
}
void ExternalDataPropertyInfoProxy::set_CategoryDisplayName(String categoryDisplayName) {
  shell(this).call(&Info::setCategoryDisplayName, required("categoryDisplayName", categoryDisplayName));
}

Ref<FailureResolutionProxy> ExternalDataTypeServerFailureResolutionProxy::Create(System::Guid uid) {
  return shell<ExternalDataTypeServerFailureResolutionProxy>().call(
      &Native::ExternalDataTypeServerFailureResolution::create, optional("uid", uid));
}

}  // namespace Norvale::Tessary::Proxy
