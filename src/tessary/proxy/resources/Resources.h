// Everything of resources/: external resources (references and their types, loading, browsing, the resource
// servers and the framework's static fronts) and the external data and files of ExternalData.h.
#pragma once

#include "tessary/proxy/resources/APIExternalDataTypeManagerProxy.h"
#include "tessary/proxy/resources/APIExternalDataTypeProxy.h"
#include "tessary/proxy/resources/APIExternalFileReferenceProxy.h"
#include "tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h"
#include "tessary/proxy/resources/APIExternalResourceLoadContentProxy.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"
#include "tessary/proxy/resources/APIExternalResourceUtilsProxy.h"
#include "tessary/proxy/resources/APIIExternalDataTypeServerProxy.h"
#include "tessary/proxy/resources/APIIExternalResourceServerInternalProxy.h"
#include "tessary/proxy/resources/APIIExternalResourceServerProxy.h"
#include "tessary/proxy/resources/APIIExternalUIServerProxy.h"
#include "tessary/proxy/resources/APITransmissionDataProxy.h"
#include "tessary/proxy/resources/ExternalData.h"
