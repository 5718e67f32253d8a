// A non-owning reference to a callable, for callbacks that run before the call that takes them returns.
//
//   void ForEach(FunctionRef<void(const T&)> visit) const;
//   list->ForEach([&](const T& item) { total += item; });
//
// It holds the callable's address and one function pointer: no allocation, no copy of the callable. The
// callable must outlive every call through the reference, so never store one. Plain functions are passed
// by address (&f). Calls are as thread-safe as the callable they reach.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace System {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  // NOLINTBEGIN(bugprone-forwarding-reference-overload): the constraint keeps FunctionRef itself out
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_object_v<std::remove_reference_t<F>> &&
           std::is_invocable_r_v<R, std::remove_reference_t<F>&, Args...>) FunctionRef(F&& f)
  noexcept  // NOLINT: implicit, as a callback parameter should be
      : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* callable, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(callable))(std::forward<Args>(args)...);
        }) {}
  // NOLINTEND(bugprone-forwarding-reference-overload)

  R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  void* callable_;
  R (*call_)(void*, Args...);
};

}  // namespace System
