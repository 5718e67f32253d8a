// Argument proxies of the events about printing, import and export, linked resources and external data.
#pragma once

#include "tessary/native/database/events/ExchangeEventArgs.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"
#include "tessary/runtime/Dictionary.h"

namespace Norvale::Tessary::Proxy {

class ApplicationProxy;

// Arguments of the event raised before a document is printed. The DerivedProxy parameters follow
// the order used throughout: the class itself, its native counterpart, then the base proxy. That
// base decides what is inherited; here TessaryAPIPreDocEventArgsProxy brings get_Document and,
// through its own bases, Cancel, get_Cancellable and IsCancelled.
class DocumentPrintingEventArgsProxy
    : public DerivedProxy<DocumentPrintingEventArgsProxy, Native::DocumentPrintingEventArgs,
                          TessaryAPIPreDocEventArgsProxy> {
  // Repeats the proxy and native names already given to DerivedProxy and used again in the
  // registration; all three places must agree when a class is renamed. The public label that
  // follows is needed because class members are private by default.
  TESSARY_PROXY_CLASS("DB::Events", DocumentPrintingEventArgsProxy, DocumentPrintingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<System::IList<System::Ref<ElementIdProxy>>> GetViewElementIds();
  System::Ref<IPrintSettingBase> GetSettings();
};

// The base is the post-document proxy, so handlers have get_Status and get_Document but no Cancel.
// Print settings are offered only by the printing events, so a handler that needs them here must
// have read them earlier.
class DocumentPrintedEventArgsProxy
    : public DerivedProxy<DocumentPrintedEventArgsProxy, Native::DocumentPrintedEventArgs,
                          TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentPrintedEventArgsProxy, DocumentPrintedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<System::IList<System::Ref<ElementIdProxy>>> GetPrintedViewElementIds();
  System::Ref<System::IList<System::Ref<ElementIdProxy>>> GetFailedViewElementIds();
};

// Describes a single view of a print run by its index, the total and the view itself, where
// DocumentPrintingEventArgsProxy gives the list of ids. Cancel is inherited here as well.
class ViewPrintingEventArgsProxy
    : public DerivedProxy<ViewPrintingEventArgsProxy, Native::ViewPrintingEventArgs, TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ViewPrintingEventArgsProxy, ViewPrintingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  int32_t get_Index();
  int32_t get_TotalViews();
  System::Ref<ViewProxy> get_View();
  System::Ref<IPrintSettingBase> GetSettings();
};

// Keeps the index, total and view getters of the printing class but has no GetSettings.
class ViewPrintedEventArgsProxy
    : public DerivedProxy<ViewPrintedEventArgsProxy, Native::ViewPrintedEventArgs, TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ViewPrintedEventArgsProxy, ViewPrintedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  int32_t get_Index();
  int32_t get_TotalViews();
  System::Ref<ViewProxy> get_View();
};

// Path and format have getters and no setters, so a handler can ask to stop the import through the
// inherited Cancel but cannot redirect it through this class.
class FileImportingEventArgsProxy
    : public DerivedProxy<FileImportingEventArgsProxy, Native::FileImportingEventArgs, TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", FileImportingEventArgsProxy, FileImportingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Path();
  ImportExportFileFormatProxy get_Format();
};

class FileImportedEventArgsProxy
    : public DerivedProxy<FileImportedEventArgsProxy, Native::FileImportedEventArgs, TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", FileImportedEventArgsProxy, FileImportedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Path();
  ImportExportFileFormatProxy get_Format();
  System::Ref<ElementIdProxy> get_ImportedInstanceId();
};

// Adds the background flag to path and format; the import classes do not have it.
class FileExportingEventArgsProxy
    : public DerivedProxy<FileExportingEventArgsProxy, Native::FileExportingEventArgs, TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", FileExportingEventArgsProxy, FileExportingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Path();
  ImportExportFileFormatProxy get_Format();
  bool get_BackgroundOperation();
};

// Matches the exporting class getter for getter. The difference lies in the base, which offers
// get_Status in place of Cancel.
class FileExportedEventArgsProxy
    : public DerivedProxy<FileExportedEventArgsProxy, Native::FileExportedEventArgs, TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", FileExportedEventArgsProxy, FileExportedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Path();
  ImportExportFileFormatProxy get_Format();
  bool get_BackgroundOperation();
};

// Carries the id of one view, whereas ViewsExportingByContextEventArgsProxy carries a list. The
// two are siblings under the same base, so neither converts to the other and code for both needs a
// path for each.
class ViewExportingEventArgsProxy
    : public DerivedProxy<ViewExportingEventArgsProxy, Native::ViewExportingEventArgs, TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ViewExportingEventArgsProxy, ViewExportingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ElementIdProxy> get_ViewId();
};

class ViewExportedEventArgsProxy
    : public DerivedProxy<ViewExportedEventArgsProxy, Native::ViewExportedEventArgs, TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ViewExportedEventArgsProxy, ViewExportedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ElementIdProxy> get_ViewId();
};

class ViewsExportingByContextEventArgsProxy
    : public DerivedProxy<ViewsExportingByContextEventArgsProxy, Native::ViewsExportingByContextEventArgs,
                          TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ViewsExportingByContextEventArgsProxy, ViewsExportingByContextEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<System::IList<System::Ref<ElementIdProxy>>> GetViewIds();
};

