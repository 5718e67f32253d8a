// How collections compare and hash their elements and keys, as managed code would.
//
//   ManagedEquality<Ref<ElementIdProxy>>::Equals(a, b);   // a->Equals(b): the class decides
//   std::unordered_map<K, V, ManagedHash<K>, ManagedEqual<K>> index;
//
// References use the object's virtual Equals and GetHashCode; null equals only null and hashes to 0.
// Everything else, String and Guid included, uses == and std::hash: for String that is value equality and
// String::GetHashCode. Equals on a reference is only as thread-safe as the class's own Equals.
#pragma once

#include <cstddef>
#include <functional>

#include "tessary/runtime/Object.h"

namespace System {

template <class T>
struct ManagedEquality {
  static bool Equals(const T& a, const T& b) { return a == b; }
  static std::size_t Hash(const T& value) { return std::hash<T>{}(value); }
};

template <class X>
struct ManagedEquality<Ref<X>> {
  static bool Equals(const Ref<X>& a, const Ref<X>& b) {
    if (!a || !b) return !a && !b;
    return a.object() == b.object() || a.object()->Equals(b);
  }
  static std::size_t Hash(const Ref<X>& value) {
    return value ? static_cast<std::size_t>(static_cast<uint32_t>(value.object()->GetHashCode())) : 0;
  }
};

template <class T>
struct ManagedHash {
  std::size_t operator()(const T& value) const { return ManagedEquality<T>::Hash(value); }
};

template <class T>
struct ManagedEqual {
  bool operator()(const T& a, const T& b) const { return ManagedEquality<T>::Equals(a, b); }
};

}  // namespace System
