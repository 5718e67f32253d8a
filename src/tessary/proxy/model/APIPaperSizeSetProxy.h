// PaperSizeSetProxy and PaperSourceSetProxy: the paper sizes and sources of a printer, ordered by hash code.
#pragma once

#include "tessary/proxy/model/APIBoxCollectionProxy.h"
#include "tessary/proxy/model/APIPrintManagerProxy.h"

namespace Norvale::Tessary::Proxy {

class PaperSizeSetProxy final
    : public BoxSetProxy<PaperSizeSetProxy, PaperSizeProxy, APIUnmanagedBoxComparators::ByHashCode> {
  TESSARY_HANDWRITTEN_CLASS("DB", PaperSizeSetProxy)

 public:
  PaperSizeSetProxy() = default;
  explicit PaperSizeSetProxy(NullReceiverTag tag) noexcept : BoxSetProxy(tag) {}
};
using PaperSizeSetIteratorProxy = PaperSizeSetProxy::Iterator;

}  // namespace Norvale::Tessary::Proxy
