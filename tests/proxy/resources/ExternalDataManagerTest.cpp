#include <functional>
#include <utility>

#include "proxy/resources/ExternalDataFixture.h"

using namespace ExternalDataTesting;
using M = P::ExternalDataTypeManagerProxy;

namespace {

// A dictionary's entries in its own order.
std::vector<std::pair<int64_t, Data>> entries(const Ref<M::DataById>& dictionary) {
  std::vector<std::pair<int64_t, Data>> out;
  dictionary->ForEach([&](const Id& key, const Data& value) { out.emplace_back(key->get_Value(), value); });
  return out;
}

Id idOf(int64_t value) { return gcnew<P::ElementIdProxy>(value); }

}  // namespace

TEST_F(ExternalDataTest, TheManagerAddsUpdatesUnloadsReloadsAndRemovesTypesThroughTheirServer) {
  auto site = dataNamed("Site");
  Id typeId = M::AddExternalDataType(doc, server->id, site, true);
  EXPECT_EQ(site->get_ServerId(), Guid()) << "the manager stamped its own copy, not the caller's";

  auto types = entries(M::GetExternalDataTypes(doc, server->id));
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].first, typeId->get_Value());
  Data stored = types[0].second;
  EXPECT_EQ(stored->get_ServerId(), server->id);
  EXPECT_NE(stored->get_Id(), Guid()) << "a type without id gets one";

  stored->set_DisplayName("Renamed");
  EXPECT_EQ(M::GetExternalDataType(doc, typeId)->get_DisplayName(), "Site") << "the values are independent copies";
  M::UpdateExternalDataTypeForLink(doc, typeId, stored);
  EXPECT_EQ(M::GetExternalDataType(doc, typeId)->get_DisplayName(), "Renamed");

  // The same data again: one more instance of the same type only when asked for.
  EXPECT_EQ(M::AddExternalDataType(doc, server->id, stored, true)->get_Value(), typeId->get_Value());
  EXPECT_EQ(M::AddExternalDataType(doc, server->id, stored, false)->get_Value(), typeId->get_Value());
  EXPECT_EQ(M::GetInstancesOfExternalDataType(doc, stored)->get_Count(), 2);
  EXPECT_EQ(M::GetExternalDataTypeInstances(doc, server->id)->get_Count(), 2);
  EXPECT_EQ(M::GetExternalDataTypeInstances(doc, freshGuid())->get_Count(), 0);

  EXPECT_TRUE(M::UnloadExternalDataType(doc, typeId));
  EXPECT_EQ(lastCall(), "DataUnloaded " + text(typeId) + " Renamed");
  EXPECT_FALSE(M::UnloadExternalDataType(doc, typeId)) << "unloaded already";
  EXPECT_FALSE(N::ExternalDataTypeManager::isLoaded(document, N::ElementId(typeId->get_Value())));

  auto newer = dataNamed("Newer");
  EXPECT_TRUE(M::ReloadExternalDataType(doc, typeId, false, newer));
  EXPECT_EQ(lastCall(), "DataReloaded " + text(typeId) + " Renamed Newer");
  EXPECT_TRUE(N::ExternalDataTypeManager::isLoaded(document, N::ElementId(typeId->get_Value())));
  server->answer = dataNamed("Moved");
  M::UnloadLink(doc, typeId);
  M::ReloadLink(doc, typeId, true);  // asks the server for data from the current
  EXPECT_EQ(server->calls.end()[-2], "New from Tower remote Newer");
  EXPECT_EQ(M::GetExternalDataType(doc, typeId)->get_DisplayName(), "Moved");
  server->answer = dataNamed("Moved again");
  EXPECT_TRUE(M::ReloadExternalDataType(doc, typeId, true, nullptr)) << "no new data: the server is asked";
  EXPECT_EQ(M::GetExternalDataType(doc, typeId)->get_DisplayName(), "Moved again");
  EXPECT_FALSE(M::ReloadExternalDataType(doc, typeId, false, nullptr)) << "loaded, and nothing new asked for";

  M::RemoveLinkType(doc, typeId);
  EXPECT_EQ(lastCall(), "DataRemoved Tower Moved again");
  EXPECT_EQ(M::GetExternalDataType(doc, typeId), nullptr);
  EXPECT_EQ(M::GetExternalDataTypeInstances(doc, server->id)->get_Count(), 0);
  // What the server was given it may keep: each is a copy of its own.
  for (const Data& kept : server->received) EXPECT_TRUE(kept->get_IsValidObject());
}

