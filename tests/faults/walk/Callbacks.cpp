// The walk's callbacks of single operations and of the registries around the model: paste handlers, lock
// callbacks of central models, link callbacks, cloud-open callbacks, transient element makers, geometry id
// converters, modeless UIs, the external client's callback and storage helper, and parameter-button
// providers. The host calls each through the native operation that serves it; each add-in, from inside,
// replaces or removes itself where it is held, disposes what holds it or what it is given, or closes the
// document or the link it is asked about.
#include "faults/walk/Walk.h"

#include "tessary/native/database/worksharing/ModelPath.h"
#include "tessary/native/geometry/GeometryObjects.h"
#include "tessary/proxy/model/WorksharingFamily.h"

namespace Walking {
namespace {

using Doc = Ref<P::DocumentProxy>;
using Id = Ref<P::ElementIdProxy>;

// The client manager and the curve live for the process: they are made before the walks count what lives.
struct Process {
  std::unique_ptr<N::OrvanelClientManager> manager;
  std::unique_ptr<N::GCurve> edge;
};
Process& process() {
  static Process p;
  return p;
}

// What this part holds between the actions of the walk on this thread.
struct State {
  N::CentralModel central;
  std::vector<Ref<P::TransactWithCentralOptionsProxy>> centralOptions;
  std::vector<Ref<P::CopyPasteOptionsProxy>> pasteOptions;
  Ref<P::TessaryLinkOperationsProxy> linkOperations;  // owns its operations
  std::vector<Ref<P::TessaryLinkTypeProxy>> links;
  std::vector<System::Guid> uis;  // registered modeless UIs
  std::vector<int64_t> providerIds;
  std::vector<System::Guid> providerGuids;
};
State& state() {
  thread_local State s;
  return s;
}

// A native call that may run add-in code; ids, names and the like are taken before it.
template <class... Documented>
void hostCall(Walk& w, const std::function<void()>& body) {
  w.expect<N::ExternalApplicationException, N::InvalidExternalObjectException, Documented...>(body);
}

// A wrong call of the host's that the add-in sees: thrown, it would only reach the host as the add-in's own
// failure, so the walk is told directly.
void fault(const char* what) {
  if (walking && walking->failure.empty()) walking->failure = walking->where() + ": " + what;
}

// A document's proxy while it is open, for steps on it.
Doc proxyOf(N::ADocument* doc) { return doc && walking->alive(doc) ? P::documentProxyOf(doc) : nullptr; }

// Deletes an element from inside a callback, when the host's transaction on its document is open.
void deleteFrom(Walk& w, N::ADocument* doc, N::ElementId id) {
  if (doc && w.alive(doc) && w.ownOpenTransaction(doc))
    w.expect<N::InvalidOperationException>([&] { doc->deleteElement(id); });
}

// A step on the option proxies that hold an add-in: replace it with another, or dispose them.
template <class Options, class Base>
void optionsSteps(Steps& own, const std::vector<Ref<Options>>& held, const Base* self, Ref<Base> (Options::*get)(),
                  void (Options::*set)(Ref<Base>), std::function<Ref<Base>()> make) {
  for (const auto& options : held)
    if (options->get_IsValidObject() && ((options.get()->*get)()).get() == self) {
      Ref<Options> holder = options;
      own.push_back({"replace itself on the options", [holder, set, make] { (holder.get()->*set)(make()); }});
      own.push_back({"dispose the options", [holder] { holder->Dispose(); }});
      return;
    }
}

// --- Copy and paste -------------------------------------------------------------------------------------

struct DuplicateHandler : P::IDuplicateTypeNamesHandlerBase {
  explicit DuplicateHandler(Mood mood) : mood(mood) {}
  P::DuplicateTypeActionProxy OnDuplicateTypeNamesFound(Ref<P::DuplicateTypeNamesHandlerArgsProxy> args) override {
    nest("duplicate type names handler", [&] {
      Walk& w = *walking;
      Steps own;
      optionsSteps<P::CopyPasteOptionsProxy, P::IDuplicateTypeNamesHandlerBase>(
          own, state().pasteOptions, this, &P::CopyPasteOptionsProxy::GetDuplicateTypeNamesHandler,
          &P::CopyPasteOptionsProxy::SetDuplicateTypeNamesHandler, [&w] { return gcnew<DuplicateHandler>(w.mood()); });
      argumentSteps(own, args, "keep the paste arguments", [args] { args->GetTypeIds(); });
      if (args->get_IsValidObject()) documentSteps(own, args->get_Document());
      return own;
    });
    if (args->get_IsValidObject() && args->GetTypeIds()->get_Count() == 0) fault("a paste asked about no duplicates");
    act(mood);
    return walking->chance(30) ? P::DuplicateTypeActionProxy::Abort : P::DuplicateTypeActionProxy::UseDestinationTypes;
  }
  Mood mood;
};

// Pastes elements of a document into one with the host's transaction open; names the destination has ask
// the options' handler first.
void paste(Walk& w) {
  State& s = state();
  if (s.pasteOptions.size() < 2 || w.chance(15)) {
    auto options = gcnew<P::CopyPasteOptionsProxy>();
    options->SetDuplicateTypeNamesHandler(gcnew<DuplicateHandler>(w.mood()));
    s.pasteOptions.push_back(options);
    if (s.pasteOptions.size() > 2) w.takeOne(s.pasteOptions);
  }
  Ref<P::CopyPasteOptionsProxy> options = w.pick(s.pasteOptions);
  N::ADocument* destination = w.document();
  N::ADocument* source = w.document();
  if (!w.ownOpenTransaction(destination) || !options->get_IsValidObject()) return;
  N::Arr<N::ElementId> ids;
  for (N::ElementId id : source->getElementIds())
    if (ids.size() < 3 && w.chance(50)) ids.appendOne(id);
  // Aborted by the handler, or refused once it closed the destination or ended its transaction.
  hostCall<N::InvalidOperationException>(
      w, [&] { N::CopyPaste::copyElements(source, ids, destination, *options->getNativeObjectAsCopyPasteOptions()); });
}

// --- Central models ---------------------------------------------------------------------------------------

struct LockWaiter : P::ICentralLockedCallbackBase {
  explicit LockWaiter(Mood mood) : mood(mood) {}
  bool ShouldWaitForLockAvailability() override {
    nest("central lock callback", [&] {
      Walk& w = *walking;
      Steps own{{"unlock the central model", [] { state().central.unlock(); }}};
      optionsSteps<P::TransactWithCentralOptionsProxy, P::ICentralLockedCallbackBase>(
          own, state().centralOptions, this, &P::TransactWithCentralOptionsProxy::GetLockCallback,
          &P::TransactWithCentralOptionsProxy::SetLockCallback, [&w] { return gcnew<LockWaiter>(w.mood()); });
      return own;
    });
    act(mood);
    return walking->chance(50);
  }
  Mood mood;
};

void transactWithCentral(Walk& w) {
  State& s = state();
  if (s.centralOptions.size() < 2 || w.chance(15)) {
    auto options = gcnew<P::TransactWithCentralOptionsProxy>();
    if (w.chance(85)) options->SetLockCallback(gcnew<LockWaiter>(w.mood()));
    s.centralOptions.push_back(options);
    if (s.centralOptions.size() > 2) w.takeOne(s.centralOptions);
  }
  if (w.chance(50)) s.central.lock();
  Ref<P::TransactWithCentralOptionsProxy> options = w.pick(s.centralOptions);
  if (!options->get_IsValidObject()) return;
  const bool locked = s.central.isLocked();
  const std::int32_t before = s.central.getTransactionCount();
  hostCall(w, [&] {
    auto outcome = s.central.transactWithCentral(*options->getNativeObjectAsTransactWithCentralOptions());
    if ((outcome == N::CentralModel::Outcome::Done) == locked ||
        (outcome == N::CentralModel::Outcome::Done && s.central.getTransactionCount() != before + 1))
      throw std::logic_error("a central model answered against its lock");
  });
  if (w.chance(30)) s.central.unlock();
}

// --- Link operations and link types -----------------------------------------------------------------------

N::ExternalResourceReference walkResource() {
  return N::ExternalResourceReference(N::GUIDvalue{7}, {}, N::AString(), N::AString(L"/central/walk.model"));
}

// Steps of a callback that the link operations hold: replace itself on them, or dispose them mid-call.
Steps operationsSteps(std::function<void(const Ref<P::TessaryLinkOperationsProxy>&)> replace) {
  Steps own;
  Ref<P::TessaryLinkOperationsProxy> operations = state().linkOperations;
  if (!operations || !operations->get_IsValidObject()) return own;
  own.push_back({"replace itself on the link operations", [operations, replace] { replace(operations); }});
  own.push_back({"dispose the link operations", [operations] { operations->Dispose(); }});
  return own;
}

struct PathFinder : P::IGetLocalPathForOpenCallbackBase {
  explicit PathFinder(Mood mood) : mood(mood) {}
  String GetLocalPathForOpen(Ref<P::ExternalResourceReferenceProxy> resource) override {
    nest("link path callback", [&] {
      Steps own = operationsSteps([](const Ref<P::TessaryLinkOperationsProxy>& operations) {
        operations->SetGetLocalPathForOpenCallback(gcnew<PathFinder>(walking->mood()));
      });
      argumentSteps(own, resource, "keep the resource", [resource] { resource->get_InSessionPath(); });
      return own;
    });
    act(mood);
    return "/local/walk.model";
  }
  Mood mood;
};

struct CoordinatesListener : P::IOnLocalLinkSharedCoordinatesSavedCallbackBase {
  explicit CoordinatesListener(Mood mood) : mood(mood) {}
  void OnLocalLinkSharedCoordinatesSaved(Ref<P::ExternalResourceReferenceProxy> resource) override {
    nest("link coordinates callback", [&] {
      Steps own = operationsSteps([](const Ref<P::TessaryLinkOperationsProxy>& operations) {
        operations->SetOnLocalLinkSharedCoordinatesSavedCallback(gcnew<CoordinatesListener>(walking->mood()));
      });
      argumentSteps(own, resource, "keep the resource", [resource] { resource->get_InSessionPath(); });
      return own;
    });
    if (resource->get_IsValidObject() && resource->get_InSessionPath() != "/central/walk.model")
      fault("a link callback was told of another resource");
    act(mood);
  }
  Mood mood;
};

// A resource server's link operations: they find where a linked model opens from and tell of saved
// coordinates. The operations may be disposed, or their callbacks replaced, while one runs.
void linkOperations(Walk& w) {
  State& s = state();
  if (!s.linkOperations || !s.linkOperations->get_IsValidObject() || w.chance(5))
    s.linkOperations = gcnew<P::TessaryLinkOperationsProxy>(new N::TessaryLinkOperations, true);
  Ref<P::TessaryLinkOperationsProxy> operations = s.linkOperations;
  if (w.chance(30)) operations->SetGetLocalPathForOpenCallback(gcnew<PathFinder>(w.mood()));
  if (w.chance(30)) operations->SetOnLocalLinkSharedCoordinatesSavedCallback(gcnew<CoordinatesListener>(w.mood()));
  N::TessaryLinkOperations* native = operations->getNativeObjectAsTessaryLinkOperations();
  hostCall(w, [&] {
    if (w.chance(50)) {
      N::AString path = native->getLocalPathForOpen(walkResource());
      if (path.toUtf8() != "/local/walk.model" && path.toUtf8() != "/central/walk.model")
        throw std::logic_error("a link's local path is another's");
    } else {
      native->localLinkSharedCoordinatesSaved(walkResource());
    }
  });
}

// Steps of a callback asked about a link type: delete it, unload it again, or close its document.
Steps linkSteps(const Ref<P::TessaryLinkTypeProxy>& link) {
  Steps own;
  Walk& w = *walking;
  argumentSteps(own, link, "keep the link", [link] { link->get_Name(); });
  if (!link->get_IsValidObject()) return own;
  N::TsyLinkSymbol* native = link->getNativeObjectAsTsyLinkSymbol();
  N::ADocument* doc = native->getDocument();
  N::ElementId id = native->getId();
  own.push_back({"delete the link", [&w, doc, id] { deleteFrom(w, doc, id); }});
  own.push_back(
      {"unload the link", [&w, link] { w.expect<P::InvalidObjectExceptionProxy>([&] { link->Unload(nullptr); }); }});
  documentSteps(own, proxyOf(doc));
  return own;
}

struct CoordinatesSaver : P::ISaveSharedCoordinatesCallbackBase {
  explicit CoordinatesSaver(Mood mood) : mood(mood) {}
  P::SaveModifiedLinksOptionsProxy GetSaveModifiedLinksOption(Ref<P::TessaryLinkTypeProxy> link) override {
    nest("save coordinates callback", [&] { return linkSteps(link); });
    act(mood);
    return static_cast<P::SaveModifiedLinksOptionsProxy>(walking->below(3));
  }
  Mood mood;
};

struct LocalCoordinatesSaver : P::ISaveSharedCoordinatesCallbackForUnloadLocallyBase {
  explicit LocalCoordinatesSaver(Mood mood) : mood(mood) {}
  P::SaveModifiedLinksOptionsForUnloadLocallyProxy GetSaveModifiedLinksOptionForUnloadLocally(
      Ref<P::TessaryLinkTypeProxy> link) override {
    nest("save coordinates callback", [&] { return linkSteps(link); });
    act(mood);
    return static_cast<P::SaveModifiedLinksOptionsForUnloadLocallyProxy>(walking->below(3));
  }
  Mood mood;
};

// Makes a link type in a document with the host's transaction open, or unloads, reloads and saves the
// positions of one; its moved coordinates ask the callback passed along.
void linkType(Walk& w) {
  State& s = state();
  std::erase_if(s.links, [](const auto& link) { return !link->get_IsValidObject(); });
  if (s.links.size() < 3 || w.chance(10)) {
    N::ADocument* doc = w.document();
    if (!w.ownOpenTransaction(doc)) return;
    N::TsyLinkSymbol* made = nullptr;
    w.expect<N::InvalidOperationException>([&] { made = doc->newElement<N::TsyLinkSymbol>(N::AString(L"Link")); });
    if (!made) return;
    Ref<P::ElementProxy> element;
    P::InternalAPITypeConverter::NativeToManaged(static_cast<N::Element*>(made), element);
    if (auto link = System::dynamic_ref_cast<P::TessaryLinkTypeProxy>(element)) s.links.push_back(link);
    if (s.links.size() > 4) w.takeOne(s.links);
    return;
  }
  Ref<P::TessaryLinkTypeProxy> link = w.pick(s.links);
  N::TsyLinkSymbol* native = link->getNativeObjectAsTsyLinkSymbol();
  if (w.chance(60)) native->moveSharedCoordinates();
  if (w.chance(30)) native->reload();
  w.expect<P::ExternalApplicationExceptionProxy, P::InvalidObjectExceptionProxy>([&] {
    switch (w.below(3)) {
      case 0:
        link->Unload(w.chance(85) ? gcnew<CoordinatesSaver>(w.mood()) : nullptr);
        break;
      case 1:
        link->SavePositions(w.chance(85) ? gcnew<CoordinatesSaver>(w.mood()) : nullptr);
        break;
      default:
        link->UnloadLocally(w.chance(85) ? gcnew<LocalCoordinatesSaver>(w.mood()) : nullptr);
    }
  });
}

// --- Opening cloud models ---------------------------------------------------------------------------------

const wchar_t* const cloudModel = L"cloud://walk/Model";

void openFromCloud(Walk& w);

// The open document that a cloud model opened again conflicts with.
N::ADocument* openCopy(Walk& w) {
  for (N::ADocument* doc : w.documents)
    if (w.alive(doc) && doc->getPathName() == N::AString(cloudModel)) return doc;
  return nullptr;
}

struct CloudCallback : P::IOpenFromCloudCallbackBase {
  CloudCallback(Mood mood, Ref<P::ModelPathProxy> path, Ref<P::OpenOptionsProxy> options)
      : mood(mood), path(std::move(path)), options(std::move(options)) {}
  P::OpenConflictResultProxy OnOpenConflict(P::OpenConflictScenarioProxy) override {
    nest("open from cloud callback", [&] {
      Walk& w = *walking;
      Ref<P::ModelPathProxy> opening = path;
      Ref<P::OpenOptionsProxy> with = options;
      Steps own{{"dispose the path", [opening] { opening->Dispose(); }},
                {"dispose the open options", [with] { with->Dispose(); }},
                {"open the model again", [&w] { openFromCloud(w); }}};
      documentSteps(own, proxyOf(openCopy(w)));
      return own;
    });
    act(mood);
    return static_cast<P::OpenConflictResultProxy>(walking->below(5));  // 4 is no answer the host knows
  }
  Mood mood;
  Ref<P::ModelPathProxy> path;  // what the add-in opens with, and may dispose while it decides
  Ref<P::OpenOptionsProxy> options;
};

// Opens the walk's cloud model; once a copy of it is open with changes, again, which asks the callback.
void openFromCloud(Walk& w) {
  if (w.documents.size() >= 5) return;
  Ref<P::ModelPathProxy> path = gcnew<P::CloudPathProxy>(new N::CloudPath(N::AString(cloudModel)), true);
  auto options = gcnew<P::OpenOptionsProxy>();
  Ref<P::IOpenFromCloudCallbackBase> callback;
  if (w.chance(85))
    callback = gcnew<CloudCallback>(w.mood(), path, options);
  else
    callback = gcnew<P::DefaultOpenFromCloudCallbackProxy>();
  Doc opened;
  w.expect<P::ExternalApplicationExceptionProxy, P::InvalidObjectExceptionProxy>(
      [&] { opened = w.application->OpenDocumentFile(path, options, callback); });
  if (opened && opened->get_IsValidObject()) w.listCreated(opened->getNativeObjectAsADocument());
}

// --- Transient elements and geometry serialization ------------------------------------------------------

struct TransientMaker : P::ITransientElementMakerBase {
  TransientMaker(Mood mood, N::ADocument* doc) : mood(mood), doc(doc) {}
  void Execute() override {
    Walk& w = *walking;
    nest("transient element maker", [&] {
      Steps own;
      documentSteps(own, proxyOf(doc));
      return own;
    });
    if (w.alive(doc) && w.ownOpenTransaction(doc))
      w.expect<N::InvalidOperationException>([&] { doc->newElement(N::AString(L"Preview")); });
    act(mood);
  }
  Mood mood;
  N::ADocument* doc;  // checked against the host's list before each use
};

void transientElements(Walk& w) {
  N::ADocument* doc = w.document();
  if (!w.ownOpenTransaction(doc)) return;
  w.expect<P::ExternalApplicationExceptionProxy, P::InvalidObjectExceptionProxy, P::InvalidOperationExceptionProxy>(
      [&] { P::documentProxyOf(doc)->MakeTransientElements(gcnew<TransientMaker>(w.mood(), doc)); });
}

using GeometryList = Ref<System::List<Ref<P::GeometryObjectProxy>>>;

struct IdNamer : P::IQTXGeometrySerializationIdConverterBase {
  IdNamer(Mood mood, N::ADocument* doc, GeometryList geometry) : mood(mood), doc(doc), geometry(std::move(geometry)) {}
  String GetExternalId(Id id) override {
    Walk& w = *walking;
    nest("geometry id converter", [&] {
      N::ElementId element(id->get_Value());
      GeometryList serialized = geometry;
      Steps own{{"delete the element", [&w, this, element] { deleteFrom(w, doc, element); }},
                {"dispose the geometry", [serialized] { serialized->get_Item(0)->Dispose(); }}};
      documentSteps(own, proxyOf(doc));
      return own;
    });
    act(mood);
    return String(("walk-" + std::to_string(id->get_Value())).c_str());
  }
  Mood mood;
  N::ADocument* doc;
  GeometryList geometry;  // what the add-in serializes, and may dispose while it names it
};

// Serializes a curve as the geometry of an element; the converter names it.
void serializeGeometry(Walk& w) {
  N::ADocument* doc = w.document();
  if (!doc) return;
  N::Arr<N::ElementId> ids = doc->getElementIds();
  if (ids.size() == 0) return;
  const int64_t element = ids[static_cast<std::int32_t>(w.below(static_cast<std::size_t>(ids.size())))].value();
  auto geometry = gcnew<System::List<Ref<P::GeometryObjectProxy>>>();
  if (w.chance(50))
    geometry->Add(gcnew<P::GeometryObjectProxy>(process().edge.get()));
  else
    geometry->Add(gcnew<P::GeometryObjectProxy>(new N::GCurve(N::XYZ{0, 0, 0}, N::XYZ{1, 0, 0}), true));
  w.expect<P::ExternalApplicationExceptionProxy, P::InvalidObjectExceptionProxy>([&] {
    auto blobs = P::GeometrySerializationUtilsProxy::SerializeGeometryAsBinaries(
        P::documentProxyOf(doc), gcnew<P::ElementIdProxy>(element), geometry, gcnew<IdNamer>(w.mood(), doc, geometry));
    if (blobs->get_Count() != 1) throw std::logic_error("one curve gave another number of blobs");
    const auto& bytes = blobs->get_Item(0)->getNativeObjectAsBlob()->getBytes();
    if (std::string(bytes.begin(), bytes.end()).rfind("walk-" + std::to_string(element) + "#0: ", 0) != 0)
      throw std::logic_error("a geometry blob names another element");
  });
}

// --- Modeless UIs ----------------------------------------------------------------------------------------

struct Palette : P::IModelessUIBase {
  explicit Palette(Mood mood) : mood(mood) {}
  void SelectionChanged() override {
    nest("modeless UI", [this] { return steps(); });
    act(mood);
  }
  void AccessGranted() override {
    nest("modeless UI", [this] { return steps(); });
    if (P::ModelessUIManagerProxy::Instance()->GetCurrentExecutingUI() != id)
      fault("a modeless UI was granted access under another's name");
    act(mood);
  }
  Steps steps() {
    Walk& w = *walking;
    System::Guid me = id;
    auto unregister = [me] {
      P::ModelessUIManagerProxy::Instance()->UnregisterUI(me);
      std::erase(state().uis, me);
    };
    return {{"unregister itself", unregister},
            {"replace itself",
             [&w, unregister] {
               unregister();
               auto next = gcnew<Palette>(w.mood());
               next->id = P::ModelessUIManagerProxy::Instance()->RegisterUI(next);
               state().uis.push_back(next->id);
             }},
            {"ask for access again", [&w, me] {
               // Granted at once when no UI runs (from a selection change): its failure comes back here.
               w.expect<P::ExternalApplicationExceptionProxy>(
                   [&] { P::ModelessUIManagerProxy::Instance()->RequestAccess(me); });
             }}};
  }
  Mood mood;
  System::Guid id;  // set once registered, before any call
};

void modelessUI(Walk& w) {
  State& s = state();
  auto manager = P::ModelessUIManagerProxy::Instance();
  if (s.uis.size() < 2 || w.chance(10)) {
    auto palette = gcnew<Palette>(w.mood());
    palette->id = manager->RegisterUI(palette);
    s.uis.push_back(palette->id);
    if (s.uis.size() > 3) manager->UnregisterUI(w.takeOne(s.uis));
  }
  // What a UI throws reaches the one who asked, as the bridge's exception.
  if (w.chance(50))
    w.expect<P::ExternalApplicationExceptionProxy>([&] { manager->RequestAccess(w.pick(s.uis)); });
  else
    hostCall(w, [] { N::ModelessUIManager::Instance().notifySelectionChanged(); });
}

// --- The external client --------------------------------------------------------------------------------

Ref<P::IdSet> idSet(Walk& w) {
  if (w.chance(20)) return nullptr;  // read as an empty one
  auto set = gcnew<System::HashSet<Id>>();
  set->Add(gcnew<P::ElementIdProxy>(static_cast<int64_t>(w.below(6))));
  return set;
}

struct Client : P::IOrvanelClientCallbackBase {
  explicit Client(Mood mood) : mood(mood) {}
  bool HasTemporaryGraphicsOverrides(Doc doc, Id) override { return answer(doc), true; }
  bool AddAssociationBetweenLocalElements(Doc doc, Ref<P::IdSet> first, Ref<P::IdSet>) override {
    answer(doc);
    first->Clear();  // its own copy
    return true;
  }
  bool RemoveAssociationsForLocalElement(Doc doc, Id) override { return answer(doc), false; }
  Ref<P::IdSet> GetLocalCounterParts(Doc doc, Id) override { return answer(doc), idSet(*walking); }
  Ref<P::IdSet> GetExternalCounterParts(Doc doc, Id) override { return answer(doc), idSet(*walking); }
  void ExecuteChangesRequestForElement(Doc doc, Id id, String changes) override {
    nest("client callback", [&] {
      Steps own = steps(doc);
      own.push_back({"report the change executed", [doc, id, changes] {
                       walking->expect<P::InvalidObjectExceptionProxy>([&] {
                         P::OrvanelClientManagerProxy::GetInstance()->ChangesRequestForElementExecuted(doc, id,
                                                                                                       changes);
                       });
                     }});
      return own;
    });
    act(mood);
  }
  void answer(const Doc& doc) {
    nest("client callback", [&] { return steps(doc); });
    act(mood);
  }
  static Steps steps(const Doc& doc) {
    Steps own{
        {"deregister itself", [] { P::OrvanelClientManagerProxy::GetInstance()->DeregisterOrvnelClientCallback(); }},
        {"replace itself", [] {
           P::OrvanelClientManagerProxy::GetInstance()->RegisterOrvanelClientCallback(gcnew<Client>(walking->mood()));
         }}};
    documentSteps(own, doc);
    return own;
  }
  Mood mood;
};

struct StorageHelper : P::IGenericRepoHelperBase {
  explicit StorageHelper(Mood mood) : mood(mood) {}
  void MergeIntoSelf(Doc doc, Ref<P::GenericRepoLocalStorageProxy> central, Ref<P::IdSet>) override {
    nest("storage helper", [&] {
      Steps own = steps(doc);
      if (!central) return own;  // a document without storage
      argumentSteps(own, central, "keep the central storage", [central] { central->GetRepoData("links"); });
      own.push_back({"change the central storage", [central] {
                       walking->expect<P::InvalidObjectExceptionProxy>([&] {
                         if (walking->chance(50))
                           central->RemoveRepo("links");
                         else
                           central->SetRepoData("links", gcnew<System::Dictionary<String, String>>());
                       });
                     }});
      return own;
    });
    if (central && central->get_IsValidObject()) central->GetRepoData("links");
    act(mood);
  }
  void PrepareForSaveToCentral(Doc doc) override { heard(doc); }
  void SaveToCentralSucceeded(Doc doc) override { heard(doc); }
  void SaveToCentralFailed(Doc doc) override { heard(doc); }
  void heard(const Doc& doc) {
    nest("storage helper", [&] { return steps(doc); });
    act(mood);
  }
  static Steps steps(const Doc& doc) {
    Steps own{
        {"deregister itself", [] { P::OrvanelClientManagerProxy::GetInstance()->DeregisterStorageHelper(); }},
        {"replace itself", [] {
           P::OrvanelClientManagerProxy::GetInstance()->RegisterStorageHelper(gcnew<StorageHelper>(walking->mood()));
         }}};
    documentSteps(own, doc);
    return own;
  }
  Mood mood;
};

N::crs_impl::Set<N::ElementId> nativeIds(Walk& w) {
  N::crs_impl::Set<N::ElementId> ids;
  for (int i = 0; i < 2; ++i) ids.insert(N::ElementId(static_cast<int64_t>(w.below(6))));
  return ids;
}

// The host asks the external client about a document, has it merge another document's storage, or saves
// to central around its storage helper.
void externalClient(Walk& w) {
  N::OrvanelClientManager& manager = *process().manager;
  auto proxy = P::OrvanelClientManagerProxy::GetInstance();
  if (!manager.getOrvanelClientCallback() || w.chance(5)) proxy->RegisterOrvanelClientCallback(gcnew<Client>(w.mood()));
  if (w.chance(5)) proxy->RegisterStorageHelper(gcnew<StorageHelper>(w.mood()));
  N::ADocument* doc = w.document();
  if (!doc) return;
  N::ElementId id(static_cast<int64_t>(w.below(6)));
  hostCall<N::InvalidOperationException>(w, [&] {  // a client that closes the document cuts its request short
    switch (w.below(8)) {
      case 0:
        manager.clientHasTemporaryGraphicsOverrides(doc, id);
        break;
      case 1:
        manager.associateLocalElements(doc, nativeIds(w), nativeIds(w));
        break;
      case 2:
        manager.removeAssociations(doc, id);
        break;
      case 3:
        manager.localCounterParts(doc, id);
        break;
      case 4:
        manager.externalCounterParts(doc, id);
        break;
      case 5:
        manager.requestChanges(doc, id, N::AString(L"move"));
        break;
      case 6:
        manager.mergeFromCentral(doc, N::AppInfoElementsAssociations::getGenericRepoLocalStorage(w.document()),
                                 nativeIds(w));
        break;
      default:
        manager.saveToCentral(doc, w.chance(50));
    }
  });
}

// --- Parameter-button providers --------------------------------------------------------------------------

using Providers = P::ParamDefExternalButtonValueProviderRegistryProxy;

// A provider registered under a parameter's element id or its GUID.
struct Key {
  bool byGuid;
  int64_t id;
  System::Guid guid;
};

struct ButtonProvider : P::IParamDefExternalButtonValueProviderBase {
  ButtonProvider(Mood mood, Key key) : mood(mood), key(key) {}
  String GetStringRepresentation(Doc doc, Id element, Id) override {
    answer(doc);
    return String(("element " + std::to_string(element->get_Value())).c_str());
  }
  String GetParameterName(Doc doc, Id) override { return answer(doc), "cost"; }
  Ref<P::UpdaterIdProxy> GetProviderId() override {
    return answer(nullptr), gcnew<P::UpdaterIdProxy>(System::Guid::NewGuid(), System::Guid::NewGuid());
  }
  String GetProviderName() override { return answer(nullptr), "walk"; }
  bool ShouldBeListed(Doc doc) override { return answer(doc), true; }
  void answer(const Doc& doc) {
    nest("parameter button provider", [&] {
      Key me = key;
      Steps own{{"unregister itself", [me] { unregister(me); }},
                {"replace itself", [me] { install(me, gcnew<ButtonProvider>(walking->mood(), me)); }}};
      documentSteps(own, doc);
      return own;
    });
    act(mood);
  }
  static void install(const Key& key, const Ref<ButtonProvider>& provider) {
    if (key.byGuid)
      Providers::RegisterProvider(key.guid, provider);
    else
      Providers::RegisterProvider(gcnew<P::ElementIdProxy>(key.id), provider);
  }
  static void unregister(const Key& key) {
    if (key.byGuid)
      Providers::UnregisterProvider(key.guid);
    else
      Providers::UnregisterProvider(gcnew<P::ElementIdProxy>(key.id));
  }
  Mood mood;
  Key key;
};

const System::Guid parameterGuids[] = {System::Guid(0xB0770000u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
                                       System::Guid(0xB0770000u, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2)};

// Registers, replaces or unregisters the provider of a parameter, or has the host ask one what its button
// shows: the host reaches a provider through the registry, as the parameter's dialog does.
void parameterButton(Walk& w) {
  Key key{w.chance(40), 900 + static_cast<int64_t>(w.below(2)), parameterGuids[w.below(2)]};
  if (w.chance(20)) return ButtonProvider::install(key, gcnew<ButtonProvider>(w.mood(), key));
  if (w.chance(10)) return ButtonProvider::unregister(key);
  N::ADocument* doc = w.document();
  if (!doc) return;
  N::GUIDvalue guid;
  P::APIGUIDvalueProxyTypeConverter::ManagedToNative(key.guid, guid, nullptr);
  using Registry = N::ParamDefExternalButtonValueProviderRegistry;
  N::IParamDefExternalButtonValueProvider* provider =
      key.byGuid ? Registry::getProvider(guid) : Registry::getProvider(N::ElementId(key.id));
  hostCall(w, [&] {
    switch (provider ? w.below(5) : 0) {
      case 0:
        if (!key.byGuid) {
          const auto text = Registry::getButtonText(doc, N::ElementId(3), N::ElementId(key.id)).toUtf8();
          if (provider && text != "element 3") throw std::logic_error("a button shows another element's text");
        }
        break;
      case 1:
        provider->getParameterName(doc, N::ElementId(key.id));
        break;
      case 2:
        provider->getProviderId();
        break;
      case 3:
        provider->getProviderName();
        break;
      default:
        provider->shouldBeListed(doc);
    }
  });
}

// --- Set-up and clean-up ---------------------------------------------------------------------------------

void setUp() {
  Process& s = process();
  s.manager = std::make_unique<N::OrvanelClientManager>();
  s.edge = std::make_unique<N::GCurve>(N::XYZ{0, 0, 0}, N::XYZ{2, 0, 0});
  N::ModelessUIManager::Instance();  // a process-wide object, made once
}

void finish(Walk&) {
  State& s = state();
  auto manager = P::OrvanelClientManagerProxy::GetInstance();
  manager->DeregisterOrvnelClientCallback();
  manager->DeregisterStorageHelper();
  auto uis = P::ModelessUIManagerProxy::Instance();
  for (const System::Guid& id : s.uis) uis->UnregisterUI(id);
  s.uis.clear();
  for (int64_t id : {900, 901}) Providers::UnregisterProvider(gcnew<P::ElementIdProxy>(id));
  for (const System::Guid& guid : parameterGuids) Providers::UnregisterProvider(guid);
  for (const auto& options : s.centralOptions) options->Dispose();
  for (const auto& options : s.pasteOptions) options->Dispose();
  s.centralOptions.clear();
  s.pasteOptions.clear();
  if (s.linkOperations) s.linkOperations->Dispose();
  s.linkOperations = nullptr;
  s.links.clear();
  s.central.unlock();
}

// clang-format off
const bool added = addWalkPart({
    .name = "callbacks",
    .actions = {
        {"paste",                 2, paste},
        {"transact with central", 2, transactWithCentral},
        {"link operations",       2, linkOperations},
        {"link type",             2, linkType},
        {"open from cloud",       1, openFromCloud},
        {"transient elements",    1, transientElements},
        {"serialize geometry",    1, serializeGeometry},
        {"modeless UI",           2, modelessUI},
        {"external client",       3, externalClient},
        {"parameter button",      2, parameterButton},
    },
    .serverKinds = {},
    .setUp = setUp,
    .finish = finish,
});
// clang-format on

}  // namespace
}  // namespace Walking
