// The steel-fabrication engine: an add-in object that native code calls through 61 slots.
//
//   class MyEngine : public ISteelModelCallbackBase {
//     Ref<ISteelElementBase> GetObject(Ref<DocumentProxy> doc, Guid uid) override { return elements_[uid]; }
//     void ExecuteTask(Ref<DocumentProxy> doc, Guid taskId, void* taskData, int32_t taskDataSize,
//                      void*& responseData, int32_t& nResponseDataSize) override;   // answers with its own block
//     void FreeBuffer(void* buffer) override;                                         // and releases it here
//     ...
//   };
//   SteelModelManagerProxy::GetInstance()->RegisterExtModelCallback(gcnew<MyEngine>());
//
// Arguments reach the engine as new managed values: containers, points and dictionaries are copies, so what
// the engine changes in them stays with it; picks, curve loops, history data and documents are proxies that
// refer to the caller's objects, valid only during the call. Out-parameters go back after the call, in
// declaration order and before the result: lists are appended to what the caller's container holds, and a
// null leaves the caller's target as it was. Blocks cross by address and never get read, copied or freed
// here: what the engine hands out it takes back through FreeBuffer.
#pragma once

#include "tessary/proxy/model/APISubTransactionProxy.h"

#include "tessary/native/database/steel/SteelCallbacks.h"
#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/steel/APIISteelElementProxy.h"
#include "tessary/proxy/steel/APISteelModelManagerProxy.h"
#include "tessary/proxy/values/APICurveLoopProxy.h"
#include "tessary/proxy/values/APIPlaneProxy.h"
#include "tessary/proxy/values/APIReferenceProxy.h"

