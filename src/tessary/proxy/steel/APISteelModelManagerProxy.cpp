/*
 * Drives the native steel model manager and the geometry objects it works with. Callers start at
 * GetInstance; from the manager they get a document's temporary container, add geometry or history
 * entries to it by Guid, and fill the returned proxies. Other manager calls request graphics
 * updates, clear undo and redo stacks, record a generation history and run tasks identified by
 * document and Guid. Nearly all methods just forward through a shell, but starting and ending a
 * history also turn a native status into an exception.
 */
#include "tessary/proxy/steel/APISteelModelManagerProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(SteelElementGeometryDataProxy, SteelElementGeometryData)
TESSARY_REGISTER_PROXY(SteelElementGeometryHistoryDataProxy, SteelElementGeometryHistoryData)

using Manager = Native::SteelModelManager;

namespace {
// The history members report a failure status themselves: after the call, so outside the three handlers.
void throwIfFailed(const FunctionId& member, Native::Err status) {
  // Any status other than kErrNone throws. The exception names the member that failed but carries
  // the same text for every status, so the native code itself does not reach the caller.
  if (status != Native::kErrNone) throw InvalidOperationExceptionProxy(member, "this operation failed.");
}
}  // namespace

System::Guid SteelElementGeometryDataProxy::GetGuid() {
  return shell(this).call(&Native::SteelElementGeometryData::getGuid);
}
// There is one list for each detail level. All three lists and the transform go through optional,
// unlike the transform of RequestCacheTransform, which goes through required.
void SteelElementGeometryDataProxy::SetGraphics(Ref<GeometryObjectList> fineGraphics,
                                                Ref<GeometryObjectList> mediumGraphics,
                                                Ref<GeometryObjectList> coarseGraphics, Ref<TransformProxy> transform) {
  shell(this).call(&Native::SteelElementGeometryData::setGraphics, optional("fineGraphics", fineGraphics),
                   optional("mediumGraphics", mediumGraphics), optional("coarseGraphics", coarseGraphics),
                   optional("transform", transform));
}

// The native side receives only an address and a count, so the size has to describe the block at
// that address.
void SteelElementGeometryHistoryDataProxy::SetGeometryGenerationHistory(void* geometryGenerationHistory,
                                                                        int32_t geometryGenerationHistorySize) {
  shell(this).call(&Native::SteelElementGeometryHistoryData::setGeometryGenerationHistory,
                   optional("geometryGenerationHistory", geometryGenerationHistory),
                   optional("geometryGenerationHistorySize", geometryGenerationHistorySize));
}
System::Guid SteelElementGeometryHistoryDataProxy::GetGuid() {
  return shell(this).call(&Native::SteelElementGeometryHistoryData::getGuid);
}
// No size is passed, so native code is not told how large the block is. Ask
// GetGeometryGenerationHistorySize first and allocate at least that much; a smaller block could be
// written past its end.
void SteelElementGeometryHistoryDataProxy::GetGeometryGenerationHistory(void* geometryGenerationHistory) {
  shell(this).call(&Native::SteelElementGeometryHistoryData::getGeometryGenerationHistory,
                   optional("geometryGenerationHistory", geometryGenerationHistory));
}
int32_t SteelElementGeometryHistoryDataProxy::GetGeometryGenerationHistorySize() {
  return shell(this).call(&Native::SteelElementGeometryHistoryData::getGeometryGenerationHistorySize);
}

// Returns the proxy of the entry added under id, which the caller then fills with SetGraphics.
// History entries are added separately, through AddGeometryHistoryData.
Ref<SteelElementGeometryDataProxy> SteelElementTempGeometryContainerProxy::AddGeometryData(System::Guid id) {
  return shell(this).call(&Native::SteelElementTempGeometryContainer::addGeometryData, optional("id", id));
}
Ref<SteelElementGeometryHistoryDataProxy> SteelElementTempGeometryContainerProxy::AddGeometryHistoryData(
    System::Guid id) {
  return shell(this).call(&Native::SteelElementTempGeometryContainer::addGeometryHistoryData, optional("id", id));
}
void SteelElementTempGeometryContainerProxy::Reset() {
  shell(this).call(&Native::SteelElementTempGeometryContainer::reset);
}

