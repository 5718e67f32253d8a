// The foundation: exception proxies, argument descriptors, registries, bridges and add-in scopes.
#pragma once

#include "tessary/proxy/foundation/APIObjectProxy.h"
#include "tessary/proxy/foundation/Bridges.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/foundation/FunctionId.h"
#include "tessary/proxy/foundation/ManagedProxyToNativeParameter.h"
#include "tessary/proxy/foundation/Registries.h"
#include "tessary/proxy/foundation/Scopes.h"
