// Everything of events/: the argument proxies that handlers receive, and the observers that run the handlers.
#pragma once

#include "tessary/proxy/events/APIApplicationEventArgsProxy.h"
#include "tessary/proxy/events/APIDocumentEventArgsProxy.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/events/APIEventArgsProxy.h"
#include "tessary/proxy/events/APIEventObserverProxy.h"
#include "tessary/proxy/events/APIExchangeEventArgsProxy.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
#include "tessary/proxy/events/APIUIEventArgsProxy.h"
