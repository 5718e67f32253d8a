// A 128-bit identifier, laid out and printed as the managed Guid is.
//
//   Guid id("0f8fad5b-d9cb-469f-a165-70867728950e");   // also "{...}" and 32 bare hex digits
//   id.ToString();                                     // "0f8fad5b-d9cb-469f-a165-70867728950e"
//   Guid fresh = Guid::NewGuid();                      // random, version 4
//
// A plain value: copy it freely between threads. NewGuid may be called on any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "tessary/runtime/String.h"

namespace System {

class Guid {
 public:
  constexpr Guid() noexcept = default;  // Empty: all zero
  constexpr Guid(uint32_t a, uint16_t b, uint16_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g, uint8_t h, uint8_t i,
                 uint8_t j, uint8_t k) noexcept
      : a_(a), b_(b), c_(c), d_{d, e, f, g, h, i, j, k} {}
  // Bytes as ToByteArray gives them: the first three fields little-endian, the last eight in order.
  explicit Guid(const std::array<uint8_t, 16>& bytes) noexcept;
  // The "D", "B" ({D}) or "N" (32 hex digits) form, in either case. FormatException otherwise;
  // ArgumentNullException for a null string.
  explicit Guid(const String& text);

  static const Guid Empty;
  static Guid NewGuid();

  std::array<uint8_t, 16> ToByteArray() const noexcept;
  uint32_t a() const noexcept { return a_; }
  uint16_t b() const noexcept { return b_; }
  uint16_t c() const noexcept { return c_; }
  // The last eight bytes, d to k.
  const std::array<uint8_t, 8>& tail() const noexcept { return d_; }

  String ToString() const;  // "D" form, lowercase
  int32_t GetHashCode() const noexcept;

  friend constexpr bool operator==(const Guid&, const Guid&) noexcept = default;
  // Field by field, as the managed CompareTo orders them.
  friend constexpr auto operator<=>(const Guid&, const Guid&) noexcept = default;

 private:
  uint32_t a_ = 0;
  uint16_t b_ = 0;
  uint16_t c_ = 0;
  std::array<uint8_t, 8> d_{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace System

template <>
struct std::hash<System::Guid> {
  std::size_t operator()(const System::Guid& g) const noexcept {
    return static_cast<std::size_t>(static_cast<uint32_t>(g.GetHashCode()));
  }
};
