#include "tessary/proxy/model/APISpacingRuleProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityManaged.h"

namespace Norvale::Tessary::Proxy {

namespace N = Native;

System::Ref<SubTransactionProxy> SpacingRuleProxy::openEdit() {
  auto edit = System::gcnew<SubTransactionProxy>(documentProxyOf(nativeObject()->getDocument()));
  edit->Start();
  return edit;
}

SpacingRuleLayoutProxy SpacingRuleProxy::get_Layout() { return shell(this).uncheckedCall(&N::SpacingRule::getLayout); }
double SpacingRuleProxy::get_Distance() { return shell(this).uncheckedCall(&N::SpacingRule::getDistance); }
int32_t SpacingRuleProxy::get_Number() { return shell(this).uncheckedCall(&N::SpacingRule::getNumber); }
SpacingRuleJustificationProxy SpacingRuleProxy::get_Justification() {
  return shell(this).uncheckedCall(&N::SpacingRule::getJustification);
}
double SpacingRuleProxy::get_GridlinesRotation() {
  return shell(this).uncheckedCall(&N::SpacingRule::getGridlinesRotation);
}
double SpacingRuleProxy::get_Offset() { return shell(this).uncheckedCall(&N::SpacingRule::getOffset); }
bool SpacingRuleProxy::get_HasBeltMeasurement() {
  return shell(this).uncheckedCall(&N::SpacingRule::hasBeltMeasurement);
}
double SpacingRuleProxy::get_BeltMeasurement() {
  return shell(this).uncheckedCall(&N::SpacingRule::getBeltMeasurement);
}

void SpacingRuleProxy::set_Distance(double distance) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setDistance, distance);
}
void SpacingRuleProxy::set_Number(int32_t number) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setNumber, number);
}
void SpacingRuleProxy::set_Justification(SpacingRuleJustificationProxy justification) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setJustification, justification);
}
void SpacingRuleProxy::set_GridlinesRotation(double gridlinesRotation) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setGridlinesRotation, gridlinesRotation);
}
void SpacingRuleProxy::set_Offset(double offset) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setOffset, offset);
}
void SpacingRuleProxy::set_BeltMeasurement(double beltMeasurement) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setBeltMeasurement, beltMeasurement);
}

void SpacingRuleProxy::SetLayoutFixedDistance(double distance, SpacingRuleJustificationProxy justification,
                                              double gridlinesRotation, double offset) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setLayoutFixedDistance, distance, justification,
                          gridlinesRotation, offset);
}
void SpacingRuleProxy::SetLayoutFixedNumber(int32_t number, SpacingRuleJustificationProxy justification,
                                            double gridlinesRotation, double offset) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setLayoutFixedNumber, number, justification, gridlinesRotation,
                          offset);
}
void SpacingRuleProxy::SetLayoutMaximumSpacing(double distance, double gridlinesRotation, double offset) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setLayoutMaximumSpacing, distance, gridlinesRotation, offset);
}
void SpacingRuleProxy::SetLayoutMinimumSpacing(double distance, double gridlinesRotation, double offset) {
  shell(this).callInScope(openEdit(), &N::SpacingRule::setLayoutMinimumSpacing, distance, gridlinesRotation, offset);
}
void SpacingRuleProxy::SetLayoutNone() { shell(this).callInScope(openEdit(), &N::SpacingRule::setLayoutNone); }

N::DividedSurface* DividedSurfaceProxy::nativeObject() const {
  return TessaryDBAPIUtilityManaged::downcast<N::DividedSurface>(ElementProxy::nativeObject());
}

System::Ref<SpacingRuleProxy> DividedSurfaceProxy::get_USpacingRule() {
  return System::gcnew<SpacingRuleProxy>(
      shell(this).call(&N::DividedSurface::getSpacingRule, N::SpacingRule::U).operator N::SpacingRule*());
}
System::Ref<SpacingRuleProxy> DividedSurfaceProxy::get_VSpacingRule() {
  return System::gcnew<SpacingRuleProxy>(
      shell(this).call(&N::DividedSurface::getSpacingRule, N::SpacingRule::V).operator N::SpacingRule*());
}

}  // namespace Norvale::Tessary::Proxy
