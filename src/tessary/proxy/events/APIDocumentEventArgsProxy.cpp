#include "tessary/proxy/events/APIDocumentEventArgsProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(DocumentSavingEventArgsProxy, DocumentSavingEventArgs)
TESSARY_REGISTER_PROXY(DocumentSavedEventArgsProxy, DocumentSavedEventArgs)
TESSARY_REGISTER_PROXY(DocumentSavingAsEventArgsProxy, DocumentSavingAsEventArgs)
TESSARY_REGISTER_PROXY(DocumentSavedAsEventArgsProxy, DocumentSavedAsEventArgs)
TESSARY_REGISTER_PROXY(DocumentClosingEventArgsProxy, DocumentClosingEventArgs)
TESSARY_REGISTER_PROXY(DocumentClosedEventArgsProxy, DocumentClosedEventArgs)
TESSARY_REGISTER_PROXY(DocumentCreatingEventArgsProxy, DocumentCreatingEventArgs)
TESSARY_REGISTER_PROXY(DocumentCreatedEventArgsProxy, DocumentCreatedEventArgs)
TESSARY_REGISTER_PROXY(DocumentOpeningEventArgsProxy, DocumentOpeningEventArgs)
TESSARY_REGISTER_PROXY(DocumentOpenedEventArgsProxy, DocumentOpenedEventArgs)
TESSARY_REGISTER_PROXY(DocumentSynchronizingWithCentralEventArgsProxy, DocumentSynchronizingWithCentralEventArgs)
TESSARY_REGISTER_PROXY(DocumentSynchronizedWithCentralEventArgsProxy, DocumentSynchronizedWithCentralEventArgs)
TESSARY_REGISTER_PROXY(DocumentReloadingLatestEventArgsProxy, DocumentReloadingLatestEventArgs)
TESSARY_REGISTER_PROXY(DocumentReloadedLatestEventArgsProxy, DocumentReloadedLatestEventArgs)
TESSARY_REGISTER_PROXY(DocumentWorksharingEnabledEventArgsProxy, DocumentWorksharingEnabledEventArgs)
TESSARY_REGISTER_PROXY(PositionsSavedEventArgsProxy, PositionsSavedEventArgs)
TESSARY_REGISTER_PROXY(DocumentChangedEventArgsProxy, DocumentChangedEventArgs)
TESSARY_REGISTER_PROXY(FailuresProcessingEventArgsProxy, FailuresProcessingEventArgs)
TESSARY_REGISTER_PROXY(ElementTypeDuplicatingEventArgsProxy, ElementTypeDuplicatingEventArgs)
TESSARY_REGISTER_PROXY(ElementTypeDuplicatedEventArgsProxy, ElementTypeDuplicatedEventArgs)
TESSARY_REGISTER_PROXY(FamilyLoadingIntoDocumentEventArgsProxy, FamilyLoadingIntoDocumentEventArgs)
TESSARY_REGISTER_PROXY(FamilyLoadedIntoDocumentEventArgsProxy, FamilyLoadedIntoDocumentEventArgs)