// Static on both sides, so the shell is opened on the class. The manager's other methods are
// instance methods and need the proxy returned here.
Ref<SteelModelManagerProxy> SteelModelManagerProxy::GetInstance() {
  return shell<SteelModelManagerProxy>().call(&Manager::getInstance);
}

// The two id sets are separate arguments and both go through required; a caller with ids of one
// kind passes an empty set for the other.
void SteelModelManagerProxy::RequestGraphicalUpdateForSteelElements(Ref<DocumentProxy> doc, Ref<IdSet> idsToUpdate,
                                                                    Ref<IdSet> tessaryLinkIds2Update) {
  shell(this).call(&Manager::requestGraphicalUpdateForSteelElements, required("doc", doc),
                   required("idsToUpdate", idsToUpdate), required("tessaryLinkIds2Update", tessaryLinkIds2Update));
}
void SteelModelManagerProxy::ClearSubElementsCacheForExternalEntities(Ref<DocumentProxy> doc,
                                                                      Ref<System::IList<System::Guid>> idsExtEnts) {
  shell(this).call(&Manager::clearSubElementsCacheForExternalEntities, required("doc", doc),
                   required("idsExtEnts", idsExtEnts));
}
// The dictionary maps an element id to a Guid, so each key carries exactly one Guid in a call.
void SteelModelManagerProxy::RebuildSteelSubelementsGraphicsCache(
    Ref<DocumentProxy> doc, Ref<System::IDictionary<Ref<ElementIdProxy>, System::Guid>> updateSet) {
  shell(this).call(&Manager::rebuildSteelSubelementsGraphicsCache, required("doc", doc),
                   required("updateSet", updateSet));
}
// The Guid is a value type and goes through optional, while the document and the transform are
// references and go through required.
void SteelModelManagerProxy::RequestCacheTransform(Ref<DocumentProxy> doc, System::Guid uid, Ref<TransformProxy> trf) {
  shell(this).call(&Manager::requestCacheTransform, required("doc", doc), optional("uid", uid), required("trf", trf));
}
// The container is obtained per document; it is where AddGeometryData and AddGeometryHistoryData
// are called.
Ref<SteelElementTempGeometryContainerProxy> SteelModelManagerProxy::GetSteelElementTempGeometryContainer(
    Ref<DocumentProxy> doc) {
  return shell(this).call(&Manager::getSteelElementTempGeometryContainer, required("doc", doc));
}
void SteelModelManagerProxy::DelayedTaskExecuted(Ref<DocumentProxy> doc, int32_t objs, String strMoreInfo) {
  shell(this).call(&Manager::delayedTaskExecuted, required("doc", doc), optional("objs", objs),
                   required("strMoreInfo", strMoreInfo));
}
// strUid is a String here, where neighbouring methods take a System::Guid. It is passed on as
// text, with no parsing or format check in this method.
void SteelModelManagerProxy::ConnectionUpdateRequested(Ref<DocumentProxy> doc, String strUid, String strUpdateInfo) {
  shell(this).call(&Manager::connectionUpdateRequested, required("doc", doc), required("strUid", strUid),
                   required("strUpdateInfo", strUpdateInfo));
}
void SteelModelManagerProxy::CreateSteelElementsUndoItem(Ref<DocumentProxy> doc, System::Guid uid) {
  shell(this).call(&Manager::createSteelElementsUndoItem, required("doc", doc), optional("uid", uid));
}
// Clears the redo side alone. Emptying both stacks takes a second call, to ClearUndoStack.
void SteelModelManagerProxy::ClearRedoStack(Ref<DocumentProxy> doc) {
  shell(this).call(&Manager::clearRedoStack, required("doc", doc));
}
void SteelModelManagerProxy::ClearUndoStack(Ref<DocumentProxy> doc) {
  shell(this).call(&Manager::clearUndoStack, required("doc", doc));
}

