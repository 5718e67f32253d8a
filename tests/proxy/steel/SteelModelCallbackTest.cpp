/*
 * Sends calls across the border between native code and a managed steel engine, and checks
 * arguments, results and failures on the way. The fixture turns one engine into a native callback,
 * the bridge, and puts a managed wrapper on top of it. Calls on the bridge test the step from
 * native to managed, while calls on the wrapper make the full round trip. The engine records each
 * call as text and answers from its fields, so a test sets a field, makes a call and compares.
 * Steel elements that the engine hands out are tested the same way, with a stub whose fields are
 * its answers. Null gets the most attention, as it can mean an empty result, an untouched target
 * or a refusal.
 */
#include <gtest/gtest.h>

#include <functional>

#include "proxy/steel/SteelEngine.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

using namespace SteelTesting;

namespace {

// A managed engine behind its bridge, and a wrapper over that bridge: a call through the wrapper crosses to
// native code and back, so every argument is converted twice and must arrive as it was sent.
class SteelCallback : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is shared between tests, and later checks expect no entry or exactly one, so
    // each test starts with it empty.
    N::JournalData::clearComments();
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(document, doc);
    N::ISteelModelCallback* native = nullptr;
    P::InternalAPITypeConverter::ManagedToNative(Ref<P::ISteelModelCallbackBase>(engine), native, nullptr);
    // The fixture owns the native callback. The wrapper made next just refers to it, which is why
    // destroying the bridge later leaves the wrapper dead.
    bridge.acquire(native);
    wrapper = gcnew<P::ISteelModelCallbackNativeWrapper>(native);
  }

  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::DocumentProxy> doc;
  // Created with the fixture's fields, so it exists before SetUp converts it. Tests steer the
  // bridge by changing its fields afterwards, since the bridge refers to this same object.
  Ref<Engine> engine = gcnew<Engine>();
  N::Owner<N::ISteelModelCallback> bridge;
  Ref<P::ISteelModelCallbackNativeWrapper> wrapper;
};

// The proxy refers to the caller's pick. The non-const reference keeps a temporary from being
// passed, as it would be gone before the proxy is used.
Ref<P::ReferenceProxy> pick(N::Pick& p) { return gcnew<P::ReferenceProxy>(&p); }

}  // namespace

