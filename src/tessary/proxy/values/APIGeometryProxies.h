// Proxies of the geometry objects: GeometryObjectProxy for GNode, and one derived proxy per kind.
//
//   Ref<GeometryObjectProxy> node;
//   InternalAPITypeConverter::NativeToManaged(static_cast<GNode*>(&curve), node);   // a CurveProxy
//
// A proxy made from a pointer to const geometry reads as IsReadOnly. Geometry proxies refer to their object
// weakly unless they took it from an Owner, and read dead once it is gone.
#pragma once

#include "tessary/native/geometry/GeometryObjects.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/proxy/values/ReadOnlyProxy.h"

namespace Norvale::Tessary::Proxy {

class GeometryObjectProxy : public WeakOrOwnedProxy<GeometryObjectProxy, Native::GNode, ReadOnlyProxy> {
  TESSARY_PROXY_CLASS("DB", GeometryObjectProxy, GNode)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  const Native::GNode* getNativeObjectAsConstGNode() const { return nativeObject(); }
  Ref<ElementIdProxy> get_GraphicsStyleId();
};

// A curve of any kind (Curves.h). The factories make curves that their proxy owns, as profiles are given.
class CurveProxy : public DerivedProxy<CurveProxy, Native::GCurve, GeometryObjectProxy> {
  TESSARY_PROXY_CLASS("DB", CurveProxy, GCurve)

 public:
  using DerivedProxy::DerivedProxy;
  static Ref<CurveProxy> CreateLine(const Ref<XYZProxy>& start, const Ref<XYZProxy>& end);
  // A full circle in a horizontal plane: unbound, with period 2 pi.
  static Ref<CurveProxy> CreateCircle(const Ref<XYZProxy>& center, double radius);

  const Native::GCurve* getNativeObjectAsConstGCurve() const { return nativeObject(); }
  double get_Length();
  Ref<XYZProxy> GetEndPoint(int index);
  bool get_IsBound();
};

class FaceProxy : public DerivedProxy<FaceProxy, Native::GFace, GeometryObjectProxy> {
  TESSARY_PROXY_CLASS("DB", FaceProxy, GFace)

 public:
  using DerivedProxy::DerivedProxy;
  const Native::GFace* getNativeObjectAsConstGFace() const { return nativeObject(); }
  double get_Area();
};

class PolyLineProxy : public DerivedProxy<PolyLineProxy, Native::GPolyLine, GeometryObjectProxy> {
  TESSARY_PROXY_CLASS("DB", PolyLineProxy, GPolyLine)

 public:
  using DerivedProxy::DerivedProxy;
  const Native::GPolyLine* getNativeObjectAsConstGPolyLine() const { return nativeObject(); }
  int get_NumberOfCoordinates();
  Ref<XYZProxy> GetCoordinate(int index);
};

class SolidProxy : public DerivedProxy<SolidProxy, Native::Geometry, GeometryObjectProxy> {
  TESSARY_PROXY_CLASS("DB", SolidProxy, Geometry)

 public:
  using DerivedProxy::DerivedProxy;
  const Native::Geometry* getNativeObjectAsConstGeometry() const { return nativeObject(); }
  double get_Volume();
};

class PointProxy : public DerivedProxy<PointProxy, Native::GPoint, GeometryObjectProxy> {
  TESSARY_PROXY_CLASS("DB", PointProxy, GPoint)

 public:
  using DerivedProxy::DerivedProxy;
  Ref<XYZProxy> get_Coord();
};

struct APIGNodeProxyTypeConverter
    : ObjectConverter<GeometryObjectProxy, Native::GNode, Registry, ReadOnly, OwnerThroughCreator> {};
struct APIGCurveProxyTypeConverter : ObjectConverter<CurveProxy, Native::GCurve, Registry, ReadOnly> {};
struct APIGFaceProxyTypeConverter : ObjectConverter<FaceProxy, Native::GFace> {};
struct APIGPolyLineProxyTypeConverter : ObjectConverter<PolyLineProxy, Native::GPolyLine> {};
struct APIGeometryProxyTypeConverter : ObjectConverter<SolidProxy, Native::Geometry> {};
struct APIGPointProxyTypeConverter : ObjectConverter<PointProxy, Native::GPoint> {};
TESSARY_CONVERTER(GNode, APIGNodeProxyTypeConverter)
TESSARY_CONVERTER(GCurve, APIGCurveProxyTypeConverter)
TESSARY_CONVERTER(GFace, APIGFaceProxyTypeConverter)
TESSARY_CONVERTER(GPolyLine, APIGPolyLineProxyTypeConverter)
TESSARY_CONVERTER(Geometry, APIGeometryProxyTypeConverter)
TESSARY_CONVERTER(GPoint, APIGPointProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
