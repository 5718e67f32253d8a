// Run-time types: one Type object per C++ class, compared by identity.
//
//   Ref<Type> t = Type::of<ElementProxy>();
//   element->GetType() == t;
//
// Types are made on first request and live for the whole process. Each has a hash code of its own, so
// containers ordered by hash code never take two types for one.
#pragma once

#include <typeinfo>

#include "tessary/runtime/Object.h"
#include "tessary/runtime/String.h"

namespace System {

class Type final : public virtual Object {
 public:
  static Ref<Type> of(const std::type_info& info);
  template <class T>
  static Ref<Type> of() {
    return of(typeid(T));
  }

  // The class's qualified name with dots, as "Norvale.Tessary.Proxy.ElementProxy"; Name is its last part.
  String get_FullName() const { return fullName_; }
  String get_Name() const;
  const std::type_info& info() const noexcept { return info_; }

  int32_t GetHashCode() const override { return hash_; }
  String ToString() const override { return fullName_; }

 private:
  Type(const std::type_info& info, int32_t hash);
  const std::type_info& info_;
  String fullName_;
  int32_t hash_;
};

}  // namespace System
