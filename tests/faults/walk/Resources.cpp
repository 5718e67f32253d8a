// The walk's resource and external data part: resource servers (plain and internal) on the external resource
// service, external data servers and UI servers on a service of the walk's own, and the host's operations that
// call them: loading one resource or a batch, the questions a reference or the service asks its servers,
// browsing, the external data manager's operations, and the slots that only the host calls directly.
//
// Each server may remove or replace itself from inside any of its slots, keep what it was given past the call,
// or close the document it was handed. Where the host calls a server itself, it opens a native operation, as native
// code does, and reads what the server returned by address before it asks that server again.
#include <optional>

#include "faults/walk/Walk.h"
#include "support/AcceptingService.h"
#include "tessary/native/database/resources/ExternalData.h"
#include "tessary/native/database/resources/ExternalResourceServer.h"

namespace Walking {
namespace {

using Type = Ref<P::ExternalResourceTypeProxy>;
using Reference = Ref<P::ExternalResourceReferenceProxy>;
using Doc = Ref<P::DocumentProxy>;
using Data = Ref<P::ExternalDataTypeProxy>;
using Id = Ref<P::ElementIdProxy>;
using View = Ref<P::ViewProxy>;
using Infos = Ref<P::PropertyInfoList>;
using Ints = Ref<P::ObjectIdList>;

N::GUIDvalue native(const System::Guid& guid) {
  N::GUIDvalue value;
  P::APIGUIDvalueProxyTypeConverter::ManagedToNative(guid, value, nullptr);
  return value;
}
System::Guid managed(const N::GUIDvalue& guid) {
  System::Guid value;
  P::InternalAPITypeConverter::NativeToManaged(guid, value);
  return value;
}
Type typeProxy(const N::ExternalResourceType& type) {
  return gcnew<P::ExternalResourceTypeProxy>(managed(type.getGUID()));
}

// A wrong answer of the host's or of the library that the add-in sees: the walk reports it itself.
void noteFault(const char* what) {
  if (walking && walking->failure.empty()) walking->failure = walking->where() + ": " + what;
}

// --- Resource servers --------------------------------------------------------------------------------------

// Serves keynote tables and linked models: "/" holds the folder "standards" and the table "keynotes.txt".
template <class Base>
struct ResourceSlots : WalkServer<Base> {
  using WalkServer<Base>::WalkServer;

  Steps steps(const Reference& reference = nullptr) {
    Steps own = this->serverSteps();
    argumentSteps(own, reference, "keep the reference", [reference] { reference->get_Version(); });
    return own;
  }
  bool SupportsExternalResourceType(Type type) override {
    nest("resource server", [&] { return steps(); });
    act(mood);
    return type == typeProxy(N::ExternalResourceTypes::KeynoteTable) ||
           type == typeProxy(N::ExternalResourceTypes::TessaryLink);
  }
  void LoadResource(System::Guid, Type, Reference desired, Ref<P::ExternalResourceLoadContextProxy> context,
                    Ref<P::ExternalResourceLoadContentProxy> content) override {
    nest("resource server", [&] {
      Steps own = steps(desired);
      argumentSteps(own, content, "keep the load content", [content] { content->get_LoadStatus(); });
      argumentSteps(own, context, "keep the load context", [context] { context->CallingDocumentHasModelPath(); });
      return own;
    });
    act(mood);
    if (!content) return;
    content->set_Version("7");
    content->set_LoadStatus(P::ExternalResourceLoadStatusProxy::Success);
    if (auto table = System::dynamic_ref_cast<P::KeyBasedTreeEntriesLoadContentProxy>(content))
      table->AddEntry(gcnew<P::KeynoteEntryProxy>("09", "", "Finishes"));
  }
  bool IsResourceWellFormed(Reference reference) override {
    nest("resource server", [&] { return steps(reference); });
    act(mood);
    return reference->GetReferenceInformation()->ContainsKey("Path");
  }
  String GetInSessionPath(Reference reference, String) override {
    nest("resource server", [&] { return steps(reference); });
    act(mood);
    return "session/keynotes.txt";
  }
  P::ResourceVersionStatusProxy GetResourceVersionStatus(Reference reference) override {
    nest("resource server", [&] { return steps(reference); });
    act(mood);
    return P::ResourceVersionStatusProxy::OutOfDate;
  }
  bool AreSameResources(Ref<P::ResourceInformationMap> first, Ref<P::ResourceInformationMap> second) override {
    nest("resource server", [&] { return steps(); });
    act(mood);
    String a, b;
    return first->TryGetValue("Path", a) && second->TryGetValue("Path", b) && a == b;
  }
  void SetupBrowserData(Ref<P::ExternalResourceBrowserDataProxy> data) override {
    nest("resource server", [&] {
      Steps own = steps();
      argumentSteps(own, data, "keep the browser data", [data] { data->get_FolderPath(); });
      return own;
    });
    act(mood);
    data->CallingDocumentHasModelPath();  // the browsing document may have closed meanwhile
    data->AddSubFolder("standards");
    data->AddResource("keynotes.txt", "7");
  }
  String GetIconPath() override {
    return nest("resource server", [&] { return steps(); }), "/icons/walk.png";
  }
  String GetShortName() override {
    return nest("resource server", [&] { return steps(); }), "walk";
  }
  void GetTypeSpecificServerOperations(Ref<P::ExternalResourceServerExtensionsProxy> extensions) override {
    nest("resource server", [&] {
      Steps own = steps();
      argumentSteps(own, extensions, "keep the extensions", [extensions] { extensions->GetTessaryLinkOperations(); });
      return own;
    });
    act(mood);
    extensions->GetTessaryLinkOperations();
  }
  String GetInformationLink() override {
    return nest("resource server", [&] { return steps(); }), nullptr;
  }

