// The conversion kinds. Each exchanged native type belongs to exactly one tag, and the tag picks the
// conversion at compile time:
//
//   ProxyTypeTag<Native::ElementId>     -> _api_proxytype_tag_elementid
//   ProxyTypeTag<Native::DBView*>       -> _api_proxytype_tag_refclass
//   ProxyTypeTag<Owner<Native::Blob>>   -> _api_proxytype_tag_owner
//
// Class-specific work goes to the class's converter, ConverterOf<Class>::type, which each exchanged class
// declares beside its proxy (TESSARY_CONVERTER). A class without one fails to compile where it is used.
#pragma once

#include <cstdint>
#include <type_traits>

#include "tessary/native/database/model/GuidIds.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/containers/Set.h"

namespace Norvale::Tessary::Native {
class IPrintSetting;
}

namespace Norvale::Tessary::Proxy {

struct _api_proxytype_tag_refclass {};
struct _api_proxytype_tag_enum {};
struct _api_proxytype_tag_implicit {};
struct _api_proxytype_tag_astring {};
struct _api_proxytype_tag_elementid {};
struct _api_proxytype_tag_xyz {};
struct _api_proxytype_tag_acolor {};
struct _api_proxytype_tag_guidvalue {};
struct _api_proxytype_tag_guid {};
struct _api_proxytype_tag_partitionid {};
struct _api_proxytype_tag_hostorlinkelementid {};
struct _api_proxytype_tag_aruntimeclass {};
struct _api_proxytype_tag_atime {};
struct _api_proxytype_tag_aobject {};
struct _api_proxytype_tag_iprintsetting {};
struct _api_proxytype_tag_interface {};
struct _api_proxytype_tag_owner {};
struct _api_proxytype_tag_arr {};
struct _api_proxytype_tag_ownerarr {};
struct _api_proxytype_tag_ownerarrref {};
struct _api_proxytype_tag_set {};
struct _api_proxytype_tag_map {};

// The converter of an exchanged class; declared, never defined, so that a missing one is a compile error.
template <class NativeClass>
struct ConverterOf;

// Native callback interfaces say so by specialising this (their bridges come with them).
template <class NativeInterface>
struct IsCallbackInterface : std::false_type {};

namespace detail {

template <class T>
struct TagOf {
  using type = std::conditional_t<
      std::is_enum_v<T>, _api_proxytype_tag_enum,
      std::conditional_t<std::is_arithmetic_v<T>, _api_proxytype_tag_implicit, _api_proxytype_tag_refclass>>;
};
template <class T>
struct TagOf<T*> {
  using C = std::remove_const_t<T>;
  using type = std::conditional_t<
      std::is_void_v<C>, _api_proxytype_tag_implicit,
      std::conditional_t<
          std::is_same_v<C, Native::AObject>, _api_proxytype_tag_aobject,
          std::conditional_t<
              std::is_same_v<C, Native::ARuntimeClass>, _api_proxytype_tag_aruntimeclass,
              std::conditional_t<std::is_same_v<C, Native::IPrintSetting>, _api_proxytype_tag_iprintsetting,
                                 std::conditional_t<IsCallbackInterface<C>::value, _api_proxytype_tag_interface,
                                                    _api_proxytype_tag_refclass>>>>>;
};
// clang-format off
template <> struct TagOf<Native::AString> { using type = _api_proxytype_tag_astring; };
template <> struct TagOf<Native::ElementId> { using type = _api_proxytype_tag_elementid; };
template <> struct TagOf<Native::XYZ> { using type = _api_proxytype_tag_xyz; };
template <> struct TagOf<Native::AColor> { using type = _api_proxytype_tag_acolor; };
template <> struct TagOf<Native::GUIDvalue> { using type = _api_proxytype_tag_guidvalue; };
template <class K> struct TagOf<Native::GuidId<K>> { using type = _api_proxytype_tag_guid; };
template <> struct TagOf<Native::PartitionId> { using type = _api_proxytype_tag_partitionid; };
template <> struct TagOf<Native::HostOrLinkElementId> { using type = _api_proxytype_tag_hostorlinkelementid; };
template <> struct TagOf<Native::ATime> { using type = _api_proxytype_tag_atime; };
template <class T> struct TagOf<Native::Owner<T>> { using type = _api_proxytype_tag_owner; };
template <class T> struct TagOf<Native::Arr<T>> { using type = _api_proxytype_tag_arr; };
template <class T> struct TagOf<Native::OwnerArr<T>> { using type = _api_proxytype_tag_ownerarr; };
template <class T> struct TagOf<Native::OwnerArrRef<T>> { using type = _api_proxytype_tag_ownerarrref; };
template <class K, class C> struct TagOf<Native::crs_impl::Set<K, C>> { using type = _api_proxytype_tag_set; };
template <class K, class V, class C> struct TagOf<Native::crs::Map<K, V, C>> { using type = _api_proxytype_tag_map; };
// clang-format on

// The class whose converter serves a native type: the pointee of a pointer, the object of an Owner.
template <class T>
struct ConvertedClass {
  using type = T;
};
template <class T>
struct ConvertedClass<T*> {
  using type = std::remove_const_t<T>;
};
template <class T>
struct ConvertedClass<Native::Owner<T>> {
  using type = T;
};

}  // namespace detail

template <class NativeType>
using ProxyTypeTag = typename detail::TagOf<std::remove_cvref_t<NativeType>>::type;

template <class NativeType>
using ConverterFor = typename ConverterOf<typename detail::ConvertedClass<std::remove_cvref_t<NativeType>>::type>::type;

}  // namespace Norvale::Tessary::Proxy

// Declares the converter of a native class: TESSARY_CONVERTER(Element, APIElementProxyTypeConverter).
#define TESSARY_CONVERTER(NativeClass, Converter)               \
  template <>                                                   \
  struct ConverterOf<::Norvale::Tessary::Native::NativeClass> { \
    using type = Converter;                                     \
  };