TEST_F(SteelCallback, EveryArgumentCrossesBothWaysInItsPlace) {
  // The numbers differ from one argument to the next, so two values that trade places change the
  // recorded text.
  N::Pick first(N::ElementId(11)), second(N::ElementId(12));
  auto picks = listOf<Ref<P::ReferenceProxy>>({pick(first), pick(second)});
  N::CurveLoop loop;
  loop.append(N::GCurve({0, 0, 0}, {1, 0, 0}));
  auto loops = listOf<Ref<P::CurveLoopProxy>>({gcnew<P::CurveLoopProxy>(&loop)});
  auto point = gcnew<P::XYZProxy>(1, 2, 3);
  auto idToGuid = gcnew<System::Dictionary<Ref<P::ElementIdProxy>, Guid>>();
  idToGuid->Add(id(5), guid(6));
  auto guidToGuid = gcnew<System::Dictionary<Guid, Guid>>();
  guidToGuid->Add(guid(1), guid(2));
  auto ids = [](std::initializer_list<int64_t> values) {
    auto set = gcnew<System::HashSet<Ref<P::ElementIdProxy>>>();
    for (int64_t v : values) set->Add(id(v));
    return set;
  };
  auto history = listOf<Ref<P::SteelElementGeometryHistoryDataProxy>>({});
  auto w = wrapper;
  // Each case pairs one wrapper call with the text the engine must record for it. Prefixes tell
  // the kinds apart: g6 is a guid, r11 a pick, c1 a curve loop with one curve and b2 the second
  // test block.
  struct Case {
    std::function<void()> send;
    std::string received;
  } cases[] = {
      {[&] {
         w->ElementsDeleted(doc, listOf({id(1), id(2)}), listOf({guid(3), guid(4)}));
       },
       "ElementsDeleted(Tower,[1,2],[g3,g4])"},
      {[&] {
         w->OnCopyElements(doc, ids({7, 8}), guid(9));
       },
       "OnCopyElements(Tower,[7,8],g9)"},
      {[&] { w->InitializeTargetDoc(doc, guid(5)); }, "InitializeTargetDoc(Tower,g5)"},
      {[&] { w->SplitElement(doc, id(21), id(22), idToGuid); }, "SplitElement(Tower,21,22,{5:g6})"},
      {[&] { w->RollbackFailedFabricationElementDisconnect(doc, id(23), idToGuid); },
       "RollbackFailedFabricationElementDisconnect(Tower,23,{5:g6})"},
      {[&] { w->SetForceSyncExecution(doc, true); }, "SetForceSyncExecution(Tower,t)"},
      {[&] { w->LoadSteelEngine(); }, "LoadSteelEngine()"},
      {[&] { w->OnReplaceDummyParents(doc, id(31), false, guidToGuid); }, "OnReplaceDummyParents(Tower,31,f,{g1:g2})"},
      {[&] { w->OnCutWillBeDestroyed(guid(13)); }, "OnCutWillBeDestroyed(g13)"},
      {[&] { w->ReloadLatest(doc, "central", 17); }, "ReloadLatest(Tower,'central',17)"},
      {[&] {
         // The call needs this output variable, but the recorded text holds just the inputs.
         int32_t sub = 0;
         w->CreateExternalElement(doc, id(41), P::GeomObjectTypeProxy::Plate, picks, point, sub);
       },
       "CreateExternalElement(Tower,41,T2,[r11,r12],(1,2,3))"},
      {[&] {
         // This overload takes the loops before the picks, and the text must show them in that
         // order.
         int32_t sub = 0;
         w->CreateExternalElement(doc, id(42), P::GeomObjectTypeProxy::Weld, loops, picks, point, sub);
       },
       "CreateExternalElement(Tower,42,T7,[c1],[r11,r12],(1,2,3))"},
      {[&] {
         // The argument types select a third overload, with points and guids and no output
         // parameter.
         w->CreateExternalElement(doc, id(43), P::GeomObjectTypeProxy::CustomJoint,
                                  listOf({gcnew<P::XYZProxy>(4, 5, 6)}), listOf({guid(44)}));
       },
       "CreateExternalElement(Tower,43,T17,[(4,5,6)],[g44])"},
      {[&] { w->ConnectionTypeOrInputChanged(doc, id(35), true); }, "ConnectionTypeOrInputChanged(Tower,35,t)"},
      {[&] { w->ExecuteConnectionUpdate(doc, "uid", "data"); }, "ExecuteConnectionUpdate(Tower,'uid','data')"},
      {[&] { w->CreateUndoItemForSteelElementsChanges(doc, true, P::TransactionStatusProxy::RolledBack); },
       "CreateUndoItemForSteelElementsChanges(Tower,t,S2)"},
      {[&] { w->AddFabricationData(doc, listOf({id(3)}), false); }, "AddFabricationData(Tower,[3],f)"},
      {[&] {
         void* response = nullptr;
         int32_t size = 0;
         w->ExecuteTask(doc, guid(52), blocks[2], 16, response, size);
       },
       "ExecuteTask(Tower,g52,b2,16)"},
      {[&] { w->TaskExecuted(doc, guid(53), 16, blocks[3], ids({1}), history); },
       "TaskExecuted(Tower,g53,16,b3,[1],[])"},
      {[&] { w->ModifyExternalObject(doc, guid(58), picks, P::GeomObjectTypeProxy::Beam, loops, point); },
       "ModifyExternalObject(Tower,g58,[r11,r12],T1,[c1],(1,2,3))"},
      {[&] { w->ExcludeFromConnectionAndCreateTessaryElements(doc, id(60), picks); },
       "ExcludeFromConnectionAndCreateTessaryElements(Tower,60,[r11,r12])"},
      {[&] { w->MaterialWasRemoved(doc, id(61)); }, "MaterialWasRemoved(Tower,61)"},
  };
  for (const Case& c : cases) {
    // Without this, a call that never reached the engine could be judged by text left over from an
    // earlier call.
    engine->last.clear();
    c.send();
    EXPECT_EQ(engine->last, c.received);
  }
}

