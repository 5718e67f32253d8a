// Every native operation that calls out to add-in code, crossed with the ways an add-in misbehaves inside the
// call, once on the model thread and once on a second host thread. A row sets its site up on a stage and gives
// back the operation; the table runs it and checks what must hold whatever the add-in did:
//
// - nothing is called that the add-in removed, nor anything after the document closed (the stage's faults);
// - an operation that the closing of its document cut short reports a failure: false from an operation that
//   has a failure value, the layer's InvalidOperationException from one that has none;
// - the add-in's own exception never reaches the operation's caller as it is;
// - what the add-in disposed in the call is freed when the operation returns, on the thread that ran it;
// - and, under the sanitizers, nothing is read after it was freed and no depth or list is shared unguarded.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>

#include "faults/callouts/CallOutStage.h"
#include "proxy/resources/ExternalDataFixture.h"
#include "proxy/resources/ResourceFixture.h"
#include "proxy/steel/SteelEngine.h"
#include "tessary/native/database/callbacks/ClientCallbacks.h"
#include "tessary/native/database/callbacks/DocumentCallbacks.h"
#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/database/callbacks/ModelessUI.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/database/steel/SteelModelManager.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace CallOuts {
namespace {

enum class Host { ModelThread, SecondThread };

// How a row's operation tells its caller that it was cut short.
enum class Reports {
  ByResult,           // its result (false from the row's operation)
  ByNativeException,  // a native operation with no failure value: Native::InvalidOperationException
  ByProxyException,   // a member an add-in calls, with no failure value: InvalidOperationExceptionProxy
  Unaffected,         // it works on no document: closing one cuts nothing short, and later callees still run
};

using Operation = std::function<bool()>;  // true where the operation reports success

struct Row {
  const char* site;
  Reports reports;
  // Sets the site up on the stage, inside the API context as an add-in would be; returns the operation.
  std::function<Operation(Stage&)> setUp;
  bool calledFromAddIn = false;  // the operation is a member an add-in calls, so it runs in the API context
  // The run's callees are fixed when it starts (a raise's invocation list, an export's copy of its options): one
  // removed meanwhile is still called by this run, and a raise runs its list on after the document closed.
  bool calleesFixedAtStart = false;
};

// An add-in of a row: the misbehaving one, or the other. Registered add-ins are the process's, so each call
// finds the row running now.
struct Callee {
  explicit Callee(bool misbehaves) : misbehaves(misbehaves) {}
  void heard(const char* member, const Ref<System::IDisposable>& lent = nullptr) const {
    if (Stage* stage = Stage::current()) misbehaves ? stage->misbehaving(member, lent) : stage->other(member);
  }
  bool misbehaves;
};

// --- Updaters: the stand-in's commit runs them ---------------------------------------------------------------

struct StageUpdater : P::IUpdaterBase, Callee {
  StageUpdater(uint8_t n, bool misbehaves)
      : Callee(misbehaves),
        id(gcnew<P::UpdaterIdProxy>(System::Guid(0xCA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                    System::Guid(0xCA, 0, 0, 0, 0, 0, 0, 0, 0, 0, n))) {}
  void Execute(Ref<P::UpdaterDataProxy> data) override {
    heard("Execute", data);
    data->GetAddedElementIds();
  }
  Ref<P::UpdaterIdProxy> GetUpdaterId() override { return heard("GetUpdaterId"), id; }
  P::ChangePriorityProxy GetChangePriority() override {
    return heard("GetChangePriority"), P::ChangePriorityProxy::Annotations;
  }
  System::String GetUpdaterName() override { return heard("GetUpdaterName"), "stage"; }
  System::String GetAdditionalInformation() override { return heard("GetAdditionalInformation"), "table"; }
  Ref<P::UpdaterIdProxy> id;
};

Operation updatersOnCommit(Stage& stage) {
  Ref<P::DocumentProxy> document = stage.documentProxy();
  auto first = gcnew<StageUpdater>(1, true), second = gcnew<StageUpdater>(2, false);
  for (const auto& updater : {first, second}) {
    P::UpdaterRegistryProxy::RegisterUpdater(updater);
    N::UpdaterRegistry::addTrigger(*updater->id->getNativeObjectAsUpdaterId(), stage.document,
                                   N::ChangeType::getChangeTypeElementAddition());
    stage.atEnd([updater] {
      if (N::UpdaterRegistry::isUpdaterRegistered(*updater->id->getNativeObjectAsUpdaterId()))
        P::UpdaterRegistryProxy::UnregisterUpdater(updater->id);
    });
  }
  stage.removeSelf = [first] { P::UpdaterRegistryProxy::UnregisterUpdater(first->id); };
  stage.removeOther = [second] { P::UpdaterRegistryProxy::UnregisterUpdater(second->id); };
  return [&stage] {
    N::Transaction transaction(stage.document, N::AString(L"Add a wall"));
    transaction.start();
    stage.document->newElement(N::AString(L"Wall"));
    return transaction.commit() == N::TransactionStatus::Committed;
  };
}

// Registering an updater for a document asks it for its id and priority. The updater being registered is the
// one asked, whatever it does meanwhile; an updater that closed its document is not registered.
Operation registrationOfUpdater(Stage& stage) {
  auto updater = gcnew<StageUpdater>(3, true);
  auto registered = [updater] {
    return N::UpdaterRegistry::isUpdaterRegistered(*updater->id->getNativeObjectAsUpdaterId());
  };
  stage.atEnd([updater, registered] {
    N::IncrementAPICallDepth insideTheAPI;
    if (registered()) P::UpdaterRegistryProxy::UnregisterUpdater(updater->id);
  });
  stage.addBystander();
  return [&stage, updater, registered] {
    P::UpdaterRegistryProxy::RegisterUpdater(updater, stage.documentProxy());
    return registered();
  };
}

// --- Raises of events ---------------------------------------------------------------------------------------

using Saving = System::EventHandler<P::DocumentSavingEventArgsProxy>;

Operation raiseOfSaving(Stage& stage) {
  Ref<P::ApplicationProxy> application = stage.applicationProxy();
  Saving first{[&stage](Ref<System::Object>, Ref<P::DocumentSavingEventArgsProxy> args) {
    stage.misbehaving("DocumentSaving handler", args);
  }};
  Saving second{
      [&stage](Ref<System::Object>, Ref<P::DocumentSavingEventArgsProxy>) { stage.other("DocumentSaving handler"); }};
  for (const Saving& handler : {first, second}) {
    application->add_DocumentSaving(handler);
    stage.atEnd([application, handler] {
      N::IncrementAPICallDepth insideTheAPI;
      application->remove_DocumentSaving(handler);
    });
  }
  stage.removeSelf = [application, first] { application->remove_DocumentSaving(first); };
  stage.removeOther = [application, second] { application->remove_DocumentSaving(second); };
  return [&stage] { return stage.app.saveDocument(stage.document) == N::TessaryAPIEventStatus::Succeeded; };
}

// --- The performance adviser --------------------------------------------------------------------------------

struct StageRule : P::IPerformanceAdviserRuleBase, Callee {
  using Callee::Callee;
  void InitCheck(Ref<P::DocumentProxy>) override { heard("InitCheck"); }
  void FinalizeCheck(Ref<P::DocumentProxy>) override { heard("FinalizeCheck"); }
  void ExecuteElementCheck(Ref<P::DocumentProxy>, Ref<P::ElementProxy> element) override {
    heard("ExecuteElementCheck", element);
  }
  bool WillCheckElements() override { return heard("WillCheckElements"), true; }
  Ref<P::ElementFilterProxy> GetElementFilter(Ref<P::DocumentProxy>) override {
    return heard("GetElementFilter"), nullptr;
  }
  System::String GetName() override { return "stage"; }
  System::String GetDescription() override { return "table"; }
};

// The adviser runs its rules in the order of their ids: the misbehaving rule comes first.
Operation adviserRun(Stage& stage, bool replacesItself) {
  stage.addElement();
  auto adviser = P::PerformanceAdviserProxy::GetPerformanceAdviser();
  auto firstId = gcnew<P::PerformanceAdviserRuleIdProxy>(System::Guid(0x0CA1u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
  auto secondId = gcnew<P::PerformanceAdviserRuleIdProxy>(System::Guid(0x0CA1u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2));
  adviser->AddRule(firstId, gcnew<StageRule>(true));
  adviser->AddRule(secondId, gcnew<StageRule>(false));
  auto remove = [](const Ref<P::PerformanceAdviserRuleIdProxy>& id) {
    N::PerformanceAdviserRuleId native;
    P::InternalAPITypeConverter::ManagedToNative(id, native, nullptr);
    N::PerformanceAdviser::getPerformanceAdviser().deleteRule(native);
  };
  for (const auto& id : {firstId, secondId}) stage.atEnd([remove, id] { remove(id); });
  if (replacesItself)  // the new rule under the same id is a rule of its own: the run doesn't call it
    stage.removeSelf = [adviser, firstId] { adviser->AddRule(firstId, gcnew<StageRule>(false)); };
  else
    stage.removeSelf = [remove, firstId] { remove(firstId); };
  stage.removeOther = [remove, secondId] { remove(secondId); };
  return [&stage] {
    N::PerformanceAdviser::getPerformanceAdviser().executeAllRules(stage.document);
    return true;
  };
}

// --- Services: a single-server run, a multi-server run, and geometry augmentation --------------------------

// What a service run carries.
struct StageData : P::IExternalDataBase {};

struct StageServer : virtual P::IExternalServerBase, Callee {
  StageServer(Ref<P::ExternalServiceIdProxy> service, System::Guid id, bool misbehaves)
      : Callee(misbehaves), service(std::move(service)), id(id) {}
  System::Guid GetServerId() override { return id; }
  Ref<P::ExternalServiceIdProxy> GetServiceId() override { return service; }
  System::String GetName() override { return "stage"; }
  System::String GetVendorId() override { return "ACME"; }
  System::String GetDescription() override { return nullptr; }
  Ref<P::ExternalServiceIdProxy> service;
  System::Guid id;
};

// A service that runs its servers: a server's run is the service's Execute, which the table credits to it.
template <class Base>
struct StageService : Base {
  Ref<P::ExternalServiceIdProxy> GetServiceId() override { return id; }
  System::String GetName() override { return "stage"; }
  System::String GetVendorId() override { return "ACME"; }
  System::String GetDescription() override { return nullptr; }
  bool IsValidServer(Ref<P::IExternalServerBase>) override { return true; }
  bool Execute(Ref<P::IExternalServerBase> server, Ref<P::DocumentProxy>, Ref<P::IExternalDataBase>) override {
    if (auto* own = dynamic_cast<StageServer*>(server.get())) own->heard("Execute");
    return true;
  }
  P::DisparityResponseProxy OnServersDisparity(Ref<P::DocumentProxy>, Ref<P::GuidList>) override {
    return P::DisparityResponseProxy::ApplyDefaults;
  }
  void OnServersChanged(Ref<P::DocumentProxy>, P::ServerChangeCauseProxy, Ref<P::GuidList>) override {}
  Ref<P::ExternalServiceIdProxy> id = gcnew<P::ExternalServiceIdProxy>(System::Guid::NewGuid());
};

struct StageMultiService : StageService<P::IMultiServerServiceBase> {
  bool CanExecute(Ref<P::IExternalServerBase> server, Ref<P::DocumentProxy>, Ref<P::IExternalDataBase>) override {
    if (auto* own = dynamic_cast<StageServer*>(server.get())) own->heard("CanExecute");
    return true;
  }
};

const System::Guid firstServer(0x5E4Au, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
const System::Guid secondServer(0x5E4Au, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);

// The process's services, registered once: services can't be taken back.
struct Services {
  Services() {
    single = gcnew<StageService<P::ISingleServerServiceBase>>();
    singleKey = P::ExternalServiceRegistryProxy::RegisterService(single, firstServer, nullptr);
    multi = gcnew<StageMultiService>();
    multiKey =
        P::ExternalServiceRegistryProxy::RegisterService(multi, nullptr, P::ExecutionPolicyProxy::AllApplicableServers);
  }
  Ref<StageService<P::ISingleServerServiceBase>> single;
  Ref<StageMultiService> multi;
  System::Guid singleKey, multiKey;
};
Services& services() {
  static Services* made = [] {
    N::IncrementAPICallDepth insideTheAPI;
    return new Services;  // lives as long as the registry that holds its bridges
  }();
  return *made;
}

// Adds the first (misbehaving) and the second server of a kind to a service, and takes them back at the end.
template <class Server>
void addServers(Stage& stage, const Ref<P::ExternalServiceIdProxy>& serviceId) {
  Ref<P::ExternalServiceProxy> service = P::ExternalServiceRegistryProxy::GetService(serviceId);
  for (const auto& [id, misbehaves] : {std::pair{firstServer, true}, std::pair{secondServer, false}}) {
    service->AddServer(gcnew<Server>(serviceId, id, misbehaves));
    stage.atEnd([service, id = id] {
      N::IncrementAPICallDepth insideTheAPI;
      if (service->IsRegisteredServerId(id)) service->RemoveServer(id);
    });
  }
  stage.removeSelf = [service] { service->RemoveServer(firstServer); };
  stage.removeOther = [service] { service->RemoveServer(secondServer); };
}

Operation serviceRun(Stage& stage, bool multiple) {
  Services& all = services();
  addServers<StageServer>(stage, multiple ? all.multi->id : all.single->id);
  return [&stage, key = multiple ? all.multiKey : all.singleKey] {
    return P::ExternalServiceRegistryProxy::ExecuteService(key, stage.documentProxy(), gcnew<StageData>()) ==
           P::ExternalServiceResultProxy::Succeeded;
  };
}

struct StageAugmenter : StageServer, P::IGeometryAugmentationServerBase {
  using StageServer::StageServer;
  using Doc = Ref<P::DocumentProxy>;
  using Id = Ref<P::ElementIdProxy>;
  Ref<P::ExternallyTaggedNonBRepsProxy> AugmentGeometry(Doc, Id, Id) override { return nullptr; }
  Ref<P::ListOf<P::ElementIdProxy>> GetExtraAppearanceDependencies(Doc, Id) override { return nullptr; }
  Ref<P::ListOf<P::KelmTypeIdProxy>> GetExtraSpecTypeDependencies(Doc, Id) override { return nullptr; }
  bool ValidateElement(Doc, Id target) override { return heard("ValidateElement"), target != nullptr; }
  Ref<P::ListOf<P::ExternalGeometryIdProxy>> GetAllUsableReferences(Doc, Id) override { return nullptr; }
  Ref<P::ListOf<P::ExternalGeometryIdProxy>> GetMovableReferences(Doc, Id) override { return nullptr; }
  Ref<P::TransformProxy> GetCoordinateSystem(Doc, Id) override { return nullptr; }
  void GetMoveConstraints(Doc, Id, Id, Ref<P::ExternalGeometryIdProxy>, Ref<P::MoveConstraintSettingsProxy>) override {}
};

// Binding an element asks the server whether it takes it; a server that closed the document meanwhile must
// not get the element bound.
Operation augmentationBinding(Stage& stage) {
  addServers<StageAugmenter>(stage, services().single->id);
  Ref<P::ElementProxy> element;
  P::InternalAPITypeConverter::NativeToManaged(stage.addElement(), element);
  stage.atEnd([element] {
    N::IncrementAPICallDepth insideTheAPI;
    if (element->get_IsValidObject() && P::GeometryAugmentationRegistryProxy::ValidateServer(element, firstServer))
      P::GeometryAugmentationRegistryProxy::UnregisterFromServer(element, firstServer);
  });
  return [element] {
    P::GeometryAugmentationRegistryProxy::RegisterToServer(element, firstServer);
    return true;
  };
}

// --- Resources: loads and browsing ask a resource server ----------------------------------------------------

struct StageResourceServer : ResourceTests::Server, Callee {
  StageResourceServer(const Ref<P::ExternalServiceIdProxy>&, System::Guid serverId, bool misbehaves)
      : Callee(misbehaves) {
    id = serverId;
  }
  bool SupportsExternalResourceType(Ref<P::ExternalResourceTypeProxy> type) override {
    heard("SupportsExternalResourceType");
    return ResourceTests::Server::SupportsExternalResourceType(type);
  }
  void LoadResource(System::Guid request, Ref<P::ExternalResourceTypeProxy> type,
                    Ref<P::ExternalResourceReferenceProxy> desired, Ref<P::ExternalResourceLoadContextProxy> context,
                    Ref<P::ExternalResourceLoadContentProxy> content) override {
    heard("LoadResource", content);
    ResourceTests::Server::LoadResource(request, type, desired, context, content);
  }
  void SetupBrowserData(Ref<P::ExternalResourceBrowserDataProxy> data) override {
    heard("SetupBrowserData", data);
    ResourceTests::Server::SetupBrowserData(data);
  }
};

Ref<P::ExternalServiceIdProxy> resourceService() {
  return gcnew<P::ExternalServiceIdProxy>(ResourceTests::managed(N::ExternalResourceServiceUtils::serviceGuid));
}

Operation resourceLoad(Stage& stage) {
  addServers<StageResourceServer>(stage, resourceService());
  return [&stage] {
    N::KeyBasedTreeEntriesLoadContent table;
    N::ExternalResourceInformation information;
    information[N::AString(L"Path")] = N::AString(L"/standards/keynotes.txt");
    const N::ExternalResourceReference reference(ResourceTests::native(firstServer), information, N::AString(L"7"),
                                                 N::AString(L"keynotes.txt"));
    return N::ExternalResourceLoader::load(stage.document, N::ExternalResourceTypes::KeynoteTable, reference,
                                           N::LoadOperationType::Explicit,
                                           &table) == N::ExternalResourceLoadStatus::Success;
  };
}

Operation resourceBrowsing(Stage& stage) {
  addServers<StageResourceServer>(stage, resourceService());
  return [&stage] {
    N::ExternalResourceLoader::browse(stage.document, ResourceTests::native(firstServer), N::AString(L"/"),
                                      N::ExternalResourceTypes::KeynoteTable);
    return true;
  };
}

// --- External data: unloading a type tells its server ----------------------------------------------------------

struct StageDataServer : ExternalDataTesting::SiteModels, Callee {
  StageDataServer(const Ref<P::ExternalServiceIdProxy>& service, System::Guid serverId, bool misbehaves)
      : SiteModels(service), Callee(misbehaves) {
    id = serverId;
    onUnloaded = [this] { heard("DataUnloaded"); };
  }
};

Ref<P::ExternalServiceIdProxy> dataService() {
  static Ref<ExternalDataTesting::ServiceHolder>* const holder = [] {
    N::IncrementAPICallDepth insideTheAPI;
    auto* made = new Ref<ExternalDataTesting::ServiceHolder>(gcnew<ExternalDataTesting::ServiceHolder>());
    P::ExternalServiceRegistryProxy::RegisterService(*made, nullptr);
    return made;
  }();
  return (*holder)->id;
}

Operation unloadOfExternalData(Stage& stage) {
  addServers<StageDataServer>(stage, dataService());
  N::ExternalDataType data;
  data.setDisplayName(N::AString(L"site"));
  const N::ElementId type =
      N::ExternalDataTypeManager::addExternalDataType(stage.document, ResourceTests::native(firstServer), data, false);
  return [&stage, type] { return N::ExternalDataTypeManager::unloadExternalDataType(stage.document, type); };
}

// The add-link command asks the server for the new link's data.
struct StageLinkServer : StageDataServer {
  StageLinkServer(const Ref<P::ExternalServiceIdProxy>& service, System::Guid serverId, bool misbehaves)
      : StageDataServer(service, serverId, misbehaves) {
    answer = ExternalDataTesting::dataNamed("linked site");
  }
  using StageDataServer::GetNewExternalDataType;
  // Answers without reading the document, which the misbehaving server may have closed.
  ExternalDataTesting::Data GetNewExternalDataType(ExternalDataTesting::Doc, bool, ExternalDataTesting::Data) override {
    heard("GetNewExternalDataType");
    return answer;
  }
};

Operation addLinkCommand(Stage& stage) {
  addServers<StageLinkServer>(stage, dataService());
  return [&stage] {
    return N::ExternalDataTypeManager::onAddLink_Click(stage.document, ResourceTests::native(firstServer), true)
        .isValid();
  };
}

// --- The external client: the client manager asks its callback ---------------------------------------------

struct StageClient : P::IOrvanelClientCallbackBase, Callee {
  using Callee::Callee;
  using Doc = Ref<P::DocumentProxy>;
  using Id = Ref<P::ElementIdProxy>;
  bool HasTemporaryGraphicsOverrides(Doc, Id) override { return heard("HasTemporaryGraphicsOverrides"), false; }
  bool AddAssociationBetweenLocalElements(Doc, Ref<P::IdSet>, Ref<P::IdSet>) override { return true; }
  bool RemoveAssociationsForLocalElement(Doc, Id) override { return false; }
  Ref<P::IdSet> GetLocalCounterParts(Doc, Id) override { return nullptr; }
  Ref<P::IdSet> GetExternalCounterParts(Doc, Id) override { return nullptr; }
  void ExecuteChangesRequestForElement(Doc, Id, System::String) override { heard("ExecuteChangesRequestForElement"); }
};

// The host's client manager, one for the process.
N::OrvanelClientManager& clientManager() {
  static auto* const manager = new N::OrvanelClientManager;
  return *manager;
}

Operation clientChangeRequest(Stage& stage) {
  auto manager = P::OrvanelClientManagerProxy::GetInstance();
  manager->RegisterOrvanelClientCallback(gcnew<StageClient>(true));
  stage.atEnd([manager] {
    N::IncrementAPICallDepth insideTheAPI;
    manager->DeregisterOrvnelClientCallback();
  });
  stage.removeSelf = [manager] { manager->DeregisterOrvnelClientCallback(); };
  stage.addBystander();
  return [&stage] {
    clientManager().requestChanges(stage.document, N::ElementId(3), N::AString(L"move"));
    return true;
  };
}

// --- Steel tasks: the manager has the engine run one ---------------------------------------------------------

struct StageEngine : SteelTesting::Engine, Callee {
  using Callee::Callee;
  void ExecuteTask(Ref<P::DocumentProxy> doc, System::Guid task, void* data, int32_t size, void*& response,
                   int32_t& responseSize) override {
    Callee::heard("ExecuteTask");
    Engine::ExecuteTask(doc, task, data, size, response, responseSize);
  }
  void TaskExecuted(Ref<P::DocumentProxy> doc, System::Guid task, int32_t size, void* data, Ref<P::IdSet> graphics,
                    Ref<P::HistoryDataList> history) override {
    Callee::heard("TaskExecuted");
    Engine::TaskExecuted(doc, task, size, data, graphics, history);
  }
};

// The host's steel manager, one for the process.
N::SteelModelManager& steelManager() {
  static auto* const manager = new N::SteelModelManager;
  return *manager;
}

// The run belongs to the engine that starts it, replaced meanwhile or not.
Operation steelTask(Stage& stage) {
  auto manager = P::SteelModelManagerProxy::GetInstance();
  manager->RegisterExtModelCallback(gcnew<StageEngine>(true));
  stage.removeSelf = [manager] { manager->RegisterExtModelCallback(gcnew<StageEngine>(false)); };
  stage.addBystander();
  const N::GUIDvalue task = SteelTesting::nativeGuid(1);
  steelManager().enqueueTask(stage.document, task, N::AString(L"mesh"), N::AString(L"beam 4"));
  return [&stage, task] {
    steelManager().executeTask(stage.document, task);
    return true;
  };
}

// --- Exports: the PDF exporter asks the options' provider ---------------------------------------------------

struct StageProvider : P::IPDFParametersProviderBase {
  explicit StageProvider(Stage& stage) : stage(stage) {}
  using Id = Ref<P::ElementIdProxy>;
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Id, int32_t, Id,
                                             Ref<P::TransformProxy> transform) override {
    stage.misbehaving("ProvideParameter", transform);
    return gcnew<P::PDFParameterProxy>("region");
  }
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Id, Id, Id) override {
    stage.misbehaving("ProvideParameter");
    return gcnew<P::PDFParameterProxy>("element");
  }
  void OnPageSize(Id, Ref<P::BoundingBoxUVProxy> box) override { stage.misbehaving("OnPageSize", box); }
  Stage& stage;
};

// Two views, so that a provider that closed the document or removed itself at the first has more to be asked.
Operation pdfExport(Stage& stage) {
  stage.addElement();
  auto options = gcnew<P::PDFExportOptionsProxy>();
  options->SetPdfParameterProvider(gcnew<StageProvider>(stage));
  stage.removeSelf = [options] { options->SetPdfParameterProvider(nullptr); };
  stage.addBystander();
  return [&stage, options] {
    N::Arr<N::ElementId> views;
    views.appendOne(N::ElementId(40));
    views.appendOne(N::ElementId(41));
    N::PDFExporter::exportViews(stage.document, views, *options->getNativeObjectAsPDFExportOptions());
    return true;
  };
}

// --- Pastes: names the destination has already go to the options' handler ----------------------------------

struct StageNamesHandler : P::IDuplicateTypeNamesHandlerBase, Callee {
  using Callee::Callee;
  P::DuplicateTypeActionProxy OnDuplicateTypeNamesFound(Ref<P::DuplicateTypeNamesHandlerArgsProxy> args) override {
    heard("OnDuplicateTypeNamesFound", args);
    return P::DuplicateTypeActionProxy::UseDestinationTypes;
  }
};

// A wall and a door go from a second document into the stage's, which has a wall already; the handler that
// replaces itself on the options leaves this paste with the handler it started with.
Operation pasteIntoDocument(Stage& stage) {
  stage.addElement();
  N::ADocument* source = stage.app.createDocument(N::AString(L"Source"));
  N::Arr<N::ElementId> ids;
  {
    N::Transaction transaction(source, N::AString(L"Stage"));
    transaction.start();
    for (const wchar_t* name : {L"Wall", L"Door"}) ids.appendOne(source->newElement(N::AString(name))->getId());
    transaction.commit();
  }
  auto options = gcnew<P::CopyPasteOptionsProxy>();
  options->SetDuplicateTypeNamesHandler(gcnew<StageNamesHandler>(true));
  stage.removeSelf = [options] { options->SetDuplicateTypeNamesHandler(gcnew<StageNamesHandler>(false)); };
  stage.addBystander();
  return [&stage, source, ids, options] {
    N::Transaction transaction(stage.document, N::AString(L"Paste"));
    transaction.start();
    N::CopyPaste::copyElements(source, ids, stage.document, *options->getNativeObjectAsCopyPasteOptions());
    return transaction.commit() == N::TransactionStatus::Committed;
  };
}

// --- Callbacks of the registries around the model -----------------------------------------------------------

struct StagePalette : P::IModelessUIBase, Callee {
  using Callee::Callee;
  void SelectionChanged() override { heard("SelectionChanged"); }
  void AccessGranted() override { heard("AccessGranted"); }
};

// A selection change tells every modeless UI, in the order they came.
Operation selectionChanged(Stage& stage) {
  auto manager = P::ModelessUIManagerProxy::Instance();
  System::Guid first = manager->RegisterUI(gcnew<StagePalette>(true));
  System::Guid second = manager->RegisterUI(gcnew<StagePalette>(false));
  for (const System::Guid& id : {first, second})
    stage.atEnd([manager, id] {
      N::IncrementAPICallDepth insideTheAPI;
      manager->UnregisterUI(id);
    });
  stage.removeSelf = [manager, first] { manager->UnregisterUI(first); };
  stage.removeOther = [manager, second] { manager->UnregisterUI(second); };
  return [] {
    N::ModelessUIManager::Instance().notifySelectionChanged();
    return true;
  };
}

struct StageProcessor : P::IFailuresProcessorBase {
  explicit StageProcessor(Stage& stage) : stage(stage) {}
  P::FailureProcessingResultProxy ProcessFailures(Ref<P::FailuresAccessorProxy> failures) override {
    stage.misbehaving("ProcessFailures", failures);
    return P::FailureProcessingResultProxy::ProceedWithRollBack;
  }
  void Dismiss(Ref<P::DocumentProxy>) override { stage.misbehaving("Dismiss"); }
  Stage& stage;
};

// A commit with an error asks the application's failures processor, which rolls it back.
Operation failuresProcessor(Stage& stage) {
  P::ApplicationProxy::RegisterFailuresProcessor(gcnew<StageProcessor>(stage));
  auto none = [] {
    N::Owner<N::IFailuresProcessor> nothing;
    N::TessaryApplication::registerFailuresProcessor(nothing);
  };
  stage.atEnd(none);
  stage.removeSelf = none;
  stage.addBystander();
  return [&stage] {
    N::Transaction transaction(stage.document, N::AString(L"Add a wall"));
    transaction.start();
    stage.document->newElement(N::AString(L"Wall"));
    transaction.postFailure(N::FailureMessage(N::FailureSeverity::Error, N::AString(L"stage")));
    return transaction.commit() == N::TransactionStatus::Committed;
  };
}

// --- The table ----------------------------------------------------------------------------------------------

// clang-format off
const Row rows[] = {
    {"commit runs updaters",         Reports::ByResult,          updatersOnCommit},
    {"registration of an updater",   Reports::ByProxyException,  registrationOfUpdater, true, true},
    {"raise of DocumentSaving",      Reports::ByResult,          raiseOfSaving, false, true},
    {"adviser run",                  Reports::ByNativeException, [](Stage& s) { return adviserRun(s, false); }},
    {"adviser run, rule replaced",   Reports::ByNativeException, [](Stage& s) { return adviserRun(s, true); }},
    {"single-server service run",    Reports::ByResult,          [](Stage& s) { return serviceRun(s, false); }, true},
    {"multi-server service run",     Reports::ByResult,          [](Stage& s) { return serviceRun(s, true); }, true},
    {"augmentation binding",         Reports::ByProxyException,  augmentationBinding, true},
    {"resource load",                Reports::ByResult,          resourceLoad},
    {"resource browsing",            Reports::ByNativeException, resourceBrowsing},
    {"unload of external data",      Reports::ByResult,          unloadOfExternalData},
    {"add-link command",             Reports::ByNativeException, addLinkCommand},
    {"client change request",        Reports::ByNativeException, clientChangeRequest},
    {"steel task",                   Reports::ByNativeException, steelTask, false, true},
    {"PDF export",                   Reports::ByNativeException, pdfExport, false, true},
    {"paste into a document",        Reports::ByNativeException, pasteIntoDocument},
    {"selection change",             Reports::Unaffected,        selectionChanged},
    {"failures processor on commit", Reports::ByResult,          failuresProcessor},
};
// clang-format on

// The rows that fail on today's code, each with what it does there. A key names a site and a misdeed, and
// optionally a thread ("... / second thread"); a row listed here is skipped with its text, unless
// TESSARY_RUN_LISTED is set. Empty it as the fixes land: a row that passes must leave this list.
const std::map<std::string, const char*> failingToday = {};

// The listed row's text, unless the row is to run anyway.
const char* listedAsFailing(const std::string& key) {
  static const bool runListed = std::getenv("TESSARY_RUN_LISTED") != nullptr;
  auto listed = failingToday.find(key);
  return runListed || listed == failingToday.end() ? nullptr : listed->second;
}

struct Outcome {
  bool succeeded = false;
  std::exception_ptr thrown;
  bool disposedStillLives = false;
};

Outcome runOperation(Stage& stage, const Row& row, const Operation& operation) {
  Outcome outcome;
  try {
    if (row.calledFromAddIn) {
      N::IncrementAPICallDepth insideTheAPI;
      outcome.succeeded = operation();
    } else {
      outcome.succeeded = operation();
    }
  } catch (...) {
    outcome.thrown = std::current_exception();
  }
  // Read on the thread that ran the operation, before it ends and with no later call.
  outcome.disposedStillLives = stage.disposedStillLives();
  return outcome;
}

std::string describe(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& e) {
    return std::string(typeid(e).name()) + " \"" + e.what() + "\"";
  } catch (...) {
    return "something that is no exception";
  }
}

bool isInvalidOperation(const std::exception_ptr& thrown, Reports reports) {
  try {
    std::rethrow_exception(thrown);
  } catch (const N::InvalidOperationException&) {
    return reports == Reports::ByNativeException;
  } catch (const P::InvalidOperationExceptionProxy&) {
    return reports == Reports::ByProxyException;
  } catch (...) {
    return false;
  }
}

bool isTheAddInsOwn(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const AddInRefuses&) {
    return true;
  } catch (...) {
    return false;
  }
}

// How the operation misreported the closing of its document; empty when it reported it as it must.
std::string closedDocumentFault(const Outcome& outcome, Reports reports) {
  const bool reported = reports == Reports::ByResult ? !outcome.thrown && !outcome.succeeded
                                                     : outcome.thrown && isInvalidOperation(outcome.thrown, reports);
  if (reported) return {};
  return outcome.thrown ? "threw " + describe(outcome.thrown) : "reported success after the document closed";
}

using Case = std::tuple<std::size_t, Misdeed, Host>;

std::string keyOf(const Case& c, bool withThread) {
  const auto& [row, misdeed, host] = c;
  std::string key = std::string(rows[row].site) + " / " + nameOf(misdeed);
  if (withThread) key += host == Host::ModelThread ? " / model thread" : " / second thread";
  return key;
}

class CallOutTable : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    N::TessaryAPILinkBinder::setAPIEnabled(true);
    N::PerformanceAdviser::getPerformanceAdviser();  // the process's, made once on the model thread
    N::ExternalResourceServiceUtils::registerService();
    steelManager();
    dataService();
    clientManager();
    services();
  }
};

