/*
 * Drives the steel model manager through its managed proxies and reads the effect back from the
 * native manager, or sets native state and reads it through the proxies. Each fixture test gets an
 * application, one native manager and an open document "Tower". Native calls take the raw document
 * pointer, while proxy calls take doc, which stands for the same document. A registered engine
 * records what it is called with, so several tests check its text after a native action. Most of
 * the rest pins down edge cases: null arguments, buffers that are too small, refused calls that
 * must leave stored data alone, and proxies that outlive what they refer to.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "proxy/steel/SteelEngine.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

using namespace SteelTesting;

namespace {

// The order of the fields matters. They are built from top to bottom before SetUp runs, so the
// manager exists when GetInstance looks for it. They are destroyed from bottom to top, so the
// proxies go before the native manager and the application they refer to.
class SteelManager : public ::testing::Test {
 protected:
  void SetUp() override {
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(document, doc);
    proxy = P::SteelModelManagerProxy::GetInstance();
  }

  N::TessaryApplication app{{.hospiceSlots = 16}};
  // The two flags have opposite values, so a proxy getter that read the wrong one would fail:
  // IsPrimaryProcess must give false and IsAwaitModeEnforced true.
  N::SteelModelManager manager{{.primaryProcess = false, .awaitModeEnforced = true}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::DocumentProxy> doc;
  Ref<P::SteelModelManagerProxy> proxy;
};

// A library whose answers encode the arguments it received, so a test can tell from the result
// which overload ran and what reached it.
class Library : public P::ISteelModelLibraryBase {
 public:
  // Stays null in these tests, so GetKeys returns a null list, which the native caller must see as
  // an empty array.
  Ref<System::IList<String>> keys;
  Ref<System::IList<String>> GetKeys(P::SteelElementParamTypeProxy, Ref<P::DocumentProxy>,
                                     Ref<P::KeyGuidList> arr) override {
    // Changes the list the library was handed. The native caller's array must stay empty, which
    // shows that the library works on a copy.
    arr->Add(guid(9));
    return keys;
  }
  Ref<System::IList<int32_t>> GetIntKeys(P::SteelElementParamTypeProxy t, Ref<P::DocumentProxy>,
                                         Ref<P::KeyGuidList> arr) override {
    // Returns two numbers, the parameter type and the count of guids received. For
    // ParamPlateModelRole and an empty array that is 33 and 0.
    return listOf<int32_t>({int32_t(t), arr->get_Count()});
  }
  String GetParamDescription(P::SteelElementParamTypeProxy, int32_t key) override {
    // Key 0 gives a null String rather than an empty one, so the test can check that null reaches
    // native code as "".
    return key ? String(("M" + std::to_string(key)).c_str()) : String();
  }
  String GetParamDescription(P::SteelElementParamTypeProxy, String key) override {
    return String(("named " + key.toUtf8()).c_str());
  }
};

}  // namespace

TEST(SteelManagerInstance, IsNullWithoutANativeManagerAndANewProxyEachTime) {
  // GetInstance takes no argument and finds the living native manager by itself, so the null
  // answer has to be checked before a manager is made.
  EXPECT_EQ(P::SteelModelManagerProxy::GetInstance(), nullptr);
  auto manager = std::make_unique<N::SteelModelManager>();
  auto first = P::SteelModelManagerProxy::GetInstance(), second = P::SteelModelManagerProxy::GetInstance();
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->IsPrimaryProcess());
  first->Dispose();
  EXPECT_TRUE(second->get_IsValidObject()) << "disposing deletes nothing";
  // Validity follows the native manager: second was not touched, yet it turns invalid when the
  // manager is destroyed.
  manager.reset();
  EXPECT_FALSE(second->get_IsValidObject());
}

TEST_F(SteelManager, TheRegisteredEngineComesBackAsItselfAndRunsTasks) {
  // The refused null must also leave the slot empty, which the next line checks before an engine
  // is registered.
  EXPECT_EQ(nullName([&] { proxy->RegisterExtModelCallback(nullptr); }), "callback");
  EXPECT_EQ(proxy->GetModelCallback(), nullptr);
  auto engine = gcnew<Engine>();
  proxy->RegisterExtModelCallback(engine);
  // Compares addresses, so a wrapper around the engine would fail here. The cast gives the
  // engine's address as the interface type that GetModelCallback returns.
  EXPECT_EQ(proxy->GetModelCallback().get(), static_cast<P::ISteelModelCallbackBase*>(engine.get()));

  // These two fields set the engine's answer to a task. Block 4 shows up again below as "b4", when
  // it is handed back to be freed.
  engine->block = blocks[4];
  engine->number = 16;
  proxy->RequestGraphicalUpdateForSteelElements(doc, gcnew<System::HashSet<Ref<P::ElementIdProxy>>>(),
                                                gcnew<System::HashSet<Ref<P::ElementIdProxy>>>());
  proxy->EnqueueTask(doc, guid(1), "mesh", "beam");
  proxy->EnqueueTask(doc, guid(2), "cut", "plate 4");
  EXPECT_TRUE(proxy->IsAnySteelTaskSecondaryData(doc));
  // The second task runs first, so tasks must be found by guid and not taken in queue order.
  proxy->ExecuteTask(doc, guid(2));
  // The length is given because a wide string built from the pointer alone would stop at the
  // embedded zero. It counts 3 for "cut", 1 for the zero and 7 for "plate 4", so 11.
  EXPECT_EQ(engine->taskData, std::wstring(L"cut\0plate 4", 11)) << "the description, then the information";
  proxy->ExecuteTask(doc, guid(1));
  EXPECT_EQ(engine->taskData, std::wstring(L"mesh\0beam", 9));
  // The engine keeps the text of its latest call, so this also shows that freeing the block was
  // the last thing the run did.
  EXPECT_EQ(engine->last, "FreeBuffer(b4)") << "the engine's answer goes back to it";
  EXPECT_FALSE(proxy->IsAnySteelTaskSecondaryData(doc));
  // A task leaves the queue when it runs. Running it again and cancelling it are both refused as
  // bad arguments.
  EXPECT_THROW(proxy->ExecuteTask(doc, guid(1)), P::ArgumentExceptionProxy) << "it ran already";
  EXPECT_THROW(proxy->CancelTask(doc, guid(2)), P::ArgumentExceptionProxy);

  proxy->CreateSteelElementsUndoItem(doc, guid(42));
  // The undo starts on the native side and must reach the engine with the guid the proxy call
  // supplied. It also leaves something to redo, which ClearRedoStack then has to drop.
  EXPECT_TRUE(manager.undo(document));
  EXPECT_EQ(engine->last, "OnUndo(Tower,g42)");
  proxy->ClearRedoStack(doc);
  EXPECT_FALSE(manager.redo(document));
  // Item 42 has been undone by now, so a new one is added to give ClearUndoStack something to
  // remove.
  proxy->CreateSteelElementsUndoItem(doc, guid(43));
  proxy->ClearUndoStack(doc);
  EXPECT_FALSE(manager.undo(document));
  EXPECT_FALSE(proxy->IsPrimaryProcess());
  EXPECT_TRUE(proxy->IsAwaitModeEnforced());
}

namespace {
// An engine that, while it runs a task, does what a test says: hand its place to a successor, close the
// document.
class Restless : public Engine {
 public:
  // The base call comes first, so the response block is already handed out when meanwhile changes
  // the engine or the document. That is the moment the test is about: someone still has to give
  // the block back.
  void ExecuteTask(Ref<P::DocumentProxy> doc, Guid task, void* data, int32_t size, void*& response,
                   int32_t& responseSize) override {
    Engine::ExecuteTask(doc, task, data, size, response, responseSize);
    calls.push_back("ExecuteTask");
    // Calling an empty std::function throws, and the successor has none set, hence the check.
    if (meanwhile) meanwhile();
  }
  void TaskExecuted(Ref<P::DocumentProxy> doc, Guid task, int32_t size, void* data, Ref<P::IdSet> graphics,
                    Ref<P::HistoryDataList> history) override {
    Engine::TaskExecuted(doc, task, size, data, graphics, history);
    calls.push_back("TaskExecuted");
  }
  void FreeBuffer(void* buffer) override {
    Engine::FreeBuffer(buffer);
    // Records the text with the block's name in it, such as "FreeBuffer(b2)", so a wrong block
    // would show up in the list.
    calls.push_back(last);
  }
  std::function<void()> meanwhile;
  std::vector<std::string> calls;
};
}  // namespace

// A task's run belongs to the engine that started it, whatever the engine does meanwhile.
TEST_F(SteelManager, AnEngineThatReplacesItselfOrClosesTheDocumentDuringATaskGetsItsOwnBlockBack) {
  // Shared by both cases and registered by the first. Its list of calls must still be empty after
  // each of them.
  auto successor = gcnew<Restless>();
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    std::vector<std::string> calls;
    bool cutShort;  // the task never finished, and the run says so
  };
  // The expected calls differ in one place. After a replacement the old engine still hears
  // TaskExecuted. After the document is closed it does not, and ExecuteTask throws, but the block
  // is still freed.
  const Case cases[] = {
      {"replaces itself",
       [&] { proxy->RegisterExtModelCallback(successor); },
       {"ExecuteTask", "TaskExecuted", "FreeBuffer(b2)"},
       false},
      {"closes the document", [&] { app.closeDocument(document); }, {"ExecuteTask", "FreeBuffer(b2)"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lambdas read the fixture's document member when they run, so assigning it here makes the
    // second case close the document of its own round.
    document = app.createDocument(N::AString(L"Tower"));
    doc = P::documentProxyOf(document);
    auto engine = gcnew<Restless>();
    engine->block = blocks[2];
    engine->meanwhile = c.meanwhile;
    proxy->RegisterExtModelCallback(engine);
    proxy->EnqueueTask(doc, guid(1), "mesh", "beam");
    if (c.cutShort)
      EXPECT_THROW(proxy->ExecuteTask(doc, guid(1)), P::InvalidOperationExceptionProxy);
    else
      proxy->ExecuteTask(doc, guid(1));
    EXPECT_EQ(engine->calls, c.calls);
    EXPECT_TRUE(successor->calls.empty()) << "the successor hears nothing of its predecessor's task";
  }
}

TEST_F(SteelManager, RequestsAndReportsAreKeptForTheirDocument) {
  // Builds a managed set of element ids from plain numbers.
  auto ids = [](std::initializer_list<int64_t> values) {
    auto set = gcnew<System::HashSet<Ref<P::ElementIdProxy>>>();
    for (int64_t v : values) set->Add(id(v));
    return set;
  };
  // The sets have different sizes, two elements and one link, so swapping them on the way would
  // fail the counts.
  proxy->RequestGraphicalUpdateForSteelElements(doc, ids({1, 2}), ids({7}));
  EXPECT_EQ(manager.getElementsAwaitingGraphics(document).size(), 2u);
  EXPECT_EQ(manager.getLinksAwaitingGraphics(document).size(), 1u);

  auto owners = gcnew<System::Dictionary<Ref<P::ElementIdProxy>, Guid>>();
  owners->Add(id(5), guid(6));
  owners->Add(id(8), guid(9));
  proxy->RebuildSteelSubelementsGraphicsCache(doc, owners);
  // Clearing goes by owner guid. The entry for guid 9 goes and the one for guid 6 stays, and
  // looking up a cleared guid gives the invalid id instead of an error.
  proxy->ClearSubElementsCacheForExternalEntities(doc, listOf({guid(9)}));
  EXPECT_EQ(manager.getCachedSubelementOwner(document, nativeGuid(6)).value(), 5);
  EXPECT_EQ(manager.getCachedSubelementOwner(document, nativeGuid(9)).value(), N::ElementId::invalid().value());

  // Before a transform is requested the cache answers null, so the later non-null pointer must
  // come from the request.
  EXPECT_EQ(manager.getCacheTransform(document, nativeGuid(6)), nullptr);
  proxy->RequestCacheTransform(doc, guid(6), gcnew<P::TransformProxy>(N::Trf::translation({0, 0, 9}).copy()));
  const N::Trf* cached = manager.getCacheTransform(document, nativeGuid(6));
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->getOrigin().z, 9);

  proxy->DelayedTaskExecuted(doc, 3, "beams");
  proxy->ConnectionUpdateRequested(doc, "c1", "moved");
  const auto reports = manager.getDelayedTaskReports(document);
  // A fatal assertion, because the next lines index into the list and an empty one would be read
  // out of bounds.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].objects, 3);
  EXPECT_EQ(reports[0].moreInfo.toUtf8(), "beams");
  const auto requests = manager.getConnectionUpdateRequests(document);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].uid.toUtf8() + " " + requests[0].updateInfo.toUtf8(), "c1 moved");
}

TEST_F(SteelManager, TheLibraryAnswersByValueAndGetsCopies) {
  proxy->RegisterExtModelLibrary(gcnew<Library>());
  N::ISteelModelLibrary* library = manager.getExtModelLibrary();
  ASSERT_NE(library, nullptr);
  N::Arr<N::GUIDvalue> ids;
  // The library's key list is null, and native code gets an array of size 0 from it.
  EXPECT_EQ(library->getKeys(N::SteelElementParamType::ParamHoleType, document, ids).size(), 0);
  EXPECT_EQ(ids.size(), 0) << "a copy";
  // A new manager proxy finds the library too, so the registration lives longer than a single
  // proxy and does not depend on the one that made it.
  auto back = P::SteelModelManagerProxy::GetInstance()->GetExtModelLibrary();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetIntKeys(P::SteelElementParamTypeProxy::ParamPlateModelRole, doc, listOf({guid(1)}))->get_Count(),
            2);
  // The first number is the type as the library saw it, so native and proxy enumerators must agree
  // on 33 for this parameter.
  EXPECT_EQ(library->getIntKeys(N::SteelElementParamType::ParamPlateModelRole, document, ids)[0], 33);
  EXPECT_EQ(library->getParamDescription(N::SteelElementParamType::ParamCoating, 7).toUtf8(), "M7");
  EXPECT_EQ(library->getParamDescription(N::SteelElementParamType::ParamCoating, 0).toUtf8(), "");
  EXPECT_EQ(library->getParamDescription(N::SteelElementParamType::ParamCoating, N::AString(L"x")).toUtf8(), "named x");
  // Wraps the native library pointer again, so each accepted call goes from managed code to native
  // and back to the Library object.
  auto wrapper = gcnew<P::ISteelModelLibraryNativeWrapper>(library);
  using T = P::SteelElementParamTypeProxy;
  EXPECT_EQ(wrapper->GetParamDescription(T::ParamCoating, 7).toUtf8(), "M7");
  // From here each call passes one null and must be refused with that parameter's name. A null
  // String counts as null. A call through a null reference names the wrapper class instead.
  EXPECT_EQ(nullName([&] { wrapper->GetKeys(T::ParamCoating, nullptr, listOf<Guid>({})); }), "doc");
  EXPECT_EQ(nullName([&] { wrapper->GetIntKeys(T::ParamCoating, doc, nullptr); }), "arr");
  EXPECT_EQ(nullName([&] { wrapper->GetParamDescription(T::ParamCoating, String()); }), "key");
  EXPECT_EQ(nullName([] { Ref<P::ISteelModelLibraryNativeWrapper>()->GetParamDescription(T::ParamCoating, 7); }),
            "ISteelModelLibraryNativeWrapper");
  proxy->UnregisterExtModelLibrary();
  EXPECT_EQ(proxy->GetExtModelLibrary(), nullptr);
}

TEST_F(SteelManager, HistoryStatusesBecomeTheOneMessage) {
  // Returns the message of an invalid-operation exception, or "no exception". Other exception
  // types are not caught, so they fail the test instead of passing as a status.
  auto message = [&](const std::function<void()>& call) {
    try {
      call();
    } catch (const P::InvalidOperationExceptionProxy& e) {
      return e.get_Message().toUtf8();
    }
    return std::string("no exception");
  };
  // One history can be open at a time. Ending without a start fails, and so does a second start,
  // but that failed start leaves the open history usable, since adding and ending still work
  // below.
  EXPECT_EQ(message([&] { proxy->EndSteelGeometryGenerationHistory(); }), "this operation failed.");
  EXPECT_EQ(message([&] { proxy->StartSteelGeometryGenerationHistory(); }), "no exception");
  EXPECT_EQ(message([&] { proxy->StartSteelGeometryGenerationHistory(); }), "this operation failed.");
  // The native history keeps this object's address, so it has to be a named variable that lives on
  // and not a temporary.
  N::GCurve edge({0, 0, 0}, {1, 0, 0});
  proxy->ReferenceAndAddGeometryObjectToHistory(gcnew<P::GeometryObjectProxy>(&edge), listOf<int32_t>({4, 5}));
  EXPECT_EQ(manager.getHistoryObjects().at(0), &edge) << "referenced, not copied";
  EXPECT_EQ(manager.getHistoryKeys(0), (std::vector<int>{4, 5}));
  EXPECT_EQ(message([&] { proxy->EndSteelGeometryGenerationHistory(); }), "no exception");

  char in[4] = {1, 2, 3, 4}, out[4] = {};
  proxy->SetHistory(in, 4);
  EXPECT_EQ(proxy->GetHistoryBufferSize(), 4);
  // The second argument is the room the caller says it has. 3 is less than the 4 stored bytes, so
  // the call gives -1 and copies nothing, not even a part. With 4 it returns the number of bytes
  // copied.
  EXPECT_EQ(proxy->GetHistory(out, 3), -1) << "too small: nothing written";
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(proxy->GetHistory(out, 4), 4);
  EXPECT_EQ(std::memcmp(in, out, 4), 0);
  // A null buffer with a length above zero is refused before the stored history changes, so the
  // size is still 4.
  EXPECT_THROW(proxy->SetHistory(nullptr, 4), P::ArgumentExceptionProxy);
  EXPECT_EQ(proxy->GetHistoryBufferSize(), 4);
}

TEST_F(SteelManager, GeometryCarriersReferToTheContainersObjects) {
  // Asking for the container does not create it. The answer is null until native code has made one
  // for this document.
  EXPECT_EQ(proxy->GetSteelElementTempGeometryContainer(doc), nullptr);
  manager.createSteelElementTempGeometryContainer(document);
  auto container = proxy->GetSteelElementTempGeometryContainer(doc);
  auto data = container->AddGeometryData(guid(3));
  EXPECT_EQ(text(data->GetGuid()), "g3");
  data->Dispose();
  auto* native = manager.getSteelElementTempGeometryContainer(document)->findGeometryData(nativeGuid(3));
  ASSERT_NE(native, nullptr) << "disposing a data proxy leaves the data";

  // Adding guid 3 a second time gives a proxy for the data that is already there. The native
  // pointer found above therefore sees what is set through this proxy.
  auto again = container->AddGeometryData(guid(3));
  // The arguments are fine, medium and coarse graphics and then the transform. Null for a level
  // means that it has no graphics at all.
  again->SetGraphics(nullptr, nullptr, nullptr, nullptr);
  for (auto level : {N::SteelGraphicsLevel::Fine, N::SteelGraphicsLevel::Medium, N::SteelGraphicsLevel::Coarse})
    EXPECT_FALSE(native->hasGraphics(level));
  EXPECT_EQ(native->getTransform(), nullptr);
  N::GCurve edge({0, 0, 0}, {2, 0, 0});
  // One call covers three states: a list with one object, an empty list that still counts as
  // present, and null, which counts as absent.
  again->SetGraphics(listOf<Ref<P::GeometryObjectProxy>>({gcnew<P::GeometryObjectProxy>(&edge)}),
                     listOf<Ref<P::GeometryObjectProxy>>({}), nullptr,
                     gcnew<P::TransformProxy>(N::Trf::translation({0, 0, 9}).copy()));
  EXPECT_EQ(native->getGraphics(N::SteelGraphicsLevel::Fine).size(), 1u);
  EXPECT_TRUE(native->hasGraphics(N::SteelGraphicsLevel::Medium)) << "an empty list is empty graphics";
  EXPECT_FALSE(native->hasGraphics(N::SteelGraphicsLevel::Coarse));
  EXPECT_EQ(native->getTransform()->getOrigin().z, 9);

  auto history = container->AddGeometryHistoryData(guid(4));
  char in[3] = {7, 8, 9}, out[3] = {};
  history->SetGeometryGenerationHistory(in, 3);
  EXPECT_EQ(history->GetGeometryGenerationHistorySize(), 3);
  // This call takes no length, so the caller must first make a buffer of at least the reported
  // size, here 3 bytes.
  history->GetGeometryGenerationHistory(out);
  EXPECT_EQ(std::memcmp(in, out, 3), 0);
  // Resetting drops both kinds of data. Their proxies must notice: one reads as invalid and the
  // other throws when used.
  container->Reset();
  EXPECT_FALSE(again->get_IsValidObject());
  EXPECT_THROW(history->GetGuid(), P::InvalidObjectExceptionProxy);
}

TEST_F(SteelManager, ModelInformationReadsBackByteForByteAndRefusesBadBlocks) {
  // Instance looks the information up and does not create it, so it gives null until native code
  // has made it for this document.
  EXPECT_EQ(P::SteelModelInfoProxy::Instance(doc), nullptr);
  EXPECT_EQ(nullName([] { P::SteelModelInfoProxy::Instance(nullptr); }), "aDoc");
  N::SteelModelInfo::create(document);
  auto info = P::SteelModelInfoProxy::Instance(doc);
  ASSERT_TRUE(info);

  using F = P::SteelModelFlavourProxy;
  char latest[5] = {1, 2, 3, 4, 5}, back[5] = {};
  info->SetExtModelData(F::Latest, latest, 5, "h1");
  String hash;
  // A flavour with nothing stored returns false but still sets the hash, to an empty string that
  // is not null.
  EXPECT_FALSE(info->GetExtModelDataHash(F::LastSTC, hash));
  EXPECT_FALSE(hash.IsNull());
  EXPECT_EQ(hash.toUtf8(), "");
  EXPECT_TRUE(info->GetExtModelDataHash(F::Latest, hash));
  EXPECT_EQ(hash.toUtf8(), "h1");
  EXPECT_EQ(info->GetExtModelDataSize(F::Latest), 5);
  EXPECT_FALSE(info->GetExtModelData(F::Latest, back, 4)) << "too small";
  EXPECT_EQ(back[0], 0);
  EXPECT_TRUE(info->GetExtModelData(F::Latest, back, 5));
  EXPECT_EQ(std::memcmp(latest, back, 5), 0);
  EXPECT_EQ(info->GetExtModelDataSize(static_cast<F>(0)), -1) << "0 passes through to native code";
  // Refused calls must not disturb what is stored: after the negative size the 5 bytes are still
  // there.
  EXPECT_THROW(info->SetExtModelData(F::Latest, latest, -1, "h2"), P::ArgumentExceptionProxy);
  EXPECT_EQ(info->GetExtModelDataSize(F::Latest), 5);
  EXPECT_EQ(nullName([&] { info->SetExtModelData(F::Latest, latest, 5, String()); }), "datahash");

  char local[2] = {9, 8};
  // The two increments hold 2 bytes and 1 byte, so the sizes below show which one a lookup found.
  // Each is promoted before the next is set.
  info->SetExtModelLocalChangesIncrement(guid(1), local, 2);
  EXPECT_TRUE(info->PromoteLocalChangesToCentral());
  char small[1] = {9}, two[2] = {};
  info->SetExtModelLocalChangesIncrement(guid(2), small, 1);
  EXPECT_TRUE(info->PromoteLocalChangesToCentral());
  EXPECT_EQ(info->GetExtModelChangesIncrementsCount(), 2);
  // The cast makes the choice of the index overload explicit. Index 0 is the increment promoted
  // first, and an index past the end, such as 5 with two increments, gives -1.
  EXPECT_EQ(info->GetExtModelChangesIncrementSize(int32_t(0)), 2);
  EXPECT_EQ(info->GetExtModelChangesIncrementSize(guid(2)), 1) << "the id overload";
  EXPECT_EQ(info->GetExtModelChangesIncrementSize(int32_t(5)), -1);
  EXPECT_TRUE(info->GetExtModelChangesIncrement(guid(1), two, 2));
  EXPECT_EQ(std::memcmp(local, two, 2), 0);
  Ref<P::GuidList> ids;
  info->GetExtModelChangesIncrementsIds(ids);
  EXPECT_EQ(text(ids), "[g1,g2]");

  info->set_ExtModelId("model-7");
  info->SaveSteelModel(doc);
  // This flavour had nothing stored earlier in the test. Saving has filled it with the 5 bytes of
  // the latest data.
  EXPECT_EQ(info->GetExtModelDataSize(F::LastSTC), 5);
  auto engine = gcnew<Engine>();
  P::SteelModelManagerProxy::GetInstance()->RegisterExtModelCallback(engine);
  info->UpdateSteelModel(doc);
  EXPECT_EQ(engine->last, "UpdateExternalModel(Tower)");
  app.closeDocument(document);
  EXPECT_FALSE(info->get_IsValidObject()) << "the information goes with its document";
}

// Information the host made for a document that has closed since belongs to no document, not even to one that
// the allocator put at the same address.
TEST_F(SteelManager, InformationOfAClosedDocumentBelongsToNoOther) {
  N::ADocument* first = app.createDocument(N::AString(L"First"));
  // Made directly by the test as a local object, so it outlives the document it was made for.
  N::SteelModelInfo info(first);
  EXPECT_NO_THROW(info.reset(first));
  app.closeDocument(first);
  N::ADocument* second = app.createDocument(N::AString(L"Second"));
  // The check needs the new document at the old address. With another address, a plain pointer
  // comparison would refuse it as well and the throw would prove nothing.
  if (second != first) GTEST_SKIP() << "the new document has another address";
  EXPECT_THROW(info.reset(second), N::ArgumentException);
}

TEST_F(SteelManager, WarningsAndSwitchesReachNativeCode) {
  EXPECT_EQ(nullName([&] { P::AsyncWarningsProxy::UpdateWarnings(doc, id(1), nullptr); }), "warningArr");
  N::FailureMessage overlap(N::AString(L"Plates overlap"));
  auto warnings = listOf<Ref<P::FailureMessageProxy>>({gcnew<P::FailureMessageProxy>(&overlap)});
  // Before Init the update reports false. The same call succeeds after it.
  EXPECT_FALSE(P::AsyncWarningsProxy::UpdateWarnings(doc, id(1), warnings)) << "not started";
  P::AsyncWarningsProxy::Init(doc);
  EXPECT_TRUE(P::AsyncWarningsProxy::UpdateWarnings(doc, id(1), warnings));
  EXPECT_EQ(N::AsyncWarnings::getWarnings(document, N::ElementId(1)).at(0).toUtf8(), "Plates overlap");
  // An update replaces the element's warnings, so an empty list clears them.
  EXPECT_TRUE(P::AsyncWarningsProxy::UpdateWarnings(doc, id(1), listOf<Ref<P::FailureMessageProxy>>({})));
  EXPECT_TRUE(N::AsyncWarnings::getWarnings(document, N::ElementId(1)).empty());

  N::StructuralConnectionBaseUtil::setEnablePlimsyForSteelElements(true);
  EXPECT_TRUE(P::StructuralConnectionBaseUtilProxy::EnablePlimsyForSteelElements());
  EXPECT_FALSE(P::StructuralConnectionBaseUtilProxy::AllowSubpartsAsConnectionInputElements());
  N::StructuralConnectionBaseUtil::setAllowSubpartsAsConnectionInputElements(true);
  EXPECT_TRUE(P::StructuralConnectionBaseUtilProxy::AllowSubpartsAsConnectionInputElements());
  // These switches are static and would outlive the test, so both are set back to false. The check
  // above that subparts are not allowed relies on that starting value.
  N::StructuralConnectionBaseUtil::setAllowSubpartsAsConnectionInputElements(false);
  N::StructuralConnectionBaseUtil::setEnablePlimsyForSteelElements(false);
}
