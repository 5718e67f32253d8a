// ElementProxy: the root of every element proxy (views, phases and the rest derive from it).
#pragma once

#include "tessary/native/database/model/Element.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIBuiltInParameterProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Dictionary.h"
#include "tessary/runtime/Guid.h"
#include "tessary/runtime/List.h"

namespace Norvale::Tessary::Proxy {

class DefinitionProxy;
class ParameterProxy;
class ExternalResourceReferenceProxy;
class SubelementProxy;

class ElementProxy : public WeakOrOwnedProxy<ElementProxy, Native::Element> {
  TESSARY_PROXY_CLASS("DB", ElementProxy, Element)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  System::Ref<ElementIdProxy> get_Id();
  // The element's display name: its prompt name without what precedes the first colon. Hand-written: native
  // failures pass untranslated.
  String get_Name();
  // The element's parameter, or null when it has none.
  System::Ref<ParameterProxy> get_Parameter(const System::Ref<DefinitionProxy>& definition);
  System::Ref<ParameterProxy> get_Parameter(const System::Guid& guid);
  System::Ref<ParameterProxy> get_Parameter(BuiltInParameterProxy parameterId);
  // Removes these subelements from the element, in a transaction; the proxies keep their objects.
  void DeleteSubelements(System::Ref<System::IList<System::Ref<SubelementProxy>>> subelements);

  // The external resources the element refers to, as new copies: by type its own reference, or with the
  // expanded forms also those it reaches through it. Defined with the resources (APIExternalResourceReferenceProxy).
  using ResourceReferences = System::IList<System::Ref<ExternalResourceReferenceProxy>>;
  System::Ref<System::IDictionary<System::Ref<ExternalResourceTypeProxy>, System::Ref<ExternalResourceReferenceProxy>>>
  GetExternalResourceReferences();
  System::Ref<System::IDictionary<System::Ref<ExternalResourceTypeProxy>, System::Ref<ResourceReferences>>>
  GetExternalResourceReferencesExpanded();
  // Null when the element refers to no resource of the type.
  System::Ref<ExternalResourceReferenceProxy> GetExternalResourceReference(
      System::Ref<ExternalResourceTypeProxy> resourceType);
  System::Ref<ResourceReferences> GetExternalResourceReferenceExpanded(
      System::Ref<ExternalResourceTypeProxy> resourceType);
  bool RefersToExternalResourceReference();

 private:
  System::Ref<ParameterProxy> parameterIfPresent(Native::ElementId parameter);
};

struct APIElementProxyTypeConverter : ObjectConverter<ElementProxy, Native::Element, Registry> {};
TESSARY_CONVERTER(Element, APIElementProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