// The shell is kept in a variable because it is used twice: to make the call and to supply the
// member id for the exception. The status is checked only after the native call has returned, so a
// throw here reports a start that was already attempted.
void SteelModelManagerProxy::StartSteelGeometryGenerationHistory() {
  auto member = shell(this);
  throwIfFailed(member.id(), member.call(&Manager::startSteelGeometryGenerationHistory));
}
// Closes what StartSteelGeometryGenerationHistory opened and reports failure in the same way, so a
// caller must be ready for an exception from either end.
void SteelModelManagerProxy::EndSteelGeometryGenerationHistory() {
  auto member = shell(this);
  throwIfFailed(member.id(), member.call(&Manager::endSteelGeometryGenerationHistory));
}
void SteelModelManagerProxy::SetHistory(void* history, int32_t historyBufferSize) {
  shell(this).call(&Manager::setHistory, optional("history", history),
                   optional("historyBufferSize", historyBufferSize));
}
// The native integer is returned as it is and does not pass through throwIfFailed, so the caller
// has to look at it. Unlike GetGeometryGenerationHistory, this call does tell native code the size
// of the block.
int32_t SteelModelManagerProxy::GetHistory(void* history, int32_t historyBufferSize) {
  return shell(this).call(&Manager::getHistory, optional("history", history),
                          optional("historyBufferSize", historyBufferSize));
}
// Ask for this before GetHistory, then use the result both to allocate the block and as
// historyBufferSize.
int32_t SteelModelManagerProxy::GetHistoryBufferSize() { return shell(this).call(&Manager::getHistoryBufferSize); }
// The extra keys go through required, so a geometry object without any is passed with an empty
// list.
void SteelModelManagerProxy::ReferenceAndAddGeometryObjectToHistory(Ref<GeometryObjectProxy> geometryObject,
                                                                    Ref<System::IList<int32_t>> extraKeys) {
  shell(this).call(&Manager::referenceAndAddGeometryObjectToHistory, required("geometryObject", geometryObject),
                   required("extraKeys", extraKeys));
}

// The document and extUid together identify the task. ExecuteTask and CancelTask take the same
// pair and nothing else, so the caller must keep extUid; the two texts are given only here.
void SteelModelManagerProxy::EnqueueTask(Ref<DocumentProxy> doc, System::Guid extUid, String taskDescription,
                                         String taskAdditionalInfo) {
  shell(this).call(&Manager::enqueueTask, required("doc", doc), optional("extUid", extUid),
                   required("taskDescription", taskDescription), required("taskAdditionalInfo", taskAdditionalInfo));
}
void SteelModelManagerProxy::ExecuteTask(Ref<DocumentProxy> doc, System::Guid extUid) {
  shell(this).call(&Manager::executeTask, required("doc", doc), optional("extUid", extUid));
}
void SteelModelManagerProxy::CancelTask(Ref<DocumentProxy> doc, System::Guid extUid) {
  shell(this).call(&Manager::cancelTask, required("doc", doc), optional("extUid", extUid));
}
bool SteelModelManagerProxy::IsAnySteelTaskSecondaryData(Ref<DocumentProxy> doc) {
  return shell(this).call(&Manager::isAnySteelTaskSecondaryData, required("doc", doc));
}
// Takes no document, as does IsAwaitModeEnforced: both ask the manager itself, whereas
// IsAnySteelTaskSecondaryData asks about one document.
bool SteelModelManagerProxy::IsPrimaryProcess() { return shell(this).call(&Manager::isPrimaryProcess); }
bool SteelModelManagerProxy::IsAwaitModeEnforced() { return shell(this).call(&Manager::isAwaitModeEnforced); }

}  // namespace Norvale::Tessary::Proxy
