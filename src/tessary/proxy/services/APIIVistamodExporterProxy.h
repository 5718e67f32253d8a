// The Vistamod exporter server. An exporter sees private clones of the export options, so its changes stay its
// own. Validation hands the add-in an out string that starts null: a null left there leaves the native message.
#pragma once

#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/proxy/services/APIServiceNeighbourProxies.h"

namespace Norvale::Tessary::Proxy {

class IVistamodExporterBase : public virtual IExternalServerBase {
 public:
  using ManagedBase = IExternalServerBase;
  virtual void Export(Ref<DocumentProxy> document, String folder, String name,
                      Ref<VistamodExportOptionsProxy> options) = 0;
  virtual bool ValidateExportOptions(Ref<DocumentProxy> document, String folder, String name,
                                     Ref<VistamodExportOptionsProxy> options, String& exceptionMessage) = 0;
};

class IVistamodExporterNativeWrapper
    : public DerivedProxy<IVistamodExporterNativeWrapper, Native::IVistamodExporter, IExternalServerNativeWrapper>,
      public virtual IVistamodExporterBase {
  TESSARY_PROXY_CLASS("DB", IVistamodExporterNativeWrapper, IVistamodExporter)

 public:
  using DerivedProxy::DerivedProxy;
  void Export(Ref<DocumentProxy> document, String folder, String name,
              Ref<VistamodExportOptionsProxy> options) override;
  bool ValidateExportOptions(Ref<DocumentProxy> document, String folder, String name,
                             Ref<VistamodExportOptionsProxy> options, String& exceptionMessage) override;
};

class IVistamodExporterBridge : public ServerBridgeOf<IVistamodExporterBridge, Native::IVistamodExporter,
                                                      IVistamodExporterBase, IVistamodExporterNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IVistamodExporter)

  void Export_(Native::ADocument* document, const Native::AString& folder, const Native::AString& name,
               Native::VistamodExportOptions& options) override {
    slot(__PRETTY_FUNCTION__).call(&IVistamodExporterBase::Export, document, folder, name, options);
  }
  // A caller that passes no message string gets none written.
  bool validateExportOptions_(Native::ADocument* document, const Native::AString& folder, const Native::AString& name,
                              Native::VistamodExportOptions& options, Native::AString* message) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&IVistamodExporterBase::ValidateExportOptions, document, folder, name, options,
                    toPublicIfGiven("exceptionMessage_toPublic", message));
  }
};

}  // namespace Norvale::Tessary::Proxy
