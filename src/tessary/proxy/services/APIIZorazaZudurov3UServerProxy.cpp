/*
 * Forwards managed calls on native drawing servers, and on their handle variant, to the native
 * methods, and registers one bridge for each of the two interfaces. The handle wrapper implements
 * just GetHandleId and Match here; its drawing members come from the server wrapper it derives
 * from.
 */
#include "tessary/proxy/services/APIIZorazaZudurov3UServerProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IZorazaZudurov3UServer)
TESSARY_REGISTER_BRIDGE(IZorazaZudurov3UHandleServer)

using Z = Native::IZorazaZudurov3UServer;

bool IZorazaZudurov3UServerNativeWrapper::CanExecute(Ref<ViewProxy> dBView) {
  return shell(this).call(&Z::canExecute, required("dBView", dBView));
}
String IZorazaZudurov3UServerNativeWrapper::GetApplicationId() { return shell(this).call(&Z::getApplicationId); }
String IZorazaZudurov3UServerNativeWrapper::GetSourceId() { return shell(this).call(&Z::getSourceId); }
bool IZorazaZudurov3UServerNativeWrapper::UsesHandles() { return shell(this).call(&Z::usesHandles); }
Ref<OutlineProxy> IZorazaZudurov3UServerNativeWrapper::GetBoundingBox(Ref<ViewProxy> dBView) {
  return shell(this).call(&Z::getBoundingBox, optional("dBView", dBView));
}
bool IZorazaZudurov3UServerNativeWrapper::UseInTransparentPass(Ref<ViewProxy> dBView) {
  return shell(this).call(&Z::useInTransparentPass, required("dBView", dBView));
}
// The display style is an enum value and has no null state, so it is passed as optional and only
// the view is checked.
void IZorazaZudurov3UServerNativeWrapper::RenderScene(Ref<ViewProxy> dBView, DisplayStyleProxy displayStyle) {
  shell(this).call(&Z::renderScene, required("dBView", dBView), optional("displayStyle", displayStyle));
}

Ref<ElementIdProxy> IZorazaZudurov3UHandleServerNativeWrapper::GetHandleId() {
  return shell(this).call(&Native::IZorazaZudurov3UHandleServer::getHandleId);
}
// Both ids have the same type, so the compiler does not guard their order: the handle comes first,
// then the instance, as in the native bridge slot.
bool IZorazaZudurov3UHandleServerNativeWrapper::Match(Ref<ElementIdProxy> handleId, Ref<ElementIdProxy> instanceId) {
  return shell(this).call(&Native::IZorazaZudurov3UHandleServer::match, required("handleId", handleId),
                          required("instanceId", instanceId));
}

}  // namespace Norvale::Tessary::Proxy
