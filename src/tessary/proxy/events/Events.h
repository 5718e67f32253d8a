// Events: the argument proxies that handlers receive.
#pragma once

#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/events/APIEventArgsProxy.h"
