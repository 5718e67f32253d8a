// The one way values cross between managed and native code.
//
//   InternalAPITypeConverter::ManagedToNative(document, nativeDocument, &descriptor);   // writes the target
//   InternalAPITypeConverter::NativeToManaged(element, elementProxy);                   // builds the result
//
// The untagged entries pick the overload by the tag of the native type (Tags.h). Scalars and enumerations
// are copied here; containers are converted here element by element; everything else goes to the class's
// converter. Conversions keep no state and run on the calling thread.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "tessary/proxy/core/convert/Tags.h"
#include "tessary/proxy/foundation/ManagedProxyToNativeParameter.h"
#include "tessary/runtime/Dictionary.h"
#include "tessary/runtime/HashSet.h"
#include "tessary/runtime/List.h"

namespace Norvale::Tessary::Proxy {

using Descriptor = ManagedProxyToNativeParameter;

// What the null rule says for a null value: convert it (not null), leave the target, or set it to null.
// Raises ArgumentNullExceptionProxy with the converter's id when the descriptor forbids null.
enum class NullOutcome { Convert, Leave, SetNull };
NullOutcome applyNullRule(bool isNull, const Descriptor* descriptor, const FunctionId& converter);

namespace detail {

template <class Tag>
concept ClassConverterTag =
    !std::is_same_v<Tag, _api_proxytype_tag_enum> && !std::is_same_v<Tag, _api_proxytype_tag_implicit> &&
    !std::is_same_v<Tag, _api_proxytype_tag_arr> && !std::is_same_v<Tag, _api_proxytype_tag_ownerarr> &&
    !std::is_same_v<Tag, _api_proxytype_tag_ownerarrref> && !std::is_same_v<Tag, _api_proxytype_tag_set> &&
    !std::is_same_v<Tag, _api_proxytype_tag_map>;

// The element type of a managed collection class, read off its collection interface.
template <class X>
X collectionElement(const System::ICollection<X>*);
template <class C>
using CollectionElement = decltype(collectionElement(static_cast<const C*>(nullptr)));

// The size to reserve for an array of `held` elements that is about to take a list's `added`, summed in 64 bits.
// A list may report any count: one that no array can take (negative, or past the int32_t sizes) reserves
// nothing, and the elements the list really walks are appended one by one.
constexpr std::int32_t sizeAfterAppending(std::int32_t held, std::int32_t added) noexcept {
  const std::int64_t total = std::int64_t{held} + added;
  return added < 0 || total > INT32_MAX ? held : static_cast<std::int32_t>(total);
}

template <class K, class V>
std::pair<K, V> dictionaryEntry(const System::IDictionary<K, V>*);
template <class C>
using DictionaryEntry = decltype(dictionaryEntry(static_cast<const C*>(nullptr)));

// The managed container a native one becomes: a List for the list and collection interfaces, a HashSet for the
// set interface, a Dictionary for the dictionary interface.
template <class C, class X>
using NewCollection =
    std::conditional_t<std::is_base_of_v<System::ISet<X>, C> && !std::is_base_of_v<System::IList<X>, C>,
                       System::HashSet<X>, System::List<X>>;

// The copy that a proxy of a value keeps, or an array of owned objects receives. Planes name their copy
// copyPlane; every other value, copy.
template <class N>
N* copyOf(const N& object) {
  if constexpr (requires { object.copyPlane(); })
    return object.copyPlane();
  else
    return object.copy();
}

// Value classes that proxies hold reach arrays and maps as copies of the proxy's own object.
template <class E>
concept StoredByCopy = std::is_same_v<ProxyTypeTag<E>, _api_proxytype_tag_refclass> && !std::is_pointer_v<E>;

}  // namespace detail

// The id that a container conversion reports a null container with.
FunctionId containerConverterId(int line) noexcept;
inline constexpr int kListToOwnerArrRefLine = 959;
inline constexpr int kListToArrLine = 972;
inline constexpr int kCollectionToSetLine = 1000;
inline constexpr int kSetToSetLine = 1012;
inline constexpr int kDictionaryToMapLine = 1024;
[[noreturn]] void throwNullStoredCopy(const Descriptor* descriptor);

class InternalAPITypeConverter {
 public:
  // --- The untagged entries -------------------------------------------------------------------------------
  template <class M, class N>
  static void ManagedToNative(const M& managed, N& native, const Descriptor* descriptor) {
    ManagedToNative(managed, native, descriptor, ProxyTypeTag<N>{});
  }
  template <class Src, class M>
  static void NativeToManaged(Src&& native, M& managed) {
    NativeToManaged(std::forward<Src>(native), managed, ProxyTypeTag<Src>{});
  }

