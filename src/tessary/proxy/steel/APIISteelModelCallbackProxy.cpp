#include "tessary/proxy/steel/APIISteelModelCallbackProxy.h"

#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(ISteelModelCallback)

using Callback = Native::ISteelModelCallback;

Ref<ISteelElementBase> ISteelModelCallbackNativeWrapper::GetObject(Ref<DocumentProxy> doc, System::Guid uid) {
  auto result = shell(this).call(&Callback::getObject, required("doc", doc), optional("uid", uid));
  Native::ISteelElement* native = result.get();
  Ref<ISteelElementBase> element = std::move(result);
  // The element belongs to whoever asked for it, here this wrapper. A bridge comes back as the engine's own
  // element, which the reference now holds, so the bridge is done with; any other element is only referred to.
  if (dynamic_cast<InterfaceBridge*>(native)) delete native;
  return element;
}
void ISteelModelCallbackNativeWrapper::ElementsDeleted(Ref<DocumentProxy> doc, Ref<IdList> arrIdsDeleted,
                                                       Ref<GuidList> arrUidsDeleted) {
  shell(this).call(&Callback::elementsDeleted, required("doc", doc), required("arrIdsDeleted", arrIdsDeleted),
                   required("arrUidsDeleted", arrUidsDeleted));
}
void ISteelModelCallbackNativeWrapper::OnCopyElements(Ref<DocumentProxy> SourceDoc, Ref<IdSet> arrIdsCopied,
                                                      System::Guid cutId) {
  shell(this).call(&Callback::onCopyElements, required("SourceDoc", SourceDoc), required("arrIdsCopied", arrIdsCopied),
                   optional("cutId", cutId));
}
void ISteelModelCallbackNativeWrapper::InitializeTargetDoc(Ref<DocumentProxy> TargetDoc, System::Guid cutId) {
  shell(this).call(&Callback::initializeTargetDoc, required("TargetDoc", TargetDoc), optional("cutId", cutId));
}
void ISteelModelCallbackNativeWrapper::OnPasteElements(Ref<DocumentProxy> TargetDoc, System::Guid cutId,
                                                       Ref<IdToIdDictionary> idsMap) {
  shell(this).call(&Callback::onPasteElements, required("TargetDoc", TargetDoc), optional("cutId", cutId),
                   required("idsMap", idsMap));
}
bool ISteelModelCallbackNativeWrapper::SplitElement(Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId,
                                                    Ref<ElementIdProxy> newTsyElemId,
                                                    Ref<IdToGuidDictionary> disconnectedElements) {
  return shell(this).call(&Callback::splitElement, required("Doc", Doc), required("oldTsyElemId", oldTsyElemId),
                          required("newTsyElemId", newTsyElemId),
                          required("disconnectedElements", disconnectedElements));
}
bool ISteelModelCallbackNativeWrapper::DisconnectFabricationModelElements(
    Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId, Ref<IdToGuidDictionary>& disconnectedElements) {
  return shell(this).call(&Callback::disconnectFabricationModelElements, required("Doc", Doc),
                          required("oldTsyElemId", oldTsyElemId), out("disconnectedElements", disconnectedElements));
}
void ISteelModelCallbackNativeWrapper::RollbackFailedFabricationElementDisconnect(
    Ref<DocumentProxy> Doc, Ref<ElementIdProxy> oldTsyElemId, Ref<IdToGuidDictionary> disconnectedElements) {
  shell(this).call(&Callback::rollbackFailedFabricationElementDisconnect, required("Doc", Doc),
                   required("oldTsyElemId", oldTsyElemId), required("disconnectedElements", disconnectedElements));
}
bool ISteelModelCallbackNativeWrapper::SetForceSyncExecution(Ref<DocumentProxy> Doc, bool newValue) {
  return shell(this).call(&Callback::setForceSyncExecution, required("Doc", Doc), optional("newValue", newValue));
}
void ISteelModelCallbackNativeWrapper::LoadSteelEngine() { shell(this).call(&Callback::loadSteelEngine); }
void ISteelModelCallbackNativeWrapper::OnReplaceDummyParents(Ref<DocumentProxy> TargetDoc, Ref<ElementIdProxy> elemId,
                                                             bool bAccepted, Ref<GuidToGuidDictionary> idsMap) {
  shell(this).call(&Callback::onReplaceDummyParents, required("TargetDoc", TargetDoc), required("elemId", elemId),
                   optional("bAccepted", bAccepted), required("idsMap", idsMap));
}
void ISteelModelCallbackNativeWrapper::AfterReplaceDummyParents(Ref<DocumentProxy> TargetDoc) {
  shell(this).call(&Callback::afterReplaceDummyParents, required("TargetDoc", TargetDoc));
}
void ISteelModelCallbackNativeWrapper::OnCutWillBeDestroyed(System::Guid cutd) {
  shell(this).call(&Callback::onCutWillBeDestroyed, optional("cutd", cutd));
}
void ISteelModelCallbackNativeWrapper::StartPasteEditMode(Ref<DocumentProxy> Doc) {
  shell(this).call(&Callback::startPasteEditMode, required("Doc", Doc));
}
void ISteelModelCallbackNativeWrapper::StartDragging(Ref<DocumentProxy> Doc) {
  shell(this).call(&Callback::startDragging, required("Doc", Doc));
}
void ISteelModelCallbackNativeWrapper::EndDragging(Ref<DocumentProxy> Doc) {
  shell(this).call(&Callback::endDragging, required("Doc", Doc));
}
bool ISteelModelCallbackNativeWrapper::ReloadLatest(Ref<DocumentProxy> doc, String strCentralExtModelId,
                                                    int32_t nChangesAlreadySyncd) {
  return shell(this).call(&Callback::reloadLatest, required("doc", doc),
                          required("strCentralExtModelId", strCentralExtModelId),
                          optional("nChangesAlreadySyncd", nChangesAlreadySyncd));
}
bool ISteelModelCallbackNativeWrapper::PrepareForCheckin(Ref<DocumentProxy> doc) {
  return shell(this).call(&Callback::prepareForCheckin, required("doc", doc));
}
void ISteelModelCallbackNativeWrapper::CheckinEnded(Ref<DocumentProxy> doc) {
  shell(this).call(&Callback::checkinEnded, required("doc", doc));
}
bool ISteelModelCallbackNativeWrapper::ProjectBecomesCentral(Ref<DocumentProxy> doc) {
  return shell(this).call(&Callback::projectBecomesCentral, required("doc", doc));
}
void ISteelModelCallbackNativeWrapper::UpdateExternalModel(Ref<DocumentProxy> doc) {
  shell(this).call(&Callback::updateExternalModel, required("doc", doc));
}
bool ISteelModelCallbackNativeWrapper::SaveModelData(Ref<DocumentProxy> doc) {
  return shell(this).call(&Callback::saveModelData, required("doc", doc));
}
void ISteelModelCallbackNativeWrapper::GetBeamModifiersGeometry(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id,
                                                                Ref<PlaneList>& planes) {
  shell(this).call(&Callback::getBeamModifiersGeometry, required("doc", doc), required("id", id),
                   out("planes", planes));
}
bool ISteelModelCallbackNativeWrapper::CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id,
                                                             GeomObjectTypeProxy type, Ref<ReferenceList> parents,
                                                             Ref<XYZProxy> pickPoint, int32_t& subelementId) {
  return shell(this).call(select<Native::ADocument*, Native::ElementId, Native::GeomObjectType::Enum,
                                 const Native::PickList&, const Native::XYZ&, int*>(&Callback::createExternalElement),
                          required("doc", doc), required("id", id), optional("type", type),
                          required("parents", parents), required("pickPoint", pickPoint),
                          out("subelementId", subelementId));
}
bool ISteelModelCallbackNativeWrapper::CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id,
                                                             GeomObjectTypeProxy type, Ref<CurveLoopList> crvLoop,
                                                             Ref<ReferenceList> parents, Ref<XYZProxy> normal,
                                                             int32_t& subelementId) {
  return shell(this).call(
      select<Native::ADocument*, Native::ElementId, Native::GeomObjectType::Enum, Native::Arr<Native::CurveLoop*>&,
             const Native::PickList&, const Native::XYZ&, int*>(&Callback::createExternalElement),
      required("doc", doc), required("id", id), optional("type", type), required("crvLoop", crvLoop),
      required("parents", parents), required("normal", normal), out("subelementId", subelementId));
}
bool ISteelModelCallbackNativeWrapper::CreateExternalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id,
                                                             GeomObjectTypeProxy type, Ref<PointList> inputPoints,
                                                             Ref<GuidList> inputPointsUids) {
  return shell(this).call(
      select<Native::ADocument*, Native::ElementId, Native::GeomObjectType::Enum, Native::Arr<Native::XYZ>,
             Native::Arr<Native::GUIDvalue>>(&Callback::createExternalElement),
      required("doc", doc), required("id", id), optional("type", type), required("inputPoints", inputPoints),
      required("inputPointsUids", inputPointsUids));
}
bool ISteelModelCallbackNativeWrapper::CreateUserConnectionTemplate(
    Ref<DocumentProxy> ADoc, Ref<ElementIdProxy> connectionId, Ref<ReferenceList> drivenMembers,
    Ref<ReferenceList> removedDrivenMembers, bool creationMode, void*& templateData, int32_t& nTemplateDataSize,
    String& templateHash, System::Guid& templateUniqueId, Ref<IntList>& rejectedDrivenMembersPos) {
  return shell(this).call(
      &Callback::createUserConnectionTemplate, required("ADoc", ADoc), required("connectionId", connectionId),
      required("drivenMembers", drivenMembers), required("removedDrivenMembers", removedDrivenMembers),
      optional("creationMode", creationMode), out("templateData", templateData),
      out("nTemplateDataSize", nTemplateDataSize), out("templateHash", templateHash),
      out("templateUniqueId", templateUniqueId), out("rejectedDrivenMembersPos", rejectedDrivenMembersPos));
}
void ISteelModelCallbackNativeWrapper::FreeBuffer(void* buffer) {
  shell(this).call(&Callback::freeBuffer, optional("buffer", buffer));
}
void ISteelModelCallbackNativeWrapper::DelayedPropagationStarted(Ref<DocumentProxy> doc) {
  shell(this).call(&Callback::delayedPropagationStarted, required("doc", doc));
}
void ISteelModelCallbackNativeWrapper::DelayedPropagationEnded(Ref<DocumentProxy> doc) {
  shell(this).call(&Callback::delayedPropagationEnded, required("doc", doc));
}
bool ISteelModelCallbackNativeWrapper::AddFabricationDataFromUpgrader(Ref<DocumentProxy> doc, Ref<IdSet> ids) {
  return shell(this).call(&Callback::addFabricationDataFromUpgrader, required("doc", doc), required("ids", ids));
}
Ref<IdList> ISteelModelCallbackNativeWrapper::AddFabricationData(Ref<DocumentProxy> doc, Ref<IdList> ids,
                                                                 bool forceExecutionOfDelayedTasks) {
  return shell(this).call(&Callback::addFabricationData, required("doc", doc), required("ids", ids),
                          optional("forceExecutionOfDelayedTasks", forceExecutionOfDelayedTasks));
}
bool ISteelModelCallbackNativeWrapper::IsInputElementForADetailedConnection(Ref<DocumentProxy> doc,
                                                                            Ref<ElementIdProxy> inputElementId) {
  return shell(this).call(&Callback::isInputElementForADetailedConnection, required("doc", doc),
                          required("inputElementId", inputElementId));
}
bool ISteelModelCallbackNativeWrapper::BreakConnection(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) {
  return shell(this).call(&Callback::breakConnection, required("doc", doc), required("id", id));
}
bool ISteelModelCallbackNativeWrapper::ConnectionTypeOrInputChanged(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id,
                                                                    bool bTypeChanged) {
  return shell(this).call(&Callback::connectionTypeOrInputChanged, required("doc", doc), required("id", id),
                          optional("bTypeChanged", bTypeChanged));
}
void ISteelModelCallbackNativeWrapper::ExecuteDelayedTask(Ref<DocumentProxy> doc) {
  shell(this).call(&Callback::executeDelayedTask, required("doc", doc));
}
void ISteelModelCallbackNativeWrapper::ExecuteConnectionUpdate(Ref<DocumentProxy> doc, String connectionUid,
                                                               String strData) {
  shell(this).call(&Callback::executeConnectionUpdate, required("doc", doc), required("connectionUid", connectionUid),
                   required("strData", strData));
}
bool ISteelModelCallbackNativeWrapper::IsAnyTaskInProgress(Ref<DocumentProxy> document) {
  return shell(this).call(&Callback::isAnyTaskInProgress, required("document", document));
}
void ISteelModelCallbackNativeWrapper::GetElementsToCheckout(Ref<DocumentProxy> document, Ref<IdSet>& ids) {
  shell(this).call(&Callback::getElementsToCheckout, required("document", document), out("ids", ids));
}
int32_t ISteelModelCallbackNativeWrapper::GetCodeCheckStatus(Ref<DocumentProxy> document,
                                                             Ref<ElementIdProxy> connectionId) {
  return shell(this).call(&Callback::getCodeCheckStatus, required("document", document),
                          required("connectionId", connectionId));
}
bool ISteelModelCallbackNativeWrapper::CreateUndoItemForSteelElementsChanges(Ref<DocumentProxy> document,
                                                                             bool bCommitting,
                                                                             TransactionStatusProxy status) {
  return shell(this).call(&Callback::createUndoItemForSteelElementsChanges, required("document", document),
                          optional("bCommitting", bCommitting), optional("status", status));
}
void ISteelModelCallbackNativeWrapper::OnUndo(Ref<DocumentProxy> document, System::Guid uid) {
  shell(this).call(&Callback::onUndo, required("document", document), optional("uid", uid));
}
void ISteelModelCallbackNativeWrapper::OnRedo(Ref<DocumentProxy> document, System::Guid uid) {
  shell(this).call(&Callback::onRedo, required("document", document), optional("uid", uid));
}
bool ISteelModelCallbackNativeWrapper::AreChangesRegistered(Ref<DocumentProxy> document) {
  return shell(this).call(&Callback::areChangesRegistered, required("document", document));
}
void ISteelModelCallbackNativeWrapper::GetSubelementInfo(Ref<DocumentProxy> document, System::Guid uid,
                                                         Ref<ElementIdProxy>& parendId, int32_t& subelementKey) {
  shell(this).call(&Callback::getSubelementInfo, required("document", document), optional("uid", uid),
                   out("parendId", parendId), out("subelementKey", subelementKey));
}
void ISteelModelCallbackNativeWrapper::ClearUndoItemInfo(Ref<DocumentProxy> document, System::Guid uid) {
  shell(this).call(&Callback::clearUndoItemInfo, required("document", document), optional("uid", uid));
}
void ISteelModelCallbackNativeWrapper::RequestSteelModelUpdateOnUpgrader(Ref<DocumentProxy> document,
                                                                         System::Guid uidUpgrader) {
  shell(this).call(&Callback::requestSteelModelUpdateOnUpgrader, required("document", document),
                   optional("uidUpgrader", uidUpgrader));
}
bool ISteelModelCallbackNativeWrapper::CreatePreviewDetailedConnection(Ref<DocumentProxy> document,
                                                                       Ref<ReferenceProxy> selection,
                                                                       Ref<IdSet>& tempElements) {
  return shell(this).call(&Callback::createPreviewDetailedConnection, required("document", document),
                          required("selection", selection), out("tempElements", tempElements));
}
bool ISteelModelCallbackNativeWrapper::ConnectionOverrideParametersChanged(Ref<DocumentProxy> document,
                                                                           Ref<ElementIdProxy> id) {
  return shell(this).call(&Callback::connectionOverrideParametersChanged, required("document", document),
                          required("id", id));
}
int32_t ISteelModelCallbackNativeWrapper::GetDetailedParametersBuffer(Ref<DocumentProxy> doc,
                                                                      Ref<ElementIdProxy> tempConnectionId,
                                                                      void*& params) {
  return shell(this).call(&Callback::getDetailedParametersBuffer, required("doc", doc),
                          required("tempConnectionId", tempConnectionId), out("params", params));
}
bool ISteelModelCallbackNativeWrapper::GetTaskData(Ref<DocumentProxy> document, System::Guid taskId,
                                                   void*& responseData, int32_t& nResponseDataSize) {
  return shell(this).call(&Callback::getTaskData, required("document", document), optional("taskId", taskId),
                          out("responseData", responseData), out("nResponseDataSize", nResponseDataSize));
}
void ISteelModelCallbackNativeWrapper::ExecuteTask(Ref<DocumentProxy> document, System::Guid taskId, void* taskData,
                                                   int32_t taskDataSize, void*& responseData,
                                                   int32_t& nResponseDataSize) {
  shell(this).call(&Callback::executeTask, required("document", document), optional("taskId", taskId),
                   optional("taskData", taskData), optional("taskDataSize", taskDataSize),
                   out("responseData", responseData), out("nResponseDataSize", nResponseDataSize));
}
void ISteelModelCallbackNativeWrapper::TaskExecuted(Ref<DocumentProxy> document, System::Guid taskId,
                                                    int32_t taskDataSize, void* taskData,
                                                    Ref<IdSet> graphicsCalculatedFor, Ref<HistoryDataList> geomData) {
  shell(this).call(&Callback::taskExecuted, required("document", document), optional("taskId", taskId),
                   optional("taskDataSize", taskDataSize), optional("taskData", taskData),
                   required("graphicsCalculatedFor", graphicsCalculatedFor), required("geomData", geomData));
}
bool ISteelModelCallbackNativeWrapper::IsElementCalculating(Ref<DocumentProxy> document, Ref<ElementIdProxy> elemId) {
  return shell(this).call(&Callback::isElementCalculating, required("document", document), required("elemId", elemId));
}
bool ISteelModelCallbackNativeWrapper::IsElementAboutToBeCalculated(Ref<DocumentProxy> document,
                                                                    Ref<ElementIdProxy> elemId) {
  return shell(this).call(&Callback::isElementAboutToBeCalculated, required("document", document),
                          required("elemId", elemId));
}
bool ISteelModelCallbackNativeWrapper::PropagateConnection(Ref<DocumentProxy> document,
                                                           Ref<ElementIdProxy> connectionId) {
  return shell(this).call(&Callback::propagateConnection, required("document", document),
                          required("connectionId", connectionId));
}
bool ISteelModelCallbackNativeWrapper::TaskExists(Ref<DocumentProxy> document, System::Guid taskId) {
  return shell(this).call(&Callback::taskExists, required("document", document), optional("taskId", taskId));
}
bool ISteelModelCallbackNativeWrapper::ModifyExternalObject(Ref<DocumentProxy> doc, System::Guid extId,
                                                            Ref<ReferenceList> parents, GeomObjectTypeProxy type,
                                                            Ref<CurveLoopList> crvLoop, Ref<XYZProxy> normal) {
  return shell(this).call(&Callback::modifyExternalObject, required("doc", doc), optional("extId", extId),
                          required("parents", parents), optional("type", type), required("crvLoop", crvLoop),
                          required("normal", normal));
}
bool ISteelModelCallbackNativeWrapper::AddConnectionIdRequiringRefresh(Ref<DocumentProxy> doc,
                                                                       Ref<ElementIdProxy> connId) {
  return shell(this).call(&Callback::addConnectionIdRequiringRefresh, required("doc", doc), required("connId", connId));
}
void ISteelModelCallbackNativeWrapper::ExcludeFromConnectionAndCreateTessaryElements(
    Ref<DocumentProxy> doc, Ref<ElementIdProxy> connId, Ref<ReferenceList> removedComponents) {
  shell(this).call(&Callback::excludeFromConnectionAndCreateTessaryElements, required("doc", doc),
                   required("connId", connId), required("removedComponents", removedComponents));
}
void ISteelModelCallbackNativeWrapper::MaterialWasRemoved(Ref<DocumentProxy> doc, Ref<ElementIdProxy> materialId) {
  shell(this).call(&Callback::materialWasRemoved, required("doc", doc), required("materialId", materialId));
}

void SteelModelManagerProxy::RegisterExtModelCallback(Ref<ISteelModelCallbackBase> callback) {
  shell(this).call(&Native::SteelModelManager::registerExtModelCallback, required("callback", callback));
}
Ref<ISteelModelCallbackBase> SteelModelManagerProxy::GetModelCallback() {
  return shell(this).call(&Native::SteelModelManager::getModelCallback);
}

}  // namespace Norvale::Tessary::Proxy
