#pragma once
// Sets a variable for the lifetime of a scope and puts the previous value back on every exit.
//
//   TemporaryValueSetter<bool> executing(m_bExecuting, true);

#include <utility>

namespace Norvale::Tessary::Native {

template <class T>
class TemporaryValueSetter {
 public:
  TemporaryValueSetter(T& variable, T value)
      : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
  ~TemporaryValueSetter() { variable_ = std::move(previous_); }
  TemporaryValueSetter(const TemporaryValueSetter&) = delete;
  TemporaryValueSetter& operator=(const TemporaryValueSetter&) = delete;

 private:
  T& variable_;
  T previous_;
};

}  // namespace Norvale::Tessary::Native
