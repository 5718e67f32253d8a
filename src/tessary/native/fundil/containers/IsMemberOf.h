#pragma once
// IsMemberOf: a closure that tells whether an id is in one array. It holds a reference to the array, which must
// outlive it; isMemberOf makes one and hands it over in an Owner, ready for the native operations that take a
// closure.
//
//   Arr<ElementId> ids = ...;
//   Owner<crs::Closure1<ElementId, bool>> contains = isMemberOf(ids);
//   bool found = (*contains)(ElementId{7});
//
// Threading: none; the closure and its array belong to one thread.

#include <algorithm>

#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Closure.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

template <class T>
class IsMemberOf : public crs::Closure1<T, bool> {
 public:
  explicit IsMemberOf(const Arr<T>& members) noexcept : m_members(members) {}
  IsMemberOf(const Arr<T>&&) = delete;

  // Scans from index 0 and stops at the first equal element.
  bool operator()(T candidate) override {
    return std::find(m_members.begin(), m_members.end(), candidate) != m_members.end();
  }

 private:
  const Arr<T>& m_members;
};

Owner<crs::Closure1<ElementId, bool>> isMemberOf(const Arr<ElementId>& members);
Owner<crs::Closure1<ElementId, bool>> isMemberOf(const Arr<ElementId>&&) = delete;

}  // namespace Norvale::Tessary::Native
