/*
 * Implements the getters of the argument proxies for printing, import and export, linked resources
 * and external data. A getter wraps its proxy with shell(this) and passes on the matching native
 * member function, so the value is read from the native object at each call and the getter keeps
 * no copy. The registrations come first and pair each proxy class with its native class, so that a
 * raise can reach handlers as its most derived proxy. Document, cancellation and status come from
 * the base proxies. Since a raise's native object is held weakly, handlers must read what they
 * need before the raise ends.
 */
#include "tessary/proxy/events/APIExchangeEventArgsProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

// Each entry gives the proxy class, then the native class without its Native prefix, and the pair
// has to agree with the class's own declaration in the header. A class with no getters of its own
// still needs its entry, as ExternalDataTypeServerFailureResolutionExecutingEventArgsProxy shows.
TESSARY_REGISTER_PROXY(DocumentPrintingEventArgsProxy, DocumentPrintingEventArgs)
TESSARY_REGISTER_PROXY(DocumentPrintedEventArgsProxy, DocumentPrintedEventArgs)
TESSARY_REGISTER_PROXY(ViewPrintingEventArgsProxy, ViewPrintingEventArgs)
TESSARY_REGISTER_PROXY(ViewPrintedEventArgsProxy, ViewPrintedEventArgs)
TESSARY_REGISTER_PROXY(FileImportingEventArgsProxy, FileImportingEventArgs)
TESSARY_REGISTER_PROXY(FileImportedEventArgsProxy, FileImportedEventArgs)
TESSARY_REGISTER_PROXY(FileExportingEventArgsProxy, FileExportingEventArgs)
TESSARY_REGISTER_PROXY(FileExportedEventArgsProxy, FileExportedEventArgs)
TESSARY_REGISTER_PROXY(ViewExportingEventArgsProxy, ViewExportingEventArgs)
TESSARY_REGISTER_PROXY(ViewExportedEventArgsProxy, ViewExportedEventArgs)
TESSARY_REGISTER_PROXY(ViewsExportingByContextEventArgsProxy, ViewsExportingByContextEventArgs)
TESSARY_REGISTER_PROXY(ViewsExportedByContextEventArgsProxy, ViewsExportedByContextEventArgs)
TESSARY_REGISTER_PROXY(LinkedResourceOpeningEventArgsProxy, LinkedResourceOpeningEventArgs)
TESSARY_REGISTER_PROXY(LinkedResourceOpenedEventArgsProxy, LinkedResourceOpenedEventArgs)
TESSARY_REGISTER_PROXY(ExternalDataInstanceAddingIntoDocumentEventArgsProxy,
                       ExternalDataInstanceAddingIntoDocumentEventArgs)
TESSARY_REGISTER_PROXY(ExternalDataInstanceAddedIntoDocumentEventArgsProxy,
                       ExternalDataInstanceAddedIntoDocumentEventArgs)
TESSARY_REGISTER_PROXY(ExternalDataInstanceRemovingFromDocumentEventArgsProxy,
                       ExternalDataInstanceRemovingFromDocumentEventArgs)
TESSARY_REGISTER_PROXY(ExternalDataInstanceRemovedFromDocumentEventArgsProxy,
                       ExternalDataInstanceRemovedFromDocumentEventArgs)
TESSARY_REGISTER_PROXY(ExternalDataTypeServerFailureResolutionExecutingEventArgsProxy,
                       ExternalDataTypeServerFailureResolutionExecutingEventArgs)
TESSARY_REGISTER_PROXY(ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgsProxy,
                       ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs)
TESSARY_REGISTER_PROXY(ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgsProxy,
                       ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs)