namespace Norvale::Tessary::Proxy {

using IdSet = System::ISet<Ref<ElementIdProxy>>;
using PointList = System::IList<Ref<XYZProxy>>;
using PlaneList = System::IList<Ref<PlaneProxy>>;
using ReferenceList = System::IList<Ref<ReferenceProxy>>;
using CurveLoopList = System::IList<Ref<CurveLoopProxy>>;
using HistoryDataList = System::IList<Ref<SteelElementGeometryHistoryDataProxy>>;
using IdToIdDictionary = System::IDictionary<Ref<ElementIdProxy>, Ref<ElementIdProxy>>;
using IdToGuidDictionary = System::IDictionary<Ref<ElementIdProxy>, System::Guid>;
using GuidToGuidDictionary = System::IDictionary<System::Guid, System::Guid>;

// The slots' order, except that the four from DisconnectFabricationModelElements to LoadSteelEngine come last.
class ISteelModelCallbackBase : public ProxyInterfaceBase {
 public:
  virtual Ref<ISteelElementBase> GetObject(Ref<DocumentProxy> doc, System::Guid uid) = 0;
  virtual void ElementsDeleted(Ref<DocumentProxy> doc, Ref<IdList> arrIdsDeleted, Ref<GuidList> arrUidsDeleted) = 0;
  virtual void OnCopyElements(Ref<DocumentProxy> SourceDoc, Ref<IdSet> arrIdsCopied, System::Guid cutId) = 0;
  virtual void InitializeTargetDoc(Ref<DocumentProxy> TargetDoc, System::Guid cutId) = 0;
  virtual void OnPasteElements(Ref<DocumentProxy> TargetDoc, System::Guid cutId, Ref<IdToIdDictionary> idsMap) = 0;
  virtual bool SplitElement(Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId, Ref<ElementIdProxy> newTsyElemId,
                            Ref<IdToGuidDictionary> disconnectedElements) = 0;
  virtual void OnReplaceDummyParents(Ref<DocumentProxy> TargetDoc, Ref<ElementIdProxy> elemId, bool bAccepted,
                                     Ref<GuidToGuidDictionary> idsMap) = 0;
  virtual void AfterReplaceDummyParents(Ref<DocumentProxy> TargetDoc) = 0;
  virtual void OnCutWillBeDestroyed(System::Guid cutd) = 0;
  virtual void StartPasteEditMode(Ref<DocumentProxy> Doc) = 0;
  virtual void StartDragging(Ref<DocumentProxy> Doc) = 0;
  virtual void EndDragging(Ref<DocumentProxy> Doc) = 0;
  virtual bool ReloadLatest(Ref<DocumentProxy> doc, String strCentralExtModelId, int32_t nChangesAlreadySyncd) = 0;
  virtual bool PrepareForCheckin(Ref<DocumentProxy> doc) = 0;
  virtual void CheckinEnded(Ref<DocumentProxy> doc) = 0;
  virtual bool ProjectBecomesCentral(Ref<DocumentProxy> doc) = 0;
  virtual void UpdateExternalModel(Ref<DocumentProxy> doc) = 0;
  virtual bool SaveModelData(Ref<DocumentProxy> doc) = 0;
  virtual void GetBeamModifiersGeometry(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, Ref<PlaneList>& planes) = 0;
  virtual bool CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, GeomObjectTypeProxy type,
                                     Ref<ReferenceList> parents, Ref<XYZProxy> pickPoint, int32_t& subelementId) = 0;
  virtual bool CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, GeomObjectTypeProxy type,
                                     Ref<CurveLoopList> crvLoop, Ref<ReferenceList> parents, Ref<XYZProxy> normal,
                                     int32_t& subelementId) = 0;
  virtual bool CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, GeomObjectTypeProxy type,
                                     Ref<PointList> inputPoints, Ref<GuidList> inputPointsUids) = 0;
  virtual bool CreateUserConnectionTemplate(Ref<DocumentProxy> ADoc, Ref<ElementIdProxy> connectionId,
                                            Ref<ReferenceList> drivenMembers, Ref<ReferenceList> removedDrivenMembers,
                                            bool creationMode, void*& templateData, int32_t& nTemplateDataSize,
                                            String& templateHash, System::Guid& templateUniqueId,
                                            Ref<IntList>& rejectedDrivenMembersPos) = 0;
  virtual void FreeBuffer(void* buffer) = 0;
  virtual void DelayedPropagationStarted(Ref<DocumentProxy> doc) = 0;
  virtual void DelayedPropagationEnded(Ref<DocumentProxy> doc) = 0;
  virtual bool AddFabricationDataFromUpgrader(Ref<DocumentProxy> doc, Ref<IdSet> ids) = 0;
  virtual Ref<IdList> AddFabricationData(Ref<DocumentProxy> doc, Ref<IdList> ids,
                                         bool forceExecutionOfDelayedTasks) = 0;
  virtual bool IsInputElementForADetailedConnection(Ref<DocumentProxy> doc, Ref<ElementIdProxy> inputElementId) = 0;
  virtual bool BreakConnection(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) = 0;
  virtual bool ConnectionTypeOrInputChanged(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, bool bTypeChanged) = 0;
  virtual void ExecuteDelayedTask(Ref<DocumentProxy> doc) = 0;
  virtual void ExecuteConnectionUpdate(Ref<DocumentProxy> doc, String connectionUid, String strData) = 0;
  virtual bool IsAnyTaskInProgress(Ref<DocumentProxy> document) = 0;
  virtual void GetElementsToCheckout(Ref<DocumentProxy> document, Ref<IdSet>& ids) = 0;
  virtual int32_t GetCodeCheckStatus(Ref<DocumentProxy> document, Ref<ElementIdProxy> connectionId) = 0;
  virtual bool CreateUndoItemForSteelElementsChanges(Ref<DocumentProxy> document, bool bCommitting,
                                                     TransactionStatusProxy status) = 0;
  virtual void OnUndo(Ref<DocumentProxy> document, System::Guid uid) = 0;
  virtual void OnRedo(Ref<DocumentProxy> document, System::Guid uid) = 0;
  virtual bool AreChangesRegistered(Ref<DocumentProxy> document) = 0;
  virtual void GetSubelementInfo(Ref<DocumentProxy> document, System::Guid uid, Ref<ElementIdProxy>& parendId,
                                 int32_t& subelementKey) = 0;
  virtual void ClearUndoItemInfo(Ref<DocumentProxy> document, System::Guid uid) = 0;
  virtual void RequestSteelModelUpdateOnUpgrader(Ref<DocumentProxy> document, System::Guid uidUpgrader) = 0;
  virtual bool CreatePreviewDetailedConnection(Ref<DocumentProxy> document, Ref<ReferenceProxy> selection,
                                               Ref<IdSet>& tempElements) = 0;
  virtual bool ConnectionOverrideParametersChanged(Ref<DocumentProxy> document, Ref<ElementIdProxy> id) = 0;
  virtual int32_t GetDetailedParametersBuffer(Ref<DocumentProxy> doc, Ref<ElementIdProxy> tempConnectionId,
                                              void*& params) = 0;
  virtual bool GetTaskData(Ref<DocumentProxy> document, System::Guid taskId, void*& responseData,
                           int32_t& nResponseDataSize) = 0;
  virtual void ExecuteTask(Ref<DocumentProxy> document, System::Guid taskId, void* taskData, int32_t taskDataSize,
                           void*& responseData, int32_t& nResponseDataSize) = 0;
  virtual void TaskExecuted(Ref<DocumentProxy> document, System::Guid taskId, int32_t taskDataSize, void* taskData,
                            Ref<IdSet> graphicsCalculatedFor, Ref<HistoryDataList> geomData) = 0;
  virtual bool IsElementCalculating(Ref<DocumentProxy> document, Ref<ElementIdProxy> elemId) = 0;
  virtual bool IsElementAboutToBeCalculated(Ref<DocumentProxy> document, Ref<ElementIdProxy> elemId) = 0;
  virtual bool PropagateConnection(Ref<DocumentProxy> document, Ref<ElementIdProxy> connectionId) = 0;
  virtual bool TaskExists(Ref<DocumentProxy> document, System::Guid taskId) = 0;
  virtual bool ModifyExternalObject(Ref<DocumentProxy> doc, System::Guid extId, Ref<ReferenceList> parents,
                                    GeomObjectTypeProxy type, Ref<CurveLoopList> crvLoop, Ref<XYZProxy> normal) = 0;
  virtual bool AddConnectionIdRequiringRefresh(Ref<DocumentProxy> doc, Ref<ElementIdProxy> connId) = 0;
  virtual void ExcludeFromConnectionAndCreateTessaryElements(Ref<DocumentProxy> doc, Ref<ElementIdProxy> connId,
                                                             Ref<ReferenceList> removedComponents) = 0;
  virtual void MaterialWasRemoved(Ref<DocumentProxy> doc, Ref<ElementIdProxy> materialId) = 0;
  virtual bool DisconnectFabricationModelElements(Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId,
                                                  Ref<IdToGuidDictionary>& disconnectedElements) = 0;
  virtual void RollbackFailedFabricationElementDisconnect(Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId,
                                                          Ref<IdToGuidDictionary> disconnectedElements) = 0;
  virtual bool SetForceSyncExecution(Ref<DocumentProxy> Doc, bool newValue) = 0;
  virtual void LoadSteelEngine() = 0;
};

