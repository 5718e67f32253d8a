/*
 * Reads a definition's name, storage type and identity from its native object and finds the
 * parameter id it has in a given document. The two kinds resolve differently: an internal
 * definition by being the same native object, a shared one by its GUID. Element lookups by
 * definition rely on this and take an invalid id to mean no such parameter.
 */
#include "tessary/proxy/model/APIDefinitionProxy.h"

#include "tessary/native/database/model/Document.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(InternalDefinitionProxy, ParamDef)

namespace {
String nameOf(const Native::ParamDef& definition) {
  String name;
  APIAStringProxyTypeConverter::NativeToManaged(definition.getName(), name);
  return name;
}
}  // namespace

int32_t DefinitionProxy::CompareTo(const System::Ref<DefinitionProxy>& other) {
  if (other == nullptr) return 1;
  const String mine = get_Name(), theirs = other->get_Name();
  int order = mine.view().compare(theirs.view());
  // Only the names count: an internal and a shared definition both called "Width" give 0, whatever
  // their storage types or ids.
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

String InternalDefinitionProxy::get_Name() { return nameOf(*getValidObject()); }
StorageTypeProxy InternalDefinitionProxy::get_StorageType() {
  return static_cast<StorageTypeProxy>(getValidObject()->getStorageType());
}
System::Ref<ElementIdProxy> InternalDefinitionProxy::get_Id() {
  return System::gcnew<ElementIdProxy>(getValidObject()->getId().value());
}
Native::ElementId InternalDefinitionProxy::parameterIdIn(const Native::ADocument& document) {
  const Native::ParamDef* definition = getValidObject();
  // The same id value can occur in another document, so the definition found under it must be this
  // very object; comparing ids alone could pick an unrelated parameter.
  return document.getParamDef(definition->getId()) == definition ? definition->getId() : Native::ElementId();
}

String ExternalDefinitionProxy::get_Name() { return nameOf(*getValidObject()); }
StorageTypeProxy ExternalDefinitionProxy::get_StorageType() {
  return static_cast<StorageTypeProxy>(getValidObject()->getStorageType());
}
System::Guid ExternalDefinitionProxy::get_GUID() {
  System::Guid guid;
  APIGUIDvalueProxyTypeConverter::NativeToManaged(getValidObject()->getGUID(), guid);
  return guid;
}
Native::ElementId ExternalDefinitionProxy::parameterIdIn(const Native::ADocument& document) {
  // The id returned is the one used in the given document, which need not be the id this
  // definition carries itself.
  const Native::ExternalParam* shared = document.findParamDef(getValidObject()->getGUID());
  return shared ? shared->getId() : Native::ElementId();
}

}  // namespace Norvale::Tessary::Proxy
