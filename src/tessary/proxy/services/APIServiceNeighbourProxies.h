// What the servers' interfaces pass besides their own types: the display styles here, and through the model's
// headers ViewProxy, the KVX import record and the Vistamod export options.
#pragma once

#include "tessary/native/database/services/ServiceNeighbours.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"
#include "tessary/proxy/model/APIImportExportRecordProxies.h"
#include "tessary/proxy/model/ElementFamily.h"

namespace Norvale::Tessary::Proxy {

enum class DisplayStyleProxy : int32_t {
  Undefined = 0,
  Wireframe = 1,
  HLR = 2,
  Shading = 3,
  ShadingWithEdges = 4,
  Rendering = 6,
  Realistic = 7,
  FlatColors = 8,
  RealisticWithEdges = 9,
};

}  // namespace Norvale::Tessary::Proxy
