// A rule of the performance adviser: it checks a document, and may check the elements its filter passes
// one by one. A filter the rule returns stays the rule's: native code only reads it, until the rule is asked
// for one again or goes.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"

namespace Norvale::Tessary::Proxy {

class IPerformanceAdviserRuleBase : public ProxyInterfaceBase {
 public:
  virtual void InitCheck(Ref<DocumentProxy> document) = 0;
  virtual void FinalizeCheck(Ref<DocumentProxy> document) = 0;
  virtual void ExecuteElementCheck(Ref<DocumentProxy> document, Ref<ElementProxy> element) = 0;
  virtual bool WillCheckElements() = 0;
  virtual Ref<ElementFilterProxy> GetElementFilter(Ref<DocumentProxy> document) = 0;
  virtual String GetName() = 0;
  virtual String GetDescription() = 0;
};

class IPerformanceAdviserRuleNativeWrapper
    : public NativeWrapperOf<IPerformanceAdviserRuleNativeWrapper, Native::IPerformanceAdviserRule,
                             IPerformanceAdviserRuleBase> {
  TESSARY_PROXY_CLASS("DB", IPerformanceAdviserRuleNativeWrapper, IPerformanceAdviserRule)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  void InitCheck(Ref<DocumentProxy> document) override;
  void FinalizeCheck(Ref<DocumentProxy> document) override;
  void ExecuteElementCheck(Ref<DocumentProxy> document, Ref<ElementProxy> element) override;
  bool WillCheckElements() override;
  Ref<ElementFilterProxy> GetElementFilter(Ref<DocumentProxy> document) override;
  String GetName() override;
  String GetDescription() override;
};

class IPerformanceAdviserRuleBridge
    : public BridgeOf<IPerformanceAdviserRuleBridge, Native::IPerformanceAdviserRule, IPerformanceAdviserRuleBase,
                      IPerformanceAdviserRuleNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IPerformanceAdviserRule)

  void initCheck_(Native::ADocument* document) override {
    slot(__PRETTY_FUNCTION__).call(&IPerformanceAdviserRuleBase::InitCheck, document);
  }
  void finalizeCheck_(Native::ADocument* document) override {
    slot(__PRETTY_FUNCTION__).call(&IPerformanceAdviserRuleBase::FinalizeCheck, document);
  }
  void executeElementCheck_(Native::ADocument* document, Native::Element* element) override {
    slot(__PRETTY_FUNCTION__).call(&IPerformanceAdviserRuleBase::ExecuteElementCheck, document, element);
  }
  bool willCheckElements_() override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&IPerformanceAdviserRuleBase::WillCheckElements);
  }
  Native::ElementFilter* getElementFilter_(Native::ADocument* document) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::ElementFilter*>(&IPerformanceAdviserRuleBase::GetElementFilter, document);
  }
  Native::AString getName_() override {
    return slot(__PRETTY_FUNCTION__).call<Native::AString>(&IPerformanceAdviserRuleBase::GetName);
  }
  Native::AString getDescription_() override {
    return slot(__PRETTY_FUNCTION__).call<Native::AString>(&IPerformanceAdviserRuleBase::GetDescription);
  }
};

TESSARY_INTERFACE_CONVERTER(IPerformanceAdviserRule)

}  // namespace Norvale::Tessary::Proxy
