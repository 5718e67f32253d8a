// The framework's static fronts: its servers, what servers support, a document's references and the debug
// switches.
#include <functional>
#include <utility>

#include "proxy/resources/ResourceFixture.h"
#include "tessary/native/fundil/dbg.h"

namespace ResourceTests {
namespace {

using Utils = P::ExternalResourceUtilsProxy;
using ServerUtils = P::ExternalResourceServerUtilsProxy;

// Collects the addresses of the listed servers in ForEach order, so that tests can compare
// identity and position. The pointers own nothing, so compare them only while the service or a
// test still holds the servers.
std::vector<P::IExternalResourceServerBase*> serversOf(const Ref<P::ResourceServerList>& list) {
  std::vector<P::IExternalResourceServerBase*> out;
  list->ForEach([&](const Ref<P::IExternalResourceServerBase>& server) { out.push_back(server.get()); });
  return out;
}

TEST_F(Resources, TheServiceListsAddInServersAsTheirOwnObjectsOnePerServer) {
  // The service may already hold servers when the test starts, so the counts are relative. With
  // one server there before, the two added here are expected at indexes 1 and 2, and the total at
  // 3.
  const std::size_t before = serversOf(P::ExternalResourceServiceUtilsProxy::GetServers()).size();
  auto first = addedServer();
  auto second = addedServer();
  std::vector<P::IExternalResourceServerBase*> all = serversOf(P::ExternalResourceServiceUtilsProxy::GetServers());
  // This has to be an assertion that stops the test, because the next two checks index up to
  // before + 1.
  ASSERT_EQ(all.size(), before + 2);
  // The cast takes the address of the same base type that the list holds. The pointers are then
  // equal only if the very object that was added came back, not a wrapper around it.
  EXPECT_EQ(all[before], static_cast<P::IExternalResourceServerBase*>(first.get()));
  EXPECT_EQ(all[before + 1], static_cast<P::IExternalResourceServerBase*>(second.get()));

  // The expected count includes the servers that were there before, so those must support keynote
  // tables too. For IFC links the same query gives an empty list, not null.
  EXPECT_EQ(serversOf(P::ExternalResourceServiceUtilsProxy::GetServersByType(
                          typeProxy(N::ExternalResourceTypes::KeynoteTable)))
                .size(),
            before + 2);
  EXPECT_TRUE(
      serversOf(P::ExternalResourceServiceUtilsProxy::GetServersByType(typeProxy(N::ExternalResourceTypes::IFCLink)))
          .empty());
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([] {
              P::ExternalResourceServiceUtilsProxy::GetServersByType(nullptr);
            }).get_ParamName(),
            "type");
}

// Puts the same questions to three references that differ in their server id: an add-in server,
// the built-in local server and an id with no server.
TEST_F(Resources, WhatAServerSupportsIsAskedOfTheReferencesServer) {
  auto server = addedServer();
  auto served = gcnew<P::ExternalResourceReferenceProxy>(server->id, dictionary({{"Path", "/k"}}), "", "k");
  auto local = gcnew<P::ExternalResourceReferenceProxy>(managed(N::ExternalResourceTypes::LocalServerId),
                                                        dictionary({{"Path", "/k"}}), "", "k");
  // No server was added under this id, and each question below expects a plain false for it, not
  // an exception.
  auto unknown = gcnew<P::ExternalResourceReferenceProxy>(freshServerId(), dictionary({}), "", "");
  // One row per question: the static function to call and the answers expected for the add-in
  // server's reference and for the local one. The answer for an unknown server is false in each
  // row, so it has no column.
  struct Case {
    const char* name;
    bool (*ask)(Ref<P::ExternalResourceReferenceProxy>);
    bool served, local;
  };
  const Case cases[] = {{"keynotes", &ServerUtils::ServerSupportsKeynotes, true, false},
                        {"assembly codes", &ServerUtils::ServerSupportsAssemblyCodeData, false, false},
                        {"links", &ServerUtils::ServerSupportsTessaryLinks, true, true},
                        {"CAD links", &ServerUtils::ServerSupportsCADLinks, false, true},
                        {"IFC links", &ServerUtils::ServerSupportsIFCLinks, false, true}};
  for (const Case& c : cases) {
    // Adds the row's name to any failure inside the loop, since the checks themselves look the
    // same for each row.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.ask(served), c.served);
    EXPECT_EQ(c.ask(local), c.local);
    EXPECT_FALSE(c.ask(unknown));
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { c.ask(nullptr); }).get_ParamName(), "extRef");
  }

  // Only a null name is refused by the front; the empty GUID goes on to the framework.
  EXPECT_TRUE(ServerUtils::IsValidShortName(server->id, "Standards"));
  EXPECT_FALSE(ServerUtils::IsValidShortName(Guid(), "Standards")) << "another server has that name";
  EXPECT_TRUE(ServerUtils::IsValidShortName(Guid(), "Unused"));
  // An empty name is an ordinary invalid name and gives false, while a null name is an argument
  // error and throws.
  EXPECT_FALSE(ServerUtils::IsValidShortName(Guid(), ""));
  EXPECT_EQ(
      caught<P::ArgumentNullExceptionProxy>([] { ServerUtils::IsValidShortName(Guid(), nullptr); }).get_ParamName(),
      "serverName");
}

