#include "tessary/proxy/values/APIExternalGeometryProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ExternallyTaggedGeometryObjectProxy, ExternallyTaggedGeometryBase)

String ExternalGeometryIdProxy::ToString() const { return shell(this).call(&Native::ExternalGeometryId::getId); }

System::Ref<ExternalGeometryIdProxy> ExternallyTaggedGeometryObjectProxy::get_ExternalId() {
  return shell(this).call(&Native::ExternallyTaggedGeometryBase::getExternalId);
}

int ExternallyTaggedNonBRepsProxy::get_Count() {
  return shell(this).call(&Native::ExternallyTaggedGeometryObjects::size);
}

}  // namespace Norvale::Tessary::Proxy
