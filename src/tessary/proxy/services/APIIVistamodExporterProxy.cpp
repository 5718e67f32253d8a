/*
 * Forwards managed export and validation calls to a native Vistamod exporter. Both members demand
 * the same four arguments, so a null document, folder, name or options object is refused in either
 * case.
 */
#include "tessary/proxy/services/APIIVistamodExporterProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IVistamodExporter)

void IVistamodExporterNativeWrapper::Export(Ref<DocumentProxy> document, String folder, String name,
                                            Ref<VistamodExportOptionsProxy> options) {
  shell(this).call(&Native::IVistamodExporter::Export, required("document", document), required("folder", folder),
                   required("name", name), required("options", options));
}
// Two results come back by different routes: the verdict is returned, and the message is written
// to the caller's string, which is taken by reference and marked with out.
bool IVistamodExporterNativeWrapper::ValidateExportOptions(Ref<DocumentProxy> document, String folder, String name,
                                                           Ref<VistamodExportOptionsProxy> options,
                                                           String& exceptionMessage) {
  return shell(this).call(&Native::IVistamodExporter::validateExportOptions, required("document", document),
                          required("folder", folder), required("name", name), required("options", options),
                          out("exceptionMessage", exceptionMessage));
}

}  // namespace Norvale::Tessary::Proxy
