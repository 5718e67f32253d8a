// Export and import options and the other option values that operations take. The open options are in
// callbacks/LinkCallbacks.h, the PDF export and geometry serialization options in callbacks/DocumentCallbacks.h.
// Each adds nothing to its base but its runtime class (NativeFamily.h).
#pragma once

#include "tessary/native/database/callbacks/DocumentCallbacks.h"
#include "tessary/native/database/callbacks/LinkCallbacks.h"
#include "tessary/native/database/model/ImportExportRecords.h"

#include "tessary/native/fundil/NativeFamily.h"

namespace Norvale::Tessary::Native {

// clang-format off
TESSARY_NATIVE_ROOT(QTXBaseExportOptions)
TESSARY_NATIVE_SUBCLASS(QTXGBXMLExportOptions, QTXBaseExportOptions)
TESSARY_NATIVE_SUBCLASS(QTXSATExportOptions, QTXBaseExportOptions)
TESSARY_NATIVE_SUBCLASS(QTXXExportOptions, QTXBaseExportOptions)
TESSARY_NATIVE_SUBCLASS(QTXXMLExportOptions, QTXBaseExportOptions)
TESSARY_NATIVE_ROOT(BaseExportOptions)
TESSARY_NATIVE_SUBCLASS(DraftoExportOptions, BaseExportOptions)
TESSARY_NATIVE_SUBCLASS(DGNExportOptions, DraftoExportOptions)
TESSARY_NATIVE_SUBCLASS(DWGExportOptions, DraftoExportOptions)
TESSARY_NATIVE_SUBCLASS(DXFExportOptions, DraftoExportOptions)
TESSARY_NATIVE_SUBCLASS(OBJExportOptions, BaseExportOptions)
TESSARY_NATIVE_SUBCLASS(PKVBaseExportOptions, BaseExportOptions)
TESSARY_NATIVE_SUBCLASS(PKVExportOptions, PKVBaseExportOptions)
TESSARY_NATIVE_SUBCLASS(PKVJSONExportOptions, PKVBaseExportOptions)
TESSARY_NATIVE_SUBCLASS(STEPExportOptions, BaseExportOptions)
TESSARY_NATIVE_SUBCLASS(STLExportOptions, BaseExportOptions)
TESSARY_NATIVE_ROOT(BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(DGNImportOptions, BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(DWGImportOptions, BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(ImportOptions3DM, BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(KVXImportOptions, BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(OBJImportOptions, BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(SATImportOptions, BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(SKPImportOptions, BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(STEPImportOptions, BaseImportOptions)
TESSARY_NATIVE_SUBCLASS(STLImportOptions, BaseImportOptions)
TESSARY_NATIVE_ROOT(DWFImportOptions)
TESSARY_NATIVE_CLONEABLE(DirectShapeOptions)
TESSARY_NATIVE_COPYABLE(DirectShapeRefOptions)
TESSARY_NATIVE_CLONEABLE(DirectShapeTypeOptions)
TESSARY_NATIVE_ROOT(DockhavenVerboseOptions)
TESSARY_NATIVE_ROOT(ExternalDefinitionCreationOptions)
TESSARY_NATIVE_VALUE(FormatValueOptions)
TESSARY_NATIVE_VALUE(GBXMLExportOptions)
TESSARY_NATIVE_VALUE(IFCExportOptions)
TESSARY_NATIVE_VALUE(IFCImportOptions)
TESSARY_NATIVE_ROOT(QTXImportOptions)
TESSARY_NATIVE_ROOT(SATExportOptions)
TESSARY_NATIVE_VALUE(SaveAsOptions)
TESSARY_NATIVE_VALUE(SaveOptions)
TESSARY_NATIVE_ROOT(TableCellStyleHelper)
TESSARY_NATIVE_VALUE(ValueParsingOptions)
// clang-format on

}  // namespace Norvale::Tessary::Native
