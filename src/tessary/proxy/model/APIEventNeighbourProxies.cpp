#include "tessary/proxy/model/APIEventNeighbourProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

String SynchronizeWithCentralOptionsProxy::get_Comment() {
  return shell(this).call(&Native::SynchronizeWithCentralOptions::getComment);
}
void SynchronizeWithCentralOptionsProxy::set_Comment(const String& comment) {
  shell(this).call(&Native::SynchronizeWithCentralOptions::setComment, required("comment", comment));
}
bool SynchronizeWithCentralOptionsProxy::get_Compact() {
  return shell(this).call(&Native::SynchronizeWithCentralOptions::getCompact);
}
void SynchronizeWithCentralOptionsProxy::set_Compact(bool compact) {
  shell(this).call(&Native::SynchronizeWithCentralOptions::setCompact, compact);
}

template <class Self, class N>
String CloudValueProxy<Self, N>::get_Id() {
  return shell(static_cast<Self*>(this)).call(&N::getId);
}
template <class Self, class N>
String CloudValueProxy<Self, N>::get_Name() {
  return shell(static_cast<Self*>(this)).call(&N::getName);
}
template <class Self, class N>
N* CloudValueProxy<Self, N>::make(const String& id, const String& name) {
  return constructorShellOf<Self>().call(construct<N, const Native::AString&, const Native::AString&>,
                                         required("id", id), required("name", name));
}
template class CloudValueProxy<CloudHubProxy, Native::CloudHub>;
template class CloudValueProxy<CloudProjectProxy, Native::CloudProject>;
template class CloudValueProxy<CloudFolderProxy, Native::CloudFolder>;
template class CloudValueProxy<CloudModelProxy, Native::CloudModel>;

}  // namespace Norvale::Tessary::Proxy
