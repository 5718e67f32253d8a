// How a document is synchronised with its central model: the comment recorded with it and whether the
// central model is compacted.
#pragma once

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class SynchronizeWithCentralOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(SynchronizeWithCentralOptions, AObject)

 public:
  SynchronizeWithCentralOptions() = default;
  SynchronizeWithCentralOptions(AString comment, bool compact) : comment_(std::move(comment)), compact_(compact) {}
  const AString& getComment() const noexcept { return comment_; }
  void setComment(const AString& comment) { comment_ = comment; }
  bool getCompact() const noexcept { return compact_; }
  void setCompact(bool compact) noexcept { compact_ = compact; }

 private:
  AString comment_;
  bool compact_ = false;
};

}  // namespace Norvale::Tessary::Native
