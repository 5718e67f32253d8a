// The proxies of export and import options and of the other option values: classes with lifetime and identity but no
// members, one line each (ProxyFamily.h). Their registrations stand in OptionsFamily.cpp. ImageExportOptionsProxy
// has members and stands beside DocumentProxy (APIDocumentProxy.h); the open, PDF export and geometry serialization
// options have members for callbacks (APICallbackHolderProxies.h).
#pragma once

#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/model/APIImportExportRecordProxies.h"

#include "tessary/native/database/model/OptionsFamily.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

// clang-format off
TESSARY_WEAK_OR_OWNED_PROXY(BIMExportOptionsProxy, QTXBaseExportOptions, "DB", Registry)
TESSARY_DERIVED_PROXY(QTXGBXMLExportOptionsProxy, QTXGBXMLExportOptions, BIMExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(QTXSATExportOptionsProxy, QTXSATExportOptions, BIMExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(QTXXExportOptionsProxy, QTXXExportOptions, BIMExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(QTXXMLExportOptionsProxy, QTXXMLExportOptions, BIMExportOptionsProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(BaseExportOptionsProxy, BaseExportOptions, "DB", Registry)
TESSARY_DERIVED_PROXY(DraftoExportOptionsProxy, DraftoExportOptions, BaseExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(DGNExportOptionsProxy, DGNExportOptions, DraftoExportOptionsProxy, "DB", OwnerThroughCreator)
TESSARY_DERIVED_PROXY(DWGExportOptionsProxy, DWGExportOptions, DraftoExportOptionsProxy, "DB", OwnerThroughCreator)
TESSARY_DERIVED_PROXY(DXFExportOptionsProxy, DXFExportOptions, DraftoExportOptionsProxy, "DB", OwnerThroughCreator)
TESSARY_DERIVED_PROXY(OBJExportOptionsProxy, OBJExportOptions, BaseExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(PKVBaseExportOptionsProxy, PKVBaseExportOptions, BaseExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(PKVExportOptionsProxy, PKVExportOptions, PKVBaseExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(PKVJSONExportOptionsProxy, PKVJSONExportOptions, PKVBaseExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(STEPExportOptionsProxy, STEPExportOptions, BaseExportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(STLExportOptionsProxy, STLExportOptions, BaseExportOptionsProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(BaseImportOptionsProxy, BaseImportOptions, "DB", Registry)
TESSARY_DERIVED_PROXY(DGNImportOptionsProxy, DGNImportOptions, BaseImportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(DWGImportOptionsProxy, DWGImportOptions, BaseImportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ImportOptions3DMProxy, ImportOptions3DM, BaseImportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(KVXImportOptionsProxy, KVXImportOptions, BaseImportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(OBJImportOptionsProxy, OBJImportOptions, BaseImportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(SATImportOptionsProxy, SATImportOptions, BaseImportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(SKPImportOptionsProxy, SKPImportOptions, BaseImportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(STEPImportOptionsProxy, STEPImportOptions, BaseImportOptionsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(STLImportOptionsProxy, STLImportOptions, BaseImportOptionsProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(DWFImportOptionsProxy, DWFImportOptions, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(DirectShapeOptionsProxy, DirectShapeOptions, "DB", Clone)
TESSARY_OWNED_ONLY_PROXY(DirectShapeReferenceOptionsProxy, DirectShapeRefOptions, "DB", Copy)
TESSARY_OWNED_ONLY_PROXY(DirectShapeTypeOptionsProxy, DirectShapeTypeOptions, "DB", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(DockhavenVerboseOptionsProxy, DockhavenVerboseOptions, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(ExternalDefinitionCreationOptionsProxy, ExternalDefinitionCreationOptions, "DB")
TESSARY_OWNED_ONLY_PROXY(FormatValueOptionsProxy, FormatValueOptions, "DB")
TESSARY_OWNED_ONLY_PROXY(GBXMLExportOptionsProxy, GBXMLExportOptions, "DB")
TESSARY_OWNED_ONLY_PROXY(IFCExportOptionsProxy, IFCExportOptions, "DB")
TESSARY_OWNED_ONLY_PROXY(IFCImportOptionsProxy, IFCImportOptions, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(QTXImportOptionsProxy, QTXImportOptions, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(SATExportOptionsProxy, SATExportOptions, "DB")
TESSARY_OWNED_ONLY_PROXY(SaveAsOptionsProxy, SaveAsOptions, "DB")
TESSARY_OWNED_ONLY_PROXY(SaveOptionsProxy, SaveOptions, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(TableCellStyleOverrideOptionsProxy, TableCellStyleHelper, "DB", OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(ValueParsingOptionsProxy, ValueParsingOptions, "DB")
// clang-format on

}  // namespace Norvale::Tessary::Proxy
