#include "tessary/proxy/services/APIGenericRepoHelperServiceProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IGenericRepoHelperServer)

using I = Native::IExternalService;

Ref<ExternalServiceIdProxy> GenericRepoHelperServiceProxy::GetServiceId() { return shell(this).call(&I::getServiceId); }
String GenericRepoHelperServiceProxy::GetName() { return shell(this).call(&I::getName); }
String GenericRepoHelperServiceProxy::GetVendorId() { return shell(this).call(&I::getVendorId); }
String GenericRepoHelperServiceProxy::GetDescription() { return shell(this).call(&I::getDescription); }
bool GenericRepoHelperServiceProxy::IsValidServer(Ref<IExternalServerBase> server) {
  return shell(this).call(&I::isValidServer, required("server", server));
}
bool GenericRepoHelperServiceProxy::Execute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document,
                                            Ref<IExternalDataBase> data) {
  return shell(this).call(&I::execute, required("server", server), optional("document", document),
                          required("data", data));
}
DisparityResponseProxy GenericRepoHelperServiceProxy::OnServersDisparity(Ref<DocumentProxy> document,
                                                                         Ref<GuidList> oldServers) {
  return shell(this).call(&I::onServersDisparity, required("document", document), required("oldServers", oldServers));
}
void GenericRepoHelperServiceProxy::OnServersChanged(Ref<DocumentProxy> document, ServerChangeCauseProxy cause,
                                                     Ref<GuidList> oldServers) {
  shell(this).call(&I::onServersChanged, required("document", document), optional("cause", cause),
                   required("oldServers", oldServers));
}

void IGenericRepoHelperServerNativeWrapper::Undo(Ref<DocumentProxy> doc, System::Guid id) {
  shell(this).call(&Native::IGenericRepoHelperServer::undo, required("doc", doc), optional("id", id));
}
void IGenericRepoHelperServerNativeWrapper::Redo(Ref<DocumentProxy> doc, System::Guid id) {
  shell(this).call(&Native::IGenericRepoHelperServer::redo, required("doc", doc), optional("id", id));
}

}  // namespace Norvale::Tessary::Proxy