TEST_F(ExternalDataTest, AddLinkAndTheUpdatesWorkOnTheCallersOwnData) {
  auto site = dataNamed("Site");
  site->set_ServerId(server->id);
  Id handle = M::AddLink(doc, site);
  EXPECT_NE(site->get_Id(), Guid()) << "the id the manager gave shows through the caller's proxy";
  auto instances = M::GetInstancesOfExternalDataType(doc, site);
  ASSERT_EQ(instances->get_Count(), 1);
  EXPECT_TRUE(instances->Contains(handle));
  auto types = entries(M::GetExternalDataTypes(doc, Guid()));
  ASSERT_EQ(types.size(), 1u);
  Id typeId = idOf(types[0].first);

  auto latest = dataNamed("Latest");
  EXPECT_FALSE(M::UpdateLinkToLatestExternalData(doc, typeId)) << "the server has nothing newer";
  server->answer = latest;
  EXPECT_TRUE(M::UpdateLinkToLatestExternalData(doc, typeId));
  EXPECT_EQ(M::GetExternalDataType(doc, typeId)->get_DisplayName(), "Latest");

  auto edited = dataNamed("Edited");
  EXPECT_FALSE(M::EndUpdateLinkToLatestExternalData(doc, typeId, edited)) << "no update was begun";
  M::BeginUpdateLinkToLatestExternalData(doc, typeId);
  EXPECT_EQ(lastCall(), "RequestUpdate " + text(typeId) + " Latest");
  EXPECT_TRUE(M::EndUpdateLinkToLatestExternalData(doc, typeId, edited));
  EXPECT_EQ(edited->get_Id(), site->get_Id()) << "native code wrote into the caller's own data";
  EXPECT_EQ(M::GetExternalDataType(doc, typeId)->get_DisplayName(), "Edited");

  M::RemoveLink(doc, handle);
  EXPECT_EQ(M::GetInstancesOfExternalDataType(doc, site)->get_Count(), 0);
  EXPECT_NE(M::GetExternalDataType(doc, typeId), nullptr) << "the type stays";
}

// A server is an add-in: what it changes while the manager waits for it must not pull the ground from under it.
TEST_F(ExternalDataTest, AServerMayRemoveTheTypeItIsToldAbout) {
  Id typeId = M::AddExternalDataType(doc, server->id, dataNamed("Site"), true);
  server->onUnloaded = [&] { M::RemoveLinkType(doc, typeId); };
  EXPECT_TRUE(M::UnloadExternalDataType(doc, typeId));
  EXPECT_EQ(lastCall(), "DataRemoved Tower Site");
  EXPECT_EQ(M::GetExternalDataType(doc, typeId), nullptr);
  EXPECT_EQ(M::GetExternalDataTypeInstances(doc, server->id)->get_Count(), 0);
}

namespace {
// A server that leaves its service while it finds new data for a type, or closes the document instead.
class Leaving : public SiteModels {
 public:
  using SiteModels::SiteModels;
  Data GetNewExternalDataType(Doc doc, bool isLocal, Data curData) override {
    Data found = SiteModels::GetNewExternalDataType(doc, isLocal, curData);
    if (onNew) onNew();
    return found;
  }
  std::function<void()> onNew;
};
}  // namespace

// Reloading asks the server for the new data and then tells it of the reload: what the first call did to the
// server or the document must be found out before the second.
TEST_F(ExternalDataTest, AServerThatLeavesOrClosesTheDocumentWhileReloadingIsNotToldOfTheReload) {
  auto leaving = gcnew<Leaving>(holder->id);
  P::ExternalServiceRegistryProxy::GetService(holder->id)->AddServer(leaving);
  leaving->answer = dataNamed("Newer");
  Id typeId = M::AddExternalDataType(doc, leaving->id, dataNamed("Site"), true);

  leaving->onNew = [&] { P::ExternalServiceRegistryProxy::GetService(holder->id)->RemoveServer(leaving->id); };
  EXPECT_TRUE(M::ReloadExternalDataType(doc, typeId, true, nullptr));
  EXPECT_EQ(leaving->calls.back().rfind("New from", 0), 0u) << "no DataReloaded for a server that left";
  EXPECT_EQ(M::GetExternalDataType(doc, typeId)->get_DisplayName(), "Newer");

  P::ExternalServiceRegistryProxy::GetService(holder->id)->AddServer(leaving);
  leaving->onNew = [&] { app.closeDocument(document); };
  doc = nullptr;
  EXPECT_FALSE(M::ReloadExternalDataType(P::documentProxyOf(document), typeId, true, nullptr));
  EXPECT_EQ(leaving->calls.back().rfind("New from", 0), 0u) << "no DataReloaded for a closed document";
}

