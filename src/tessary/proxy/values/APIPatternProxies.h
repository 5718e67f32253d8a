// FillPatternProxy and LinePatternProxy: patterns that native code handed over in an Owner; the proxy owns
// them.
#pragma once

#include "tessary/native/geometry/Patterns.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

// The name can be changed through the proxy, and the change lands in the owned native pattern; the
// grid count can only be read.
class FillPatternProxy : public OwnedOnlyProxy<FillPatternProxy, Native::FillPattern> {
  TESSARY_PROXY_CLASS("DB", FillPatternProxy, FillPattern)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  String get_Name();
  void set_Name(String name);
  int get_GridCount();
};

// Has no setters: name and segment count stay as native code delivered them, as far as this proxy
// is concerned.
class LinePatternProxy : public OwnedOnlyProxy<LinePatternProxy, Native::LinePattern> {
  TESSARY_PROXY_CLASS("DB", LinePatternProxy, LinePattern)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  String get_Name();
  int get_SegmentCount();
};

// OwnerNewProxy is the one conversion listed for both patterns. There is no Copy, as
// TransformProxy's converter has, for a pattern that is merely lent.
struct APIFillPatternProxyTypeConverter : ObjectConverter<FillPatternProxy, Native::FillPattern, OwnerNewProxy> {};
struct APILinePatternProxyTypeConverter : ObjectConverter<LinePatternProxy, Native::LinePattern, OwnerNewProxy> {};
TESSARY_CONVERTER(FillPattern, APIFillPatternProxyTypeConverter)
TESSARY_CONVERTER(LinePattern, APILinePatternProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
