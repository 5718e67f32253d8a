// Identifiers that are one GUID each: failure definitions, external resource types, external services and
// performance adviser rules. Plain values.
#pragma once

#include "tessary/native/fundil/Values.h"

namespace Norvale::Tessary::Native {

template <class Kind>
class GuidId {
 public:
  constexpr GuidId() = default;
  constexpr explicit GuidId(const GUIDvalue& guid) : guid_(guid) {}
  constexpr const GUIDvalue& getGUID() const noexcept { return guid_; }
  friend constexpr auto operator<=>(const GuidId&, const GuidId&) = default;

 private:
  GUIDvalue guid_;
};

using FailureDefinitionId = GuidId<struct FailureDefinitionIdKind>;
using ExternalResourceType = GuidId<struct ExternalResourceTypeKind>;
using ExternalServiceId = GuidId<struct ExternalServiceIdKind>;
using PerformanceAdviserRuleId = GuidId<struct PerformanceAdviserRuleIdKind>;

}  // namespace Norvale::Tessary::Native
