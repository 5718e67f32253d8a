// A dictionary that enumerates in insertion order, with managed key equality.
//
//   auto names = gcnew<Dictionary<Guid, String>>();
//   names->Add(id, "Level 1");                       // ArgumentException if id is there
//   String name;
//   if (names->TryGetValue(id, name)) { ... }
//   for (const auto& [key, value] : *names) { ... }  // in the order the keys were added
//
// A null String key raises ArgumentNullException ("key") on Add and set_Item. Removing a key keeps the
// order of the rest; setting the value of a key that is there keeps its place.
// One thread at a time. Adding or removing keys while a range-for or ForEach walks the dictionary raises
// InvalidOperationException at its next step; setting a value does not.
#pragma once

#include <type_traits>
#include <utility>

#include "tessary/runtime/OrderedTable.h"

namespace System {

template <class K, class V>
class Dictionary : public virtual IDictionary<K, V> {
  using Entry = KeyValuePair<K, V>;
  struct KeyOf {
    static const K& get(const Entry& entry) { return entry.Key; }
  };
  using Table = detail::OrderedTable<K, Entry, KeyOf>;

 public:
  using const_iterator = typename Table::const_iterator;

  // The keys alone, for range-for; valid while the dictionary is.
  class KeyView {
   public:
    class const_iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = K;
      using difference_type = std::ptrdiff_t;
      using pointer = const K*;
      using reference = const K&;
      const_iterator() = default;
      explicit const_iterator(typename Table::const_iterator at) : at_(at) {}
      const K& operator*() const { return at_->Key; }
      const K* operator->() const { return &at_->Key; }
      const_iterator& operator++() {
        ++at_;
        return *this;
      }
      friend bool operator==(const const_iterator&, const const_iterator&) = default;

     private:
      typename Table::const_iterator at_;
    };
    const_iterator begin() const { return const_iterator(table_->begin()); }
    const_iterator end() const { return const_iterator(table_->end()); }

   private:
    friend class Dictionary;
    explicit KeyView(const Table* table) : table_(table) {}
    const Table* table_;
  };

  Dictionary() = default;
  explicit Dictionary(int32_t capacity) : table_(capacity) {}

  int32_t get_Count() const override { return static_cast<int32_t>(table_.size()); }
  V get_Item(const K& key) const override { return at(key); }
  void set_Item(const K& key, V value) override {
    requireKey(key);
    if (Entry* entry = table_.find(key)) {
      entry->Value = std::move(value);
    } else {
      table_.insert(Entry{key, std::move(value)});
    }
  }
  void Add(const K& key, V value) override {
    requireKey(key);
    if (!table_.insert(Entry{key, std::move(value)}).second) detail::throwDuplicateKey(detail::describe(key));
  }
  bool ContainsKey(const K& key) const override { return table_.find(key) != nullptr; }
  bool TryGetValue(const K& key, V& value) const override {
    const Entry* entry = table_.find(key);
    if (!entry) return false;
    value = entry->Value;
    return true;
  }
  bool Remove(const K& key) override { return table_.erase(key); }
  void Clear() override { table_.clear(); }
  // The visit gets its own copy of each pair, so one that clears the dictionary can still read them.
  void ForEach(FunctionRef<void(const K&, const V&)> visit) const override {
    for (const Entry& entry : table_) {
      const Entry kept = entry;
      visit(kept.Key, kept.Value);
    }
  }

  // The value with this key, without a copy; KeyNotFoundException when absent.
  const V& at(const K& key) const {
    const Entry* entry = table_.find(key);
    if (!entry) detail::throwKeyNotFound(detail::describe(key));
    return entry->Value;
  }

  KeyView get_Keys() const { return KeyView(&table_); }
  const_iterator begin() const { return table_.begin(); }
  const_iterator end() const { return table_.end(); }

 private:
  // A text key must not be null, as in the managed dictionary.
  static void requireKey(const K& key) {
    if constexpr (std::is_same_v<K, String>) {
      if (key.IsNull()) detail::throwNullKey();
    }
  }

  Table table_;
};

}  // namespace System
