#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "proxy/Caught.h"
#include "support/AllocationCounter.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/callbacks/Callbacks.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;
using System::String;

namespace {

struct Lifetime {
  explicit Lifetime(bool* gone) : gone_(gone) {}
  ~Lifetime() {
    if (gone_) *gone_ = true;
  }
  bool* gone_;
};

Ref<P::IdSet> ids(std::initializer_list<int64_t> values) {
  auto set = gcnew<System::HashSet<Ref<P::ElementIdProxy>>>();
  for (int64_t v : values) set->Add(gcnew<P::ElementIdProxy>(v));
  return set;
}
N::crs_impl::Set<N::ElementId> nativeIds(std::initializer_list<int64_t> values) {
  N::crs_impl::Set<N::ElementId> set;
  for (int64_t v : values) set.insert(N::ElementId(v));
  return set;
}

class Registered : public ::testing::Test {
 protected:
  void SetUp() override {
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
    N::Transaction transaction(document, N::AString(L"Walls"));
    transaction.start();
    for (const wchar_t* name : {L"Wall", L"Door", L"Wall"}) document->newElement(N::AString(name));
    transaction.commit();
  }

  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::DocumentProxy> documentProxy;
};

// --- The adviser -------------------------------------------------------------------------------------------

class WallsOnly : public N::ElementFilter {
 public:
  bool passes(const N::Element& element) const override { return element.getName() == N::AString(L"Wall"); }
};

class CountingRule : public P::IPerformanceAdviserRuleBase {
 public:
  void InitCheck(Ref<P::DocumentProxy>) override { log += "init;"; }
  void FinalizeCheck(Ref<P::DocumentProxy>) override { log += "final;"; }
  void ExecuteElementCheck(Ref<P::DocumentProxy>, Ref<P::ElementProxy> element) override {
    log += std::to_string(element->get_Id()->get_Value()) + ";";
  }
  bool WillCheckElements() override { return true; }
  Ref<P::ElementFilterProxy> GetElementFilter(Ref<P::DocumentProxy>) override {
    return withFilter ? gcnew<P::ElementFilterProxy>(new WallsOnly, true) : nullptr;  // dropped by the rule
  }
  String GetName() override { return nullptr; }
  String GetDescription() override { return "counts walls"; }
  bool withFilter = true;
  std::string log;
};

TEST_F(Registered, TheAdviserRunsItsRulesOverADocumentThroughTheirFilters) {
  auto rule = gcnew<CountingRule>();
  auto id = gcnew<P::PerformanceAdviserRuleIdProxy>(System::Guid::NewGuid());
  P::PerformanceAdviserProxy::GetPerformanceAdviser()->AddRule(id, rule);
  N::PerformanceAdviser& adviser = N::PerformanceAdviser::getPerformanceAdviser();
  N::PerformanceAdviserRuleId nativeId;
  P::InternalAPITypeConverter::ManagedToNative(id, nativeId, nullptr);
  EXPECT_EQ(adviser.getRuleName(nativeId).toUtf8(), "") << "a null name is an empty one";
  EXPECT_EQ(adviser.executeAllRules(document), 2);
  EXPECT_EQ(rule->log, "init;1;3;final;");
  rule->withFilter = false;
  EXPECT_EQ(adviser.executeAllRules(document), 3) << "without a filter every element is checked";
  EXPECT_TRUE(adviser.deleteRule(nativeId));
}

// A rule that, on its first element, deletes the rule after it and closes the document.
class ClosingRule : public CountingRule {
 public:
  void ExecuteElementCheck(Ref<P::DocumentProxy> doc, Ref<P::ElementProxy> element) override {
    CountingRule::ExecuteElementCheck(doc, element);
    N::PerformanceAdviser::getPerformanceAdviser().deleteRule(next);
    closing->closeDocument(doc->getNativeObjectAsADocument());
  }
  N::PerformanceAdviserRuleId next;
  N::TessaryApplication* closing = nullptr;
};

TEST_F(Registered, TheAdviserAsksNoRuleThatWasDeletedAndNoneAboutAClosedDocument) {
  auto closer = gcnew<ClosingRule>();
  auto after = gcnew<CountingRule>();
  Ref<P::PerformanceAdviserRuleIdProxy> ids[2];
  N::PerformanceAdviserRuleId nativeIds[2];
  for (uint8_t i = 0; i < 2; ++i) {  // in this order
    ids[i] = gcnew<P::PerformanceAdviserRuleIdProxy>(System::Guid(0xAD, 0, 0, 0, 0, 0, 0, 0, 0, 0, i));
    P::InternalAPITypeConverter::ManagedToNative(ids[i], nativeIds[i], nullptr);
  }
  closer->next = nativeIds[1];
  closer->closing = &app;
  P::PerformanceAdviserProxy::GetPerformanceAdviser()->AddRule(ids[0], closer);
  P::PerformanceAdviserProxy::GetPerformanceAdviser()->AddRule(ids[1], after);
  documentProxy = nullptr;
  // A run cut short by a closed document has no count to give: it says so.
  EXPECT_THROW(N::PerformanceAdviser::getPerformanceAdviser().executeAllRules(document), N::InvalidOperationException);
  EXPECT_EQ(closer->log, "init;1;") << "nothing more about the closed document";
  EXPECT_EQ(after->log, "") << "deleted before its turn";
  N::PerformanceAdviser::getPerformanceAdviser().deleteRule(nativeIds[0]);
}

// Closes the document while handing out its filter: the adviser must not list the closed document's elements.
class ClosingWhileFilteringRule : public CountingRule {
 public:
  Ref<P::ElementFilterProxy> GetElementFilter(Ref<P::DocumentProxy> doc) override {
    closing->closeDocument(doc->getNativeObjectAsADocument());
    return CountingRule::GetElementFilter(doc);
  }
  N::TessaryApplication* closing = nullptr;
};

TEST_F(Registered, TheAdviserStopsWhenARulesFilterClosedTheDocument) {
  auto closer = gcnew<ClosingWhileFilteringRule>();
  closer->closing = &app;
  auto id = gcnew<P::PerformanceAdviserRuleIdProxy>(System::Guid(0xAD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9));
  P::PerformanceAdviserProxy::GetPerformanceAdviser()->AddRule(id, closer);
  N::PerformanceAdviserRuleId nativeId;
  P::InternalAPITypeConverter::ManagedToNative(id, nativeId, nullptr);
  documentProxy = nullptr;
  EXPECT_THROW(N::PerformanceAdviser::getPerformanceAdviser().executeAllRules(document), N::InvalidOperationException);
  EXPECT_EQ(closer->log, "init;") << "nothing checked in the closed document";
  N::PerformanceAdviser::getPerformanceAdviser().deleteRule(nativeId);
}

// --- The client manager ----------------------------------------------------------------------------------

class Client : public P::IOrvanelClientCallbackBase, public Lifetime {
 public:
  explicit Client(bool* gone = nullptr) : Lifetime(gone) {}
  bool HasTemporaryGraphicsOverrides(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy> id) override {
    return id->get_Value() == 2;
  }
  bool AddAssociationBetweenLocalElements(Ref<P::DocumentProxy>, Ref<P::IdSet> first, Ref<P::IdSet> second) override {
    first->Clear();
    received = second->get_Count();
    return true;
  }
  bool RemoveAssociationsForLocalElement(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>) override {
    P::OrvanelClientManagerProxy::GetInstance()->DeregisterOrvnelClientCallback();  // drops itself mid-call
    return alive;
  }
  Ref<P::IdSet> GetLocalCounterParts(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>) override { return nullptr; }
  Ref<P::IdSet> GetExternalCounterParts(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>) override { return ids({9}); }
  void ExecuteChangesRequestForElement(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> id, String changes) override {
    P::OrvanelClientManagerProxy::GetInstance()->ChangesRequestForElementExecuted(doc, id, String("did ") + changes);
  }
  int received = 0;
  bool alive = true;
};

TEST_F(Registered, TheClientCallbackAnswersTheManagerAndMayDropItselfMidCall) {
  EXPECT_EQ(P::OrvanelClientManagerProxy::GetInstance(), nullptr) << "no manager yet";
  N::OrvanelClientManager manager;
  auto proxy = P::OrvanelClientManagerProxy::GetInstance();
  bool gone = false;
  auto client = gcnew<Client>(&gone);
  proxy->RegisterOrvanelClientCallback(client);
  EXPECT_EQ(proxy->GetOrvanelClientCallback().get(), static_cast<P::IOrvanelClientCallbackBase*>(client.get()));

  EXPECT_TRUE(manager.clientHasTemporaryGraphicsOverrides(document, N::ElementId(2)));
  auto first = nativeIds({1, 2});
  EXPECT_TRUE(manager.associateLocalElements(document, first, nativeIds({3})));
  EXPECT_EQ(first.size(), 2u) << "the client changed only its own copy";
  EXPECT_EQ(client->received, 1);
  EXPECT_TRUE(manager.localCounterParts(document, N::ElementId(1)).empty()) << "a null set is an empty one";
  EXPECT_EQ(manager.externalCounterParts(document, N::ElementId(1)).size(), 1u);
  manager.requestChanges(document, N::ElementId(3), N::AString(L"move"));
  EXPECT_FALSE(manager.isChangeRequestPending(document, N::ElementId(3)));
  EXPECT_EQ(manager.getExecutedChangeType(document, N::ElementId(3)).toUtf8(), "did move");
  EXPECT_TRUE(manager.getExecutedChangeType(document, N::ElementId(4)).empty());

  client = nullptr;
  EXPECT_TRUE(manager.removeAssociations(document, N::ElementId(1))) << "not freed under its own call";
  EXPECT_TRUE(gone);
  EXPECT_EQ(proxy->GetOrvanelClientCallback(), nullptr);
}

TEST_F(Registered, TheManagerKeepsTheClientsRequestsPerDocument) {
  N::OrvanelClientManager manager;
  auto proxy = P::OrvanelClientManagerProxy::GetInstance();
  proxy->AddTemporaryGraphicsOverrides(documentProxy, ids({1, 2}));
  proxy->RemoveTemporaryGraphicsOverrides(documentProxy, ids({1}));
  EXPECT_TRUE(proxy->HasAnyTemporaryGraphicsOverrides(documentProxy));
  EXPECT_TRUE(proxy->HasTemporaryGraphicsOverrides(documentProxy, gcnew<P::ElementIdProxy>(2)));
  EXPECT_EQ(proxy->GetTemporaryGraphicsOverrides(documentProxy)->get_Count(), 1);
  proxy->RequestGraphicalUpdateForElements(documentProxy, ids({3}));
  EXPECT_EQ(manager.getPendingGraphicalUpdates(document).size(), 1u);
  EXPECT_FALSE(manager.isSchedulesUpdatePending(document));
  proxy->RequestSchedulesUpdateAfterDocumentOpen(documentProxy);
  EXPECT_TRUE(manager.isSchedulesUpdatePending(document));
  proxy->AssociationsRepoChanged(documentProxy);
  proxy->AssociationsRepoChanged(documentProxy);
  EXPECT_EQ(manager.getAssociationsRepoChangeCount(document), 2);
  auto references = gcnew<System::List<Ref<P::ReferenceProxy>>>();
  proxy->HighlightReferences(documentProxy, references);
  EXPECT_EQ(manager.getHighlightedElements(document).size(), 0);
  try {
    proxy->HighlightReferences(documentProxy, nullptr);
    ADD_FAILURE() << "a null list";
  } catch (const P::ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(e.get_ParamName(), "references");
  }
}

// Document ids are never given again: requests kept by id would stay for the life of the process.
TEST_F(Registered, TheManagersRequestsGoWithTheirDocument) {
  if (!AllocationCounter::available()) GTEST_SKIP() << "the sanitizers own the allocator";
  N::OrvanelClientManager manager;
  auto requestAndClose = [&] {
    N::ADocument* passing = app.createDocument(N::AString(L"Passing"));
    manager.requestSchedulesUpdateAfterDocumentOpen(passing);
    manager.associationsRepoChanged(passing);
    app.closeDocument(passing);
  };
  requestAndClose();  // the first fills caches that stay
  AllocationCounter::start();
  constexpr int documents = 100;
  for (int i = 0; i < documents; ++i) requestAndClose();
  EXPECT_LT(AllocationCounter::live(), documents) << "blocks left behind by closed documents";
}

class Helper : public P::IGenericRepoHelperBase {
 public:
  void MergeIntoSelf(Ref<P::DocumentProxy>, Ref<P::GenericRepoLocalStorageProxy> central, Ref<P::IdSet>) override {
    kept = central;
    log += "merge " + central->GetRepoData("links")->GetValue().toUtf8() + ";";
  }
  void PrepareForSaveToCentral(Ref<P::DocumentProxy>) override { log += "prepare;"; }
  void SaveToCentralSucceeded(Ref<P::DocumentProxy>) override { log += "succeeded;"; }
  void SaveToCentralFailed(Ref<P::DocumentProxy>) override { log += "failed;"; }
  Ref<P::GenericRepoLocalStorageProxy> kept;
  std::string log;
};

TEST_F(Registered, TheStorageHelperMergesAndHearsOfSavesToCentral) {
  N::OrvanelClientManager manager;
  auto helper = gcnew<Helper>();
  P::OrvanelClientManagerProxy::GetInstance()->RegisterStorageHelper(helper);
  {
    N::AppInfoElementsAssociations central;
    N::crs::Map<N::AString, N::AString> data;
    data[N::AString(L"a")] = N::AString(L"central");
    central.setRepoData(N::AString(L"links"), data);
    manager.mergeFromCentral(document, &central, nativeIds({1}));
    manager.saveToCentral(document, false);
  }
  EXPECT_EQ(helper->log, "merge central;prepare;failed;");
  EXPECT_FALSE(helper->kept->get_IsValidObject()) << "the storage it was given is gone";
}

TEST_F(Registered, ARepositoryIsAnOrderedStoreWhoseCursorSurvivesRemovalOfItsKey) {
  auto storage = P::GenericRepoLocalStorageProxy::GetGenericRepoLocalStorage(documentProxy);
  EXPECT_EQ(storage->GetRepoData("links"), nullptr);
  auto data = gcnew<System::Dictionary<String, String>>();
  data->set_Item("b", "2");
  data->set_Item("a", "1");
  storage->SetRepoData("links", data);
  auto repo = storage->GetRepoData("links");
  EXPECT_TRUE(repo->Add("c", "3"));
  EXPECT_FALSE(repo->Add("c", "4"));
  EXPECT_FALSE(repo->AddOrUpdate("c", "5"));
  String found = "untouched";
  EXPECT_FALSE(repo->Find("z", found));
  EXPECT_EQ(found, "") << "an absent key gives an empty string, never null";
  EXPECT_TRUE(repo->Find("c", found));
  EXPECT_EQ(found, "5");

  std::string walk;
  auto cursor = repo->GetGenericRepoIterator();
  for (cursor->Reset(); !cursor->IsDone(); cursor->MoveNext()) {
    if (!cursor->HasCurrent()) continue;
    walk += cursor->GetKey().toUtf8() + "=" + cursor->GetValue().toUtf8() + ";";
    if (cursor->GetKey() == "b") {
      EXPECT_TRUE(repo->Remove("b"));
      EXPECT_FALSE(cursor->HasCurrent()) << "its key is gone; the cursor stays where it was";
    }
  }
  EXPECT_EQ(walk, "a=1;b=2;c=5;");
  EXPECT_EQ(repo->Count(), 2);
  storage->RemoveRepo("links");
  EXPECT_FALSE(repo->get_IsValidObject());
}

// Each member of a storage or a repository with a required argument, given null: the refusal names the
// argument, and the stores hold what they held.
TEST_F(Registered, RepositoryMembersRefuseNullByNameAndChangeNothing) {
  auto storage = P::GenericRepoLocalStorageProxy::GetGenericRepoLocalStorage(documentProxy);
  auto data = gcnew<System::Dictionary<String, String>>();
  data->set_Item("a", "1");
  storage->SetRepoData("links", data);
  auto repo = storage->GetRepoData("links");
  auto held = [&] {
    std::string walk = std::to_string(repo->Count()) + ":";
    auto cursor = repo->GetGenericRepoIterator();
    for (cursor->Reset(); !cursor->IsDone(); cursor->MoveNext())
      if (cursor->HasCurrent()) walk += cursor->GetKey().toUtf8() + "=" + cursor->GetValue().toUtf8() + ";";
    return walk + (storage->GetRepoData("links") ? " links" : " none");
  };
  String found = "untouched";
  struct Case {
    const char* argument;
    std::function<void()> passNull;
  } cases[] = {
      {"key", [&] { repo->Add(nullptr, "2"); }},
      {"value", [&] { repo->Add("b", nullptr); }},
      {"key", [&] { repo->AddOrUpdate(nullptr, "2"); }},
      {"value", [&] { repo->AddOrUpdate("a", nullptr); }},
      {"data", [&] { repo->Remove(nullptr); }},
      {"key", [&] { repo->Find(nullptr, found); }},
      {"repoName", [&] { storage->SetRepoData(nullptr, data); }},
      {"repoData", [&] { storage->SetRepoData("links", nullptr); }},
      {"repoName", [&] { storage->RemoveRepo(nullptr); }},
      {"repoName", [&] { storage->GetRepoData(nullptr); }},
  };
  const std::string before = held();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(c.passNull).get_ParamName(), c.argument);
    EXPECT_EQ(held(), before);
  }
  EXPECT_EQ(found, "untouched");
}