TEST_F(ExternalDataTest, UnknownIdsAndServersRaiseAndChangeNothing) {
  Id typeId = M::AddExternalDataType(doc, server->id, dataNamed("Site"), true);
  Id unknown = idOf(987654);
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"RemoveLink", [&] { M::RemoveLink(doc, unknown); }},
      {"RemoveLinkType", [&] { M::RemoveLinkType(doc, unknown); }},
      {"UpdateLinkToLatestExternalData", [&] { M::UpdateLinkToLatestExternalData(doc, unknown); }},
      {"UnloadLink", [&] { M::UnloadLink(doc, unknown); }},
      {"ReloadLink", [&] { M::ReloadLink(doc, unknown, true); }},
      {"BeginUpdateLinkToLatestExternalData", [&] { M::BeginUpdateLinkToLatestExternalData(doc, unknown); }},
      {"EndUpdateLinkToLatestExternalData",
       [&] { M::EndUpdateLinkToLatestExternalData(doc, unknown, dataNamed("x")); }},
      {"UpdateExternalDataTypeForLink", [&] { M::UpdateExternalDataTypeForLink(doc, unknown, dataNamed("x")); }},
      {"ReloadExternalDataType", [&] { M::ReloadExternalDataType(doc, unknown, false, nullptr); }},
      {"UnloadExternalDataType", [&] { M::UnloadExternalDataType(doc, unknown); }},
      {"AddExternalDataType", [&] { M::AddExternalDataType(doc, freshGuid(), dataNamed("x"), true); }},
      {"AddLink", [&] { M::AddLink(doc, dataNamed("x")); }},
      {"OnAddLink_Click", [&] { M::OnAddLink_Click(doc, freshGuid(), true); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_THROW(call(), P::ArgumentExceptionProxy);
  }
  EXPECT_EQ(server->calls.size(), 0u) << "no server was asked";
  EXPECT_EQ(M::GetExternalDataTypes(doc, Guid())->get_Count(), 1);
  EXPECT_EQ(M::GetExternalDataTypeInstances(doc, Guid())->get_Count(), 1);
  EXPECT_TRUE(N::ExternalDataTypeManager::isLoaded(document, N::ElementId(typeId->get_Value())));

  EXPECT_EQ(M::GetExternalDataType(doc, unknown), nullptr);
  EXPECT_EQ(M::GetExternalDataTypeServer(freshGuid()), nullptr);
}

TEST_F(ExternalDataTest, NullArgumentsAreNamed) {
  Id id = idOf(1);
  auto data = dataNamed("x");
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"doc", [&] { M::FixExternalParameters(nullptr); }},
      {"edt", [&] { M::AddLink(doc, nullptr); }},
      {"handleId", [&] { M::RemoveLink(doc, nullptr); }},
      {"handleTypeId", [&] { M::UnloadExternalDataType(doc, nullptr); }},
      {"edt", [&] { M::EndUpdateLinkToLatestExternalData(doc, id, nullptr); }},
      {"pick", [&] { M::GetOriginalExternalId(doc, nullptr); }},
      {"originalExternalId", [&] { M::GetReferenceOfExternalObject(doc, nullptr, "1"); }},
      {"itemId", [&] { M::GetReferenceOfExternalObject(doc, "a", nullptr); }},
      {"edt", [&] { M::GetInstancesOfExternalDataType(doc, nullptr); }},
      {"typeId", [&] { M::GetExternalDataType(doc, nullptr); }},
      {"newEdt", [&] { M::AddExternalDataType(doc, server->id, nullptr, true); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(call).get_ParamName(), name);
  }
}

