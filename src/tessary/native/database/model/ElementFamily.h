// The element classes below Element: views, element types, settings elements, filters, phases, parameters and the rest.
// Each adds nothing to its base but its runtime class (NativeFamily.h). Views, graphics styles, parameter
// elements and import symbols, and the classes below them, are in FamilyItems.h, which includes this table.
// TsyLinkSymbol has members and is in callbacks/LinkCallbacks.h, included at the end.
#pragma once

#include "tessary/native/database/model/Element.h"
#include "tessary/native/fundil/NativeFamily.h"

namespace Norvale::Tessary::Native {

// clang-format off
TESSARY_NATIVE_SUBCLASS(AnalyticalElement, Element)
TESSARY_NATIVE_SUBCLASS(ColorFillSchema, Element)
TESSARY_NATIVE_SUBCLASS(DesignOption, Element)
TESSARY_NATIVE_SUBCLASS(DirectShape, Element)
TESSARY_NATIVE_SUBCLASS(DisplacementElement, Element)
TESSARY_NATIVE_SUBCLASS(DisplacementPath, Element)
TESSARY_NATIVE_SUBCLASS(ElementType, Element)
TESSARY_NATIVE_SUBCLASS(DirectShapeType, ElementType)
TESSARY_NATIVE_SUBCLASS(KmvSystemType, ElementType)
TESSARY_NATIVE_SUBCLASS(DBViewType, ElementType)
TESSARY_NATIVE_SUBCLASS(EnergyDataSettings, Element)
TESSARY_NATIVE_SUBCLASS(ExportDGNSettings, Element)
TESSARY_NATIVE_SUBCLASS(ExportDWGSettings, Element)
TESSARY_NATIVE_SUBCLASS(ExportPDFSettings, Element)
TESSARY_NATIVE_SUBCLASS(FillPatternElement, Element)
TESSARY_NATIVE_SUBCLASS(FilterElement, Element)
TESSARY_NATIVE_SUBCLASS(ParameterFilterElement, FilterElement)
TESSARY_NATIVE_SUBCLASS(SelectionFilterElement, FilterElement)
TESSARY_NATIVE_SUBCLASS(IFCCategoryTemplate, Element)
TESSARY_NATIVE_SUBCLASS(IFCParameterTemplate, Element)
TESSARY_NATIVE_SUBCLASS(KeyBasedTreeEntryTable, Element)
TESSARY_NATIVE_SUBCLASS(AssemblyCodeTable, KeyBasedTreeEntryTable)
TESSARY_NATIVE_SUBCLASS(KeynoteTable, KeyBasedTreeEntryTable)
TESSARY_NATIVE_SUBCLASS(LinePatternElement, Element)
TESSARY_NATIVE_SUBCLASS(KmvSystem, Element)
TESSARY_NATIVE_SUBCLASS(MultipleValuesIndicationSettings, Element)
TESSARY_NATIVE_SUBCLASS(NestedFamilyTypeReference, Element)
TESSARY_NATIVE_SUBCLASS(PhaseFilterElem, Element)
TESSARY_NATIVE_SUBCLASS(ProjectPhase, Element)
TESSARY_NATIVE_SUBCLASS(RevisionNumberingSequence, Element)
TESSARY_NATIVE_SUBCLASS(ProjectRevision, Element)
TESSARY_NATIVE_SUBCLASS(RevisionSettings, Element)
TESSARY_NATIVE_SUBCLASS(SketchBase, Element)
TESSARY_NATIVE_SUBCLASS(InitialViewSettings, Element)
TESSARY_NATIVE_SUBCLASS(SunAndShadowSettings, Element)
TESSARY_NATIVE_SUBCLASS(PivoraSettingsElem, Element)
TESSARY_NATIVE_SUBCLASS(ViewPosition, Element)
TESSARY_NATIVE_SUBCLASS(ViewSheetSet, Element)
TESSARY_NATIVE_SUBCLASS(Viewport, Element)
TESSARY_NATIVE_SUBCLASS(WorksetVisibilitySettingsElem, Element)
TESSARY_NATIVE_SUBCLASS(WorksharingViewModeSettings, Element)
// clang-format on

}  // namespace Norvale::Tessary::Native

// The link type has members of its own and derives from ElementType above.
#include "tessary/native/database/callbacks/LinkCallbacks.h"
