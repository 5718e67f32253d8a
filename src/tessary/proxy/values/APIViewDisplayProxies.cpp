/*
 * Forwards the property accessors of four view display proxies to the native settings objects
 * behind them. An accessor hands shell(this).call a pointer to a native member function plus its
 * argument, so no accessor here reaches the native object by itself or keeps state of its own.
 */
#include "tessary/proxy/values/APIViewDisplayProxies.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

Ref<ColorProxy> ViewDisplayBackgroundProxy::get_Color() {
  return shell(this).call(&Native::ViewDisplayBackground::getColor);
}
void ViewDisplayBackgroundProxy::set_Color(Ref<ColorProxy> color) {
  // The colour passes through required under its parameter name first, since it is a reference and
  // can be null; the bool and int setters below have no such case.
  shell(this).call(&Native::ViewDisplayBackground::setColor, required("color", color));
}

bool ViewDisplayDepthCueingProxy::get_EnableDepthCueing() {
  return shell(this).call(&Native::ViewDisplayDepthCueing::getEnableDepthCueing);
}
void ViewDisplayDepthCueingProxy::set_EnableDepthCueing(bool enabled) {
  shell(this).call(&Native::ViewDisplayDepthCueing::setEnableDepthCueing, enabled);
}

int ViewDisplayModelProxy::get_Transparency() { return shell(this).call(&Native::ViewDisplayModel::getTransparency); }
void ViewDisplayModelProxy::set_Transparency(int transparency) {
  // The int goes on as given: this layer adds no range check.
  shell(this).call(&Native::ViewDisplayModel::setTransparency, transparency);
}

int ViewDisplaySketchyLinesProxy::get_Jitter() { return shell(this).call(&Native::ViewDisplaySketchyLines::getJitter); }
void ViewDisplaySketchyLinesProxy::set_Jitter(int jitter) {
  shell(this).call(&Native::ViewDisplaySketchyLines::setJitter, jitter);
}

}  // namespace Norvale::Tessary::Proxy