TEST_F(SteelCallback, OutParametersComeBackInOrderWithTheResultLast) {
  // These fields are the engine's answer: block 5, size 64 and the result false. The outputs must
  // arrive even though the result is false.
  engine->block = blocks[5];
  engine->number = 64;
  engine->yes = false;
  void* data = nullptr;
  int32_t size = 0;
  String hash;
  Guid unique;
  Ref<P::IntList> rejected;
  N::Pick member(N::ElementId(3));
  auto picks = listOf<Ref<P::ReferenceProxy>>({pick(member)});
  // Five outputs follow the inputs. One pick list has a member and the other is empty, so the
  // recorded [r3],[] shows that they kept their places.
  EXPECT_FALSE(wrapper->CreateUserConnectionTemplate(doc, id(27), picks, listOf<Ref<P::ReferenceProxy>>({}), true, data,
                                                     size, hash, unique, rejected));
  EXPECT_EQ(engine->last, "CreateUserConnectionTemplate(Tower,27,[r3],[],t)");
  EXPECT_EQ(data, blocks[5]) << "the engine's block, by address";
  EXPECT_EQ(size, 64);
  EXPECT_EQ(text(hash), "'hash'");
  EXPECT_EQ(text(unique), "g77");
  EXPECT_EQ(text(rejected), "[3,1]");

  // Natively: an id the engine leaves null keeps the caller's value; the key is stored whatever it is.
  N::ElementId parent(5);
  // Starts at a value the engine will not send, so the 64 read below must have been written by the
  // call.
  int key = -1;
  engine->parent = nullptr;
  bridge->getSubelementInfo(document, nativeGuid(45), &parent, &key);
  EXPECT_EQ(parent.value(), 5);
  EXPECT_EQ(key, 64);
  engine->parent = id(450);
  bridge->getSubelementInfo(document, nativeGuid(45), &parent, &key);
  EXPECT_EQ(parent.value(), 450);

  // A container is appended to, and a null one leaves it as it was.
  N::PlaneList planes;
  // The height z marks where a plane came from: 1 is the caller's, 2 and 3 are the engine's. The
  // checks below use it to show that the engine's planes were added behind the caller's, in order.
  N::Owner<N::Plane> mine(new N::Plane({0, 0, 1}, {0, 0, 1}));
  planes.appendOne(mine);
  // The engine has no plane list yet, so this call must leave the caller's single plane in place.
  bridge->getBeamModifiersGeometry(document, N::ElementId(23), &planes);
  EXPECT_EQ(planes.size(), 1);
  N::Plane a({0, 0, 2}, {0, 0, 1}), b({0, 0, 3}, {0, 0, 1});
  engine->planes = listOf({gcnew<P::PlaneProxy>(&a), gcnew<P::PlaneProxy>(&b)});
  bridge->getBeamModifiersGeometry(document, N::ElementId(23), &planes);
  ASSERT_EQ(planes.size(), 3);
  EXPECT_EQ(planes[0]->getOrigin().z, 1);
  EXPECT_EQ(planes[2]->getOrigin().z, 3);
  EXPECT_NE(planes[1].get(), &a) << "copies";
}

TEST_F(SteelCallback, NullOutAnswersLeaveTheCallersTargetsAndHistoryHolesReadNull) {
  // Null answers for the hash and the rejected positions. The block, its size and the guid are
  // still stored, so one call can leave some targets alone and fill others.
  engine->hash = String();
  engine->positions = nullptr;
  engine->block = blocks[1];
  engine->number = 8;
  void* data = nullptr;
  int size = 0;
  N::AString hash(L"mine");
  N::GUIDvalue unique{};
  N::Arr<int> rejected;
  // A value from the caller, to show that a null list neither clears the array nor adds to it.
  rejected.appendOne(7);
  N::PickList none;
  bridge->createUserConnectionTemplate(document, N::ElementId(1), none, none, false, &data, &size, &hash, &unique,
                                       &rejected);
  EXPECT_EQ(hash.toUtf8(), "mine");
  EXPECT_EQ(rejected.size(), 1);
  EXPECT_EQ(data, blocks[1]);
  EXPECT_EQ(size, 8);
  EXPECT_TRUE(unique == nativeGuid(77));

  N::IdSet checkout;
  checkout.insert(N::ElementId(5));
  // The engine has no id set at this point, so the caller's one id stays. The second call answers
  // with id 6 and brings the count to 2.
  bridge->getElementsToCheckout(document, &checkout);
  EXPECT_EQ(checkout.size(), 1u);
  auto answer = gcnew<System::HashSet<Ref<P::ElementIdProxy>>>();
  answer->Add(id(6));
  engine->idSet = answer;
  bridge->getElementsToCheckout(document, &checkout);
  EXPECT_EQ(checkout.size(), 2u) << "inserted beside what the caller had";

  N::HistoryDataList history;
  // The second owner is empty and becomes a gap in the array. The engine must see null in that
  // position, because dropping the gap would shift the entries after it.
  N::Owner<N::SteelElementGeometryHistoryData> kept(new N::SteelElementGeometryHistoryData(nativeGuid(3))), hole;
  history.appendOne(kept);
  history.appendOne(hole);
  bridge->taskExecuted(document, nativeGuid(53), 0, nullptr, N::IdSet(), history);
  EXPECT_EQ(engine->last, "TaskExecuted(Tower,g53,0,p0,[],[hg3,null])");
  EXPECT_NE(history[0].get(), nullptr) << "the array keeps its objects";
}

