/*
 * Gives access to a native element's id, name, subelements and parameters. The get_Parameter
 * overloads each reduce their key to a native parameter id and end in parameterIfPresent, which
 * alone decides whether the element has that parameter and makes the proxy. A key that is unknown
 * to the document and a parameter the element lacks both come back as null, not as an exception.
 */
#include "tessary/proxy/model/APIElementProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDefinitionProxy.h"
#include "tessary/proxy/model/APIParameterProxy.h"
#include "tessary/proxy/model/ModelFamily.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityUnmanaged.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ElementProxy, Element)

System::Ref<ElementIdProxy> ElementProxy::get_Id() { return shell(this).call(&Native::Element::getId); }
void ElementProxy::DeleteSubelements(System::Ref<System::IList<System::Ref<SubelementProxy>>> subelements) {
  shell(this).call(&Native::Element::deleteSubelements, required("subelements", subelements));
}

String ElementProxy::get_Name() {
  String name;
  APIAStringProxyTypeConverter::NativeToManaged(TessaryDBAPIUtilityUnmanaged::Element::getElementName(getValidObject()),
                                                name);
  return name;
}

System::Ref<ParameterProxy> ElementProxy::parameterIfPresent(Native::ElementId parameter) {
  Native::Element* element = getValidObject();
  if (!TessaryDBAPIUtilityUnmanaged::Element::hasParameter(element, &parameter)) return nullptr;
  // Made anew on each call, so two lookups of one parameter give two distinct proxies.
  return System::gcnew<ParameterProxy>(element, parameter);
}

System::Ref<ParameterProxy> ElementProxy::get_Parameter(const System::Ref<DefinitionProxy>& definition) {
  if (definition == nullptr) throw ArgumentNullExceptionProxy(here(classInfo.name), "definition");
  // Resolved in this element's own document: an internal definition of another document yields an
  // invalid id and so null, while a shared one still matches by GUID.
  Native::ElementId id = definition->parameterIdIn(*getValidObject()->getDocument());
  return id.isValid() ? parameterIfPresent(id) : nullptr;
}

System::Ref<ParameterProxy> ElementProxy::get_Parameter(const System::Guid& guid) {
  Native::GUIDvalue native;
  APIGUIDvalueProxyTypeConverter::ManagedToNative(guid, native, nullptr);
  const Native::ExternalParam* definition = getValidObject()->getDocument()->findParamDef(native);
  return definition ? parameterIfPresent(definition->getId()) : nullptr;
}

System::Ref<ParameterProxy> ElementProxy::get_Parameter(BuiltInParameterProxy parameterId) {
  // The enum value is itself the parameter id, so no definition has to be looked up in the
  // document.
  return parameterIfPresent(Native::ElementId(static_cast<std::int64_t>(parameterId)));
}

}  // namespace Norvale::Tessary::Proxy
