// The foundation's small value types that cross into managed code by copy.
//
//   XYZ corner{1.0, 2.0, 0.0};
//   GUIDvalue id{0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}};
//   ATime saved(1767225600);   // seconds since 1970-01-01 00:00:00 UTC; ATime() is "no time"
//
// All are plain values: copied, compared and moved bitwise on any thread.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace Norvale::Tessary::Native {

struct XYZ {
  double x = 0, y = 0, z = 0;
  friend constexpr bool operator==(const XYZ&, const XYZ&) = default;
  friend constexpr auto operator<=>(const XYZ&, const XYZ&) = default;
};

// A colour packed in 32 bits.
struct AColor {
  std::uint32_t value = 0;
  friend constexpr bool operator==(const AColor&, const AColor&) = default;
};

struct GUIDvalue {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};
  friend constexpr bool operator==(const GUIDvalue&, const GUIDvalue&) = default;
  friend constexpr auto operator<=>(const GUIDvalue&, const GUIDvalue&) = default;
};

class ATime {
 public:
  constexpr ATime() = default;
  constexpr explicit ATime(std::int64_t secondsSince1970) : seconds_(secondsSince1970), set_(true) {}
  constexpr std::int64_t seconds() const noexcept { return seconds_; }
  friend constexpr bool operator==(const ATime&, const ATime&) = default;

 private:
  std::int64_t seconds_ = 0;
  bool set_ = false;  // a default time differs from the epoch itself
};

// A workset number; -1 is the invalid workset.
class PartitionId {
 public:
  constexpr PartitionId() = default;
  constexpr explicit PartitionId(std::int32_t value) : value_(value) {}
  constexpr std::int32_t asInteger() const noexcept { return value_; }
  friend constexpr auto operator<=>(const PartitionId&, const PartitionId&) = default;

 private:
  std::int32_t value_ = -1;
};

// Where an element of a linked model is: the link instance and the element within it.
class ForeignElemRef {
 public:
  constexpr ForeignElemRef() = default;
  constexpr explicit ForeignElemRef(std::int64_t linkInstance) : linkInstance_(linkInstance) {}
  constexpr std::int64_t linkInstance() const noexcept { return linkInstance_; }
  friend constexpr bool operator==(const ForeignElemRef&, const ForeignElemRef&) = default;

 private:
  std::int64_t linkInstance_ = -1;
};

struct HostOrLinkElementId {
  std::int64_t elementId = -1;
  ForeignElemRef link;
  friend constexpr bool operator==(const HostOrLinkElementId&, const HostOrLinkElementId&) = default;
};

}  // namespace Norvale::Tessary::Native
