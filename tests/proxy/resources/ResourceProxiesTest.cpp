// The proxies of references, loads and browsing, as add-ins use them.
#include "proxy/DynamicType.h"
#include "proxy/resources/ResourceFixture.h"

namespace ResourceTests {
namespace {

const Ref<P::ExternalResourceTypeProxy> keynotes() { return typeProxy(N::ExternalResourceTypes::KeynoteTable); }
const Ref<P::ExternalResourceTypeProxy> links() { return typeProxy(N::ExternalResourceTypes::TessaryLink); }

// Runs use, which has to raise an InvalidObjectException, and returns the message as UTF-8 so that
// tests can compare it with a plain literal.
std::string disposedMessage(const std::function<void()>& use) {
  return caught<P::InvalidObjectExceptionProxy>(use).get_Message().toUtf8();
}

// Equality goes by the guid, not by the proxy object: proxies built separately from one guid are
// equal, whether it came as a Guid or as its string form.
TEST(ResourceTypes, CompareByGuidWithNullEqualOnlyToNull) {
  const Guid guid(0x11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
  auto fromGuid = gcnew<P::ExternalResourceTypeProxy>(guid);
  auto fromString = gcnew<P::ExternalResourceTypeProxy>(String(guid.ToString()));
  // Differs from guid in the first field alone, 0x12 against 0x11, so a comparison that skipped
  // that field would call the two equal.
  auto other = gcnew<P::ExternalResourceTypeProxy>(Guid(0x12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  Ref<P::ExternalResourceTypeProxy> none;
  struct Case {
    Ref<P::ExternalResourceTypeProxy> a, b;
    bool equal;
  };
  // The null cases put null on both sides, then on the left, then on the right, because a check of
  // one operand alone would miss the other. Inequality has to be the exact opposite of equality in
  // each row.
  for (const Case& c : {Case{fromGuid, gcnew<P::ExternalResourceTypeProxy>(guid), true},
                        Case{fromGuid, fromString, true}, Case{fromGuid, other, false}, Case{none, none, true},
                        Case{none, fromGuid, false}, Case{fromGuid, none, false}}) {
    EXPECT_EQ(P::ExternalResourceTypeProxy::op_Equality(c.a, c.b), c.equal);
    EXPECT_EQ(P::ExternalResourceTypeProxy::op_Inequality(c.a, c.b), !c.equal);
  }
}

TEST_F(Resources, AReferenceIsAPrivateCopyWithItsOwnMembers) {
  auto info = dictionary({{"Path", "/standards/keynotes.txt"}, {"Kind", "table"}});
  auto reference = gcnew<P::ExternalResourceReferenceProxy>(Guid(), info, "3", "/standards/keynotes.txt");
  // The caller's dictionary is emptied after construction. The reference must still hold both
  // entries, which it can do only if it copied them.
  info->Clear();
  Ref<P::ResourceInformationMap> read = reference->GetReferenceInformation();
  ASSERT_EQ(read->get_Count(), 2);
  String path;
  EXPECT_TRUE(read->TryGetValue("Path", path));
  EXPECT_EQ(path, "/standards/keynotes.txt");
  // The short name is the part after the last slash: "/standards/keynotes.txt" gives
  // "keynotes.txt".
  EXPECT_EQ(reference->GetResourceShortDisplayName(), "keynotes.txt");
  EXPECT_TRUE(reference->HasValidDisplayPath());
  reference->set_Version("4");
  reference->set_InSessionPath("session");
  // The copy is taken between two version changes. It must keep "4" when the source goes on to
  // "5", and it brings the in-session path along.
  auto copy = gcnew<P::ExternalResourceReferenceProxy>(reference);
  reference->set_Version("5");
  EXPECT_EQ(copy->get_Version(), "4");
  EXPECT_EQ(copy->get_InSessionPath(), "session");
  EXPECT_EQ(copy->get_ServerId(), Guid());

  // Empty information reads back as an empty dictionary rather than null, and an empty display
  // path doesn't count as a valid one.
  auto empty = gcnew<P::ExternalResourceReferenceProxy>(Guid(), dictionary({}), "", "");
  EXPECT_EQ(empty->GetReferenceInformation()->get_Count(), 0);
  EXPECT_FALSE(empty->HasValidDisplayPath());

  // Its server answers what only it knows; an unknown server knows nothing.
  auto server = addedServer();
  // The server's own id links this reference to the add-in server, so the validity and status
  // calls below are answered by it. That server takes keynote tables but not CAD links, and calls
  // the reference out of date.
  auto served = gcnew<P::ExternalResourceReferenceProxy>(server->id, dictionary({{"Path", "/k.txt"}}), "1", "k.txt");
  EXPECT_TRUE(served->IsValidReference(keynotes()));
  EXPECT_FALSE(served->IsValidReference(typeProxy(N::ExternalResourceTypes::CADLink)));
  EXPECT_EQ(served->GetResourceVersionStatus(), P::ResourceVersionStatusProxy::OutOfDate);
  // copy carries the empty guid, and no server answers for it. The result is the status Unknown
  // and an invalid reference, not an exception.
  EXPECT_EQ(copy->GetResourceVersionStatus(), P::ResourceVersionStatusProxy::Unknown);
  EXPECT_FALSE(copy->IsValidReference(keynotes()));

  // Disposing ends this proxy. get_IsValidObject may still be called and answers false, while
  // other members raise a message that names the class without its Proxy suffix.
  copy->Dispose();
  EXPECT_FALSE(copy->get_IsValidObject());
  EXPECT_EQ(disposedMessage([&] { copy->get_Version(); }),
            "Cannot access disposed object of type ExternalResourceReference.");
}

TEST_F(Resources, ReferenceMembersNameTheirNullArguments) {
  auto reference = gcnew<P::ExternalResourceReferenceProxy>(Guid(), dictionary({}), "", "");
  Ref<P::ExternalResourceReferenceProxy> none;
  auto path = gcnew<P::FilePathProxy>(new N::FilePath(N::AString(L"/a.tsy")), true);
  // Each row pairs the parameter name expected in the exception with a call that passes null in
  // that place; the remaining arguments are valid, so nothing else can be the cause. In the last
  // row the receiver itself is null, and it is reported under its class name.
  expectNullArguments({
      {"other", [&] { gcnew<P::ExternalResourceReferenceProxy>(none); }},
      {"referenceInformation", [&] { gcnew<P::ExternalResourceReferenceProxy>(Guid(), nullptr, "", ""); }},
      {"version", [&] { gcnew<P::ExternalResourceReferenceProxy>(Guid(), dictionary({}), nullptr, ""); }},
      {"inSessionPath", [&] { reference->set_InSessionPath(nullptr); }},
      {"resourceType", [&] { reference->IsValidReference(nullptr); }},
      {"doc", [&] { P::ExternalResourceReferenceProxy::CreateLocalResource(nullptr, links(), path, {}); }},
      {"path", [&] { P::ExternalResourceReferenceProxy::CreateFromCloudPath(nullptr); }},
      {"ExternalResourceReference", [&] { none->GetResourceShortDisplayName(); }},
  });
}

// A path of the wrong kind, or an empty one, gives a null reference and not an exception, so
// callers have to test the result before they use it.
TEST_F(Resources, LocalAndCloudReferencesAreMadeOnlyFromPathsOfTheirKind) {
  auto file = gcnew<P::FilePathProxy>(new N::FilePath(N::AString(L"links/Tower.tsy")), true);
  auto cloud = gcnew<P::CloudPathProxy>(new N::CloudPath(N::AString(L"cloud://hub/project/Tower")), true);
  auto empty = gcnew<P::FilePathProxy>(new N::FilePath(N::AString()), true);
  // A relative path needs a starting point. With the document saved as /projects/Site.tsy, the
  // path links/Tower.tsy resolves to /projects/links/Tower.tsy.
  app.saveDocumentAs(document, N::AString(L"/projects/Site.tsy"));

  auto local =
      P::ExternalResourceReferenceProxy::CreateLocalResource(documentProxy, links(), file, P::PathTypeProxy::Relative);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->get_ServerId(), managed(N::ExternalResourceTypes::LocalServerId));
  // The information holds the resolved path and, as text, the path type that was asked for. A
  // missing key would show up as a failed comparison below.
  String absolute, pathType;
  local->GetReferenceInformation()->TryGetValue("AbsolutePath", absolute);
  local->GetReferenceInformation()->TryGetValue("PathType", pathType);
  EXPECT_EQ(absolute, "/projects/links/Tower.tsy");
  EXPECT_EQ(pathType, "Relative");
  EXPECT_EQ(
      P::ExternalResourceReferenceProxy::CreateLocalResource(documentProxy, links(), cloud, P::PathTypeProxy::Absolute),
      nullptr);
  EXPECT_EQ(
      P::ExternalResourceReferenceProxy::CreateLocalResource(documentProxy, links(), empty, P::PathTypeProxy::Absolute),
      nullptr);

  // The server id tells the two kinds apart afterwards: a local reference carries LocalServerId,
  // one made from a cloud path CloudServerId.
  auto fromCloud = P::ExternalResourceReferenceProxy::CreateFromCloudPath(cloud);
  ASSERT_NE(fromCloud, nullptr);
  EXPECT_EQ(fromCloud->get_ServerId(), managed(N::ExternalResourceTypes::CloudServerId));
  EXPECT_EQ(P::ExternalResourceReferenceProxy::CreateFromCloudPath(file), nullptr);
}

TEST_F(Resources, AnElementsReferencesArriveAsCopiesByTypeAndARollbackRestoresThem) {
  N::Element* link = nullptr;
  inTransaction([&] {
    link = document->newElement(N::AString(L"Tower link"));
    // Two references go under one type and a third under another. The plain getters below
    // therefore count two types, and only the expanded ones show both links.
    link->setExternalResourceReferences(N::ExternalResourceTypes::TessaryLink,
                                        {referenceFor(Guid(), L"/Tower.tsy"), referenceFor(Guid(), L"/Nested.tsy")});
    link->setExternalResourceReferences(N::ExternalResourceTypes::KeynoteTable, {referenceFor(Guid())});
  });
  Ref<P::ElementProxy> element;
  // Makes a proxy for the native element and puts it into the second argument. The element stays
  // in the document, so later native changes to it can be read through the proxy.
  P::InternalAPITypeConverter::NativeToManaged(link, element);

  EXPECT_TRUE(element->RefersToExternalResourceReference());
  Ref<P::ResourceReferencesByType> own = element->GetExternalResourceReferences();
  ASSERT_EQ(own->get_Count(), 2);
  Ref<P::ExternalResourceReferenceProxy> tower;
  ASSERT_TRUE(own->TryGetValue(links(), tower));
  // The path given to referenceFor ends up in the Path entry of the information; the in-session
  // path stays "keynotes.txt" whatever path was given.
  EXPECT_EQ(tower->get_InSessionPath(), "keynotes.txt");
  // The version is changed on the copy that the dictionary handed out, so the element must still
  // hold "7".
  tower->set_Version("mine");
  EXPECT_EQ(link->getExternalResourceReference(N::ExternalResourceTypes::TessaryLink)->getVersion(), N::AString(L"7"));

  Ref<P::ResourceReferenceListsByType> expanded = element->GetExternalResourceReferencesExpanded();
  Ref<P::ResourceReferenceList> towerAndNested;
  ASSERT_TRUE(expanded->TryGetValue(links(), towerAndNested));
  ASSERT_EQ(towerAndNested->get_Count(), 2);
  String nested;
  // The order in which the references were set is kept: the nested link was second and is found at
  // index 1.
  towerAndNested->get_Item(1)->GetReferenceInformation()->TryGetValue("Path", nested);
  EXPECT_EQ(nested, "/Nested.tsy");
  EXPECT_EQ(element->GetExternalResourceReferenceExpanded(keynotes())->get_Count(), 1);
  // For a type without references the single getter gives null, but the expanded getter gives an
  // empty list that can be walked without a null check.
  EXPECT_EQ(element->GetExternalResourceReference(typeProxy(N::ExternalResourceTypes::CADLink)), nullptr);
  EXPECT_EQ(element->GetExternalResourceReferenceExpanded(typeProxy(N::ExternalResourceTypes::CADLink))->get_Count(),
            0);
  EXPECT_EQ(
      caught<P::ArgumentNullExceptionProxy>([&] { element->GetExternalResourceReference(nullptr); }).get_ParamName(),
      "resourceType");

  N::Transaction transaction(document, N::AString(L"Unlink"));
  transaction.start();
  // An empty list removes the type altogether, so the count drops from 2 to 1, and the rollback
  // brings it back to 2. The same proxy sees both changes because it reads the element again at
  // each call.
  link->setExternalResourceReferences(N::ExternalResourceTypes::TessaryLink, {});
  EXPECT_EQ(element->GetExternalResourceReferences()->get_Count(), 1);
  transaction.rollBack();
  EXPECT_EQ(element->GetExternalResourceReferences()->get_Count(), 2);
}

TEST_F(Resources, ALoadContextIsACopyOfWhatWasLoadedAndOfTheCallingDocumentsPath) {
  const N::ExternalResourceReference current = referenceFor(Guid());
  const N::FilePath callingPath(N::AString(L"/projects/Site.tsy"));
  // The native context takes the reference and the path by pointer; leaving them out, as bare does
  // below, means that nothing was loaded and that the calling document has no path.
  auto context = gcnew<P::ExternalResourceLoadContextProxy>(
      new N::ExternalResourceLoadContext(N::LoadOperationType::Automatic, &current, &callingPath));
  EXPECT_EQ(context->get_LoadOperationType(), P::LoadOperationTypeProxy::Automatic);
  ASSERT_NE(context->GetCurrentlyLoadedReference(), nullptr);
  EXPECT_EQ(context->GetCurrentlyLoadedReference()->get_Version(), "7");
  Ref<P::ModelPathProxy> path = context->GetCallingDocumentModelPath();
  ASSERT_NE(path, nullptr);
  // The getter is declared with the base class ModelPathProxy, but the object must be of the class
  // that matches the native path. dynamicType looks behind the base reference.
  EXPECT_EQ(dynamicType(*path), typeid(P::FilePathProxy));
  EXPECT_TRUE(context->CallingDocumentHasModelPath());

  // A context made without arguments is valid and merely has nothing to report, so its getters
  // answer null and false instead of raising.
  auto bare = gcnew<P::ExternalResourceLoadContextProxy>(new N::ExternalResourceLoadContext);
  EXPECT_EQ(bare->GetCurrentlyLoadedReference(), nullptr);
  EXPECT_EQ(bare->GetCallingDocumentModelPath(), nullptr);
  EXPECT_FALSE(bare->CallingDocumentHasModelPath());
  // Null answers belong to a live context. Once disposed, the same object raises instead, and the
  // two must not be confused.
  bare->Dispose();
  EXPECT_EQ(disposedMessage([&] { bare->get_LoadOperationType(); }),
            "Cannot access disposed object of type ExternalResourceLoadContext.");
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([] {
              gcnew<P::ExternalResourceLoadContextProxy>(nullptr);
            }).get_ParamName(),
            "object");
}

// The proxies here stand over native objects that the test holds, so a value set on one side is
// read on the other. The exception is the reference, which is handed out as a copy.
TEST_F(Resources, LoadDataAndContentMembersReachTheirNativeObjects) {
  N::Owner<N::ExternalResourceLoadContent> content(new N::ExternalResourceLoadContent);
  N::ExternalResourceLoadData data({9}, N::ExternalResourceTypes::KeynoteTable, referenceFor(Guid()),
                                   N::ExternalResourceLoadContext(), content);
  // The proxy gets the address of a local variable. data remains the test's own object and has to
  // live as long as the proxy is used.
  auto proxy = gcnew<P::ExternalResourceLoadDataProxy>(&data);
  EXPECT_EQ(proxy->GetLoadRequestId(), managed({9}));
  EXPECT_EQ(proxy->get_ExternalResourceType(), keynotes());
  EXPECT_EQ(proxy->get_LoadStatus(), P::ExternalResourceLoadStatusProxy::Uninitialized);
  EXPECT_FALSE(proxy->get_ErrorsReported());
  proxy->set_ErrorsReported(true);
  EXPECT_TRUE(data.getErrorsReported());
  EXPECT_EQ(proxy->GetLoadContext()->get_LoadOperationType(), P::LoadOperationTypeProxy::Automatic);
  // Changing the returned reference alone leaves the native data at version "7". It takes
  // SetExternalResourceReference to write the change back, after which the data reads "8".
  Ref<P::ExternalResourceReferenceProxy> reference = proxy->GetExternalResourceReference();
  reference->set_Version("8");
  EXPECT_EQ(data.getExternalResourceReference().getVersion(), N::AString(L"7")) << "a copy";
  proxy->SetExternalResourceReference(reference);
  EXPECT_EQ(data.getExternalResourceReference().getVersion(), N::AString(L"8"));

  // Unlike the reference, the content is not copied: what is set through this proxy is read back
  // from the data's own content through getLoadContentForWrite.
  Ref<P::ExternalResourceLoadContentProxy> loaded = proxy->GetLoadContent();
  ASSERT_NE(loaded, nullptr);
  loaded->set_Version("2");
  loaded->set_LoadStatus(static_cast<P::ExternalResourceLoadStatusProxy>(42));  // unnamed values pass unchanged
  loaded->SetIsDownloaded(true);
  EXPECT_EQ(static_cast<int>(data.getLoadContentForWrite()->getLoadStatus()), 42);
  EXPECT_TRUE(data.getLoadContentForWrite()->isDownloaded());
  N::ExternalResourceLoadContent other;
  auto otherProxy = gcnew<P::ExternalResourceLoadContentProxy>(&other);
  // Sync copies from its argument into the receiver, so other takes over version "2" and the
  // downloaded flag from loaded.
  otherProxy->Sync(loaded);
  EXPECT_EQ(other.getVersion(), N::AString(L"2"));
  EXPECT_TRUE(other.isDownloaded());

  // An empty Owner makes load data without content. The getter has to turn that into null and not
  // into a proxy with nothing behind it.
  N::Owner<N::ExternalResourceLoadContent> none;
  N::ExternalResourceLoadData empty({1}, N::ExternalResourceTypes::KeynoteTable, referenceFor(Guid()),
                                    N::ExternalResourceLoadContext(), none);
  EXPECT_EQ(gcnew<P::ExternalResourceLoadDataProxy>(&empty)->GetLoadContent(), nullptr);

  // The typed null picks the constructor that takes another proxy. The class also has one that
  // takes a native pointer, which a bare nullptr would fit as well.
  Ref<P::ExternalResourceLoadDataProxy> noData;
  expectNullArguments(
      {{"other", [&] { loaded->Sync(nullptr); }},
       {"version", [&] { loaded->set_Version(nullptr); }},
       {"resourceRef", [&] { proxy->SetExternalResourceReference(nullptr); }},
       {"other", [&] { gcnew<P::ExternalResourceLoadDataProxy>(noData); }},
       {"updatedReference",
        [] {
          // One constructor takes a reference and another a failure id. The type of the empty Ref
          // decides which of them runs, and so which parameter name is reported.
          gcnew<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy>(Ref<P::ExternalResourceReferenceProxy>());
        }},
       {"failureId", [] {
          gcnew<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy>(Ref<P::FailureDefinitionIdProxy>());
        }}});

  // Data made from a failure id has no updated reference, so that getter gives null, while the
  // guid of the failure comes through unchanged.
  auto failed = gcnew<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy>(
      gcnew<P::FailureDefinitionIdProxy>(Guid(0x77, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)));
  EXPECT_EQ(failed->getValidObject()->getUpdatedReference(), nullptr);
  EXPECT_EQ(managed(failed->getValidObject()->getFailureId().getGUID()), Guid(0x77, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
  // getValidObject is where a disposed proxy is noticed: it raises and doesn't return a native
  // pointer.
  failed->Dispose();
  EXPECT_EQ(disposedMessage([&] { failed->getValidObject(); }),
            "Cannot access disposed object of type ExternalResourceReferenceUpdatedDataForWorksharing.");
}

TEST_F(Resources, LinkContentsKeepCopiesOfTheirPathAndResult) {
  N::LinkLoadContent content;
  auto link = gcnew<P::LinkLoadContentProxy>(&content);
  // Fresh content has neither a path nor a result, and both getters answer null until one is set.
  EXPECT_EQ(link->GetLinkDataPath(), nullptr);
  EXPECT_EQ(link->GetLinkLoadResult(), nullptr);
  auto path = gcnew<P::ServerPathProxy>(new N::ServerPath(N::AString(L"srv://models/Tower")), true);
  link->SetLinkDataPath(path);
  // The caller's path is disposed right after it was set. The content can still give it back below
  // only because it holds a copy, and that copy keeps its class, ServerPathProxy, as well as its
  // text.
  path->Dispose();
  Ref<P::ModelPathProxy> back = link->GetLinkDataPath();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(dynamicType(*back), typeid(P::ServerPathProxy));
  EXPECT_EQ(back->getNativeObjectAsModelPath()->getUserVisiblePath(), N::AString(L"srv://models/Tower"));
  // The result is set on the native side, so reading it through the proxy shows that the earlier
  // null was not remembered.
  content.setLinkLoadResult(N::LinkLoadResult(N::LinkLoadResultType::LinkLoaded));
  EXPECT_EQ(link->GetLinkLoadResult()->get_LoadResult(), P::LinkLoadResultTypeProxy::LinkLoaded);
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { link->SetLinkDataPath(nullptr); }).get_ParamName(), "path");
}

TEST_F(Resources, AKeyedTableContentBuildsItsEntriesFromWhatTheServerAdded) {
  N::KeyBasedTreeEntriesLoadContent content;
  auto table = gcnew<P::KeyBasedTreeEntriesLoadContentProxy>(&content);
  // The arguments are the key, the parent's key and the text. An empty parent key makes a
  // top-level entry.
  auto finishes = gcnew<P::KeynoteEntryProxy>("09", "", "Finishes");
  EXPECT_TRUE(table->CanAddEntry(finishes));
  EXPECT_TRUE(table->AddEntry(finishes));
  // A key can be used once. With "09" taken, CanAddEntry answers false, and AddEntry also returns
  // false rather than raising, even though the second entry has another text.
  EXPECT_FALSE(table->CanAddEntry(finishes));
  EXPECT_FALSE(table->AddEntry(gcnew<P::KeynoteEntryProxy>("09", "", "Again")));
  EXPECT_TRUE(table->AddEntry(gcnew<P::KeynoteEntryProxy>("09.10", "09", "Plaster")));
  // No entry "10" exists, yet AddEntry accepts this child. A missing parent comes to light only
  // when the entries are built.
  EXPECT_TRUE(table->AddEntry(gcnew<P::KeynoteEntryProxy>("10.10", "10", "Orphan")));
  // Before BuildEntries runs there is no table, so GetEntries gives null although entries have
  // been accepted.
  EXPECT_FALSE(P::KeyBasedTreeEntriesLoadContentProxy::IsEntriesBuilt(table));
  EXPECT_EQ(table->GetEntries(), nullptr);

  // Three entries were accepted, "09", "09.10" and "10.10". Building keeps the first two and drops
  // the third for want of its parent, hence the count of 2 below.
  table->BuildEntries();
  EXPECT_TRUE(P::KeyBasedTreeEntriesLoadContentProxy::IsEntriesBuilt(table));
  Ref<P::KeyBasedTreeEntriesProxy> entries = table->GetEntries();
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(dynamicType(*entries), typeid(P::KeynoteEntriesProxy));
  // The lookup runs on the native table to show that the text crossed over. The downcast holds
  // because the entries added here are keynote entries, and a null result passes through it to the
  // check that follows.
  const auto* plaster = static_cast<const N::KeynoteEntry*>(content.getEntries()->findEntry(N::AString(L"09.10")));
  ASSERT_NE(plaster, nullptr);
  EXPECT_EQ(plaster->getKeynoteText(), N::AString(L"Plaster"));
  EXPECT_EQ(content.getEntries()->getCount(), 2);
  // The refused AddEntry left a result, but the CanAddEntry call refused for the same key left
  // none: asking has no side effect.
  EXPECT_EQ(table->GetLoadResults()->get_Count(), 2) << "the taken key and the missing parent";
  // A built content is closed to new entries. "11" is a free key without a parent and is refused
  // all the same, until Reset.
  EXPECT_FALSE(table->CanAddEntry(gcnew<P::KeynoteEntryProxy>("11", "", "Late")));

  // Reset drops the built table and clears the results. The proxy obtained earlier borrowed that
  // table, so it has to turn invalid.
  table->Reset();
  EXPECT_FALSE(P::KeyBasedTreeEntriesLoadContentProxy::IsEntriesBuilt(table));
  EXPECT_EQ(table->GetLoadResults()->get_Count(), 0);
  EXPECT_FALSE(entries->get_IsValidObject()) << "the table it built is gone";
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { table->AddEntry(nullptr); }).get_ParamName(), "entry");
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([] {
              P::KeyBasedTreeEntriesLoadContentProxy::IsEntriesBuilt(nullptr);
            }).get_ParamName(),
            "content");
  // The entry that was added still belongs to the caller: its proxy reads as before, although the
  // table that took it was reset.
  EXPECT_EQ(finishes->get_Key(), "09");
  EXPECT_EQ(finishes->get_KeynoteText(), "Finishes");
}

