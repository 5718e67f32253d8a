/*
 * Registers the geometry proxies and forwards their members to the native objects:
 * shell(this).call takes a native member function and its arguments, and its result comes back as
 * a managed value or proxy. The two CurveProxy factories work without a native object to call.
 * They read plain coordinates out of the point proxies, build a native line or arc from them and
 * hand it to owningProxyOf, which returns a proxy that owns it.
 */
#include "tessary/proxy/values/APIGeometryProxies.h"

#include "tessary/native/geometry/Curves.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

// Every kind registers, so that a GNode's creator finds the proxy of what the node really is.
TESSARY_REGISTER_PROXY(GeometryObjectProxy, GNode)
TESSARY_REGISTER_PROXY(CurveProxy, GCurve)
TESSARY_REGISTER_PROXY(FaceProxy, GFace)
TESSARY_REGISTER_PROXY(PolyLineProxy, GPolyLine)
TESSARY_REGISTER_PROXY(SolidProxy, Geometry)
TESSARY_REGISTER_PROXY(PointProxy, GPoint)

Ref<ElementIdProxy> GeometryObjectProxy::get_GraphicsStyleId() {
  return shell(this).call(&Native::GNode::getGraphicsStyleId);
}

namespace {
// Used by the factories, which are static and so have no shell(this); name is the parameter that
// the exception reports for a null point.
Native::XYZ pointOf(const Ref<XYZProxy>& point, const char* name) {
  if (point == nullptr) throw ArgumentNullExceptionProxy(here(CurveProxy::classInfo.name), name);
  return {point->get_X(), point->get_Y(), point->get_Z()};
}
// A new proxy that owns a curve made for it; the curve goes again if the proxy can't be made.
Ref<CurveProxy> owningProxyOf(Native::Owner<Native::GCurve> curve) {
  return detail::adoptFrom<CurveProxy>(curve, [](Native::GCurve* c) { return detail::newOwningProxy<CurveProxy>(c); });
}
}  // namespace

Ref<CurveProxy> CurveProxy::CreateLine(const Ref<XYZProxy>& start, const Ref<XYZProxy>& end) {
  // The points are read in order and before anything is allocated, so two nulls are reported as
  // "start".
  Native::XYZ from = pointOf(start, "start"), to = pointOf(end, "end");
  return owningProxyOf(Native::Owner<Native::GCurve>(new Native::GLine(from, to)));
}

Ref<CurveProxy> CurveProxy::CreateCircle(const Ref<XYZProxy>& center, double radius) {
  Native::XYZ at = pointOf(center, "center");
  // Written as a negation so that NaN is refused too: NaN > 0 is false, while a test for radius <=
  // 0 would let it pass.
  if (!(radius > 0))
    throw ArgumentOutOfRangeExceptionProxy(here(CurveProxy::classInfo.name), "radius", "The radius must be positive.");
  return owningProxyOf(Native::Owner<Native::GCurve>(new Native::GArc(at, radius)));
}

double CurveProxy::get_Length() { return shell(this).call(&Native::GCurve::length); }
// The index goes on as given; no range is checked at this level.
Ref<XYZProxy> CurveProxy::GetEndPoint(int index) { return shell(this).call(&Native::GCurve::getEndPoint, index); }
bool CurveProxy::get_IsBound() { return shell(this).call(&Native::GCurve::isBound); }

double FaceProxy::get_Area() { return shell(this).call(&Native::GFace::area); }

int PolyLineProxy::get_NumberOfCoordinates() { return shell(this).call(&Native::GPolyLine::numberOfCoordinates); }
Ref<XYZProxy> PolyLineProxy::GetCoordinate(int index) {
  return shell(this).call(&Native::GPolyLine::getCoordinate, index);
}

double SolidProxy::get_Volume() { return shell(this).call(&Native::Geometry::volume); }

Ref<XYZProxy> PointProxy::get_Coord() { return shell(this).call(&Native::GPoint::getCoord); }

}  // namespace Norvale::Tessary::Proxy
