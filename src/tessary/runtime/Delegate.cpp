/*
 * Builds, combines, splits and compares delegates that stay unchanged once made. A delegate holds
 * either one target or a flat list of two or more single-target delegates; Combine and Remove
 * flatten their inputs through appendSingles and return an existing delegate or a new one.
 * Identity rests on the address of the target throughout.
 */
#include "tessary/runtime/Delegate.h"

#include <algorithm>

#include "tessary/runtime/Exception.h"

namespace System {

namespace detail {
void throwDelegateTypeMismatch() { throw ArgumentException("Delegates must be of the same type."); }
}  // namespace detail

Ref<Delegate> Delegate::Single(std::shared_ptr<const detail::DelegateTarget> target) {
  if (!target) throw ArgumentNullException("target");
  return Ref<Delegate>::adopt(new Delegate(std::move(target)));
}

// Keeps lists flat: a multicast delegate adds its members, not itself, so list entries can be read
// through target_ without a null check.
void Delegate::appendSingles(std::vector<Ref<Delegate>>& out, const Ref<Delegate>& d) {
  if (d->target_) {
    out.push_back(d);
  } else {
    out.insert(out.end(), d->list_.begin(), d->list_.end());
  }
}

Ref<Delegate> Delegate::Combine(const Ref<Delegate>& a, const Ref<Delegate>& b) {
  if (!a) return b;
  if (!b) return a;
  // Checked before merging, because targetType looks only at the first entry of a list and relies
  // on the rest having the same type.
  if (a->targetType() != b->targetType()) detail::throwDelegateTypeMismatch();
  std::vector<Ref<Delegate>> list;
  list.reserve((a->target_ ? 1 : a->list_.size()) + (b->target_ ? 1 : b->list_.size()));
  appendSingles(list, a);
  appendSingles(list, b);
  return Ref<Delegate>::adopt(new Delegate(std::move(list)));
}

Ref<Delegate> Delegate::Remove(const Ref<Delegate>& source, const Ref<Delegate>& value) {
  if (!source || !value || source->targetType() != value->targetType()) return source;
  std::vector<Ref<Delegate>> from;
  std::vector<Ref<Delegate>> run;
  appendSingles(from, source);
  appendSingles(run, value);
  if (run.size() > from.size()) return source;
  auto sameTarget = [](const Ref<Delegate>& x, const Ref<Delegate>& y) { return x->target_ == y->target_; };
  // The last match wins: taking [A, B] from [A, B, A, B] erases from index 2 and leaves the first
  // pair. [A, C] isn't found in [A, B, C], as the run must be contiguous.
  auto last = std::find_end(from.begin(), from.end(), run.begin(), run.end(), sameTarget);
  if (last == from.end()) return source;
  from.erase(last, last + static_cast<std::ptrdiff_t>(run.size()));
  if (from.empty()) return nullptr;
  // A lone survivor is returned as it is, since a list must hold at least two entries.
  if (from.size() == 1) return from.front();
  return Ref<Delegate>::adopt(new Delegate(std::move(from)));
}

std::vector<Ref<Delegate>> Delegate::GetInvocationList() const {
  if (target_) return {ref(const_cast<Delegate*>(this))};
  return list_;
}

bool Delegate::Equals(const Ref<Object>& other) const {
  const auto* that = dynamic_cast<const Delegate*>(other.get());
  if (!that) return false;
  if (that == this) return true;
  // If just one side is multicast its target_ is null, so the two compare unequal.
  if (target_ || that->target_) return target_ == that->target_;
  return std::equal(list_.begin(), list_.end(), that->list_.begin(), that->list_.end(),
                    [](const Ref<Delegate>& x, const Ref<Delegate>& y) { return x->target_ == y->target_; });
}

int32_t Delegate::GetHashCode() const {
  std::size_t hash = 0;
  // Hashes the same target addresses in the same order as Equals compares them, so equal delegates
  // get equal hashes.
  forEachTarget([&](const detail::DelegateTarget& t) { hash = hash * 31 + std::hash<const void*>{}(&t); });
  return static_cast<int32_t>(hash ^ (hash >> 32));
}

}  // namespace System
