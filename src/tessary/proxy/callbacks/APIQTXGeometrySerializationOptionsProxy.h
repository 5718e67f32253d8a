// The external id under which an element's geometry is serialized.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"

namespace Norvale::Tessary::Proxy {

class IQTXGeometrySerializationIdConverterBase : public ProxyInterfaceBase {
 public:
  virtual String GetExternalId(Ref<ElementIdProxy> id) = 0;
};

class IQTXGeometrySerializationIdConverterNativeWrapper
    : public NativeWrapperOf<IQTXGeometrySerializationIdConverterNativeWrapper,
                             Native::IQTXGeometrySerializationIdConverter, IQTXGeometrySerializationIdConverterBase> {
  TESSARY_PROXY_CLASS("DB", IQTXGeometrySerializationIdConverterNativeWrapper, IQTXGeometrySerializationIdConverter)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  String GetExternalId(Ref<ElementIdProxy> id) override;
};

class IQTXGeometrySerializationIdConverterBridge
    : public BridgeOf<IQTXGeometrySerializationIdConverterBridge, Native::IQTXGeometrySerializationIdConverter,
                      IQTXGeometrySerializationIdConverterBase, IQTXGeometrySerializationIdConverterNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IQTXGeometrySerializationIdConverter)

  Native::AString getExternalId_(Native::ElementId id) const override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::AString>(&IQTXGeometrySerializationIdConverterBase::GetExternalId, id);
  }
};

TESSARY_INTERFACE_CONVERTER(IQTXGeometrySerializationIdConverter)

}  // namespace Norvale::Tessary::Proxy
