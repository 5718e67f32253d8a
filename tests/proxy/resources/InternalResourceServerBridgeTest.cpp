// Internal resource servers: the slots past the plain server's, and what native code keeps of their answers.
#include <functional>
#include <string>
#include <vector>

#include "proxy/DynamicType.h"
#include "proxy/resources/ResourceFixture.h"

namespace ResourceTests {
namespace {

// Extends the shared test server with the members an internal server adds. Each override either
// keeps what it was given in a field or answers from a field that a test sets beforehand. Because
// the kept Refs outlive the call, a test can ask afterwards whether the objects behind them are
// still valid.
class InternalServer : public ServerOf<P::IExternalResourceServerInternalBase> {
 public:
  bool CanHandleModelPath(Ref<P::ModelPathProxy> modelPath, Ref<P::ExternalResourceTypeProxy> resourceType,
                          bool isForFileOpen) override {
    path = modelPath;
    loadedType = resourceType;
    forFileOpen = isForFileOpen;
    return true;
  }
  Ref<P::ExternalResourceReferenceProxy> GetExternalResourceReferenceFromModelPath(
      Ref<P::ModelPathProxy> modelPath, Ref<P::ExternalResourceTypeProxy>) override {
    // Recorded before the answer is given, so a test can examine the path even when answer is null
    // and the native call fails.
    path = modelPath;
    return answer;
  }
  String GetFullPathFromJournalPath(String displayPath) override {
    // Only the exact text "journal" is mapped to fullPath; another path comes back as it was
    // given, so a test must pass "journal" to see fullPath.
    return displayPath == "journal" ? fullPath : displayPath;
  }
  bool ResourceNeedsUpdateForWorksharing(Ref<P::ExternalResourceReferenceProxy> resource) override {
    // This is the field inherited from ServerOf, which the plain server's load, in-session path
    // and version calls also write. It therefore holds the reference of whichever call came last.
    desired = resource;
    return true;
  }
  Ref<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy> GetUpdatedResourceDataForWorksharing(
      Ref<P::ExternalResourceReferenceProxy> resource) override {
    desired = resource;
    return updated;
  }
  bool IsHiddenInUI() override { return true; }
  String GetCacheRoot() override { return cacheRoot; }
  void PreProcessResources(Ref<P::ResourceLoadDataList> loadData) override {
    batch = loadData;
    // The hook runs after the batch is recorded and before the loader starts on its entries, so a
    // test can change the registered servers in between. The check is needed because calling an
    // empty std::function throws.
    if (onPreProcess) onPreProcess();
  }
  bool SupportBatchLoad() override { return true; }
  bool HasCustomServerNameForSessionPath() override { return false; }
  bool RootBelongsToServer(String rootName) override { return rootName == "standards"; }

