#include "tessary/proxy/values/APIBlobProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(BlobProxy, Blob)

int BlobProxy::get_Size() { return shell(this).call(&Native::Blob::getSize); }

}  // namespace Norvale::Tessary::Proxy