TEST_F(Resources, TheFourAddResourceFormsReachTheirOwnNativeOverloads) {
  auto options = gcnew<P::ExternalResourceMatchOptionsProxy>(keynotes());
  auto data =
      gcnew<P::ExternalResourceBrowserDataProxy>(nullptr, Guid(0x5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "/std", options);
  EXPECT_EQ(data->get_FolderPath(), "/std");
  EXPECT_EQ(data->GetMatchOptions()->get_ResourceType(), keynotes());
  EXPECT_FALSE(data->CallingDocumentHasModelPath()) << "no document";
  EXPECT_EQ(data->GetCallingDocumentModelPath(), nullptr);
  // Version and information can each be left out, which makes four forms. An omitted version reads
  // back as an empty string and omitted information as an empty dictionary.
  data->AddResource("a", "1", dictionary({{"Path", "/a"}}));
  data->AddResource("b", "2");
  data->AddResource("c", dictionary({{"Path", "/c"}}));
  data->AddResource("d");
  Ref<P::ResourceReferenceList> resources = data->GetResources();
  ASSERT_EQ(resources->get_Count(), 4);
  // One row for each resource in the order of the calls above: the version, then the number of
  // information entries. "c" has no version but one entry, so its row is "" and 1.
  struct Expected {
    const char* version;
    int entries;
  } expected[] = {{"1", 1}, {"2", 0}, {"", 1}, {"", 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(resources->get_Item(i)->get_Version(), expected[i].version);
    EXPECT_EQ(resources->get_Item(i)->GetReferenceInformation()->get_Count(), expected[i].entries);
    // The server id was given once, to the browser data, and the resources take it from there.
    EXPECT_EQ(resources->get_Item(i)->get_ServerId(), data->get_ServerId());
  }
  resources->get_Item(0)->set_Version("changed");
  EXPECT_EQ(data->GetResources()->get_Item(0)->get_Version(), "1") << "independent copies";

  data->AddSubFolder("sub", "/icon.png");
  data->AddSubFolder("bare");
  Ref<System::IList<Ref<P::ExternalResourceSubFolderProxy>>> folders = data->GetSubFoldersData();
  ASSERT_EQ(folders->get_Count(), 2);
  EXPECT_EQ(folders->get_Item(0)->get_IconPath(), "/icon.png");
  // A folder added without an icon has an empty icon path, not null.
  EXPECT_EQ(folders->get_Item(1)->get_IconPath(), "");
  EXPECT_TRUE(data->IsValidResourceName("ok.txt"));
  EXPECT_FALSE(data->IsValidFolderName("a/b"));

  // A taken or malformed name is the native framework's refusal; nothing is added.
  EXPECT_THROW(data->AddResource("a"), P::ArgumentExceptionProxy);
  // ".." is malformed as a folder name, just as "a" above is already taken by the first resource.
  // Both are refused with the same exception class.
  EXPECT_THROW(data->AddSubFolder(".."), P::ArgumentExceptionProxy);
  EXPECT_EQ(data->GetResources()->get_Count(), 4);
  // In the two overloads with two arguments the type of the null matters: a null String stands for
  // the version, a null Ref for the information. Each reports its own parameter name.
  expectNullArguments({
      {"resourceName", [&] { data->AddResource(nullptr); }},
      {"version", [&] { data->AddResource("e", String(nullptr)); }},
      {"referenceInformation", [&] { data->AddResource("e", Ref<P::ResourceInformationMap>()); }},
      {"iconPath", [&] { data->AddSubFolder("e", nullptr); }},
      {"folderPath", [&] { gcnew<P::ExternalResourceBrowserDataProxy>(nullptr, Guid(), nullptr, options); }},
      {"matchOptions", [&] { gcnew<P::ExternalResourceBrowserDataProxy>(nullptr, Guid(), "/", nullptr); }},
      {"resourceType", [&] { gcnew<P::ExternalResourceMatchOptionsProxy>(Ref<P::ExternalResourceTypeProxy>()); }},
      {"folderName", [&] { folders->get_Item(0)->set_FolderName(nullptr); }},
  });
  // Counted again because a null must be caught before anything is added; the resource name "e"
  // may not have slipped in.
  EXPECT_EQ(data->GetResources()->get_Count(), 4);
}

// The name checks are static in native code, but the members are the browser data's: a dead receiver raises.
TEST_F(Resources, NameChecksOfDeadBrowserDataRaise) {
  N::ExternalResourceMatchOptions nativeOptions{N::ExternalResourceTypes::KeynoteTable};
  auto borrowed =
      std::make_unique<N::ExternalResourceBrowserData>(nullptr, N::GUIDvalue(), N::AString(L"/"), nativeOptions);
  Ref<P::ExternalResourceBrowserDataProxy> destroyed;
  // The proxy made here only borrows the native object, which belongs to the unique_ptr. Resetting
  // that pointer ends the object while the proxy lives on.
  P::InternalAPITypeConverter::NativeToManaged(borrowed.get(), destroyed);
  // Shows that the call works on a live object, so the later failure can only come from the reset.
  EXPECT_TRUE(destroyed->IsValidResourceName("ok.txt")) << "alive";
  borrowed.reset();
  // The other way to die: this proxy made its data itself and is disposed. The two ways have
  // different messages, and each is checked with both name checks.
  auto disposed = gcnew<P::ExternalResourceBrowserDataProxy>(nullptr, Guid(), "/",
                                                             gcnew<P::ExternalResourceMatchOptionsProxy>(keynotes()));
  disposed->Dispose();
  const std::string gone =
      "The referenced object is not valid, possibly because it has been deleted from the database, or its creation "
      "was undone.";
  struct Case {
    std::function<void()> use;
    std::string message;
  } cases[] = {
      {[&] { destroyed->IsValidResourceName("ok.txt"); }, gone},
      {[&] { destroyed->IsValidFolderName("sub"); }, gone},
      {[&] { disposed->IsValidResourceName("ok.txt"); }, "The managed object is not valid."},
      {[&] { disposed->IsValidFolderName("sub"); }, "The managed object is not valid."},
  };
  for (const Case& c : cases) EXPECT_EQ(disposedMessage(c.use), c.message);
}

TEST_F(Resources, SubFoldersAndMatchOptionsAreTheirProxiesOwnValues) {
  auto folder = gcnew<P::ExternalResourceSubFolderProxy>();
  // The strings of a new folder are empty, not null.
  EXPECT_EQ(folder->get_FolderName(), "");
  folder->set_FolderName("standards");
  folder->set_IconPath("/i.png");
  EXPECT_EQ(folder->get_FolderName(), "standards");
  // With two arguments the second one is the icon path.
  EXPECT_EQ(gcnew<P::ExternalResourceSubFolderProxy>("a", "b")->get_IconPath(), "b");
  folder->Dispose();
  EXPECT_EQ(disposedMessage([&] { folder->get_IconPath(); }),
            "Cannot access disposed object of type ExternalResourceSubFolder.");
  auto options = gcnew<P::ExternalResourceMatchOptionsProxy>(links());
  options->Dispose();
  EXPECT_EQ(disposedMessage([&] { options->get_ResourceType(); }),
            "Cannot access disposed object of type ExternalResourceMatchOptions.");

  // An unsaved document would have no path to report, so it is saved before the browser data is
  // made.
  app.saveDocumentAs(document, N::AString(L"/projects/Site.tsy"));
  auto data = gcnew<P::ExternalResourceBrowserDataProxy>(documentProxy, Guid(), "/",
                                                         gcnew<P::ExternalResourceMatchOptionsProxy>(links()));
  EXPECT_TRUE(data->CallingDocumentHasModelPath());
  EXPECT_EQ(data->GetCallingDocumentModelPath()->getNativeObjectAsModelPath()->getUserVisiblePath(),
            N::AString(L"/projects/Site.tsy"));

  // The data outlives its document: it then has no calling document, and so no path.
  documentProxy = nullptr;
  // The close has to succeed, or the checks below would still be looking at an open document.
  ASSERT_TRUE(app.closeDocument(document));
  // The document is looked up at each call, so the answer turns from true to false without an
  // exception. The data's own values, such as the folder path, aren't affected.
  EXPECT_FALSE(data->CallingDocumentHasModelPath());
  EXPECT_EQ(data->GetCallingDocumentModelPath(), nullptr);
  EXPECT_EQ(data->get_FolderPath(), "/");
}

}  // namespace
}  // namespace ResourceTests
