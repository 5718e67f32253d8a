#include "tessary/proxy/values/APIGeometryProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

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

double CurveProxy::get_Length() { return shell(this).call(&Native::GCurve::length); }
Ref<XYZProxy> CurveProxy::GetEndPoint(int index) { return shell(this).call(&Native::GCurve::getEndPoint, index); }

double FaceProxy::get_Area() { return shell(this).call(&Native::GFace::area); }

int PolyLineProxy::get_NumberOfCoordinates() { return shell(this).call(&Native::GPolyLine::numberOfCoordinates); }
Ref<XYZProxy> PolyLineProxy::GetCoordinate(int index) {
  return shell(this).call(&Native::GPolyLine::getCoordinate, index);
}

double SolidProxy::get_Volume() { return shell(this).call(&Native::Geometry::volume); }

Ref<XYZProxy> PointProxy::get_Coord() { return shell(this).call(&Native::GPoint::getCoord); }

}  // namespace Norvale::Tessary::Proxy