TEST_F(SteelCallback, ABridgeWhoseObjectIsGoneRefusesWithItsInterfaceNameUnjournaled) {
  // Built on a null reference, this bridge has no managed object behind it from the start. The two
  // structs below do the same for elements and libraries.
  struct GoneEngine : P::ISteelModelCallbackBridge {
    GoneEngine() : ISteelModelCallbackBridge(Ref<P::ISteelModelCallbackBase>()) {}
  } gone;
  struct GoneElement : P::ISteelElementBridge {
    GoneElement() : ISteelElementBridge(Ref<P::ISteelElementBase>()) {}
  } goneElement;
  struct GoneLibrary : P::ISteelModelLibraryBridge {
    GoneLibrary() : ISteelModelLibraryBridge(Ref<P::ISteelModelLibraryBase>()) {}
  } goneLibrary;
  N::Arr<N::GUIDvalue> keys;
  struct Case {
    std::function<void()> call;
    std::string interfaceName;
  } cases[] = {
      {[&] { gone.loadSteelEngine(); }, "ISteelModelCallback"},
      {[&] { gone.addFabricationData(document, N::Arr<N::ElementId>(), false); }, "ISteelModelCallback"},
      {[&] { goneElement.getDriverId(); }, "ISteelElement"},
      {[&] { goneLibrary.getKeys(N::SteelElementParamType::ParamCoating, document, keys); }, "ISteelModelLibrary"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Reaching this line means that the bridge accepted the call, which would otherwise pass
      // unnoticed.
      ADD_FAILURE() << c.interfaceName << ": no exception";
    } catch (const N::InvalidExternalObjectException& e) {
      // The message must name the interface and not the bridge class, for example ISteelElement
      // for the element bridge.
      EXPECT_EQ(e.getMessage(), "The managed instance of the " + c.interfaceName + " interface is not valid.");
    }
  }
  // Differs from an exception thrown by the engine, which leaves one journal entry. A refusal by
  // the bridge leaves none.
  EXPECT_TRUE(N::JournalData::comments().empty());
}

TEST_F(SteelCallback, DictionariesPassedByReferenceAreCopiesAndOnlyTheOutOneIsWrittenBack) {
  N::IdToIdMap pasted;
  // One entry going in and one coming out: the engine adds to the dictionary it is given, and that
  // must not show here.
  pasted[N::ElementId(1)] = N::ElementId(2);
  bridge->onPasteElements(document, nativeGuid(5), pasted);
  EXPECT_EQ(pasted.size(), 1u) << "what the engine added stays with it";
  N::IdToGuidMap split;
  bridge->splitElement(document, N::ElementId(1), N::ElementId(2), split);
  EXPECT_EQ(split.size(), 0u);

  N::IdToGuidMap disconnected;
  disconnected[N::ElementId(1)] = nativeGuid(1);
  // A null answer leaves the caller's map as it was. The next answer holds a different key, so the
  // map grows to 2 entries and keeps the old one.
  engine->disconnected = nullptr;
  bridge->disconnectFabricationModelElements(document, N::ElementId(7), &disconnected);
  EXPECT_EQ(disconnected.size(), 1u);
  auto answer = gcnew<System::Dictionary<Ref<P::ElementIdProxy>, Guid>>();
  answer->Add(id(2), guid(2));
  engine->disconnected = answer;
  bridge->disconnectFabricationModelElements(document, N::ElementId(7), &disconnected);
  EXPECT_EQ(disconnected.size(), 2u);
}

