#include "tessary/proxy/model/APITilePatternProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityManaged.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(TilePatternProxy, TilePatternType)

Native::TilePatternType* TilePatternProxy::nativeObject() const {
  return TessaryDBAPIUtilityManaged::downcast<Native::TilePatternType>(ElementProxy::nativeObject());
}

TilePatternKindProxy TilePatternProxy::get_TilePatternType() {
  return shell(this).uncheckedCall(&Native::TilePatternType::getTilePatternType);
}

int32_t TilePatternProxy::get_TilesPerSeedNode() {
  return shell(this).uncheckedCall(&Native::TilePatternType::getTilesPerSeedNode);
}

}  // namespace Norvale::Tessary::Proxy
