#pragma once
// AddedInOrder: values kept in the order they were added and found by their key. Adding, finding and removing,
// from anywhere in the order, each cost O(log n); walking the values costs O(n) in the order of addition.
//
//   AddedInOrder<GUIDvalue, std::unique_ptr<IExternalServer>> servers;
//   servers.add(id, std::move(server));   // false, and nothing taken, when the id is there already
//   servers.find(id);                     // the value's address, or null
//   servers.take(id);                     // the value, out of the order; the others keep theirs
//
// A value's address stays the same until it is taken. Threading: the owner's; nothing here takes a lock.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvale::Tessary::Native {

template <class Key, class Value>
class AddedInOrder {
 public:
  AddedInOrder() = default;
  AddedInOrder(const AddedInOrder&) = delete;
  AddedInOrder& operator=(const AddedInOrder&) = delete;

  std::size_t size() const noexcept { return byKey_.size(); }
  bool empty() const noexcept { return byKey_.empty(); }
  bool contains(const Key& key) const { return byKey_.count(key) != 0; }

  Value* find(const Key& key) noexcept {
    auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : &found->second.value;
  }
  const Value* find(const Key& key) const noexcept {
    auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : &found->second.value;
  }

  // Adds the value last; false when the key is there already. Value is moved from only once nothing can fail:
  // it is left as it was when this returns false or throws.
  bool add(const Key& key, Value&& value) {
    if (contains(key)) return false;
    auto order =
        order_.emplace_hint(order_.end(), next_, typename ByKey::iterator());  // a failure here changes nothing
    try {
      order->second = byKey_.try_emplace(key, next_, std::move(value)).first;
    } catch (...) {
      order_.erase(order);
      throw;
    }
    ++next_;
    return true;
  }

  // The value under key, out of the order; nothing when there is none.
  std::optional<Value> take(const Key& key) {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return std::nullopt;
    std::optional<Value> taken(std::move(found->second.value));
    order_.erase(found->second.turn);
    byKey_.erase(found);
    return taken;
  }

  // The keys in the order of addition.
  std::vector<Key> keys() const {
    std::vector<Key> all;
    all.reserve(order_.size());
    for (const auto& [turn, entry] : order_) all.push_back(entry->first);
    return all;
  }

  // Calls visit(key, value) for each, in the order of addition; visit must not add or take.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const auto& [turn, entry] : order_) visit(entry->first, std::as_const(entry->second.value));
  }

 private:
  struct Slot {
    Slot(std::uint64_t t, Value&& v) noexcept(std::is_nothrow_move_constructible_v<Value>)
        : turn(t), value(std::move(v)) {}
    std::uint64_t turn;
    Value value;
  };
  using ByKey = std::map<Key, Slot>;
  ByKey byKey_;
  std::map<std::uint64_t, typename ByKey::iterator> order_;  // map nodes never move, so these stay good
  std::uint64_t next_ = 0;
};

}  // namespace Norvale::Tessary::Native
