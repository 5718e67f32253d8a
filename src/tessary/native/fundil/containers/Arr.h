#pragma once
// Arr: a growable array of values, one pointer wide (null until it first holds storage). ArrImpl does the work;
// Arr only picks the element operations. Elements are moved bitwise when the storage grows, so the element type
// must be relocatable (see Relocatable.h): Arr<std::string> does not compile.
//
//   Arr<ElementId> ids;
//   ids.appendOne(ElementId{7});
//   Arr<ElementId> copy = std::as_const(ids);  // copies
//   Arr<ElementId> taken = ids;                 // takes: ids is empty now
//
// Building an Arr from a non-const Arr takes its storage; only a const source is copied. Assignment never takes
// from an lvalue: assign from a const Arr to copy, or from an rvalue to take.
// Threading: none; an Arr and its elements belong to the thread that uses them.

#include <cstdint>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

#include "tessary/native/fundil/containers/ArrImpl.h"
#include "tessary/native/fundil/containers/ArrOpers.h"
#include "tessary/native/fundil/containers/Relocatable.h"
#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {

template <ArrElement T>
class Arr {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<T*>;
  using const_reverse_iterator = std::reverse_iterator<const T*>;

  Arr() noexcept = default;
  Arr(const Arr& source) requires std::is_copy_constructible_v<T> {
    ArrImpl::copy(&m_elements, CopyConstructOper<T>::FN, DestructOper<T>::FN, RelocateOper<T>::FN, source.m_elements);
  }
  Arr(Arr& source) { swap(source); }
  // Not noexcept: a pinned array refuses to move, through dbgCrash, whose sink may throw.
  Arr(Arr&& source) { swap(source); }  // NOLINT(performance-noexcept-move-constructor)
  ~Arr() {
    if (m_elements != nullptr) ArrImpl::destroy(&m_elements, DestructOper<T>::FN);
  }

  Arr& operator=(const Arr& source) requires std::is_copy_constructible_v<T> {
    Arr copy(source);
    swap(copy);
    return *this;
  }
  Arr& operator=(Arr&& source) {  // NOLINT(performance-noexcept-move-constructor): as the move constructor
    Arr taken(source);
    swap(taken);
    return *this;
  }
  Arr& operator=(Arr&) = delete;  // say which: std::as_const(source) copies, std::move(source) takes

  std::int32_t size() const noexcept { return ArrImpl::size(m_elements); }
  bool empty() const noexcept { return size() == 0; }

  T& operator[](std::int32_t index) noexcept { return elements()[index]; }
  const T& operator[](std::int32_t index) const noexcept { return elements()[index]; }
  T* elements() noexcept { return static_cast<T*>(m_elements); }
  const T* elements() const noexcept { return static_cast<const T*>(m_elements); }

  T* begin() noexcept { return elements(); }
  T* end() noexcept { return static_cast<T*>(ArrImpl::end(m_elements)); }
  const T* begin() const noexcept { return elements(); }
  const T* end() const noexcept { return static_cast<const T*>(ArrImpl::end(m_elements)); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

  void reserve(std::int32_t count, std::int32_t growth = 2) {
    ArrImpl::reserve(&m_elements, RelocateOper<T>::FN, count, sizeof(T), growth);
  }

  // Appends a copy of value (const) or takes value's contents (non-const). value may be an element of this
  // array. Returns the new element.
  T* appendOne(const T& value, std::int32_t growth = 2) requires std::is_copy_constructible_v<T> {
    if (T* slot = roomAtEnd()) return commit(new (slot) T(value));
    return insert(nullptr, CopyConstructOper<T>::FN, &value, -1, growth);
  }
  T* appendOne(T& value, std::int32_t growth = 2) {
    if (T* slot = roomAtEnd()) return commit(new (slot) T(std::move(value)));
    return insert(nullptr, MoveConstructOper<T>::FN, &value, -1, growth);
  }
  T* appendOne(T&& value, std::int32_t growth = 2) { return appendOne(value, growth); }

  // Inserts before index, which must be 0 or more (and at most size()). Like appendOne, a const value is copied.
  T* insertOne(const T& value, std::int32_t index, std::int32_t growth = 2) requires std::is_copy_constructible_v<T> {
    return insertAt(CopyConstructOper<T>::FN, &value, index, growth);
  }
  T* insertOne(T& value, std::int32_t index, std::int32_t growth = 2) {
    return insertAt(MoveConstructOper<T>::FN, &value, index, growth);
  }
  T* insertOne(T&& value, std::int32_t index, std::int32_t growth = 2) { return insertOne(value, index, growth); }

  void clear() { ArrImpl::remove(&m_elements, DestructOper<T>::FN, RelocateOper<T>::FN, -1, size()); }
  // Removes the last count elements.
  void shrink(std::int32_t count) { ArrImpl::remove(&m_elements, DestructOper<T>::FN, RelocateOper<T>::FN, -1, count); }

  void swap(Arr& other) {
    if (!ArrImpl::relocatable(m_elements) || !ArrImpl::relocatable(other.m_elements)) {
      dbgAssertFailed(505, "Foundation/Fundil/Arr");
    }
    std::swap(m_elements, other.m_elements);
  }

 private:
  static constexpr DefaultOper defaultOper() {
    if constexpr (std::is_default_constructible_v<T>) {
      return DefaultConstructOper<T>::FN;
    } else {
      return nullptr;
    }
  }

  // Appending where the block has room needs no relocation, so it is done here, inline; a value that lives in
  // this array stays where it is while its copy is made.
  T* roomAtEnd() noexcept {
    if (!m_elements) return nullptr;
    const ArrHeader& head = static_cast<const ArrHeader*>(m_elements)[-1];
    return head.count < head.capacity ? elements() + head.count : nullptr;
  }
  T* commit(T* added) noexcept {
    ++static_cast<ArrHeader*>(m_elements)[-1].count;
    return added;
  }
  T* insert(DefaultOper defaultConstruct, ConstructFromOper copyOrMove, const T* value, std::int32_t index,
            std::int32_t growth) {
    return static_cast<T*>(ArrImpl::insert(&m_elements, defaultConstruct, copyOrMove, RelocateOper<T>::FN, value, index,
                                           1, sizeof(T), growth));
  }
  T* insertAt(ConstructFromOper copyOrMove, const T* value, std::int32_t index, std::int32_t growth) {
    if (index < 0) dbgAssertFailed(609, "Foundation/Fundil/Arr");
    return insert(defaultOper(), copyOrMove, value, index, growth);
  }

  void* m_elements = nullptr;
};

template <ArrElement T>
struct is_relocatable<Arr<T>> : std::true_type {};

static_assert(sizeof(Arr<int>) == sizeof(void*));

}  // namespace Norvale::Tessary::Native