  Ref<P::ModelPathProxy> path;
  bool forFileOpen = false;
  // Both this and updated stay null until a test fills them, and a null answer turns the native
  // call into an ExternalApplicationException.
  Ref<P::ExternalResourceReferenceProxy> answer;
  Ref<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy> updated;
  String fullPath = "/full/path", cacheRoot;
  Ref<P::ResourceLoadDataList> batch;
  std::function<void()> onPreProcess;
};

// Puts an InternalServer into the service and then finds its native counterpart under the same id.
// Tests drive the native side through bridge and look at the managed side through server.
class InternalResources : public Resources {
 protected:
  void SetUp() override {
    server = addedServer<InternalServer>();
    // The pointer form of dynamic_cast gives null when the object found is not an internal server.
    // The fatal assertion then stops the test before its body can use bridge.
    bridge = dynamic_cast<N::IExternalResourceServerInternal*>(nativeServer(server->id));
    ASSERT_NE(bridge, nullptr) << "an internal server gets the internal server's bridge";
  }
  Ref<InternalServer> server;
  // The fixture does not own this object. It is reached through the service, so it should not be
  // used after a test has removed the server.
  N::IExternalResourceServerInternal* bridge = nullptr;
};

TEST_F(InternalResources, AModelPathIsLentForTheCallOnlyAsTheProxyOfItsRuntimeClass) {
  EXPECT_TRUE(
      bridge->canHandleModelPath(N::ModelPath(N::AString(L"/a.tsy")), N::ExternalResourceTypes::TessaryLink, true));
  // The Ref the server kept still leads to a proxy after the call. Only the native path behind
  // that proxy is gone, which the last check of this test shows.
  ASSERT_NE(server->path, nullptr);
  // The type is taken from the object rather than from the declared Ref, so a proxy of a derived
  // path class such as FilePathProxy would fail here.
  EXPECT_EQ(dynamicType(*server->path), typeid(P::ModelPathProxy));
  EXPECT_TRUE(server->forFileOpen);
  // typeProxy builds a new proxy on each call, so this holds by comparing the type's value, not
  // because both sides are one object.
  EXPECT_EQ(server->loadedType, typeProxy(N::ExternalResourceTypes::TessaryLink));
  EXPECT_FALSE(server->path->get_IsValidObject()) << "the by-value path died with the call";
}

TEST_F(InternalResources, ReturnedReferencesAndDataAreNativeCopiesThatOutliveTheAddInsProxies) {
  // referenceFor returns a temporary that dies at the end of the statement, so the proxy is built
  // on a clone of it instead of on the temporary itself.
  server->answer = gcnew<P::ExternalResourceReferenceProxy>(referenceFor(server->id).__cloneForAPIOnly());
  server->updated = gcnew<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy>(
      gcnew<P::ExternalResourceReferenceProxy>(referenceFor(server->id, L"/moved").__cloneForAPIOnly()));
  server->shortName = "Standards";
  N::ExternalResourceReference reference = bridge->getExternalResourceReferenceFromModelPath(
      N::FilePath(N::AString(L"/a.tsy")), N::ExternalResourceTypes::KeynoteTable);
  N::ExternalResourceReferenceUpdatedDataForWorksharing data =
      bridge->getUpdatedResourceDataForWorksharing(referenceFor(server->id));
  N::AString shortName = bridge->getShortName();
  // The name comes from the reference that referenceFor made, not from the path "/a.tsy" passed to
  // the call.
  EXPECT_EQ(reference.getInSessionPath(), N::AString(L"keynotes.txt"));

  // The add-in lets go of everything; finalizers run and the hospice is emptied.
  server->answer->Dispose();
  // The order matters: the Refs are dropped first, then the finalizers run, then the hospice is
  // drained. A Ref still held here would keep its proxy from being finalized. answer is disposed
  // explicitly while updated is merely dropped, so both ways for a proxy to end are covered.
  server->answer = nullptr;
  server->updated = nullptr;
  // getUpdatedResourceDataForWorksharing left its argument in this field, so it has to be released
  // as well.
  server->desired = nullptr;
  System::GC::WaitForPendingFinalizers();
  app.drainHospice();

  // From here on the native values are read after the managed side is gone, so a value that merely
  // pointed into a proxy's object would no longer be readable.
  EXPECT_EQ(reference.getServerId(), native(server->id));
  EXPECT_EQ(reference.getVersion(), N::AString(L"7"));
  ASSERT_NE(data.getUpdatedReference(), nullptr);
  // One entry is expected because referenceFor fills the map with the single key Path, here
  // holding "/moved".
  EXPECT_EQ(data.getUpdatedReference()->getReferenceInformation().size(), 1u);
  EXPECT_EQ(shortName, N::AString(L"Standards"));
}

TEST_F(InternalResources, ANullCopyResultFailsTheNativeCallUnjournaled) {
  // The journal comments are reached through static functions, so those of an earlier test could
  // otherwise still be there when this test expects none.
  N::JournalData::clearComments();
  // Turns the outcome of a call into text to compare. Only ExternalApplicationException is caught,
  // so another exception type escapes and fails the test. The return type is deduced, which is why
  // the fallback is spelled out as a std::string.
  const auto failure = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const N::ExternalApplicationException& e) {
      return e.getMessage();
    }
    return std::string("no exception");
  };
  // Neither answer nor updated is set in this test, so both calls below get null from the server.
  EXPECT_EQ(failure([&] {
              bridge->getExternalResourceReferenceFromModelPath(N::FilePath(N::AString(L"/a.tsy")),
                                                                N::ExternalResourceTypes::KeynoteTable);
            }),
            "An exception was thrown in the managed object.");
  EXPECT_EQ(failure([&] { bridge->getUpdatedResourceDataForWorksharing(referenceFor(server->id)); }),
            "An exception was thrown in the managed object.");
  EXPECT_TRUE(N::JournalData::comments().empty());
  // The path was recorded by the first failing call; the second one takes a reference and leaves
  // this field alone.
  EXPECT_FALSE(server->path->get_IsValidObject()) << "the path argument was destroyed on the failing path too";
}

