// Servers that draw their own graphics into model views, and handle servers, which also answer for a handle
// element. Native rendering asks them whether and where they draw and has them render; both reach native code
// only through ExternalServiceProxy::AddServer, which builds the bridge of the most derived interface.
#pragma once

#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/proxy/services/APIServiceNeighbourProxies.h"
#include "tessary/proxy/values/APIBoundingBoxProxies.h"

namespace Norvale::Tessary::Proxy {

// The managed contract of a drawing server. Members that depend on a view receive it with the
// call, while the two ids and UsesHandles are asked without one.
class IZorazaZudurov3UServerBase : public virtual IExternalServerBase {
 public:
  using ManagedBase = IExternalServerBase;
  virtual bool CanExecute(Ref<ViewProxy> dBView) = 0;
  virtual String GetApplicationId() = 0;
  virtual String GetSourceId() = 0;
  virtual bool UsesHandles() = 0;
  // An implementation has to cope with a null view, because the native wrapper lets one through to
  // native code. The result is received by value as a native Outline.
  virtual Ref<OutlineProxy> GetBoundingBox(Ref<ViewProxy> dBView) = 0;
  virtual bool UseInTransparentPass(Ref<ViewProxy> dBView) = 0;
  virtual void RenderScene(Ref<ViewProxy> dBView, DisplayStyleProxy displayStyle) = 0;
};

// Extends the drawing contract, so a handle server has to implement the drawing members as well as
// these two.
class IZorazaZudurov3UHandleServerBase : public virtual IZorazaZudurov3UServerBase {
 public:
  using ManagedBase = IZorazaZudurov3UServerBase;
  virtual Ref<ElementIdProxy> GetHandleId() = 0;
  virtual bool Match(Ref<ElementIdProxy> handleId, Ref<ElementIdProxy> instanceId) = 0;
};

// Stands for a drawing server that lives in native code. The handle server wrapper derives from it
// and reuses these overrides, so a change here affects both kinds of server.
class IZorazaZudurov3UServerNativeWrapper
    : public DerivedProxy<IZorazaZudurov3UServerNativeWrapper, Native::IZorazaZudurov3UServer,
                          IExternalServerNativeWrapper>,
      public virtual IZorazaZudurov3UServerBase {
  TESSARY_PROXY_CLASS("DB::ZorazaZudurov3U", IZorazaZudurov3UServerNativeWrapper, IZorazaZudurov3UServer)

 public:
  using DerivedProxy::DerivedProxy;
  bool CanExecute(Ref<ViewProxy> dBView) override;
  String GetApplicationId() override;
  String GetSourceId() override;
  bool UsesHandles() override;
  // The only view member that lets a null view through.
  Ref<OutlineProxy> GetBoundingBox(Ref<ViewProxy> dBView) override;
  bool UseInTransparentPass(Ref<ViewProxy> dBView) override;
  void RenderScene(Ref<ViewProxy> dBView, DisplayStyleProxy displayStyle) override;
};

// Two paths lead to IZorazaZudurov3UServerBase, one through the server wrapper and one through the
// handle contract. Both are virtual and share one subobject, so the server wrapper's overrides
// also fulfil the drawing members of the handle contract. Without virtual inheritance those
// members would stay pure and this class abstract.
class IZorazaZudurov3UHandleServerNativeWrapper
    : public DerivedProxy<IZorazaZudurov3UHandleServerNativeWrapper, Native::IZorazaZudurov3UHandleServer,
                          IZorazaZudurov3UServerNativeWrapper>,
      public virtual IZorazaZudurov3UHandleServerBase {
  TESSARY_PROXY_CLASS("DB::ZorazaZudurov3U", IZorazaZudurov3UHandleServerNativeWrapper, IZorazaZudurov3UHandleServer)

 public:
  using DerivedProxy::DerivedProxy;
  Ref<ElementIdProxy> GetHandleId() override;
  bool Match(Ref<ElementIdProxy> handleId, Ref<ElementIdProxy> instanceId) override;
};

// Slots 6 to 12, shared by the server bridge and the handle server bridge.
template <class Self, class NativeI, class ManagedI, class Wrapper>
class ZorazaZudurov3UServerBridgeOf : public ServerBridgeOf<Self, NativeI, ManagedI, Wrapper> {
 public:
  using BridgeBase = ZorazaZudurov3UServerBridgeOf;
  using ServerBridgeOf<Self, NativeI, ManagedI, Wrapper>::ServerBridgeOf;

 protected:
  using Base = IZorazaZudurov3UServerBase;
  // The base class depends on the template parameters, which explains the syntax in these slots.
  // Without this->, slot would not be looked up in the base; without template, the < after call
  // would be read as a comparison.
  bool canExecute_(Native::DBView* view) override {
    return this->slot(__PRETTY_FUNCTION__).template call<bool>(&Base::CanExecute, view);
  }
  // Const like the native declaration it overrides; without the qualifier, override would not
  // compile.
  Native::AString getApplicationId_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&Base::GetApplicationId);
  }
  Native::AString getSourceId_() const override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&Base::GetSourceId);
  }
  bool usesHandles_() const override { return this->slot(__PRETTY_FUNCTION__).template call<bool>(&Base::UsesHandles); }
  Native::Outline getBoundingBox_(Native::DBView* view) override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::Outline>(&Base::GetBoundingBox, view);
  }
  bool useInTransparentPass_(Native::DBView* view) override {
    return this->slot(__PRETTY_FUNCTION__).template call<bool>(&Base::UseInTransparentPass, view);
  }
  // No result type is given, so call needs no template keyword here. The style arrives as a native
  // enum value and leaves as a DisplayStyleProxy, whose values have a gap: ShadingWithEdges is 4
  // and Rendering is 6, so they cannot serve as a dense index.
  void renderScene_(Native::DBView* view, Native::DisplayStyle::Enum displayStyle) override {
    this->slot(__PRETTY_FUNCTION__).call(&Base::RenderScene, view, displayStyle);
  }
};

// All seven drawing overrides come from the template; this class only fixes the native interface,
// the managed contract and the wrapper.
class IZorazaZudurov3UServerBridge
    : public ZorazaZudurov3UServerBridgeOf<IZorazaZudurov3UServerBridge, Native::IZorazaZudurov3UServer,
                                           IZorazaZudurov3UServerBase, IZorazaZudurov3UServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::ZorazaZudurov3U", IZorazaZudurov3UServer)
};

// Reuses the same drawing overrides with the handle interfaces. Their member pointers name the
// drawing contract, which handle servers implement too, so they work unchanged. The base is a
// concrete type here, so the slots below need neither this-> nor template.
class IZorazaZudurov3UHandleServerBridge
    : public ZorazaZudurov3UServerBridgeOf<IZorazaZudurov3UHandleServerBridge, Native::IZorazaZudurov3UHandleServer,
                                           IZorazaZudurov3UHandleServerBase,
                                           IZorazaZudurov3UHandleServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::ZorazaZudurov3U", IZorazaZudurov3UHandleServer)

  Native::ElementId getHandleId_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::ElementId>(&IZorazaZudurov3UHandleServerBase::GetHandleId);
  }
  // Match is not const on the managed side, but this slot is, as the native declaration demands.
  // The handle id must stay first, since both ids share a type.
  bool match_(Native::ElementId handleId, Native::ElementId instanceId) const override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&IZorazaZudurov3UHandleServerBase::Match, handleId, instanceId);
  }
};

}  // namespace Norvale::Tessary::Proxy