  // --- Scalars and enumerations: copied, never null -------------------------------------------------------
  // An untyped native pointer crosses as a pointer-sized integer (a window handle) with the same value.
  template <class M, class N>
  static void ManagedToNative(const M& managed, N& native, const Descriptor*, _api_proxytype_tag_implicit) {
    if constexpr (std::is_pointer_v<N> && std::is_integral_v<M>)
      native = reinterpret_cast<N>(managed);
    else
      native = static_cast<N>(managed);
  }
  template <class N, class M>
  static void NativeToManaged(const N& native, M& managed, _api_proxytype_tag_implicit) {
    if constexpr (std::is_pointer_v<N> && std::is_integral_v<M>)
      managed = reinterpret_cast<M>(native);
    else
      managed = static_cast<M>(native);
  }
  template <class M, class N>
  static void ManagedToNative(const M& managed, N& native, const Descriptor*, _api_proxytype_tag_enum) {
    native = static_cast<N>(static_cast<std::underlying_type_t<N>>(managed));
  }
  template <class N, class M>
  static void NativeToManaged(const N& native, M& managed, _api_proxytype_tag_enum) {
    managed = static_cast<M>(static_cast<std::underlying_type_t<N>>(native));
  }

  // --- Classes with a converter of their own --------------------------------------------------------------
  template <class M, class N, detail::ClassConverterTag Tag>
  static void ManagedToNative(const M& managed, N& native, const Descriptor* descriptor, Tag) {
    ConverterFor<N>::ManagedToNative(managed, native, descriptor);
  }
  template <class Src, class M, detail::ClassConverterTag Tag>
  static void NativeToManaged(Src&& native, M& managed, Tag) {
    ConverterFor<Src>::NativeToManaged(std::forward<Src>(native), managed);
  }

  // An add-in object given to an Owner: converted to a new bridge, which the Owner then takes. Taking the
  // object it already holds raises DualOwnership; a null object empties the Owner.
  template <class M, class T>
  static void ManagedToNative(const M& managed, Native::Owner<T>& owner, const Descriptor* descriptor,
                              _api_proxytype_tag_owner) {
    T* bridge = nullptr;
    ManagedToNative(managed, bridge, descriptor, _api_proxytype_tag_interface{});
    owner.acquire(bridge);
  }

  // --- Containers ----------------------------------------------------------------------------------------
  // A managed list appended to an Arr, each element converted under the list's descriptor.
  template <class C, class E>
  static void ManagedToNative(const System::Ref<C>& list, Native::Arr<E>& arr, const Descriptor* descriptor,
                              _api_proxytype_tag_arr) {
    if (applyNullRule(list == nullptr, descriptor, containerConverterId(kListToArrLine)) != NullOutcome::Convert)
      return;
    arr.reserve(detail::sizeAfterAppending(arr.size(), list->get_Count()), 2);
    list->ForEach(
        [&](const detail::CollectionElement<C>& item) { arr.appendOne(convertElement<E>(item, descriptor), 2); });
  }
  // A managed list lent to a native call: the array borrows each proxy's object and gives it back.
  template <class C, class T>
  static void ManagedToNative(const System::Ref<C>& list, Native::OwnerArrRef<T>& arr, const Descriptor* descriptor,
                              _api_proxytype_tag_ownerarrref) {
    if (applyNullRule(list == nullptr, descriptor, containerConverterId(kListToOwnerArrRefLine)) !=
        NullOutcome::Convert)
      return;
    Native::FriendOf<InternalAPITypeConverter> key;
    arr.reserve(key, detail::sizeAfterAppending(0, list->get_Count()));
    list->ForEach([&](const detail::CollectionElement<C>& item) {
      T* object = nullptr;
      ManagedToNative(item, object, descriptor);
      arr.acquireOneRef(key, object);
    });
  }
  // A managed list appended to an array of owned objects: each gets a copy of its proxy's object.
  template <class C, class T>
  static void ManagedToNative(const System::Ref<C>& list, Native::OwnerArr<T>& arr, const Descriptor* descriptor,
                              _api_proxytype_tag_ownerarr) {
    if (applyNullRule(list == nullptr, descriptor, containerConverterId(kListToArrLine)) != NullOutcome::Convert)
      return;
    arr.reserve(detail::sizeAfterAppending(arr.size(), list->get_Count()), 2);
    list->ForEach([&](const detail::CollectionElement<C>& item) {
      const T* object = nullptr;
      ManagedToNative(item, object, descriptor);
      if (!object) throwNullStoredCopy(descriptor);
      Native::Owner<T> copy(detail::copyOf(*object));
      arr.appendOne(copy, 2);
    });
  }
  template <class C, class K, class Compare>
  static void ManagedToNative(const System::Ref<C>& items, Native::crs_impl::Set<K, Compare>& set,
                              const Descriptor* descriptor, _api_proxytype_tag_set) {
    constexpr bool isSet = std::is_base_of_v<System::ISet<detail::CollectionElement<C>>, C>;
    if (applyNullRule(items == nullptr, descriptor,
                      containerConverterId(isSet ? kSetToSetLine : kCollectionToSetLine)) != NullOutcome::Convert)
      return;
    items->ForEach([&](const detail::CollectionElement<C>& item) { set.insert(convertElement<K>(item, descriptor)); });
  }
  template <class D, class K, class V, class Compare>
  static void ManagedToNative(const System::Ref<D>& dictionary, Native::crs::Map<K, V, Compare>& map,
                              const Descriptor* descriptor, _api_proxytype_tag_map) {
    if (applyNullRule(dictionary == nullptr, descriptor, containerConverterId(kDictionaryToMapLine)) !=
        NullOutcome::Convert)
      return;
    using Entry = detail::DictionaryEntry<D>;
    dictionary->ForEach([&](const typename Entry::first_type& key, const typename Entry::second_type& value) {
      K nativeKey = convertElement<K>(key, descriptor);
      map.insert({std::move(nativeKey), convertElement<V>(value, descriptor)});  // an equal key keeps its first value
    });
  }

