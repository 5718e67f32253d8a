#pragma once
// What the servers' interfaces pass besides their own types: the display styles here, and through the model's
// headers the view element, the KVX import record and the Vistamod export options.

#include <cstdint>
#include <utility>

#include "tessary/native/database/model/Element.h"
#include "tessary/native/database/model/ElementFamily.h"
#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/database/model/ImportExportRecords.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

struct DisplayStyle {
  enum Enum : std::int32_t {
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
};

}  // namespace Norvale::Tessary::Native
