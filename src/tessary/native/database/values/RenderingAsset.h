// A rendering asset (a material's appearance). The document's asset library owns them; views of an asset
// that callers must not change are handed out as pointers to const.
#pragma once

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class RenderingAsset : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(RenderingAsset, AObject)

 public:
  explicit RenderingAsset(AString name) : name_(std::move(name)) {}
  const AString& getName() const noexcept { return name_; }
  void setName(const AString& name) { name_ = name; }

 private:
  AString name_;
};

}  // namespace Norvale::Tessary::Native