TEST_F(SteelCallback, NullResultsGiveEmptyValuesAndBlocksCrossByAddress) {
  // A null list becomes an empty native array, so native callers have no null result to handle.
  engine->fabricated = nullptr;
  EXPECT_EQ(bridge->addFabricationData(document, N::Arr<N::ElementId>(), true).size(), 0);
  engine->fabricated = listOf({id(4), id(5)});
  EXPECT_EQ(bridge->addFabricationData(document, N::Arr<N::ElementId>(), true).size(), 2);

  engine->block = blocks[6];
  void* response = nullptr;
  int size = 0;
  // Block 1 goes in and block 6 comes out. Using two blocks shows that the response is the
  // engine's own and not the input handed back.
  bridge->executeTask(document, nativeGuid(1), blocks[1], 16, &response, &size);
  EXPECT_EQ(engine->last, "ExecuteTask(Tower,g1,b1,16)");
  EXPECT_EQ(response, blocks[6]);
  bridge->freeBuffer(response);
  ASSERT_EQ(engine->freed.size(), 1u);
  // The engine must get back the very address it gave out, since it can free its block by nothing
  // else.
  EXPECT_EQ(engine->freed[0], blocks[6]);
  void* params = nullptr;
  // A negative size is not turned into 0 or an error, and the block is still handed over with it.
  engine->number = -3;
  EXPECT_EQ(bridge->getDetailedParametersBuffer(document, N::ElementId(1), &params), -3) << "passed on unchanged";
  EXPECT_EQ(params, blocks[6]);

  N::PickList withHole;
  N::Owner<N::Pick> real(new N::Pick(N::ElementId(9))), hole;
  withHole.appendOne(real);
  withHole.appendOne(hole);
  bridge->excludeFromConnectionAndCreateTessaryElements(document, N::ElementId(1), withHole);
  EXPECT_EQ(engine->last, "ExcludeFromConnectionAndCreateTessaryElements(Tower,1,[r9,null])");
}

namespace {
// An element that answers from its public fields, or with fixed values where no test needs to vary
// them. The reference fields start out null, so a new Beam gives the null answers, and a test
// assigns a field to get a real one.
class Beam : public P::ISteelElementBase {
 public:
  Ref<P::TransformProxy> trick;
  Ref<P::XYZProxy> normal;
  Ref<P::IdList> params;
  Ref<P::GuidList> modifiers;
  Ref<P::CurveLoopProxy> loop;
  Ref<P::ParameterValueProxy> value;
  bool IsValid() override { return true; }
  bool GetGraphics(bool, Ref<P::SteelElementGeometryDataProxy> data) override {
    // Passes an empty list for the medium level and null for the others, so a reader must find
    // medium present and fine absent.
    data->SetGraphics(nullptr, listOf<Ref<P::GeometryObjectProxy>>({}), nullptr, nullptr);
    return true;
  }
  Ref<P::TransformProxy> GetTrickTransform() override { return trick; }
  bool TransformBy(Ref<P::TransformProxy> t) override { return t->get_IsIdentity(); }
  bool SetUserDefinedPointPosition(Ref<P::XYZProxy>) override { return true; }
  void UpdateFrom(Ref<P::ElementIdProxy>) override {}
  Ref<P::GuidList> GetModifiers(bool) override { return modifiers; }
  bool IsModifierCreatedByConn() override { return false; }
  Ref<P::GuidList> GetConnectionInputIds() override { return modifiers; }
  bool HasNonModifierSubelements() override { return false; }
  // The three lists have 1, 2 and 3 entries. The two guid lists share a type, so their lengths are
  // what reveals a swap.
  void GetSubelementsIds(Ref<P::GuidList>& ids, Ref<P::IntList>& keys, Ref<P::GuidList>& parents) override {
    ids = listOf({guid(1)});
    keys = listOf<int32_t>({2, 3});
    parents = listOf({guid(4), guid(5), guid(6)});
  }
  Ref<P::ElementIdProxy> GetDriverId() override { return nullptr; }
  Ref<P::ParameterValueProxy> GetParameterValue(Ref<P::ElementIdProxy>) override { return value; }
  bool SetParameterValue(Ref<P::ElementIdProxy>, Ref<P::ParameterValueProxy>) override { return true; }
  bool IsParameterModifiable(Ref<P::ElementIdProxy>) override { return true; }
  Ref<P::CurveLoopProxy> GetCurveLoop() override { return loop; }
  // Sets the output and then returns false, so a test can check that the output is stored whatever
  // the result says.
  bool GetNormal(Ref<P::XYZProxy>& n) override { return n = normal, false; }
  bool IsEditable() override { return true; }
  bool IsSketchEditable() override { return true; }
  bool IsSubelementOfCustomConnection(Ref<P::ElementIdProxy>) override { return false; }
  // The two listing methods and the one for deletion children share one field, so setting it
  // changes what all three answer.
  void ListParams(Ref<P::IdList>& ids) override { ids = params; }
  void ListAllParams(Ref<P::IdList>& ids) override { ids = params; }
  bool IsParameterValid(Ref<P::ElementIdProxy>) override { return true; }
  P::GeomObjectTypeProxy GetObjectType() override { return P::GeomObjectTypeProxy::BeamCope; }
  int32_t GetSubelementKey() override { return 12; }
  void GetDeletionChildrenIds(Ref<P::IdList>& ids) override { ids = params; }
  System::Guid GetConnectionTypeGuid() override { return guid(27); }
  Ref<P::GuidList> GetConnectedElementsUids() override { return modifiers; }
  void ElementHardChanged() override {}
  void GetGripPoints(Ref<P::GripPointMap>&) override {}
};
}  // namespace

