// Walks the whole class catalogue: every class is built on a native object of its class, converted both ways by
// each of its own forms, found in the registries exactly as registered, and released once when it owns.
#include <gtest/gtest.h>

#include "proxy/Caught.h"
#include "proxy/DynamicType.h"

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "proxy/model/NativeObjects.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/proxy/callbacks/APIIOpenFromCloudCallbackProxy.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APITemporaryViewModesProxy.h"
#include "tessary/proxy/model/APIUpdaterProxies.h"
#include "tessary/proxy/model/ElementFamily.h"
#include "tessary/proxy/model/FilterFamily.h"
#include "tessary/proxy/model/ModelFamily.h"
#include "tessary/proxy/model/OptionsFamily.h"
#include "tessary/proxy/model/TransactionFamily.h"
#include "tessary/proxy/model/WorksharingFamily.h"
#include "tessary/proxy/resources/ExternalData.h"
#include "tessary/proxy/resources/Resources.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;
using namespace NativeObjects;

namespace {

// Checks the proxy classes against the native classes they wrap, driven by tables of type pairs. A
// row comes from entry(), which fixes the pair at compile time and keeps walkClass for it behind a
// plain function pointer, so one loop can run hundreds of unrelated types. The table a row stands
// in decides which registration the walk expects. The walks share one World, and each takes its
// class through native construction, conversion, registry lookup and release, in that order. The
// other tests cover the totals, creators that refuse, deletion exactly once and borrowed objects.
enum class Shape { WeakOrOwned, OwnedOnly, Derived };
// What the registries must answer for a class. WithCreator asks for a creator and a type-map entry
// that agrees in both directions. TypeOnly asks for the same entry while the creator lookup gives
// null. Not asks for a null creator and no type-map entry at all.
enum class Registered { WithCreator, TypeOnly, Not };

// Reads the shape off the base class. The root templates take the proxy itself as an argument, so
// a class matches when it derives from one of them under its own name and native type. A proxy
// that inherits from another proxy carries its parent's arguments, matches neither and comes out
// as Derived, as DWGExportOptionsProxy does below BaseExportOptionsProxy. The form with
// APIObjectProxy as third argument is a different template instance and so needs a test of its
// own.
template <class Proxy, class T>
constexpr Shape shapeOf() {
  // is_base_of needs a complete type, so a new row needs the header that defines its proxy, not a
  // forward declaration. A weak-or-owned root built on yet another base would have to be added to
  // these conditions; otherwise it counts as Derived, walkClass leaves out its owning step, and
  // the totals further down no longer match.
  if constexpr (std::is_base_of_v<P::OwnedOnlyProxy<Proxy, T>, Proxy>)
    return Shape::OwnedOnly;
  else if constexpr (std::is_base_of_v<P::WeakOrOwnedProxy<Proxy, T>, Proxy> ||
                     std::is_base_of_v<P::WeakOrOwnedProxy<Proxy, T, P::APIObjectProxy>, Proxy>)
    return Shape::WeakOrOwned;
  else
    return Shape::Derived;
}

// Demands the exact class: a proxy of a parent or a child class would still fit in many a Ref, but
// its dynamic type differs from typeid(Proxy) and fails here. The form text is added to the
// message, since one class can pass through here several times.
template <class Proxy>
void expectExactly(const Ref<Proxy>& proxy, const char* form) {
  // A fatal assertion returns from this helper alone, which keeps the dereference below from a
  // null proxy but does not stop the caller. Each caller that goes on to use the proxy has to test
  // it again.
  ASSERT_NE(proxy, nullptr) << form;
  EXPECT_EQ(dynamicType(*proxy), typeid(Proxy)) << form;
}

// A proxy made by a conversion: the proxy owns its object exactly when the form says so.
template <class Proxy, class T>
void expectWraps(const Ref<Proxy>& proxy, const T* object, bool owning, const char* form) {
  // The flag settles which pointer must come back, not who deletes it. With true the proxy must
  // hold an object at another address, a copy; with false it must hold the very one passed in. The
  // Owner form therefore passes false although its proxy has taken the object over, because
  // ownership moved and the address did not.
  expectExactly(proxy, form);
  // Needed after the call above: its fatal assertion has returned only from expectExactly, so with
  // a null proxy the conversion and Dispose below would still be reached.
  if (!proxy) return;
  T* back = nullptr;
  P::InternalAPITypeConverter::ManagedToNative(proxy, back, nullptr);
  if (owning)
    EXPECT_NE(back, object) << form << ": a copy of its own";
  else
    EXPECT_EQ(back, object) << form;
  // Ends the proxy before the caller moves on. A copy, or an object taken from an Owner, is
  // deleted here; a lent object must survive, since later forms in convertByOwnForms convert the
  // same one again.
  proxy->Dispose();
}

// Each of the class's own native-to-managed forms, chosen by what its converter accepts.
template <class Proxy, class T>
void convertByOwnForms(World& world, T* object) {
  using C = P::ConverterFor<T*>;
  // Declared ahead of the checks because the requires expressions name it as the output argument.
  // It is reused by the forms that follow, and each conversion must put a fresh proxy in it, since
  // expectWraps has disposed the one before.
  Ref<Proxy> out;
  // The requires expression is judged at compile time and runs nothing. A form the converter does
  // not accept is dropped from this instantiation, so a class is tested on exactly the overloads
  // it has, and one that loses an overload simply runs fewer checks here.
  if constexpr (requires { C::NativeToManaged(object, out); }) {
    P::InternalAPITypeConverter::NativeToManaged(object, out);
    // Predicts from the native type what the pointer form does. If the type offers
    // __cloneForAPIOnly() or copy(), the proxy is expected to hold a copy; with neither, it is
    // expected to refer to the object itself. Giving a native class one of these methods thus
    // changes what this test asks of its converter.
    constexpr bool copies = requires { object->__cloneForAPIOnly(); }
    || requires { object->copy(); };
    expectWraps(out, object, copies, "pointer");
  }
  // Both conditions must hold: the converter takes a pointer to const and the native type can be
  // copied. The copy() call is only checked for validity, not made. The proxy is then expected to
  // hold a copy in each case, so the read-only original is not handed out for change.
  if constexpr (requires(const T* readOnly) {
                  object->copy();
                  C::NativeToManaged(readOnly, out);
                }) {
    // The cast picks the overload for const. Without it the argument is a plain T*, and the form
    // already tested above could be chosen again.
    P::InternalAPITypeConverter::NativeToManaged(static_cast<const T*>(object), out);
    expectWraps(out, object, true, "pointer to const");
  }
  // Element classes leave out both Owner forms. The test is if constexpr, so for them the body is
  // discarded and no Owner<T> is built from make<T>; the condition has to stay a compile-time one
  // for that reason.
  if constexpr (!kIsElement<T>) {
    if constexpr (requires(N::Owner<T> & owner) { C::NativeToManaged(owner, out); }) {
      N::Owner<T> owner(make<T>(world));
      // The raw address is saved first because the conversion empties the Owner, and afterwards
      // there would be nothing left to compare the proxy's pointer with.
      T* held = owner.get();
      P::InternalAPITypeConverter::NativeToManaged(owner, out);
      EXPECT_FALSE(owner) << "the proxy took the object";
      expectWraps(out, held, false, "Owner");  // Dispose deletes it
    }
    // A const Owner cannot give its object up, so the proxy may only refer to it. expectWraps
    // disposes the proxy while kept is still in scope; if that Dispose deleted the object, kept
    // would delete it a second time at the end of this block.
    if constexpr (requires(const N::Owner<T>& kept) { C::NativeToManaged(kept, out); }) {
      const N::Owner<T> kept(make<T>(world));
      P::InternalAPITypeConverter::NativeToManaged(kept, out);
      expectWraps(out, kept.get(), false, "const Owner");  // the Owner still deletes it
    }
  }
}

// One row with its types erased. walk points at the walkClass instance for one proxy and native
// pair, which lets rows of unrelated classes sit in one vector; shape is stored beside it so that
// countShape can add up rows without running them. The expected registration reaches the walk as
// its second argument.
struct Entry {
  const char* name;
  Shape shape;
  Registered registered;
  void (*walk)(World&, Registered);
};

// Takes one class through its whole life. The object from make<T> serves the borrowing, converting
// and creating steps and goes back through unmake after the last of them, so nothing before that
// point may delete it. The owning step at the end works on an object of its own for the same
// reason.
template <class Proxy, class T>
void walkClass(World& world, Registered registered) {
  // All classes run inside a single test, so this trace is what puts the class name into a failure
  // message from here or from the helpers it calls.
  SCOPED_TRACE(Proxy::classInfo.name);
  constexpr Shape shape = shapeOf<Proxy, T>();
  const N::ARuntimeClass* runtimeClass = T::s_GetARunTimeClass();

  // Built on a native pointer as its shape allows, and converted back to that very pointer.
  T* object = make<T>(world);
  // An owned-only proxy takes the object it is built on, so it gets a separate one and its Dispose
  // cannot touch object, which the later steps still need. The other shapes are lent object
  // itself, with false for not owned, and must leave it alive when disposed.
  Ref<Proxy> proxy;
  if constexpr (shape == Shape::OwnedOnly)
    proxy = gcnew<Proxy>(make<T>(world));
  else
    proxy = gcnew<Proxy>(object, false);
  EXPECT_TRUE(proxy->get_IsValidObject());
  T* back = nullptr;
  P::InternalAPITypeConverter::ManagedToNative(proxy, back, nullptr);
  // For an owned-only class the address of the extra object was not kept, so the converter is
  // compared with what the proxy itself reports. For the others the pointer must be the one the
  // proxy was built on.
  EXPECT_EQ(back, shape == Shape::OwnedOnly ? proxy->getValidObject() : object);
  proxy->Dispose();

  convertByOwnForms<Proxy>(world, object);

  // The registries know the class exactly as its family's .cpp registered it.
  P::Creator creator = P::InternalAPIObjectRuntimeMap::registeredCreator(runtimeClass);
  // Checks both directions at once: a missing creator fails a WithCreator row, and a creator that
  // someone adds fails a TypeOnly or Not row. Registering a class therefore means moving its row
  // to another table too.
  EXPECT_EQ(creator != nullptr, registered == Registered::WithCreator);
  if (registered == Registered::Not) {
    EXPECT_FALSE(P::InternalAPITypeMap::contains(System::Type::of<Proxy>()));
  } else {
    // The two lookups must mirror each other. Two proxies listed for the same runtime class could
    // not both pass, since getManagedType would have to name a different type in each walk.
    EXPECT_EQ(P::InternalAPITypeMap::getNativeType(P::typeBoxOf<Proxy>()), runtimeClass);
    EXPECT_EQ(P::InternalAPITypeMap::getManagedType(runtimeClass), System::Type::of<Proxy>());
  }
  // Owned-only classes stay out because this conversion lends the object, and their creators
  // refuse to build a proxy that does not own; OwnedOnlyCreatorsRefuseProxiesThatDoNotOwn shows
  // that refusal on two of them.
  if (registered == Registered::WithCreator && shape != Shape::OwnedOnly) {
    Ref<System::Object> any;
    // The cast throws the static type away, so the converter sees just an AObject and must find
    // the proxy class through the runtime class and its creator. A creator registered under the
    // wrong class shows up in the typeid check below, which reads the dynamic type through the
    // reference.
    P::InternalAPITypeConverter::NativeToManaged(static_cast<const N::AObject*>(object), any);
    ASSERT_NE(any, nullptr);
    const System::Object& created = *any;
    EXPECT_EQ(typeid(created), typeid(Proxy));
  }
  // Gives back what make<T> handed out. It has to follow the block above, whose any still refers
  // to the object until its scope closes, and convertByOwnForms, which reads the object in several
  // forms.
  unmake(world, object);

  // A root that owns its object deletes it once when disposed (the sanitizers watch for the rest).
  if constexpr (shape != Shape::Derived) {
    // Here the proxy is the sole owner: true is passed and unmake is not called for this object.
    // The second Dispose must do nothing, since repeating the deletion would free the object
    // twice, and the proxy must then report itself as no longer valid. Derived classes skip this;
    // one of them is checked for single deletion further down.
    auto owning = gcnew<Proxy>(makeLoose<T>(world), true);
    owning->Dispose();
    owning->Dispose();
    EXPECT_FALSE(owning->get_IsValidObject());
  }
}

// Takes both types by hand because the native name often cannot be told from the proxy's:
// MEPSystemProxy stands on KmvSystem and WorksetProxy on PartitionInterface. Naming
// walkClass<Proxy, T> here instantiates it, so a pair whose constructor or converter does not fit
// tends to fail at compile time, before a test runs.
template <class Proxy, class T>
Entry entry() {
  return {Proxy::classInfo.name, shapeOf<Proxy, T>(), Registered::Not, &walkClass<Proxy, T>};
}

// Classes with a creator and a type-map entry.
const std::vector<Entry> kRegistered = {
    entry<P::AnalyticalElementProxy, N::AnalyticalElement>(),
    entry<P::AssemblyCodeTableProxy, N::AssemblyCodeTable>(),
    entry<P::CADLinkTypeProxy, N::PrimaryImportSymbol>(),
    entry<P::ColorFillSchemeProxy, N::ColorFillSchema>(),
    entry<P::DesignOptionProxy, N::DesignOption>(),
    entry<P::DirectShapeProxy, N::DirectShape>(),
    entry<P::DirectShapeTypeProxy, N::DirectShapeType>(),
    entry<P::DisplacementElementProxy, N::DisplacementElement>(),
    entry<P::DisplacementPathProxy, N::DisplacementPath>(),
    entry<P::ElementProxy, N::Element>(),
    entry<P::ElementTypeProxy, N::ElementType>(),
    entry<P::EnergyDataSettingsProxy, N::EnergyDataSettings>(),
    entry<P::ExportDGNSettingsProxy, N::ExportDGNSettings>(),
    entry<P::ExportDWGSettingsProxy, N::ExportDWGSettings>(),
    entry<P::ExportPDFSettingsProxy, N::ExportPDFSettings>(),
    entry<P::FillPatternElementProxy, N::FillPatternElement>(),
    entry<P::FilterElementProxy, N::FilterElement>(),
    entry<P::GlobalParameterProxy, N::ParamElemGlobal>(),
    entry<P::GraphicsStyleProxy, N::GStyleElem>(),
    entry<P::IFCCategoryTemplateProxy, N::IFCCategoryTemplate>(),
    entry<P::IFCParameterTemplateProxy, N::IFCParameterTemplate>(),
    entry<P::KeyBasedTreeEntryTableProxy, N::KeyBasedTreeEntryTable>(),
    entry<P::KeynoteTableProxy, N::KeynoteTable>(),
    entry<P::LinePatternElementProxy, N::LinePatternElement>(),
    entry<P::MEPSystemProxy, N::KmvSystem>(),
    entry<P::MEPSystemTypeProxy, N::KmvSystemType>(),
    entry<P::MultipleValuesIndicationSettingsProxy, N::MultipleValuesIndicationSettings>(),
    entry<P::NestedFamilyTypeReferenceProxy, N::NestedFamilyTypeReference>(),
    entry<P::ParameterElementProxy, N::ParamElem>(),
    entry<P::ParameterFilterElementProxy, N::ParameterFilterElement>(),
    entry<P::PhaseFilterProxy, N::PhaseFilterElem>(),
    entry<P::PhaseProxy, N::ProjectPhase>(),
    entry<P::RevisionNumberingSequenceProxy, N::RevisionNumberingSequence>(),
    entry<P::RevisionProxy, N::ProjectRevision>(),
    entry<P::RevisionSettingsProxy, N::RevisionSettings>(),
    entry<P::SelectionFilterElementProxy, N::SelectionFilterElement>(),
    entry<P::SharedParameterElementProxy, N::ParamElemExternal>(),
    entry<P::SketchBaseProxy, N::SketchBase>(),
    entry<P::StartingViewSettingsProxy, N::InitialViewSettings>(),
    entry<P::SunAndShadowSettingsProxy, N::SunAndShadowSettings>(),
    entry<P::TableViewProxy, N::TableView>(),
    entry<P::TessaryLinkTypeProxy, N::TsyLinkSymbol>(),
    entry<P::ViewFamilyTypeProxy, N::DBViewType>(),
    entry<P::ViewNavigationToolSettingsProxy, N::PivoraSettingsElem>(),
    entry<P::ViewPositionProxy, N::ViewPosition>(),
    entry<P::ViewProxy, N::DBView>(),
    entry<P::ViewSheetSetProxy, N::ViewSheetSet>(),
    entry<P::ViewportProxy, N::Viewport>(),
    entry<P::WorksetDefaultVisibilitySettingsProxy, N::WorksetVisibilitySettingsElem>(),
    entry<P::WorksharingDisplaySettingsProxy, N::WorksharingViewModeSettings>(),
    entry<P::BoundingBoxContainsPointFilterProxy, N::BoundingBoxContainsPointFilter>(),
    entry<P::BoundingBoxIntersectsFilterProxy, N::BoundingBoxIntersectsFilter>(),
    entry<P::BoundingBoxIsInsideFilterProxy, N::BoundingBoxIsInsideFilter>(),
    entry<P::ElementCategoryFilterProxy, N::ElementCategoryFilter>(),
    entry<P::ElementClassFilterProxy, N::ElementClassFilter>(),
    entry<P::ElementDesignOptionFilterProxy, N::ElementDesignOptionFilter>(),
    entry<P::ElementEpisodeRangeFilterProxy, N::ElementEpisodeRangeFilter>(),
    entry<P::ElementFilterProxy, N::ElementFilter>(),
    entry<P::ElementIdSetFilterProxy, N::ElementIdSetFilter>(),
    entry<P::ElementIsCurveDrivenFilterProxy, N::ElementIsCurveDrivenFilter>(),
    entry<P::ElementIsElementTypeFilterProxy, N::ElementIsElementTypeFilter>(),
    entry<P::ElementLevelFilterProxy, N::ElementLevelFilter>(),
    entry<P::ElementLogicalFilterProxy, N::ElementLogicalFilter>(),
    entry<P::ElementMulticategoryFilterProxy, N::ElementMulticategoryFilter>(),
    entry<P::ElementMulticlassFilterProxy, N::ElementMulticlassFilter>(),
    entry<P::ElementOwnerViewFilterProxy, N::ElementOwnerViewFilter>(),
    entry<P::ElementParameterFilterProxy, N::ElementParameterFilter>(),
    entry<P::ElementPhaseStatusFilterProxy, N::ElementPhaseStatusFilter>(),
    entry<P::ElementQuickFilterProxy, N::ElementQuickFilter>(),
    entry<P::ElementSlowFilterProxy, N::ElementSlowFilter>(),
    entry<P::ElementWorksetFilterProxy, N::ElementWorksetFilter>(),
    entry<P::ExclusionFilterProxy, N::ExclusionFilter>(),
    entry<P::ExtensibleStorageFilterProxy, N::ExtensibleStorageFilter>(),
    entry<P::FamilyStructuralMaterialTypeFilterProxy, N::FamilyStructuralMaterialTypeFilter>(),
    entry<P::FilterCategoryRuleProxy, N::FilterCategoryRule>(),
    entry<P::FilterDoubleRuleProxy, N::FilterDoubleRule>(),
    entry<P::FilterElementIdRuleProxy, N::FilterElementIdRule>(),
    entry<P::FilterGlobalParameterAssociationRuleProxy, N::FilterGlobalParameterAssociationRule>(),
    entry<P::FilterIntegerRuleProxy, N::FilterIntegerRule>(),
    entry<P::FilterInverseRuleProxy, N::FilterInverseRule>(),
    entry<P::FilterNumericEqualsProxy, N::FilterNumericEquals>(),
    entry<P::FilterNumericGreaterOrEqualProxy, N::FilterNumericGreaterOrEqual>(),
    entry<P::FilterNumericGreaterProxy, N::FilterNumericGreater>(),
    entry<P::FilterNumericLessOrEqualProxy, N::FilterNumericLessOrEqual>(),
    entry<P::FilterNumericLessProxy, N::FilterNumericLess>(),
    entry<P::FilterNumericRuleEvaluatorProxy, N::FilterNumericRuleEvaluator>(),
    entry<P::FilterNumericValueRuleProxy, N::FilterNumericValueRule>(),
    entry<P::FilterRuleProxy, N::FilterRule>(),
    entry<P::FilterStringBeginsWithProxy, N::FilterStringBeginsWith>(),
    entry<P::FilterStringContainsProxy, N::FilterStringContains>(),
    entry<P::FilterStringEndsWithProxy, N::FilterStringEndsWith>(),
    entry<P::FilterStringEqualsProxy, N::FilterStringEquals>(),
    entry<P::FilterStringGreaterOrEqualProxy, N::FilterStringGreaterOrEqual>(),
    entry<P::FilterStringGreaterProxy, N::FilterStringGreater>(),
    entry<P::FilterStringLessOrEqualProxy, N::FilterStringLessOrEqual>(),
    entry<P::FilterStringLessProxy, N::FilterStringLess>(),
    entry<P::FilterStringRuleEvaluatorProxy, N::FilterStringRuleEvaluator>(),
    entry<P::FilterStringRuleProxy, N::FilterStringRule>(),
    entry<P::FilterValueRuleProxy, N::FilterValueRule>(),
    entry<P::FilterableValueProviderProxy, N::FilterableValueProvider>(),
    entry<P::HasNoValueFilterRuleProxy, N::HasNoValueFilterRule>(),
    entry<P::HasValueFilterRuleProxy, N::HasValueFilterRule>(),
    entry<P::LogicalAndFilterProxy, N::LogicalAndFilter>(),
    entry<P::LogicalOrFilterProxy, N::LogicalOrFilter>(),
    entry<P::ParameterValuePresenceRuleProxy, N::ParameterValuePresenceRule>(),
    entry<P::ParameterValueProviderProxy, N::ParameterValueProvider>(),
    entry<P::PrimaryDesignOptionMemberFilterProxy, N::PrimaryDesignOptionMemberFilter>(),
    entry<P::SharedParameterApplicableRuleProxy, N::SharedParameterApplicableRule>(),
    entry<P::VisibleInViewFilterProxy, N::VisibleInViewFilter>(),
    entry<P::AlphanumericRevisionSettingsProxy, N::AlphanumericRevisionSettings>(),
    entry<P::ApplicationProxy, N::TessaryApplication>(),
    entry<P::AssemblyDifferenceConfigurationProxy, N::AssemblyDifferenceConfiguration>(),
    entry<P::AssemblyDifferenceMemberCountProxy, N::AssemblyDifferenceMemberCount>(),
    entry<P::AssemblyDifferenceMemberDifferenceProxy, N::AssemblyDifferenceMemberDifference>(),
    entry<P::AssemblyDifferenceNamingCategoryProxy, N::AssemblyDifferenceNamingCategory>(),
    entry<P::AssemblyDifferenceNoneProxy, N::AssemblyDifferenceNone>(),
    entry<P::AssemblyDifferenceProxy, N::AssemblyDifference>(),
    entry<P::AssemblyMemberDifferenceProxy, N::AssemblyMemberDifference>(),
    entry<P::AssemblyMemberDifferentCategoryProxy, N::AssemblyMemberDifferentCategory>(),
    entry<P::AssemblyMemberDifferentGeometryProxy, N::AssemblyMemberDifferentGeometry>(),
    entry<P::AssemblyMemberDifferentParametersProxy, N::AssemblyMemberDifferentParameters>(),
    entry<P::AssemblyMemberDifferentTypeProxy, N::AssemblyMemberDifferentType>(),
    entry<P::ClassificationEntriesProxy, N::ClassificationEntries>(),
    entry<P::ClassificationEntryProxy, N::ClassificationEntry>(),
    entry<P::ConnectorManagerProxy, N::ConnectorManager>(),
    entry<P::ConnectorProxy, N::Connector>(),
    entry<P::DocumentProxy, N::ADocument>(),
    entry<P::FabricationConnectorInfoProxy, N::FabricationConnectorInfo>(),
    entry<P::FamilySizeTableManagerProxy, N::FamilySizeTableManager>(),
    entry<P::KeyBasedTreeEntriesProxy, N::KeyBasedTreeEntries>(),
    entry<P::KeyBasedTreeEntryProxy, N::KeyBasedTreeEntry>(),
    entry<P::KeynoteEntriesProxy, N::KeynoteEntries>(),
    entry<P::KeynoteEntryProxy, N::KeynoteEntry>(),
    entry<P::MEPConnectorInfoProxy, N::MEPConnectorDataModifier>(),
    entry<P::MEPSectionProxy, N::KmvSection>(),
    entry<P::NumericRevisionSettingsProxy, N::NumericRevisionSettings>(),
    entry<P::TableCellCalculatedValueDataProxy, N::TableCellCalculatedValueData>(),
    entry<P::TableDataProxy, N::TableData>(),
    entry<P::TableSectionDataProxy, N::TableSectionData>(),
    entry<P::TemporaryViewModesProxy, N::TemporaryViewModes>(),
    entry<P::BIMExportOptionsProxy, N::QTXBaseExportOptions>(),
    entry<P::BaseExportOptionsProxy, N::BaseExportOptions>(),
    entry<P::BaseImportOptionsProxy, N::BaseImportOptions>(),
    entry<P::DGNExportOptionsProxy, N::DGNExportOptions>(),
    entry<P::DGNImportOptionsProxy, N::DGNImportOptions>(),
    entry<P::DWFImportOptionsProxy, N::DWFImportOptions>(),
    entry<P::DWGExportOptionsProxy, N::DWGExportOptions>(),
    entry<P::DWGImportOptionsProxy, N::DWGImportOptions>(),
    entry<P::DXFExportOptionsProxy, N::DXFExportOptions>(),
    entry<P::DockhavenVerboseOptionsProxy, N::DockhavenVerboseOptions>(),
    entry<P::DraftoExportOptionsProxy, N::DraftoExportOptions>(),
    entry<P::ImportOptions3DMProxy, N::ImportOptions3DM>(),
    entry<P::KVXImportOptionsProxy, N::KVXImportOptions>(),
    entry<P::OBJExportOptionsProxy, N::OBJExportOptions>(),
    entry<P::OBJImportOptionsProxy, N::OBJImportOptions>(),
    entry<P::PKVBaseExportOptionsProxy, N::PKVBaseExportOptions>(),
    entry<P::PKVExportOptionsProxy, N::PKVExportOptions>(),
    entry<P::PKVJSONExportOptionsProxy, N::PKVJSONExportOptions>(),
    entry<P::QTXGBXMLExportOptionsProxy, N::QTXGBXMLExportOptions>(),
    entry<P::QTXGeometrySerializationOptionsProxy, N::QTXGeometrySerializationOptions>(),
    entry<P::QTXSATExportOptionsProxy, N::QTXSATExportOptions>(),
    entry<P::QTXXExportOptionsProxy, N::QTXXExportOptions>(),
    entry<P::QTXXMLExportOptionsProxy, N::QTXXMLExportOptions>(),
    entry<P::SATImportOptionsProxy, N::SATImportOptions>(),
    entry<P::SKPImportOptionsProxy, N::SKPImportOptions>(),
    entry<P::STEPExportOptionsProxy, N::STEPExportOptions>(),
    entry<P::STEPImportOptionsProxy, N::STEPImportOptions>(),
    entry<P::STLExportOptionsProxy, N::STLExportOptions>(),
    entry<P::STLImportOptionsProxy, N::STLImportOptions>(),
    entry<P::ChangeTypeProxy, N::ChangeType>(),
    entry<P::DebugCrossFamilyRefCellProxy, N::DebugCrossFamilyRefCell>(),
    entry<P::DeleteElementsProxy, N::DeleteElements>(),
    entry<P::DocumentPreviewSettingsProxy, N::DocumentPreviewSettings>(),
    entry<P::EditScopeProxy, N::EditScope>(),
    entry<P::FailureResolutionProxy, N::FailureResolution>(),
    entry<P::SubTransactionProxy, N::SubTransaction>(),
    entry<P::TransactionGroupProxy, N::TransactionGroup>(),
    entry<P::TransactionProxy, N::Transaction>(),
    entry<P::UpdaterDataProxy, N::UpdaterData>(),
    entry<P::UpdaterRegistryProxy, N::UpdaterRegistry>(),
    entry<P::CADLinkOperationsProxy, N::CADLinkOperations>(),
    entry<P::CloudPathProxy, N::CloudPath>(),
    entry<P::FilePathProxy, N::FilePath>(),
    entry<P::LinkOperationsProxy, N::LinkOperations>(),
    entry<P::ModelPathProxy, N::ModelPath>(),
    entry<P::ServerPathProxy, N::ServerPath>(),
    entry<P::TessaryLinkOperationsProxy, N::TessaryLinkOperations>(),
    entry<P::TransactWithCentralOptionsProxy, N::TransactWithCentralOptions>(),
    entry<P::WorksetPreviewProxy, N::WorksetPreview>(),
    entry<P::WorksetProxy, N::PartitionInterface>(),
    entry<P::WorksetTableProxy, N::PartitionTableInterface>(),
    entry<P::ExternalDataTypeServerFailureResolutionProxy, N::ExternalDataTypeServerFailureResolution>(),
    entry<P::ExternalFileReferenceProxy, N::ImportFileData>(),
    entry<P::ExternalResourceLoadContentProxy, N::ExternalResourceLoadContent>(),
    entry<P::KeyBasedTreeEntriesLoadContentProxy, N::KeyBasedTreeEntriesLoadContent>(),
    entry<P::LinkLoadContentProxy, N::LinkLoadContent>(),
};
// Classes whose type-map entry has a runtime class but no creator: their converters build them directly.
const std::vector<Entry> kTypeOnly = {
    entry<P::KeyBasedTreeEntryErrorProxy, N::KeyBasedTreeEntryError>(),
    entry<P::SubelementProxy, N::Subelement>(),
    entry<P::TableCellCombinedParameterDataProxy, N::TableCellCombinedParameterData>(),
    entry<P::TableCellStyleProxy, N::TableCellStyle>(),
    entry<P::StdPostedWarningProxy, N::StdPostedWarning>(),
    entry<P::ExternalDataTypeProxy, N::ExternalDataType>(),
    entry<P::ExternalResourceReferenceProxy, N::ExternalResourceReference>(),
    entry<P::KeyBasedTreeEntriesLoadResultsProxy, N::KeyBasedTreeEntriesLoadResults>(),
    entry<P::LinkLoadResultProxy, N::LinkLoadResult>(),
};
// Classes that only their own constructors and converters make.
const std::vector<Entry> kUnregistered = {
    entry<P::FilterOperatorAndTextStringProxy, N::FilterOperatorAndTextString>(),
    entry<P::FilteredElementCollectorProxy, N::FilteredElementCollector>(),
    entry<P::FilteredElementIdIteratorProxy, N::FilteredElementIdIterator>(),
    entry<P::FilteredElementIteratorProxy, N::FilteredElementIterator>(),
    entry<P::ParameterFilterRuleFactoryProxy, N::ParameterFilterRuleFactory>(),
    entry<P::AnalyticalModelSelectorProxy, N::AnalyticalModelSelector>(),
    entry<P::ColorFillSchemeEntryProxy, N::ColorFillData>(),
    entry<P::DirectShapeLibraryProxy, N::DirectShapeLibrary>(),
    entry<P::EvaluatedParameterProxy, N::EvaluatedParameter>(),
    entry<P::ExportIFCCategoryInfoProxy, N::ExportIFCCategoryInfo>(),
    entry<P::ExportIFCCategoryKeyProxy, N::ExportIFCCategoryKey>(),
    entry<P::FabricationPartSizeMapProxy, N::FabricationPartSizeMap>(),
    entry<P::FamilySizeTableColumnProxy, N::FamilySizeTableColumn>(),
    entry<P::FamilySizeTableErrorInfoProxy, N::FamilySizeTableErrorInfo>(),
    entry<P::FamilySizeTableProxy, N::FamilySizeTable>(),
    entry<P::FamilyThermalPropertiesProxy, N::FamilyThermalProperties>(),
    entry<P::FormulaManagerProxy, N::FormulaManager>(),
    entry<P::GlobalParametersManagerProxy, N::GlobalParametersManager>(),
    entry<P::HomeCameraProxy, N::HomeCamera>(),
    entry<P::IFCBuiltInCategoryKeyProxy, N::IFCBuiltInCategoryKey>(),
    entry<P::IFCPropertyMappingInfoProxy, N::IFCPropertyMappingInfo>(),
    entry<P::IFCPropertySetMappingInfoProxy, N::IFCPropertySetMappingInfo>(),
    entry<P::KVXImporterServiceDataProxy, N::KVXImporterServiceData>(),
    entry<P::KeyBasedTreeEntriesIteratorProxy, N::KeyBasedTreeEntriesIterator>(),
    entry<P::OverrideGraphicSettingsProxy, N::OverrideGraphicSettings>(),
    entry<P::PDFParameterDictionaryProxy, N::PDFParameterDictionary>(),
    entry<P::PDFParameterProxy, N::PDFParameter>(),
    entry<P::PointCloudColorSettingsProxy, N::PointCloudColorSettings>(),
    entry<P::PointCloudOverrideSettingsProxy, N::PointCloudOverrideSettings>(),
    entry<P::PointCloudOverridesProxy, N::PointCloudOverrides>(),
    entry<P::RepeaterBoundsProxy, N::RepeaterBounds>(),
    entry<P::RepeaterCoordinatesProxy, N::RepeaterCoordinates>(),
    entry<P::RepeatingReferenceSourceProxy, N::RepeatingReferenceSource>(),
    entry<P::ScheduleItemProxy, N::ScheduleItem>(),
    entry<P::ShapeImporterProxy, N::ShapeImporter>(),
    entry<P::TableMergedCellProxy, N::TableMergedCell>(),
    entry<P::TransformWithBoundaryProxy, N::TransformWithBoundary>(),
    entry<P::ViewCropRegionShapeManagerProxy, N::ViewCropRegionShapeManager>(),
    entry<P::ZorazaZudurov3UGraphicsDataProxy, N::ZorazaZudurov3UGraphicsData>(),
    entry<P::ZorazaZudurov3UGraphicsSettingsProxy, N::ZorazaZudurov3UGraphicsSettings>(),
    entry<P::ZorazaZudurov3UHandleOverridesProxy, N::ZorazaZudurov3UHandleOverrides>(),
    entry<P::ZorazaZudurov3UHandleSettingsProxy, N::ZorazaZudurov3UHandleSettings>(),
    entry<P::DirectShapeOptionsProxy, N::DirectShapeOptions>(),
    entry<P::DirectShapeReferenceOptionsProxy, N::DirectShapeRefOptions>(),
    entry<P::DirectShapeTypeOptionsProxy, N::DirectShapeTypeOptions>(),
    entry<P::ExternalDefinitionCreationOptionsProxy, N::ExternalDefinitionCreationOptions>(),
    entry<P::FormatValueOptionsProxy, N::FormatValueOptions>(),
    entry<P::GBXMLExportOptionsProxy, N::GBXMLExportOptions>(),
    entry<P::IFCExportOptionsProxy, N::IFCExportOptions>(),
    entry<P::IFCImportOptionsProxy, N::IFCImportOptions>(),
    entry<P::ImageExportOptionsProxy, N::ImageExportOptions>(),
    entry<P::OpenOptionsProxy, N::OpenOptions>(),
    entry<P::PDFExportOptionsProxy, N::PDFExportOptions>(),
    entry<P::QTXImportOptionsProxy, N::QTXImportOptions>(),
    entry<P::SATExportOptionsProxy, N::SATExportOptions>(),
    entry<P::SaveAsOptionsProxy, N::SaveAsOptions>(),
    entry<P::SaveOptionsProxy, N::SaveOptions>(),
    entry<P::TableCellStyleOverrideOptionsProxy, N::TableCellStyleHelper>(),
    entry<P::ValueParsingOptionsProxy, N::ValueParsingOptions>(),
    entry<P::VistamodExportOptionsProxy, N::VistamodExportOptions>(),
    entry<P::CancellationListenerProxy, N::CancellationListener>(),
    entry<P::CopyPasteOptionsProxy, N::CopyPasteOptions>(),
    entry<P::DataConversionMonitorScopeProxy, N::DataConversionMonitorScope>(),
    entry<P::DocumentDifferenceProxy, N::DocumentDifference>(),
    entry<P::DuplicateTypeNamesHandlerArgsProxy, N::DuplicateTypeNamesHandlerArgs>(),
    entry<P::ElementRecordProxy, N::ElementRecord>(),
    entry<P::FailureDefinitionAccessorProxy, N::FailureDefinitionAccessor>(),
    entry<P::FailureDefinitionProxy, N::FailureDefinition>(),
    entry<P::FailureDefinitionRegistryProxy, N::FailureDefinitionRegistry>(),
    entry<P::FailureHandlingOptionsProxy, N::FailureHandlingOptions>(),
    entry<P::FailureMessageAccessorProxy, N::FailureMessageAccessor>(),
    entry<P::FailureMessageProxy, N::FailureMessage>(),
    entry<P::TestKernoServiceProxy, N::TestKernoService>(),
    entry<P::UpdaterInfoProxy, N::UpdaterInfo>(),
    entry<P::CADLinkOptionsProxy, N::CADLinkOptions>(),
    entry<P::CoordinationModelElementPropertyProxy, N::CoordinationModelElementProperty>(),
    entry<P::CoordinationModelLinkDataProxy, N::CoordinationModelLinkData>(),
    entry<P::CoordinationModelLinkOptionsProxy, N::CoordinationModelLinkOptions>(),
    entry<P::DeleteWorksetSettingsProxy, N::DeleteWorksetSettings>(),
    entry<P::LinkConversionDataProxy, N::TsyLinkConversionData>(),
    entry<P::RelinquishOptionsProxy, N::RelinquishOptions>(),
    entry<P::RelinquishedItemsProxy, N::RelinquishedItems>(),
    entry<P::ReloadLatestOptionsProxy, N::ReloadLatestOptions>(),
    entry<P::TessaryLinkGraphicsSettingsProxy, N::TsyLinkDisplaySettings>(),
    entry<P::TessaryLinkOptionsProxy, N::TessaryLinkOptions>(),
    entry<P::WorksetConfigurationProxy, N::WorksetConfiguration>(),
    entry<P::WorksharingDisplayGraphicSettingsProxy, N::WorksharingViewModeGraphicSettings>(),
    entry<P::WorksharingSaveAsOptionsProxy, N::WorksharingSaveAsOptions>(),
    entry<P::WorksharingTooltipInfoProxy, N::WorksharingTooltipInfo>(),
    entry<P::WorksharingUtilsProxy, N::WorksharingUtils>(),
    entry<P::ExternalDataPropertyInfoProxy, N::ExternalDataPropertyInfo>(),
    entry<P::TransmissionDataProxy, N::TransmissionData>(),
    entry<P::ExternalResourceBrowserDataProxy, N::ExternalResourceBrowserData>(),
    entry<P::ExternalResourceLoadContextProxy, N::ExternalResourceLoadContext>(),
    entry<P::ExternalResourceLoadDataProxy, N::ExternalResourceLoadData>(),
    entry<P::ExternalResourceMatchOptionsProxy, N::ExternalResourceMatchOptions>(),
    entry<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy,
          N::ExternalResourceReferenceUpdatedDataForWorksharing>(),
    entry<P::ExternalResourceServerExtensionsProxy, N::ExternalResourceServerExtensions>(),
    entry<P::ExternalResourceSubFolderProxy, N::ExternalResourceSubFolder>(),
    entry<P::FailuresAccessorProxy, N::FailuresAccessor>(),
    entry<P::SynchronizeWithCentralOptionsProxy, N::SynchronizeWithCentralOptions>(),
};

// Counts across all three tables, whatever the registration, so moving a row from one table to
// another leaves these totals unchanged. CombinableElementProxy stands in no table and is not
// counted.
std::size_t countShape(Shape shape) {
  std::size_t n = 0;
  // The list holds pointers so that looping over the tables does not copy the vectors. The
  // comparison gives a bool, which adds 1 for a match and 0 otherwise.
  for (const auto* table : {&kRegistered, &kTypeOnly, &kUnregistered})
    for (const Entry& e : *table) n += e.shape == shape;
  return n;
}

}  // namespace

