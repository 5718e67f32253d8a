#pragma once
// OwnerArr: an array that owns its objects, laid out exactly as Arr<Owner<T>>. Native operations return lists of
// new objects in one; destroying it deletes every object it still holds.
//
// OwnerArrRef: lends objects that belong to someone else (proxies) to a native operation that takes a
// const OwnerArr&. It only borrows them: when it dies it gives every one back undeleted, also during unwinding.
//
//   OwnerArrRef<Subelement> lent;                        // inside the converter only
//   lent.reserve(key, 2);
//   lent.acquireOneRef(key, first);
//   lent.acquireOneRef(key, second);
//   element->deleteSubelements(lent.getRef());           // first and second stay alive
//
// Only the proxy layer's type converter may fill an OwnerArrRef: its filling members take a passkey that only that
// class can make. Native code names the class by a forward declaration alone and never includes proxy headers.
// Threading: none; both are stack or member objects of one call on one thread.

#include <cstdint>

#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Proxy {
class InternalAPITypeConverter;
}

namespace Norvale::Tessary::Native {

// A passkey: an empty value that only Friend can create, passed by value to members reserved for Friend.
template <class Friend>
class FriendOf {
  // Not "= default": the key must not be an aggregate that anyone can brace-initialise.
  FriendOf() {}  // NOLINT(modernize-use-equals-default)
  friend Friend;
};

template <class T>
class OwnerArr : public Arr<Owner<T>> {
 public:
  OwnerArr() noexcept = default;
  OwnerArr(OwnerArr& source) : Arr<Owner<T>>(static_cast<Arr<Owner<T>>&>(source)) {}
  // Moves may report a pinned array, as Arr's do.
  // NOLINTNEXTLINE(performance-noexcept-move-constructor)
  OwnerArr(OwnerArr&& source) : Arr<Owner<T>>(static_cast<Arr<Owner<T>>&>(source)) {}
  OwnerArr& operator=(OwnerArr&& source) {  // NOLINT(performance-noexcept-move-constructor)
    Arr<Owner<T>>::operator=(static_cast<Arr<Owner<T>>&&>(source));
    return *this;
  }
};

template <class T>
class OwnerArrRef : private OwnerArr<T> {
 public:
  using Key = FriendOf<Proxy::InternalAPITypeConverter>;

  OwnerArrRef() noexcept = default;
  OwnerArrRef(const OwnerArrRef&) = delete;
  OwnerArrRef& operator=(const OwnerArrRef&) = delete;

  ~OwnerArrRef() {
    const std::int32_t count = this->size();
    for (std::int32_t i = 0; i < count; ++i) (void)(*this)[i].relinquish();
    this->clear();
  }

  void reserve(Key, std::int32_t count) { OwnerArr<T>::reserve(count, 2); }

  // Lends pointer to the array; a null pointer gives an empty slot.
  void acquireOneRef(Key, T* pointer) {
    Owner<T> slot(pointer);
    try {
      this->appendOne(slot, 2);
    } catch (...) {
      (void)slot.relinquish();  // the object is only borrowed, even when the array cannot take it
      throw;
    }
  }

  const OwnerArr<T>& getRef() const noexcept { return *this; }

  using OwnerArr<T>::size;
  using OwnerArr<T>::empty;
};

template <class T>
struct is_relocatable<OwnerArr<T>> : std::true_type {};

static_assert(sizeof(OwnerArr<int>) == sizeof(void*));
static_assert(sizeof(OwnerArrRef<int>) == sizeof(void*));

}  // namespace Norvale::Tessary::Native
