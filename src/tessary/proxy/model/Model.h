// The model's proxies: the application, documents, elements and the updater registry.
#pragma once

#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"
#include "tessary/proxy/model/APIUpdaterProxies.h"
