// Every argument proxy class, and the converters of the events' own argument classes, one per row of the
// event table.
#pragma once

#include "tessary/proxy/events/APIApplicationEventArgsProxy.h"
#include "tessary/proxy/events/APIDocumentEventArgsProxy.h"
#include "tessary/proxy/events/APIExchangeEventArgsProxy.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
#include "tessary/proxy/events/APIUIEventArgsProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_APPLICATION_EVENTS(TESSARY_EVENT_ARGS_CONVERTER)

}  // namespace Norvale::Tessary::Proxy