  // Native containers always become new managed ones, empty ones included.
  template <class E, class C>
  static void NativeToManaged(const Native::Arr<E>& arr, System::Ref<C>& managed, _api_proxytype_tag_arr) {
    using X = detail::CollectionElement<C>;
    auto list = System::gcnew<System::List<X>>(arr.size());
    for (const E& element : arr) list->Add(convertToManaged<X>(element));
    managed = std::move(list);
  }
  // Taking the objects: each leaves its slot for a proxy that owns it.
  template <class T, class C>
  static void NativeToManaged(Native::OwnerArr<T>& arr, System::Ref<C>& managed, _api_proxytype_tag_ownerarr) {
    using X = detail::CollectionElement<C>;
    auto list = System::gcnew<System::List<X>>(arr.size());
    for (int32_t i = 0; i < arr.size(); ++i) list->Add(convertToManaged<X>(arr[i]));
    managed = std::move(list);
  }
  // Borrowing them: the array keeps its objects, and the proxies only refer to them.
  template <class T, class C>
  static void NativeToManaged(const Native::OwnerArr<T>& arr, System::Ref<C>& managed, _api_proxytype_tag_ownerarr) {
    using X = detail::CollectionElement<C>;
    auto list = System::gcnew<System::List<X>>(arr.size());
    for (int32_t i = 0; i < arr.size(); ++i) list->Add(convertToManaged<X>(arr[i]));
    managed = std::move(list);
  }
  template <class K, class Compare, class C>
  static void NativeToManaged(const Native::crs_impl::Set<K, Compare>& set, System::Ref<C>& managed,
                              _api_proxytype_tag_set) {
    using X = detail::CollectionElement<C>;
    auto collection = System::gcnew<detail::NewCollection<C, X>>(static_cast<int32_t>(set.size()));
    for (const K& element : set) collection->Add(convertToManaged<X>(element));
    managed = std::move(collection);
  }
  template <class K, class V, class Compare, class D>
  static void NativeToManaged(const Native::crs::Map<K, V, Compare>& map, System::Ref<D>& managed,
                              _api_proxytype_tag_map) {
    using Entry = detail::DictionaryEntry<D>;
    using MK = typename Entry::first_type;
    using MV = typename Entry::second_type;
    auto dictionary = System::gcnew<System::Dictionary<MK, MV>>(static_cast<int32_t>(map.size()));
    for (const auto& [key, value] : map) {
      MK managedKey = convertToManaged<MK>(key);
      dictionary->Add(managedKey, convertToManaged<MV>(value));
    }
    managed = std::move(dictionary);
  }

 private:
  // A fresh native element, converted from one managed element.
  template <class E, class X>
  static E convertElement(const X& item, const Descriptor* descriptor) {
    if constexpr (detail::StoredByCopy<E>) {
      const E* object = nullptr;
      ManagedToNative(item, object, descriptor);
      if (!object) throwNullStoredCopy(descriptor);  // never read a missing object, whatever the option
      return *object;
    } else {
      E element{};
      ManagedToNative(item, element, descriptor);
      return element;
    }
  }
  template <class X, class Src>
  static X convertToManaged(Src&& element) {
    X managed{};
    if constexpr (detail::StoredByCopy<std::remove_cvref_t<Src>>) {
      NativeToManaged(static_cast<const std::remove_cvref_t<Src>*>(&element), managed);
    } else {
      NativeToManaged(std::forward<Src>(element), managed);
    }
    return managed;
  }
};

}  // namespace Norvale::Tessary::Proxy
