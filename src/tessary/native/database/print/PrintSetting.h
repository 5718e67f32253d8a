// A named set of print settings of a document, which printing events hand to their handlers.
#pragma once

#include "tessary/native/database/model/Element.h"

namespace Norvale::Tessary::Native {

class IPrintSetting : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(IPrintSetting, AObject)

 public:
  IPrintSetting(ADocument* document, AString name) : document_(document), name_(std::move(name)) {}
  ADocument* getDocument() const noexcept { return document_.ptr(); }
  const AString& getName() const noexcept { return name_; }

 private:
  WeakPointer<ADocument> document_;
  AString name_;
};

}  // namespace Norvale::Tessary::Native
