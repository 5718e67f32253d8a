// Multicast delegates with identity, and EventHandler, the typed handle that events take.
//
//   EventHandler<DocumentSavingEventArgsProxy> onSaving{[](Ref<Object>, Ref<DocumentSavingEventArgsProxy> args) {
//     args->Cancel();
//   }};
//   auto both = onSaving + logSaving;   // one list: onSaving, then logSaving
//   both -= onSaving;                   // removes the last run equal to onSaving's list
//   both.Invoke(sender, args);          // every target, in order
//
// A single-target delegate is equal only to itself and its copies: it wraps a callable made once, and a
// second delegate made from the same lambda is a different delegate that Remove won't take away.
// Multicast delegates are equal when their lists are. Delegates never change once made, so they may be
// shared and invoked on any thread; an EventHandler variable, like any C++ variable, belongs to one thread at
// a time.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "tessary/runtime/Object.h"

namespace System {

namespace detail {
// One invocation target: a callable, made once. Its dynamic type stands for the delegate's type.
struct DelegateTarget {
  virtual ~DelegateTarget() = default;
};
[[noreturn]] void throwDelegateTypeMismatch();
}  // namespace detail

class Delegate final : public virtual Object {
 public:
  // Null-tolerant: a's list, then b's. ArgumentException when they were made for different types.
  static Ref<Delegate> Combine(const Ref<Delegate>& a, const Ref<Delegate>& b);
  // Removes the last run of source's list that equals value's whole list. Returns source itself when there
  // is none, and null when nothing is left.
  static Ref<Delegate> Remove(const Ref<Delegate>& source, const Ref<Delegate>& value);
  // The single-target delegates, in invocation order.
  std::vector<Ref<Delegate>> GetInvocationList() const;

  bool Equals(const Ref<Object>& other) const override;
  int32_t GetHashCode() const override;

  // For the typed faces: a new single-target delegate, and a walk over the targets in order.
  static Ref<Delegate> Single(std::shared_ptr<const detail::DelegateTarget> target);
  [[gnu::always_inline]] const std::type_info& targetType() const noexcept {
    const detail::DelegateTarget& target = *(target_ ? target_ : list_.front()->target_);
    return typeid(target);
  }
  // Visits each single-target delegate in invocation order without copying the list. A delegate never
  // changes, so the walk sees the list as it was when it began, whatever is combined or removed meanwhile.
  template <class Visit>
  void forEachInvocation(Visit&& visit) const {
    if (target_) {
      visit(*this);
    } else {
      for (const Ref<Delegate>& single : list_) visit(*single);
    }
  }
  // The target of a single-target delegate.
  const detail::DelegateTarget& singleTarget() const noexcept {
    assert(target_);
    return *target_;
  }
  template <class Visit>
  void forEachTarget(Visit&& visit) const {
    if (target_) {
      visit(*target_);
    } else {
      for (const Ref<Delegate>& single : list_) visit(*single->target_);
    }
  }

 private:
  explicit Delegate(std::shared_ptr<const detail::DelegateTarget> target) noexcept : target_(std::move(target)) {}
  explicit Delegate(std::vector<Ref<Delegate>> list) noexcept : list_(std::move(list)) {}
  static void appendSingles(std::vector<Ref<Delegate>>& out, const Ref<Delegate>& d);

  std::shared_ptr<const detail::DelegateTarget> target_;  // set for a single-target delegate
  std::vector<Ref<Delegate>> list_;                       // otherwise two or more single-target delegates
};

// A nullable value over a delegate whose targets take (sender, args).
template <class TArgs>
class EventHandler {
  struct Target final : detail::DelegateTarget {
    template <class F>
    // Never copied: a target lives in its delegate's shared block.
    explicit Target(F&& f) : call(std::forward<F>(f)) {}  // NOLINT(bugprone-forwarding-reference-overload)
    std::function<void(const Ref<Object>&, const Ref<TArgs>&)> call;
  };

 public:
  EventHandler() noexcept = default;
  EventHandler(std::nullptr_t) noexcept {}
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, EventHandler> &&
           !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
           std::is_invocable_v<std::remove_cvref_t<F>&, const Ref<Object>&, const Ref<TArgs>&>)
      EventHandler(F&& callable)  // NOLINT: implicit, so that add_X({[](...) {...}}) reads plainly
      : delegate_(Delegate::Single(std::make_shared<const Target>(std::forward<F>(callable)))) {}

  // The typed face of a delegate taken from an invocation list; ArgumentException when it was made for
  // another type.
  static EventHandler FromDelegate(const Ref<Delegate>& d) {
    if (d && d->targetType() != typeid(Target)) detail::throwDelegateTypeMismatch();
    EventHandler handler;
    handler.delegate_ = d;
    return handler;
  }

  const Ref<Delegate>& get() const noexcept { return delegate_; }
  explicit operator bool() const noexcept { return static_cast<bool>(delegate_); }
  std::vector<Ref<Delegate>> GetInvocationList() const {
    return delegate_ ? delegate_->GetInvocationList() : std::vector<Ref<Delegate>>();
  }

  // Calls one single-target delegate of a list already seen as this type, as a walk over the list meets it.
  // The type is not asked again: a list made only by combining handlers of this type holds nothing else,
  // since Combine refuses mixed types, and any other list is seen through FromDelegate first.
  static void InvokeOne(const Delegate& single, const Ref<Object>& sender, const Ref<TArgs>& args) {
    assert(single.targetType() == typeid(Target));
    static_cast<const Target&>(single.singleTarget()).call(sender, args);
  }

  // Calls every target in order; an exception stops the rest and propagates.
  void Invoke(const Ref<Object>& sender, const Ref<TArgs>& args) const {
    Ref<Delegate> keep = delegate_;  // a target that unsubscribes this very handler mustn't free the list
    if (keep)
      keep->forEachTarget([&](const detail::DelegateTarget& t) { static_cast<const Target&>(t).call(sender, args); });
  }

  static EventHandler Combine(const EventHandler& a, const EventHandler& b) {
    return FromDelegate(Delegate::Combine(a.delegate_, b.delegate_));
  }
  static EventHandler Remove(const EventHandler& source, const EventHandler& value) {
    return FromDelegate(Delegate::Remove(source.delegate_, value.delegate_));
  }
  friend EventHandler operator+(const EventHandler& a, const EventHandler& b) { return Combine(a, b); }
  friend EventHandler operator-(const EventHandler& a, const EventHandler& b) { return Remove(a, b); }
  EventHandler& operator+=(const EventHandler& other) { return *this = Combine(*this, other); }
  EventHandler& operator-=(const EventHandler& other) { return *this = Remove(*this, other); }

  friend bool operator==(const EventHandler& a, std::nullptr_t) noexcept { return !a.delegate_; }
  friend bool operator==(const EventHandler& a, const EventHandler& b) {
    return a.delegate_ && b.delegate_ ? a.delegate_->Equals(b.delegate_) : !a.delegate_ && !b.delegate_;
  }

 private:
  Ref<Delegate> delegate_;
};

}  // namespace System
