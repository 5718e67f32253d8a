// An add-in's view of the library: the umbrella header alone, and something of every public header named
// through it. A class below must be complete here, so a header that the umbrella no longer reaches, or one
// that compiles only after another, fails this file; tools/check-headers.py checks that every header has a
// name here.
#include "tessary/Tessary.h"

namespace {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;

template <class... T>
constexpr bool complete = ((sizeof(T) > 0) && ...);

// clang-format off
static_assert(complete<
    // callbacks/
    P::IDuplicateTypeNamesHandlerBase, P::IFailuresProcessorBase, P::ICentralLockedCallbackBase,
    P::IFailuresPreprocessorBase, P::IGetLocalPathForOpenCallbackBase, P::IModelessUIBase,
    P::IOnLocalLinkSharedCoordinatesSavedCallbackBase, P::IOpenFromCloudCallbackBase, P::IOrvanelClientCallbackBase,
    P::IPDFParametersProviderBase, P::ISaveSharedCoordinatesCallbackForUnloadLocallyBase,
    P::ISaveSharedCoordinatesCallbackBase, P::ITransactionFinalizerBase, P::ITransientElementMakerBase,
    P::ModelessUIManagerProxy, P::OrvanelClientManagerProxy, P::IParamDefExternalButtonValueProviderBase,
    P::IPerformanceAdviserRuleBase, P::IQTXGeometrySerializationIdConverterBase, P::IUpdaterBase,
    // core/
    P::BridgeInfo, P::InArg<int>, P::InternalAPITypeConverter,
    P::ObjectConverter<P::ElementProxy, N::Element, P::Registry>, P::ConverterOf<N::Element>::type, P::_api_proxytype_tag_refclass,
    P::APIAStringProxyTypeConverter, P::APIObjectProxy, P::ProxyObject, P::TessaryDBAPIManagedWeakPointer<N::Element>,
    P::EntryReason,
    // events/
    P::ExtendedApiToConfigureEventArgsProxy, P::DocumentSavingAsEventArgsProxy, P::TessaryEventArgsProxy,
    P::EventExecutorBase, P::DocumentPrintingEventArgsProxy, P::TessaryAPIPreDocEventArgsProxy,
    P::ApplicationClosingEventArgsProxy, P::DocumentSavingEventArgsProxy,
    P::APIDocumentSavingEventArgsProxyTypeConverter,
    // foundation/
    P::APIUnmanagedBoxComparators::ByHashCode, P::ProxyInterfaceBase, P::InterfaceBridge,
    P::ApplicationExceptionProxy, P::InvalidObjectExceptionProxy, P::FunctionIdProxy,
    P::ManagedProxyToNativeParameter, P::InternalAPIObjectRuntimeMap, P::AddInDataScope,
    // model/
    P::ApplicationProxy, P::CollectionProxyBase, P::BuiltInParameterProxy, P::FailuresAccessorProxy,
    P::CategoryNameMapProxy, P::CategoryProxy, P::CategorySetProxy, P::ConnectorProxy, P::CurveArrayProxy,
    P::DefinitionBindingMapProxy, P::DefinitionProxy, P::DocumentProxy, P::ElementArrayProxy, P::ElementProxy,
    P::ElementSetProxy, P::SynchronizeWithCentralOptionsProxy, P::FamilyItemFactoryProxy,
    P::FilteredElementCollectorProxy, P::KVXImporterServiceDataProxy, P::KeyBasedTreeEntryProxy,
    P::PaperSizeSetProxy, P::PaperSourceSetProxy, P::ParameterProxy, P::PrintSettingProxy, P::SpacingRuleProxy,
    P::SubTransactionProxy, P::TemporaryViewModesProxy, P::TilePatternProxy, P::UpdaterRegistryProxy,
    P::ViewProxy, P::ViewSetProxy, P::EventHandlerPairs, P::TessaryDBAPIUtilityManaged::DocumentUtil,
    P::TessaryDBAPIUtilityUnmanaged::Category,
    // model/, the family tables
    P::AnalyticalElementProxy, P::LogicalAndFilterProxy, P::AlphanumericRevisionSettingsProxy,
    P::BIMExportOptionsProxy, P::CancellationListenerProxy, P::CADLinkOptionsProxy,
    // resources/
    P::ExternalDataTypeManagerProxy, P::ExternalDataTypeProxy, P::ExternalFileReferenceProxy,
    P::ExternalResourceBrowserDataProxy, P::ExternalResourceLoadContentProxy, P::ExternalResourceReferenceProxy,
    P::ExternalResourceUtilsProxy, P::IExternalDataTypeServerBase, P::IExternalResourceServerInternalBase,
    P::IExternalResourceServerBase, P::IExternalUIServerBase, P::TransmissionDataProxy,
    // services/
    P::ExternalServiceProxy, P::ExternalServiceRegistryProxy, P::GenericRepoHelperServiceProxy,
    P::GeometryAugmentationRegistryProxy, P::IExternalDataBase, P::IExternalServerBase, P::IExternalServiceBase,
    P::IGeometryAugmentationServerBase, P::IKVXImporterServerBase, P::IMultiServerServiceBase,
    P::ISingleServerServiceBase, P::IVistamodExporterBase, P::IZorazaZudurov3UServerBase,
    P::MultiServerServiceProxy, P::DisplayStyleProxy, P::SingleServerServiceProxy,
    // steel/
    P::ISteelElementBase, P::ISteelModelCallbackBase, P::ISteelModelLibraryBase, P::SteelModelInfoProxy,
    P::SteelModelManagerProxy,
    // values/
    P::AddInIdProxy, P::AssetProxy, P::BlobProxy, P::BoundingBoxXYZProxy, P::CurveLoopProxy,
    P::IDataConversionMonitorBase, P::DocumentVersionProxy, P::ExportLayerTableProxy, P::SchemaProxy,
    P::ExternalGeometryIdProxy, P::FailureMessageKeyProxy, P::GeometryConversionOptionsProxy, P::CurveProxy,
    P::ParameterValueProxy, P::FillPatternProxy, P::PlaneProxy, P::ReferenceProxy, P::ShapeBuilderProxy,
    P::TransformProxy, P::UnitsProxy, P::UpdaterIdProxy, P::ElementIdProxy, P::ViewDisplayBackgroundProxy,
    P::ReadOnlyProxy,
    // runtime/
    System::IList<System::String>, System::DateTime, System::EventHandler<System::EventArgs>,
    System::Dictionary<System::String, System::String>, System::IEnumerable, System::ArgumentException,
    System::FunctionRef<void()>, System::GCHandle, System::Guid, System::HashSet<System::String>,
    System::IDisposable, System::List<System::String>, System::ManagedEqual<System::String>, System::Object, System::GC,
    System::String, System::Type>);
// clang-format on

// The table beneath the runtime's dictionaries and sets.
template <template <class, class, class> class>
constexpr bool tableTemplate = true;
static_assert(tableTemplate<System::detail::OrderedTable>);

// Lines of the tables, and the registrations, are macros.
#if !defined(TESSARY_WEAK_OR_OWNED_PROXY) || !defined(TESSARY_OWNED_ONLY_PROXY) || !defined(TESSARY_DERIVED_PROXY)
#error "the family lines are missing"
#endif
#if !defined(TESSARY_REGISTER_PROXY) || !defined(TESSARY_REGISTER_TYPE)
#error "the registrations are missing"
#endif

#define TESSARY_COUNT_EVENT(Name, Kind) +1
static_assert(0 TESSARY_APPLICATION_EVENTS(TESSARY_COUNT_EVENT) > 0);
#undef TESSARY_COUNT_EVENT

}  // namespace

// What an add-in writes with nothing but the umbrella header.
System::String parameterText(const System::Ref<P::ElementProxy>& element, const System::Guid& guid) {
  return element->get_Parameter(guid)->AsString();
}
