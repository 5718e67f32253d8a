// What the library registers when it is loaded on its own: this program links the three libraries and nothing
// that registers classes of its own, so the registries hold exactly the library's start-up entries.
//
// The tables below are the classes the layer registers, by name; each row also runs the checks of its classes.
#include <gtest/gtest.h>

#include "proxy/DynamicType.h"

#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "proxy/model/NativeObjects.h"
#include "tessary/Tessary.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/proxy/callbacks/APIOrvanelClientManagerProxy.h"
#include "tessary/proxy/callbacks/APIParamDefExternalButtonValueProviderProxy.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/events/APIApplicationEventArgsProxy.h"
#include "tessary/proxy/events/APIDocumentEventArgsProxy.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/events/APIExchangeEventArgsProxy.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
#include "tessary/proxy/events/APIUIEventArgsProxy.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/model/APIConnectorProxy.h"
#include "tessary/proxy/model/APIDefinitionProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIPrintManagerProxy.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"
#include "tessary/proxy/model/APITemporaryViewModesProxy.h"
#include "tessary/proxy/model/APITilePatternProxy.h"
#include "tessary/proxy/model/APIUpdaterProxies.h"
#include "tessary/proxy/model/ElementFamily.h"
#include "tessary/proxy/model/FilterFamily.h"
#include "tessary/proxy/model/ModelFamily.h"
#include "tessary/proxy/model/OptionsFamily.h"
#include "tessary/proxy/model/TransactionFamily.h"
#include "tessary/proxy/model/WorksharingFamily.h"
#include "tessary/proxy/services/APIExternalServiceProxy.h"
#include "tessary/proxy/steel/APISteelModelInfoProxy.h"
#include "tessary/proxy/steel/APISteelModelManagerProxy.h"
#include "tessary/proxy/values/APIAssetProxy.h"
#include "tessary/proxy/values/APIBlobProxy.h"
#include "tessary/proxy/values/APICurveLoopProxy.h"
#include "tessary/proxy/values/APIExportTableProxies.h"
#include "tessary/proxy/values/APIExternalGeometryProxies.h"
#include "tessary/proxy/values/APIGeometryProxies.h"
#include "tessary/proxy/values/APIParameterValueProxy.h"
#include "tessary/proxy/values/APIPlaneProxy.h"
#include "tessary/proxy/values/APIShapeBuilderProxy.h"
#include "tessary/proxy/values/APIUnitsProxies.h"

namespace P = Norvale::Tessary::Proxy;
using System::Ref;
using namespace NativeObjects;