// A native model callback seen from managed code. It never owns the callback.
class ISteelModelCallbackNativeWrapper
    : public NativeWrapperOf<ISteelModelCallbackNativeWrapper, Native::ISteelModelCallback, ISteelModelCallbackBase> {
  TESSARY_PROXY_CLASS("DB::Steel", ISteelModelCallbackNativeWrapper, ISteelModelCallback)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  Ref<ISteelElementBase> GetObject(Ref<DocumentProxy> doc, System::Guid uid) override;
  void ElementsDeleted(Ref<DocumentProxy> doc, Ref<IdList> arrIdsDeleted, Ref<GuidList> arrUidsDeleted) override;
  void OnCopyElements(Ref<DocumentProxy> SourceDoc, Ref<IdSet> arrIdsCopied, System::Guid cutId) override;
  void InitializeTargetDoc(Ref<DocumentProxy> TargetDoc, System::Guid cutId) override;
  void OnPasteElements(Ref<DocumentProxy> TargetDoc, System::Guid cutId, Ref<IdToIdDictionary> idsMap) override;
  bool SplitElement(Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId, Ref<ElementIdProxy> newTsyElemId,
                    Ref<IdToGuidDictionary> disconnectedElements) override;
  void OnReplaceDummyParents(Ref<DocumentProxy> TargetDoc, Ref<ElementIdProxy> elemId, bool bAccepted,
                             Ref<GuidToGuidDictionary> idsMap) override;
  void AfterReplaceDummyParents(Ref<DocumentProxy> TargetDoc) override;
  void OnCutWillBeDestroyed(System::Guid cutd) override;
  void StartPasteEditMode(Ref<DocumentProxy> Doc) override;
  void StartDragging(Ref<DocumentProxy> Doc) override;
  void EndDragging(Ref<DocumentProxy> Doc) override;
  bool ReloadLatest(Ref<DocumentProxy> doc, String strCentralExtModelId, int32_t nChangesAlreadySyncd) override;
  bool PrepareForCheckin(Ref<DocumentProxy> doc) override;
  void CheckinEnded(Ref<DocumentProxy> doc) override;
  bool ProjectBecomesCentral(Ref<DocumentProxy> doc) override;
  void UpdateExternalModel(Ref<DocumentProxy> doc) override;
  bool SaveModelData(Ref<DocumentProxy> doc) override;
  void GetBeamModifiersGeometry(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, Ref<PlaneList>& planes) override;
  bool CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, GeomObjectTypeProxy type,
                             Ref<ReferenceList> parents, Ref<XYZProxy> pickPoint, int32_t& subelementId) override;
  bool CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, GeomObjectTypeProxy type,
                             Ref<CurveLoopList> crvLoop, Ref<ReferenceList> parents, Ref<XYZProxy> normal,
                             int32_t& subelementId) override;
  bool CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, GeomObjectTypeProxy type,
                             Ref<PointList> inputPoints, Ref<GuidList> inputPointsUids) override;
  bool CreateUserConnectionTemplate(Ref<DocumentProxy> ADoc, Ref<ElementIdProxy> connectionId,
                                    Ref<ReferenceList> drivenMembers, Ref<ReferenceList> removedDrivenMembers,
                                    bool creationMode, void*& templateData, int32_t& nTemplateDataSize,
                                    String& templateHash, System::Guid& templateUniqueId,
                                    Ref<IntList>& rejectedDrivenMembersPos) override;
  void FreeBuffer(void* buffer) override;
  void DelayedPropagationStarted(Ref<DocumentProxy> doc) override;
  void DelayedPropagationEnded(Ref<DocumentProxy> doc) override;
  bool AddFabricationDataFromUpgrader(Ref<DocumentProxy> doc, Ref<IdSet> ids) override;
  Ref<IdList> AddFabricationData(Ref<DocumentProxy> doc, Ref<IdList> ids, bool forceExecutionOfDelayedTasks) override;
  bool IsInputElementForADetailedConnection(Ref<DocumentProxy> doc, Ref<ElementIdProxy> inputElementId) override;
  bool BreakConnection(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) override;
  bool ConnectionTypeOrInputChanged(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, bool bTypeChanged) override;
  void ExecuteDelayedTask(Ref<DocumentProxy> doc) override;
  void ExecuteConnectionUpdate(Ref<DocumentProxy> doc, String connectionUid, String strData) override;
  bool IsAnyTaskInProgress(Ref<DocumentProxy> document) override;
  void GetElementsToCheckout(Ref<DocumentProxy> document, Ref<IdSet>& ids) override;
  int32_t GetCodeCheckStatus(Ref<DocumentProxy> document, Ref<ElementIdProxy> connectionId) override;
  bool CreateUndoItemForSteelElementsChanges(Ref<DocumentProxy> document, bool bCommitting,
                                             TransactionStatusProxy status) override;
  void OnUndo(Ref<DocumentProxy> document, System::Guid uid) override;
  void OnRedo(Ref<DocumentProxy> document, System::Guid uid) override;
  bool AreChangesRegistered(Ref<DocumentProxy> document) override;
  void GetSubelementInfo(Ref<DocumentProxy> document, System::Guid uid, Ref<ElementIdProxy>& parendId,
                         int32_t& subelementKey) override;
  void ClearUndoItemInfo(Ref<DocumentProxy> document, System::Guid uid) override;
  void RequestSteelModelUpdateOnUpgrader(Ref<DocumentProxy> document, System::Guid uidUpgrader) override;
  bool CreatePreviewDetailedConnection(Ref<DocumentProxy> document, Ref<ReferenceProxy> selection,
                                       Ref<IdSet>& tempElements) override;
  bool ConnectionOverrideParametersChanged(Ref<DocumentProxy> document, Ref<ElementIdProxy> id) override;
  int32_t GetDetailedParametersBuffer(Ref<DocumentProxy> doc, Ref<ElementIdProxy> tempConnectionId,
                                      void*& params) override;
  bool GetTaskData(Ref<DocumentProxy> document, System::Guid taskId, void*& responseData,
                   int32_t& nResponseDataSize) override;
  void ExecuteTask(Ref<DocumentProxy> document, System::Guid taskId, void* taskData, int32_t taskDataSize,
                   void*& responseData, int32_t& nResponseDataSize) override;
  void TaskExecuted(Ref<DocumentProxy> document, System::Guid taskId, int32_t taskDataSize, void* taskData,
                    Ref<IdSet> graphicsCalculatedFor, Ref<HistoryDataList> geomData) override;
  bool IsElementCalculating(Ref<DocumentProxy> document, Ref<ElementIdProxy> elemId) override;
  bool IsElementAboutToBeCalculated(Ref<DocumentProxy> document, Ref<ElementIdProxy> elemId) override;
  bool PropagateConnection(Ref<DocumentProxy> document, Ref<ElementIdProxy> connectionId) override;
  bool TaskExists(Ref<DocumentProxy> document, System::Guid taskId) override;
  bool ModifyExternalObject(Ref<DocumentProxy> doc, System::Guid extId, Ref<ReferenceList> parents,
                            GeomObjectTypeProxy type, Ref<CurveLoopList> crvLoop, Ref<XYZProxy> normal) override;
  bool AddConnectionIdRequiringRefresh(Ref<DocumentProxy> doc, Ref<ElementIdProxy> connId) override;
  void ExcludeFromConnectionAndCreateTessaryElements(Ref<DocumentProxy> doc, Ref<ElementIdProxy> connId,
                                                     Ref<ReferenceList> removedComponents) override;
  void MaterialWasRemoved(Ref<DocumentProxy> doc, Ref<ElementIdProxy> materialId) override;
  bool DisconnectFabricationModelElements(Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId,
                                          Ref<IdToGuidDictionary>& disconnectedElements) override;
  void RollbackFailedFabricationElementDisconnect(Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId,
                                                  Ref<IdToGuidDictionary> disconnectedElements) override;
  bool SetForceSyncExecution(Ref<DocumentProxy> Doc, bool newValue) override;
  void LoadSteelEngine() override;
};