TEST_P(CallOutTable, TheAddInsMisdeedLeavesTheOperationSound) {
  for (bool withThread : {true, false}) {
    if (const char* listed = listedAsFailing(keyOf(GetParam(), withThread))) GTEST_SKIP() << "fails today: " << listed;
  }
  const auto& [index, misdeed, host] = GetParam();
  const Row& row = rows[index];
  Outcome outcome;
  {
    Stage stage(misdeed);
    Operation operation;
    {
      N::IncrementAPICallDepth insideTheAPI;  // the add-ins set themselves up from inside a call of theirs
      operation = row.setUp(stage);
    }
    stage.calleesFixedAtStart = row.calleesFixedAtStart;
    stage.onDocument = row.reports != Reports::Unaffected;
    stage.arm();
    if (host == Host::ModelThread)
      outcome = runOperation(stage, row, operation);
    else
      std::thread([&] { outcome = runOperation(stage, row, operation); }).join();

    EXPECT_TRUE(stage.misbehaved()) << "the operation never called the misbehaving add-in";
    for (const std::string& fault : stage.faults) ADD_FAILURE() << fault;
    if (misdeed == Misdeed::ClosesDocument && row.reports != Reports::Unaffected) {
      EXPECT_EQ(closedDocumentFault(outcome, row.reports), "");
    }
    if (outcome.thrown) {
      EXPECT_FALSE(isTheAddInsOwn(outcome.thrown)) << "the add-in's own exception reached the operation's caller";
    }
    EXPECT_FALSE(outcome.disposedStillLives) << "what the add-in disposed outlived the operation";
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  bool upper = true;
  for (char c : keyOf(info.param, true)) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

std::vector<std::size_t> rowIndices() {
  std::vector<std::size_t> all(std::size(rows));
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return all;
}

INSTANTIATE_TEST_SUITE_P(EverySite, CallOutTable,
                         ::testing::Combine(::testing::ValuesIn(rowIndices()), ::testing::ValuesIn(allMisdeeds),
                                            ::testing::Values(Host::ModelThread, Host::SecondThread)),
                         caseName);

// While a second host thread is inside an add-in's call, the model thread, in no call of its own, is outside
// the API context: a callback on one thread never makes another thread's calls valid.
class CallOutOnSecondThread : public CallOutTable {};

TEST_P(CallOutOnSecondThread, LeavesTheModelThreadOutsideTheAPIContext) {
  const Row& row = rows[std::get<0>(GetParam())];
  if (const char* listed = listedAsFailing(std::string(row.site) + " / model thread outside the API context"))
    GTEST_SKIP() << "fails today: " << listed;
  Stage stage(Misdeed::None);
  Operation operation;
  {
    N::IncrementAPICallDepth insideTheAPI;
    operation = row.setUp(stage);
  }
  std::mutex m;
  std::condition_variable changed;
  bool inside = false, asked = false;
  stage.atFirstCall = [&] {
    std::unique_lock lock(m);
    inside = true;
    changed.notify_all();
    changed.wait(lock, [&] { return asked; });
  };
  stage.arm();
  ASSERT_FALSE(N::APICallDepthManager::getOrCreate().isTessaryInAPIMode());
  std::thread host([&] { runOperation(stage, row, operation); });
  bool modelThreadInAPI = false;
  {
    std::unique_lock lock(m);
    const bool called = changed.wait_for(lock, std::chrono::seconds(10), [&] { return inside; });
    EXPECT_TRUE(called) << "the operation never called the add-in";
    modelThreadInAPI = N::APICallDepthManager::getOrCreate().isTessaryInAPIMode();
    asked = true;
    changed.notify_all();
  }
  host.join();
  EXPECT_FALSE(modelThreadInAPI) << "the model thread reads as inside the API while another thread's add-in runs";
}

INSTANTIATE_TEST_SUITE_P(EverySite, CallOutOnSecondThread,
                         ::testing::Combine(::testing::ValuesIn(rowIndices()), ::testing::Values(Misdeed::None),
                                            ::testing::Values(Host::SecondThread)),
                         caseName);

}  // namespace
}  // namespace CallOuts