  Mood mood = walking->mood();
};

using ResourceServer = ResourceSlots<P::IExternalResourceServerBase>;

// Also maps model paths, takes part in worksharing and, by chance, loads in batches.
struct InternalServer : ResourceSlots<P::IExternalResourceServerInternalBase> {
  using ResourceSlots::ResourceSlots;
  using Path = Ref<P::ModelPathProxy>;

  Steps withPath(const Path& path) {
    Steps own = steps();
    argumentSteps(own, path, "keep the model path", [path] { path->get_IsValidObject(); });
    return own;
  }
  bool CanHandleModelPath(Path path, Type, bool) override {
    nest("internal resource server", [&] { return withPath(path); });
    act(mood);
    return true;
  }
  Reference GetExternalResourceReferenceFromModelPath(Path path, Type) override {
    nest("internal resource server", [&] { return withPath(path); });
    act(mood);
    if (walking->chance(10)) return nullptr;  // fails the call
    auto information = gcnew<System::Dictionary<String, String>>();
    information->Add("Path", "/standards/keynotes.txt");
    return gcnew<P::ExternalResourceReferenceProxy>(id, information, "7", "keynotes.txt");
  }
  String GetFullPathFromJournalPath(String displayPath) override {
    return nest("internal resource server", [&] { return steps(); }), displayPath;
  }
  bool ResourceNeedsUpdateForWorksharing(Reference resource) override {
    nest("internal resource server", [&] { return steps(resource); });
    act(mood);
    return false;
  }
  Ref<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy> GetUpdatedResourceDataForWorksharing(
      Reference resource) override {
    nest("internal resource server", [&] { return steps(resource); });
    act(mood);
    return gcnew<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy>(resource);
  }
  bool IsHiddenInUI() override {
    return nest("internal resource server", [&] { return steps(); }), false;
  }
  String GetCacheRoot() override {
    return nest("internal resource server", [&] { return steps(); }), "/cache";
  }
  void PreProcessResources(Ref<P::ResourceLoadDataList> loadData) override {
    nest("internal resource server", [&] {
      Steps own = steps();
      // The load data are lent for the call: one kept past it reads dead.
      if (loadData->get_Count() > 0)
        if (Ref<P::ExternalResourceLoadDataProxy> first = loadData->get_Item(0))
          argumentSteps(own, first, "keep a load data", [first] { first->get_LoadStatus(); });
      return own;
    });
    act(mood);
  }
  bool SupportBatchLoad() override {
    return nest("internal resource server", [&] { return steps(); }), batches;
  }
  bool HasCustomServerNameForSessionPath() override {
    return nest("internal resource server", [&] { return steps(); }), false;
  }
  bool RootBelongsToServer(String root) override {
    return nest("internal resource server", [&] { return steps(); }), root == "walk";
  }

  bool batches = walking->chance(70);
};

// --- External data servers and UI servers ------------------------------------------------------------------

struct DataServer : WalkServer<P::IExternalDataTypeServerBase> {
  using WalkServer::WalkServer;

