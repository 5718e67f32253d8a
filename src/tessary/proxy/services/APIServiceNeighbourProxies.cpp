/*
 * Gives managed code access to the native KVX import record and registers the view proxy. The
 * getters ask the native record at the time of the call instead of keeping values on the managed
 * side.
 */
#include "tessary/proxy/services/APIServiceNeighbourProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ViewProxy, DBView)

using K = Native::KVXImporterServiceData;

Ref<DocumentProxy> KVXImporterServiceDataProxy::get_Document() { return shell(this).call(&K::getDocument); }
String KVXImporterServiceDataProxy::get_FilePath() { return shell(this).call(&K::getFilePath); }
bool KVXImporterServiceDataProxy::get_ImportLevels() { return shell(this).call(&K::getImportLevels); }
bool KVXImporterServiceDataProxy::get_CreateMassFloors() { return shell(this).call(&K::getCreateMassFloors); }
bool KVXImporterServiceDataProxy::get_OnlyVisibleLayers() { return shell(this).call(&K::getOnlyVisibleLayers); }
// Writes to the native record, where GetOutputPath reads. A null path is refused, so null cannot
// be used to withdraw a path set before.
void KVXImporterServiceDataProxy::SetOutputPath(String outputPath) {
  shell(this).call(&K::setOutputPath, required("outputPath", outputPath));
}
String KVXImporterServiceDataProxy::GetOutputPath() { return shell(this).call(&K::getOutputPath); }

}  // namespace Norvale::Tessary::Proxy