// The loop a row is reached from supplies its expected registration. A failed check does not end
// the test: EXPECT carries on, and the ASSERT inside walkClass leaves that one walk, so one run
// reports on the whole catalogue. The World outlives the loops, and each walk should leave it fit
// for the next.
TEST(Catalogue, EveryClassIsBuiltConvertedAndRegisteredAsListed) {
  World world;
  for (const Entry& e : kRegistered) e.walk(world, Registered::WithCreator);
  for (const Entry& e : kTypeOnly) e.walk(world, Registered::TypeOnly);
  for (const Entry& e : kUnregistered) e.walk(world, Registered::Not);
}

// What the lists hold, less what other folders build and test: the 25 native wrappers of callback interfaces,
// event arguments, steel, external services, resources and data, the hand-written proxies (definitions, print
// settings, tile patterns) and the one class that derives from a geometry proxy, which stands beside its
// parent with the values. The four cloud values are plain values (no runtime class), so they are not walked
// here; the failures accessor and the synchronisation options, which event arguments hand out, are walked
// without a registration: the arguments and the failure bridges build them directly. The image export, copy-and-paste
// and PDF export options have no creator and are weak-or-owned as listed, like the central-transaction and
// geometry-serialization options, which have creators. The performance adviser is the process's one object and is not
// built here.
//
// External data and external files add three weak-or-owned roots (file reference, property info, transmission
// data), one owned value (the data type), one derived class (the server failure resolution), two creators and one
// type-only entry. The resources add 4 roots of each of the first two shapes and 2 derived classes (2 of the 3
// creators are of the derived classes), the reference's type-only entry and those of the link and keyed-table
// load results; the keyed-table load results are one more owned value.
TEST(Catalogue, CountsMatchTheListsLessWhatComesLater) {
  // The three shape totals must add up to the three tables: 86 + 71 + 149 = 306, and 196 + 9 + 101
  // = 306. A new class with a creator therefore changes two expectations, the one for its shape
  // and the one for kRegistered, while a new row in kUnregistered changes just its shape's.
  EXPECT_EQ(countShape(Shape::WeakOrOwned), 132u - 25 - 17 - 7 - 2 - 1 - 1 + 3 + 4);  // 86 roots
  EXPECT_EQ(countShape(Shape::OwnedOnly), 76u - 9 + 1 - 4 + 6 + 1);                   // 71 roots
  EXPECT_EQ(countShape(Shape::Derived), 146u + 1 + 2);  // every derived class the lists name that is built here
  // The sums are unsigned, so the order of terms counts for a reader who edits them: a step below
  // zero would wrap to a huge value. As written they stay positive, here 279 - 69 - 11 - 4 - 3 - 1
  // = 191, and then 191 + 2 + 3 = 196.
  EXPECT_EQ(kRegistered.size(), 279u - 69 - 11 - 4 - 3 - 1 + 2 + 3);  // 196 creators
  // kTypeOnly has nine rows; the tenth entry has no runtime class to walk, so it cannot be a row
  // and has the next test to itself.
  EXPECT_EQ(kTypeOnly.size() + 1, 10u);  // with CombinableElementProxy: every type-only entry of the lists

  // The registries hold at least the tables' entries; other folders and the tests register more.
  EXPECT_GE(P::InternalAPIObjectRuntimeMap::size(), kRegistered.size());
  // A lower bound, here 196 + 9 + 1 = 206, because an exact number would break as soon as another
  // test or folder registered a type of its own.
  EXPECT_GE(P::InternalAPITypeMap::size(), kRegistered.size() + kTypeOnly.size() + 1);
}