TEST_F(SteelCallback, EachElementRequestGivesAFreshBridgeThatTheCallerOwns) {
  // With no element set, the engine answers null and native code gets a null pointer, not a bridge
  // around nothing.
  EXPECT_EQ(bridge->getObject(document, nativeGuid(1)), nullptr);
  auto beam = gcnew<Beam>();
  engine->element = beam;
  // Each call makes a new bridge that its caller must delete. Holding both in owners does that,
  // and two owners of one bridge would delete it twice.
  N::Owner<N::ISteelElement> one(bridge->getObject(document, nativeGuid(1)));
  N::Owner<N::ISteelElement> two(bridge->getObject(document, nativeGuid(1)));
  ASSERT_TRUE(one && two);
  EXPECT_NE(one.get(), two.get());
  EXPECT_EQ(one->getObjectType(), N::GeomObjectType::BeamCope);

  // The element's own transform is handed out, and stays readable after the engine lets go of its proxy.
  beam->trick = gcnew<P::TransformProxy>(N::Trf::translation({1, 0, 0}).copy());
  N::Trf* trick = one->getTrickTransform();
  ASSERT_EQ(trick, beam->trick->getNativeObjectAsTrf());
  // A change through the native pointer must show up in the engine's proxy, which proves that both
  // refer to one transform.
  trick->setOrigin({5, 0, 0});
  EXPECT_EQ(beam->trick->get_Origin()->get_X(), 5) << "not a copy";
  beam->trick = nullptr;
  // Lets a pending finalizer free the transform if nothing else holds it. The read that follows
  // would then touch freed memory, so it checks that the transform is being kept alive.
  System::GC::WaitForPendingFinalizers();
  EXPECT_EQ(trick->getOrigin().x, 5);
  EXPECT_EQ(one->getTrickTransform(), nullptr);
}

TEST_F(SteelCallback, TheWrapperGivesTheEnginesOwnElementBackAndReleasesTheBridgeItReceived) {
  // Reports its own destruction through a flag outside the object, since the object cannot be
  // asked once it is gone.
  struct Counted : Beam {
    explicit Counted(bool* gone) : gone(gone) {}
    ~Counted() override { *gone = true; }
    bool* gone;
  };
  bool gone = false;
  Ref<P::ISteelElementBase> beam = gcnew<Counted>(&gone);
  engine->element = beam;
  // The same managed object must come back, not a wrapper around the bridge that native code
  // returned.
  EXPECT_EQ(wrapper->GetObject(doc, guid(1)), beam);
  EXPECT_EQ(engine->last, "GetObject(Tower,g1)");
  // Drops the engine's reference, and the next line drops the test's. A bridge left over from
  // GetObject would then be the last holder and would keep the flag false.
  engine->element = nullptr;
  beam = nullptr;
  System::GC::WaitForPendingFinalizers();
  EXPECT_TRUE(gone) << "no bridge is left holding the element";
  EXPECT_EQ(wrapper->GetObject(doc, guid(2)), nullptr);
}

