#pragma once
// The id of an element in a model database: a 64-bit value, -1 for "no element". A plain value that can be
// copied, compared, hashed and moved bitwise freely on any thread.
//
//   ElementId wall{12345};
//   if (wall.isValid()) ...

#include <compare>
#include <cstdint>
#include <functional>

namespace Norvale::Tessary::Native {

class ElementId {
 public:
  static constexpr std::int64_t kInvalidValue = -1;

  constexpr ElementId() = default;
  constexpr explicit ElementId(std::int64_t value) : m_value(value) {}

  static constexpr ElementId invalid() { return ElementId(); }

  constexpr std::int64_t value() const { return m_value; }
  constexpr bool isValid() const { return m_value != kInvalidValue; }

  friend constexpr auto operator<=>(ElementId, ElementId) = default;

 private:
  std::int64_t m_value = kInvalidValue;
};

}  // namespace Norvale::Tessary::Native

template <>
struct std::hash<Norvale::Tessary::Native::ElementId> {
  std::size_t operator()(Norvale::Tessary::Native::ElementId id) const noexcept {
    return std::hash<std::int64_t>{}(id.value());
  }
};