  // Every slot: a step of its own (on the document and the data it was given), then the add-in's mood.
  // A slot told of a type may also remove, unload or reload that type through the manager.
  template <class R>
  R answer(const Doc& doc, const Data& data, R result, const Id& type = nullptr) {
    nest("external data server", [&] {
      Steps own = serverSteps(doc);
      argumentSteps(own, data, "keep the external data", [data] { data->get_DisplayName(); });
      if (type && doc && doc->get_IsValidObject()) typeSteps(own, doc->getNativeObjectAsADocument(), type);
      return own;
    });
    act(mood);
    return result;
  }
  static void typeSteps(Steps& own, N::ADocument* doc, const Id& type) {
    Walk& w = *walking;
    const N::ElementId typeId(type->get_Value());
    using Manager = N::ExternalDataTypeManager;
    auto onType = [&w, doc](void (*change)(N::ADocument*, N::ElementId), N::ElementId id) {
      return [&w, doc, change, id] {
        if (w.alive(doc))  // the type may be gone, or its server
          w.expect<N::ArgumentException, N::InvalidOperationException, N::ExternalApplicationException>(
              [&] { change(doc, id); });
      };
    };
    own.push_back({"remove the type", onType(Manager::removeLinkType, typeId)});
    own.push_back({"unload the type", onType(Manager::unloadLink, typeId)});
    own.push_back({"reload the type",
                   onType([](N::ADocument* d, N::ElementId id) { Manager::reloadLink(d, id, true); }, typeId)});
  }
  static Data made(const char* name) {
    auto data =
        gcnew<P::ExternalDataTypeProxy>(System::Guid(), System::Guid(), gcnew<System::Dictionary<String, String>>());
    data->set_DisplayName(name);
    return data;
  }
  // A new list each time, whose proxies nobody but the list holds: native code reads them after the call.
  static Infos infos() {
    auto info = gcnew<P::ExternalDataPropertyInfoProxy>();
    info->set_KeyName("Level");
    auto list = gcnew<System::List<Ref<P::ExternalDataPropertyInfoProxy>>>();
    list->Add(info);
    list->Add(nullptr);
    return list;
  }
  static Ints ints() {
    auto list = gcnew<System::List<int32_t>>();
    list->Add(7);
    return list;
  }

  Infos GetTypePropertiesNames() override { return answer(nullptr, nullptr, infos()); }
  Data GetNewExternalDataType(Doc doc, String, Ref<P::CoordinationModelLinkOptionsProxy>,
                              Ref<P::TransformProxy>) override {
    return answer(doc, nullptr, walking->chance(10) ? nullptr : made("file"));
  }
  Data GetNewExternalDataType(Doc doc, String, String, String, String, Ref<P::CoordinationModelLinkOptionsProxy>,
                              Ref<P::TransformProxy>, String& message) override {
    message = "from the cloud";
    return answer(doc, nullptr, walking->chance(10) ? nullptr : made("cloud"));
  }
  Data GetNewExternalDataType(Doc doc, bool, Data current) override {
    return answer(doc, current, walking->chance(10) ? nullptr : made("new"));
  }
  void DataRemoved(Doc doc, Data data) override { answer(doc, data, 0); }
  void Draw(Doc doc, View, P::DisplayStyleProxy, Data data, Id) override { answer(doc, data, 0); }
  Ref<P::OutlineProxy> GetOutline(Doc doc, View, Data data) override {
    return answer(doc, data, gcnew<P::OutlineProxy>(N::Outline({0, 0, 0}, {1, 2, 3}).copy()));
  }
  P::ExternalDataTypeStatusProxy GetStatus(Doc doc, Id type, Data data) override {
    return answer(doc, data, P::ExternalDataTypeStatusProxy::NotFound, type);
  }
  Data GetLatestExternalData(Id, Data data) override {
    return answer(nullptr, data, walking->chance(20) ? nullptr : made("latest"));
  }
  void RequestUpdateToLatestExternalData(Doc doc, Id type, Data data) override { answer(doc, data, 0, type); }
  bool UpdateToLatestExternalData(Doc doc, Id type, Data data) override { return answer(doc, data, true, type); }
  void DataUnloaded(Doc doc, Id type, Data data) override { answer(doc, data, 0, type); }
  void DataReloaded(Doc doc, Id type, Data current, Data) override { answer(doc, current, 0, type); }
  Ints PickPoint(Doc doc, View, Data data, Id, int32_t, int32_t, double) override { return answer(doc, data, ints()); }
  Ints PickBox(Doc doc, View, Data data, Id, int32_t, int32_t, int32_t, int32_t) override {
    return answer(doc, data, ints());
  }
  bool OverrideGraphicsColor(Doc doc, View, Data data, Id, Ints, Ref<P::ColorProxy>) override {
    return answer(doc, data, true);
  }
  Infos GetAllParameters(Data data) override { return answer(nullptr, data, infos()); }
  bool ResetGraphicsColorOverride(Doc doc, View, Data data, Id, Ints) override { return answer(doc, data, true); }
  bool Selected(bool selected, Doc doc, Data data, Id, Ints) override { return answer(doc, data, selected); }
  bool Preselected(bool preselected, Doc doc, View, Data data, Id, int32_t) override {
    return answer(doc, data, preselected);
  }
  Infos GetObjectParameters(Data data, int32_t) override { return answer(nullptr, data, infos()); }
  String GetParameterValue(Data data, int32_t, String, String) override { return answer(nullptr, data, String("v")); }
  String GetExternalObjectId(Data data, int32_t) override { return answer(nullptr, data, String("wall-7")); }
  String GetExternalObjectOriginalId(Data data, int32_t) override { return answer(nullptr, data, String("wall-7")); }
  int32_t GetObjectKey(Data data, String externalId) override {
    return answer(nullptr, data, externalId == "wall-7" ? 7 : -1);
  }
  void UpdateOnDocumentOpened(Doc doc) override { answer(doc, nullptr, 0); }
  Data CreateExternalDataTypeFromSourceId(Doc doc, String) override {
    return answer(doc, nullptr, walking->chance(20) ? nullptr : made("source"));
  }
  String GetObjectCategory(Data data, int32_t) override { return answer(nullptr, data, String("Walls")); }
  String GetTopicId() override { return answer(nullptr, nullptr, String("walk")); }
  bool AdjustLocalPointForMirroring(Doc doc, View, Id, Ref<P::XYZProxy>, Ref<P::XYZProxy>& adjusted) override {
    adjusted = gcnew<P::XYZProxy>(1, 2, 3);
    return answer(doc, nullptr, true);
  }

