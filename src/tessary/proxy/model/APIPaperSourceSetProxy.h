// PaperSourceSetProxy: the paper sources of a printer, ordered by hash code.
#pragma once

#include "tessary/proxy/model/APIBoxCollectionProxy.h"
#include "tessary/proxy/model/APIPrintManagerProxy.h"

namespace Norvale::Tessary::Proxy {

class PaperSourceSetProxy final
    : public BoxSetProxy<PaperSourceSetProxy, PaperSourceProxy, APIUnmanagedBoxComparators::ByHashCode> {
  TESSARY_HANDWRITTEN_CLASS("DB", PaperSourceSetProxy)

 public:
  PaperSourceSetProxy() = default;
  explicit PaperSourceSetProxy(NullReceiverTag tag) noexcept : BoxSetProxy(tag) {}
};
using PaperSourceSetIteratorProxy = PaperSourceSetProxy::Iterator;

}  // namespace Norvale::Tessary::Proxy