class ISteelModelCallbackBridge : public BridgeOf<ISteelModelCallbackBridge, Native::ISteelModelCallback,
                                                  ISteelModelCallbackBase, ISteelModelCallbackNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::Steel", ISteelModelCallback)

  using Base = ISteelModelCallbackBase;

  Native::ISteelElement* getObject_(Native::ADocument* doc, Native::GUIDvalue uid) override {
    return slot(__PRETTY_FUNCTION__).call<Native::ISteelElement*>(&Base::GetObject, doc, uid);
  }
  void elementsDeleted_(Native::ADocument* doc, Native::Arr<Native::ElementId> arrIdsDeleted,
                        Native::Arr<Native::GUIDvalue> arrUidsDeleted) override {
    slot(__PRETTY_FUNCTION__).call(&Base::ElementsDeleted, doc, arrIdsDeleted, arrUidsDeleted);
  }
  void onCopyElements_(Native::ADocument* SourceDoc, Native::IdSet arrIdsCopied, Native::GUIDvalue cutId) override {
    slot(__PRETTY_FUNCTION__).call(&Base::OnCopyElements, SourceDoc, arrIdsCopied, cutId);
  }
  void initializeTargetDoc_(Native::ADocument* TargetDoc, Native::GUIDvalue cutId) override {
    slot(__PRETTY_FUNCTION__).call(&Base::InitializeTargetDoc, TargetDoc, cutId);
  }
  void onPasteElements_(Native::ADocument* TargetDoc, Native::GUIDvalue cutId, Native::IdToIdMap& idsMap) override {
    slot(__PRETTY_FUNCTION__).call(&Base::OnPasteElements, TargetDoc, cutId, idsMap);
  }
  bool splitElement_(Native::ADocument* Doc, Native::ElementId oldTsyElemId, Native::ElementId newTsyElemId,
                     Native::IdToGuidMap& disconnectedElements) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::SplitElement, Doc, oldTsyElemId, newTsyElemId, disconnectedElements);
  }
  bool disconnectFabricationModelElements_(Native::ADocument* Doc, Native::ElementId oldTsyElemId,
                                           Native::IdToGuidMap* disconnectedElements) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::DisconnectFabricationModelElements, Doc, oldTsyElemId,
                    toPublic("disconnectedElements_toPublic", *disconnectedElements));
  }
  void rollbackFailedFabricationElementDisconnect_(Native::ADocument* Doc, Native::ElementId oldTsyElemId,
                                                   Native::IdToGuidMap& disconnectedElements) override {
    slot(__PRETTY_FUNCTION__)
        .call(&Base::RollbackFailedFabricationElementDisconnect, Doc, oldTsyElemId, disconnectedElements);
  }
  bool setForceSyncExecution_(Native::ADocument* Doc, bool newValue) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::SetForceSyncExecution, Doc, newValue);
  }
  void loadSteelEngine_() override { slot(__PRETTY_FUNCTION__).call(&Base::LoadSteelEngine); }
  void onReplaceDummyParents_(Native::ADocument* TargetDoc, Native::ElementId elemId, bool bAccepted,
                              Native::GuidToGuidMap& idsMap) override {
    slot(__PRETTY_FUNCTION__).call(&Base::OnReplaceDummyParents, TargetDoc, elemId, bAccepted, idsMap);
  }
  void afterReplaceDummyParents_(Native::ADocument* TargetDoc) override {
    slot(__PRETTY_FUNCTION__).call(&Base::AfterReplaceDummyParents, TargetDoc);
  }
  void onCutWillBeDestroyed_(Native::GUIDvalue cutd) override {
    slot(__PRETTY_FUNCTION__).call(&Base::OnCutWillBeDestroyed, cutd);
  }
  void startPasteEditMode_(Native::ADocument* Doc) override {
    slot(__PRETTY_FUNCTION__).call(&Base::StartPasteEditMode, Doc);
  }
  void startDragging_(Native::ADocument* Doc) override { slot(__PRETTY_FUNCTION__).call(&Base::StartDragging, Doc); }
  void endDragging_(Native::ADocument* Doc) override { slot(__PRETTY_FUNCTION__).call(&Base::EndDragging, Doc); }
  bool reloadLatest_(Native::ADocument* doc, Native::AString strCentralExtModelId, int nChangesAlreadySyncd) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::ReloadLatest, doc, strCentralExtModelId, nChangesAlreadySyncd);
  }
  bool prepareForCheckin_(Native::ADocument* doc) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::PrepareForCheckin, doc);
  }
  void checkinEnded_(Native::ADocument* doc) override { slot(__PRETTY_FUNCTION__).call(&Base::CheckinEnded, doc); }
  bool projectBecomesCentral_(Native::ADocument* doc) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::ProjectBecomesCentral, doc);
  }
  void updateExternalModel_(Native::ADocument* doc) override {
    slot(__PRETTY_FUNCTION__).call(&Base::UpdateExternalModel, doc);
  }
  bool saveModelData_(Native::ADocument* doc) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::SaveModelData, doc);
  }
  void getBeamModifiersGeometry_(Native::ADocument* doc, Native::ElementId id, Native::PlaneList* planes) override {
    slot(__PRETTY_FUNCTION__).call(&Base::GetBeamModifiersGeometry, doc, id, toPublic("planes_toPublic", *planes));
  }
  bool createExternalElement_(Native::ADocument* doc, Native::ElementId id, Native::GeomObjectType::Enum type,
                              const Native::PickList& parents, const Native::XYZ& pickPoint,
                              int* subelementId) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(select<Ref<DocumentProxy>, Ref<ElementIdProxy>, GeomObjectTypeProxy, Ref<ReferenceList>,
                           Ref<XYZProxy>, int32_t&>(&Base::CreateExternalElement),
                    doc, id, type, parents, pickPoint, toPublic("subelementId_toPublic", *subelementId));
  }
  bool createExternalElement_(Native::ADocument* doc, Native::ElementId id, Native::GeomObjectType::Enum type,
                              Native::Arr<Native::CurveLoop*>& crvLoop, const Native::PickList& parents,
                              const Native::XYZ& normal, int* subelementId) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(select<Ref<DocumentProxy>, Ref<ElementIdProxy>, GeomObjectTypeProxy, Ref<CurveLoopList>,
                           Ref<ReferenceList>, Ref<XYZProxy>, int32_t&>(&Base::CreateExternalElement),
                    doc, id, type, crvLoop, parents, normal, toPublic("subelementId_toPublic", *subelementId));
  }
  bool createExternalElement_(Native::ADocument* doc, Native::ElementId id, Native::GeomObjectType::Enum type,
                              Native::Arr<Native::XYZ> inputPoints,
                              Native::Arr<Native::GUIDvalue> inputPointsUids) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(select<Ref<DocumentProxy>, Ref<ElementIdProxy>, GeomObjectTypeProxy, Ref<PointList>, Ref<GuidList>>(
                        &Base::CreateExternalElement),
                    doc, id, type, inputPoints, inputPointsUids);
  }
  bool createUserConnectionTemplate_(Native::ADocument* ADoc, Native::ElementId connectionId,
                                     const Native::PickList& drivenMembers,
                                     const Native::PickList& removedDrivenMembers, bool creationMode,
                                     void** templateData, int* nTemplateDataSize, Native::AString* templateHash,
                                     Native::GUIDvalue* templateUniqueId,
                                     Native::Arr<int>* rejectedDrivenMembersPos) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::CreateUserConnectionTemplate, ADoc, connectionId, drivenMembers, removedDrivenMembers,
                    creationMode, toPublic("templateData_toPublic", *templateData),
                    toPublic("nTemplateDataSize_toPublic", *nTemplateDataSize),
                    toPublic("templateHash_toPublic", *templateHash),
                    toPublic("templateUniqueId_toPublic", *templateUniqueId),
                    toPublic("rejectedDrivenMembersPos_toPublic", *rejectedDrivenMembersPos));
  }
  void freeBuffer_(void* buffer) override { slot(__PRETTY_FUNCTION__).call(&Base::FreeBuffer, buffer); }
  void delayedPropagationStarted_(Native::ADocument* doc) override {
    slot(__PRETTY_FUNCTION__).call(&Base::DelayedPropagationStarted, doc);
  }
  void delayedPropagationEnded_(Native::ADocument* doc) override {
    slot(__PRETTY_FUNCTION__).call(&Base::DelayedPropagationEnded, doc);
  }
  bool addFabricationDataFromUpgrader_(Native::ADocument* doc, Native::IdSet ids) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::AddFabricationDataFromUpgrader, doc, ids);
  }
  Native::Arr<Native::ElementId> addFabricationData_(Native::ADocument* doc, Native::Arr<Native::ElementId> ids,
                                                     bool forceExecutionOfDelayedTasks) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::Arr<Native::ElementId>>(&Base::AddFabricationData, doc, ids, forceExecutionOfDelayedTasks);
  }
  bool isInputElementForADetailedConnection_(Native::ADocument* doc, Native::ElementId inputElementId) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsInputElementForADetailedConnection, doc, inputElementId);
  }
  bool breakConnection_(Native::ADocument* doc, Native::ElementId id) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::BreakConnection, doc, id);
  }
  bool connectionTypeOrInputChanged_(Native::ADocument* doc, Native::ElementId id, bool bTypeChanged) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::ConnectionTypeOrInputChanged, doc, id, bTypeChanged);
  }
  void executeDelayedTask_(Native::ADocument* doc) override {
    slot(__PRETTY_FUNCTION__).call(&Base::ExecuteDelayedTask, doc);
  }
  void executeConnectionUpdate_(Native::ADocument* doc, Native::AString connectionUid,
                                Native::AString strData) override {
    slot(__PRETTY_FUNCTION__).call(&Base::ExecuteConnectionUpdate, doc, connectionUid, strData);
  }
  bool isAnyTaskInProgress_(Native::ADocument* document) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsAnyTaskInProgress, document);
  }
  void getElementsToCheckout_(Native::ADocument* document, Native::IdSet* ids) override {
    slot(__PRETTY_FUNCTION__).call(&Base::GetElementsToCheckout, document, toPublic("ids_toPublic", *ids));
  }
  int getCodeCheckStatus_(Native::ADocument* document, Native::ElementId connectionId) override {
    return slot(__PRETTY_FUNCTION__).call<int>(&Base::GetCodeCheckStatus, document, connectionId);
  }
  bool createUndoItemForSteelElementsChanges_(Native::ADocument* document, bool bCommitting,
                                              Native::TransactionStatus status) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::CreateUndoItemForSteelElementsChanges, document, bCommitting, status);
  }
  void onUndo_(Native::ADocument* document, Native::GUIDvalue uid) override {
    slot(__PRETTY_FUNCTION__).call(&Base::OnUndo, document, uid);
  }
  void onRedo_(Native::ADocument* document, Native::GUIDvalue uid) override {
    slot(__PRETTY_FUNCTION__).call(&Base::OnRedo, document, uid);
  }
  bool areChangesRegistered_(Native::ADocument* document) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::AreChangesRegistered, document);
  }
  void getSubelementInfo_(Native::ADocument* document, Native::GUIDvalue uid, Native::ElementId* parendId,
                          int* subelementKey) override {
    slot(__PRETTY_FUNCTION__)
        .call(&Base::GetSubelementInfo, document, uid, toPublic("parendId_toPublic", *parendId),
              toPublic("subelementKey_toPublic", *subelementKey));
  }
  void clearUndoItemInfo_(Native::ADocument* document, Native::GUIDvalue uid) override {
    slot(__PRETTY_FUNCTION__).call(&Base::ClearUndoItemInfo, document, uid);
  }
  void requestSteelModelUpdateOnUpgrader_(Native::ADocument* document, Native::GUIDvalue uidUpgrader) override {
    slot(__PRETTY_FUNCTION__).call(&Base::RequestSteelModelUpdateOnUpgrader, document, uidUpgrader);
  }
  bool createPreviewDetailedConnection_(Native::ADocument* document, Native::Pick* selection,
                                        Native::IdSet* tempElements) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::CreatePreviewDetailedConnection, document, selection,
                    toPublic("tempElements_toPublic", *tempElements));
  }
  bool connectionOverrideParametersChanged_(Native::ADocument* document, Native::ElementId id) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::ConnectionOverrideParametersChanged, document, id);
  }
  int getDetailedParametersBuffer_(Native::ADocument* doc, Native::ElementId tempConnectionId, void** params) override {
    return slot(__PRETTY_FUNCTION__)
        .call<int>(&Base::GetDetailedParametersBuffer, doc, tempConnectionId, toPublic("params_toPublic", *params));
  }
  bool getTaskData_(Native::ADocument* document, const Native::GUIDvalue& taskId, void** responseData,
                    int* nResponseDataSize) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::GetTaskData, document, taskId, toPublic("responseData_toPublic", *responseData),
                    toPublic("nResponseDataSize_toPublic", *nResponseDataSize));
  }
  void executeTask_(Native::ADocument* document, const Native::GUIDvalue& taskId, void* taskData, int taskDataSize,
                    void** responseData, int* nResponseDataSize) override {
    slot(__PRETTY_FUNCTION__)
        .call(&Base::ExecuteTask, document, taskId, taskData, taskDataSize,
              toPublic("responseData_toPublic", *responseData),
              toPublic("nResponseDataSize_toPublic", *nResponseDataSize));
  }
  void taskExecuted_(Native::ADocument* document, const Native::GUIDvalue& taskId, int taskDataSize, void* taskData,
                     Native::IdSet graphicsCalculatedFor, const Native::HistoryDataList& geomData) override {
    slot(__PRETTY_FUNCTION__)
        .call(&Base::TaskExecuted, document, taskId, taskDataSize, taskData, graphicsCalculatedFor, geomData);
  }
  bool isElementCalculating_(Native::ADocument* document, Native::ElementId elemId) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsElementCalculating, document, elemId);
  }
  bool isElementAboutToBeCalculated_(Native::ADocument* document, Native::ElementId elemId) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsElementAboutToBeCalculated, document, elemId);
  }
  bool propagateConnection_(Native::ADocument* document, Native::ElementId connectionId) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::PropagateConnection, document, connectionId);
  }
  bool taskExists_(Native::ADocument* document, const Native::GUIDvalue& taskId) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::TaskExists, document, taskId);
  }
  bool modifyExternalObject_(Native::ADocument* doc, Native::GUIDvalue extId, const Native::PickList& parents,
                             Native::GeomObjectType::Enum type, Native::Arr<Native::CurveLoop*>& crvLoop,
                             const Native::XYZ& normal) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::ModifyExternalObject, doc, extId, parents, type, crvLoop, normal);
  }
  bool addConnectionIdRequiringRefresh_(Native::ADocument* doc, Native::ElementId connId) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::AddConnectionIdRequiringRefresh, doc, connId);
  }
  void excludeFromConnectionAndCreateTessaryElements_(Native::ADocument* doc, Native::ElementId connId,
                                                      const Native::PickList& removedComponents) override {
    slot(__PRETTY_FUNCTION__)
        .call(&Base::ExcludeFromConnectionAndCreateTessaryElements, doc, connId, removedComponents);
  }
  void materialWasRemoved_(Native::ADocument* doc, Native::ElementId materialId) override {
    slot(__PRETTY_FUNCTION__).call(&Base::MaterialWasRemoved, doc, materialId);
  }
};

TESSARY_INTERFACE_CONVERTER(ISteelModelCallback)

}  // namespace Norvale::Tessary::Proxy
