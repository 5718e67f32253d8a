// SchemaProxy refers to a registered schema; EntityProxy owns a copy of an entity that native code lent.
#pragma once

#include "tessary/native/fundil/ExtensibleStorage.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

class SchemaProxy : public WeakOrOwnedProxy<SchemaProxy, Native::ESSchema> {
  TESSARY_PROXY_CLASS("DB", SchemaProxy, ESSchema)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  String get_SchemaName();
  System::Guid get_GUID();
};

class EntityProxy : public OwnedOnlyProxy<EntityProxy, Native::ESEntity> {
  TESSARY_PROXY_CLASS("DB", EntityProxy, ESEntity)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  bool IsValid();
  System::Guid get_SchemaGUID();
};

struct APIESSchemaProxyTypeConverter : ObjectConverter<SchemaProxy, Native::ESSchema> {};
struct APIESEntityProxyTypeConverter : ObjectConverter<EntityProxy, Native::ESEntity, Copy> {};
TESSARY_CONVERTER(ESSchema, APIESSchemaProxyTypeConverter)
TESSARY_CONVERTER(ESEntity, APIESEntityProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
