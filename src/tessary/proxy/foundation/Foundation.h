// The foundation: exception proxies, argument descriptors, boxes, registries, bridges and add-in scopes.
#pragma once

#include "tessary/proxy/foundation/APIUnmanagedBox.h"
#include "tessary/proxy/foundation/Bridges.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/foundation/FunctionId.h"
#include "tessary/proxy/foundation/ManagedProxyToNativeParameter.h"
#include "tessary/proxy/foundation/Registries.h"
#include "tessary/proxy/foundation/Scopes.h"
