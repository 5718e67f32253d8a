// External resources: references and their types, loading, browsing, the resource servers and the framework's
// static fronts.
#pragma once

#include "tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h"
#include "tessary/proxy/resources/APIExternalResourceLoadContentProxy.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"
#include "tessary/proxy/resources/APIExternalResourceUtilsProxy.h"
#include "tessary/proxy/resources/APIIExternalResourceServerInternalProxy.h"
#include "tessary/proxy/resources/APIIExternalResourceServerProxy.h"
