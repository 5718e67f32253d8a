// What a failures processor may do with the failures of one transaction's end, and what it answers.
//
// The transaction that ends makes the accessor and destroys it when it has its answer; whoever keeps a
// link to it finds it gone afterwards.
#pragma once

#include <cstdint>

#include "tessary/native/database/model/Element.h"

namespace Norvale::Tessary::Native {

struct FailureProcessingResult {
  enum Enum : std::int32_t { Continue = 0, ProceedWithCommit = 1, ProceedWithRollBack = 2, WaitForUserInput = 3 };
};

class FailuresAccessor : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(FailuresAccessor, AObject)

 public:
  explicit FailuresAccessor(ADocument* document) : document_(document) {}
  ADocument* getDocument() const noexcept { return document_.ptr(); }

 private:
  WeakPointer<ADocument> document_;
};

}  // namespace Norvale::Tessary::Native