// The type map can hold an entry whose native side is null. Both checks are needed: contains()
// shows that the entry exists, and the null shows that it names no runtime class, which the lookup
// by itself would not tell apart from a type nobody registered.
TEST(Catalogue, CombinableElementProxyHasATypeEntryWithoutRuntimeClass) {
  auto type = System::Type::of<P::CombinableElementProxy>();
  EXPECT_TRUE(P::InternalAPITypeMap::contains(type));
  EXPECT_EQ(P::InternalAPITypeMap::getNativeType(P::typeBoxOf<P::CombinableElementProxy>()), nullptr);

  // Nothing is created as one: an element comes back as an ElementProxy.
  World world;
  // A plain Element is passed as an AObject, so the result depends on its runtime class alone. It
  // must give ElementProxy itself and not CombinableElementProxy, which has no runtime class
  // through which a creator could be found.
  N::Element* element = world.document.newElement(N::AString(L"plain"));
  Ref<System::Object> any;
  P::InternalAPITypeConverter::NativeToManaged(static_cast<const N::AObject*>(element), any);
  const System::Object& created = *any;
  EXPECT_EQ(typeid(created), typeid(P::ElementProxy));
}

// Calls the creators directly, past the converter, with owned set to false and then to true. The
// refusal is checked down to its text and the place it reports, so renaming a creator or its
// converter in those strings breaks this test even when the behaviour stays the same.
TEST(Catalogue, OwnedOnlyCreatorsRefuseProxiesThatDoNotOwn) {
  // One class to refuse. make returns a new object as its AObject base, which gives both rows one
  // signature; the three strings are what the exception must report as file, function and class.
  struct Case {
    const N::ARuntimeClass* runtimeClass;
    std::function<N::AObject*()> make;
    const char* converter;
    const char* creator;
    const char* proxy;
  };
  const Case cases[] = {
      {N::AlphanumericRevisionSettings::s_GetARunTimeClass(), [] { return new N::AlphanumericRevisionSettings; },
       "APIAlphanumericRevisionSettingsProxyTypeConverter",
       "AlphanumericRevisionSettingsProxy_AlphanumericRevisionSettings_Creator", "AlphanumericRevisionSettingsProxy"},
      {N::NumericRevisionSettings::s_GetARunTimeClass(), [] { return new N::NumericRevisionSettings; },
       "APINumericRevisionSettingsProxyTypeConverter", "NumericRevisionSettingsProxy_NumericRevisionSettings_Creator",
       "NumericRevisionSettingsProxy"},
  };
  // A fatal assertion in the loop body leaves the whole test, so a creator missing for the first
  // class also keeps the second from being tried.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proxy);
    P::Creator creator = P::InternalAPIObjectRuntimeMap::registeredCreator(c.runtimeClass);
    ASSERT_NE(creator, nullptr);
    // Holds the object through the refusal: a creator that throws must not have taken it, or it
    // would be deleted twice. Only for the second call, with owned true, does release() pass it
    // on, and from then on the proxy's Dispose is what frees it.
    std::unique_ptr<N::AObject> object(c.make());
    try {
      creator(P::addressOf(object.get()), false);
      ADD_FAILURE() << "no exception";
    } catch (const P::InternalExceptionProxy& e) {
      // For the first row the expected text reads: owned should be true for the Creator of class
      // AlphanumericRevisionSettingsProxy, the class is not referenceable. The temporary string
      // behind c_str() lives until the whole comparison has finished.
      EXPECT_EQ(e.get_Message(), (std::string("owned should be true for the Creator of class ") + c.proxy +
                                  ", the class is not referenceable.")
                                     .c_str());
      EXPECT_EQ(e.get_FunctionId().get_File(), c.converter);
      EXPECT_EQ(e.get_FunctionId().get_Line(), 13);
      EXPECT_EQ(e.get_FunctionId().get_Name(), c.creator);
    }
    // Owned true is what the copy form asks for: the proxy takes the object.
    Ref<System::IDisposable> owning = creator(P::addressOf(object.release()), true);
    owning->Dispose();
  }
}

