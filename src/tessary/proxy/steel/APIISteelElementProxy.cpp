#include "tessary/proxy/steel/APIISteelElementProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(ISteelElement)

using Element = Native::ISteelElement;

bool ISteelElementNativeWrapper::IsValid() { return shell(this).call(&Element::isValid); }
bool ISteelElementNativeWrapper::GetGraphics(bool bShowDrivenModifiers,
                                             Ref<SteelElementGeometryDataProxy> pGeometryContainer) {
  return shell(this).call(&Element::getGraphics, optional("bShowDrivenModifiers", bShowDrivenModifiers),
                          required("pGeometryContainer", pGeometryContainer));
}
Ref<TransformProxy> ISteelElementNativeWrapper::GetTrickTransform() {
  return shell(this).call(&Element::getTrickTransform);
}
bool ISteelElementNativeWrapper::TransformBy(Ref<TransformProxy> transform) {
  return shell(this).call(&Element::transformBy, required("transform", transform));
}
bool ISteelElementNativeWrapper::SetUserDefinedPointPosition(Ref<XYZProxy> pos) {
  return shell(this).call(&Element::setUserDefinedPointPosition, required("pos", pos));
}
void ISteelElementNativeWrapper::UpdateFrom(Ref<ElementIdProxy> id) {
  shell(this).call(&Element::updateFrom, required("id", id));
}
Ref<GuidList> ISteelElementNativeWrapper::GetModifiers(bool createdByConn) {
  return shell(this).call(&Element::getModifiers, optional("createdByConn", createdByConn));
}
bool ISteelElementNativeWrapper::IsModifierCreatedByConn() {
  return shell(this).call(&Element::isModifierCreatedByConn);
}
Ref<GuidList> ISteelElementNativeWrapper::GetConnectionInputIds() {
  return shell(this).call(&Element::getConnectionInputIds);
}
bool ISteelElementNativeWrapper::HasNonModifierSubelements() {
  return shell(this).call(&Element::hasNonModifierSubelements);
}
void ISteelElementNativeWrapper::GetSubelementsIds(Ref<GuidList>& subelementsIds, Ref<IntList>& subelementsKeys,
                                                   Ref<GuidList>& directParentIds) {
  shell(this).call(&Element::getSubelementsIds, out("subelementsIds", subelementsIds),
                   out("subelementsKeys", subelementsKeys), out("directParentIds", directParentIds));
}
Ref<ElementIdProxy> ISteelElementNativeWrapper::GetDriverId() { return shell(this).call(&Element::getDriverId); }
Ref<ParameterValueProxy> ISteelElementNativeWrapper::GetParameterValue(Ref<ElementIdProxy> paramId) {
  return shell(this).call(&Element::getParameterValue, required("paramId", paramId));
}
bool ISteelElementNativeWrapper::SetParameterValue(Ref<ElementIdProxy> paramId, Ref<ParameterValueProxy> value) {
  return shell(this).call(&Element::setParameterValue, required("paramId", paramId), required("value", value));
}
bool ISteelElementNativeWrapper::IsParameterModifiable(Ref<ElementIdProxy> paramId) {
  return shell(this).call(&Element::isParameterModifiable, required("paramId", paramId));
}
Ref<CurveLoopProxy> ISteelElementNativeWrapper::GetCurveLoop() { return shell(this).call(&Element::getCurveLoop); }
bool ISteelElementNativeWrapper::GetNormal(Ref<XYZProxy>& normal) {
  return shell(this).call(&Element::getNormal, out("normal", normal));
}
bool ISteelElementNativeWrapper::IsEditable() { return shell(this).call(&Element::isEditable); }
bool ISteelElementNativeWrapper::IsSketchEditable() { return shell(this).call(&Element::isSketchEditable); }
bool ISteelElementNativeWrapper::IsSubelementOfCustomConnection(Ref<ElementIdProxy> connId) {
  return shell(this).call(&Element::isSubelementOfCustomConnection, required("connId", connId));
}
void ISteelElementNativeWrapper::ListParams(Ref<IdList>& paramIds) {
  shell(this).call(&Element::listParams, out("paramIds", paramIds));
}
void ISteelElementNativeWrapper::ListAllParams(Ref<IdList>& paramIds) {
  shell(this).call(&Element::listAllParams, out("paramIds", paramIds));
}
bool ISteelElementNativeWrapper::IsParameterValid(Ref<ElementIdProxy> paramId) {
  return shell(this).call(&Element::isParameterValid, required("paramId", paramId));
}
GeomObjectTypeProxy ISteelElementNativeWrapper::GetObjectType() { return shell(this).call(&Element::getObjectType); }
int32_t ISteelElementNativeWrapper::GetSubelementKey() { return shell(this).call(&Element::getSubelementKey); }
void ISteelElementNativeWrapper::GetDeletionChildrenIds(Ref<IdList>& idsToDelete) {
  shell(this).call(&Element::getDeletionChildrenIds, out("idsToDelete", idsToDelete));
}
System::Guid ISteelElementNativeWrapper::GetConnectionTypeGuid() {
  return shell(this).call(&Element::getConnectionTypeGuid);
}
Ref<GuidList> ISteelElementNativeWrapper::GetConnectedElementsUids() {
  return shell(this).call(&Element::getConnectedElementsUids);
}
void ISteelElementNativeWrapper::ElementHardChanged() { shell(this).call(&Element::elementHardChanged); }
void ISteelElementNativeWrapper::GetGripPoints(Ref<GripPointMap>& gripPoints) {
  shell(this).call(&Element::getGripPoints, out("gripPoints", gripPoints));
}

}  // namespace Norvale::Tessary::Proxy