TEST_F(ExternalDataTest, ServersAreFoundByIdAndAskedForPropertiesAndObjects) {
  EXPECT_EQ(M::GetExternalDataTypeServer(server->id).get(), static_cast<P::IExternalDataTypeServerBase*>(server.get()))
      << "the add-in's own object, not a wrapper";

  auto site = dataNamed("Site");
  site->SetProperty("Level", "2");
  Id typeId = M::AddExternalDataType(doc, server->id, site, true);
  server->infos = listOf<Ref<P::ExternalDataPropertyInfoProxy>>({infoKeyed("Level"), nullptr, infoKeyed("Phase")});
  M::FixExternalParameters(doc);
  auto properties = M::GetExternalDataType(doc, typeId)->GetPropertiesInformation();
  EXPECT_EQ(properties->get_Item("Level"), "2") << "a value it had stays";
  EXPECT_EQ(properties->get_Item("Phase"), "") << "a property it lacked is added empty";

  const int64_t handle = entries(M::GetExternalDataTypeInstances(doc, server->id))[0].first;
  auto reference = M::GetReferenceOfExternalObject(doc, "wall-7", String(std::string_view(std::to_string(handle))));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->get_ElementId()->get_Value(), handle);
  EXPECT_EQ(M::GetOriginalExternalId(doc, reference), "orig-7");
  EXPECT_EQ(M::GetReferenceOfExternalObject(doc, "door-1", String(std::string_view(std::to_string(handle)))), nullptr)
      << "the server knows no such object";
  EXPECT_EQ(M::GetReferenceOfExternalObject(doc, "wall-7", "not a number"), nullptr);
  EXPECT_EQ(M::GetReferenceOfExternalObject(doc, "wall-7", "424242"), nullptr);
  N::Pick plain{N::ElementId(handle)};
  EXPECT_EQ(M::GetOriginalExternalId(doc, gcnew<P::ReferenceProxy>(&plain)), "") << "a pick of no external object";
}

// The manager holds the server's bridge until it is done with what the server lent it, so a server that leaves
// while it lists its properties still has its list taken in, and its bridge goes afterwards.
TEST_F(ExternalDataTest, AServerThatRemovesItselfWhileListingPropertiesHasItsListTakenInBeforeItsBridgeGoes) {
  Id typeId = M::AddExternalDataType(doc, server->id, dataNamed("Site"), true);
  server->infos = listOf<Ref<P::ExternalDataPropertyInfoProxy>>({infoKeyed("Phase")});
  server->onPropertiesListed = [this] {
    P::ExternalServiceRegistryProxy::GetService(holder->id)->RemoveServer(server->id);  // its bridge goes later
  };
  M::FixExternalParameters(doc);
  EXPECT_TRUE(M::GetExternalDataType(doc, typeId)->GetPropertiesInformation()->ContainsKey("Phase"));
  EXPECT_EQ(M::GetExternalDataTypeServer(server->id), nullptr);
  EXPECT_EQ(caught<P::ArgumentExceptionProxy>([&] { M::FixExternalParameters(doc); }).get_Message(),
            "No external data server is registered with that id.")
      << "the type's server is gone now";
}

TEST_F(ExternalDataTest, AddingALinkByCommandAsksTheServerAndFailsWithItsNullAnswer) {
  server->answer = dataNamed("Picked");
  Id handle = M::OnAddLink_Click(doc, server->id, true);
  EXPECT_EQ(lastCall(), "New from Tower local null");
  auto instances = entries(M::GetExternalDataTypeInstances(doc, server->id));
  ASSERT_EQ(instances.size(), 1u);
  EXPECT_EQ(instances[0].first, handle->get_Value());
  EXPECT_EQ(instances[0].second->get_DisplayName(), "Picked");

  server->answer = nullptr;
  auto e = caught<P::ApplicationExceptionProxy>([&] { M::OnAddLink_Click(doc, server->id, true); });
  EXPECT_EQ(e.get_Message(), "An exception was thrown in the managed object.");
  EXPECT_EQ(M::GetExternalDataTypeInstances(doc, server->id)->get_Count(), 1) << "nothing was added";
}

TEST_F(ExternalDataTest, IsPrimaryProcessReadsTheHostsSetting) {
  EXPECT_TRUE(M::IsPrimaryProcess());
  N::ExternalDataTypeManager::setPrimaryProcess(false);
  EXPECT_FALSE(M::IsPrimaryProcess());
  N::ExternalDataTypeManager::setPrimaryProcess(true);
}

// What the manager keeps for a document goes when the document closes, not at some later lookup of another.
TEST_F(ExternalDataTest, AClosedDocumentsTypesGoWithIt) {
  // What earlier tests dropped is finalized and freed first, so that no quiet point during the test frees it.
  auto settle = [&] {
    System::GC::WaitForPendingFinalizers();
    app.drainHospice();
  };
  settle();
  const std::int64_t before = N::AObject::liveCount();
  N::ADocument* annex = app.createDocument(N::AString(L"Annex"));
  {
    N::ExternalDataType site;
    N::ExternalDataTypeManager::addExternalDataType(annex, native(server->id), site, true);
    site.setId(N::GUIDvalue{0x5173, 0, 0, {}});
    N::ExternalDataTypeManager::addExternalDataType(annex, native(server->id), site, true);
  }
  ASSERT_TRUE(app.closeDocument(annex));
  settle();
  EXPECT_EQ(N::AObject::liveCount(), before);
}