System::Ref<System::IList<System::Ref<ElementIdProxy>>> DocumentPrintingEventArgsProxy::GetViewElementIds() {
  // The declared result is the runtime's IList of ElementIdProxy, so callers deal in runtime and
  // proxy types and not in a native container. Keep the returned list when looping, because a
  // second call goes to the native object again.
  return shell(this).call(&Native::DocumentPrintingEventArgs::getViewElementIds);
}
System::Ref<IPrintSettingBase> DocumentPrintingEventArgsProxy::GetSettings() {
  // The result is typed as the interface IPrintSettingBase, so callers should not depend on a
  // particular class behind it.
  return shell(this).call(&Native::DocumentPrintingEventArgs::getSettings);
}
System::Ref<System::IList<System::Ref<ElementIdProxy>>> DocumentPrintedEventArgsProxy::GetPrintedViewElementIds() {
  // The outcome by view is split over two getters, this one and GetFailedViewElementIds. A handler
  // that wants the whole picture reads both, since get_Status gives a single value for the event.
  return shell(this).call(&Native::DocumentPrintedEventArgs::getPrintedViewElementIds);
}
System::Ref<System::IList<System::Ref<ElementIdProxy>>> DocumentPrintedEventArgsProxy::GetFailedViewElementIds() {
  return shell(this).call(&Native::DocumentPrintedEventArgs::getFailedViewElementIds);
}
// No offset is applied here, so whether counting starts at zero or one is settled by the native
// class. Know that before comparing the index with get_TotalViews.
int32_t ViewPrintingEventArgsProxy::get_Index() { return shell(this).call(&Native::ViewPrintingEventArgs::getIndex); }
int32_t ViewPrintingEventArgsProxy::get_TotalViews() {
  return shell(this).call(&Native::ViewPrintingEventArgs::getTotalViews);
}
System::Ref<ViewProxy> ViewPrintingEventArgsProxy::get_View() {
  // Hands out a ViewProxy, whereas the view export events give only element ids.
  return shell(this).call(&Native::ViewPrintingEventArgs::getView);
}
System::Ref<IPrintSettingBase> ViewPrintingEventArgsProxy::GetSettings() {
  // The member pointer names ViewPrintingEventArgs, although DocumentPrintingEventArgs has a
  // getter of the same name. The two are bound separately, so a change to one does not carry over
  // to the other.
  return shell(this).call(&Native::ViewPrintingEventArgs::getSettings);
}
// The index, total and view getters are repeated from ViewPrintingEventArgsProxy because the two
// classes descend from different bases. A change to one set usually has to be made in the other.
int32_t ViewPrintedEventArgsProxy::get_Index() { return shell(this).call(&Native::ViewPrintedEventArgs::getIndex); }
int32_t ViewPrintedEventArgsProxy::get_TotalViews() {
  return shell(this).call(&Native::ViewPrintedEventArgs::getTotalViews);
}
System::Ref<ViewProxy> ViewPrintedEventArgsProxy::get_View() {
  return shell(this).call(&Native::ViewPrintedEventArgs::getView);
}
String FileImportingEventArgsProxy::get_Path() { return shell(this).call(&Native::FileImportingEventArgs::getPath); }
// The file import and export events share this one format enum, so a value from an import compares
// directly with a value from an export.
ImportExportFileFormatProxy FileImportingEventArgsProxy::get_Format() {
  return shell(this).call(&Native::FileImportingEventArgs::getFormat);
}
String FileImportedEventArgsProxy::get_Path() { return shell(this).call(&Native::FileImportedEventArgs::getPath); }
ImportExportFileFormatProxy FileImportedEventArgsProxy::get_Format() {
  return shell(this).call(&Native::FileImportedEventArgs::getFormat);
}
// FileImportingEventArgsProxy has no such getter, so this id first becomes available to handlers
// after the import.
System::Ref<ElementIdProxy> FileImportedEventArgsProxy::get_ImportedInstanceId() {
  return shell(this).call(&Native::FileImportedEventArgs::getImportedInstanceId);
}
String FileExportingEventArgsProxy::get_Path() { return shell(this).call(&Native::FileExportingEventArgs::getPath); }
ImportExportFileFormatProxy FileExportingEventArgsProxy::get_Format() {
  return shell(this).call(&Native::FileExportingEventArgs::getFormat);
}
bool FileExportingEventArgsProxy::get_BackgroundOperation() {
  // The flag can be read both before and after an export, so a handler of either event need not
  // carry it over from the other.
  return shell(this).call(&Native::FileExportingEventArgs::getBackgroundOperation);
}
String FileExportedEventArgsProxy::get_Path() { return shell(this).call(&Native::FileExportedEventArgs::getPath); }
ImportExportFileFormatProxy FileExportedEventArgsProxy::get_Format() {
  return shell(this).call(&Native::FileExportedEventArgs::getFormat);
}
bool FileExportedEventArgsProxy::get_BackgroundOperation() {
  return shell(this).call(&Native::FileExportedEventArgs::getBackgroundOperation);
}
System::Ref<ElementIdProxy> ViewExportingEventArgsProxy::get_ViewId() {
  // Only the id is handed out; the document to use with it comes from the inherited get_Document.
  return shell(this).call(&Native::ViewExportingEventArgs::getViewId);
}
System::Ref<ElementIdProxy> ViewExportedEventArgsProxy::get_ViewId() {
  return shell(this).call(&Native::ViewExportedEventArgs::getViewId);
}
System::Ref<System::IList<System::Ref<ElementIdProxy>>> ViewsExportingByContextEventArgsProxy::GetViewIds() {
  return shell(this).call(&Native::ViewsExportingByContextEventArgs::getViewIds);
}
System::Ref<System::IList<System::Ref<ElementIdProxy>>> ViewsExportedByContextEventArgsProxy::GetViewIds() {
  return shell(this).call(&Native::ViewsExportedByContextEventArgs::getViewIds);
}
System::Ref<ExternalResourceTypeProxy> LinkedResourceOpeningEventArgsProxy::get_ResourceType() {
  // Type and path name are what a handler has to tell resources apart at this point, as no element
  // id is offered before the resource is opened.
  return shell(this).call(&Native::LinkedResourceOpeningEventArgs::getResourceType);
}
String LinkedResourceOpeningEventArgsProxy::get_LinkedResourcePathName() {
  return shell(this).call(&Native::LinkedResourceOpeningEventArgs::getLinkedResourcePathName);
}
System::Ref<ExternalResourceTypeProxy> LinkedResourceOpenedEventArgsProxy::get_ResourceType() {
  return shell(this).call(&Native::LinkedResourceOpenedEventArgs::getResourceType);
}
System::Ref<ElementIdProxy> LinkedResourceOpenedEventArgsProxy::get_ResourceTypeId() {
  // Not to be confused with get_ResourceType: that one returns an ExternalResourceTypeProxy, this
  // one an ElementIdProxy.
  return shell(this).call(&Native::LinkedResourceOpenedEventArgs::getResourceTypeId);
}
String LinkedResourceOpenedEventArgsProxy::get_LinkedResourcePathName() {
  return shell(this).call(&Native::LinkedResourceOpenedEventArgs::getLinkedResourcePathName);
}
System::Ref<ElementIdProxy> ExternalDataInstanceAddingIntoDocumentEventArgsProxy::get_TypeId() {
  return shell(this).call(&Native::ExternalDataInstanceAddingIntoDocumentEventArgs::getTypeId);
}
System::Ref<ElementIdProxy> ExternalDataInstanceAddedIntoDocumentEventArgsProxy::get_TypeId() {
  return shell(this).call(&Native::ExternalDataInstanceAddedIntoDocumentEventArgs::getTypeId);
}
String ExternalDataInstanceAddedIntoDocumentEventArgsProxy::get_ProjectId() {
  // The project and item ids are strings, unlike the element ids beside them, so they cannot stand
  // in for get_TypeId or get_NewInstanceId.
  return shell(this).call(&Native::ExternalDataInstanceAddedIntoDocumentEventArgs::getProjectId);
}
String ExternalDataInstanceAddedIntoDocumentEventArgsProxy::get_ItemId() {
  return shell(this).call(&Native::ExternalDataInstanceAddedIntoDocumentEventArgs::getItemId);
}
System::Ref<ElementIdProxy> ExternalDataInstanceAddedIntoDocumentEventArgsProxy::get_NewInstanceId() {
  // This and get_TypeId both return an ElementIdProxy, so the compiler will not notice if a caller
  // swaps the type for the instance.
  return shell(this).call(&Native::ExternalDataInstanceAddedIntoDocumentEventArgs::getNewInstanceId);
}
System::Ref<ElementIdProxy> ExternalDataInstanceRemovingFromDocumentEventArgsProxy::get_TypeId() {
  return shell(this).call(&Native::ExternalDataInstanceRemovingFromDocumentEventArgs::getTypeId);
}
System::Ref<ElementIdProxy> ExternalDataInstanceRemovingFromDocumentEventArgsProxy::get_InstanceId() {
  return shell(this).call(&Native::ExternalDataInstanceRemovingFromDocumentEventArgs::getInstanceId);
}
System::Ref<ElementIdProxy> ExternalDataInstanceRemovedFromDocumentEventArgsProxy::get_TypeId() {
  return shell(this).call(&Native::ExternalDataInstanceRemovedFromDocumentEventArgs::getTypeId);
}
System::Ref<ElementIdProxy> ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgsProxy::get_TypeId() {
  return shell(this).call(&Native::ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs::getTypeId);
}
System::Ref<ElementIdProxy> ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgsProxy::get_TypeId() {
  return shell(this).call(&Native::ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs::getTypeId);
}
String ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgsProxy::get_ProjectId() {
  // Has the same string form as the getter on ExternalDataInstanceAddedIntoDocumentEventArgsProxy,
  // but is bound to a different native class, so each needs its own definition.
  return shell(this).call(&Native::ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs::getProjectId);
}
String ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgsProxy::get_ItemId() {
  return shell(this).call(&Native::ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs::getItemId);
}

}  // namespace Norvale::Tessary::Proxy
