// The exchange servers' part of the walk: KVX importers, Vistamod exporters, drawing servers and handle servers
// on the walk's services, and the generic repository's helpers on the native helper service. Each may remove
// or replace itself, close or save the document it is given, and dispose or keep what it is lent from inside
// any of its calls. The host calls them as native importing, exporting and rendering code would, holding a
// server call, and through their wrappers; it runs the repository helper service, and chooses the active
// servers of the services, which tells the services of the change.
#include <optional>

#include "faults/walk/Walk.h"

namespace Walking {

Ref<P::ExternalServiceProxy> eitherService(Walk& w);  // the walk's own services

namespace {

using Doc = Ref<P::DocumentProxy>;
using Id = Ref<P::ElementIdProxy>;
using View = Ref<P::ViewProxy>;

N::GUIDvalue repoKey;  // the repository helper service's execution key

// Views made for the drawing servers, found again by id each time: they go with a rollback or their document.
thread_local std::vector<std::pair<N::ADocument*, N::ElementId>> views;

N::GUIDvalue toNative(const System::Guid& id) {
  N::GUIDvalue native;
  P::APIGUIDvalueProxyTypeConverter::ManagedToNative(id, native, nullptr);
  return native;
}

Ref<P::ExternalServiceProxy> repoService(Walk&) {
  System::Guid id;
  P::APIGUIDvalueProxyTypeConverter::NativeToManaged(N::GenericRepoHelperService::serviceGuid, id);
  return P::ExternalServiceRegistryProxy::GetService(gcnew<P::ExternalServiceIdProxy>(id));
}

// The server's own steps, with the document it was given and what it was lent.
template <class Server, class Lent>
void serverCall(Server& server, const char* kind, const Doc& doc, const Ref<Lent>& lent, const char* keepName,
                std::function<void()> use) {
  nest(kind, [&] {
    Steps own = server.serverSteps(doc);
    argumentSteps(own, lent, keepName, std::move(use));
    return own;
  });
}

struct Importer : WalkServer<P::IKVXImporterServerBase> {
  using WalkServer::WalkServer;
  bool ImportKVX(Ref<P::KVXImporterServiceDataProxy> data) override {
    if (!data) return nest("importer", [this] { return serverSteps(); }), false;
    serverCall(*this, "importer", data->get_Document(), data, "keep the import record", [data] {
      data->get_Document();
      data->GetOutputPath();
    });
    // Read after the step, which may have closed the document or disposed the record.
    data->SetOutputPath(data->get_FilePath() + String(".out"));
    if (Doc doc = data->get_Document(); doc && !doc->get_IsValidObject())
      throw std::logic_error("an import record names a closed document");
    return true;
  }
};

struct Exporter : WalkServer<P::IVistamodExporterBase> {
  using WalkServer::WalkServer;
  using Options = Ref<P::VistamodExportOptionsProxy>;
  void Export(Doc doc, String, String, Options options) override {
    serverCall(*this, "exporter", doc, options, "keep the export options", [options] { options->Dispose(); });
  }
  bool ValidateExportOptions(Doc doc, String folder, String, Options options, String& message) override {
    serverCall(*this, "exporter", doc, options, "keep the export options", [options] { options->Dispose(); });
    if (folder.IsNull()) message = "no folder";
    return !folder.IsNull();
  }
};

template <class Base>
struct DrawerOf : WalkServer<Base> {
  using WalkServer<Base>::WalkServer;
  template <class R>
  R drawn(const View& view, R result) {
    Doc doc = view && view->get_IsValidObject() ? P::documentProxyOf(view->getNativeObjectAsDBView()->getDocument())
                                                : nullptr;
    serverCall(*this, "drawing server", doc, view, "keep the view", [view] { view->get_Name(); });
    return result;
  }
  bool CanExecute(View view) override { return drawn(view, true); }
  String GetApplicationId() override { return drawn(View(), String("walk")); }
  String GetSourceId() override { return drawn(View(), String()); }
  bool UsesHandles() override { return drawn(View(), false); }
  Ref<P::OutlineProxy> GetBoundingBox(View view) override {
    return drawn(view, gcnew<P::OutlineProxy>(new N::Outline({0, 0, 0}, {1, 1, 1})));
  }
  bool UseInTransparentPass(View view) override { return drawn(view, false); }
  void RenderScene(View view, P::DisplayStyleProxy) override { drawn(view, 0); }
};
using Drawer = DrawerOf<P::IZorazaZudurov3UServerBase>;

struct HandleDrawer : DrawerOf<P::IZorazaZudurov3UHandleServerBase> {
  using DrawerOf::DrawerOf;
  Id GetHandleId() override { return drawn(View(), gcnew<P::ElementIdProxy>(40)); }
  bool Match(Id handle, Id instance) override { return drawn(View(), handle->get_Value() == instance->get_Value()); }
};

struct RepoHelper : WalkServer<P::IGenericRepoHelperServerBase> {
  using WalkServer::WalkServer;
  void Undo(Doc doc, System::Guid) override {
    nest("repository helper", [&] { return serverSteps(doc); });
  }
  void Redo(Doc doc, System::Guid) override {
    nest("repository helper", [&] { return serverSteps(doc); });
  }
};

template <class Server>
Ref<P::IExternalServerBase> made(Walk&, const Ref<P::ExternalServiceIdProxy>& service, const System::Guid& id,
                                 int kind) {
  return gcnew<Server>(service, id, kind);
}

bool isMine(int kind) {
  const char* name = serverKinds()[static_cast<std::size_t>(kind)].name;
  for (const char* mine : {"importer", "exporter", "drawing server", "handle server", "repository helper"})
    if (std::strcmp(name, mine) == 0) return true;
  return false;
}

// A view of the document for the drawing servers: one made before, or a new one in the host's open transaction.
N::DBView* viewOf(Walk& w, N::ADocument* doc) {
  std::erase_if(views, [&](const auto& v) { return !w.alive(v.first) || !v.first->getElement(v.second); });
  for (const auto& [of, id] : views)
    if (of == doc) return dynamic_cast<N::DBView*>(doc->getElement(id));
  if (!w.ownOpenTransaction(doc)) return nullptr;
  N::DBView* view = nullptr;
  // Refused inside an event that forbids changes.
  w.expect<N::InvalidOperationException>([&] { view = doc->newElement<N::DBView>(N::AString(L"Walk view")); });
  if (view) views.emplace_back(doc, view->getId());
  return view;
}

// --- The actions -------------------------------------------------------------------------------------------

// Calls a member of one of the part's servers as native code does: it holds a server call meanwhile, so that
// a server that removes itself is deleted only once the call is over. Or through the server's wrapper, as an
// add-in that holds a native server would, with or without a server call held around it.
void exchange(Walk& w) {
  std::vector<ServerEntry> mine;
  for (const ServerEntry& e : w.servers)
    if (isMine(e.kind)) mine.push_back(e);
  if (mine.empty()) return;
  ServerEntry entry = w.pick(mine);
  N::ADocument* doc = w.document();
  N::DBView* view = doc && w.chance(80) ? viewOf(w, doc) : nullptr;
  N::ExternalService* service = entry.service->getNativeObjectAsExternalService();  // never unregistered
  const bool wrapped = w.chance(30);
  std::optional<N::NativeOperationScope> call;
  if (!wrapped || w.chance(50)) call.emplace();
  N::IExternalServer* server = service->getServer(toNative(entry.id));
  if (!server) return;
  N::GUIDvalue entryId = toNative(freshGuid(w));
  if (wrapped) {
    Doc docProxy = doc ? P::documentProxyOf(doc) : nullptr;
    View viewProxy;
    if (view) P::InternalAPITypeConverter::NativeToManaged(view, viewProxy);
    // The server's failure, or the server gone under its wrapper.
    w.expect<P::ExternalApplicationExceptionProxy, P::InvalidObjectExceptionProxy>([&] {
      if (auto* importer = dynamic_cast<N::IKVXImporterServer*>(server)) {
        N::KVXImporterServiceData data(doc, N::AString(L"site.kvx"));
        gcnew<P::IKVXImporterServerNativeWrapper>(importer)->ImportKVX(gcnew<P::KVXImporterServiceDataProxy>(&data));
      } else if (auto* exporter = dynamic_cast<N::IVistamodExporter*>(server); exporter && docProxy) {
        auto face = gcnew<P::IVistamodExporterNativeWrapper>(exporter);
        auto options = gcnew<P::VistamodExportOptionsProxy>(new N::VistamodExportOptions);
        String message;
        if (w.chance(50))
          face->Export(docProxy, "/out", "walk", options);
        else
          face->ValidateExportOptions(docProxy, "/out", "walk", options, message);
      } else if (auto* handle = dynamic_cast<N::IZorazaZudurov3UHandleServer*>(server); handle && w.chance(40)) {
        auto face = gcnew<P::IZorazaZudurov3UHandleServerNativeWrapper>(handle);
        if (w.chance(50))
          face->GetHandleId();
        else
          face->Match(gcnew<P::ElementIdProxy>(40), gcnew<P::ElementIdProxy>(41));
      } else if (auto* drawer = dynamic_cast<N::IZorazaZudurov3UServer*>(server)) {
        auto face = gcnew<P::IZorazaZudurov3UServerNativeWrapper>(drawer);
        if (viewProxy && w.chance(50))
          face->RenderScene(viewProxy, P::DisplayStyleProxy::Shading);
        else
          face->GetBoundingBox(viewProxy);
      } else if (auto* helper = dynamic_cast<N::IGenericRepoHelperServer*>(server); helper && docProxy) {
        gcnew<P::IGenericRepoHelperServerNativeWrapper>(helper)->Undo(docProxy, freshGuid(w));
      }
    });
    return;
  }
  // The server's failure reaches the host.
  w.expect<N::ExternalApplicationException>([&] {
    if (auto* importer = dynamic_cast<N::IKVXImporterServer*>(server)) {
      N::KVXImporterServiceData data(doc, N::AString(L"site.kvx"), true);
      if (importer->importKVX(&data) && data.getOutputPath().toUtf8() != "site.kvx.out")
        throw std::logic_error("an importer's output path reads another");
    } else if (auto* exporter = dynamic_cast<N::IVistamodExporter*>(server)) {
      N::VistamodExportOptions options;
      N::AString message(L"as passed");
      if (w.chance(50))
        exporter->Export(doc, N::AString(L"/out"), N::AString(L"walk"), options);
      else if (!exporter->validateExportOptions(doc, N::AString(), N::AString(L"walk"), options, &message) &&
               message.toUtf8() != "no folder")
        throw std::logic_error("an exporter's message reads another");
    } else if (auto* handle = dynamic_cast<N::IZorazaZudurov3UHandleServer*>(server); handle && w.chance(40)) {
      if (w.chance(50))
        handle->getHandleId();
      else
        handle->match(N::ElementId(40), N::ElementId(40));
    } else if (auto* drawer = dynamic_cast<N::IZorazaZudurov3UServer*>(server)) {
      switch (w.below(7)) {
        case 0:
          drawer->canExecute(view);
          break;
        case 1:
          drawer->getApplicationId();
          break;
        case 2:
          drawer->getSourceId();
          break;
        case 3:
          drawer->usesHandles();
          break;
        case 4:
          drawer->getBoundingBox(view);
          break;
        case 5:
          drawer->useInTransparentPass(view);
          break;
        default:
          drawer->renderScene(view, N::DisplayStyle::Shading);
      }
    } else if (auto* helper = dynamic_cast<N::IGenericRepoHelperServer*>(server)) {
      if (w.chance(50))
        helper->undo(doc, entryId);
      else
        helper->redo(doc, entryId);
    }
  });
}

// Runs the repository helper service on a document, or on none, after choosing a helper now and then.
void repositoryHelper(Walk& w) {
  N::ADocument* doc = w.document();
  if (w.chance(30)) {
    std::vector<System::Guid> helpers;
    for (const ServerEntry& e : w.servers)
      if (std::strcmp(serverKinds()[static_cast<std::size_t>(e.kind)].name, "repository helper") == 0)
        helpers.push_back(e.id);
    auto service = System::dynamic_ref_cast<P::SingleServerServiceProxy>(repoService(w));
    System::Guid chosen = helpers.empty() ? freshGuid(w) : w.pick(helpers);
    // A server that is not (or no longer) added is refused.
    w.expect<P::ArgumentExceptionProxy>([&] {
      if (doc && w.chance(50))
        service->SetActiveServer(chosen, P::documentProxyOf(doc));
      else
        service->SetActiveServer(chosen);
    });
  }
  N::GenericRepoHelperRequest request(
      w.chance(50) ? N::GenericRepoHelperRequest::Undo : N::GenericRepoHelperRequest::Redo, toNative(freshGuid(w)));
  // The helper's failure reaches the host.
  w.expect<N::ExternalApplicationException>(
      [&] { N::ExternalServiceRegistry::executeService(repoKey, doc, &request); });
}

// Chooses the active servers of one of the walk's services, for the application or a document, or asks the
// service about itself; the service hears of each change.
void chooseServers(Walk& w) {
  Ref<P::ExternalServiceProxy> service = eitherService(w);
  std::vector<System::Guid> ids;
  for (const ServerEntry& e : w.servers)
    if (e.service->getNativeObjectAsExternalService() == service->getNativeObjectAsExternalService())
      ids.push_back(e.id);
  System::Guid some = ids.empty() || w.chance(10) ? freshGuid(w) : w.pick(ids);
  N::ADocument* native = w.document();
  Doc doc = native && w.chance(60) ? P::documentProxyOf(native) : nullptr;
  // A server not added is refused; the service's failure reaches the host.
  w.expect<P::ArgumentExceptionProxy, P::ExternalApplicationExceptionProxy>([&] {
    if (w.chance(15)) {
      service->get_Name();
      service->get_VendorId();
      service->get_Description();
    } else if (auto single = System::dynamic_ref_cast<P::SingleServerServiceProxy>(service)) {
      if (doc && w.chance(30))
        single->UnsetActiveServer(doc);
      else if (doc)
        single->SetActiveServer(some, doc);
      else
        single->SetActiveServer(some);
    } else if (auto multi = System::dynamic_ref_cast<P::MultiServerServiceProxy>(service)) {
      if (w.chance(50)) {
        multi->SetServerState(some, doc, w.chance(50));
      } else {
        auto chosen = gcnew<System::List<System::Guid>>();
        for (const System::Guid& id : ids)
          if (w.chance(50)) chosen->Add(id);
        if (doc)
          multi->SetActiveServers(chosen, doc);
        else
          multi->SetActiveServers(chosen);
      }
    }
  });
}

void setUp() {
  N::Owner<N::ISingleServerService> service(new N::GenericRepoHelperService);
  repoKey = N::ExternalServiceRegistry::registerService(service, nullptr);
}

void finish(Walk&) { views.clear(); }

// clang-format off
const bool added = addWalkPart({
    .name = "exchange servers",
    .actions = {{"exchange",          3, exchange},
                {"repository helper", 2, repositoryHelper},
                {"choose servers",    2, chooseServers}},
    .serverKinds = {{"importer",          eitherService, made<Importer>},
                    {"exporter",          eitherService, made<Exporter>},
                    {"drawing server",    eitherService, made<Drawer>},
                    {"handle server",     eitherService, made<HandleDrawer>},
                    {"repository helper", repoService,   made<RepoHelper>}},
    .setUp = setUp,
    .finish = finish,
});
// clang-format on

}  // namespace
}  // namespace Walking
