// The class of the object a proxy reference designates. Writing typeid(*ref) would run operator* inside typeid,
// which compilers rightly warn about; here the object is bound first.
#pragma once

#include <typeinfo>

template <class T>
const std::type_info& dynamicType(const T& object) {
  return typeid(object);
}