namespace {
// A server that counts what native code asks it, and the first time removes servers from the service.
class Remover : public Server {
 public:
  bool SupportsExternalResourceType(Ref<P::ExternalResourceTypeProxy> type) override {
    asked();
    return Server::SupportsExternalResourceType(type);
  }
  String GetShortName() override {
    asked();
    return Server::GetShortName();
  }
  bool IsResourceWellFormed(Ref<P::ExternalResourceReferenceProxy> extRef) override {
    asked();
    return Server::IsResourceWellFormed(extRef);
  }
  // The count goes up before the removal runs, so the question that triggers the removal is
  // included. The exchange empties the member first, so a question asked during the removal cannot
  // start it again, and the local copy keeps the closure alive while it runs. The caller goes on
  // to use the object afterwards, so someone must still hold it; the test's own Ref does.
  void asked() {
    ++questions;
    if (auto now = std::exchange(removes, nullptr)) now();
  }
  std::function<void()> removes;
  int questions = 0;
};
}  // namespace

// Each question walks the servers by id and finds each again after every answer: a server that removed itself,
// or one it removed, is neither asked again nor returned.
TEST_F(Resources, QuestionsToSeveralServersSurviveServersThatRemoveThemselvesOrOthers) {
  // Each row below gets a fresh pair of servers, asks one question, and the first server's answer
  // takes both servers out of the service in the middle of the walk.
  const auto keynotes = typeProxy(N::ExternalResourceTypes::KeynoteTable);
  // The first server's id is passed in for questions that must name a server in a reference; the
  // other two rows ignore it.
  struct Case {
    const char* name;
    std::function<void(const Guid& first)> ask;
  };
  const Case cases[] = {
      {"servers by type",
       [&](const Guid&) {
         // This query must come first, because it triggers the removal. The full list read on the
         // next line then holds just the servers left, and the two must match.
         const auto found = serversOf(P::ExternalResourceServiceUtilsProxy::GetServersByType(keynotes));
         EXPECT_EQ(found, serversOf(P::ExternalResourceServiceUtilsProxy::GetServers())) << "those still added";
       }},
      {"a short name", [&](const Guid&) { EXPECT_TRUE(ServerUtils::IsValidShortName(Guid(), "Standards")); }},
      {"a reference's validity",
       [&](const Guid& first) {
         auto reference = gcnew<P::ExternalResourceReferenceProxy>(first, dictionary({{"Path", "/k"}}), "", "k");
         EXPECT_FALSE(reference->IsValidReference(keynotes)) << "its server is gone before it checks the reference";
       }},
      {"a load",
       [&](const Guid& first) {
         N::KeyBasedTreeEntriesLoadContent content;
         // The server disappears while the load is asking it, so the load ends without a result
         // and the status stays Uninitialized.
         EXPECT_EQ(N::ExternalResourceLoader::load(document, N::ExternalResourceTypes::KeynoteTable,
                                                   referenceFor(first), N::LoadOperationType::Explicit, &content),
                   N::ExternalResourceLoadStatus::Uninitialized);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = addedServer<Remover>();
    auto second = addedServer<Remover>();
    // With another name, the first server's answer gives no reason to refuse "Standards", so the
    // walk has to go on to the second server, which must be gone by then.
    first->shortName = "First";
    // The ids are copied up front, because the removal and the checks after it need them when the
    // service no longer knows the servers.
    const Guid ids[] = {first->id, second->id};
    first->removes = [&] {
      for (const Guid& id : ids) {
        service()->RemoveServer(id);
        // Keeps the fixture's list of added servers in step with the service, so that it names no
        // server that is already gone.
        std::erase(added, id);
      }
    };
    c.ask(ids[0]);
    // One question went to the first server and none to the second. A walk that kept its server
    // pointers from the start would have asked the second as well.
    EXPECT_EQ(first->questions, 1);
    EXPECT_EQ(second->questions, 0);
    EXPECT_EQ(nativeServer(ids[0]), nullptr);
    EXPECT_EQ(nativeServer(ids[1]), nullptr);
  }
}

// Sets up a cloud link, an add-in link, an add-in keynote table and an element with no reference,
// then checks how each one is found and classified.
TEST_F(Resources, ADocumentsReferencesAndItsLinksAreFoundAndClassified) {
  N::Element *cloudLink = nullptr, *addInLink = nullptr, *table = nullptr;
  auto server = addedServer();
  inTransaction([&] {
    cloudLink = document->newElement(N::AString(L"cloud link"));
    cloudLink->setExternalResourceReferences(
        N::ExternalResourceTypes::TessaryLink,
        {N::ExternalResourceReference(N::ExternalResourceTypes::CloudServerId,
                                      information({{L"ModelIdentity", L"cloud://hub/Tower"}}), N::AString(),
                                      N::AString(L"Tower"))});
    addInLink = document->newElement(N::AString(L"add-in link"));
    addInLink->setExternalResourceReferences(N::ExternalResourceTypes::TessaryLink, {referenceFor(server->id)});
    table = document->newElement(N::AString(L"keynotes"));
    table->setExternalResourceReferences(N::ExternalResourceTypes::KeynoteTable, {referenceFor(server->id)});
    document->newElement(N::AString(L"plain"));
  });
  Ref<P::ElementProxy> cloudProxy, addInProxy, tableProxy;
  P::InternalAPITypeConverter::NativeToManaged(cloudLink, cloudProxy);
  P::InternalAPITypeConverter::NativeToManaged(addInLink, addInProxy);
  P::InternalAPITypeConverter::NativeToManaged(table, tableProxy);

  // Four elements were created, but the plain one has no reference, so three are found. Filtering
  // by link type then drops the keynote table and leaves two.
  EXPECT_EQ(Utils::GetAllExternalResourceReferences(documentProxy)->get_Count(), 3);
  Ref<Utils::ElementIdSet> links =
      Utils::GetAllExternalResourceReferences(documentProxy, typeProxy(N::ExternalResourceTypes::TessaryLink));
  EXPECT_EQ(links->get_Count(), 2);
  // The id proxy is a new object, so this passes only if the set compares ids by value.
  EXPECT_TRUE(links->Contains(gcnew<P::ElementIdProxy>(cloudLink->getId().value())));

  // A null model path still gets an answer; a given one receives the cloud model's path.
  EXPECT_TRUE(Utils::IsCloudLink(cloudProxy, nullptr));
  auto path = gcnew<P::CloudPathProxy>(new N::CloudPath, true);
  EXPECT_TRUE(Utils::IsCloudLink(cloudProxy, path));
  EXPECT_EQ(path->getNativeObjectAsModelPath()->getUserVisiblePath(), N::AString(L"cloud://hub/Tower"));
  // This link has the same resource type as the cloud link, so the answer depends on the server
  // its reference names.
  EXPECT_FALSE(Utils::IsCloudLink(addInProxy, path));
  EXPECT_FALSE(Utils::IsCloudLink(
      tableProxy->GetExternalResourceReference(typeProxy(N::ExternalResourceTypes::KeynoteTable)), nullptr));
  EXPECT_TRUE(Utils::IsCloudLink(
      cloudProxy->GetExternalResourceReference(typeProxy(N::ExternalResourceTypes::TessaryLink)), nullptr));
  // Both conditions are needed: the cloud link is a link but not from an add-in server, and the
  // keynote table is from the add-in server but is not a link.
  EXPECT_TRUE(Utils::IsLowTrustLink(addInProxy));
  EXPECT_FALSE(Utils::IsLowTrustLink(cloudProxy));
  EXPECT_FALSE(Utils::IsLowTrustLink(tableProxy));
  EXPECT_TRUE(Utils::IsTypeVisibleIfSourceNotFound(typeProxy(N::ExternalResourceTypes::CADLink)));
  EXPECT_FALSE(Utils::IsTypeVisibleIfSourceNotFound(typeProxy(N::ExternalResourceTypes::KeynoteTable)));

  // Pairs each expected parameter name with a call that passes null for it. The typed empty Refs
  // are needed to choose between the two IsCloudLink overloads.
  expectNullArguments({
      {"document", [] { Utils::GetAllExternalResourceReferences(nullptr); }},
      {"resourceType", [&] { Utils::GetAllExternalResourceReferences(documentProxy, nullptr); }},
      {"pRef", [] { Utils::IsCloudLink(Ref<P::ExternalResourceReferenceProxy>(), nullptr); }},
      {"element", [] { Utils::IsCloudLink(Ref<P::ElementProxy>(), nullptr); }},
      {"element", [] { Utils::IsLowTrustLink(nullptr); }},
      {"resourceType", [] { Utils::IsTypeVisibleIfSourceNotFound(nullptr); }},
  });
}

TEST(ResourceDebugModes, SwitchesAreReadLiveAndOutputsGoWhereAsked) {
  using Modes = N::ExternalResourceReferenceDebugModes;
  using Proxy = P::ExternalResourceReferenceDebugModesProxy;
  // Ties a native switch to the managed getter that should report it.
  struct Case {
    Modes::Mode mode;
    bool (*read)();
  };
  for (const Case& c : {Case{Modes::NorvaleDriveLogger, &Proxy::AllowNorvaleDriveLogger},
                        Case{Modes::TessaryNeedsUpdate, &Proxy::ThrowTessaryNeedsUpdateException},
                        Case{Modes::NorvaleDriveNeedsUpdate, &Proxy::ThrowNorvaleDriveNeedsUpdateException},
                        Case{Modes::NoPermanentIdForDockhaven, &Proxy::ForceNoPermanentIdForDockhaven},
                        Case{Modes::VersionFromDockhaven, &Proxy::UseVersionFromDockhaven}}) {
    // The switches are static state shared by the process. Each row therefore starts by checking
    // that its switch is off and ends by turning it off again, so neither the next row nor another
    // test sees it set.
    EXPECT_FALSE(c.read());
    Modes::set(c.mode, true);
    EXPECT_TRUE(c.read());
    Modes::set(c.mode, false);
  }

  // The record of warnings is shared too, so it is emptied first to make the count of one
  // meaningful.
  N::clearRecordedWarnings();
  Proxy::PostDebugWarnMessage("100% %s", "resources", "20261229");
  std::vector<N::DbgWarning> warnings = N::recordedWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].message, "100% %s") << "text, never a format";
  EXPECT_EQ(warnings[0].owner, "resources");
  EXPECT_EQ(warnings[0].date, "20261229");
  // The caller passes no severity, so this value is supplied behind the front.
  EXPECT_EQ(warnings[0].severity, 8);

  // Of the two messages, the one with the third flag set reaches the journal. The other has just
  // the fourth flag set and must leave no comment there.
  N::JournalData::clearComments();
  Proxy::DumpMessage("to the journal", false, false, true, false);
  Proxy::DumpMessage("to nowhere", false, false, false, true);
  ASSERT_EQ(N::JournalData::comments().size(), 1u);
  EXPECT_EQ(N::JournalData::comments()[0].text, "to the journal");
  // Each pass makes one argument null and fills the other two. For "owner" the call gets "m", null
  // and "d", and the exception must name "owner". Comparing through std::string compares the text,
  // not the pointers.
  for (const char* argument : {"message", "owner", "date"}) {
    SCOPED_TRACE(argument);
    const String message = argument == std::string("message") ? String() : String("m");
    const String owner = argument == std::string("owner") ? String() : String("o");
    const String date = argument == std::string("date") ? String() : String("d");
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] {
                Proxy::PostDebugWarnMessage(message, owner, date);
              }).get_ParamName(),
              argument);
  }
}

}  // namespace
}  // namespace ResourceTests
