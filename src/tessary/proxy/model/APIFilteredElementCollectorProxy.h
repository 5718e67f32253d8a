// FilteredElementCollectorProxy: where an add-in's search for elements looks, made and owned by the proxy.
//
//   auto everything = gcnew<FilteredElementCollectorProxy>(document);
//   auto inView = gcnew<FilteredElementCollectorProxy>(document, viewId);
//   auto inLinkedView = gcnew<FilteredElementCollectorProxy>(document, viewId, linkId);
//   auto among = gcnew<FilteredElementCollectorProxy>(document, ids);
//
// A null document or id raises ArgumentNullExceptionProxy with the argument's name, and nothing is made.
#pragma once

#include "tessary/native/database/filters/FilteredElementCollector.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"

namespace Norvale::Tessary::Proxy {

class DocumentProxy;

class FilteredElementCollectorProxy
    : public WeakOrOwnedProxy<FilteredElementCollectorProxy, Native::FilteredElementCollector> {
  TESSARY_PROXY_CLASS("DB", FilteredElementCollectorProxy, FilteredElementCollector)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  explicit FilteredElementCollectorProxy(const System::Ref<DocumentProxy>& document);
  FilteredElementCollectorProxy(const System::Ref<DocumentProxy>& document, const System::Ref<ElementIdProxy>& viewId);
  FilteredElementCollectorProxy(const System::Ref<DocumentProxy>& document, const System::Ref<ElementIdProxy>& viewId,
                                const System::Ref<ElementIdProxy>& linkId);
  FilteredElementCollectorProxy(const System::Ref<DocumentProxy>& document,
                                const System::Ref<System::ICollection<System::Ref<ElementIdProxy>>>& elementIds);
};

struct APIFilteredElementCollectorProxyTypeConverter
    : ObjectConverter<FilteredElementCollectorProxy, Native::FilteredElementCollector, NewProxy> {};
TESSARY_CONVERTER(FilteredElementCollector, APIFilteredElementCollectorProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
