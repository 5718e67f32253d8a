// Boxes: a native slot's strong hold on one managed object, so that native containers can keep proxies,
// strings and types alive and in order.
//
//   crs_impl::Set<APIUnmanagedBox<ElementProxy, ByIdProperty>> elements;   // one entry per element id
//   elements.insert(apiConvert<decltype(elements)::value_type>(wall));
//
// Order: null first (at most one null fits in a set), then the comparator's order. A box belongs to the
// thread that uses its container; the object's count is atomic, so the box may be destroyed anywhere.
#pragma once

#include <type_traits>

#include "tessary/native/fundil/containers/Relocatable.h"
#include "tessary/runtime/Object.h"
#include "tessary/runtime/String.h"

namespace Norvale::Tessary::Proxy {

namespace APIUnmanagedBoxComparators {

// By element id: two proxies of one element are one key.
struct ByIdProperty {
  template <class T>
  static bool compare(const System::Ref<T>& a, const System::Ref<T>& b) {
    return a->get_Id()->get_Value() < b->get_Id()->get_Value();
  }
};

// By hash code: equal codes are one key, except for strings, whose ties are broken by their text so that two
// different names never share an entry. The order stays that of the codes.
struct ByHashCode {
  template <class T>
  static bool compare(const System::Ref<T>& a, const System::Ref<T>& b) {
    return a->GetHashCode() < b->GetHashCode();
  }
  // Strings may be null here too: null comes first, as in the boxes.
  static bool compare(const System::String& a, const System::String& b) {
    if (a.IsNull()) return !b.IsNull();
    if (b.IsNull()) return false;
    const int32_t ha = a.GetHashCode();
    const int32_t hb = b.GetHashCode();
    return ha != hb ? ha < hb : a < b;
  }
};

struct ByCompareTo {
  template <class T>
  static bool compare(const System::Ref<T>& a, const System::Ref<T>& b) {
    return a->CompareTo(b) < 0;
  }
};

}  // namespace APIUnmanagedBoxComparators

namespace APIUnmanagedBoxes {

// The strong handle of a T: a reference for classes, the string itself for strings.
template <class T>
using Handle = std::conditional_t<std::is_same_v<T, System::String>, System::String, System::Ref<T>>;

template <class T, class C>
class APIUnmanagedBox {
 public:
  APIUnmanagedBox() noexcept = default;
  APIUnmanagedBox(Handle<T> object) noexcept : m_handle(std::move(object)) {}
  APIUnmanagedBox(const APIUnmanagedBox&) = default;
  APIUnmanagedBox& operator=(const APIUnmanagedBox&) = default;

  const Handle<T>& object() const noexcept { return m_handle; }
  operator const Handle<T>&() const noexcept { return m_handle; }

  bool operator<(const APIUnmanagedBox& other) const {
    if (m_handle == nullptr) return !(other.m_handle == nullptr);
    if (other.m_handle == nullptr) return false;
    return C::compare(m_handle, other.m_handle);
  }

 private:
  Handle<T> m_handle;
};

}  // namespace APIUnmanagedBoxes

using APIUnmanagedBoxes::APIUnmanagedBox;

// Moves a managed object into a new box, and back out.
template <class Box>
Box apiConvert(const decltype(std::declval<Box>().object())& object) {
  return Box(object);
}
template <class T, class C>
const APIUnmanagedBoxes::Handle<T>& apiConvertToManaged(const APIUnmanagedBox<T, C>& box) {
  return box.object();
}

}  // namespace Norvale::Tessary::Proxy

// A box is one handle, valid wherever its bits go: arrays may move it bitwise.
template <class T, class C>
struct Norvale::Tessary::Native::is_relocatable<Norvale::Tessary::Proxy::APIUnmanagedBox<T, C>> : std::true_type {};
