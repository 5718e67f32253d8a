// The key of a posted failure message, by which the poster can find or withdraw it later.
#pragma once

#include <cstdint>

namespace Norvale::Tessary::Native {

class FailureMessageKey {
 public:
  explicit FailureMessageKey(std::int64_t key = -1) noexcept : key_(key) {}
  FailureMessageKey* copy() const { return new FailureMessageKey(*this); }

  std::int64_t getKey() const noexcept { return key_; }
  bool isValid() const noexcept { return key_ >= 0; }
  friend bool operator==(const FailureMessageKey&, const FailureMessageKey&) = default;

 private:
  std::int64_t key_;
};

}  // namespace Norvale::Tessary::Native
