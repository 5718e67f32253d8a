// A growable list with the managed List's checks and comparisons.
//
//   auto views = gcnew<List<Ref<ViewProxy>>>(16);   // capacity
//   views->Add(view);
//   for (const Ref<ViewProxy>& each : *views) { ... }
//
// One thread at a time. Index errors raise ArgumentOutOfRangeException ("index"); adding, inserting or
// removing while a range-for or ForEach walks the list raises InvalidOperationException at its next step, and
// an iterator read after such a change raises it too. A list holds at most 2^31 - 1 elements; adding past that
// raises OutOfMemoryException.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "tessary/runtime/Collections.h"

namespace System {

template <class T>
class List : public virtual IList<T> {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    // const T&, except for List<bool>, whose packed storage hands out each value as a bool.
    using reference = typename std::vector<T>::const_reference;

    const_iterator() = default;
    // A step or a look after the list changed raises: the element may be gone.
    reference operator*() const {
      if (list_->version_ != version_) detail::throwCollectionModified();
      return list_->items_[index_];
    }
    const T* operator->() const requires std::is_reference_v<reference> { return &**this; }
    const_iterator& operator++() {
      if (list_->version_ != version_) detail::throwCollectionModified();
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      auto before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

   private:
    friend class List;
    const_iterator(const List* list, std::size_t index) : list_(list), index_(index), version_(list->version_) {}
    const List* list_ = nullptr;
    std::size_t index_ = 0;
    uint32_t version_ = 0;
  };

  List() = default;
  explicit List(int32_t capacity) {
    if (capacity < 0) detail::throwNegativeCapacity();
    items_.reserve(static_cast<std::size_t>(capacity));
  }
  List(std::initializer_list<T> items) : items_(items) {}

  int32_t get_Count() const override { return static_cast<int32_t>(items_.size()); }
  int32_t get_Capacity() const {
    return static_cast<int32_t>(std::min<std::size_t>(items_.capacity(), detail::kMaxCount));
  }

  bool Add(const T& item) override {
    makeRoom();
    items_.push_back(item);
    ++version_;
    return true;
  }
  // Takes an item that its caller no longer needs, such as a converted element, without copying it.
  bool Add(T&& item) {
    makeRoom();
    items_.push_back(std::move(item));
    ++version_;
    return true;
  }
  T get_Item(int32_t index) const override { return items_[checked(index)]; }
  void set_Item(int32_t index, T value) override { items_[checked(index)] = std::move(value); }
  void Insert(int32_t index, T item) override {
    if (index < 0 || index > get_Count()) detail::throwIndexOutOfRange();
    makeRoom();
    items_.insert(items_.begin() + index, std::move(item));
    ++version_;
  }
  void RemoveAt(int32_t index) override {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked(index)));
    ++version_;
  }
  bool Remove(const T& item) override {
    int32_t index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }
  int32_t IndexOf(const T& item) const override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (ManagedEquality<T>::Equals(items_[i], item)) return static_cast<int32_t>(i);
    return -1;
  }
  bool Contains(const T& item) const override { return IndexOf(item) >= 0; }
  void Clear() override {
    items_.clear();
    ++version_;
  }
  // The visit gets its own copy of each element, so one that clears the list or removes the element it was
  // given can still read it; the walk then raises before its next step.
  void ForEach(FunctionRef<void(const T&)> visit) const override {
    const uint32_t version = version_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const T item = items_[i];
      visit(item);
      if (version_ != version) detail::throwCollectionModified();
    }
  }

  // The elements, contiguous, valid until the list next changes size.
  const T* data() const noexcept { return items_.data(); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, items_.size()); }

 private:
  // The count is an int32_t, as the managed list's is.
  void makeRoom() const {
    if (items_.size() >= detail::kMaxCount) detail::throwTooManyElements();
  }
  std::size_t checked(int32_t index) const {
    if (index < 0 || index >= get_Count()) detail::throwIndexOutOfRange();
    return static_cast<std::size_t>(index);
  }

  std::vector<T> items_;
  uint32_t version_ = 0;
};

}  // namespace System
