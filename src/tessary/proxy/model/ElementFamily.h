// The element proxies below ElementProxy: classes with lifetime and identity but no members, one line each
// (ProxyFamily.h). Their registrations stand in ElementFamily.cpp. ViewProxy, which has members, is in
// APIViewProxy.h; the view classes below it are here. TessaryLinkTypeProxy has members for callbacks
// (APICallbackHolderProxies.h, included at the end).
#pragma once

#include "tessary/native/database/model/ElementFamily.h"
#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"
#include "tessary/proxy/model/APIElementProxy.h"
#include "tessary/proxy/model/APIViewProxy.h"

namespace Norvale::Tessary::Proxy {

// clang-format off
TESSARY_DERIVED_PROXY(AnalyticalElementProxy, AnalyticalElement, ElementProxy, "DB::Structure", Registry)
TESSARY_DERIVED_PROXY(ColorFillSchemeProxy, ColorFillSchema, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(DesignOptionProxy, DesignOption, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(DirectShapeProxy, DirectShape, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(DisplacementElementProxy, DisplacementElement, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(DisplacementPathProxy, DisplacementPath, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementTypeProxy, ElementType, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(CADLinkTypeProxy, PrimaryImportSymbol, ElementTypeProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(DirectShapeTypeProxy, DirectShapeType, ElementTypeProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(MEPSystemTypeProxy, KmvSystemType, ElementTypeProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ViewFamilyTypeProxy, DBViewType, ElementTypeProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(EnergyDataSettingsProxy, EnergyDataSettings, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ExportDGNSettingsProxy, ExportDGNSettings, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ExportDWGSettingsProxy, ExportDWGSettings, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ExportPDFSettingsProxy, ExportPDFSettings, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FillPatternElementProxy, FillPatternElement, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterElementProxy, FilterElement, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ParameterFilterElementProxy, ParameterFilterElement, FilterElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(SelectionFilterElementProxy, SelectionFilterElement, FilterElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(GraphicsStyleProxy, GStyleElem, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(IFCCategoryTemplateProxy, IFCCategoryTemplate, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(IFCParameterTemplateProxy, IFCParameterTemplate, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(KeyBasedTreeEntryTableProxy, KeyBasedTreeEntryTable, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(AssemblyCodeTableProxy, AssemblyCodeTable, KeyBasedTreeEntryTableProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(KeynoteTableProxy, KeynoteTable, KeyBasedTreeEntryTableProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(LinePatternElementProxy, LinePatternElement, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(MEPSystemProxy, KmvSystem, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(MultipleValuesIndicationSettingsProxy, MultipleValuesIndicationSettings, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(NestedFamilyTypeReferenceProxy, NestedFamilyTypeReference, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ParameterElementProxy, ParamElem, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(GlobalParameterProxy, ParamElemGlobal, ParameterElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(SharedParameterElementProxy, ParamElemExternal, ParameterElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(PhaseFilterProxy, PhaseFilterElem, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(PhaseProxy, ProjectPhase, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(RevisionNumberingSequenceProxy, RevisionNumberingSequence, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(RevisionProxy, ProjectRevision, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(RevisionSettingsProxy, RevisionSettings, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(SketchBaseProxy, SketchBase, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(StartingViewSettingsProxy, InitialViewSettings, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(SunAndShadowSettingsProxy, SunAndShadowSettings, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ViewNavigationToolSettingsProxy, PivoraSettingsElem, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ViewPositionProxy, ViewPosition, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(TableViewProxy, TableView, ViewProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ViewSheetSetProxy, ViewSheetSet, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ViewportProxy, Viewport, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(WorksetDefaultVisibilitySettingsProxy, WorksetVisibilitySettingsElem, ElementProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(WorksharingDisplaySettingsProxy, WorksharingViewModeSettings, ElementProxy, "DB", Registry)
// clang-format on

// Stands for the elements that combine into one another. It has no native class of its own: its type-map entry
// has no runtime class, and no creator makes one.
class CombinableElementProxy : public DerivedProxy<CombinableElementProxy, Native::Element, ElementProxy> {
  TESSARY_PROXY_CLASS("DB", CombinableElementProxy, Element)

 public:
  using DerivedProxy::DerivedProxy;
};

}  // namespace Norvale::Tessary::Proxy