TEST_F(Registered, ADocumentsStorageAndItsRepositoriesReadDeadAsSoonAsTheDocumentCloses) {
  auto storage = P::GenericRepoLocalStorageProxy::GetGenericRepoLocalStorage(documentProxy);
  storage->SetRepoData("links", gcnew<System::Dictionary<String, String>>());
  auto repo = storage->GetRepoData("links");
  ASSERT_TRUE(repo->get_IsValidObject());
  EXPECT_EQ(P::GenericRepoLocalStorageProxy::GetGenericRepoLocalStorage(documentProxy)->GetRepoData("links")->Count(),
            0)
      << "the same storage until then";
  ASSERT_TRUE(app.closeDocument(document));
  EXPECT_FALSE(storage->get_IsValidObject()) << "with no other lookup in between";
  EXPECT_FALSE(repo->get_IsValidObject());
}

// --- Parameter buttons ------------------------------------------------------------------------------------

class ButtonProvider : public P::IParamDefExternalButtonValueProviderBase, public Lifetime {
 public:
  explicit ButtonProvider(bool* gone) : Lifetime(gone) {}
  String GetStringRepresentation(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy> elemId,
                                 Ref<P::ElementIdProxy>) override {
    return String("element ") + elemId->ToString();
  }
  String GetParameterName(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>) override { return "Cost"; }
  Ref<P::UpdaterIdProxy> GetProviderId() override { return nullptr; }
  String GetProviderName() override { return "Costs"; }
  bool ShouldBeListed(Ref<P::DocumentProxy>) override { return true; }
};