TEST_F(InternalResources, StringsAndFlagsCrossByValueAndNullStringsGiveEmptyOnes) {
  EXPECT_EQ(bridge->getFullPathFromJournalPath(N::AString(L"journal")), N::AString(L"/full/path"));
  // With the same "journal" input, only the server's answer changes from a text to null, and the
  // native side sees an empty string instead of an exception.
  server->fullPath = nullptr;
  EXPECT_TRUE(bridge->getFullPathFromJournalPath(N::AString(L"journal")).empty());
  EXPECT_TRUE(bridge->getCacheRoot().empty());
  server->cacheRoot = "/cache";
  EXPECT_EQ(bridge->getCacheRoot(), N::AString(L"/cache"));
  EXPECT_TRUE(bridge->rootBelongsToServer(N::AString(L"standards")));
  EXPECT_FALSE(bridge->rootBelongsToServer(N::AString(L"other")));
  EXPECT_TRUE(bridge->isHiddenInUI());
  EXPECT_TRUE(bridge->supportBatchLoad());
  EXPECT_FALSE(bridge->hasCustomServerNameForSessionPath());
  // Held in a variable because its version is read again after the server's reference has been
  // changed.
  N::ExternalResourceReference reference = referenceFor(server->id);
  EXPECT_TRUE(bridge->resourceNeedsUpdateForWorksharing(reference));
  // Unlike the model path in the first test, this reference can still be used after the call, so
  // writing to it works and must not reach the caller's object.
  server->desired->set_Version("mine");
  EXPECT_EQ(reference.getVersion(), N::AString(L"7")) << "the server's reference is its own copy";
}

TEST_F(InternalResources, ABatchServerThatRemovesItselfWhilePreparingLoadsNothingAndOthersStillLoad) {
  auto other = addedServer();
  N::OwnerArr<N::ExternalResourceLoadData> batch;
  // The server that will vanish has entries on both sides of the other one: slots 0 and 2 are its
  // own, slot 1 belongs to the plain server. Skipping must therefore work before and after an
  // entry that loads.
  for (const Guid& id : {server->id, other->id, server->id}) {
    N::Owner<N::ExternalResourceLoadContent> content(new N::KeyBasedTreeEntriesLoadContent);
    N::Owner<N::ExternalResourceLoadData> data(new N::ExternalResourceLoadData(
        {7}, N::ExternalResourceTypes::KeynoteTable, referenceFor(id), N::ExternalResourceLoadContext(), content));
    batch.appendOne(data);
  }
  server->onPreProcess = [&] {
    service()->RemoveServer(server->id);
    // The fixture's destructor removes each id listed in added, so an id that is already gone from
    // the service has to leave the list too.
    std::erase(added, server->id);
  };
  N::ExternalResourceLoader::loadAll(document, batch);

  // LoadResource stores its content argument before doing anything else, so a null here means it
  // was not called with a content.
  EXPECT_EQ(server->content, nullptr) << "the removed server loads nothing";
  EXPECT_EQ(batch[0]->getLoadStatus(), N::ExternalResourceLoadStatus::Uninitialized);
  EXPECT_EQ(batch[2]->getLoadStatus(), N::ExternalResourceLoadStatus::Uninitialized);
  EXPECT_EQ(batch[1]->getLoadStatus(), N::ExternalResourceLoadStatus::Success);
}

TEST_F(InternalResources, ABatchIsSeenWholeWithNullForEmptySlotsBeforeEachLoad) {
  N::OwnerArr<N::ExternalResourceLoadData> batch;
  // The rounds append an entry, an empty owner and a second entry, which gives the slots {id 1,
  // empty, id 2}. The gap sits in the middle so that a shift of the later entry would show.
  for (int i = 0; i < 2; ++i) {
    N::Owner<N::ExternalResourceLoadContent> content(new N::KeyBasedTreeEntriesLoadContent);
    N::Owner<N::ExternalResourceLoadData> data(
        new N::ExternalResourceLoadData({static_cast<uint32_t>(i + 1)}, N::ExternalResourceTypes::KeynoteTable,
                                        referenceFor(server->id), N::ExternalResourceLoadContext(), content));
    batch.appendOne(data);
    N::Owner<N::ExternalResourceLoadData> empty;
    if (i == 0) batch.appendOne(empty);
  }
  N::ExternalResourceLoader::loadAll(document, batch);

  ASSERT_NE(server->batch, nullptr);
  ASSERT_EQ(server->batch->get_Count(), 3);
  EXPECT_EQ(server->batch->get_Item(1), nullptr);
  Ref<P::ExternalResourceLoadDataProxy> first = server->batch->get_Item(0);
  EXPECT_EQ(first->GetLoadRequestId(), managed({1}));
  EXPECT_EQ(dynamicType(*first->GetLoadContent()), typeid(P::KeyBasedTreeEntriesLoadContentProxy));
  // The list was handed over before the loads ran, yet the status reads Success. Its proxies
  // therefore look at the live load data and not at a snapshot.
  EXPECT_EQ(first->get_LoadStatus(), P::ExternalResourceLoadStatusProxy::Success) << "loaded after the batch";
  // Slot 2 lies behind the gap; version "7" is what LoadResource writes, so the loader went on
  // past the empty slot.
  EXPECT_EQ(batch[2]->getLoadContentForWrite()->getVersion(), N::AString(L"7"));

  // Borrowed from the array; a copy made with the copy constructor is the add-in's own.
  auto kept = gcnew<P::ExternalResourceLoadDataProxy>(first);
  // Clearing destroys the load data that first looks at, so the copy has to be made before this
  // line.
  batch.clear();
  EXPECT_FALSE(first->get_IsValidObject());
  EXPECT_TRUE(kept->get_IsValidObject());
  // The content is reached through the copy, so it too must have survived the clearing and not be
  // shared with the destroyed entry.
  EXPECT_EQ(kept->GetLoadContent()->get_Version(), "7");
}

