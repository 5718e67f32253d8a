// Geometry augmentation servers: add-in servers that add externally tagged geometry to elements, say what its
// appearance depends on, which tagged references it offers and how they may be moved.
//
// Results that native code receives by value are copies of the add-in's proxies; a null one is refused.
// Lists come back as new native arrays, a null list as an empty one.
#pragma once

#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/proxy/services/APIGeometryAugmentationRegistryProxy.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/proxy/values/APIUnitsProxies.h"

namespace Norvale::Tessary::Proxy {

// Both the list and its elements are references: ListOf<ElementIdProxy> is an IList of
// Ref<ElementIdProxy>, and members hand it out through a further Ref.
template <class T>
using ListOf = System::IList<Ref<T>>;

// The managed contract of an augmentation server, used from both sides: the native wrapper
// overrides it to call into native code, and the bridge calls it through member pointers to reach
// an add-in. The base is virtual so that a class reaching IExternalServerBase by several virtual
// paths holds one subobject of it.
class IGeometryAugmentationServerBase : public virtual IExternalServerBase {
 public:
  using ManagedBase = IExternalServerBase;
  // An implementation with nothing to add still has to return an object, because native code takes
  // the result by value.
  virtual Ref<ExternallyTaggedNonBRepsProxy> AugmentGeometry(Ref<DocumentProxy> document, Ref<ElementIdProxy> viewId,
                                                             Ref<ElementIdProxy> target) = 0;
  // An add-in may say that there are no extra dependencies with an empty list or with null; native
  // code sees an empty array in both cases.
  virtual Ref<ListOf<ElementIdProxy>> GetExtraAppearanceDependencies(Ref<DocumentProxy> document,
                                                                     Ref<ElementIdProxy> target) = 0;
  virtual Ref<ListOf<KelmTypeIdProxy>> GetExtraSpecTypeDependencies(Ref<DocumentProxy> document,
                                                                    Ref<ElementIdProxy> target) = 0;
  virtual bool ValidateElement(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) = 0;
  virtual Ref<ListOf<ExternalGeometryIdProxy>> GetAllUsableReferences(Ref<DocumentProxy> document,
                                                                      Ref<ElementIdProxy> target) = 0;
  virtual Ref<ListOf<ExternalGeometryIdProxy>> GetMovableReferences(Ref<DocumentProxy> document,
                                                                    Ref<ElementIdProxy> target) = 0;
  // Unlike the list members, this one has no null form that native code accepts: the transform is
  // received by value.
  virtual Ref<TransformProxy> GetCoordinateSystem(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) = 0;
  // An implementation answers by changing the settings object it is given, not by returning one.
  virtual void GetMoveConstraints(Ref<DocumentProxy> document, Ref<ElementIdProxy> viewId, Ref<ElementIdProxy> targetId,
                                  Ref<ExternalGeometryIdProxy> geometryId,
                                  Ref<MoveConstraintSettingsProxy> moveConstraintSettings) = 0;
};

// The managed face of a server that lives in native code. It stacks on the external server
// wrapper, so it has to override just the augmentation members, and the general server members
// come from below.
class IGeometryAugmentationServerNativeWrapper
    : public DerivedProxy<IGeometryAugmentationServerNativeWrapper, Native::IGeometryAugmentationServer,
                          IExternalServerNativeWrapper>,
      public virtual IGeometryAugmentationServerBase {
  TESSARY_PROXY_CLASS("DB", IGeometryAugmentationServerNativeWrapper, IGeometryAugmentationServer)

 public:
  using DerivedProxy::DerivedProxy;
  Ref<ExternallyTaggedNonBRepsProxy> AugmentGeometry(Ref<DocumentProxy> document, Ref<ElementIdProxy> viewId,
                                                     Ref<ElementIdProxy> target) override;
  Ref<ListOf<ElementIdProxy>> GetExtraAppearanceDependencies(Ref<DocumentProxy> document,
                                                             Ref<ElementIdProxy> target) override;
  Ref<ListOf<KelmTypeIdProxy>> GetExtraSpecTypeDependencies(Ref<DocumentProxy> document,
                                                            Ref<ElementIdProxy> target) override;
  bool ValidateElement(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) override;
  Ref<ListOf<ExternalGeometryIdProxy>> GetAllUsableReferences(Ref<DocumentProxy> document,
                                                              Ref<ElementIdProxy> target) override;
  Ref<ListOf<ExternalGeometryIdProxy>> GetMovableReferences(Ref<DocumentProxy> document,
                                                            Ref<ElementIdProxy> target) override;
  Ref<TransformProxy> GetCoordinateSystem(Ref<DocumentProxy> document, Ref<ElementIdProxy> target) override;
  void GetMoveConstraints(Ref<DocumentProxy> document, Ref<ElementIdProxy> viewId, Ref<ElementIdProxy> targetId,
                          Ref<ExternalGeometryIdProxy> geometryId,
                          Ref<MoveConstraintSettingsProxy> moveConstraintSettings) override;
};

// A native server whose overrides call an add-in's managed implementation. The type given to
// call<...> is the native result type and decides what the managed result is converted to. The
// member pointer names the contract, so the call dispatches virtually to the add-in's override.
// Arguments must stand in the order of the managed member.
class IGeometryAugmentationServerBridge
    : public ServerBridgeOf<IGeometryAugmentationServerBridge, Native::IGeometryAugmentationServer,
                            IGeometryAugmentationServerBase, IGeometryAugmentationServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IGeometryAugmentationServer)

  using Base = IGeometryAugmentationServerBase;
  using Doc = Native::ADocument*;
  using Id = Native::ElementId;

  // A call arrives with a native document pointer and two ids, reaches AugmentGeometry as proxies,
  // and the returned proxy becomes an ExternallyTaggedGeometryObjects value. viewId and target
  // have the same type, so swapping them would still compile.
  Native::ExternallyTaggedGeometryObjects augmentGeometry_(Doc document, Id viewId, Id target) override {
    // __PRETTY_FUNCTION__ has to be written in the override itself: moved into a shared helper, it
    // would name the helper instead of this slot.
    return slot(__PRETTY_FUNCTION__)
        .call<Native::ExternallyTaggedGeometryObjects>(&Base::AugmentGeometry, document, viewId, target);
  }
  Native::Arr<Id> getExtraAppearanceDependencies_(Doc document, Id target) override {
    return slot(__PRETTY_FUNCTION__).call<Native::Arr<Id>>(&Base::GetExtraAppearanceDependencies, document, target);
  }
  Native::Arr<Native::KelmTypeId> getExtraSpecTypeDependencies_(Doc document, Id target) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::Arr<Native::KelmTypeId>>(&Base::GetExtraSpecTypeDependencies, document, target);
  }
  bool validateElement_(Doc document, Id target) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::ValidateElement, document, target);
  }
  Native::Arr<Native::ExternalGeometryId> getAllUsableReferences_(Doc document, Id target) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::Arr<Native::ExternalGeometryId>>(&Base::GetAllUsableReferences, document, target);
  }
  // Signature and result type equal those of getAllUsableReferences_, so only the member pointer
  // tells the two apart and the compiler would not notice a mix-up.
  Native::Arr<Native::ExternalGeometryId> getMovableReferences_(Doc document, Id target) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::Arr<Native::ExternalGeometryId>>(&Base::GetMovableReferences, document, target);
  }
  Native::Trf getCoordinateSystem_(Doc document, Id target) override {
    return slot(__PRETTY_FUNCTION__).call<Native::Trf>(&Base::GetCoordinateSystem, document, target);
  }
  // The settings come as a pointer, while the geometry id comes by value: the id is input, and the
  // settings are where the add-in's answer goes. No result type is given to call, since nothing is
  // returned.
  void getMoveConstraints_(Doc document, Id viewId, Id targetId, Native::ExternalGeometryId geometryId,
                           Native::MoveConstraintSettings* settings) override {
    slot(__PRETTY_FUNCTION__).call(&Base::GetMoveConstraints, document, viewId, targetId, geometryId, settings);
  }
};

}  // namespace Norvale::Tessary::Proxy