  Mood mood = walking->mood();
};

struct UIServer : WalkServer<P::IExternalUIServerBase> {
  using WalkServer::WalkServer;
  void ShowExternalDataManagementWindow(Doc doc, System::Guid serverId, intptr_t) override {
    nest("external UI server", [&] { return serverSteps(doc); });
    if (serverId != id) noteFault("a UI server was shown another server's window");
  }
};

// The service of the walk's external data and UI servers: it takes any server.
struct DataService : Support::AcceptingService {
  DataService() : AcceptingService(System::Guid::NewGuid(), "walk data") {}
};

// --- The part's state -----------------------------------------------------------------------------------

// Registered once for the process, in setUp.
Ref<P::ExternalServiceIdProxy> resourceServiceId;
Ref<DataService> dataService;

// A browser data that a proxy owns, and the document it was made for (by address only: it is never read).
struct Browsed {
  Ref<P::ExternalResourceBrowserDataProxy> proxy;
  const N::ADocument* document;
};
thread_local std::vector<Browsed> browsed;

Ref<P::ExternalServiceProxy> resourceService(Walk&) {
  return P::ExternalServiceRegistryProxy::GetService(resourceServiceId);
}
Ref<P::ExternalServiceProxy> ownDataService(Walk&) {
  return P::ExternalServiceRegistryProxy::GetService(dataService->id);
}

template <class Server>
Ref<P::IExternalServerBase> make(Walk&, const Ref<P::ExternalServiceIdProxy>& service, const System::Guid& id,
                                 int kind) {
  return gcnew<Server>(service, id, kind);
}

// The ids of the walk's servers of these kinds, and now and then one that no server has.
std::vector<N::GUIDvalue> serversOf(Walk& w, std::initializer_list<const char*> kinds) {
  std::vector<N::GUIDvalue> ids;
  for (const ServerEntry& e : w.servers)
    for (const char* kind : kinds)
      if (std::strcmp(serverKinds()[static_cast<std::size_t>(e.kind)].name, kind) == 0) ids.push_back(native(e.id));
  return ids;
}
N::GUIDvalue serverOf(Walk& w, std::initializer_list<const char*> kinds) {
  std::vector<N::GUIDvalue> ids = serversOf(w, kinds);
  if (ids.empty() || w.chance(5)) return native(freshGuid(w));
  return w.pick(ids);
}
N::GUIDvalue resourceServer(Walk& w) { return serverOf(w, {"resource", "internal resource"}); }

N::ExternalResourceType resourceType(Walk& w) {
  switch (w.below(4)) {
    case 0:
      return N::ExternalResourceTypes::TessaryLink;
    case 1:
      return N::ExternalResourceTypes::CADLink;  // served by none of the walk's servers
    default:
      return N::ExternalResourceTypes::KeynoteTable;
  }
}

N::ExternalResourceReference referenceTo(const N::GUIDvalue& server) {
  N::ExternalResourceInformation information;
  information[N::AString(L"Path")] = N::AString(L"/standards/keynotes.txt");
  return N::ExternalResourceReference(server, information, N::AString(L"7"), N::AString(L"keynotes.txt"));
}

// A load that returned without failing leaves the content as the server filled it, or untouched when the
// server was gone before its turn.
void checkLoaded(const N::ExternalResourceLoadContent* content) {
  if (content && content->getLoadStatus() == N::ExternalResourceLoadStatus::Success &&
      content->getVersion().toUtf8() != "7")
    throw std::logic_error("a loaded resource reads another version than its server gave");
}

// What a load and the questions asked of resource servers may end in: a server not added or not serving the
// type, a server that fails or whose add-in object is gone.
template <class Body>
void resourceCall(Walk& w, Body&& body) {
  w.expect<N::ArgumentException, N::ExternalApplicationException, N::InvalidExternalObjectException>(body);
}
template <class Body>
void proxyCall(Walk& w, Body&& body) {
  w.expect<P::ArgumentExceptionProxy, P::ExternalApplicationExceptionProxy, P::InvalidOperationExceptionProxy>(body);
}

// Native code opens a native operation while it calls servers; now and then the host doesn't, and a server that
// removes itself deletes the very bridge that calls it: the slot answers that its object is gone.
void hostCall(Walk& w, std::optional<N::NativeOperationScope>& call) {
  if (w.chance(80)) call.emplace();
}

// --- The actions ----------------------------------------------------------------------------------------

void loadResource(Walk& w) {
  N::ADocument* doc = w.document();
  const N::ExternalResourceReference reference = referenceTo(resourceServer(w));
  const N::ExternalResourceType type = resourceType(w);
  resourceCall(w, [&] {
    switch (w.below(4)) {
      case 0: {
        N::Owner<N::KeyBasedTreeEntriesLoadContent> table =
            N::ExternalResourceLoader::loadKeyBasedTreeEntries(doc, type, reference);
        checkLoaded(table.get());
        break;
      }
      case 1: {
        N::LinkLoadContent link;
        N::ExternalResourceLoader::load(doc, type, reference, N::LoadOperationType::Automatic, &link);
        checkLoaded(&link);
        break;
      }
      case 2:
        N::ExternalResourceLoader::load(doc, type, reference, N::LoadOperationType::Explicit, nullptr);
        break;
      default: {
        N::KeyBasedTreeEntriesLoadContent table;
        N::ExternalResourceLoader::load(doc, type, reference, N::LoadOperationType::Explicit, &table);
        checkLoaded(&table);
      }
    }
  });
}

// A batch of loads, with empty slots; a batch server sees the whole batch before each of its own loads.
void loadAll(Walk& w) {
  N::ADocument* doc = w.document();
  N::OwnerArr<N::ExternalResourceLoadData> batch;
  const std::size_t count = 1 + w.below(4);
  for (std::size_t i = 0; i < count; ++i) {
    N::Owner<N::ExternalResourceLoadData> data;
    if (!w.chance(15)) {
      N::Owner<N::ExternalResourceLoadContent> content(new N::KeyBasedTreeEntriesLoadContent);
      N::GUIDvalue request = native(freshGuid(w));
      data = N::Owner<N::ExternalResourceLoadData>(new N::ExternalResourceLoadData(
          request, N::ExternalResourceTypes::KeynoteTable, referenceTo(resourceServer(w)),
          N::ExternalResourceLoadContext(N::LoadOperationType::Automatic, nullptr, nullptr), content));
    }
    batch.appendOne(data);
  }
  resourceCall(w, [&] { N::ExternalResourceLoader::loadAll(doc, batch); });
  for (std::int32_t i = 0; i < batch.size(); ++i)
    if (batch[i]) checkLoaded(batch[i]->getLoadContentForWrite());
}

// What a reference or the service asks the servers, natively or through the proxies.
void askResourceServers(Walk& w) {
  const N::GUIDvalue server = resourceServer(w);
  N::ExternalResourceReference reference = referenceTo(server);
  const N::ExternalResourceType type = resourceType(w);
  switch (w.below(9)) {
    case 0:
      return resourceCall(w, [&] { reference.isValidReference(type); });
    case 1:
      return resourceCall(w, [&] { reference.getResourceVersionStatus(); });
    case 2:
      return resourceCall(w, [&] {
        // Every server listed is one still added, once every server has answered.
        N::Arr<N::IExternalResourceServer*> servers = N::ExternalResourceServiceUtils::getServersByType(type);
        const std::vector<N::GUIDvalue> ids = N::ExternalResourceServiceUtils::serverIds();
        for (N::IExternalResourceServer* s : servers)
          if (std::none_of(ids.begin(), ids.end(), [&](const N::GUIDvalue& id) {
                return N::ExternalResourceServiceUtils::findServer(id) == s;
              }))
            throw std::logic_error("a server listed by type is no longer added");
      });
    case 3:
      return resourceCall(w, [&] { N::ExternalResourceServerUtils::isValidShortName(server, N::AString(L"walk")); });
    case 4:
      return resourceCall(w, [&] {
        w.chance(50) ? N::ExternalResourceServerUtils::serverSupportsKeynotes(reference)
                     : N::ExternalResourceServerUtils::serverSupportsTessaryLinks(reference);
      });
    case 5:
      return resourceCall(w, [&] { N::ExternalResourceLoader::getServerExtensions(server); });
    case 6:
      // A server that closes the document while it fills its browser data cuts the browse short, which says so.
      return w.expect<N::ArgumentException, N::ExternalApplicationException, N::InvalidExternalObjectException,
                      N::InvalidOperationException>([&] {
        N::Owner<N::ExternalResourceBrowserData> data =
            N::ExternalResourceLoader::browse(w.document(), server, N::AString(L"/standards"), type);
        for (const N::ExternalResourceReference* r : data->getResources())
          if (r->getServerId() != server) throw std::logic_error("a browsed resource names another server");
      });
    default: {
      Reference proxy;
      P::InternalAPITypeConverter::NativeToManaged(&reference, proxy);
      Type typeOf = typeProxy(type);
      return proxyCall(w, [&] {
        switch (w.below(5)) {
          case 0:
            proxy->IsValidReference(typeOf);
            break;
          case 1:
            proxy->GetResourceVersionStatus();
            break;
          case 2:
            P::ExternalResourceServiceUtilsProxy::GetServersByType(typeOf);
            break;
          case 3:
            P::ExternalResourceServiceUtilsProxy::GetServers();
            break;
          default:
            P::ExternalResourceServerUtilsProxy::IsValidShortName(managed(server), "walk");
        }
      });
    }
  }
}

// The slots that only the host calls, as it calls them: inside a native operation, finding the server by id.
void callResourceServer(Walk& w) {
  const N::GUIDvalue id = resourceServer(w);
  std::optional<N::NativeOperationScope> call;
  hostCall(w, call);
  N::IExternalResourceServer* server = N::ExternalResourceServiceUtils::findServer(id);
  if (!server) return;
  N::ExternalResourceReference reference = referenceTo(id);
  auto* internal = dynamic_cast<N::IExternalResourceServerInternal*>(server);
  const std::size_t slot = w.below(internal ? 16 : 6);
  resourceCall(w, [&] {
    switch (slot) {
      case 0:
        server->getInSessionPath(reference, N::AString(L"keynotes.txt"));
        break;
      case 1:
        if (server->areSameResources(reference.getReferenceInformation(), reference.getReferenceInformation()) != true)
          throw std::logic_error("a resource differs from itself");
        break;
      case 2:
        server->getIconPath();
        break;
      case 3:
        server->getShortName();
        break;
      case 4:
        server->getInformationLink();
        break;
      case 5:
        server->isResourceWellFormed(reference);
        break;
      case 6:
        internal->canHandleModelPath(N::FilePath(N::AString(L"/walk/linked.model")),
                                     N::ExternalResourceTypes::TessaryLink, w.chance(50));
        break;
      case 7:
        if (internal
                ->getExternalResourceReferenceFromModelPath(N::FilePath(N::AString(L"/walk/linked.model")),
                                                            N::ExternalResourceTypes::TessaryLink)
                .getServerId() != id)
          throw std::logic_error("a reference from a model path names another server");
        break;
      case 8:
        internal->getFullPathFromJournalPath(N::AString(L"journal/keynotes.txt"));
        break;
      case 9:
        internal->resourceNeedsUpdateForWorksharing(reference);
        break;
      case 10:
        internal->getUpdatedResourceDataForWorksharing(reference);
        break;
      case 11:
        internal->isHiddenInUI();
        break;
      case 12:
        internal->getCacheRoot();
        break;
      case 13:
        internal->supportBatchLoad();
        break;
      case 14:
        internal->hasCustomServerNameForSessionPath();
        break;
      default:
        internal->rootBelongsToServer(N::AString(L"walk"));
    }
  });
}

// A browser data that a proxy owns outlives its document: it reads as having no calling document then.
void browserData(Walk& w) {
  if (browsed.size() < 3 || w.chance(20)) {
    N::ADocument* doc = w.document();
    Doc proxy = doc ? P::documentProxyOf(doc) : nullptr;
    auto options = gcnew<P::ExternalResourceMatchOptionsProxy>(typeProxy(N::ExternalResourceTypes::KeynoteTable));
    browsed.push_back(
        {gcnew<P::ExternalResourceBrowserDataProxy>(proxy, managed(resourceServer(w)), "/", options), doc});
    if (browsed.size() > 4) w.takeOne(browsed);
    return;
  }
  Browsed b = w.pick(browsed);
  Ref<P::ExternalResourceBrowserDataProxy> data = b.proxy;
  w.expect<P::InvalidObjectExceptionProxy, P::ArgumentExceptionProxy>([&] {
    switch (w.below(6)) {
      case 0:
        if (data->CallingDocumentHasModelPath() && !w.alive(b.document))
          throw std::logic_error("a browser data reads a closed document");
        break;
      case 1:
        if (data->GetCallingDocumentModelPath() && !w.alive(b.document))
          throw std::logic_error("a browser data reads a closed document's path");
        break;
      case 2:
        if (data->IsValidResourceName("a/b") || !data->IsValidResourceName("keynotes.txt"))
          throw std::logic_error("a browser data judges a name wrongly");
        break;
      case 3:
        data->AddResource(w.chance(50) ? "keynotes.txt" : "codes.txt");  // a name taken already is refused
        data->GetResources();
        break;
      case 4:
        data->Dispose();
        break;
      default:
        data->GetSubFoldersData();
    }
  });
}

// One of the document's external data types, with its data and the number of types; invalid when it has none.
N::ElementId pickType(Walk& w, N::ADocument* doc, N::ExternalDataType& data, std::size_t& count) {
  N::crs::Map<N::ElementId, N::ExternalDataType> types = N::ExternalDataTypeManager::getExternalDataTypes(doc, {});
  count = static_cast<std::size_t>(types.size());
  if (types.empty()) return N::ElementId::invalid();
  auto at = types.begin();
  std::advance(at, static_cast<std::ptrdiff_t>(w.below(count)));
  data = at->second;
  return at->first;
}

// The external data manager's operations on a document's types.
void externalData(Walk& w) {
  N::ADocument* doc = w.document();
  if (!doc) return;
  using Manager = N::ExternalDataTypeManager;
  const N::GUIDvalue server = serverOf(w, {"external data"});
  N::ExternalDataType picked;
  std::size_t count = 0;
  const N::ElementId typeId = pickType(w, doc, picked, count);
  // An unknown server or type, a closed document, a failing server or one whose add-in object is gone.
  auto documented = [&](const std::function<void()>& body) {
    w.expect<N::ArgumentException, N::InvalidOperationException, N::ExternalApplicationException>(body);
  };
  if (!typeId.isValid() || (count < 3 && w.chance(30))) {
    N::ExternalDataType data;
    data.setDisplayName(N::AString(L"walk"));
    return documented([&] {
      w.chance(70) ? Manager::addExternalDataType(doc, server, data, w.chance(50))
                   : Manager::onAddLink_Click(doc, server, w.chance(50));
    });
  }
  documented([&] {
    switch (w.below(11)) {
      case 0:
        Manager::removeLinkType(doc, typeId);
        break;
      case 1:
        Manager::updateLinkToLatestExternalData(doc, typeId);
        break;
      case 2:
        Manager::unloadExternalDataType(doc, typeId);
        break;
      case 3:
        Manager::reloadExternalDataType(doc, typeId, w.chance(70), nullptr);
        break;
      case 4:
        Manager::beginUpdateLinkToLatestExternalData(doc, typeId);
        break;
      case 5:
        Manager::fixExternalParameters(doc);
        break;
      case 6: {
        for (const N::ElementId& handle : Manager::getInstancesOfExternalDataType(doc, picked)) {
          N::ExternalObjectPick pick(handle, 7);
          Manager::getOriginalExternalId(doc, pick);
          break;
        }
        break;
      }
      case 7: {
        for (const N::ElementId& handle : Manager::getInstancesOfExternalDataType(doc, picked)) {
          Manager::getReferenceOfExternalObject(doc, N::AString(L"wall-7"),
                                                N::AString(std::to_wstring(handle.value())));
          break;
        }
        break;
      }
      case 8: {
        Doc proxy = P::documentProxyOf(doc);
        w.expect<P::ArgumentExceptionProxy, P::ExternalApplicationExceptionProxy, P::InvalidOperationExceptionProxy>(
            [&] { P::ExternalDataTypeManagerProxy::FixExternalParameters(proxy); });
        break;
      }
      default:
        Manager::reloadLink(doc, typeId, true);
    }
  });
}

// What the host reads of a server's list by address: the server's own objects, alive until it is asked again.
void checkInfos(const N::Arr<N::ExternalDataPropertyInfo*>& infos) {
  for (N::ExternalDataPropertyInfo* info : infos)
    if (info && info->getKeyName().toUtf8() != "Level") throw std::logic_error("a property info reads another key");
}
void checkData(const N::ExternalDataType* data, const char* name) {
  if (data && data->getDisplayName().toUtf8() != name) throw std::logic_error("external data reads another name");
}

void callDataServer(Walk& w) {
  const N::GUIDvalue id = serverOf(w, {"external data"});
  N::ADocument* doc = w.document();
  std::optional<N::NativeOperationScope> call;
  hostCall(w, call);
  N::IExternalDataTypeServer* server = N::ExternalDataTypeManager::getExternalDataTypeServer(id);
  if (!server) return;
  N::ExternalDataType data;
  data.setDisplayName(N::AString(L"walk"));
  std::size_t count = 0;
  N::ElementId handle = doc ? pickType(w, doc, data, count) : N::ElementId::invalid();
  if (!handle.isValid()) handle = N::ElementId(7);
  N::Arr<std::int32_t> ids;
  ids.appendOne(7);
  N::CoordinationModelLinkOptions options;
  N::Trf shifted = N::Trf::translation({1, 2, 3});
  const std::size_t slot = w.below(29);
  w.expect<N::ArgumentException, N::ExternalApplicationException, N::InvalidExternalObjectException>([&] {
    switch (slot) {
      case 0:
        checkInfos(server->getTypePropertiesNames());
        break;
      case 1:
        server->getNewExternalDataType(doc, N::AString(L"/walk/site.kvx"), options, w.chance(50) ? &shifted : nullptr);
        break;
      case 2: {
        N::AString message;
        server->getNewExternalDataType(doc, N::AString(L"account"), N::AString(L"project"), N::AString(L"file"),
                                       N::AString(L"3D"), options, nullptr, &message);
        break;
      }
      case 3:
        server->getNewExternalDataType(doc, w.chance(50), w.chance(50) ? &data : nullptr);
        break;
      case 4:
        server->dataRemoved(doc, data);
        break;
      case 5:
        server->draw(doc, nullptr, N::DisplayStyle::HLR, data, handle);
        break;
      case 6:
        server->getOutline(doc, nullptr, data);
        break;
      case 7:
        server->getStatus(doc, handle, data);
        break;
      case 8:
        checkData(server->getLatestExternalData(handle, data), "latest");
        break;
      case 9:
        server->requestUpdateToLatestExternalData(doc, handle, data);
        break;
      case 10:
        server->updateToLatestExternalData(doc, handle, data);
        break;
      case 11:
        server->dataUnloaded(doc, handle, data);
        break;
      case 12:
        server->dataReloaded(doc, handle, data, data);
        break;
      case 13:
        server->pickPoint(doc, nullptr, data, handle, 1, 2, 0.5);
        break;
      case 14:
        server->pickBox(doc, nullptr, data, handle, 0, 0, 4, 4);
        break;
      case 15:
        server->overrideGraphicsColor(doc, nullptr, data, handle, std::as_const(ids), N::AColor{0x112233});
        break;
      case 16:
        checkInfos(server->getAllParameters(data));
        break;
      case 17:
        server->resetGraphicsColorOverride(doc, nullptr, data, handle, std::as_const(ids));
        break;
      case 18:
        server->selected(w.chance(50), doc, data, handle, std::as_const(ids));
        break;
      case 19:
        server->preselected(w.chance(50), doc, nullptr, data, handle, 7);
        break;
      case 20:
        checkInfos(server->getObjectParameters(data, 7));
        break;
      case 21:
        server->getParameterValue(data, 7, N::AString(L"Walls"), N::AString(L"Level"));
        break;
      case 22:
        server->getExternalObjectId(data, 7);
        break;
      case 23:
        server->getObjectCategory(data, 7);
        break;
      case 24:
        server->updateOnDocumentOpened(doc);
        break;
      case 25:
        checkData(server->createExternalDataTypeFromSourceId(doc, N::AString(L"source")), "source");
        break;
      case 26:
        server->getTopicId();
        break;
      case 27: {
        N::XYZ point{9, 9, 9};
        server->adjustLocalPointForMirroring(doc, nullptr, handle, {4, 0, 0}, &point);
        break;
      }
      default:
        server->getObjectKey(data, N::AString(L"wall-7"));
    }
  });
}

void showDataWindow(Walk& w) {
  const N::GUIDvalue id = serverOf(w, {"external UI"});
  std::optional<N::NativeOperationScope> call;
  hostCall(w, call);
  auto* server = dynamic_cast<N::IExternalUIServer*>(N::ExternalServiceRegistry::findServer(id));
  if (!server) return;
  w.expect<N::ExternalApplicationException, N::InvalidExternalObjectException>(
      [&] { server->showExternalDataManagementWindow(w.document(), id, nullptr); });
}

void setUp() {
  N::ExternalResourceServiceUtils::registerService();
  resourceServiceId = gcnew<P::ExternalServiceIdProxy>(managed(N::ExternalResourceServiceUtils::serviceGuid));
  dataService = gcnew<DataService>();
  P::ExternalServiceRegistryProxy::RegisterService(dataService, nullptr);
}

void finish(Walk&) { browsed.clear(); }

// clang-format off
const bool added = addWalkPart({
    .name = "resources",
    .actions = {
        {"load resource",         2, loadResource},
        {"load all",              1, loadAll},
        {"ask resource servers",  2, askResourceServers},
        {"call resource server",  2, callResourceServer},
        {"browser data",          1, browserData},
        {"external data",         3, externalData},
        {"call data server",      2, callDataServer},
        {"show data window",      1, showDataWindow},
    },
    .serverKinds = {
        {"resource",          resourceService, make<ResourceServer>},
        {"internal resource", resourceService, make<InternalServer>},
        {"external data",     ownDataService,  make<DataServer>},
        {"external UI",       ownDataService,  make<UIServer>},
    },
    .setUp = setUp,
    .finish = finish,
});
// clang-format on

}  // namespace
}  // namespace Walking
