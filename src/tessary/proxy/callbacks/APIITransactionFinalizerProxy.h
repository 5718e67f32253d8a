// The transaction finalizer: told, with the document and the transaction's name, whether a transaction run
// with its failure-handling options was committed or rolled back.
#pragma once

#include "tessary/proxy/callbacks/APIIFailuresPreprocessorProxy.h"

namespace Norvale::Tessary::Proxy {

class ITransactionFinalizerBase : public ProxyInterfaceBase {
 public:
  virtual void OnCommitted(Ref<DocumentProxy> document, String strTransactionName) = 0;
  virtual void OnRolledBack(Ref<DocumentProxy> document, String strTransactionName) = 0;
};

class ITransactionFinalizerNativeWrapper
    : public NativeWrapperOf<ITransactionFinalizerNativeWrapper, Native::ITransactionFinalizer,
                             ITransactionFinalizerBase> {
  TESSARY_PROXY_CLASS("DB", ITransactionFinalizerNativeWrapper, ITransactionFinalizer)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  void OnCommitted(Ref<DocumentProxy> document, String strTransactionName) override;
  void OnRolledBack(Ref<DocumentProxy> document, String strTransactionName) override;
};

class ITransactionFinalizerBridge : public BridgeOf<ITransactionFinalizerBridge, Native::ITransactionFinalizer,
                                                    ITransactionFinalizerBase, ITransactionFinalizerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", ITransactionFinalizer)

  void onCommitted_(Native::ADocument* document, const Native::AString& name) override {
    slot(__PRETTY_FUNCTION__).call(&ITransactionFinalizerBase::OnCommitted, document, name);
  }
  void onRolledBack_(Native::ADocument* document, const Native::AString& name) override {
    slot(__PRETTY_FUNCTION__).call(&ITransactionFinalizerBase::OnRolledBack, document, name);
  }
};

TESSARY_INTERFACE_CONVERTER(ITransactionFinalizer)

}  // namespace Norvale::Tessary::Proxy
