// The four display settings of a view. Each proxy owns a clone of the view's settings: changing it changes
// nothing until it is given back to the view.
#pragma once

#include "tessary/native/database/values/ViewDisplay.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

// The class names itself as the first template argument of its base, so the base knows the
// concrete proxy type; the second argument is the native type it wraps. The three classes below
// follow the same pattern.
class ViewDisplayBackgroundProxy : public OwnedOnlyProxy<ViewDisplayBackgroundProxy, Native::ViewDisplayBackground> {
  // The last name here, ViewDisplayBackground, is also the one TESSARY_CONVERTER takes at the end
  // of the header, so rename both together.
  TESSARY_PROXY_CLASS("DB", ViewDisplayBackgroundProxy, ViewDisplayBackground)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  Ref<ColorProxy> get_Color();
  // Changes only the settings object this proxy owns, so reading the view's settings again without
  // giving this one back doesn't show the new colour.
  void set_Color(Ref<ColorProxy> color);
};

class ViewDisplayDepthCueingProxy : public OwnedOnlyProxy<ViewDisplayDepthCueingProxy, Native::ViewDisplayDepthCueing> {
  TESSARY_PROXY_CLASS("DB", ViewDisplayDepthCueingProxy, ViewDisplayDepthCueing)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  bool get_EnableDepthCueing();
  void set_EnableDepthCueing(bool enabled);
};

class ViewDisplayModelProxy : public OwnedOnlyProxy<ViewDisplayModelProxy, Native::ViewDisplayModel> {
  TESSARY_PROXY_CLASS("DB", ViewDisplayModelProxy, ViewDisplayModel)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  int get_Transparency();
  // Setting 40 here and then dropping the proxy leaves the view as it was.
  void set_Transparency(int transparency);
};

class ViewDisplaySketchyLinesProxy
    : public OwnedOnlyProxy<ViewDisplaySketchyLinesProxy, Native::ViewDisplaySketchyLines> {
  TESSARY_PROXY_CLASS("DB", ViewDisplaySketchyLinesProxy, ViewDisplaySketchyLines)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  int get_Jitter();
  void set_Jitter(int jitter);
};

// clang-format off
struct APIViewDisplayBackgroundProxyTypeConverter : ObjectConverter<ViewDisplayBackgroundProxy, Native::ViewDisplayBackground, Clone> {};
// The Clone argument carries the ownership rule stated at the top of the header: without a copy, a
// setter on the proxy could reach the view's own settings.
struct APIViewDisplayDepthCueingProxyTypeConverter : ObjectConverter<ViewDisplayDepthCueingProxy, Native::ViewDisplayDepthCueing, Clone> {};
struct APIViewDisplayModelProxyTypeConverter : ObjectConverter<ViewDisplayModelProxy, Native::ViewDisplayModel, Clone> {};
struct APIViewDisplaySketchyLinesProxyTypeConverter : ObjectConverter<ViewDisplaySketchyLinesProxy, Native::ViewDisplaySketchyLines, Clone> {};
// clang-format on
TESSARY_CONVERTER(ViewDisplayBackground, APIViewDisplayBackgroundProxyTypeConverter)
TESSARY_CONVERTER(ViewDisplayDepthCueing, APIViewDisplayDepthCueingProxyTypeConverter)
TESSARY_CONVERTER(ViewDisplayModel, APIViewDisplayModelProxyTypeConverter)
TESSARY_CONVERTER(ViewDisplaySketchyLines, APIViewDisplaySketchyLinesProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
