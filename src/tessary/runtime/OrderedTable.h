// The hash table under HashSet and Dictionary: entries in insertion order, found through a hash index.
//
// Entries live in a vector in the order they were added; removal leaves a hole, which enumeration skips,
// and the vector is compacted once holes outnumber entries. The index maps each key, compared as
// ManagedEquality says, to its slot. One thread at a time.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tessary/runtime/Collections.h"

namespace System::detail {

// KeyOf::get(entry) gives the entry's key.
template <class Key, class Entry, class KeyOf>
class OrderedTable {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    const_iterator() = default;
    // A step or a look after the table's membership changed raises: the entry may be gone.
    const Entry& operator*() const {
      if (table_->version_ != version_) throwCollectionModified();
      return *table_->slots_[slot_];
    }
    const Entry* operator->() const { return &**this; }
    const_iterator& operator++() {
      if (table_->version_ != version_) throwCollectionModified();
      slot_ = table_->next(slot_ + 1);
      return *this;
    }
    const_iterator operator++(int) {
      auto before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.slot_ == b.slot_; }

   private:
    friend class OrderedTable;
    const_iterator(const OrderedTable* table, std::size_t slot)
        : table_(table), slot_(slot), version_(table->version_) {}
    const OrderedTable* table_ = nullptr;
    std::size_t slot_ = 0;
    uint32_t version_ = 0;
  };

  explicit OrderedTable(int32_t capacity = 0) {
    if (capacity < 0) throwNegativeCapacity();
    slots_.reserve(static_cast<std::size_t>(capacity));
    index_.reserve(static_cast<std::size_t>(capacity));
  }

  std::size_t size() const noexcept { return index_.size(); }

  const Entry* find(const Key& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &*slots_[found->second];
  }
  Entry* find(const Key& key) { return const_cast<Entry*>(std::as_const(*this).find(key)); }

  // Adds the entry unless its key is there; returns the entry with that key and whether it is new.
  std::pair<Entry*, bool> insert(Entry entry) {
    auto [position, added] = index_.try_emplace(KeyOf::get(entry), slots_.size());
    if (!added) return {&*slots_[position->second], false};
    try {
      slots_.emplace_back(std::move(entry));
    } catch (...) {
      index_.erase(position);
      throw;
    }
    ++version_;
    return {&*slots_.back(), true};
  }

  bool erase(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    slots_[found->second].reset();
    index_.erase(found);
    ++holes_;
    ++version_;
    if (holes_ > 8 && holes_ > index_.size()) compact();
    return true;
  }

  void clear() {
    slots_.clear();
    index_.clear();
    holes_ = 0;
    ++version_;
  }

  const_iterator begin() const { return const_iterator(this, next(0)); }
  const_iterator end() const { return const_iterator(this, slots_.size()); }

 private:
  std::size_t next(std::size_t slot) const {
    while (slot < slots_.size() && !slots_[slot]) ++slot;
    return slot;
  }

  void compact() {
    std::size_t kept = 0;
    for (auto& slot : slots_) {
      if (!slot) continue;
      index_.find(KeyOf::get(*slot))->second = kept;
      if (&slots_[kept] != &slot) slots_[kept] = std::move(slot);
      ++kept;
    }
    slots_.resize(kept);
    holes_ = 0;
  }

  std::vector<std::optional<Entry>> slots_;
  std::unordered_map<Key, std::size_t, ManagedHash<Key>, ManagedEqual<Key>> index_;
  std::size_t holes_ = 0;
  uint32_t version_ = 0;
};

}  // namespace System::detail
