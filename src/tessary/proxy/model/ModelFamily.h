// The proxies of model data outside the other families: classes with lifetime and identity but no members, one line
// each (ProxyFamily.h). Their registrations stand in ModelFamily.cpp. ConnectorProxy and the keyed-table entries have
// members and files of their own (APIConnectorProxy.h, APIKeyBasedTreeEntryProxy.h); PDFParameterProxy stands with
// the PDF export callbacks (APICallbackHolderProxies.h).
#pragma once

#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/model/APIImportExportRecordProxies.h"

#include "tessary/native/database/model/ModelFamily.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"
#include "tessary/proxy/model/APIConnectorProxy.h"
#include "tessary/proxy/model/APIKeyBasedTreeEntryProxy.h"

namespace Norvale::Tessary::Proxy {

// clang-format off
TESSARY_OWNED_ONLY_PROXY(AlphanumericRevisionSettingsProxy, AlphanumericRevisionSettings, "DB", CopyThroughCreator)
TESSARY_OWNED_ONLY_PROXY(AnalyticalModelSelectorProxy, AnalyticalModelSelector, "DB::Structure")
TESSARY_WEAK_OR_OWNED_PROXY(AssemblyDifferenceProxy, AssemblyDifference, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyDifferenceConfigurationProxy, AssemblyDifferenceConfiguration, AssemblyDifferenceProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyDifferenceMemberCountProxy, AssemblyDifferenceMemberCount, AssemblyDifferenceProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyDifferenceMemberDifferenceProxy, AssemblyDifferenceMemberDifference, AssemblyDifferenceProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyDifferenceNamingCategoryProxy, AssemblyDifferenceNamingCategory, AssemblyDifferenceProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyDifferenceNoneProxy, AssemblyDifferenceNone, AssemblyDifferenceProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(AssemblyMemberDifferenceProxy, AssemblyMemberDifference, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyMemberDifferentCategoryProxy, AssemblyMemberDifferentCategory, AssemblyMemberDifferenceProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyMemberDifferentGeometryProxy, AssemblyMemberDifferentGeometry, AssemblyMemberDifferenceProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyMemberDifferentParametersProxy, AssemblyMemberDifferentParameters, AssemblyMemberDifferenceProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyMemberDifferentTypeProxy, AssemblyMemberDifferentType, AssemblyMemberDifferenceProxy, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(ColorFillSchemeEntryProxy, ColorFillData, "DB", Copy)
TESSARY_WEAK_OR_OWNED_PROXY(ConnectorManagerProxy, ConnectorManager, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(DirectShapeLibraryProxy, DirectShapeLibrary, "DB", NewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(EvaluatedParameterProxy, EvaluatedParameter, "DB", OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(ExportIFCCategoryInfoProxy, ExportIFCCategoryInfo, "DB", Copy, OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(ExportIFCCategoryKeyProxy, ExportIFCCategoryKey, "DB", Copy)
TESSARY_WEAK_OR_OWNED_PROXY(FabricationConnectorInfoProxy, FabricationConnectorInfo, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(FabricationPartSizeMapProxy, FabricationPartSizeMap, "DB")
TESSARY_OWNED_ONLY_PROXY(FamilySizeTableColumnProxy, FamilySizeTableColumn, "DB", OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(FamilySizeTableErrorInfoProxy, FamilySizeTableErrorInfo, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(FamilySizeTableManagerProxy, FamilySizeTableManager, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(FamilySizeTableProxy, FamilySizeTable, "DB", Clone)
TESSARY_OWNED_ONLY_PROXY(FamilyThermalPropertiesProxy, FamilyThermalProperties, "DB", OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(FormulaManagerProxy, FormulaManager, "DB")
TESSARY_OWNED_ONLY_PROXY(GlobalParametersManagerProxy, GlobalParametersManager, "DB")
TESSARY_OWNED_ONLY_PROXY(HomeCameraProxy, HomeCamera, "DB", OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(IFCBuiltInCategoryKeyProxy, IFCBuiltInCategoryKey, "DB")
TESSARY_OWNED_ONLY_PROXY(IFCPropertyMappingInfoProxy, IFCPropertyMappingInfo, "DB", OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(IFCPropertySetMappingInfoProxy, IFCPropertySetMappingInfo, "DB")
TESSARY_OWNED_ONLY_PROXY(KeyBasedTreeEntriesIteratorProxy, KeyBasedTreeEntriesIterator, "DB", Copy)
TESSARY_WEAK_OR_OWNED_PROXY(KeyBasedTreeEntriesProxy, KeyBasedTreeEntries, "DB", Registry, OwnerThroughCreator)
TESSARY_DERIVED_PROXY(ClassificationEntriesProxy, ClassificationEntries, KeyBasedTreeEntriesProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(KeynoteEntriesProxy, KeynoteEntries, KeyBasedTreeEntriesProxy, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(KeyBasedTreeEntriesLoadResultsProxy, KeyBasedTreeEntriesLoadResults, "DB", Clone)
TESSARY_OWNED_ONLY_PROXY(KeyBasedTreeEntryErrorProxy, KeyBasedTreeEntryError, "DB", Clone)
TESSARY_DERIVED_PROXY(ClassificationEntryProxy, ClassificationEntry, KeyBasedTreeEntryProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(MEPConnectorInfoProxy, MEPConnectorDataModifier, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(MEPSectionProxy, KmvSection, "DB", OwnerThroughCreator)
TESSARY_OWNED_ONLY_PROXY(NumericRevisionSettingsProxy, NumericRevisionSettings, "DB", CopyThroughCreator)
TESSARY_OWNED_ONLY_PROXY(OverrideGraphicSettingsProxy, OverrideGraphicSettings, "DB", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(PDFParameterDictionaryProxy, PDFParameterDictionary, "DB", NewProxy)
TESSARY_OWNED_ONLY_PROXY(PointCloudColorSettingsProxy, PointCloudColorSettings, "DB", Clone)
TESSARY_OWNED_ONLY_PROXY(PointCloudOverrideSettingsProxy, PointCloudOverrideSettings, "DB", OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(PointCloudOverridesProxy, PointCloudOverrides, "DB", NewProxy)
TESSARY_OWNED_ONLY_PROXY(RepeaterBoundsProxy, RepeaterBounds, "DB", OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(RepeaterCoordinatesProxy, RepeaterCoordinates, "DB", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(RepeatingReferenceSourceProxy, RepeatingReferenceSource, "DB", OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(ScheduleItemProxy, ScheduleItem, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(ShapeImporterProxy, ShapeImporter, "DB", NewProxy)
TESSARY_OWNED_ONLY_PROXY(SubelementProxy, Subelement, "DB", OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(TableCellCalculatedValueDataProxy, TableCellCalculatedValueData, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(TableCellCombinedParameterDataProxy, TableCellCombinedParameterData, "DB", Clone, OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(TableCellStyleProxy, TableCellStyle, "DB", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(TableDataProxy, TableData, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(TableMergedCellProxy, TableMergedCell, "DB", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(TableSectionDataProxy, TableSectionData, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(TransformWithBoundaryProxy, TransformWithBoundary, "DB", Copy)
TESSARY_OWNED_ONLY_PROXY(ViewCropRegionShapeManagerProxy, ViewCropRegionShapeManager, "DB", Clone)
TESSARY_OWNED_ONLY_PROXY(ZorazaZudurov3UGraphicsDataProxy, ZorazaZudurov3UGraphicsData, "DB::ZorazaZudurov3U", Clone)
TESSARY_OWNED_ONLY_PROXY(ZorazaZudurov3UGraphicsSettingsProxy, ZorazaZudurov3UGraphicsSettings, "DB::ZorazaZudurov3U", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(ZorazaZudurov3UHandleOverridesProxy, ZorazaZudurov3UHandleOverrides, "DB::ZorazaZudurov3U", NewProxy)
TESSARY_OWNED_ONLY_PROXY(ZorazaZudurov3UHandleSettingsProxy, ZorazaZudurov3UHandleSettings, "DB::ZorazaZudurov3U", OwnerNewProxy)
// clang-format on

}  // namespace Norvale::Tessary::Proxy
