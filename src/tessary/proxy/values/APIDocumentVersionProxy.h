// DocumentVersionProxy: the version of a document's save, as a clone the proxy owns.
#pragma once

#include "tessary/native/database/values/DocumentVersion.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

class DocumentVersionProxy : public OwnedOnlyProxy<DocumentVersionProxy, Native::DocumentVersion> {
  TESSARY_PROXY_CLASS("DB", DocumentVersionProxy, DocumentVersion)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  System::Guid get_VersionGUID();
  int get_NumberOfSaves();
};

struct APIDocumentVersionProxyTypeConverter : ObjectConverter<DocumentVersionProxy, Native::DocumentVersion, Clone> {};
TESSARY_CONVERTER(DocumentVersion, APIDocumentVersionProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
