#pragma once
// crs::Map: an ordered map that allocates nothing until its first insertion (see LazyTree.h).
//
//   crs::Map<ElementId, AString> names;
//   names[ElementId{7}] = AString(L"Door");  // operator[] adds a missing key
//   names.insert({ElementId{7}, AString(L"Window")});  // false: the key keeps "Door"
//
// Threading: none; a map belongs to one thread at a time.

#include <functional>
#include <map>
#include <utility>

#include "tessary/native/fundil/containers/LazyTree.h"

namespace Norvale::Tessary::Native::crs {

template <class Key, class Value, class Compare = std::less<Key>>
class Map : public _LazyTree<std::map<Key, Value, Compare, tnallc<std::pair<const Key, Value>>>> {
  using Base = _LazyTree<std::map<Key, Value, Compare, tnallc<std::pair<const Key, Value>>>>;

 public:
  using typename Base::iterator;
  using typename Base::value_type;
  using mapped_type = Value;

  Map() noexcept = default;
  Map(const Map& source) = default;
  Map(Map& source) noexcept : Base(static_cast<Base&>(source)) {}
  Map(Map&& source) noexcept : Base(static_cast<Base&>(source)) {}
  Map& operator=(const Map& source) = default;
  Map& operator=(Map&& source) noexcept = default;
  Map& operator=(Map&) = delete;

  // Inserts the pair unless its key is present; returns the key's element and whether the pair went in.
  std::pair<iterator, bool> insert(const value_type& pair) { return emplace(pair); }
  std::pair<iterator, bool> insert(value_type&& pair) { return emplace(std::move(pair)); }

  // The key's value; a missing key is added with a value-initialised value.
  Value& operator[](const Key& key) {
    this->_init();
    return (*this->_tree())[key];
  }
  Value& operator[](Key&& key) {
    this->_init();
    return (*this->_tree())[std::move(key)];
  }

 private:
  template <class P>
  std::pair<iterator, bool> emplace(P&& pair) {
    this->_init();
    auto [position, inserted] = this->_tree()->emplace(std::forward<P>(pair));
    return {iterator(nullptr, position), inserted};
  }
};

static_assert(sizeof(Map<int, int>) == sizeof(void*));

}  // namespace Norvale::Tessary::Native::crs

namespace Norvale::Tessary::Native {

template <class Key, class Value, class Compare>
struct is_relocatable<crs::Map<Key, Value, Compare>> : std::true_type {};

}  // namespace Norvale::Tessary::Native
