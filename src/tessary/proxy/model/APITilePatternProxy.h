// TilePatternProxy: a tile pattern of divided surfaces. Its two getters are written by hand: they translate
// failures like every member but check no receiver.
#pragma once

#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

enum class TilePatternKindProxy : std::int32_t {
  None = 0,
  Rectangle = 1,
  Rhomboid = 2,
  Hexagon = 3,
  Triangle = 4,
  Octagon = 5
};

class TilePatternProxy final : public DerivedProxy<TilePatternProxy, Native::TilePatternType, ElementProxy> {
  TESSARY_PROXY_CLASS("DB", TilePatternProxy, TilePatternType)

 public:
  using DerivedProxy::DerivedProxy;
  TilePatternKindProxy get_TilePatternType();
  int32_t get_TilesPerSeedNode();
  Native::TilePatternType* nativeObject() const;
};

}  // namespace Norvale::Tessary::Proxy