namespace {

using Pair = std::pair<std::string, std::string>;  // proxy class, native class

// The last part of a qualified proxy name: "Norvale::Tessary::Proxy::DB::ElementProxy" gives "ElementProxy".
std::string lastPart(const std::string& name) { return name.substr(name.rfind(':') + 1); }

// One pair of classes with the checks that belong to it. The check is a plain pointer to an
// instance of a function template, so rows for quite different classes can lie in one vector and
// still reach code compiled for their own Proxy and T.
struct Row {
  // Compared as text with what registeredCreators() reads out of the registries, so both sides
  // have to form it the same way: first the proxy's name without its namespaces, then the
  // persistent name of the native runtime class.
  Pair names;
  void (*check)(World&);  // the registration checks of the row's classes
};

// Whatever the creator of T's runtime class builds on an object of exactly T is a Proxy, the type that the type
// map pairs with T. Asked not to own the object, it refers to it; asked to own it, it deletes it once. A class
// whose root only ever owns holds nothing when made to refer, and the two that register an owned-only creator
// refuse. Services are the host registry's, so no proxy is given one to own.
template <class Proxy, class T>
void checkCreator(World& world) {
  // One test runs this function for hundreds of rows, so their failures would all point at the
  // same few lines. The trace adds the proxy's name to each message.
  SCOPED_TRACE(Proxy::classInfo.name);
  const N::ARuntimeClass* runtimeClass = T::s_GetARunTimeClass();
  // The type map is asked in both directions, from the runtime class to the proxy type and back,
  // so a pairing that holds one way only fails here. If two native classes were mapped to one
  // proxy, for example, getNativeType() could answer with only one of them.
  EXPECT_EQ(P::InternalAPITypeMap::getManagedType(runtimeClass), System::Type::of<Proxy>());
  EXPECT_EQ(P::InternalAPITypeMap::getNativeType(P::typeBoxOf<Proxy>()), runtimeClass);
  P::Creator creator = P::InternalAPIObjectRuntimeMap::registeredCreator(runtimeClass);
  // Leaves the function at once on failure, because everything below calls the creator. Only the
  // check of this class ends with it.
  ASSERT_NE(creator, nullptr);

  // True for proxies that can say whether they own their object. The expression is tested inside a
  // template, so for a proxy without ownsNativeObject() it gives false instead of stopping the
  // compilation, and the if constexpr branches below then drop the calls that such a class could
  // not compile.
  constexpr bool referenceable = requires(const Proxy& proxy) { proxy.ownsNativeObject(); };
  // This object belongs to the check and not to a proxy. It has to stay alive through the whole
  // referring part and is taken down by unmake() only after that.
  T* object = make<T>(world);
  // The branch is chosen at compile time from the proxy's base class. An owned-only proxy has no
  // way to refer to an object it doesn't own, so its creator must throw when passed false; no
  // proxy comes into being, and the object is still there for unmake().
  if constexpr (std::is_base_of_v<P::OwnedOnlyProxy<Proxy, T>, Proxy>) {
    EXPECT_THROW(creator(P::addressOf(object), false), P::InternalExceptionProxy);
  } else {
    Ref<P::ProxyObject> made = creator(P::addressOf(object), false);
    ASSERT_NE(made, nullptr);
    // The exact dynamic type is compared, so a proxy of a base class or of a class derived from
    // Proxy fails too. The assertion has to stand before the static_cast below, which makes no
    // check of its own at run time: on a mismatch the function returns and the cast is not
    // reached.
    ASSERT_EQ(dynamicType(*made), typeid(Proxy));
    auto& referring = static_cast<Proxy&>(*made);
    if constexpr (referenceable) {
      EXPECT_FALSE(referring.ownsNativeObject());
      // Both sides are compared as pointers to N::AObject. The pointer in object is converted to
      // that base as well, so the comparison goes by the same part of the object whichever class
      // getValidObject() returns its pointer as.
      EXPECT_EQ(static_cast<const N::AObject*>(referring.getValidObject()), object);
    } else {
      // Here the creator did return a proxy, but one that took nothing in. It must report itself
      // as invalid even though a live object was passed to it.
      EXPECT_FALSE(referring.get_IsValidObject());
    }
    // Disposing comes before unmake(). A proxy that wrongly took the object for its own would
    // delete it here, and unmake() would then work on an object that is already gone, which the
    // sanitizer builds can report.
    referring.Dispose();  // lets the object be
  }
  unmake(world, object);

  // For host-owned types the whole block is discarded at compile time, so makeLoose<T>() isn't
  // even instantiated for them.
  if constexpr (!kHostOwned<T>) {
    // The new object goes straight into the creator and no pointer to it is kept here, since from
    // this call on the proxy is its only owner. There is no unmake() for it below; Dispose() does
    // that work.
    Ref<P::ProxyObject> made = creator(P::addressOf(makeLoose<T>(world)), true);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(dynamicType(*made), typeid(Proxy));
    auto& owning = static_cast<Proxy&>(*made);
    if constexpr (referenceable) {
      EXPECT_TRUE(owning.ownsNativeObject());
    }
    // Asked of both kinds of proxy, with or without ownsNativeObject(). A class that came out
    // invalid when it was made to refer must hold an object when it is made to own, so this line
    // tells the two cases apart even where ownership can't be queried.
    EXPECT_TRUE(owning.get_IsValidObject());
    owning.Dispose();  // the sanitizers see the object deleted exactly once
  }
}

// Makes a whole row from the two types alone, so a table line can't name one class and check
// another. For built<P::ElementProxy, N::Element>() the first name is cut down to "ElementProxy",
// the second is what the runtime class of N::Element gives as its persistent name, and the check
// is checkCreator for exactly those two types.
template <class Proxy, class T>
Row built() {
  return {{lastPart(Proxy::classInfo.name), T::s_GetARunTimeClass()->getClassPersistentName()},
          &checkCreator<Proxy, T>};
}

// The listed classes, each with a creator and a type-map entry paired with it.
const std::vector<Row>& listedCreators() {
  // Filled on the first call and kept for the rest of the program. The runtime classes are thus
  // asked for their names when a test needs the table and not during static initialization, where
  // the order between source files isn't fixed. The order of the rows has no effect on the tests,
  // but a class may stand here only once, because the length of the table is compared with the
  // number of registered creators.
  static const std::vector<Row> rows = {
      built<P::AlphanumericRevisionSettingsProxy, N::AlphanumericRevisionSettings>(),
      built<P::AnalyticalElementProxy, N::AnalyticalElement>(),
      built<P::ApplicationClosingEventArgsProxy, N::ApplicationClosingEventArgs>(),
      built<P::ApplicationInitializedEventArgsProxy, N::ApplicationInitializedEventArgs>(),
      built<P::ApplicationProxy, N::TessaryApplication>(),
      built<P::AssemblyCodeTableProxy, N::AssemblyCodeTable>(),
      built<P::AssemblyDifferenceConfigurationProxy, N::AssemblyDifferenceConfiguration>(),
      built<P::AssemblyDifferenceMemberCountProxy, N::AssemblyDifferenceMemberCount>(),
      built<P::AssemblyDifferenceMemberDifferenceProxy, N::AssemblyDifferenceMemberDifference>(),
      built<P::AssemblyDifferenceNamingCategoryProxy, N::AssemblyDifferenceNamingCategory>(),
      built<P::AssemblyDifferenceNoneProxy, N::AssemblyDifferenceNone>(),
      built<P::AssemblyDifferenceProxy, N::AssemblyDifference>(),
      built<P::AssemblyMemberDifferenceProxy, N::AssemblyMemberDifference>(),
      built<P::AssemblyMemberDifferentCategoryProxy, N::AssemblyMemberDifferentCategory>(),
      built<P::AssemblyMemberDifferentGeometryProxy, N::AssemblyMemberDifferentGeometry>(),
      built<P::AssemblyMemberDifferentParametersProxy, N::AssemblyMemberDifferentParameters>(),
      built<P::AssemblyMemberDifferentTypeProxy, N::AssemblyMemberDifferentType>(),
      built<P::BaseExportOptionsProxy, N::BaseExportOptions>(),
      built<P::BaseImportOptionsProxy, N::BaseImportOptions>(),
      built<P::BIMExportOptionsProxy, N::QTXBaseExportOptions>(),
      built<P::BoundingBoxContainsPointFilterProxy, N::BoundingBoxContainsPointFilter>(),
      built<P::BoundingBoxIntersectsFilterProxy, N::BoundingBoxIntersectsFilter>(),
      built<P::BoundingBoxIsInsideFilterProxy, N::BoundingBoxIsInsideFilter>(),
      built<P::CADLinkOperationsProxy, N::CADLinkOperations>(),
      built<P::CADLinkTypeProxy, N::PrimaryImportSymbol>(),
      built<P::ChangeTypeProxy, N::ChangeType>(),
      built<P::ClassificationEntriesProxy, N::ClassificationEntries>(),
      built<P::ClassificationEntryProxy, N::ClassificationEntry>(),
      built<P::CloudPathProxy, N::CloudPath>(),
      built<P::CloudResourceNavigationEventArgsProxy, N::CloudResourceNavigationEventArgs>(),
      built<P::ColorFillSchemeProxy, N::ColorFillSchema>(),
      built<P::ConnectorManagerProxy, N::ConnectorManager>(),
      built<P::ConnectorProxy, N::Connector>(),
      built<P::CreateRelatedFileProgressChangedEventArgsProxy, N::CreateRelatedFileProgressChangedEventArgs>(),
      built<P::DataTransferProgressChangedEventArgsProxy, N::DataTransferProgressChangedEventArgs>(),
      built<P::DebugCrossFamilyRefCellProxy, N::DebugCrossFamilyRefCell>(),
      built<P::DeleteElementsProxy, N::DeleteElements>(),
      built<P::DesignOptionProxy, N::DesignOption>(),
      built<P::DGNExportOptionsProxy, N::DGNExportOptions>(),
      built<P::DGNImportOptionsProxy, N::DGNImportOptions>(),
      built<P::DirectShapeProxy, N::DirectShape>(),
      built<P::DirectShapeTypeProxy, N::DirectShapeType>(),
      built<P::DisplacementElementProxy, N::DisplacementElement>(),
      built<P::DisplacementPathProxy, N::DisplacementPath>(),
      built<P::DockhavenVerboseOptionsProxy, N::DockhavenVerboseOptions>(),
      built<P::DocumentChangedEventArgsProxy, N::DocumentChangedEventArgs>(),
      built<P::DocumentClosedEventArgsProxy, N::DocumentClosedEventArgs>(),
      built<P::DocumentClosingEventArgsProxy, N::DocumentClosingEventArgs>(),
      built<P::DocumentCreatedEventArgsProxy, N::DocumentCreatedEventArgs>(),
      built<P::DocumentCreatingEventArgsProxy, N::DocumentCreatingEventArgs>(),
      built<P::DocumentOpenedEventArgsProxy, N::DocumentOpenedEventArgs>(),
      built<P::DocumentOpeningEventArgsProxy, N::DocumentOpeningEventArgs>(),
      built<P::DocumentPreviewSettingsProxy, N::DocumentPreviewSettings>(),
      built<P::DocumentPrintedEventArgsProxy, N::DocumentPrintedEventArgs>(),
      built<P::DocumentPrintingEventArgsProxy, N::DocumentPrintingEventArgs>(),
      built<P::DocumentProxy, N::ADocument>(),
      built<P::DocumentReloadedLatestEventArgsProxy, N::DocumentReloadedLatestEventArgs>(),
      built<P::DocumentReloadingLatestEventArgsProxy, N::DocumentReloadingLatestEventArgs>(),
      built<P::DocumentReloadLatestProgressChangedEventArgsProxy, N::DocumentReloadLatestProgressChangedEventArgs>(),
      built<P::DocumentSavedAsEventArgsProxy, N::DocumentSavedAsEventArgs>(),
      built<P::DocumentSavedEventArgsProxy, N::DocumentSavedEventArgs>(),
      built<P::DocumentSaveToCentralProgressChangedEventArgsProxy, N::DocumentSaveToCentralProgressChangedEventArgs>(),
      built<P::DocumentSaveToLocalProgressChangedEventArgsProxy, N::DocumentSaveToLocalProgressChangedEventArgs>(),
      built<P::DocumentSavingAsEventArgsProxy, N::DocumentSavingAsEventArgs>(),
      built<P::DocumentSavingEventArgsProxy, N::DocumentSavingEventArgs>(),
      built<P::DocumentSynchronizedWithCentralEventArgsProxy, N::DocumentSynchronizedWithCentralEventArgs>(),
      built<P::DocumentSynchronizingWithCentralEventArgsProxy, N::DocumentSynchronizingWithCentralEventArgs>(),
      built<P::DocumentWorksharingEnabledEventArgsProxy, N::DocumentWorksharingEnabledEventArgs>(),
      built<P::DraftoExportOptionsProxy, N::DraftoExportOptions>(),
      built<P::DWFImportOptionsProxy, N::DWFImportOptions>(),
      built<P::DWGExportOptionsProxy, N::DWGExportOptions>(),
      built<P::DWGImportOptionsProxy, N::DWGImportOptions>(),
      built<P::DXFExportOptionsProxy, N::DXFExportOptions>(),
      built<P::EditScopeProxy, N::EditScope>(),
      built<P::ElementCategoryFilterProxy, N::ElementCategoryFilter>(),
      built<P::ElementClassFilterProxy, N::ElementClassFilter>(),
      built<P::ElementDesignOptionFilterProxy, N::ElementDesignOptionFilter>(),
      built<P::ElementEpisodeRangeFilterProxy, N::ElementEpisodeRangeFilter>(),
      built<P::ElementFilterProxy, N::ElementFilter>(),
      built<P::ElementIdSetFilterProxy, N::ElementIdSetFilter>(),
      built<P::ElementIsCurveDrivenFilterProxy, N::ElementIsCurveDrivenFilter>(),
      built<P::ElementIsElementTypeFilterProxy, N::ElementIsElementTypeFilter>(),
      built<P::ElementLevelFilterProxy, N::ElementLevelFilter>(),
      built<P::ElementLogicalFilterProxy, N::ElementLogicalFilter>(),
      built<P::ElementMulticategoryFilterProxy, N::ElementMulticategoryFilter>(),
      built<P::ElementMulticlassFilterProxy, N::ElementMulticlassFilter>(),
      built<P::ElementOwnerViewFilterProxy, N::ElementOwnerViewFilter>(),
      built<P::ElementParameterFilterProxy, N::ElementParameterFilter>(),
      built<P::ElementPhaseStatusFilterProxy, N::ElementPhaseStatusFilter>(),
      built<P::ElementProxy, N::Element>(),
      built<P::ElementQuickFilterProxy, N::ElementQuickFilter>(),
      built<P::ElementSlowFilterProxy, N::ElementSlowFilter>(),
      built<P::ElementTypeDuplicatedEventArgsProxy, N::ElementTypeDuplicatedEventArgs>(),
      built<P::ElementTypeDuplicatingEventArgsProxy, N::ElementTypeDuplicatingEventArgs>(),
      built<P::ElementTypeProxy, N::ElementType>(),
      built<P::ElementWorksetFilterProxy, N::ElementWorksetFilter>(),
      built<P::EnergyDataSettingsProxy, N::EnergyDataSettings>(),
      built<P::ExclusionFilterProxy, N::ExclusionFilter>(),
      built<P::ExportDGNSettingsProxy, N::ExportDGNSettings>(),
      built<P::ExportDWGSettingsProxy, N::ExportDWGSettings>(),
      built<P::ExportPDFSettingsProxy, N::ExportPDFSettings>(),
      built<P::ExtendedApiToConfigureEventArgsProxy, N::ExtendedApiToConfigureEventArgs>(),
      built<P::ExtensibleStorageFilterProxy, N::ExtensibleStorageFilter>(),
      built<P::ExternalDataInstanceAddedIntoDocumentEventArgsProxy,
            N::ExternalDataInstanceAddedIntoDocumentEventArgs>(),
      built<P::ExternalDataInstanceAddingIntoDocumentEventArgsProxy,
            N::ExternalDataInstanceAddingIntoDocumentEventArgs>(),
      built<P::ExternalDataInstanceRemovedFromDocumentEventArgsProxy,
            N::ExternalDataInstanceRemovedFromDocumentEventArgs>(),
      built<P::ExternalDataInstanceRemovingFromDocumentEventArgsProxy,
            N::ExternalDataInstanceRemovingFromDocumentEventArgs>(),
      built<P::ExternalDataTypeServerFailureResolutionExecutingEventArgsProxy,
            N::ExternalDataTypeServerFailureResolutionExecutingEventArgs>(),
      built<P::ExternalDataTypeServerFailureResolutionProxy, N::ExternalDataTypeServerFailureResolution>(),
      built<P::ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgsProxy,
            N::ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs>(),
      built<P::ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgsProxy,
            N::ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs>(),
      built<P::ExternalFileReferenceProxy, N::ImportFileData>(),
      built<P::ExternalResourceLoadContentProxy, N::ExternalResourceLoadContent>(),
      built<P::ExternalServiceProxy, N::ExternalService>(),
      built<P::FabricationConnectorInfoProxy, N::FabricationConnectorInfo>(),
      built<P::FailureResolutionProxy, N::FailureResolution>(),
      built<P::FailuresProcessingEventArgsProxy, N::FailuresProcessingEventArgs>(),
      built<P::FamilyLoadedIntoDocumentEventArgsProxy, N::FamilyLoadedIntoDocumentEventArgs>(),
      built<P::FamilyLoadingIntoDocumentEventArgsProxy, N::FamilyLoadingIntoDocumentEventArgs>(),
      built<P::FamilySizeTableManagerProxy, N::FamilySizeTableManager>(),
      built<P::FamilyStructuralMaterialTypeFilterProxy, N::FamilyStructuralMaterialTypeFilter>(),
      built<P::FileExportedEventArgsProxy, N::FileExportedEventArgs>(),
      built<P::FileExportingEventArgsProxy, N::FileExportingEventArgs>(),
      built<P::FileImportedEventArgsProxy, N::FileImportedEventArgs>(),
      built<P::FileImportingEventArgsProxy, N::FileImportingEventArgs>(),
      built<P::FilePathProxy, N::FilePath>(),
      built<P::FillPatternElementProxy, N::FillPatternElement>(),
      built<P::FilterableValueProviderProxy, N::FilterableValueProvider>(),
      built<P::FilterCategoryRuleProxy, N::FilterCategoryRule>(),
      built<P::FilterDoubleRuleProxy, N::FilterDoubleRule>(),
      built<P::FilterElementIdRuleProxy, N::FilterElementIdRule>(),
      built<P::FilterElementProxy, N::FilterElement>(),
      built<P::FilterGlobalParameterAssociationRuleProxy, N::FilterGlobalParameterAssociationRule>(),
      built<P::FilterIntegerRuleProxy, N::FilterIntegerRule>(),
      built<P::FilterInverseRuleProxy, N::FilterInverseRule>(),
      built<P::FilterNumericEqualsProxy, N::FilterNumericEquals>(),
      built<P::FilterNumericGreaterOrEqualProxy, N::FilterNumericGreaterOrEqual>(),
      built<P::FilterNumericGreaterProxy, N::FilterNumericGreater>(),
      built<P::FilterNumericLessOrEqualProxy, N::FilterNumericLessOrEqual>(),
      built<P::FilterNumericLessProxy, N::FilterNumericLess>(),
      built<P::FilterNumericRuleEvaluatorProxy, N::FilterNumericRuleEvaluator>(),
      built<P::FilterNumericValueRuleProxy, N::FilterNumericValueRule>(),
      built<P::FilterRuleProxy, N::FilterRule>(),
      built<P::FilterStringBeginsWithProxy, N::FilterStringBeginsWith>(),
      built<P::FilterStringContainsProxy, N::FilterStringContains>(),
      built<P::FilterStringEndsWithProxy, N::FilterStringEndsWith>(),
      built<P::FilterStringEqualsProxy, N::FilterStringEquals>(),
      built<P::FilterStringGreaterOrEqualProxy, N::FilterStringGreaterOrEqual>(),
      built<P::FilterStringGreaterProxy, N::FilterStringGreater>(),
      built<P::FilterStringLessOrEqualProxy, N::FilterStringLessOrEqual>(),
      built<P::FilterStringLessProxy, N::FilterStringLess>(),
      built<P::FilterStringRuleEvaluatorProxy, N::FilterStringRuleEvaluator>(),
      built<P::FilterStringRuleProxy, N::FilterStringRule>(),
      built<P::FilterValueRuleProxy, N::FilterValueRule>(),
      built<P::FormulaEditingEventArgsProxy, N::FormulaEditingEventArgs>(),
      built<P::GenericRepoLocalStorageProxy, N::AppInfoElementsAssociations>(),
      built<P::GenericRepoProxy, N::GenericRepo>(),
      built<P::GetFolderContentsRequestedEventArgsProxy, N::GetFolderContentsRequestedEventArgs>(),
      built<P::GetHubsRequestedEventArgsProxy, N::GetHubsRequestedEventArgs>(),
      built<P::GetProjectsRequestedEventArgsProxy, N::GetProjectsRequestedEventArgs>(),
      built<P::GlobalParameterProxy, N::ParamElemGlobal>(),
      built<P::GraphicsStyleProxy, N::GStyleElem>(),
      built<P::HasNoValueFilterRuleProxy, N::HasNoValueFilterRule>(),
      built<P::HasValueFilterRuleProxy, N::HasValueFilterRule>(),
      built<P::IFCCategoryTemplateProxy, N::IFCCategoryTemplate>(),
      built<P::IFCParameterTemplateProxy, N::IFCParameterTemplate>(),
      built<P::ImportOptions3DMProxy, N::ImportOptions3DM>(),
      built<P::InternalDefinitionProxy, N::ParamDef>(),
      built<P::KeyBasedTreeEntriesLoadContentProxy, N::KeyBasedTreeEntriesLoadContent>(),
      built<P::KeyBasedTreeEntriesProxy, N::KeyBasedTreeEntries>(),
      built<P::KeyBasedTreeEntryProxy, N::KeyBasedTreeEntry>(),
      built<P::KeyBasedTreeEntryTableProxy, N::KeyBasedTreeEntryTable>(),
      built<P::KeynoteEntriesProxy, N::KeynoteEntries>(),
      built<P::KeynoteEntryProxy, N::KeynoteEntry>(),
      built<P::KeynoteTableProxy, N::KeynoteTable>(),
      built<P::KVXImportOptionsProxy, N::KVXImportOptions>(),
      built<P::LinePatternElementProxy, N::LinePatternElement>(),
      built<P::LinkedResourceOpenedEventArgsProxy, N::LinkedResourceOpenedEventArgs>(),
      built<P::LinkedResourceOpeningEventArgsProxy, N::LinkedResourceOpeningEventArgs>(),
      built<P::LinkLoadContentProxy, N::LinkLoadContent>(),
      built<P::LinkOperationsProxy, N::LinkOperations>(),
      built<P::LogicalAndFilterProxy, N::LogicalAndFilter>(),
      built<P::LogicalOrFilterProxy, N::LogicalOrFilter>(),
      built<P::MEPConnectorInfoProxy, N::MEPConnectorDataModifier>(),
      built<P::MEPSectionProxy, N::KmvSection>(),
      built<P::MEPSystemProxy, N::KmvSystem>(),
      built<P::MEPSystemTypeProxy, N::KmvSystemType>(),
      built<P::ModelPathProxy, N::ModelPath>(),
      built<P::MultipleValuesIndicationSettingsProxy, N::MultipleValuesIndicationSettings>(),
      built<P::MultiServerServiceProxy, N::MultiServerService>(),
      built<P::NestedFamilyTypeReferenceProxy, N::NestedFamilyTypeReference>(),
      built<P::NumericRevisionSettingsProxy, N::NumericRevisionSettings>(),
      built<P::OBJExportOptionsProxy, N::OBJExportOptions>(),
      built<P::OBJImportOptionsProxy, N::OBJImportOptions>(),
      built<P::ParamDefExternalButtonValueProviderRegistryProxy, N::ParamDefExternalButtonValueProviderRegistry>(),
      built<P::ParameterElementProxy, N::ParamElem>(),
      built<P::ParameterFilterElementProxy, N::ParameterFilterElement>(),
      built<P::ParameterValuePresenceRuleProxy, N::ParameterValuePresenceRule>(),
      built<P::ParameterValueProviderProxy, N::ParameterValueProvider>(),
      built<P::PhaseFilterProxy, N::PhaseFilterElem>(),
      built<P::PhaseProxy, N::ProjectPhase>(),
      built<P::PKVBaseExportOptionsProxy, N::PKVBaseExportOptions>(),
      built<P::PKVExportOptionsProxy, N::PKVExportOptions>(),
      built<P::PKVJSONExportOptionsProxy, N::PKVJSONExportOptions>(),
      built<P::PositionsSavedEventArgsProxy, N::PositionsSavedEventArgs>(),
      built<P::PrimaryDesignOptionMemberFilterProxy, N::PrimaryDesignOptionMemberFilter>(),
      built<P::PrintSettingProxy, N::PrintSettings>(),
      built<P::ProgressChangedEventArgsProxy, N::ProgressChangedEventArgs>(),
      built<P::ProjectBrowserDataChangedEventArgsProxy, N::ProjectBrowserDataChangedEventArgs>(),
      built<P::QTXGBXMLExportOptionsProxy, N::QTXGBXMLExportOptions>(),
      built<P::QTXGeometrySerializationOptionsProxy, N::QTXGeometrySerializationOptions>(),
      built<P::QTXSATExportOptionsProxy, N::QTXSATExportOptions>(),
      built<P::QTXXExportOptionsProxy, N::QTXXExportOptions>(),
      built<P::QTXXMLExportOptionsProxy, N::QTXXMLExportOptions>(),
      built<P::RevisionNumberingSequenceProxy, N::RevisionNumberingSequence>(),
      built<P::RevisionProxy, N::ProjectRevision>(),
      built<P::RevisionSettingsProxy, N::RevisionSettings>(),
      built<P::SATImportOptionsProxy, N::SATImportOptions>(),
      built<P::SelectionFilterElementProxy, N::SelectionFilterElement>(),
      built<P::ServerPathProxy, N::ServerPath>(),
      built<P::SharedParameterApplicableRuleProxy, N::SharedParameterApplicableRule>(),
      built<P::SharedParameterElementProxy, N::ParamElemExternal>(),
      built<P::SingleServerServiceProxy, N::SingleServerService>(),
      built<P::SketchBaseProxy, N::SketchBase>(),
      built<P::SKPImportOptionsProxy, N::SKPImportOptions>(),
      built<P::StartingViewSettingsProxy, N::InitialViewSettings>(),
      built<P::SteelElementGeometryDataProxy, N::SteelElementGeometryData>(),
      built<P::SteelElementGeometryHistoryDataProxy, N::SteelElementGeometryHistoryData>(),
      built<P::SteelModelInfoProxy, N::SteelModelInfo>(),
      built<P::SteelModelSaveBackupProxy, N::SteelModelSaveBackup>(),
      built<P::STEPExportOptionsProxy, N::STEPExportOptions>(),
      built<P::STEPImportOptionsProxy, N::STEPImportOptions>(),
      built<P::STLExportOptionsProxy, N::STLExportOptions>(),
      built<P::STLImportOptionsProxy, N::STLImportOptions>(),
      built<P::SubTransactionProxy, N::SubTransaction>(),
      built<P::SunAndShadowSettingsProxy, N::SunAndShadowSettings>(),
      built<P::TableCellCalculatedValueDataProxy, N::TableCellCalculatedValueData>(),
      built<P::TableDataProxy, N::TableData>(),
      built<P::TableSectionDataProxy, N::TableSectionData>(),
      built<P::TableViewProxy, N::TableView>(),
      built<P::TemporaryViewModesProxy, N::TemporaryViewModes>(),
      built<P::TessaryAPIEventArgsProxy, N::TessaryAPIEventArgs>(),
      built<P::TessaryAPIPostDocEventArgsProxy, N::TessaryAPIPostDocEventArgs>(),
      built<P::TessaryAPIPostEventArgsProxy, N::TessaryAPIPostEventArgs>(),
      built<P::TessaryAPIPreDocEventArgsProxy, N::TessaryAPIPreDocEventArgs>(),
      built<P::TessaryAPIPreEventArgsProxy, N::TessaryAPIPreEventArgs>(),
      built<P::TessaryAPISingleEventArgsProxy, N::TessaryAPISingleEventArgs>(),
      built<P::TessaryLinkOperationsProxy, N::TessaryLinkOperations>(),
      built<P::TessaryLinkTypeProxy, N::TsyLinkSymbol>(),
      built<P::TilePatternProxy, N::TilePatternType>(),
      built<P::TransactionGroupProxy, N::TransactionGroup>(),
      built<P::TransactionProxy, N::Transaction>(),
      built<P::TransactWithCentralOptionsProxy, N::TransactWithCentralOptions>(),
      built<P::TransferredProjectStandardsEventArgsProxy, N::TransferredProjectStandardsEventArgs>(),
      built<P::TransferringProjectStandardsEventArgsProxy, N::TransferringProjectStandardsEventArgs>(),
      built<P::UpdaterDataProxy, N::UpdaterData>(),
      built<P::UpdaterRegistryProxy, N::UpdaterRegistry>(),
      built<P::ViewActivatedEventArgsProxy, N::ViewActivatedEventArgs>(),
      built<P::ViewActivatingEventArgsProxy, N::ViewActivatingEventArgs>(),
      built<P::ViewExportedEventArgsProxy, N::ViewExportedEventArgs>(),
      built<P::ViewExportingEventArgsProxy, N::ViewExportingEventArgs>(),
      built<P::ViewFamilyTypeProxy, N::DBViewType>(),
      built<P::ViewNavigationToolSettingsProxy, N::PivoraSettingsElem>(),
      built<P::ViewportProxy, N::Viewport>(),
      built<P::ViewPositionProxy, N::ViewPosition>(),
      built<P::ViewPrintedEventArgsProxy, N::ViewPrintedEventArgs>(),
      built<P::ViewPrintingEventArgsProxy, N::ViewPrintingEventArgs>(),
      built<P::ViewProxy, N::DBView>(),
      built<P::ViewsExportedByContextEventArgsProxy, N::ViewsExportedByContextEventArgs>(),
      built<P::ViewsExportingByContextEventArgsProxy, N::ViewsExportingByContextEventArgs>(),
      built<P::ViewShapeBuilderProxy, N::ViewShapeBuilder>(),
      built<P::ViewSheetSetProxy, N::ViewSheetSet>(),
      built<P::VisibleInViewFilterProxy, N::VisibleInViewFilter>(),
      built<P::WorksetDefaultVisibilitySettingsProxy, N::WorksetVisibilitySettingsElem>(),
      built<P::WorksetPreviewProxy, N::WorksetPreview>(),
      built<P::WorksetProxy, N::PartitionInterface>(),
      built<P::WorksetTableProxy, N::PartitionTableInterface>(),
      built<P::WorksharedOperationProgressChangedEventArgsProxy, N::WorksharedOperationProgressChangedEventArgs>(),
      built<P::WorksharingDisplaySettingsProxy, N::WorksharingViewModeSettings>(),
  };
  // Callers take the address of this result, as the loops over both tables do. That works because
  // the vector is static and constant, so neither it nor its rows move or go away between calls.
  return rows;
}

// The value proxies of the foundation beside the layer (geometry, units, planes, curve loops, assets, blobs,
// parameter values, export tables). Their converters go through the same registry, so they register in the
// same maps; in the host they come from the foundation's own libraries, here from this one.
const std::vector<Row>& foundationCreators() {
  // Kept apart from listedCreators() so that the fixed count of 279 covers the layer's own classes
  // alone. The two tables must not share a class, because the size checks add their lengths: 279 +
  // 17 = 296 creators.
  static const std::vector<Row> rows = {
      built<P::AssetProxy, N::RenderingAsset>(),
      built<P::BlobProxy, N::Blob>(),
      built<P::CurveLoopProxy, N::CurveLoop>(),
      built<P::CurveProxy, N::GCurve>(),
      built<P::ExportFontTableProxy, N::ExportFontTable>(),
      built<P::ExportLinetypeTableProxy, N::ExportLinetypeTable>(),
      built<P::ExportLineweightTableProxy, N::ExportLineweightTable>(),
      built<P::ExportPatternTableProxy, N::ExportPatternTable>(),
      built<P::ExternallyTaggedGeometryObjectProxy, N::ExternallyTaggedGeometryBase>(),
      built<P::FaceProxy, N::GFace>(),
      built<P::GeometryObjectProxy, N::GNode>(),
      built<P::ParameterValueProxy, N::ParameterValue>(),
      built<P::PlaneProxy, N::Plane>(),
      built<P::PointProxy, N::GPoint>(),
      built<P::PolyLineProxy, N::GPolyLine>(),
      built<P::SolidProxy, N::Geometry>(),
      built<P::UnitsProxy, N::AUnits>(),
  };
  return rows;
}

// A type-map entry with a runtime class and no creator: the converters build these proxies themselves.
template <class Proxy, class T>
void checkTypeOnly(World&) {
  // The World parameter has no name because this check builds no object. It is there so that the
  // function fits Row::check just as checkCreator does, and one kind of loop can run both.
  SCOPED_TRACE(Proxy::classInfo.name);
  const N::ARuntimeClass* runtimeClass = T::s_GetARunTimeClass();
  EXPECT_EQ(P::InternalAPITypeMap::getNativeType(P::typeBoxOf<Proxy>()), runtimeClass);
  EXPECT_EQ(P::InternalAPITypeMap::getManagedType(runtimeClass), System::Type::of<Proxy>());
  // A null answer means that the class has no creator. registeredCreators() reads the registry the
  // same way and skips entries with a null creator, so a class that was looked up here still
  // doesn't count as registered there.
  EXPECT_EQ(P::InternalAPIObjectRuntimeMap::registeredCreator(runtimeClass), nullptr);
}

// The counterpart of built() for classes without a creator. It takes both names from the types in
// the same way and differs in the check alone, so moving a class from one kind to the other means
// moving its line to the other table and changing the function it calls.
template <class Proxy, class T>
Row typeOnly() {
  return {{lastPart(Proxy::classInfo.name), T::s_GetARunTimeClass()->getClassPersistentName()},
          &checkTypeOnly<Proxy, T>};
}

// Beside these, CombinableElementProxy has an entry without a runtime class.
const std::vector<Row>& typeOnlyRows() {
  // Holds nine rows. The number enters the totals of the type-map test, where 279 + 9 + 1 must
  // give 289, so a row added here needs a new total there.
  static const std::vector<Row> rows = {
      typeOnly<P::ExternalDataTypeProxy, N::ExternalDataType>(),
      typeOnly<P::ExternalResourceReferenceProxy, N::ExternalResourceReference>(),
      typeOnly<P::KeyBasedTreeEntriesLoadResultsProxy, N::KeyBasedTreeEntriesLoadResults>(),
      typeOnly<P::KeyBasedTreeEntryErrorProxy, N::KeyBasedTreeEntryError>(),
      typeOnly<P::LinkLoadResultProxy, N::LinkLoadResult>(),
      typeOnly<P::StdPostedWarningProxy, N::StdPostedWarning>(),
      typeOnly<P::SubelementProxy, N::Subelement>(),
      typeOnly<P::TableCellCombinedParameterDataProxy, N::TableCellCombinedParameterData>(),
      typeOnly<P::TableCellStyleProxy, N::TableCellStyle>(),
  };
  return rows;
}

// The callback interfaces whose bridge factories the library registers.
const std::vector<const char*> kBridges = {
    "IFailuresPreprocessorBase",
    "IFailuresProcessorBase",
    "ITransactionFinalizerBase",
    "IUpdaterBase",
    "ICentralLockedCallbackBase",
    "IGetLocalPathForOpenCallbackBase",
    "IOnLocalLinkSharedCoordinatesSavedCallbackBase",
    "IOpenFromCloudCallbackBase",
    "ISaveSharedCoordinatesCallbackBase",
    "ISaveSharedCoordinatesCallbackForUnloadLocallyBase",
    "IDuplicateTypeNamesHandlerBase",
    "ITransientElementMakerBase",
    "IQTXGeometrySerializationIdConverterBase",
    "IPDFParametersProviderBase",
    "IPerformanceAdviserRuleBase",
    "IParamDefExternalButtonValueProviderBase",
    "IOrvanelClientCallbackBase",
    "IGenericRepoHelperBase",
    "IExternalServiceBase",
    "ISingleServerServiceBase",
    "IMultiServerServiceBase",
    "IExternalServerBase",
    "IExternalDataBase",
    "IGenericRepoHelperServerBase",
    "IZorazaZudurov3UServerBase",
    "IZorazaZudurov3UHandleServerBase",
    "IGeometryAugmentationServerBase",
    "IKVXImporterServerBase",
    "IVistamodExporterBase",
    "IModelessUIBase",
    "IExternalResourceServerBase",
    "IExternalResourceServerInternalBase",
    "IExternalDataTypeServerBase",
    "IExternalUIServerBase",
    "ISteelModelCallbackBase",
    "ISteelElementBase",
    "ISteelModelLibraryBase",
};

// Every class that holds a creator, as the registries name it.
std::set<Pair> registeredCreators() {
  using RuntimeMap = N::crs::Map<const N::ARuntimeClass*, P::Creator>;
  // The alias above has to name the exact type of the registry's map, since a static_cast isn't
  // checked at run time; if the key or the creator type changes in the library, it has to change
  // here too. The map is read through a reference, so what is walked is the live registry and not
  // a copy.
  const auto& map = *static_cast<const RuntimeMap*>(P::InternalAPIObjectRuntimeMap::getObjectRuntimeMap());
  std::set<Pair> found;
  for (const auto& [runtimeClass, creator] : map) {
    // An entry with a null creator is not a registration. Counting it would report its class as
    // registered but not listed, and the result would depend on which lookups had run earlier in
    // the same process.
    if (!creator) continue;  // left by a lookup that missed
    // The proxy's name comes from the other registry, the type map, so each pair joins what the
    // two registries say about one runtime class. A creator without a type-map entry is kept under
    // a placeholder name that matches no row. It then shows up among the extra pairs, while the
    // row that was expected for it shows up among the missing ones.
    Ref<System::Type> type = P::InternalAPITypeMap::getManagedType(runtimeClass);
    found.insert({type ? type->get_Name().toUtf8() : "(no type-map entry)", runtimeClass->getClassPersistentName()});
  }
  return found;
}

// Writes each pair on a new, indented line for a failure message: a pair of "AProxy" and "A"
// becomes a line break, two spaces and "AProxy (A)". Because each entry brings its own line break
// in front, the text can follow directly after the colon of the message, and an empty list gives
// an empty text.
std::string listed(const std::vector<Pair>& pairs) {
  std::string text;
  for (const auto& [proxy, native] : pairs) text += "\n  " + proxy + " (" + native + ")";
  return text;
}

}  // namespace