namespace {

// Native objects that count their deaths; they keep their base's runtime class.
std::atomic<int> deaths{0};
// Stands in for a native object wherever a T* is taken. The destructor is marked override, so this
// compiles only for a T whose destructor is virtual, and that is also what makes a delete through
// T* or a base pointer arrive here and be counted.
template <class T>
struct Counted : T {
  using T::T;
  // The counter is atomic because an object may be let go by finalization, away from the test's
  // own thread.
  ~Counted() override { ++deaths; }
};

}  // namespace

// Runs one way of owning per case, and each must end with exactly one death: zero would mean that
// the object was leaked or still waits somewhere, two that it was released twice. The cases drop
// every proxy and Owner before they return, so the count is final when it is read.
TEST(Catalogue, OwnedObjectsOfEachShapeAreDeletedExactlyOnce) {
  const std::function<void()> cases[] = {
      [] {  // owned-only, disposed twice
        // With an owned-only class a pointer alone hands the object over. That differs from the
        // weak-or-owned classes in madeAndBorrowed, where the same one-argument construction
        // merely lends it.
        auto proxy = gcnew<P::SaveOptionsProxy>(new Counted<N::SaveOptions>);
        proxy->Dispose();
        proxy->Dispose();
      },
      [] {  // derived, owning through the Owner form and its creator
        N::Owner<N::DWGExportOptions> owner(new Counted<N::DWGExportOptions>);
        Ref<P::BaseExportOptionsProxy> proxy;
        // The conversion empties owner, so its destructor at the end of the case adds no second
        // death. The Ref is of the base proxy type, yet the creator found through the runtime
        // class must make a DWGExportOptionsProxy; Counted does not disturb this, as it adds no
        // runtime class.
        P::InternalAPITypeConverter::NativeToManaged(owner, proxy);
        const P::BaseExportOptionsProxy& created = *proxy;
        EXPECT_EQ(typeid(created), typeid(P::DWGExportOptionsProxy));
        proxy->Dispose();
      },
      [] {  // weak-or-owned root, collected without Dispose while no application runs
        // The policy is static and shared by the whole process, so the old value is read before it
        // is changed. With no application there is no hospice to drain, and the object is expected
        // to be freed during finalization because the policy is set to true.
        bool before = N::DiscardedObjectsHospice::shouldFreeObjectsAfterHospiceDestroyed();
        N::DiscardedObjectsHospice::setFreeObjectsAfterHospiceDestroyed(true);
        // The returned Ref is a temporary that dies at the end of this statement, which leaves the
        // proxy to the collector without a Dispose. Keeping it in a variable would hold the proxy
        // alive past the wait below.
        gcnew<P::TransactionGroupProxy>(new Counted<N::TransactionGroup>, true);
        // Has to come before the policy is restored and before deaths is read: the finalizer must
        // have run while the policy was still true.
        System::GC::WaitForPendingFinalizers();
        N::DiscardedObjectsHospice::setFreeObjectsAfterHospiceDestroyed(before);  // later tests rely on the policy
      },
      [] {  // the root on APIObjectProxy, collected while an application runs: the hospice frees it
        // The application must exist before the proxy is collected and until the hospice has been
        // drained. Finalization then just parks the object, so deaths is still 0 after the wait,
        // and drainHospice() on this thread frees it and reports 1.
        N::TessaryApplication app({.hospiceSlots = 4});
        gcnew<P::TemporaryViewModesProxy>(new Counted<N::TemporaryViewModes>, true);
        System::GC::WaitForPendingFinalizers();
        EXPECT_EQ(deaths, 0) << "not on the finalizer thread";
        EXPECT_EQ(app.drainHospice(), 1u);
      },
      [] {  // the same, told to destruct automatically after it was made: its own finalization still runs
        N::TessaryApplication app({.hospiceSlots = 4});
        // setAutoDestruct is called on the temporary, after construction with owned true, and the
        // proxy becomes unreachable when the statement ends. The flag must neither suppress the
        // finalization nor add a second release: one object is drained and one death counted.
        gcnew<P::TemporaryViewModesProxy>(new Counted<N::TemporaryViewModes>, true)->setAutoDestruct(true);
        System::GC::WaitForPendingFinalizers();
        EXPECT_EQ(app.drainHospice(), 1u);
      },
  };
  for (const auto& run : cases) {
    // Reset per case, so a leak or a double release in one case cannot spill into the count of the
    // next.
    deaths = 0;
    run();
    EXPECT_EQ(deaths, 1);
  }
}

