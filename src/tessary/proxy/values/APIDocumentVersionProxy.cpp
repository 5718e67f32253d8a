#include "tessary/proxy/values/APIDocumentVersionProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"

namespace Norvale::Tessary::Proxy {

System::Guid DocumentVersionProxy::get_VersionGUID() {
  return shell(this).call(&Native::DocumentVersion::getVersionGUID);
}
int DocumentVersionProxy::get_NumberOfSaves() { return shell(this).call(&Native::DocumentVersion::getNumberOfSaves); }

}  // namespace Norvale::Tessary::Proxy
