// UpdaterIdProxy: the identity of an updater, the add-in's id and the updater's own GUID, as the proxy's own
// copy of the native value.
#pragma once

#include "tessary/native/database/model/Updater.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

class UpdaterIdProxy : public OwnedOnlyProxy<UpdaterIdProxy, Native::UpdaterId> {
  TESSARY_PROXY_CLASS("DB", UpdaterIdProxy, UpdaterId)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  UpdaterIdProxy(System::Guid addInId, System::Guid updaterGuid);
  System::Guid GetAddInId();
  System::Guid GetGUID();
};

struct APIUpdaterIdProxyTypeConverter
    : ObjectConverter<UpdaterIdProxy, Native::UpdaterId, Copy, ValueReference, OwnerNewProxy> {};
TESSARY_CONVERTER(UpdaterId, APIUpdaterIdProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
