// The KVX importer server. An importer works on the native import record directly and never owns it.
#pragma once

#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/proxy/services/APIServiceNeighbourProxies.h"

namespace Norvale::Tessary::Proxy {

class IKVXImporterServerBase : public virtual IExternalServerBase {
 public:
  using ManagedBase = IExternalServerBase;
  // The bool is the importer's own verdict; the wrapper and the bridge both return it without
  // interpreting it.
  virtual bool ImportKVX(Ref<KVXImporterServiceDataProxy> data) = 0;
};

class IKVXImporterServerNativeWrapper
    : public DerivedProxy<IKVXImporterServerNativeWrapper, Native::IKVXImporterServer, IExternalServerNativeWrapper>,
      public virtual IKVXImporterServerBase {
  TESSARY_PROXY_CLASS("DB", IKVXImporterServerNativeWrapper, IKVXImporterServer)

 public:
  using DerivedProxy::DerivedProxy;
  bool ImportKVX(Ref<KVXImporterServiceDataProxy> data) override;
};

// Lets native code run an add-in's importer. The record goes to the slot as a pointer and reaches
// ImportKVX as a KVXImporterServiceDataProxy, whose members call the native record. An output path
// that the add-in sets there is thus handed to native code through the record and not through the
// returned bool.
class IKVXImporterServerBridge : public ServerBridgeOf<IKVXImporterServerBridge, Native::IKVXImporterServer,
                                                       IKVXImporterServerBase, IKVXImporterServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IKVXImporterServer)

  bool importKVX_(Native::KVXImporterServiceData* data) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&IKVXImporterServerBase::ImportKVX, data);
  }
};

}  // namespace Norvale::Tessary::Proxy
