// The provider registered for a parameter with an external button: the parameter's name and the text its
// value shows for an element.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/values/APIUpdaterIdProxy.h"

namespace Norvale::Tessary::Proxy {

class IParamDefExternalButtonValueProviderBase : public ProxyInterfaceBase {
 public:
  virtual String GetStringRepresentation(Ref<DocumentProxy> aDoc, Ref<ElementIdProxy> elemId,
                                         Ref<ElementIdProxy> paramId) = 0;
  virtual String GetParameterName(Ref<DocumentProxy> aDoc, Ref<ElementIdProxy> paramId) = 0;
  virtual Ref<UpdaterIdProxy> GetProviderId() = 0;
  virtual String GetProviderName() = 0;
  virtual bool ShouldBeListed(Ref<DocumentProxy> aDoc) = 0;
};

class IParamDefExternalButtonValueProviderNativeWrapper
    : public NativeWrapperOf<IParamDefExternalButtonValueProviderNativeWrapper,
                             Native::IParamDefExternalButtonValueProvider, IParamDefExternalButtonValueProviderBase> {
  TESSARY_PROXY_CLASS("DB", IParamDefExternalButtonValueProviderNativeWrapper, IParamDefExternalButtonValueProvider)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  String GetStringRepresentation(Ref<DocumentProxy> aDoc, Ref<ElementIdProxy> elemId,
                                 Ref<ElementIdProxy> paramId) override;
  String GetParameterName(Ref<DocumentProxy> aDoc, Ref<ElementIdProxy> paramId) override;
  Ref<UpdaterIdProxy> GetProviderId() override;
  String GetProviderName() override;
  bool ShouldBeListed(Ref<DocumentProxy> aDoc) override;
};

class IParamDefExternalButtonValueProviderBridge
    : public BridgeOf<IParamDefExternalButtonValueProviderBridge, Native::IParamDefExternalButtonValueProvider,
                      IParamDefExternalButtonValueProviderBase, IParamDefExternalButtonValueProviderNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IParamDefExternalButtonValueProvider)

  Native::AString getStringRepresentation_(Native::ADocument* document, Native::ElementId elemId,
                                           Native::ElementId paramId) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::AString>(&IParamDefExternalButtonValueProviderBase::GetStringRepresentation, document, elemId,
                               paramId);
  }
  Native::AString getParameterName_(Native::ADocument* document, Native::ElementId paramId) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::AString>(&IParamDefExternalButtonValueProviderBase::GetParameterName, document, paramId);
  }
  Native::UpdaterId getProviderId_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::UpdaterId>(&IParamDefExternalButtonValueProviderBase::GetProviderId);
  }
  Native::AString getProviderName_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::AString>(&IParamDefExternalButtonValueProviderBase::GetProviderName);
  }
  bool shouldBeListed_(Native::ADocument* document) const override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&IParamDefExternalButtonValueProviderBase::ShouldBeListed, document);
  }
};

TESSARY_INTERFACE_CONVERTER(IParamDefExternalButtonValueProvider)

// The registry of those providers; all its members are static.
class ParamDefExternalButtonValueProviderRegistryProxy
    : public WeakOrOwnedProxy<ParamDefExternalButtonValueProviderRegistryProxy,
                              Native::ParamDefExternalButtonValueProviderRegistry> {
  TESSARY_PROXY_CLASS("DB", ParamDefExternalButtonValueProviderRegistryProxy,
                      ParamDefExternalButtonValueProviderRegistry)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  static void RegisterProvider(Ref<ElementIdProxy> paramId, Ref<IParamDefExternalButtonValueProviderBase> provider);
  static void RegisterProvider(System::Guid paramGuid, Ref<IParamDefExternalButtonValueProviderBase> provider);
  static void UnregisterProvider(Ref<ElementIdProxy> paramId);
  static void UnregisterProvider(System::Guid paramGuid);
  static Ref<IParamDefExternalButtonValueProviderBase> GetProvider(Ref<ElementIdProxy> paramId);
  static Ref<IParamDefExternalButtonValueProviderBase> GetProvider(System::Guid paramGuid);
};

}  // namespace Norvale::Tessary::Proxy
