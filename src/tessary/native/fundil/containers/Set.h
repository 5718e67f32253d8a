#pragma once
// crs_impl::Set: an ordered set that allocates nothing until its first insertion (see LazyTree.h).
//
//   crs_impl::Set<AString, AStringLessNoCase> names;
//   names.insert(AString(L"Wall"));
//   names.insert(AString(L"WALL"));  // not added: the same key ignoring case
//
// Threading: none; a set belongs to one thread at a time.

#include <functional>
#include <set>
#include <utility>

#include "tessary/native/fundil/containers/LazyTree.h"

namespace Norvale::Tessary::Native::crs_impl {

template <class Key, class Compare = std::less<Key>>
class Set : public crs::_LazyTree<std::set<Key, Compare, tnallc<Key>>> {
  using Base = crs::_LazyTree<std::set<Key, Compare, tnallc<Key>>>;

 public:
  using typename Base::iterator;

  Set() noexcept = default;
  Set(const Set& source) = default;
  Set(Set& source) noexcept : Base(static_cast<Base&>(source)) {}
  Set(Set&& source) noexcept : Base(static_cast<Base&>(source)) {}
  Set& operator=(const Set& source) = default;
  Set& operator=(Set&& source) noexcept = default;
  Set& operator=(Set&) = delete;

  // Returns the element equal to value and whether value was new.
  std::pair<iterator, bool> insert(const Key& value) { return emplace(value); }
  std::pair<iterator, bool> insert(Key&& value) { return emplace(std::move(value)); }

 private:
  template <class V>
  std::pair<iterator, bool> emplace(V&& value) {
    this->_init();
    auto [position, inserted] = this->_tree()->insert(std::forward<V>(value));
    return {iterator(nullptr, position), inserted};
  }
};

static_assert(sizeof(Set<int>) == sizeof(void*));

}  // namespace Norvale::Tessary::Native::crs_impl

namespace Norvale::Tessary::Native {

template <class Key, class Compare>
struct is_relocatable<crs_impl::Set<Key, Compare>> : std::true_type {};

}  // namespace Norvale::Tessary::Native
