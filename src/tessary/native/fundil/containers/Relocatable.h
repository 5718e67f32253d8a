#pragma once
// Relocatability: whether an object stays valid when its bytes are moved to another address and the old bytes
// are forgotten. Arr moves its elements that way, so it accepts only relocatable element types.
//
//   template <> struct is_relocatable<MyHandle> : std::true_type {};  // MyHandle holds no pointer to itself
//
// Trivially copyable types are relocatable. A class type opts in with a specialisation, and only if nothing
// points into the object itself: std::string, std::wstring and std::map do, and are refused.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Norvale::Tessary::Native {

template <class T>
struct is_relocatable : std::bool_constant<std::is_trivially_copyable_v<T>> {};

template <class A, class B>
struct is_relocatable<std::pair<A, B>> : std::bool_constant<is_relocatable<A>::value && is_relocatable<B>::value> {};

template <class T>
inline constexpr bool is_relocatable_v = is_relocatable<std::remove_cv_t<T>>::value;

// The storage of an Arr aligns its elements to 16 bytes.
inline constexpr std::size_t kArrElementAlignment = 16;

template <class T>
concept ArrElement = std::is_object_v<T> && !std::is_const_v<T> && is_relocatable_v<T> &&
                     std::is_nothrow_destructible_v<T> && alignof(T) <= kArrElementAlignment;

}  // namespace Norvale::Tessary::Native
