#include "tessary/proxy/services/APIGeometryAugmentationRegistryProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using M = Native::MoveConstraintSettings;
using R = Native::GeometryAugmentationRegistry;
using Self = GeometryAugmentationRegistryProxy;

void MoveConstraintSettingsProxy::SetLineDir(Ref<XYZProxy> lineDirection,
                                             LineConstraintOptionsProxy lineConstraintOption) {
  shell(this).call(&M::setLineDir, required("lineDirection", lineDirection),
                   optional("lineConstraintOption", lineConstraintOption));
}
void MoveConstraintSettingsProxy::SetPlaneNorm(Ref<XYZProxy> planeNorm,
                                               PlaneConstraintOptionsProxy planeConstraintOption) {
  shell(this).call(&M::setPlaneNorm, required("planeNorm", planeNorm),
                   optional("planeConstraintOption", planeConstraintOption));
}

void Self::RegisterToServer(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID) {
  shell<Self>().call(&R::registerToServer, required("targetElement", targetElement),
                     optional("drawingServerGUID", drawingServerGUID));
}
void Self::UnregisterFromServer(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID) {
  shell<Self>().call(&R::unregisterFromServer, required("targetElement", targetElement),
                     optional("drawingServerGUID", drawingServerGUID));
}
Ref<TransformProxy> Self::GetAugmentedGeometryTransform(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                                        Ref<ExternalGeometryIdProxy> externalGeometryId) {
  return shell<Self>().call(&R::getAugmentedGeometryTransform, required("targetElement", targetElement),
                            optional("drawingServerGUID", drawingServerGUID),
                            required("externalGeometryId", externalGeometryId));
}
void Self::SetAugmentedGeometryTransform(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                         Ref<ExternalGeometryIdProxy> externalGeometryId,
                                         Ref<TransformProxy> transform) {
  shell<Self>().call(&R::setAugmentedGeometryTransform, required("targetElement", targetElement),
                     optional("drawingServerGUID", drawingServerGUID),
                     required("externalGeometryId", externalGeometryId), required("transform", transform));
}
void Self::ResetAllAugmentedGeometryTransforms(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID) {
  shell<Self>().call(&R::resetAllAugmentedGeometryTransforms, required("targetElement", targetElement),
                     optional("drawingServerGUID", drawingServerGUID));
}
bool Self::HasMovedGeometry(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID) {
  return shell<Self>().call(&R::hasMovedGeometry, required("targetElement", targetElement),
                            optional("drawingServerGUID", drawingServerGUID));
}
void Self::SetAugmentedGeometryCoordinateSystem(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                                Ref<TransformProxy> coordinateSystemTransform) {
  shell<Self>().call(&R::setAugmentedGeometryCoordinateSystem, required("targetElement", targetElement),
                     optional("drawingServerGUID", drawingServerGUID),
                     required("coordinateSystemTransform", coordinateSystemTransform));
}
Ref<TransformProxy> Self::GetAugmentedGeometryCoordinateSystem(Ref<ElementProxy> targetElement,
                                                               System::Guid drawingServerGUID) {
  return shell<Self>().call(&R::getAugmentedGeometryCoordinateSystem, required("targetElement", targetElement),
                            optional("drawingServerGUID", drawingServerGUID));
}
void Self::ResetAugmentedGeometryCoordinateSystem(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID) {
  shell<Self>().call(&R::resetAugmentedGeometryCoordinateSystem, required("targetElement", targetElement),
                     optional("drawingServerGUID", drawingServerGUID));
}
bool Self::ValidateServer(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID) {
  return shell<Self>().call(&R::validateServer, required("targetElement", targetElement),
                            optional("drawingServerGUID", drawingServerGUID));
}
bool Self::ValidateServerCanBeDetached(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID) {
  return shell<Self>().call(&R::validateServerCanBeDetached, required("targetElement", targetElement),
                            optional("drawingServerGUID", drawingServerGUID));
}
bool Self::ValidateElement(Ref<ElementProxy> targetElement) {
  return shell<Self>().call(&R::validateElement, required("targetElement", targetElement));
}
bool Self::ValidateExternalGeometryIdExistance(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                               Ref<ExternalGeometryIdProxy> externalGeometryId) {
  return shell<Self>().call(&R::validateExternalGeometryIdExistance, required("targetElement", targetElement),
                            optional("drawingServerGUID", drawingServerGUID),
                            required("externalGeometryId", externalGeometryId));
}
bool Self::ValidateExternalGeometryIdMovable(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                             Ref<ExternalGeometryIdProxy> externalGeometryId) {
  return shell<Self>().call(&R::validateExternalGeometryIdMovable, required("targetElement", targetElement),
                            optional("drawingServerGUID", drawingServerGUID),
                            required("externalGeometryId", externalGeometryId));
}

}  // namespace Norvale::Tessary::Proxy
