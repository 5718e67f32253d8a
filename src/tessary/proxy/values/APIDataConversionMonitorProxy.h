// The managed face of a data-conversion monitor. Its bridge comes from the library that builds data
// conversions, which registers a creator for IDataConversionMonitorBase; without one, a monitor converts to null.
#pragma once

#include "tessary/native/fundil/DataConversionMonitor.h"
#include "tessary/proxy/core/BridgeShell.h"

namespace Norvale::Tessary::Proxy {

class IDataConversionMonitorBase : public ProxyInterfaceBase {
 public:
  virtual void ReportProgress(int32_t done, int32_t total) = 0;
  virtual bool IsCancelled() = 0;
};

struct APIIDataConversionMonitorProxyTypeConverter {
  template <class M>
  static void ManagedToNative(const Ref<M>& monitor, Native::IDataConversionMonitor*& result,
                              const Descriptor* descriptor) {
    bridgeFor<Native::IDataConversionMonitor, IDataConversionMonitorBase>(
        monitor, result, descriptor,
        at("Foundation/FundilAPI/inc/APIIDataConversionMonitorProxyTypeConverter", __LINE__,
           "APIIDataConversionMonitorProxyTypeConverter::ManagedToNative"));
  }
};

template <>
struct IsCallbackInterface<Native::IDataConversionMonitor> : std::true_type {};
TESSARY_CONVERTER(IDataConversionMonitor, APIIDataConversionMonitorProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
