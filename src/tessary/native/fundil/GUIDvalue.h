#pragma once
// A 128-bit globally unique identifier as a plain value: sixteen bytes in the order they are written,
// compared byte by byte. The nil value is all zero.
//
//   GUIDvalue id({0x4f, 0x2a, ...});

#include <array>
#include <compare>
#include <cstdint>

namespace Norvale::Tessary::Native {

class GUIDvalue {
 public:
  using Bytes = std::array<std::uint8_t, 16>;
  constexpr GUIDvalue() noexcept = default;
  constexpr explicit GUIDvalue(const Bytes& bytes) noexcept : bytes_(bytes) {}

  constexpr const Bytes& bytes() const noexcept { return bytes_; }
  constexpr bool isNil() const noexcept { return *this == GUIDvalue(); }
  friend constexpr auto operator<=>(const GUIDvalue&, const GUIDvalue&) = default;

 private:
  Bytes bytes_{};
};

}  // namespace Norvale::Tessary::Native
