// Steel elements: the engine's objects (beams, plates, bolts, ...) as native code reaches them.
//
//   class Beam : public ISteelElementBase {
//     Ref<TransformProxy> GetTrickTransform() override { return placement_; }   // native code reads its transform
//     ...
//   };
//   Ref<ISteelElementBase> MyEngine::GetObject(Ref<DocumentProxy> doc, Guid uid) { return beams_[uid]; }
//
// Native code gets an element only from the engine's GetObject, as a new bridge that it owns; each bridge holds
// its element object until native code deletes it. A transform, parameter value or curve loop that an element
// returns is handed over as the returned proxy's own native object, not a copy; the bridge keeps that proxy
// until the same slot returns again or the bridge goes, so the object outlives the engine's hold on it.
#pragma once

#include "tessary/native/database/steel/SteelCallbacks.h"
#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/steel/APISteelModelManagerProxy.h"
#include "tessary/proxy/values/APICurveLoopProxy.h"
#include "tessary/proxy/values/APIParameterValueProxy.h"
#include "tessary/proxy/values/APITransformProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

using GuidList = System::IList<System::Guid>;
using IntList = System::IList<int32_t>;
using IdList = System::IList<Ref<ElementIdProxy>>;
using GripPointMap = System::IDictionary<System::Guid, Ref<XYZProxy>>;

class ISteelElementBase : public ProxyInterfaceBase {
 public:
  virtual bool IsValid() = 0;
  virtual bool GetGraphics(bool bShowDrivenModifiers, Ref<SteelElementGeometryDataProxy> pGeometryContainer) = 0;
  virtual Ref<TransformProxy> GetTrickTransform() = 0;
  virtual bool TransformBy(Ref<TransformProxy> transform) = 0;
  virtual bool SetUserDefinedPointPosition(Ref<XYZProxy> pos) = 0;
  virtual void UpdateFrom(Ref<ElementIdProxy> id) = 0;
  virtual Ref<GuidList> GetModifiers(bool createdByConn) = 0;
  virtual bool IsModifierCreatedByConn() = 0;
  virtual Ref<GuidList> GetConnectionInputIds() = 0;
  virtual bool HasNonModifierSubelements() = 0;
  virtual void GetSubelementsIds(Ref<GuidList>& subelementsIds, Ref<IntList>& subelementsKeys,
                                 Ref<GuidList>& directParentIds) = 0;
  virtual Ref<ElementIdProxy> GetDriverId() = 0;
  virtual Ref<ParameterValueProxy> GetParameterValue(Ref<ElementIdProxy> paramId) = 0;
  virtual bool SetParameterValue(Ref<ElementIdProxy> paramId, Ref<ParameterValueProxy> value) = 0;
  virtual bool IsParameterModifiable(Ref<ElementIdProxy> paramId) = 0;
  virtual Ref<CurveLoopProxy> GetCurveLoop() = 0;
  virtual bool GetNormal(Ref<XYZProxy>& normal) = 0;
  virtual bool IsEditable() = 0;
  virtual bool IsSketchEditable() = 0;
  virtual bool IsSubelementOfCustomConnection(Ref<ElementIdProxy> connId) = 0;
  virtual void ListParams(Ref<IdList>& paramIds) = 0;
  virtual void ListAllParams(Ref<IdList>& paramIds) = 0;
  virtual bool IsParameterValid(Ref<ElementIdProxy> paramId) = 0;
  virtual GeomObjectTypeProxy GetObjectType() = 0;
  virtual int32_t GetSubelementKey() = 0;
  virtual void GetDeletionChildrenIds(Ref<IdList>& idsToDelete) = 0;
  virtual System::Guid GetConnectionTypeGuid() = 0;
  virtual Ref<GuidList> GetConnectedElementsUids() = 0;
  virtual void ElementHardChanged() = 0;
  virtual void GetGripPoints(Ref<GripPointMap>& gripPoints) = 0;
};

// A native steel element seen from managed code. It never owns the element.
class ISteelElementNativeWrapper
    : public NativeWrapperOf<ISteelElementNativeWrapper, Native::ISteelElement, ISteelElementBase> {
  TESSARY_PROXY_CLASS("DB::Steel", ISteelElementNativeWrapper, ISteelElement)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  bool IsValid() override;
  bool GetGraphics(bool bShowDrivenModifiers, Ref<SteelElementGeometryDataProxy> pGeometryContainer) override;
  Ref<TransformProxy> GetTrickTransform() override;
  bool TransformBy(Ref<TransformProxy> transform) override;
  bool SetUserDefinedPointPosition(Ref<XYZProxy> pos) override;
  void UpdateFrom(Ref<ElementIdProxy> id) override;
  Ref<GuidList> GetModifiers(bool createdByConn) override;
  bool IsModifierCreatedByConn() override;
  Ref<GuidList> GetConnectionInputIds() override;
  bool HasNonModifierSubelements() override;
  void GetSubelementsIds(Ref<GuidList>& subelementsIds, Ref<IntList>& subelementsKeys,
                         Ref<GuidList>& directParentIds) override;
  Ref<ElementIdProxy> GetDriverId() override;
  Ref<ParameterValueProxy> GetParameterValue(Ref<ElementIdProxy> paramId) override;
  bool SetParameterValue(Ref<ElementIdProxy> paramId, Ref<ParameterValueProxy> value) override;
  bool IsParameterModifiable(Ref<ElementIdProxy> paramId) override;
  Ref<CurveLoopProxy> GetCurveLoop() override;
  bool GetNormal(Ref<XYZProxy>& normal) override;
  bool IsEditable() override;
  bool IsSketchEditable() override;
  bool IsSubelementOfCustomConnection(Ref<ElementIdProxy> connId) override;
  void ListParams(Ref<IdList>& paramIds) override;
  void ListAllParams(Ref<IdList>& paramIds) override;
  bool IsParameterValid(Ref<ElementIdProxy> paramId) override;
  GeomObjectTypeProxy GetObjectType() override;
  int32_t GetSubelementKey() override;
  void GetDeletionChildrenIds(Ref<IdList>& idsToDelete) override;
  System::Guid GetConnectionTypeGuid() override;
  Ref<GuidList> GetConnectedElementsUids() override;
  void ElementHardChanged() override;
  void GetGripPoints(Ref<GripPointMap>& gripPoints) override;
};

