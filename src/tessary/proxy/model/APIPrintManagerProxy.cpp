#include "tessary/proxy/model/APIPrintManagerProxy.h"

#include <functional>

#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIPaperSizeSetProxy.h"
#include "tessary/proxy/model/APIPaperSourceSetProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(PrintSettingProxy, PrintSettings)

namespace {

String text(const Native::AString& native) {
  String managed;
  APIAStringProxyTypeConverter::NativeToManaged(native, managed);
  return managed;
}

// The proxy of a native setting: saved ones through the registry, the in-session one directly.
System::Ref<IPrintSettingBase> wrap(Native::IPrintSetting* setting) {
  if (!setting) return nullptr;
  if (auto* saved = dynamic_cast<Native::PrintSettings*>(setting)) {
    System::Ref<ElementProxy> element;
    APIElementProxyTypeConverter::NativeToManaged(saved, element);
    return System::dynamic_ref_cast<PrintSettingProxy>(element);
  }
  return System::gcnew<InSessionPrintSettingProxy>(static_cast<Native::InSessionPrintSetting*>(setting));
}

}  // namespace

String PrintSettingProxy::get_PaperSize() {
  return text(getNativeObjectAsPrintSettings()->getPrintParameters().paperSize);
}
int32_t PrintSettingProxy::get_Zoom() { return getNativeObjectAsPrintSettings()->getPrintParameters().zoom; }

String InSessionPrintSettingProxy::get_Name() {
  return text(nativeAs<Native::InSessionPrintSetting>()->getSettingName());
}
String InSessionPrintSettingProxy::get_PaperSize() {
  return text(nativeAs<Native::InSessionPrintSetting>()->getPrintParameters().paperSize);
}
int32_t InSessionPrintSettingProxy::get_Zoom() {
  return nativeAs<Native::InSessionPrintSetting>()->getPrintParameters().zoom;
}

String PaperSizeProxy::get_Name() { return text(nativeAs<Native::PaperSize>()->getName()); }
bool PaperSizeProxy::Equals(const System::Ref<System::Object>& other) const {
  auto* that = dynamic_cast<const PaperSizeProxy*>(other.get());
  return that && that->nativeAs<Native::PaperSize>() == nativeAs<Native::PaperSize>();
}
int32_t PaperSizeProxy::GetHashCode() const {
  return static_cast<int32_t>(std::hash<const void*>{}(nativeAs<Native::PaperSize>()));
}

String PaperSourceProxy::get_Name() { return text(nativeAs<Native::PaperSource>()->getName()); }
bool PaperSourceProxy::Equals(const System::Ref<System::Object>& other) const {
  auto* that = dynamic_cast<const PaperSourceProxy*>(other.get());
  return that && that->nativeAs<Native::PaperSource>() == nativeAs<Native::PaperSource>();
}
int32_t PaperSourceProxy::GetHashCode() const {
  return static_cast<int32_t>(std::hash<const void*>{}(nativeAs<Native::PaperSource>()));
}

System::Ref<IPrintSettingBase> PrintSetupProxy::get_CurrentPrintSetting() {
  return wrap(nativeAs<Native::PrintSetup>()->getCurrentPrintSetting());
}

void PrintSetupProxy::set_CurrentPrintSetting(const System::Ref<IPrintSettingBase>& setting) {
  Native::PrintSetup* setup = nativeAs<Native::PrintSetup>();
  if (setting == nullptr)
    throw ArgumentNullExceptionProxy(here("Norvale::Tessary::Proxy::DB::PrintSetupProxy"), "setting");
  setup->setCurrentPrintSetting(setting->getNativeObjectAsIPrintSetting());
}

System::Ref<InSessionPrintSettingProxy> PrintSetupProxy::get_InSession() {
  return System::gcnew<InSessionPrintSettingProxy>(nativeAs<Native::PrintSetup>()->getInSession());
}

System::Ref<IPrintSettingBase> PrintSetupProxy::getCurrentPrintSetting(Native::ADocument* document) {
  return wrap(document->getPrintManager()->getPrintSetup()->getCurrentPrintSetting());
}

PrintManagerProxy::PrintManagerProxy(const System::Ref<DocumentProxy>& document)
    : APIObjectProxy(document == nullptr ? nullptr : document->getValidObject()->getPrintManager(), false) {
  if (document == nullptr)
    throw ArgumentNullExceptionProxy(here("Norvale::Tessary::Proxy::DB::PrintManagerProxy"), "document");
}

System::Ref<PrintSetupProxy> PrintManagerProxy::get_PrintSetup() {
  return System::gcnew<PrintSetupProxy>(nativeAs<Native::PrintManager>()->getPrintSetup());
}

System::Ref<PaperSizeSetProxy> PrintManagerProxy::get_PaperSizes() {
  auto sizes = System::gcnew<PaperSizeSetProxy>();
  for (const auto& size : nativeAs<Native::PrintManager>()->getPaperSizes())
    sizes->Insert(System::gcnew<PaperSizeProxy>(size.get()));
  sizes->SetReadOnlyInternal(true);
  return sizes;
}

System::Ref<PaperSourceSetProxy> PrintManagerProxy::get_PaperSources() {
  auto sources = System::gcnew<PaperSourceSetProxy>();
  for (const auto& source : nativeAs<Native::PrintManager>()->getPaperSources())
    sources->Insert(System::gcnew<PaperSourceProxy>(source.get()));
  sources->SetReadOnlyInternal(true);
  return sources;
}

// A setting that stands for the print manager's choices becomes the current setting of the print setup of a
// new print manager proxy on its document; any other becomes the current setting of its document's setup.
void APIIPrintSettingProxyTypeConverter::NativeToManaged(const Native::IPrintSetting* setting,
                                                         System::Ref<IPrintSettingBase>& managed) {
  if (!setting) return void(managed = nullptr);
  Native::ADocument* document = setting->getADocument();
  if (setting->usePrintManagerSettings()) {
    auto manager = System::gcnew<PrintManagerProxy>(documentProxyOf(document));
    managed = manager->get_PrintSetup()->get_CurrentPrintSetting();
  } else {
    managed = PrintSetupProxy::getCurrentPrintSetting(document);
  }
}

}  // namespace Norvale::Tessary::Proxy