namespace {

// A proxy that made its own object reads as released once disposed; one built on a native object refers to it.
template <class Proxy, class T>
void madeAndBorrowed() {
  // Needs a proxy with both a default and a one-pointer constructor, and a native T that can be
  // default-constructed on the stack.
  SCOPED_TRACE(Proxy::classInfo.name);
  auto made = gcnew<Proxy>();
  EXPECT_TRUE(made->get_IsValidObject());
  made->Dispose();
  EXPECT_FALSE(made->get_IsValidObject());
  // After Dispose the validity flag turns false without throwing, while getValidObject() must
  // throw; caught() hands the exception back so that its message can be compared.
  EXPECT_EQ(caught<P::InvalidObjectExceptionProxy>([&] { made->getValidObject(); }).get_Message(),
            "The managed object is not valid.");

  // The object lives on the stack, so a proxy that wrongly deleted it would fail loudly. It is
  // declared before borrowed and is therefore destroyed after it, which keeps the borrowed pointer
  // valid for the proxy's whole life.
  T kept;
  auto borrowed = gcnew<Proxy>(&kept);
  EXPECT_EQ(borrowed->getValidObject(), &kept);
  borrowed->Dispose();  // a pointer alone lends the object: disposing leaves it be
}

}  // namespace

// The options that keep the callbacks they are given, and the application's default cloud callback, can be
// referred to weakly: their proxies own what they make and only borrow what they are built on.
TEST(Catalogue, CallbackHoldersAreWeakOrOwned) {
  // The three options classes are walked from kUnregistered as well, but there the ownership flag
  // is passed explicitly. This test adds the constructors without a flag: no argument means owned,
  // a pointer alone means lent.
  madeAndBorrowed<P::CopyPasteOptionsProxy, N::CopyPasteOptions>();
  madeAndBorrowed<P::PDFExportOptionsProxy, N::PDFExportOptions>();
  madeAndBorrowed<P::ImageExportOptionsProxy, N::ImageExportOptions>();
  // This callback stands in none of the tables above, so it is not part of the walk or of the
  // totals, and this call is its check here.
  madeAndBorrowed<P::DefaultOpenFromCloudCallbackProxy, N::DefaultOpenFromCloudCallback>();
}