TEST_F(SteelCallback, AnElementsNullAnswersLeaveTargetsAsTheyWereAndGiveEmptyValues) {
  auto beam = gcnew<Beam>();
  engine->element = beam;
  N::Owner<N::ISteelElement> element(bridge->getObject(document, nativeGuid(1)));
  // The element's driver is null, which arrives as a default element id. The lists below arrive
  // empty.
  EXPECT_EQ(element->getDriverId(), N::ElementId());
  EXPECT_EQ(element->getModifiers(true).size(), 0);
  EXPECT_EQ(element->getConnectionInputIds().size(), 0);
  EXPECT_EQ(element->getConnectedElementsUids().size(), 0);

  // Recognisable values, which must survive the first call because the element has no normal yet.
  N::XYZ normal{1, 2, 3};
  EXPECT_FALSE(element->getNormal(&normal));
  EXPECT_EQ(normal, (N::XYZ{1, 2, 3}));
  // GetNormal still returns false, but now the target is overwritten. A null output protects the
  // target, not a false result.
  beam->normal = gcnew<P::XYZProxy>(0, 0, 1);
  element->getNormal(&normal);
  EXPECT_EQ(normal, (N::XYZ{0, 0, 1}));

  N::Arr<N::ElementId> params;
  // Output lists are appended to. The caller's 1 stays after a null answer, and the answer 2, 3
  // then gives 1, 2, 3.
  params.appendOne(N::ElementId(1));
  element->listParams(&params);
  EXPECT_EQ(params.size(), 1);
  beam->params = listOf({id(2), id(3)});
  element->listParams(&params);
  ASSERT_EQ(params.size(), 3);
  EXPECT_EQ(params[2].value(), 3);

  // Three out-parameters of one type land each in its own target.
  N::Arr<N::GUIDvalue> ids, parents;
  N::Arr<int> keys;
  element->getSubelementsIds(&ids, &keys, &parents);
  EXPECT_EQ(ids.size(), 1);
  EXPECT_EQ(keys.size(), 2);
  EXPECT_EQ(parents.size(), 3);

  // The engine fills the caller's geometry data through the proxy it gets.
  N::SteelElementGeometryData data(nativeGuid(2));
  // The result comes from the element, while the graphics are written straight into the caller's
  // data object.
  EXPECT_TRUE(element->getGraphics(false, &data));
  EXPECT_TRUE(data.hasGraphics(N::SteelGraphicsLevel::Medium));
  EXPECT_FALSE(data.hasGraphics(N::SteelGraphicsLevel::Fine));
}

