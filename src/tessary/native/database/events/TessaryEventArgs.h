// The older event arguments, which some callers still build around their operations.
//
//   PostEventArgs done(document, 84);   // the operation's native status: 0 done, 84 cancelled, else failed
#pragma once

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class TessaryEventArgs {
 public:
  explicit TessaryEventArgs(ADocument* document = nullptr) : document_(document) {}
  virtual ~TessaryEventArgs() = default;
  // The document the operation concerns; null when there is none or it is gone.
  ADocument* getDocumentInternal() const noexcept { return document_.ptr(); }

 private:
  WeakPointer<ADocument> document_;
};

class PreEventArgs : public TessaryEventArgs {
 public:
  using TessaryEventArgs::TessaryEventArgs;
};

class PostEventArgs : public TessaryEventArgs {
 public:
  PostEventArgs(ADocument* document, int status) : TessaryEventArgs(document), eventStatus(status) {}
  int eventStatus;
};

}  // namespace Norvale::Tessary::Native