// Compares the name pairs of the tables with those of the live registries, in both directions. A
// creator without a row and a row without a creator are reported apart, so a message tells at once
// which side has the surplus. A class that is paired with the wrong proxy appears in both lists,
// once under the proxy that was found and once under the one that was expected.
TEST(LibraryAlone, RegistersACreatorForExactlyTheListedClasses) {
  std::set<Pair> expected;
  // The braced list holds pointers because a list of the vectors themselves would copy every row.
  for (const auto* table : {&listedCreators(), &foundationCreators()})
    for (const Row& row : *table) expected.insert(row.names);
  const std::set<Pair> found = registeredCreators();

  // Both lists are filled by walking a std::set, so the classes in a message come sorted by proxy
  // name and then by native name.
  std::vector<Pair> extra, missing;
  for (const Pair& pair : found)
    if (!expected.count(pair)) extra.push_back(pair);
  for (const Pair& pair : expected)
    if (!found.count(pair)) missing.push_back(pair);
  // The text after << is built only when the expectation fails, so listed() isn't called in a
  // passing run.
  EXPECT_TRUE(extra.empty()) << "registered but not listed:" << listed(extra);
  EXPECT_TRUE(missing.empty()) << "listed but not registered:" << listed(missing);

  // The fixed number catches what the comparison of the sets can't see: a row and its registration
  // that disappear together leave the two sets equal, but the table is then shorter. It has to be
  // changed by hand along with each row added or removed.
  EXPECT_EQ(listedCreators().size(), 279u);
  // A set drops duplicates and a sum doesn't. If one class stood in both tables, expected would
  // still equal found, but the sum of the lengths would be one more than the number of registered
  // creators and fail here.
  EXPECT_EQ(P::InternalAPIObjectRuntimeMap::size(), listedCreators().size() + foundationCreators().size());
}

