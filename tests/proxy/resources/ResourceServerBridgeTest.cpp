// Resource servers as native code sees them: each slot's arguments cross as copies or borrowed proxies, and
// each result comes back to native code as its row says.
#include <memory>
#include <utility>

#include "proxy/DynamicType.h"
#include "proxy/resources/ResourceFixture.h"

namespace ResourceTests {
namespace {

// Expected when a proxy's native object was destroyed while the proxy was still held. Tests
// compare the whole text.
const char* const kDead =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its creation "
    "was undone.";

// For a proxy the server kept after its native object was destroyed: the proxy must still be
// there, report itself invalid and raise when used. use has to call a member of that same proxy.
template <class Proxy>
void expectDead(const Ref<Proxy>& proxy, const std::function<void()>& use) {
  // A failed ASSERT leaves this helper only; the calling test carries on.
  ASSERT_NE(proxy, nullptr);
  EXPECT_FALSE(proxy->get_IsValidObject());
  EXPECT_EQ(caught<P::InvalidObjectExceptionProxy>(use).get_Message(), kDead);
}

TEST_F(Resources, AKeynoteLoadGivesTheServerCopiesAndABorrowedTableContentOfItsOwnClass) {
  auto server = addedServer();
  // Held by a unique_ptr so that the test can destroy it halfway and see what becomes of the
  // server's proxy.
  auto content = std::make_unique<N::KeyBasedTreeEntriesLoadContent>();
  {
    N::ExternalResourceReference reference = referenceFor(server->id);
    EXPECT_EQ(N::ExternalResourceLoader::load(document, N::ExternalResourceTypes::KeynoteTable, reference,
                                              N::LoadOperationType::Explicit, content.get()),
              N::ExternalResourceLoadStatus::Success);
    // The server has kept what it was given. If that were tied to this variable, it would now show
    // the changed text, or nothing once the block ends.
    reference.setVersion(N::AString(L"changed after the call"));
  }

  // The content is the host's: the server filled it in place.
  EXPECT_EQ(content->getVersion(), N::AString(L"7"));
  // The host builds the table from what the server added during the load. Two entries find their
  // place, and a third is reported in the results instead.
  content->buildEntries();
  ASSERT_NE(content->getEntries(), nullptr);
  EXPECT_EQ(content->getEntries()->getCount(), 2);
  EXPECT_EQ(content->getLoadResults().size(), 1) << "the entry whose parent is missing";

  // The server's content must come as the table's own proxy class, or the add-in couldn't add
  // entries to it without a conversion.
  EXPECT_EQ(dynamicType(*server->content), typeid(P::KeyBasedTreeEntriesLoadContentProxy));
  EXPECT_EQ(server->loadedType, typeProxy(N::ExternalResourceTypes::KeynoteTable));
  // The id is made up by the load, so the test can require only that it isn't the empty guid.
  EXPECT_NE(server->requestId, Guid());
  // Copies: readable after the call, unaffected by what native code did to its own arguments.
  EXPECT_EQ(server->desired->get_Version(), "7");
  EXPECT_EQ(server->desired->get_ServerId(), server->id);
  EXPECT_EQ(server->context->get_LoadOperationType(), P::LoadOperationTypeProxy::Explicit);
  // Nothing had been loaded before, so the context has no current reference.
  EXPECT_EQ(server->context->GetCurrentlyLoadedReference(), nullptr);
  // Borrowed: dead with the native content.
  EXPECT_TRUE(server->content->get_IsValidObject());
  // Destroying the native content has to reach the proxy that the server still holds, which then
  // raises instead of touching freed memory.
  content.reset();
  expectDead(server->content, [&] { server->content->get_Version(); });
}

TEST_F(Resources, TheLoadContentArrivesAsTheProxyOfItsMostDerivedRegisteredClassOrNull) {
  auto server = addedServer();
  N::ExternalResourceReference reference = referenceFor(server->id);
  // A null proxy field marks the row in which the load is given no content.
  struct Case {
    std::unique_ptr<N::ExternalResourceLoadContent> content;
    const std::type_info* proxy;
  };
  Case cases[] = {{std::make_unique<N::LinkLoadContent>(), &typeid(P::LinkLoadContentProxy)},
                  {std::make_unique<N::ExternalResourceLoadContent>(), &typeid(P::ExternalResourceLoadContentProxy)},
                  {nullptr, nullptr}};
  for (Case& c : cases) {
    N::ExternalResourceLoader::load(document, N::ExternalResourceTypes::TessaryLink, reference,
                                    N::LoadOperationType::Automatic, c.content.get());
    if (!c.proxy) {
      // server->content still held the proxy from the row before. That it is null now shows that
      // the server was called, and called with null.
      EXPECT_EQ(server->content, nullptr);
      continue;
    }
    ASSERT_NE(server->content, nullptr);
    EXPECT_EQ(dynamicType(*server->content), *c.proxy);
  }
  // The link content got its data path from the server, as the host's own copy.
  auto* link = static_cast<N::LinkLoadContent*>(cases[0].content.get());
  N::Owner<N::ModelPath> path = link->getLinkDataPath();
  ASSERT_TRUE(path);
  EXPECT_EQ(path->getUserVisiblePath(), N::AString(L"/cache/Tower.tsy"));
  // The path must keep its class as well as its text, so a file path set by the server is a file
  // path here.
  EXPECT_NE(N::nativeDowncast<N::FilePath>(path.get()), nullptr);
}

TEST_F(Resources, NullStringsFromTheServerReachNativeCodeAsEmptyStrings) {
  auto server = addedServer();
  N::IExternalResourceServer* nativeSide = nativeServer(server->id);
  ASSERT_NE(nativeSide, nullptr);
  EXPECT_EQ(nativeSide->getIconPath(), N::AString(L"/icons/standards.png"));
  // The display path goes to the server as an argument, "shown", and the server's own text comes
  // back.
  EXPECT_EQ(nativeSide->getInSessionPath(referenceFor(server->id), N::AString(L"shown")),
            N::AString(L"session/keynotes.txt"));
  EXPECT_EQ(server->displayPath, "shown");
  // One chained assignment makes all four managed strings null. A native string is a value and has
  // no null state, so the bridge has to hand over an empty one.
  server->iconPath = server->shortName = server->informationLink = server->inSessionPath = nullptr;
  EXPECT_TRUE(nativeSide->getIconPath().empty());
  EXPECT_TRUE(nativeSide->getShortName().empty());
  EXPECT_TRUE(nativeSide->getInformationLink().empty());
  EXPECT_TRUE(nativeSide->getInSessionPath(referenceFor(server->id), N::AString(L"shown")).empty());
}

TEST_F(Resources, ReferencesAndDictionariesReachTheServerAsItsOwnCopies) {
  auto server = addedServer();
  N::IExternalResourceServer* nativeSide = nativeServer(server->id);
  N::ExternalResourceReference reference = referenceFor(server->id);
  EXPECT_TRUE(nativeSide->isResourceWellFormed(reference));
  // The server remembered the reference it was asked about. Changing it there must leave the
  // caller's version at "7".
  server->checked->set_Version("mine");
  EXPECT_EQ(reference.getVersion(), N::AString(L"7"));
  // No information, version or path at all: the server refuses it, which shows that false also
  // comes back through this slot.
  N::ExternalResourceReference unformed(native(server->id), information({}), N::AString(), N::AString());
  EXPECT_FALSE(nativeSide->isResourceWellFormed(unformed));

  EXPECT_EQ(nativeSide->getResourceVersionStatus(reference), N::ResourceVersionStatus::OutOfDate);

  const N::ExternalResourceInformation first = information({{L"Path", L"/a"}, {L"Kind", L"k"}});
  const N::ExternalResourceInformation second = information({{L"Path", L"/a"}});
  // The two agree in Path, "/a", but one has an extra Kind entry, and the server still calls them
  // the same. With "/b" as the Path, the answer below turns false.
  EXPECT_TRUE(nativeSide->areSameResources(first, second));
  EXPECT_FALSE(nativeSide->areSameResources(first, information({{L"Path", L"/b"}})));
  EXPECT_EQ(first.size(), 2u) << "the server cleared its own dictionary, not native data";

  EXPECT_TRUE(nativeSide->supportsExternalResourceType(N::ExternalResourceTypes::KeynoteTable));
  EXPECT_FALSE(nativeSide->supportsExternalResourceType(N::ExternalResourceTypes::CADLink));
  // The server records the types it is asked about, and CADLink was the last one, so its guid must
  // match.
  EXPECT_EQ(server->types.back()->get_Guid(), managed(N::ExternalResourceTypes::CADLink.getGUID()));
}

TEST_F(Resources, BrowserDataAndServerExtensionsAreBorrowedAndReadDeadAfterwards) {
  auto server = addedServer();
  {
    // Browsing the root offers one sub folder and no more; its resources appear when the folder
    // itself is browsed.
    N::Owner<N::ExternalResourceBrowserData> root = N::ExternalResourceLoader::browse(
        document, native(server->id), N::AString(L"/"), N::ExternalResourceTypes::KeynoteTable);
    ASSERT_EQ(root->getSubFoldersData().size(), 1);
    EXPECT_EQ(root->getSubFoldersData()[0]->getFolderName(), N::AString(L"standards"));
    N::Owner<N::ExternalResourceBrowserData> standards = N::ExternalResourceLoader::browse(
        document, native(server->id), N::AString(L"/standards"), N::ExternalResourceTypes::KeynoteTable);
    ASSERT_EQ(standards->getResources().size(), 1);
    // Points into standards, so it may be used only within this block.
    const N::ExternalResourceReference* found = standards->getResources()[0];
    EXPECT_EQ(found->getServerId(), native(server->id));
    EXPECT_EQ(found->getInSessionPath(), N::AString(L"/standards/keynotes.txt"));
    EXPECT_EQ(found->getVersion(), N::AString(L"7"));
    // Checked while standards is alive. The server kept the proxy of its latest browse, and the
    // end of the block destroys the native data behind it.
    EXPECT_TRUE(server->browsed->get_IsValidObject());
  }
  expectDead(server->browsed, [&] { server->browsed->get_FolderPath(); });

  {
    N::Owner<N::ExternalResourceServerExtensions> extensions =
        N::ExternalResourceLoader::getServerExtensions(native(server->id));
    ASSERT_NE(server->linkOperations, nullptr);
    N::LinkOperations* operations = nullptr;
    // Unwraps the kept proxy to its native pointer. It equals the one the extensions hold, so the
    // server was working on the host's operations and not on a copy.
    P::InternalAPITypeConverter::ManagedToNative(server->linkOperations, operations, nullptr);
    EXPECT_EQ(operations, extensions->getTessaryLinkOperations());
    EXPECT_EQ(dynamicType(*server->linkOperations), typeid(P::TessaryLinkOperationsProxy));
  }
  // The link operations belong to the extensions, so the end of the block invalidates both
  // proxies, including the one the server took from the other.
  expectDead(server->extensions, [&] { server->extensions->GetCADLinkOperations(); });
  EXPECT_FALSE(server->linkOperations->get_IsValidObject());
}

TEST_F(Resources, AnUnknownServerRaisesANativeFailureAndChangesNothing) {
  auto server = addedServer();
  const N::GUIDvalue unknown = native(freshServerId());
  // Taken before the failing calls and compared at the end, so that none of them can add or drop a
  // server unnoticed.
  const std::size_t servers = N::ExternalResourceServiceUtils::getServers().size();
  EXPECT_THROW(
      N::ExternalResourceLoader::browse(document, unknown, N::AString(L"/"), N::ExternalResourceTypes::KeynoteTable),
      N::ArgumentException);
  EXPECT_THROW(N::ExternalResourceLoader::loadKeyBasedTreeEntries(
                   document, N::ExternalResourceTypes::KeynoteTable,
                   N::ExternalResourceReference(unknown, information({}), N::AString(), N::AString())),
               N::ArgumentException);
  EXPECT_THROW(N::ExternalResourceLoader::getServerExtensions(unknown), N::ArgumentException);
  // A server that doesn't serve the type is refused before it is asked to load.
  EXPECT_THROW(N::ExternalResourceLoader::load(document, N::ExternalResourceTypes::CADLink, referenceFor(server->id),
                                               N::LoadOperationType::Explicit, nullptr),
               N::ArgumentException);
  // The server sets desired when it is asked to load, as the keynote load test shows; null means
  // that no load reached it.
  EXPECT_EQ(server->desired, nullptr);
  EXPECT_EQ(N::ExternalResourceServiceUtils::getServers().size(), servers);
}

// A load asks the server whether it serves the type before it reads anything of the document. A server that
// refuses the type and also closes the document is heard refusing; one that serves the type but closes the
// document loads with no calling document's path, as nothing is read of the closed document.
TEST_F(Resources, ALoadAsksTheServerFirstAndStopsAtADocumentTheServerClosed) {
  // Closes a document from inside the type question, which puts the change between the loader's
  // question and its next step.
  struct Closing : Server {
    bool SupportsExternalResourceType(Ref<P::ExternalResourceTypeProxy> type) override {
      // The base class answers first, so the result doesn't depend on the close that follows.
      const bool serves = Server::SupportsExternalResourceType(type);
      // exchange clears the pointer before the close starts, so the document is closed once. Later
      // questions find null and just answer.
      if (closing) app->closeDocument(std::exchange(closing, nullptr));
      return serves;
    }
    N::TessaryApplication* app = nullptr;
    N::ADocument* closing = nullptr;
  };
  auto server = addedServer<Closing>();
  server->app = &app;
  // Prepares a fresh saved document that the next type question will close. Each load needs its
  // own, and the pointer must not be used after that load.
  auto closedByTheServer = [&] {
    N::ADocument* annex = app.createDocument(N::AString(L"Annex"));
    app.saveDocumentAs(annex, N::AString(L"/projects/Annex.model"));
    server->closing = annex;
    return annex;
  };
  N::KeyBasedTreeEntriesLoadContent content;
  auto load = [&](N::ADocument* annex, const N::ExternalResourceType& type) {
    return N::ExternalResourceLoader::load(annex, type, referenceFor(server->id), N::LoadOperationType::Explicit,
                                           &content);
  };
  N::ADocument* annex = closedByTheServer();
  // CADLink isn't served, so the refusal wins although the document is closed by then. The message
  // is searched, not compared whole, because other text stands before this part.
  EXPECT_NE(caught<N::ArgumentException>([&] { load(annex, N::ExternalResourceTypes::CADLink); })
                .getMessage()
                .find(" does not serve the type."),
            std::string::npos);
  EXPECT_EQ(server->desired, nullptr) << "nothing was loaded";

  // A server that serves the type but closes the document when asked cuts the load short, which says so.
  bool loaded = false;
  server->onLoad = [&] { loaded = true; };
  // Here the server says yes, so the loader goes on, finds the document closed and returns
  // Failure. This is a status, unlike the exception for a refused type.
  EXPECT_EQ(load(closedByTheServer(), N::ExternalResourceTypes::KeynoteTable), N::ExternalResourceLoadStatus::Failure);
  EXPECT_FALSE(loaded) << "nothing is loaded into a closed document";
}

TEST_F(Resources, AnAddInFailureReachesNativeCodeAsAnExternalApplicationException) {
  auto server = addedServer();
  // Raised inside the server while native code is waiting for it, so the exception has to be
  // translated at the bridge.
  server->onLoad = [] { throw P::InvalidOperationExceptionProxy(P::FunctionIdProxy("f", 1, "m"), "no network"); };
  N::KeyBasedTreeEntriesLoadContent content;
  // Written as try and catch because the message matters too: the class changes to the native one,
  // but "no network" must arrive unchanged.
  try {
    N::ExternalResourceLoader::load(document, N::ExternalResourceTypes::KeynoteTable, referenceFor(server->id),
                                    N::LoadOperationType::Explicit, &content);
    FAIL() << "no exception";
  } catch (const N::ExternalApplicationException& e) {
    EXPECT_EQ(e.getMessage(), "no network");
  }
}

TEST_F(Resources, ANativeServerReachesManagedCodeAsAWrapperAndABridgeAsTheAddInsObject) {
  auto server = addedServer();
  Ref<P::IExternalResourceServerBase> back;
  // The native server here is the bridge around the add-in's object. Converting it back must
  // unwrap that object, not put a second wrapper around the bridge.
  P::InternalAPITypeConverter::NativeToManaged(nativeServer(server->id), back);
  // The cast makes both sides pointers to the same interface, so the comparison is about the
  // identity of the object.
  EXPECT_EQ(back.get(), static_cast<P::IExternalResourceServerBase*>(server.get()));

  // A natively implemented server, through the wrapper's members and their null checks.
  struct Native : N::IExternalResourceServer {
    // The methods give fixed answers or pass on an argument, so a result seen through the wrapper
    // can be traced to the call that made it.
    N::GUIDvalue getServerId_() const override { return {1, 2, 3, {}}; }
    N::ExternalServiceId getServiceId_() const override { return {}; }
    N::AString getName_() const override { return N::AString(L"native"); }
    N::AString getVendorId_() const override { return {}; }
    N::AString getDescription_() const override { return {}; }
    bool supportsExternalResourceType_(const N::ExternalResourceType& type) override {
      return type == N::ExternalResourceTypes::CADLink;
    }
    void loadResource_(N::GUIDvalue, N::ExternalResourceType, N::ExternalResourceReference reference,
                       N::ExternalResourceLoadContext, N::ExternalResourceLoadContent* content) override {
      // Carries the version from the reference into the content, so one check afterwards shows
      // that both arguments arrived.
      content->setVersion(reference.getVersion());
    }
    bool isResourceWellFormed_(N::ExternalResourceReference&) override { return true; }
    N::AString getInSessionPath_(N::ExternalResourceReference, N::AString path) override { return path; }
    N::ResourceVersionStatus::Enum getResourceVersionStatus_(N::ExternalResourceReference) override {
      return N::ResourceVersionStatus::Current;
    }
    bool areSameResources_(N::ExternalResourceInformationMap a, N::ExternalResourceInformationMap b) override {
      // Compares the sizes alone, so {"a": "1"} and {"b": "2"} count as the same: each has one
      // entry.
      return a.size() == b.size();
    }
    void setupBrowserData_(N::ExternalResourceBrowserData* data) override { data->addResource(N::AString(L"r")); }
    N::AString getIconPath_() override { return N::AString(L"icon"); }
    N::AString getShortName_() override { return N::AString(L"short"); }
    void getTypeSpecificServerOperations_(N::ExternalResourceServerExtensions*) override {}
    N::AString getInformationLink_() override { return N::AString(L"link"); }
  } nativeImplementation;
  // This server has no add-in object behind it, so the conversion gives a wrapper. The cast picks
  // the interface as the type to convert from.
  P::InternalAPITypeConverter::NativeToManaged(static_cast<N::IExternalResourceServer*>(&nativeImplementation), back);
  auto wrapper = System::dynamic_ref_cast<P::IExternalResourceServerNativeWrapper>(back);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_TRUE(wrapper->SupportsExternalResourceType(typeProxy(N::ExternalResourceTypes::CADLink)));
  EXPECT_EQ(wrapper->GetShortName(), "short");
  // The native method returns the path it was given, so "p" has to survive the way in and the way
  // back.
  EXPECT_EQ(wrapper->GetInSessionPath(
                gcnew<P::ExternalResourceReferenceProxy>(referenceFor(Guid()).__cloneForAPIOnly()), "p"),
            "p");
  EXPECT_TRUE(wrapper->AreSameResources(dictionary({{"a", "1"}}), dictionary({{"b", "2"}})));
  N::ExternalResourceLoadContent content;
  auto contentProxy = gcnew<P::ExternalResourceLoadContentProxy>(&content);
  auto context = gcnew<P::ExternalResourceLoadContextProxy>(new N::ExternalResourceLoadContext);
  auto reference = gcnew<P::ExternalResourceReferenceProxy>(referenceFor(Guid()).__cloneForAPIOnly());
  wrapper->LoadResource(Guid(), typeProxy(N::ExternalResourceTypes::CADLink), reference, context, contentProxy);
  // The "7" set by referenceFor went through the wrapper into the native server and from there
  // into the test's own content.
  EXPECT_EQ(content.getVersion(), N::AString(L"7"));
  auto data = gcnew<P::ExternalResourceBrowserDataProxy>(
      nullptr, Guid(), "/", gcnew<P::ExternalResourceMatchOptionsProxy>(typeProxy(N::ExternalResourceTypes::CADLink)));
  wrapper->SetupBrowserData(data);
  // The native server added "r" to the browser data behind the proxy, so the proxy sees one
  // resource.
  EXPECT_EQ(data->GetResources()->get_Count(), 1);

  // Each member names its own null argument.
  expectNullArguments({
      {"type", [&] { wrapper->SupportsExternalResourceType(nullptr); }},
      {"resourceType", [&] { wrapper->LoadResource(Guid(), nullptr, reference, context, contentProxy); }},
      {"desiredResource", [&] { wrapper->LoadResource(Guid(), typeProxy({}), nullptr, context, contentProxy); }},
      {"loadContext", [&] { wrapper->LoadResource(Guid(), typeProxy({}), reference, nullptr, contentProxy); }},
      {"loadResults", [&] { wrapper->LoadResource(Guid(), typeProxy({}), reference, context, nullptr); }},
      {"extRef", [&] { wrapper->IsResourceWellFormed(nullptr); }},
      {"originalDisplayPath", [&] { wrapper->GetInSessionPath(reference, nullptr); }},
      {"reference", [&] { wrapper->GetResourceVersionStatus(nullptr); }},
      {"reference2", [&] { wrapper->AreSameResources(dictionary({}), nullptr); }},
      {"browseData", [&] { wrapper->SetupBrowserData(nullptr); }},
      {"extensions", [&] { wrapper->GetTypeSpecificServerOperations(nullptr); }},
  });
  // A null receiver is reported like a null argument, under the wrapper's class name.
  Ref<P::IExternalResourceServerNativeWrapper> none;
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { none->GetIconPath(); }).get_ParamName(),
            "IExternalResourceServerNativeWrapper");
}

}  // namespace
}  // namespace ResourceTests