class ISteelElementBridge
    : public BridgeOf<ISteelElementBridge, Native::ISteelElement, ISteelElementBase, ISteelElementNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::Steel", ISteelElement)

  using Base = ISteelElementBase;

  bool isValid_() override { return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsValid); }
  bool getGraphics_(bool bShowDrivenModifiers, Native::SteelElementGeometryData* pGeometryContainer) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::GetGraphics, bShowDrivenModifiers, pGeometryContainer);
  }
  Native::Trf* getTrickTransform_() override {
    return slot(__PRETTY_FUNCTION__).call<Native::Trf*>(&Base::GetTrickTransform);
  }
  bool transformBy_(Native::Trf transform) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::TransformBy, transform);
  }
  bool setUserDefinedPointPosition_(const Native::XYZ& pos) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::SetUserDefinedPointPosition, pos);
  }
  void updateFrom_(Native::ElementId id) override { slot(__PRETTY_FUNCTION__).call(&Base::UpdateFrom, id); }
  Native::Arr<Native::GUIDvalue> getModifiers_(bool createdByConn) override {
    return slot(__PRETTY_FUNCTION__).call<Native::Arr<Native::GUIDvalue>>(&Base::GetModifiers, createdByConn);
  }
  bool isModifierCreatedByConn_() override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsModifierCreatedByConn);
  }
  Native::Arr<Native::GUIDvalue> getConnectionInputIds_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::Arr<Native::GUIDvalue>>(&Base::GetConnectionInputIds);
  }
  bool hasNonModifierSubelements_() const override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::HasNonModifierSubelements);
  }
  void getSubelementsIds_(Native::Arr<Native::GUIDvalue>* subelementsIds, Native::Arr<int>* subelementsKeys,
                          Native::Arr<Native::GUIDvalue>* directParentIds) const override {
    slot(__PRETTY_FUNCTION__)
        .call(&Base::GetSubelementsIds, toPublic("subelementsIds_toPublic", *subelementsIds),
              toPublic("subelementsKeys_toPublic", *subelementsKeys),
              toPublic("directParentIds_toPublic", *directParentIds));
  }
  Native::ElementId getDriverId_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::ElementId>(&Base::GetDriverId);
  }
  Native::ParameterValue* getParameterValue_(Native::ElementId paramId) const override {
    return slot(__PRETTY_FUNCTION__).call<Native::ParameterValue*>(&Base::GetParameterValue, paramId);
  }
  bool setParameterValue_(Native::ElementId paramId, Native::ParameterValue* value) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::SetParameterValue, paramId, value);
  }
  bool isParameterModifiable_(Native::ElementId paramId) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsParameterModifiable, paramId);
  }
  Native::CurveLoop* getCurveLoop_() override {
    return slot(__PRETTY_FUNCTION__).call<Native::CurveLoop*>(&Base::GetCurveLoop);
  }
  bool getNormal_(Native::XYZ* normal) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::GetNormal, toPublic("normal_toPublic", *normal));
  }
  bool isEditable_() override { return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsEditable); }
  bool isSketchEditable_() override { return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsSketchEditable); }
  bool isSubelementOfCustomConnection_(Native::ElementId connId) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsSubelementOfCustomConnection, connId);
  }
  void listParams_(Native::Arr<Native::ElementId>* paramIds) const override {
    slot(__PRETTY_FUNCTION__).call(&Base::ListParams, toPublic("paramIds_toPublic", *paramIds));
  }
  void listAllParams_(Native::Arr<Native::ElementId>* paramIds) const override {
    slot(__PRETTY_FUNCTION__).call(&Base::ListAllParams, toPublic("paramIds_toPublic", *paramIds));
  }
  bool isParameterValid_(Native::ElementId paramId) const override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsParameterValid, paramId);
  }
  Native::GeomObjectType::Enum getObjectType_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::GeomObjectType::Enum>(&Base::GetObjectType);
  }
  int getSubelementKey_() const override { return slot(__PRETTY_FUNCTION__).call<int>(&Base::GetSubelementKey); }
  void getDeletionChildrenIds_(Native::Arr<Native::ElementId>* idsToDelete) const override {
    slot(__PRETTY_FUNCTION__).call(&Base::GetDeletionChildrenIds, toPublic("idsToDelete_toPublic", *idsToDelete));
  }
  Native::GUIDvalue getConnectionTypeGuid_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::GUIDvalue>(&Base::GetConnectionTypeGuid);
  }
  Native::Arr<Native::GUIDvalue> getConnectedElementsUids_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::Arr<Native::GUIDvalue>>(&Base::GetConnectedElementsUids);
  }
  void elementHardChanged_() const override { slot(__PRETTY_FUNCTION__).call(&Base::ElementHardChanged); }
  void getGripPoints_(Native::GuidToPointMap* gripPoints) const override {
    slot(__PRETTY_FUNCTION__).call(&Base::GetGripPoints, toPublic("gripPoints_toPublic", *gripPoints));
  }
};

TESSARY_INTERFACE_CONVERTER(ISteelElement)

}  // namespace Norvale::Tessary::Proxy
