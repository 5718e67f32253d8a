#pragma once
// The element operations that Arr hands to ArrImpl: one small function per operation and element type, each
// the static member FN of a template. What an operation does follows from the kind of element:
//   - trivially copyable types copy and move with one block copy and need no destruction;
//   - other class types are copy- or move-constructed one by one and destroyed one by one (an Owner's move
//     takes the source's pointer and empties the source);
//   - relocation is always one bitwise block move, which may overlap.
// An operation is instantiated only for the Arr calls that need it; a type that cannot be copied has no copy.

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace Norvale::Tessary::Native {

template <class T>
struct CopyConstructOper {
  static void FN(void* destination, const void* source, std::uint64_t count) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (count != 0) std::memcpy(destination, source, count * sizeof(T));
    } else {
      static_assert(std::is_copy_constructible_v<T>, "this element type cannot be copied");
      std::uninitialized_copy_n(static_cast<const T*>(source), count, static_cast<T*>(destination));
    }
  }
};

template <class T>
struct MoveConstructOper {
  // ArrImpl passes sources as const; Arr picks this operation only for a source it may take from.
  static void FN(void* destination, const void* source, std::uint64_t count) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (count != 0) std::memcpy(destination, source, count * sizeof(T));
    } else {
      std::uninitialized_move_n(static_cast<T*>(const_cast<void*>(source)), count, static_cast<T*>(destination));
    }
  }
};

template <class T>
struct DestructOper {
  static void FN(std::uint64_t count, void* first) noexcept {
    if constexpr (!std::is_trivially_destructible_v<T>) std::destroy_n(static_cast<T*>(first), count);
  }
};

template <class T>
struct RelocateOper {
  static void FN(void* destination, void* source, std::uint64_t count, bool /*flag*/) noexcept {
    if (count != 0) std::memmove(destination, source, count * sizeof(T));
  }
};

template <class T>
struct DefaultConstructOper {
  static void FN(void* destination, std::uint64_t count) {
    std::uninitialized_value_construct_n(static_cast<T*>(destination), count);
  }
};

}  // namespace Norvale::Tessary::Native