TEST_F(Registered, AProviderServesItsParameterUntilItIsUnregistered) {
  using Registry = P::ParamDefExternalButtonValueProviderRegistryProxy;
  auto paramId = gcnew<P::ElementIdProxy>(77);
  EXPECT_EQ(Registry::GetProvider(paramId), nullptr);
  bool gone = false;
  Ref<P::IParamDefExternalButtonValueProviderBase> provider = gcnew<ButtonProvider>(&gone);
  Registry::RegisterProvider(paramId, provider);
  EXPECT_EQ(Registry::GetProvider(paramId).get(), provider.get());
  EXPECT_EQ(N::ParamDefExternalButtonValueProviderRegistry::getButtonText(document, N::ElementId(3), N::ElementId(77))
                .toUtf8(),
            "element 3");
  auto* native = N::ParamDefExternalButtonValueProviderRegistry::getProvider(N::ElementId(77));
  EXPECT_THROW(native->getProviderId(), N::ExternalApplicationException) << "a null provider id";
  provider = nullptr;
  Registry::UnregisterProvider(paramId);
  EXPECT_TRUE(gone) << "on deregistration";
}

// --- Modeless UIs -----------------------------------------------------------------------------------------

class Palette : public P::IModelessUIBase, public Lifetime {
 public:
  explicit Palette(bool* gone = nullptr) : Lifetime(gone) {}
  void SelectionChanged() override { ++selections; }
  void AccessGranted() override {
    executing = P::ModelessUIManagerProxy::Instance()->GetCurrentExecutingUI();
    if (leaveOnAccess) P::ModelessUIManagerProxy::Instance()->UnregisterUI(executing);
    ++grants;
  }
  int selections = 0;
  int grants = 0;
  bool leaveOnAccess = false;
  System::Guid executing;
};