String DocumentSavingAsEventArgsProxy::get_PathName() {
  return shell(this).call(&Native::DocumentSavingAsEventArgs::getPathName);
}
bool DocumentSavingAsEventArgsProxy::get_IsSavingAsCentralFile() {
  return shell(this).call(&Native::DocumentSavingAsEventArgs::getIsSavingAsCentralFile);
}
String DocumentSavedAsEventArgsProxy::get_OriginalPath() {
  return shell(this).call(&Native::DocumentSavedAsEventArgs::getOriginalPath);
}
bool DocumentSavedAsEventArgsProxy::get_IsSavingAsCentralFile() {
  return shell(this).call(&Native::DocumentSavedAsEventArgs::getIsSavingAsCentralFile);
}
int32_t DocumentClosingEventArgsProxy::get_DocumentId() {
  return shell(this).call(&Native::DocumentClosingEventArgs::getDocumentId);
}
int32_t DocumentClosedEventArgsProxy::get_DocumentId() {
  return shell(this).call(&Native::DocumentClosedEventArgs::getDocumentId);
}
String DocumentCreatingEventArgsProxy::get_Template() {
  return shell(this).call(&Native::DocumentCreatingEventArgs::getTemplate);
}
DocumentTypeProxy DocumentCreatingEventArgsProxy::get_DocumentType() {
  return shell(this).call(&Native::DocumentCreatingEventArgs::getDocumentType);
}
String DocumentOpeningEventArgsProxy::get_PathName() {
  return shell(this).call(&Native::DocumentOpeningEventArgs::getPathName);
}
DocumentTypeProxy DocumentOpeningEventArgsProxy::get_DocumentType() {
  return shell(this).call(&Native::DocumentOpeningEventArgs::getDocumentType);
}
String DocumentSynchronizingWithCentralEventArgsProxy::get_Location() {
  return shell(this).call(&Native::DocumentSynchronizingWithCentralEventArgs::getLocation);
}
String DocumentSynchronizingWithCentralEventArgsProxy::get_Comments() {
  return shell(this).call(&Native::DocumentSynchronizingWithCentralEventArgs::getComments);
}
System::Ref<SynchronizeWithCentralOptionsProxy> DocumentSynchronizingWithCentralEventArgsProxy::get_Options() {
  return shell(this).call(&Native::DocumentSynchronizingWithCentralEventArgs::getOptions);
}
String DocumentReloadedLatestEventArgsProxy::get_Location() {
  return shell(this).call(&Native::DocumentReloadedLatestEventArgs::getLocation);
}
void DocumentReloadedLatestEventArgsProxy::set_Location(const String& location) {
  shell(this).call(&Native::DocumentReloadedLatestEventArgs::setLocation, required("location", location));
}
System::Ref<DocumentProxy> DocumentWorksharingEnabledEventArgsProxy::GetDocument() {
  return shell(this).call(&Native::DocumentWorksharingEnabledEventArgs::getDocument);
}
String PositionsSavedEventArgsProxy::get_LinkedFilePath() {
  return shell(this).call(&Native::PositionsSavedEventArgs::getLinkedFilePath);
}
String PositionsSavedEventArgsProxy::get_Unit() { return shell(this).call(&Native::PositionsSavedEventArgs::getUnit); }
double PositionsSavedEventArgsProxy::get_CustomScale() {
  return shell(this).call(&Native::PositionsSavedEventArgs::getCustomScale);
}
UndoOperationProxy DocumentChangedEventArgsProxy::get_Operation() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getOperation);
}
System::Ref<DocumentChangedEventArgsProxy::Ids> DocumentChangedEventArgsProxy::GetAddedElementIds() {
  return shell(this).call(select<>(&Native::DocumentChangedEventArgs::getAddedElementIds));
}
System::Ref<DocumentChangedEventArgsProxy::Ids> DocumentChangedEventArgsProxy::GetAddedElementIds(
    const System::Ref<ElementFilterProxy>& filter) {
  return shell(this).call(select<const Native::ElementFilter&>(&Native::DocumentChangedEventArgs::getAddedElementIds),
                          required("filter", filter));
}
System::Ref<DocumentChangedEventArgsProxy::Ids> DocumentChangedEventArgsProxy::GetModifiedElementIds() {
  return shell(this).call(select<>(&Native::DocumentChangedEventArgs::getModifiedElementIds));
}
System::Ref<DocumentChangedEventArgsProxy::Ids> DocumentChangedEventArgsProxy::GetModifiedElementIds(
    const System::Ref<ElementFilterProxy>& filter) {
  return shell(this).call(
      select<const Native::ElementFilter&>(&Native::DocumentChangedEventArgs::getModifiedElementIds),
      required("filter", filter));
}
System::Ref<System::ICollection<System::Ref<ElementIdProxy>>> DocumentChangedEventArgsProxy::GetDeletedElementIds() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getDeletedElementIds);
}
System::Ref<DocumentProxy> DocumentChangedEventArgsProxy::GetDocument() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getDocument);
}
System::Ref<System::IList<String>> DocumentChangedEventArgsProxy::GetTransactionNames() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getTransactionNames);
}
System::Ref<FailuresAccessorProxy> FailuresProcessingEventArgsProxy::GetFailuresAccessor() {
  return shell(this).call(&Native::FailuresProcessingEventArgs::getFailuresAccessor);
}
FailureProcessingResultProxy FailuresProcessingEventArgsProxy::GetProcessingResult() {
  return shell(this).call(&Native::FailuresProcessingEventArgs::getProcessingResult);
}
void FailuresProcessingEventArgsProxy::SetProcessingResult(FailureProcessingResultProxy result) {
  shell(this).call(&Native::FailuresProcessingEventArgs::setProcessingResult, result);
}
System::Ref<ElementIdProxy> ElementTypeDuplicatingEventArgsProxy::get_ElementTypeId() {
  return shell(this).call(&Native::ElementTypeDuplicatingEventArgs::getElementTypeId);
}
System::Ref<ElementIdProxy> ElementTypeDuplicatedEventArgsProxy::get_OriginalElementTypeId() {
  return shell(this).call(&Native::ElementTypeDuplicatedEventArgs::getOriginalElementTypeId);
}
String ElementTypeDuplicatedEventArgsProxy::get_NewName() {
  return shell(this).call(&Native::ElementTypeDuplicatedEventArgs::getNewName);
}
System::Ref<ElementIdProxy> ElementTypeDuplicatedEventArgsProxy::get_NewElementTypeId() {
  return shell(this).call(&Native::ElementTypeDuplicatedEventArgs::getNewElementTypeId);
}
String FamilyLoadingIntoDocumentEventArgsProxy::get_FamilyName() {
  return shell(this).call(&Native::FamilyLoadingIntoDocumentEventArgs::getFamilyName);
}
String FamilyLoadingIntoDocumentEventArgsProxy::get_FamilyPath() {
  return shell(this).call(&Native::FamilyLoadingIntoDocumentEventArgs::getFamilyPath);
}
String FamilyLoadedIntoDocumentEventArgsProxy::get_FamilyName() {
  return shell(this).call(&Native::FamilyLoadedIntoDocumentEventArgs::getFamilyName);
}
String FamilyLoadedIntoDocumentEventArgsProxy::get_FamilyPath() {
  return shell(this).call(&Native::FamilyLoadedIntoDocumentEventArgs::getFamilyPath);
}
System::Ref<ElementIdProxy> FamilyLoadedIntoDocumentEventArgsProxy::get_OriginalFamilyId() {
  return shell(this).call(&Native::FamilyLoadedIntoDocumentEventArgs::getOriginalFamilyId);
}
System::Ref<ElementIdProxy> FamilyLoadedIntoDocumentEventArgsProxy::get_NewFamilyId() {
  return shell(this).call(&Native::FamilyLoadedIntoDocumentEventArgs::getNewFamilyId);
}

}  // namespace Norvale::Tessary::Proxy
