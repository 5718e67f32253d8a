// External data and external files: data types and their manager, the servers that bring the data in and
// show it, file references and transmission data.
#pragma once

#include "tessary/proxy/resources/APIExternalDataTypeManagerProxy.h"
#include "tessary/proxy/resources/APIExternalDataTypeProxy.h"
#include "tessary/proxy/resources/APIExternalFileReferenceProxy.h"
#include "tessary/proxy/resources/APIIExternalDataTypeServerProxy.h"
#include "tessary/proxy/resources/APIIExternalUIServerProxy.h"
#include "tessary/proxy/resources/APITransmissionDataProxy.h"
