// Boxes: OutlineProxy and BoundingBoxXYZProxy own their box; BoundingBoxUVProxy refers to an envelope
// that belongs to a face and reads dead once the face is gone.
#pragma once

#include "tessary/native/fundil/Boxes.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

class OutlineProxy : public OwnedOnlyProxy<OutlineProxy, Native::Outline> {
  TESSARY_PROXY_CLASS("DB", OutlineProxy, Outline)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  Ref<XYZProxy> get_MinimumPoint();
  Ref<XYZProxy> get_MaximumPoint();
  bool Contains(Ref<XYZProxy> point);
};

class BoundingBoxXYZProxy : public OwnedOnlyProxy<BoundingBoxXYZProxy, Native::BoundedSpace> {
  TESSARY_PROXY_CLASS("DB", BoundingBoxXYZProxy, BoundedSpace)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  Ref<XYZProxy> get_Min();
  Ref<XYZProxy> get_Max();
};

class BoundingBoxUVProxy : public WeakOrOwnedProxy<BoundingBoxUVProxy, Native::Envelope> {
  TESSARY_PROXY_CLASS("DB", BoundingBoxUVProxy, Envelope)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  double get_Width();
  double get_Height();
};

struct APIOutlineProxyTypeConverter
    : ObjectConverter<OutlineProxy, Native::Outline, Copy, OwnerNewProxy, ValueReference> {};
struct APIBoundedSpaceProxyTypeConverter : ObjectConverter<BoundingBoxXYZProxy, Native::BoundedSpace, OwnerNewProxy> {};
struct APIEnvelopeProxyTypeConverter : ObjectConverter<BoundingBoxUVProxy, Native::Envelope, NewProxy> {};
TESSARY_CONVERTER(Outline, APIOutlineProxyTypeConverter)
TESSARY_CONVERTER(BoundedSpace, APIBoundedSpaceProxyTypeConverter)
TESSARY_CONVERTER(Envelope, APIEnvelopeProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
