/*
 * Forwards managed calls on a native geometry augmentation server to the matching native methods.
 * A member wraps itself in a shell, names its arguments so that null ones are refused, and passes
 * a pointer to the native method; the shell's call then yields the managed result. The opposite
 * direction, native code calling an add-in's server, runs through the bridge class in the header,
 * which the registration macro enrols.
 */
#include "tessary/proxy/services/APIIGeometryAugmentationServerProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IGeometryAugmentationServer)

using G = Native::IGeometryAugmentationServer;
using W = IGeometryAugmentationServerNativeWrapper;

// The view is required here, whereas the dependency, validation and reference queries take just
// the document and the target.
Ref<ExternallyTaggedNonBRepsProxy> W::AugmentGeometry(Ref<DocumentProxy> document, Ref<ElementIdProxy> viewId,
                                                      Ref<ElementIdProxy> target) {
  return shell(this).call(&G::augmentGeometry, required("document", document), required("viewId", viewId),
                          required("target", target));
}
Ref<ListOf<ElementIdProxy>> W::GetExtraAppearanceDependencies(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) {
  return shell(this).call(&G::getExtraAppearanceDependencies, required("document", document),
                          required("target", target));
}
Ref<ListOf<KelmTypeIdProxy>> W::GetExtraSpecTypeDependencies(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) {
  return shell(this).call(&G::getExtraSpecTypeDependencies, required("document", document), required("target", target));
}
bool W::ValidateElement(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) {
  return shell(this).call(&G::validateElement, required("document", document), required("target", target));
}
Ref<ListOf<ExternalGeometryIdProxy>> W::GetAllUsableReferences(Ref<DocumentProxy> document,
                                                               Ref<ElementIdProxy> target) {
  return shell(this).call(&G::getAllUsableReferences, required("document", document), required("target", target));
}
Ref<ListOf<ExternalGeometryIdProxy>> W::GetMovableReferences(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) {
  return shell(this).call(&G::getMovableReferences, required("document", document), required("target", target));
}
Ref<TransformProxy> W::GetCoordinateSystem(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) {
  return shell(this).call(&G::getCoordinateSystem, required("document", document), required("target", target));
}
// There is no return value, so the constraints can reach the caller only through the settings
// object passed last. That is why a null settings object is refused like the other four arguments.
void W::GetMoveConstraints(Ref<DocumentProxy> document, Ref<ElementIdProxy> viewId, Ref<ElementIdProxy> targetId,
                           Ref<ExternalGeometryIdProxy> geometryId,
                           Ref<MoveConstraintSettingsProxy> moveConstraintSettings) {
  shell(this).call(&G::getMoveConstraints, required("document", document), required("viewId", viewId),
                   required("targetId", targetId), required("geometryId", geometryId),
                   required("moveConstraintSettings", moveConstraintSettings));
}

}  // namespace Norvale::Tessary::Proxy