TEST_F(Registered, ModelessUIsAreGrantedAccessAndToldOfSelections) {
  auto manager = P::ModelessUIManagerProxy::Instance();
  auto palette = gcnew<Palette>();
  System::Guid first = manager->RegisterUI(palette);
  System::Guid second = manager->RegisterUI(palette);
  EXPECT_NE(first, second) << "one bridge and one GUID per registration";
  manager->RequestAccess(second);
  EXPECT_EQ(palette->executing, second);
  EXPECT_EQ(manager->GetCurrentExecutingUI(), System::Guid());
  manager->UnregisterUI(first);
  manager->RequestAccess(System::Guid());  // names no registration: ignored
  N::ModelessUIManager::Instance().notifySelectionChanged();
  EXPECT_EQ(palette->selections, 1) << "the other registration still works";
  manager->UnregisterUI(second);

  bool gone = false;
  auto leaving = gcnew<Palette>(&gone);
  leaving->leaveOnAccess = true;
  System::Guid id = manager->RegisterUI(leaving);
  leaving = nullptr;
  manager->RequestAccess(id);  // it unregisters itself and then goes on counting: freed only afterwards
  EXPECT_TRUE(gone);
}

// A native modeless UI, as the host implements one.
class NativePalette : public N::IModelessUI {
  void selectionChanged_() override { ++selections; }
  void accessGranted_() override { ++grants; }

