// The steel engine's part of the walk: the engine, the element objects it hands out and its parameter library,
// each of which may replace the engine or the library, cancel the task it runs or close its document from
// inside any of its calls. The host runs tasks, undoes and redoes steel changes and updates the steel model
// through the manager, calls the engine's other members through its wrapper, and calls the elements and the
// library it holds.
#include "faults/walk/Walk.h"
#include "tessary/native/database/steel/SteelModelInfo.h"

namespace Walking {
namespace {

using Doc = Ref<P::DocumentProxy>;
using Id = Ref<P::ElementIdProxy>;

// The element objects the host got from the engine, each its own to delete.
thread_local std::vector<std::unique_ptr<N::ISteelElement>> heldElements;
// Steel model information that add-ins own, whose members call the engine.
thread_local std::vector<Ref<P::SteelModelInfoProxy>> infos;

N::GUIDvalue nativeGuid(Walk& w) {
  N::GUIDvalue id;
  P::APIGUIDvalueProxyTypeConverter::ManagedToNative(freshGuid(w), id, nullptr);
  return id;
}

struct SteelEngine;
struct SteelLibrary;

// What every steel add-in may do from inside its calls: replace the engine, or replace or drop the library.
Steps steelSteps(const Doc& doc);

// An element of the engine: each member answers after its step.
struct SteelElement : P::ISteelElementBase {
  template <class R>
  R answer(R result) {
    nest("steel element", [] { return steelSteps(nullptr); });
    return result;
  }
  void answer() { answer(0); }
  using Guids = Ref<P::GuidList>;
  static Guids guids() { return gcnew<System::List<System::Guid>>(); }
  static Ref<P::IdList> ids() { return gcnew<System::List<Id>>(); }