TEST(InternalResourceBridge, ABridgeWhoseObjectIsGoneRefusesInheritedSlotsInItsOwnName) {
  // Hands a null server to the real bridge class, so there is nothing to forward to from the
  // start.
  struct Emptied : P::IExternalResourceServerInternalBridge {
    explicit Emptied(const Ref<P::IExternalResourceServerInternalBase>& server)
        : IExternalResourceServerInternalBridge(server) {}
  } bridge{Ref<P::IExternalResourceServerInternalBase>()};
  // The first two calls belong to the plain server's interface and the third to the internal one,
  // yet all three must name the internal interface in their message. The list type is written out
  // because lambdas of different types give no common type to deduce.
  for (const std::function<void()>& call : std::initializer_list<std::function<void()>>{
           [&] { bridge.getShortName(); }, [&] { bridge.getName(); }, [&] { bridge.getCacheRoot(); }}) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const N::InvalidExternalObjectException& e) {
      EXPECT_EQ(e.getMessage(), "The managed instance of the IExternalResourceServerInternal interface is not valid.");
    }
  }
}

}  // namespace
}  // namespace ResourceTests

namespace ResourceTests {
namespace {

// An internal server implemented natively: what its managed wrapper calls.
struct NativeInternalServer : N::IExternalResourceServerInternal {
  N::GUIDvalue getServerId_() const override { return {7, 0, 0, {}}; }
  N::ExternalServiceId getServiceId_() const override { return {}; }
  N::AString getName_() const override { return N::AString(L"native"); }
  N::AString getVendorId_() const override { return {}; }
  N::AString getDescription_() const override { return {}; }
  bool supportsExternalResourceType_(const N::ExternalResourceType&) override { return true; }
  void loadResource_(N::GUIDvalue, N::ExternalResourceType, N::ExternalResourceReference,
                     N::ExternalResourceLoadContext, N::ExternalResourceLoadContent*) override {}
  bool isResourceWellFormed_(N::ExternalResourceReference&) override { return true; }
  N::AString getInSessionPath_(N::ExternalResourceReference, N::AString path) override { return path; }
  N::ResourceVersionStatus::Enum getResourceVersionStatus_(N::ExternalResourceReference) override {
    return N::ResourceVersionStatus::Current;
  }
  bool areSameResources_(N::ExternalResourceInformationMap, N::ExternalResourceInformationMap) override { return true; }
  void setupBrowserData_(N::ExternalResourceBrowserData*) override {}
  N::AString getIconPath_() override { return {}; }
  N::AString getShortName_() override { return N::AString(L"native"); }
  void getTypeSpecificServerOperations_(N::ExternalResourceServerExtensions*) override {}
  N::AString getInformationLink_() override { return {}; }

