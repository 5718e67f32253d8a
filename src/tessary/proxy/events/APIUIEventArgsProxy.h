// Argument proxies of the user interface's events. Nothing here observes or raises these events; their
// classes are registered so that the user interface's own observers find them.
#pragma once

#include "tessary/native/database/events/UIEventArgs.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"
#include "tessary/runtime/Dictionary.h"

namespace Norvale::Tessary::Proxy {

class ApplicationProxy;

class ApplicationClosingEventArgsProxy
    : public DerivedProxy<ApplicationClosingEventArgsProxy, Native::ApplicationClosingEventArgs,
                          TessaryAPIPreEventArgsProxy> {
  // Names the same proxy and native pair as the DerivedProxy arguments above and the registration
  // in the source file; the three have to be changed together. The class declares no members
  // beyond its inherited constructors, so what a handler can do with it comes from its bases.
  TESSARY_PROXY_CLASS("UI::Events", ApplicationClosingEventArgsProxy, ApplicationClosingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
};
// Empty because ObjectConverter does the whole conversion from its template arguments. The struct
// only gives that instantiation a name, which the macro below ties to the native class.
struct APIApplicationClosingEventArgsProxyTypeConverter
    : ObjectConverter<ApplicationClosingEventArgsProxy, Native::ApplicationClosingEventArgs, Registry> {};
TESSARY_CONVERTER(ApplicationClosingEventArgs, APIApplicationClosingEventArgsProxyTypeConverter)

class FormulaEditingEventArgsProxy
    : public DerivedProxy<FormulaEditingEventArgsProxy, Native::FormulaEditingEventArgs, TessaryAPIPreEventArgsProxy> {
  // The base is the general pre-event proxy, not the document one that the transferring and
  // view-activating classes use, so the document is offered by a getter of this class.
  TESSARY_PROXY_CLASS("UI::Events", FormulaEditingEventArgsProxy, FormulaEditingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<DocumentProxy> get_CurrentDocument();
  System::Ref<ElementIdProxy> get_ParameterId();
  // Read from the native arguments on each call. After Apply it therefore gives whatever the
  // native side then reports, not a text remembered by the proxy.
  String get_Formula();
  // The formula passes through required under the name "formula" before it reaches the native
  // arguments.
  void Apply(const String& formula);
};
struct APIFormulaEditingEventArgsProxyTypeConverter
    : ObjectConverter<FormulaEditingEventArgsProxy, Native::FormulaEditingEventArgs, Registry> {};
TESSARY_CONVERTER(FormulaEditingEventArgs, APIFormulaEditingEventArgsProxyTypeConverter)

class TransferringProjectStandardsEventArgsProxy
    : public DerivedProxy<TransferringProjectStandardsEventArgsProxy, Native::TransferringProjectStandardsEventArgs,
                          TessaryAPIPreDocEventArgsProxy> {
  // Built on the pre-event document base, whereas its transferred counterpart below uses
  // TessaryAPISingleEventArgsProxy. Code that handles both can't rely on one document base for
  // them.
  TESSARY_PROXY_CLASS("UI::Events", TransferringProjectStandardsEventArgsProxy, TransferringProjectStandardsEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<DocumentProxy> get_SourceDocument();
  System::Ref<DocumentProxy> get_TargetDocument();
  // Fetches the items anew on each call, so two calls need not return the same dictionary object.
  // To hand a dictionary back, pass it to SetExternalItems.
  System::Ref<System::IDictionary<System::Guid, String>> GetExternalItems();
  // Takes the complete dictionary, keyed by Guid, and not a single entry. A caller that wants to
  // keep the present items has to include them in what it passes.
  void SetExternalItems(const System::Ref<System::IDictionary<System::Guid, String>>& externalItems);
};
struct APITransferringProjectStandardsEventArgsProxyTypeConverter
    : ObjectConverter<TransferringProjectStandardsEventArgsProxy, Native::TransferringProjectStandardsEventArgs,
                      Registry> {};
TESSARY_CONVERTER(TransferringProjectStandardsEventArgs, APITransferringProjectStandardsEventArgsProxyTypeConverter)

class TransferredProjectStandardsEventArgsProxy
    : public DerivedProxy<TransferredProjectStandardsEventArgsProxy, Native::TransferredProjectStandardsEventArgs,
                          TessaryAPISingleEventArgsProxy> {
  // The base and the native class both differ from those of the transferring arguments, so neither
  // proxy converts to the other although their document getters have the same names.
  TESSARY_PROXY_CLASS("UI::Events", TransferredProjectStandardsEventArgsProxy, TransferredProjectStandardsEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<DocumentProxy> get_SourceDocument();
  System::Ref<DocumentProxy> get_TargetDocument();
  // Has no setter beside it: these arguments report the items, while the transferring ones also
  // accept them.
  System::Ref<System::IDictionary<System::Guid, String>> GetSelectedExternalItems();
};
struct APITransferredProjectStandardsEventArgsProxyTypeConverter
    : ObjectConverter<TransferredProjectStandardsEventArgsProxy, Native::TransferredProjectStandardsEventArgs,
                      Registry> {};
TESSARY_CONVERTER(TransferredProjectStandardsEventArgs, APITransferredProjectStandardsEventArgsProxyTypeConverter)

class ViewActivatingEventArgsProxy : public DerivedProxy<ViewActivatingEventArgsProxy, Native::ViewActivatingEventArgs,
                                                         TessaryAPIPreDocEventArgsProxy> {
  // Both getters of this class only read; it declares nothing that changes which view is
  // activated.
  TESSARY_PROXY_CLASS("UI::Events", ViewActivatingEventArgsProxy, ViewActivatingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ViewProxy> get_NewActiveView();
  System::Ref<ViewProxy> get_CurrentActiveView();
};
struct APIViewActivatingEventArgsProxyTypeConverter
    : ObjectConverter<ViewActivatingEventArgsProxy, Native::ViewActivatingEventArgs, Registry> {};
TESSARY_CONVERTER(ViewActivatingEventArgs, APIViewActivatingEventArgsProxyTypeConverter)

class ViewActivatedEventArgsProxy : public DerivedProxy<ViewActivatedEventArgsProxy, Native::ViewActivatedEventArgs,
                                                        TessaryAPIPostDocEventArgsProxy> {
  // Uses the post-event document base where the activating class uses the pre-event one, so
  // members of the pre-event base are not to be expected here.
  TESSARY_PROXY_CLASS("UI::Events", ViewActivatedEventArgsProxy, ViewActivatedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ViewProxy> get_CurrentActiveView();
  System::Ref<ViewProxy> get_PreviousActiveView();
};
struct APIViewActivatedEventArgsProxyTypeConverter
    : ObjectConverter<ViewActivatedEventArgsProxy, Native::ViewActivatedEventArgs, Registry> {};
TESSARY_CONVERTER(ViewActivatedEventArgs, APIViewActivatedEventArgsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
