// A set that enumerates in insertion order, with managed element equality.
//
//   auto ids = gcnew<HashSet<Ref<ElementIdProxy>>>();
//   if (!ids->Add(id)) { /* already there: Equals said so */ }
//   for (const Ref<ElementIdProxy>& each : *ids) { ... }   // in the order they were added
//
// One thread at a time. Adding or removing while a range-for or ForEach walks the set raises
// InvalidOperationException at its next step.
#pragma once

#include <initializer_list>

#include "tessary/runtime/OrderedTable.h"

namespace System {

template <class T>
class HashSet : public virtual ISet<T> {
  struct Self {
    static const T& get(const T& item) { return item; }
  };
  using Table = detail::OrderedTable<T, T, Self>;

 public:
  using const_iterator = typename Table::const_iterator;

  HashSet() = default;
  explicit HashSet(int32_t capacity) : table_(capacity) {}
  HashSet(std::initializer_list<T> items) {
    for (const T& item : items) table_.insert(item);
  }

  int32_t get_Count() const override { return static_cast<int32_t>(table_.size()); }
  bool Add(const T& item) override { return table_.insert(item).second; }
  bool Contains(const T& item) const override { return table_.find(item) != nullptr; }
  bool Remove(const T& item) override { return table_.erase(item); }
  void Clear() override { table_.clear(); }
  // The visit gets its own copy of each item, so one that clears the set can still read it.
  void ForEach(FunctionRef<void(const T&)> visit) const override {
    for (const T& item : table_) {
      const T kept = item;
      visit(kept);
    }
  }

  const_iterator begin() const { return table_.begin(); }
  const_iterator end() const { return table_.end(); }

 private:
  Table table_;
};

}  // namespace System
