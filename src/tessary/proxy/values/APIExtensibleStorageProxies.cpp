#include "tessary/proxy/values/APIExtensibleStorageProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"

namespace Norvale::Tessary::Proxy {

String SchemaProxy::get_SchemaName() { return shell(this).call(&Native::ESSchema::getSchemaName); }
System::Guid SchemaProxy::get_GUID() { return shell(this).call(&Native::ESSchema::getGUID); }

bool EntityProxy::IsValid() { return shell(this).call(&Native::ESEntity::isValid); }
System::Guid EntityProxy::get_SchemaGUID() { return shell(this).call(&Native::ESEntity::getSchemaGUID); }

}  // namespace Norvale::Tessary::Proxy
