// Events: the argument proxies that handlers receive.
#pragma once

#include "tessary/proxy/events/APIEventArgsProxy.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