  // Answers true only when the flag is set and the path is not empty, so one true result shows
  // that both arguments arrived.
  bool canHandleModelPath_(N::ModelPath path, N::ExternalResourceType, bool isForFileOpen) override {
    return isForFileOpen && !path.empty();
  }
  N::ExternalResourceReference getExternalResourceReferenceFromModelPath_(N::ModelPath path,
                                                                          N::ExternalResourceType) override {
    // The path becomes the in-session path of the new reference, so "/a.tsy" going in can be read
    // back through get_InSessionPath.
    return N::ExternalResourceReference({}, {}, N::AString(L"1"), path.getUserVisiblePath());
  }
  N::AString getFullPathFromJournalPath_(N::AString path) override {
    // The prefix shows that the text made the round trip: "/x" comes back as "/full/x".
    return N::AString(L"/full" + std::wstring(path.view()));
  }
  bool resourceNeedsUpdateForWorksharing_(N::ExternalResourceReference) override { return false; }
  N::ExternalResourceReferenceUpdatedDataForWorksharing getUpdatedResourceDataForWorksharing_(
      N::ExternalResourceReference reference) override {
    return N::ExternalResourceReferenceUpdatedDataForWorksharing(reference);
  }
  bool isHiddenInUI_() override { return false; }
  N::AString getCacheRoot_() override { return N::AString(L"/cache"); }
  void preProcessResources_(const N::OwnerArr<N::ExternalResourceLoadData>& loadData) override {
    seen.clear();
    // Keeps bare addresses without owning them, so a test can tell the listed object from a copy.
    // The list is emptied first and thus describes the latest call alone.
    for (int32_t i = 0; i < loadData.size(); ++i) seen.push_back(loadData[i].get());
  }
  bool supportBatchLoad_() override { return true; }
  bool hasCustomServerNameForSessionPath_() override { return true; }
  bool rootBelongsToServer_(N::AString root) override { return root == N::AString(L"cache"); }
  std::vector<const N::ExternalResourceLoadData*> seen;
};

TEST(InternalResourceWrapper, ItsMembersCallTheNativeServerWithCopiesAndNameTheirNullArguments) {
  NativeInternalServer server;
  auto wrapper = gcnew<P::IExternalResourceServerInternalNativeWrapper>(&server);
  auto path = gcnew<P::FilePathProxy>(new N::FilePath(N::AString(L"/a.tsy")), true);
  auto type = typeProxy(N::ExternalResourceTypes::TessaryLink);
  EXPECT_TRUE(wrapper->CanHandleModelPath(path, type, true));
  Ref<P::ExternalResourceReferenceProxy> reference = wrapper->GetExternalResourceReferenceFromModelPath(path, type);
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->get_InSessionPath(), "/a.tsy");
  EXPECT_EQ(wrapper->GetFullPathFromJournalPath("/x"), "/full/x");
  EXPECT_NE(wrapper->GetUpdatedResourceDataForWorksharing(reference), nullptr);
  EXPECT_EQ(wrapper->GetCacheRoot(), "/cache");
  EXPECT_TRUE(wrapper->RootBelongsToServer("cache"));
  EXPECT_TRUE(wrapper->HasCustomServerNameForSessionPath());
  EXPECT_EQ(wrapper->GetShortName(), "native") << "the plain server's members are inherited";

  N::LinkLoadContent content;
  auto list = gcnew<System::List<Ref<P::ExternalResourceLoadDataProxy>>>();
  N::Owner<N::ExternalResourceLoadContent> none;
  // This object lives on the stack, so neither the list nor the array built for the call may
  // delete it; doing so would end in a second destruction when the test returns.
  N::ExternalResourceLoadData data({1}, N::ExternalResourceTypes::TessaryLink,
                                   N::ExternalResourceReference({}, {}, N::AString(), N::AString()),
                                   N::ExternalResourceLoadContext(), none);
  list->Add(gcnew<P::ExternalResourceLoadDataProxy>(&data));
  wrapper->PreProcessResources(list);
  ASSERT_EQ(server.seen.size(), 1u);
  EXPECT_EQ(server.seen[0], &data) << "the listed object itself, not a copy";
  EXPECT_TRUE(list->get_Item(0)->get_IsValidObject()) << "lent, not given away";

  // Where a member takes two checked arguments, one is null and the other valid, so the reported
  // name can only come from the null one.
  expectNullArguments({
      {"modelPath", [&] { wrapper->CanHandleModelPath(nullptr, type, false); }},
      {"resourceType", [&] { wrapper->CanHandleModelPath(path, nullptr, false); }},
      {"modelPath", [&] { wrapper->GetExternalResourceReferenceFromModelPath(nullptr, type); }},
      {"displayPath", [&] { wrapper->GetFullPathFromJournalPath(nullptr); }},
      {"resource", [&] { wrapper->ResourceNeedsUpdateForWorksharing(nullptr); }},
      {"resource", [&] { wrapper->GetUpdatedResourceDataForWorksharing(nullptr); }},
      {"loadData", [&] { wrapper->PreProcessResources(nullptr); }},
      {"rootName", [&] { wrapper->RootBelongsToServer(nullptr); }},
  });
  // Calling a member through a null Ref is reported like a null argument, with the wrapper's class
  // name in place of a parameter name.
  Ref<P::IExternalResourceServerInternalNativeWrapper> nobody;
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { nobody->GetCacheRoot(); }).get_ParamName(),
            "IExternalResourceServerInternalNativeWrapper");
}

}  // namespace
}  // namespace ResourceTests
