#include "tessary/proxy/values/APIAssetProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(AssetProxy, RenderingAsset)

String AssetProxy::get_Name() { return shell(this).call(&Native::RenderingAsset::getName); }

}  // namespace Norvale::Tessary::Proxy
