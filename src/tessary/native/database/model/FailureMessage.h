// A failure message: what went wrong, in words, as the failures framework posts it and warnings carry it.
#pragma once

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class FailureMessage : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(FailureMessage, AObject)

 public:
  explicit FailureMessage(AString description = {}) : description_(std::move(description)) {}
  const AString& getDescriptionText() const noexcept { return description_; }

 private:
  AString description_;
};

}  // namespace Norvale::Tessary::Native
