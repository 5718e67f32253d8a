#pragma once
// The few classes of views and of imports and exports that the servers' interfaces pass: a view element,
// the display styles, the KVX import record and the Vistamod export options. Only what the servers use.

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

// A view of the model; documents own views as they own any element.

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

// What one KVX import is asked to do, and where the importer put its result.

}  // namespace Norvale::Tessary::Native
