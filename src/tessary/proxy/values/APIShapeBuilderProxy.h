// ShapeBuilderProxy: a builder that an add-in makes and owns; faces given to it are copied by native code.
//
//   auto builder = gcnew<ShapeBuilderProxy>(new Native::ShapeBuilder);
//   builder->AddFace(face);   // face may be read-only: the builder only reads it
//
// ViewShapeBuilderProxy is the same builder for a view's shape, and adds nothing to it.
#pragma once

#include "tessary/native/geometry/ShapeBuilder.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"
#include "tessary/proxy/values/APIGeometryProxies.h"

namespace Norvale::Tessary::Proxy {

class ShapeBuilderProxy : public OwnedOnlyProxy<ShapeBuilderProxy, Native::ShapeBuilder> {
  TESSARY_PROXY_CLASS("DB", ShapeBuilderProxy, ShapeBuilder)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  void AddFace(Ref<FaceProxy> face);
  int get_FaceCount();
};

struct APIShapeBuilderProxyTypeConverter : ObjectConverter<ShapeBuilderProxy, Native::ShapeBuilder> {};
TESSARY_CONVERTER(ShapeBuilder, APIShapeBuilderProxyTypeConverter)

TESSARY_DERIVED_PROXY(ViewShapeBuilderProxy, ViewShapeBuilder, ShapeBuilderProxy, "DB", Registry)

}  // namespace Norvale::Tessary::Proxy
