#include "tessary/proxy/model/APIParameterProxy.h"

#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

namespace {
constexpr const char* kClass = "Norvale::Tessary::Proxy::DB::ParameterProxy";
}

ParameterProxy::ParameterProxy(Native::Element* element, Native::ElementId parameter)
    : m_wpRefObject(element), m_pDocAccess(nullptr), m_pParameterId(nullptr) {
  // Held until nothing can fail any more: a constructor that throws frees neither member.
  Native::Owner<Native::ControlledConstDocAccess> access(new Native::ControlledConstDocAccess(element->getDocument()));
  Native::Owner<Native::ElementId> id(new Native::ElementId(parameter));
  registerForFinalize();  // the access object and the id are released even without Dispose
  m_pDocAccess = access.relinquish();
  m_pParameterId = id.relinquish();
}

void ParameterProxy::Dispose(bool disposing) {
  if (disposing) m_wpRefObject.Dispose();
  if (m_pDocAccess)
    releaseOwnedObject(std::exchange(m_pDocAccess, nullptr), disposing, releaserOf<Native::ControlledConstDocAccess>);
  if (m_pParameterId)
    releaseOwnedObject(std::exchange(m_pParameterId, nullptr), disposing, releaserOf<Native::ElementId>);
  APIObjectProxy::Dispose(disposing);
}

const Native::ParamDef& ParameterProxy::definition() const {
  element();
  const Native::ParamDef* definition = m_pDocAccess->getParamDef(*m_pParameterId);
  if (!definition) throw InvalidObjectExceptionProxy(here(kClass), "The parameter is no longer defined.");
  return *definition;
}

Native::ParameterValue ParameterProxy::value() const {
  Native::Owner<Native::ParameterValue> value = element()->getParameterValue(*m_pParameterId);
  return *value;
}

bool ParameterProxy::set(const Native::ParameterValue& value) {
  return element()->setParameterValue(*m_pParameterId, value) == Native::ErrCode::None;
}

System::Ref<ElementIdProxy> ParameterProxy::get_Id() {
  element();
  return System::gcnew<ElementIdProxy>(m_pParameterId->value());
}

System::Ref<ElementProxy> ParameterProxy::get_Element() {
  System::Ref<ElementProxy> proxy;
  APIElementProxyTypeConverter::NativeToManaged(element(), proxy);
  return proxy;
}

String ParameterProxy::get_Name() {
  String name;
  APIAStringProxyTypeConverter::NativeToManaged(definition().getName(), name);
  return name;
}

StorageTypeProxy ParameterProxy::get_StorageType() {
  return static_cast<StorageTypeProxy>(definition().getStorageType());
}

bool ParameterProxy::get_HasValue() { return value().getStorageType() != Native::StorageType::None; }

double ParameterProxy::AsDouble() { return value().asDouble(); }
int32_t ParameterProxy::AsInteger() { return static_cast<int32_t>(value().asInteger()); }
String ParameterProxy::AsString() {
  String text;
  APIAStringProxyTypeConverter::NativeToManaged(value().asString(), text);
  return text;
}
System::Ref<ElementIdProxy> ParameterProxy::AsElementId() {
  System::Ref<ElementIdProxy> id;
  APIElementIdProxyTypeConverter::NativeToManaged(value().asElementId(), id);
  return id;
}

bool ParameterProxy::Set(double value) { return set(Native::ParameterValue::ofDouble(value)); }
bool ParameterProxy::Set(int32_t value) { return set(Native::ParameterValue::ofInteger(value)); }
bool ParameterProxy::Set(const String& value) {
  if (value.IsNull()) throw ArgumentNullExceptionProxy(here(kClass), "value");
  Native::AString text;
  APIAStringProxyTypeConverter::ManagedToNative(value, text, nullptr);
  return set(Native::ParameterValue::ofString(text));
}
bool ParameterProxy::Set(const System::Ref<ElementIdProxy>& value) {
  if (value == nullptr) throw ArgumentNullExceptionProxy(here(kClass), "value");
  return set(Native::ParameterValue::ofElementId(Native::ElementId(value->get_Value())));
}

}  // namespace Norvale::Tessary::Proxy
