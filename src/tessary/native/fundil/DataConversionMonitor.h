// A monitor of a long data conversion, which the host's caller may implement: it hears of progress and may
// ask for the conversion to stop.
#pragma once

#include <cstdint>

#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class IDataConversionMonitor : public ReferenceableClass, public InterfaceBase {
 public:
  void reportProgress(std::int32_t done, std::int32_t total) { reportProgress_(done, total); }
  bool isCancelled() const { return isCancelled_(); }

 protected:
  IDataConversionMonitor() = default;
  virtual void reportProgress_(std::int32_t done, std::int32_t total) = 0;
  virtual bool isCancelled_() const = 0;
};

}  // namespace Norvale::Tessary::Native
