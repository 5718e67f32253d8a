// A failure message: how bad and what went wrong, in words, as the failures framework posts it and warnings
// carry it.
#pragma once

#include <cstdint>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

enum class FailureSeverity : std::int32_t { Warning = 1, Error = 2 };

// A message without a severity is a warning.
class FailureMessage : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(FailureMessage, AObject)

 public:
  explicit FailureMessage(AString description = {}) : description_(std::move(description)) {}
  FailureMessage(FailureSeverity severity, AString description)
      : severity_(severity), description_(std::move(description)) {}
  FailureSeverity getSeverity() const noexcept { return severity_; }
  const AString& getDescriptionText() const noexcept { return description_; }

 private:
  FailureSeverity severity_ = FailureSeverity::Warning;
  AString description_;
};

}  // namespace Norvale::Tessary::Native
