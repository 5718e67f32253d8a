// The add-in's side of the resources example: a server of the office's keynote standards. It knows nothing
// of the native model: only proxies.
#pragma once

#include "tessary/Tessary.h"

namespace Example {

using namespace Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;

// Adds the keynote server to the external resource service; called by the host from inside the API.
// keynoteType is the GUID of the keynote tables' resource type, which the host defines.
void start(System::Guid keynoteType);
// The server's id, for the host to browse it by.
System::Guid serverId();
// How many of the service's servers the add-in sees as its own object.
int ownServersListed();

}  // namespace Example