  bool IsValid() override { return answer(true); }
  bool GetGraphics(bool, Ref<P::SteelElementGeometryDataProxy>) override { return answer(true); }
  Ref<P::TransformProxy> GetTrickTransform() override {
    return answer(gcnew<P::TransformProxy>(new N::Trf(N::Trf::translation({1, 0, 0})), true));
  }
  bool TransformBy(Ref<P::TransformProxy>) override { return answer(true); }
  bool SetUserDefinedPointPosition(Ref<P::XYZProxy>) override { return answer(false); }
  void UpdateFrom(Id) override { answer(); }
  Guids GetModifiers(bool) override { return answer(guids()); }
  bool IsModifierCreatedByConn() override { return answer(false); }
  Guids GetConnectionInputIds() override { return answer(Guids()); }
  bool HasNonModifierSubelements() override { return answer(true); }
  void GetSubelementsIds(Guids& subelements, Ref<P::IntList>& keys, Guids& parents) override {
    subelements = answer(guids());
    keys = gcnew<System::List<int32_t>>();
    parents = nullptr;
  }
  Id GetDriverId() override { return answer(gcnew<P::ElementIdProxy>(7)); }
  Ref<P::ParameterValueProxy> GetParameterValue(Id) override {
    return answer(gcnew<P::ParameterValueProxy>(new N::ParameterValue(2.5), true));
  }
  bool SetParameterValue(Id, Ref<P::ParameterValueProxy>) override { return answer(true); }
  bool IsParameterModifiable(Id) override { return answer(true); }
  Ref<P::CurveLoopProxy> GetCurveLoop() override { return answer(gcnew<P::CurveLoopProxy>(new N::CurveLoop, true)); }
  bool GetNormal(Ref<P::XYZProxy>& normal) override {
    normal = answer(gcnew<P::XYZProxy>(0, 0, 1));
    return true;
  }
  bool IsEditable() override { return answer(true); }
  bool IsSketchEditable() override { return answer(false); }
  bool IsSubelementOfCustomConnection(Id) override { return answer(false); }
  void ListParams(Ref<P::IdList>& params) override { params = answer(ids()); }
  void ListAllParams(Ref<P::IdList>& params) override { params = answer(Ref<P::IdList>()); }
  bool IsParameterValid(Id) override { return answer(true); }
  P::GeomObjectTypeProxy GetObjectType() override { return answer(P::GeomObjectTypeProxy::Plate); }
  int32_t GetSubelementKey() override { return answer(3); }
  void GetDeletionChildrenIds(Ref<P::IdList>& children) override { children = answer(ids()); }
  System::Guid GetConnectionTypeGuid() override { return answer(System::Guid()); }
  Guids GetConnectedElementsUids() override { return answer(guids()); }
  void ElementHardChanged() override { answer(); }
  void GetGripPoints(Ref<P::GripPointMap>& points) override {
    points = answer(gcnew<System::Dictionary<System::Guid, Ref<P::XYZProxy>>>());
  }
};

// The engine's library of parameter keys.
struct SteelLibrary : P::ISteelModelLibraryBase {
  using Type = P::SteelElementParamTypeProxy;
  Ref<System::IList<String>> GetKeys(Type, Doc doc, Ref<P::KeyGuidList>) override {
    nest("steel library", [&] { return steelSteps(doc); });
    auto keys = gcnew<System::List<String>>();
    keys->Add("M20");
    return keys;
  }
  Ref<System::IList<int32_t>> GetIntKeys(Type, Doc doc, Ref<P::KeyGuidList>) override {
    nest("steel library", [&] { return steelSteps(doc); });
    return nullptr;
  }
  String GetParamDescription(Type, int32_t) override {
    nest("steel library", [] { return steelSteps(nullptr); });
    return "grade";
  }
  String GetParamDescription(Type, String key) override {
    nest("steel library", [] { return steelSteps(nullptr); });
    return key;
  }
};

// An engine that answers each task with a block of its own and checks that it is asked to free only that.
// Every member takes its step in heard; those of a task may also cancel it.
struct SteelEngine : SteelTesting::Engine {
  void heard(const char* slot, const Doc& doc) override {
    nest("steel engine", [&] {
      Steps own = steelSteps(doc);
      Walk& w = *walking;
      bool ofTask = std::strcmp(slot, "ExecuteTask") == 0 || std::strcmp(slot, "TaskExecuted") == 0;
      if (ofTask && doc && doc->get_IsValidObject()) {
        N::ADocument* native = doc->getNativeObjectAsADocument();
        N::GUIDvalue id = task;
        own.push_back({"cancel the task", [&w, native, id] {
                         if (w.alive(native)) w.expect<N::ArgumentException>([&] { w.steel.cancelTask(native, id); });
                       }});
      }
      return own;
    });
  }
  void ExecuteTask(Doc doc, System::Guid id, void* data, int32_t size, void*& response,
                   int32_t& responseSize) override {
    P::APIGUIDvalueProxyTypeConverter::ManagedToNative(id, task, nullptr);
    Engine::ExecuteTask(doc, id, data, size, response, responseSize);
    response = answer;
    responseSize = sizeof answer;
  }
  void TaskExecuted(Doc doc, System::Guid id, int32_t size, void* data, Ref<P::IdSet> graphics,
                    Ref<P::HistoryDataList> history) override {
    P::APIGUIDvalueProxyTypeConverter::ManagedToNative(id, task, nullptr);
    Engine::TaskExecuted(doc, id, size, data, graphics, history);
    if (data && data != answer) noteFault("a steel engine was told of another engine's task");
  }
  void FreeBuffer(void* buffer) override {
    Engine::FreeBuffer(buffer);
    if (buffer != answer) noteFault("a steel engine was asked to free another engine's block");
  }
  Ref<P::ISteelElementBase> GetObject(Doc doc, System::Guid uid) override {
    Engine::GetObject(doc, uid);
    return ++asked % 5 ? gcnew<SteelElement>() : nullptr;
  }
  // A wrong call of the host's: the engine would only see it as garbage, so the walk reports it itself.
  static void noteFault(const char* what) {
    if (walking && walking->failure.empty()) walking->failure = walking->where() + ": " + what;
  }
  char answer[16] = {};
  N::GUIDvalue task{};
  int asked = 0;
};

void replaceEngine() { P::SteelModelManagerProxy::GetInstance()->RegisterExtModelCallback(gcnew<SteelEngine>()); }

Steps steelSteps(const Doc& doc) {
  Walk& w = *walking;
  Steps own{{"replace the engine", replaceEngine},
            {"replace the library",
             [] { P::SteelModelManagerProxy::GetInstance()->RegisterExtModelLibrary(gcnew<SteelLibrary>()); }},
            {"unregister the library", [] { P::SteelModelManagerProxy::GetInstance()->UnregisterExtModelLibrary(); }},
            {"dispose steel model information", [&w] {
               if (!infos.empty()) w.pick(infos)->Dispose();
             }}};
  if (doc && doc->get_IsValidObject()) {
    N::ADocument* native = doc->getNativeObjectAsADocument();
    own.push_back({"add a steel undo item", [&w, native] {
                     if (w.alive(native)) w.steel.createSteelElementsUndoItem(native, nativeGuid(w));
                   }});
  }
  documentSteps(own, doc);
  return own;
}

N::SteelModelManager& engineReady(Walk& w) {
  if (!w.steel.getModelCallback() || w.chance(10)) replaceEngine();
  return w.steel;
}

// --- The actions -------------------------------------------------------------------------------------------

// Queues a steel task on a document and has the engine execute it; the engine may be replaced meanwhile.
void steelTask(Walk& w) {
  N::ADocument* doc = w.document();
  if (!doc) return;
  N::SteelModelManager& steel = engineReady(w);
  N::GUIDvalue task = nativeGuid(w);
  steel.enqueueTask(doc, task, N::AString(L"walk"), N::AString(L"data"));
  // The engine's failure reaches the host; a task cancelled from inside is gone.
  w.expect<N::ExternalApplicationException, N::ArgumentException, N::InvalidOperationException>(
      [&] { steel.executeTask(doc, task); });
}

// Undoes or redoes the latest steel change of a document, or has the engine update the document's steel model.
void steelChange(Walk& w) {
  N::ADocument* doc = w.document();
  if (!doc) return;
  N::SteelModelManager& steel = engineReady(w);
  w.expect<N::ExternalApplicationException>([&] {
    switch (w.below(3)) {
      case 0:
        if (w.chance(60)) steel.createSteelElementsUndoItem(doc, nativeGuid(w));
        steel.undo(doc);
        break;
      case 1:
        steel.redo(doc);
        break;
      default:
        if (w.chance(50)) return N::SteelModelInfo(doc).updateSteelModel(doc);
        if (infos.size() < 3 || w.chance(20)) {
          Ref<P::SteelModelInfoProxy> info;  // the document's own, or one of the add-in's
          if (w.chance(50))
            P::InternalAPITypeConverter::NativeToManaged(N::SteelModelInfo::create(doc), info);
          else
            info = gcnew<P::SteelModelInfoProxy>(new N::SteelModelInfo(doc), true);
          infos.push_back(info);
          if (infos.size() > 3) w.dropOne(infos);
        }
        Ref<P::SteelModelInfoProxy> info = w.pick(infos);
        // Information of another document refuses; disposed information reads dead.
        w.expect<P::ArgumentExceptionProxy, P::InvalidObjectExceptionProxy, P::ExternalApplicationExceptionProxy>(
            [&] { info->UpdateSteelModel(P::documentProxyOf(doc)); });
    }
  });
}

// Calls one of the engine's members through its wrapper, as an add-in holding the manager's engine would;
// native code that holds the engine for the call makes its replacement wait for the call's end.
void steelEngineCall(Walk& w) {
  N::ADocument* native = w.document();
  if (!native) return;
  N::SteelModelManager& steel = engineReady(w);
  Doc doc = P::documentProxyOf(native);
  auto id = [](int64_t n) { return gcnew<P::ElementIdProxy>(n); };
  auto idSet = [&] {
    auto set = gcnew<System::HashSet<Id>>();
    set->Add(id(3));
    return set;
  };
  auto idList = [&] { return SteelTesting::listOf<Id>({id(3), id(4)}); };
  auto guidList = [&] { return SteelTesting::listOf<System::Guid>({freshGuid(w)}); };
  auto pick = [] { return gcnew<P::ReferenceProxy>(new N::Pick(N::ElementId(3)), true); };
  auto refs = [&] { return SteelTesting::listOf({pick()}); };
  auto loops = [] { return gcnew<System::List<Ref<P::CurveLoopProxy>>>(); };
  auto point = [] { return gcnew<P::XYZProxy>(1, 2, 3); };
  auto idToGuid = [] { return gcnew<System::Dictionary<Id, System::Guid>>(); };
  System::Guid uid = freshGuid(w);
  using Wrapper = Ref<P::ISteelModelCallbackNativeWrapper>;
  using Call = std::function<void(const Wrapper&)>;
  const Call calls[] = {
      [&](const Wrapper& e) { e->GetObject(doc, uid); },
      [&](const Wrapper& e) { e->ElementsDeleted(doc, idList(), guidList()); },
      [&](const Wrapper& e) { e->OnCopyElements(doc, idSet(), uid); },
      [&](const Wrapper& e) { e->InitializeTargetDoc(doc, uid); },
      [&](const Wrapper& e) { e->OnPasteElements(doc, uid, gcnew<System::Dictionary<Id, Id>>()); },
      [&](const Wrapper& e) { e->SplitElement(doc, id(5), id(6), idToGuid()); },
      [&](const Wrapper& e) {
        Ref<P::IdToGuidDictionary> disconnected;
        e->DisconnectFabricationModelElements(doc, id(5), disconnected);
      },
      [&](const Wrapper& e) { e->RollbackFailedFabricationElementDisconnect(doc, id(5), idToGuid()); },
      [&](const Wrapper& e) { e->SetForceSyncExecution(doc, true); },
      [&](const Wrapper& e) { e->LoadSteelEngine(); },
      [&](const Wrapper& e) {
        e->OnReplaceDummyParents(doc, id(5), false, gcnew<System::Dictionary<System::Guid, System::Guid>>());
      },
      [&](const Wrapper& e) { e->AfterReplaceDummyParents(doc); },
      [&](const Wrapper& e) { e->OnCutWillBeDestroyed(uid); },
      [&](const Wrapper& e) { e->StartPasteEditMode(doc); },
      [&](const Wrapper& e) { e->StartDragging(doc); },
      [&](const Wrapper& e) { e->EndDragging(doc); },
      [&](const Wrapper& e) { e->ReloadLatest(doc, "central", 2); },
      [&](const Wrapper& e) { e->PrepareForCheckin(doc); },
      [&](const Wrapper& e) { e->CheckinEnded(doc); },
      [&](const Wrapper& e) { e->ProjectBecomesCentral(doc); },
      [&](const Wrapper& e) { e->UpdateExternalModel(doc); },
      [&](const Wrapper& e) { e->SaveModelData(doc); },
      [&](const Wrapper& e) {
        Ref<P::PlaneList> planes;
        e->GetBeamModifiersGeometry(doc, id(5), planes);
      },
      [&](const Wrapper& e) {
        int32_t sub = 0;
        e->CreateExternalElement(doc, id(5), P::GeomObjectTypeProxy::Plate, refs(), point(), sub);
      },
      [&](const Wrapper& e) {
        int32_t sub = 0;
        e->CreateExternalElement(doc, id(5), P::GeomObjectTypeProxy::Weld, loops(), refs(), point(), sub);
      },
      [&](const Wrapper& e) {
        e->CreateExternalElement(doc, id(5), P::GeomObjectTypeProxy::Beam, SteelTesting::listOf({point()}), guidList());
      },
      [&](const Wrapper& e) {
        void* data = nullptr;
        int32_t size = 0;
        String hash;
        System::Guid unique;
        Ref<P::IntList> rejected;
        e->CreateUserConnectionTemplate(doc, id(5), refs(), refs(), true, data, size, hash, unique, rejected);
      },
      [&](const Wrapper& e) { e->DelayedPropagationStarted(doc); },
      [&](const Wrapper& e) { e->DelayedPropagationEnded(doc); },
      [&](const Wrapper& e) { e->AddFabricationDataFromUpgrader(doc, idSet()); },
      [&](const Wrapper& e) { e->AddFabricationData(doc, idList(), false); },
      [&](const Wrapper& e) { e->IsInputElementForADetailedConnection(doc, id(5)); },
      [&](const Wrapper& e) { e->BreakConnection(doc, id(5)); },
      [&](const Wrapper& e) { e->ConnectionTypeOrInputChanged(doc, id(5), true); },
      [&](const Wrapper& e) { e->ExecuteDelayedTask(doc); },
      [&](const Wrapper& e) { e->ExecuteConnectionUpdate(doc, "connection", "data"); },
      [&](const Wrapper& e) { e->IsAnyTaskInProgress(doc); },
      [&](const Wrapper& e) {
        Ref<P::IdSet> ids;
        e->GetElementsToCheckout(doc, ids);
      },
      [&](const Wrapper& e) { e->GetCodeCheckStatus(doc, id(5)); },
      [&](const Wrapper& e) {
        e->CreateUndoItemForSteelElementsChanges(doc, true, P::TransactionStatusProxy::Committed);
      },
      [&](const Wrapper& e) { e->OnUndo(doc, uid); },
      [&](const Wrapper& e) { e->OnRedo(doc, uid); },
      [&](const Wrapper& e) { e->AreChangesRegistered(doc); },
      [&](const Wrapper& e) {
        Id parent;
        int32_t key = 0;
        e->GetSubelementInfo(doc, uid, parent, key);
      },
      [&](const Wrapper& e) { e->ClearUndoItemInfo(doc, uid); },
      [&](const Wrapper& e) { e->RequestSteelModelUpdateOnUpgrader(doc, uid); },
      [&](const Wrapper& e) {
        Ref<P::IdSet> temporary;
        e->CreatePreviewDetailedConnection(doc, pick(), temporary);
      },
      [&](const Wrapper& e) { e->ConnectionOverrideParametersChanged(doc, id(5)); },
      [&](const Wrapper& e) {
        void* params = nullptr;
        e->GetDetailedParametersBuffer(doc, id(5), params);
      },
      [&](const Wrapper& e) {
        void* data = nullptr;
        int32_t size = 0;
        e->GetTaskData(doc, uid, data, size);
      },
      [&](const Wrapper& e) {
        wchar_t data[] = L"walk";
        void* response = nullptr;
        int32_t size = 0;
        e->ExecuteTask(doc, uid, data, sizeof data, response, size);
      },
      [&](const Wrapper& e) {
        e->TaskExecuted(doc, uid, 0, nullptr, idSet(),
                        gcnew<System::List<Ref<P::SteelElementGeometryHistoryDataProxy>>>());
      },
      [&](const Wrapper& e) { e->IsElementCalculating(doc, id(5)); },
      [&](const Wrapper& e) { e->IsElementAboutToBeCalculated(doc, id(5)); },
      [&](const Wrapper& e) { e->PropagateConnection(doc, id(5)); },
      [&](const Wrapper& e) { e->TaskExists(doc, uid); },
      [&](const Wrapper& e) {
        e->ModifyExternalObject(doc, uid, refs(), P::GeomObjectTypeProxy::Plate, loops(), point());
      },
      [&](const Wrapper& e) { e->AddConnectionIdRequiringRefresh(doc, id(5)); },
      [&](const Wrapper& e) { e->ExcludeFromConnectionAndCreateTessaryElements(doc, id(5), refs()); },
      [&](const Wrapper& e) { e->MaterialWasRemoved(doc, id(5)); },
  };
  const Call& call = calls[w.below(std::size(calls))];
  auto engine = gcnew<P::ISteelModelCallbackNativeWrapper>(steel.getModelCallback());
  // The engine's failure; the document or the engine gone before the wrapper reached it.
  w.expect<P::ExternalApplicationExceptionProxy, P::InvalidObjectExceptionProxy>([&] {
    if (w.chance(50)) {
      N::NativeOperationScope held;
      call(engine);
    } else {
      call(engine);
    }
  });
}

// Asks the engine for an element object and keeps it, or calls a member of one the host holds, or lets one go.
void steelElement(Walk& w) {
  if (heldElements.empty() || (heldElements.size() < 4 && w.chance(30))) {
    N::ADocument* doc = w.document();
    if (!doc) return;
    N::SteelModelManager& steel = engineReady(w);
    w.expect<N::ExternalApplicationException>([&] {
      N::NativeOperationScope held;
      if (N::ISteelElement* element = steel.getModelCallback()->getObject(doc, nativeGuid(w)))
        heldElements.emplace_back(element);
    });
    return;
  }
  if (w.chance(15)) return w.dropOne(heldElements);
  // Out of the list for the call, so that a step of the walk inside it can't delete the element under it.
  std::unique_ptr<N::ISteelElement> element = w.takeOne(heldElements);
  N::ISteelElement& e = *element;
  N::ElementId param(4);
  using Call = std::function<void()>;
  const Call calls[] = {
      [&] { e.isValid(); },
      [&] {
        N::SteelElementGeometryData data(nativeGuid(w));
        e.getGraphics(w.chance(50), w.chance(50) ? &data : nullptr);
      },
      [&] {
        if (N::Trf* trick = e.getTrickTransform(); trick && trick->getOrigin().x != 1)
          throw std::logic_error("a steel element's transform reads another");
      },
      [&] {
        e.transformBy(N::Trf::translation({0, 1, 0}));
      },
      [&] {
        e.setUserDefinedPointPosition({1, 1, 1});
      },
      [&] { e.updateFrom(N::ElementId(9)); },
      [&] { e.getModifiers(true); },
      [&] { e.isModifierCreatedByConn(); },
      [&] { e.getConnectionInputIds(); },
      [&] { e.hasNonModifierSubelements(); },
      [&] {
        N::Arr<N::GUIDvalue> subelements, parents;
        N::Arr<int> keys;
        e.getSubelementsIds(&subelements, &keys, &parents);  // native callers always pass the three targets
      },
      [&] { e.getDriverId(); },
      [&] {
        if (N::ParameterValue* value = e.getParameterValue(param); value && value->getValue() != 2.5)
          throw std::logic_error("a steel element's parameter reads another value");
      },
      [&] {
        N::ParameterValue value(1.0);
        e.setParameterValue(param, &value);
      },
      [&] { e.isParameterModifiable(param); },
      [&] {
        if (N::CurveLoop* loop = e.getCurveLoop()) (void)loop->size();
      },
      [&] {
        N::XYZ normal;
        e.getNormal(&normal);
      },
      [&] { e.isEditable(); },
      [&] { e.isSketchEditable(); },
      [&] { e.isSubelementOfCustomConnection(N::ElementId(9)); },
      [&] {
        N::Arr<N::ElementId> params;
        e.listParams(&params);
      },
      [&] {
        N::Arr<N::ElementId> params;
        e.listAllParams(&params);
      },
      [&] { e.isParameterValid(param); },
      [&] { e.getObjectType(); },
      [&] { e.getSubelementKey(); },
      [&] {
        N::Arr<N::ElementId> children;
        e.getDeletionChildrenIds(&children);
      },
      [&] { e.getConnectionTypeGuid(); },
      [&] { e.getConnectedElementsUids(); },
      [&] { e.elementHardChanged(); },
      [&] {
        N::GuidToPointMap points;
        e.getGripPoints(&points);
      },
  };
  // The element's failure reaches the host.
  w.expect<N::ExternalApplicationException>(calls[w.below(std::size(calls))]);
  heldElements.push_back(std::move(element));
}

// Registers a library, or asks the registered one for keys and descriptions.
void steelLibrary(Walk& w) {
  if (!w.steel.getExtModelLibrary() || w.chance(10))
    P::SteelModelManagerProxy::GetInstance()->RegisterExtModelLibrary(gcnew<SteelLibrary>());
  N::ISteelModelLibrary* library = w.steel.getExtModelLibrary();
  N::ADocument* doc = w.document();
  const auto type = N::SteelElementParamType::ParamBoltGrade;
  N::Arr<N::GUIDvalue> ids;
  ids.appendOne(nativeGuid(w));
  // The library's failure reaches the host.
  w.expect<N::ExternalApplicationException>([&] {
    switch (w.below(4)) {
      case 0:
        library->getKeys(type, doc, ids);
        break;
      case 1:
        library->getIntKeys(type, doc, ids);
        break;
      case 2:
        library->getParamDescription(type, 3);
        break;
      default:
        if (library->getParamDescription(type, N::AString(L"M20")).toUtf8() != "M20")
          throw std::logic_error("a library's description reads another");
    }
  });
}

void finish(Walk& w) {
  heldElements.clear();
  infos.clear();
  w.steel.unregisterExtModelLibrary();
}

// clang-format off
const bool added = addWalkPart({
    .name = "steel",
    .actions = {{"steel task",        2, steelTask},
                {"steel change",      1, steelChange},
                {"steel engine call", 2, steelEngineCall},
                {"steel element",     2, steelElement},
                {"steel library",     1, steelLibrary}},
    .serverKinds = {},
    .finish = finish,
});
// clang-format on

}  // namespace
}  // namespace Walking