TEST_F(SteelCallback, AnElementWrapperCopiesTransformsAndRefersToLoopsAndValues) {
  auto beam = gcnew<Beam>();
  engine->element = beam;
  N::Owner<N::ISteelElement> native(bridge->getObject(document, nativeGuid(1)));
  // The wrapper works through the native element, which stays owned by the line above.
  auto element = gcnew<P::ISteelElementNativeWrapper>(native.get());

  beam->trick = gcnew<P::TransformProxy>(N::Trf::translation({1, 0, 0}).copy());
  auto trick = element->GetTrickTransform();
  ASSERT_TRUE(trick);
  EXPECT_EQ(trick->get_Origin()->get_X(), 1);
  // Moves the wrapper's transform to 7 while the engine's stays at 1. The native getter behaves
  // differently and hands out the engine's own transform.
  trick->set_Origin(gcnew<P::XYZProxy>(7, 0, 0));
  EXPECT_EQ(beam->trick->get_Origin()->get_X(), 1) << "a copy";

  N::CurveLoop loop;
  loop.append(N::GCurve({0, 0, 0}, {1, 0, 0}));
  beam->loop = gcnew<P::CurveLoopProxy>(&loop);
  auto backLoop = element->GetCurveLoop();
  ASSERT_TRUE(backLoop);
  // Loops are not copied: the proxy holds the address and does not own it, so the loop must
  // outlive the proxy. Parameter values below work the same way.
  EXPECT_FALSE(backLoop->ownsNativeObject());
  EXPECT_EQ(backLoop->getNativeObjectAsCurveLoop(), &loop);

  N::ParameterValue length(2.5);
  beam->value = gcnew<P::ParameterValueProxy>(&length);
  auto value = element->GetParameterValue(id(4));
  ASSERT_TRUE(value);
  EXPECT_FALSE(value->ownsNativeObject());
  EXPECT_EQ(value->getNativeObjectAsParameterValue(), &length);
  // Clears the three fields so that the same getters now answer null, which the wrapper must pass
  // on as null. The missing list and driver id instead become an empty list and the default id.
  beam->trick = nullptr;
  beam->loop = nullptr;
  beam->value = nullptr;
  EXPECT_EQ(element->GetTrickTransform(), nullptr);
  EXPECT_EQ(element->GetCurveLoop(), nullptr);
  EXPECT_EQ(element->GetParameterValue(id(4)), nullptr);
  EXPECT_EQ(text(element->GetModifiers(true)), "[]");
  EXPECT_EQ(element->GetDriverId()->get_Value(), N::ElementId().value());

  // Each entry makes one call with a null and gives the name the refusal must carry.
  // SetParameterValue gets a valid id first, so the name has to be that of its second argument.
  // The last entry calls through a null wrapper and must get the class name.
  std::pair<std::string, std::function<void()>> nulls[] = {
      {"pGeometryContainer", [&] { element->GetGraphics(true, nullptr); }},
      {"transform", [&] { element->TransformBy(nullptr); }},
      {"pos", [&] { element->SetUserDefinedPointPosition(nullptr); }},
      {"id", [&] { element->UpdateFrom(nullptr); }},
      {"paramId", [&] { element->IsParameterValid(nullptr); }},
      {"value", [&] { element->SetParameterValue(id(1), nullptr); }},
      {"connId", [&] { element->IsSubelementOfCustomConnection(nullptr); }},
      {"ISteelElementNativeWrapper", [] { Ref<P::ISteelElementNativeWrapper>()->IsValid(); }},
  };
  for (const auto& [name, call] : nulls) EXPECT_EQ(nullName(call), name);
}

TEST_F(SteelCallback, TheWrapperRefusesNullsByNameAndReadsDeadOnceTheCallbackIsGone) {
  // Returns the parameter name from a null refusal. If the call is accepted it returns "no
  // exception", which matches no expected name.
  auto name = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const P::ArgumentNullExceptionProxy& e) {
      return e.get_ParamName().toUtf8();
    }
    return std::string("no exception");
  };
  EXPECT_EQ(name([&] { wrapper->ElementsDeleted(doc, nullptr, listOf<Guid>({})); }), "arrIdsDeleted");
  EXPECT_EQ(name([&] { wrapper->PrepareForCheckin(nullptr); }), "doc");
  EXPECT_EQ(name([] { gcnew<P::ISteelModelCallbackNativeWrapper>(nullptr); }), "object");
  Ref<P::ISteelModelCallbackNativeWrapper> none;
  EXPECT_EQ(name([&] { none->LoadSteelEngine(); }), "ISteelModelCallbackNativeWrapper");
  // Deletes the native callback while the wrapper still refers to it. The next call must throw
  // instead of following the old pointer.
  bridge.destroy();
  EXPECT_THROW(wrapper->LoadSteelEngine(), P::InvalidObjectExceptionProxy);
}

TEST_F(SteelCallback, AnEngineFailureReachesNativeCodeJournaled) {
  class Failing : public Engine {
    // Overridden in the private part of the class, which makes no difference because the bridge
    // calls it through the public interface.
    void LoadSteelEngine() override { throw System::InvalidOperationException("no licence"); }
  };
  N::ISteelModelCallback* native = nullptr;
  // The engine is a temporary here, so after this line the test holds no reference to it and the
  // bridge has to keep it alive.
  P::InternalAPITypeConverter::ManagedToNative(Ref<P::ISteelModelCallbackBase>(gcnew<Failing>()), native, nullptr);
  N::Owner<N::ISteelModelCallback> failing(native);
  // The managed exception does not cross as it is. Native code sees its own exception type, and
  // the failure is journaled once.
  EXPECT_THROW(failing->loadSteelEngine(), N::ExternalApplicationException);
  EXPECT_EQ(N::JournalData::comments().size(), 1u);
}
