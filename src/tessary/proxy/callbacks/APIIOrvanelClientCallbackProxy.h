// The external client's callback: it keeps the associations between local and external elements and
// answers for its temporary graphics overrides. Sets it receives are its own copies.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/runtime/HashSet.h"

namespace Norvale::Tessary::Proxy {

using IdSet = System::ISet<Ref<ElementIdProxy>>;

class IOrvanelClientCallbackBase : public ProxyInterfaceBase {
 public:
  virtual bool HasTemporaryGraphicsOverrides(Ref<DocumentProxy> doc, Ref<ElementIdProxy> idElem) = 0;
  virtual bool AddAssociationBetweenLocalElements(Ref<DocumentProxy> doc, Ref<IdSet> firstGroup,
                                                  Ref<IdSet> secondGroup) = 0;
  virtual bool RemoveAssociationsForLocalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) = 0;
  virtual Ref<IdSet> GetLocalCounterParts(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) = 0;
  virtual Ref<IdSet> GetExternalCounterParts(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) = 0;
  virtual void ExecuteChangesRequestForElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, String changes) = 0;
};

class IOrvanelClientCallbackNativeWrapper
    : public NativeWrapperOf<IOrvanelClientCallbackNativeWrapper, Native::IOrvanelClientCallback,
                             IOrvanelClientCallbackBase> {
  TESSARY_PROXY_CLASS("DB", IOrvanelClientCallbackNativeWrapper, IOrvanelClientCallback)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  bool HasTemporaryGraphicsOverrides(Ref<DocumentProxy> doc, Ref<ElementIdProxy> idElem) override;
  bool AddAssociationBetweenLocalElements(Ref<DocumentProxy> doc, Ref<IdSet> firstGroup,
                                          Ref<IdSet> secondGroup) override;
  bool RemoveAssociationsForLocalElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) override;
  Ref<IdSet> GetLocalCounterParts(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) override;
  Ref<IdSet> GetExternalCounterParts(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) override;
  void ExecuteChangesRequestForElement(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id, String changes) override;
};

class IOrvanelClientCallbackBridge : public BridgeOf<IOrvanelClientCallbackBridge, Native::IOrvanelClientCallback,
                                                     IOrvanelClientCallbackBase, IOrvanelClientCallbackNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IOrvanelClientCallback)

  using IdSetNative = Native::crs_impl::Set<Native::ElementId>;

  bool hasTemporaryGraphicsOverrides_(Native::ADocument* document, const Native::ElementId& id) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&IOrvanelClientCallbackBase::HasTemporaryGraphicsOverrides, document, id);
  }
  bool addAssociationBetweenLocalElements_(Native::ADocument* document, IdSetNative firstGroup,
                                           IdSetNative secondGroup) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&IOrvanelClientCallbackBase::AddAssociationBetweenLocalElements, document, firstGroup, secondGroup);
  }
  bool removeAssociationsForLocalElement_(Native::ADocument* document, Native::ElementId id) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&IOrvanelClientCallbackBase::RemoveAssociationsForLocalElement, document, id);
  }
  IdSetNative getLocalCounterParts_(Native::ADocument* document, Native::ElementId id) override {
    return slot(__PRETTY_FUNCTION__).call<IdSetNative>(&IOrvanelClientCallbackBase::GetLocalCounterParts, document, id);
  }
  IdSetNative getExternalCounterParts_(Native::ADocument* document, Native::ElementId id) override {
    return slot(__PRETTY_FUNCTION__)
        .call<IdSetNative>(&IOrvanelClientCallbackBase::GetExternalCounterParts, document, id);
  }
  void executeChangesRequestForElement_(Native::ADocument* document, Native::ElementId id,
                                        const Native::AString& changes) override {
    slot(__PRETTY_FUNCTION__).call(&IOrvanelClientCallbackBase::ExecuteChangesRequestForElement, document, id, changes);
  }
};

TESSARY_INTERFACE_CONVERTER(IOrvanelClientCallback)

}  // namespace Norvale::Tessary::Proxy
