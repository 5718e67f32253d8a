// The managed collection interfaces, and what List, HashSet and Dictionary share.
//
//   Ref<ICollection<Ref<ElementIdProxy>>> ids = gcnew<List<Ref<ElementIdProxy>>>();
//   ids->Add(id);
//   ids->ForEach([&](const Ref<ElementIdProxy>& each) { ... });   // no allocation per element
//
// Elements and keys compare as ManagedEquality says. Collections are not synchronised: one thread at a time,
// like any C++ container. Changing a collection's membership while it is enumerated raises
// InvalidOperationException at the enumerator's next step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "tessary/runtime/FunctionRef.h"
#include "tessary/runtime/ManagedEquality.h"
#include "tessary/runtime/Object.h"
#include "tessary/runtime/String.h"

namespace System {

template <class T>
class ICollection : public virtual Object {
 public:
  virtual int32_t get_Count() const = 0;
  // True when the item was added: always for a list, only for a new item in a set.
  virtual bool Add(const T& item) = 0;
  virtual bool Contains(const T& item) const = 0;
  virtual bool Remove(const T& item) = 0;  // false when it wasn't there
  virtual void Clear() = 0;
  virtual void ForEach(FunctionRef<void(const T&)> visit) const = 0;
};

template <class T>
class IList : public virtual ICollection<T> {
 public:
  virtual T get_Item(int32_t index) const = 0;
  virtual void set_Item(int32_t index, T value) = 0;
  virtual void Insert(int32_t index, T item) = 0;
  virtual void RemoveAt(int32_t index) = 0;
  virtual int32_t IndexOf(const T& item) const = 0;  // -1 when absent
};

template <class T>
class ISet : public virtual ICollection<T> {};

template <class K, class V>
struct KeyValuePair {
  K Key;
  V Value;
};

template <class K, class V>
class IDictionary : public virtual Object {
 public:
  virtual int32_t get_Count() const = 0;
  virtual V get_Item(const K& key) const = 0;  // KeyNotFoundException when absent
  virtual void set_Item(const K& key, V value) = 0;
  virtual void Add(const K& key, V value) = 0;  // ArgumentException when the key is there
  virtual bool ContainsKey(const K& key) const = 0;
  virtual bool TryGetValue(const K& key, V& value) const = 0;
  virtual bool Remove(const K& key) = 0;
  virtual void Clear() = 0;
  virtual void ForEach(FunctionRef<void(const K&, const V&)> visit) const = 0;
};

namespace detail {

// The most elements a collection holds: its count is an int32_t.
inline constexpr std::size_t kMaxCount = INT32_MAX;

// Raised out of line, so that no collection template carries the message text.
[[noreturn]] void throwIndexOutOfRange(const char* paramName = "index");
[[noreturn]] void throwTooManyElements();
[[noreturn]] void throwNullKey();
[[noreturn]] void throwNegativeCapacity();
[[noreturn]] void throwCollectionModified();
[[noreturn]] void throwDuplicateKey(const String& key);
[[noreturn]] void throwKeyNotFound(const String& key);

// A key as an error message shows it.
template <class K>
String describe(const K& key) {
  if constexpr (std::is_same_v<K, String>) {
    return key;
  } else if constexpr (requires {
                         key.get();
                         key.object();
                       }) {
    return key ? key.object()->ToString() : String("");
  } else if constexpr (std::is_arithmetic_v<K>) {
    return String(std::to_string(key));
  } else if constexpr (requires { key.ToString(); }) {
    return key.ToString();
  } else {
    return String("?");
  }
}

}  // namespace detail
}  // namespace System