// Goes beyond the names and calls each creator on a real object. One World serves all 296 rows, so
// a check must not leave its objects behind for the next one; checkCreator() therefore unmakes the
// object it lent out and lets the owning proxy delete the other.
TEST(LibraryAlone, EachCreatorBuildsTheClassTheTypeMapPairsWithIt) {
  World world;
  // A fatal assertion returns only from the check it stands in, so the loop carries on with the
  // next row and one run can report several broken classes.
  for (const auto* table : {&listedCreators(), &foundationCreators()})
    for (const Row& row : *table) row.check(world);
}

// Covers the part of the type map that has no creators behind it: the nine rows with a runtime
// class, and one proxy that has not even that. The totals at the end then close the map, so that
// an entry which none of the tables names is noticed as well.
TEST(LibraryAlone, TypeOnlyEntriesHaveNoCreator) {
  World world;
  for (const Row& row : typeOnlyRows()) row.check(world);
  // This line proves that the entry exists. Without it, the null on the next line could not be
  // told from the answer for a type that was never registered.
  EXPECT_TRUE(P::InternalAPITypeMap::contains(System::Type::of<P::CombinableElementProxy>()));
  EXPECT_EQ(P::InternalAPITypeMap::getNativeType(P::typeBoxOf<P::CombinableElementProxy>()), nullptr);

  // Every creator's pair, every type-only entry and CombinableElementProxy, and nothing else.
  const std::size_t withCreator = listedCreators().size() + foundationCreators().size();
  // Leaves the foundation's classes out: 279 listed creators, 9 type-only rows and the one entry
  // without a runtime class give 289.
  EXPECT_EQ(listedCreators().size() + typeOnlyRows().size() + 1, 289u);
  // Here the foundation's 17 classes are counted too, so the map must hold 296 + 9 + 1 = 306
  // entries. As the entries named by the tables were each looked up by the checks, an equal total
  // leaves no room for one that isn't listed.
  EXPECT_EQ(P::InternalAPITypeMap::size(), withCreator + typeOnlyRows().size() + 1);
}

TEST(LibraryAlone, RegistersTheBridgeFactoriesOfTheCallbackInterfaces) {
  // Guards the table itself: an interface added to or removed from kBridges makes this fail until
  // the number is changed too.
  EXPECT_EQ(kBridges.size(), 37u);
  // Compares the number of registered factories with the length of the table. A factory that the
  // library registers in addition, or no longer registers, shifts the size away from 37 and shows
  // here.
  EXPECT_EQ(P::MapOfBridgeCreators::size(), kBridges.size());
}
