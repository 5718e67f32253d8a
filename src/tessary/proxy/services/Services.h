// External services, their servers and geometry augmentation.
#pragma once

#include "tessary/proxy/services/APIExternalServiceProxy.h"
#include "tessary/proxy/services/APIExternalServiceRegistryProxy.h"
#include "tessary/proxy/services/APIGenericRepoHelperServiceProxy.h"
#include "tessary/proxy/services/APIGeometryAugmentationRegistryProxy.h"
#include "tessary/proxy/services/APIIExternalDataProxy.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/proxy/services/APIIExternalServiceProxy.h"
#include "tessary/proxy/services/APIIGeometryAugmentationServerProxy.h"
#include "tessary/proxy/services/APIIKVXImporterServerProxy.h"
#include "tessary/proxy/services/APIIMultiServerServiceProxy.h"
#include "tessary/proxy/services/APIISingleServerServiceProxy.h"
#include "tessary/proxy/services/APIIVistamodExporterProxy.h"
#include "tessary/proxy/services/APIIZorazaZudurov3UServerProxy.h"
#include "tessary/proxy/services/APIMultiServerServiceProxy.h"
#include "tessary/proxy/services/APIServiceNeighbourProxies.h"
#include "tessary/proxy/services/APISingleServerServiceProxy.h"
