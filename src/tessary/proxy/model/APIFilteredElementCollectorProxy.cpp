#include "tessary/proxy/model/APIFilteredElementCollectorProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

namespace {

using Native::ADocument;
using Native::ElementId;
using Native::FilteredElementCollector;
using IdCollection = System::ICollection<System::Ref<ElementIdProxy>>;

FilteredElementCollector* FilteredElementCollector_constructor(const System::Ref<DocumentProxy>& document) {
  return constructorShell().call(construct<FilteredElementCollector, ADocument*>, required("document", document));
}
FilteredElementCollector* FilteredElementCollector_constructor(const System::Ref<DocumentProxy>& document,
                                                               const System::Ref<ElementIdProxy>& viewId) {
  return constructorShell().call(construct<FilteredElementCollector, ADocument*, ElementId>,
                                 required("document", document), required("viewId", viewId));
}
FilteredElementCollector* FilteredElementCollector_constructor(const System::Ref<DocumentProxy>& document,
                                                               const System::Ref<ElementIdProxy>& viewId,
                                                               const System::Ref<ElementIdProxy>& linkId) {
  return constructorShell().call(construct<FilteredElementCollector, ADocument*, ElementId, ElementId>,
                                 required("document", document), required("viewId", viewId),
                                 required("linkId", linkId));
}
FilteredElementCollector* FilteredElementCollector_constructor(const System::Ref<DocumentProxy>& document,
                                                               const System::Ref<IdCollection>& elementIds) {
  return constructorShell().call(construct<FilteredElementCollector, ADocument*, const Native::Arr<ElementId>&>,
                                 required("document", document), required("elementIds", elementIds));
}

}  // namespace

FilteredElementCollectorProxy::FilteredElementCollectorProxy(const System::Ref<DocumentProxy>& document)
    : WeakOrOwnedProxy(Owning{}, FilteredElementCollector_constructor(document)) {}
FilteredElementCollectorProxy::FilteredElementCollectorProxy(const System::Ref<DocumentProxy>& document,
                                                             const System::Ref<ElementIdProxy>& viewId)
    : WeakOrOwnedProxy(Owning{}, FilteredElementCollector_constructor(document, viewId)) {}
FilteredElementCollectorProxy::FilteredElementCollectorProxy(const System::Ref<DocumentProxy>& document,
                                                             const System::Ref<ElementIdProxy>& viewId,
                                                             const System::Ref<ElementIdProxy>& linkId)
    : WeakOrOwnedProxy(Owning{}, FilteredElementCollector_constructor(document, viewId, linkId)) {}
FilteredElementCollectorProxy::FilteredElementCollectorProxy(const System::Ref<DocumentProxy>& document,
                                                             const System::Ref<IdCollection>& elementIds)
    : WeakOrOwnedProxy(Owning{}, FilteredElementCollector_constructor(document, elementIds)) {}

}  // namespace Norvale::Tessary::Proxy