 public:
  int selections = 0;
  int grants = 0;
};

TEST_F(Registered, ManagerProxiesShareTheManagerAndWrappersCallNativeUIs) {
  auto first = P::ModelessUIManagerProxy::Instance();
  auto second = P::ModelessUIManagerProxy::Instance();
  EXPECT_NE(first.get(), second.get()) << "a new proxy on every call";
  auto palette = gcnew<Palette>();
  System::Guid id = first->RegisterUI(palette);
  first->Dispose();
  second->RequestAccess(id);
  EXPECT_EQ(palette->grants, 1) << "the other proxy fronts the same manager, which disposing did not touch";
  second->UnregisterUI(id);

  auto* ui = new NativePalette;
  auto wrapper = gcnew<P::IModelessUINativeWrapper>(ui);
  wrapper->SelectionChanged();
  wrapper->AccessGranted();
  EXPECT_EQ(ui->selections, 1);
  EXPECT_EQ(ui->grants, 1);
  delete ui;
  EXPECT_EQ(caught<P::InvalidObjectExceptionProxy>([&] { wrapper->AccessGranted(); }).get_Message(),
            "The referenced object is not valid, possibly because it has been deleted from the database, or its "
            "creation was undone.");
  wrapper->Dispose();
  EXPECT_EQ(caught<P::InvalidObjectExceptionProxy>([&] { wrapper->SelectionChanged(); }).get_Message(),
            "The managed object is not valid.");
}

}  // namespace
