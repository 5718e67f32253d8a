#include "tessary/proxy/model/APIImportExportRecordProxies.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using K = Native::KVXImporterServiceData;

Ref<DocumentProxy> KVXImporterServiceDataProxy::get_Document() { return shell(this).call(&K::getDocument); }
String KVXImporterServiceDataProxy::get_FilePath() { return shell(this).call(&K::getFilePath); }
bool KVXImporterServiceDataProxy::get_ImportLevels() { return shell(this).call(&K::getImportLevels); }
bool KVXImporterServiceDataProxy::get_CreateMassFloors() { return shell(this).call(&K::getCreateMassFloors); }
bool KVXImporterServiceDataProxy::get_OnlyVisibleLayers() { return shell(this).call(&K::getOnlyVisibleLayers); }
void KVXImporterServiceDataProxy::SetOutputPath(String outputPath) {
  shell(this).call(&K::setOutputPath, required("outputPath", outputPath));
}
String KVXImporterServiceDataProxy::GetOutputPath() { return shell(this).call(&K::getOutputPath); }

}  // namespace Norvale::Tessary::Proxy