// The ids come as one list, with no split into exported and failed views such as
// DocumentPrintedEventArgsProxy makes. The inherited get_Status is the only outcome offered.
class ViewsExportedByContextEventArgsProxy
    : public DerivedProxy<ViewsExportedByContextEventArgsProxy, Native::ViewsExportedByContextEventArgs,
                          TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ViewsExportedByContextEventArgsProxy, ViewsExportedByContextEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<System::IList<System::Ref<ElementIdProxy>>> GetViewIds();
};

// The one class here that derives from the plain pre-event proxy and not the document one. It
// inherits Cancel but has no get_Document, so code shared with the other pre-event classes must
// not assume a document.
class LinkedResourceOpeningEventArgsProxy
    : public DerivedProxy<LinkedResourceOpeningEventArgsProxy, Native::LinkedResourceOpeningEventArgs,
                          TessaryAPIPreEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", LinkedResourceOpeningEventArgsProxy, LinkedResourceOpeningEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ExternalResourceTypeProxy> get_ResourceType();
  String get_LinkedResourcePathName();
};

// Derives from the post-document proxy, so get_Document is available here even though the opening
// event lacks it.
class LinkedResourceOpenedEventArgsProxy
    : public DerivedProxy<LinkedResourceOpenedEventArgsProxy, Native::LinkedResourceOpenedEventArgs,
                          TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", LinkedResourceOpenedEventArgsProxy, LinkedResourceOpenedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ExternalResourceTypeProxy> get_ResourceType();
  System::Ref<ElementIdProxy> get_ResourceTypeId();
  String get_LinkedResourcePathName();
};

// Before the addition only the type can be read; the project, the item and the new instance are
// offered by the added event.
class ExternalDataInstanceAddingIntoDocumentEventArgsProxy
    : public DerivedProxy<ExternalDataInstanceAddingIntoDocumentEventArgsProxy,
                          Native::ExternalDataInstanceAddingIntoDocumentEventArgs, TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ExternalDataInstanceAddingIntoDocumentEventArgsProxy,
                      ExternalDataInstanceAddingIntoDocumentEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ElementIdProxy> get_TypeId();
};

class ExternalDataInstanceAddedIntoDocumentEventArgsProxy
    : public DerivedProxy<ExternalDataInstanceAddedIntoDocumentEventArgsProxy,
                          Native::ExternalDataInstanceAddedIntoDocumentEventArgs, TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ExternalDataInstanceAddedIntoDocumentEventArgsProxy,
                      ExternalDataInstanceAddedIntoDocumentEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ElementIdProxy> get_TypeId();
  String get_ProjectId();
  String get_ItemId();
  System::Ref<ElementIdProxy> get_NewInstanceId();
};

// Gives both the type and the instance, and through its base lets a handler call Cancel before the
// removal.
class ExternalDataInstanceRemovingFromDocumentEventArgsProxy
    : public DerivedProxy<ExternalDataInstanceRemovingFromDocumentEventArgsProxy,
                          Native::ExternalDataInstanceRemovingFromDocumentEventArgs, TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ExternalDataInstanceRemovingFromDocumentEventArgsProxy,
                      ExternalDataInstanceRemovingFromDocumentEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ElementIdProxy> get_TypeId();
  System::Ref<ElementIdProxy> get_InstanceId();
};

// Gives the type alone. A handler that must match a removal to its instance has to note
// get_InstanceId during the removing event.
class ExternalDataInstanceRemovedFromDocumentEventArgsProxy
    : public DerivedProxy<ExternalDataInstanceRemovedFromDocumentEventArgsProxy,
                          Native::ExternalDataInstanceRemovedFromDocumentEventArgs, TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ExternalDataInstanceRemovedFromDocumentEventArgsProxy,
                      ExternalDataInstanceRemovedFromDocumentEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ElementIdProxy> get_TypeId();
};

// Expands to a class ExternalDataTypeServerFailureResolutionExecutingEventArgsProxy whose base is
// TessaryAPIPreDocEventArgsProxy, as the second argument PreDoc is pasted between TessaryAPI and
// EventArgsProxy. The macro supplies the closing semicolon itself. If this event gains a getter,
// it has to be written out as a full class like its neighbours.
TESSARY_EVENT_ARGS_CLASS(ExternalDataTypeServerFailureResolutionExecuting, PreDoc)

class ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgsProxy
    : public DerivedProxy<ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgsProxy,
                          Native::ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs,
                          TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgsProxy,
                      ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // This event names a type and no instance, so a handler that cares about single instances has to
  // find them by other means.
  System::Ref<ElementIdProxy> get_TypeId();
};

// Offers type, project and item like ExternalDataInstanceAddedIntoDocumentEventArgsProxy, but no
// instance id. The project and item strings are missing from the updating event, so a handler
// cannot base a decision to cancel on them there.
class ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgsProxy
    : public DerivedProxy<ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgsProxy,
                          Native::ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs,
                          TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgsProxy,
                      ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // Corresponds to the getter of the updating class, which lets a handler pair the two events by
  // type.
  System::Ref<ElementIdProxy> get_TypeId();
  String get_ProjectId();
  String get_ItemId();
};

}  // namespace Norvale::Tessary::Proxy
