// Printing: PrintManagerProxy (a document's print manager), PrintSetupProxy (which setting is current),
// IPrintSettingBase (what every print setting offers), PrintSettingProxy (a saved setting, an element),
// InSessionPrintSettingProxy (the unsaved one), PaperSizeProxy and PaperSourceProxy.
//
//   auto manager = gcnew<PrintManagerProxy>(document);
//   Ref<IPrintSettingBase> current = manager->get_PrintSetup()->get_CurrentPrintSetting();
//
// None owns what it stands for: each reads as invalid once its document is closed. Hand-written: native
// failures pass untranslated.
#pragma once

#include "tessary/native/database/model/Printing.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/foundation/Bridges.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

class DocumentProxy;
class PaperSizeSetProxy;
class PaperSourceSetProxy;

class IPrintSettingBase : public ProxyInterfaceBase {
 public:
  virtual String get_Name() = 0;
  virtual String get_PaperSize() = 0;
  virtual int32_t get_Zoom() = 0;
  // The native setting, for handing back to native code.
  virtual Native::IPrintSetting* getNativeObjectAsIPrintSetting() = 0;
};

class PrintSettingProxy final : public DerivedProxy<PrintSettingProxy, Native::PrintSettings, ElementProxy>,
                                public IPrintSettingBase {
  TESSARY_PROXY_CLASS("DB", PrintSettingProxy, PrintSettings)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Name() override { return ElementProxy::get_Name(); }
  String get_PaperSize() override;
  int32_t get_Zoom() override;
  Native::IPrintSetting* getNativeObjectAsIPrintSetting() override { return getNativeObjectAsPrintSettings(); }
};

class InSessionPrintSettingProxy final : public APIObjectProxy, public IPrintSettingBase {
 public:
  explicit InSessionPrintSettingProxy(Native::InSessionPrintSetting* setting) : APIObjectProxy(setting, false) {}
  explicit InSessionPrintSettingProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}
  String get_Name() override;
  String get_PaperSize() override;
  int32_t get_Zoom() override;
  Native::IPrintSetting* getNativeObjectAsIPrintSetting() override { return nativeAs<Native::InSessionPrintSetting>(); }
};

class PaperSizeProxy final : public APIObjectProxy {
 public:
  explicit PaperSizeProxy(Native::PaperSize* size) : APIObjectProxy(size, false) {}
  explicit PaperSizeProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}
  String get_Name();
  // Proxies of one paper size are equal and hash alike.
  bool Equals(const System::Ref<System::Object>& other) const override;
  int32_t GetHashCode() const override;
};

class PaperSourceProxy final : public APIObjectProxy {
 public:
  explicit PaperSourceProxy(Native::PaperSource* source) : APIObjectProxy(source, false) {}
  explicit PaperSourceProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}
  String get_Name();
  bool Equals(const System::Ref<System::Object>& other) const override;
  int32_t GetHashCode() const override;
};

class PrintSetupProxy final : public APIObjectProxy {
 public:
  explicit PrintSetupProxy(Native::PrintSetup* setup) : APIObjectProxy(setup, false) {}
  explicit PrintSetupProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}

  System::Ref<IPrintSettingBase> get_CurrentPrintSetting();
  // ArgumentNullExceptionProxy for null; a setting of another document is refused natively.
  void set_CurrentPrintSetting(const System::Ref<IPrintSettingBase>& setting);
  System::Ref<InSessionPrintSettingProxy> get_InSession();

  // The current print setting of the document's print setup.
  static System::Ref<IPrintSettingBase> getCurrentPrintSetting(Native::ADocument* document);
};

class PrintManagerProxy final : public APIObjectProxy {
 public:
  explicit PrintManagerProxy(const System::Ref<DocumentProxy>& document);
  explicit PrintManagerProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}

  System::Ref<PrintSetupProxy> get_PrintSetup();
  // The printer's paper sizes and sources, as read-only sets.
  System::Ref<PaperSizeSetProxy> get_PaperSizes();
  System::Ref<PaperSourceSetProxy> get_PaperSources();
};

// A native print setting into the proxy of the setting that printing will use (see the .cpp).
struct APIIPrintSettingProxyTypeConverter {
  static void NativeToManaged(const Native::IPrintSetting* setting, System::Ref<IPrintSettingBase>& managed);
};
TESSARY_CONVERTER(IPrintSetting, APIIPrintSettingProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
