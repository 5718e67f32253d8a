/*
 * Exercises the external service registry from both sides: add-in services and servers that native
 * code reaches through bridges, and native ones that managed code reaches through wrappers. A
 * typical test registers a service, adds servers to it, runs it by its execution key and then
 * looks at what the test doubles recorded. Lifetime is checked with flags that the doubles set in
 * their destructors, and in a few tests by counting the blocks still allocated. The doubles hold
 * strong references to what they were given, so a test has to clear those before it can expect an
 * object to be gone. Changes to a document's elements are made inside a transaction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/callbacks/APIIModelessUIProxy.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/services/Services.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Guid;
using System::Ref;
using System::String;

namespace {

// Every test registers services of its own: the registry lives as long as the process.
Guid freshGuid() {
  // The counter is static, so ids go on rising from test to test. The first field is not zero, so
  // no id made here equals the empty Guid that several tests pass on purpose.
  static uint8_t next = 0;
  return Guid(0x5E7A11CE, 0, 0, 0, 0, 0, 0, 0, 0, 0, ++next);
}
// Goes through the same converter that the tests rely on elsewhere, so the result can be compared
// directly with ids that reached native code.
N::GUIDvalue native(const Guid& guid) {
  N::GUIDvalue value;
  P::APIGUIDvalueProxyTypeConverter::ManagedToNative(guid, value, nullptr);
  return value;
}
// Keeps the order and any duplicates, which matters because the order of active servers is also
// the order in which they run.
Ref<P::GuidList> guids(std::initializer_list<Guid> items) {
  auto list = gcnew<System::List<Guid>>();
  for (const Guid& g : items) list->Add(g);
  return list;
}
// Copies the ids out in list order, so the result stays as it was even if the list is cleared
// afterwards.
std::vector<Guid> items(const Ref<P::GuidList>& list) {
  std::vector<Guid> out;
  list->ForEach([&](const Guid& g) { out.push_back(g); });
  return out;
}

// The five members every add-in server has, over any server interface.
template <class Base>
class ServerOf : public virtual Base {
 public:
  // The service id may be null for servers that are handed to a wrapper directly and never added
  // to a service. The flag is optional and must outlive the server, because the destructor writes
  // through it.
  ServerOf(Ref<P::ExternalServiceIdProxy> service, bool* gone = nullptr) : service(service), gone(gone) {}
  ~ServerOf() override {
    if (gone) *gone = true;
  }
  Guid GetServerId() override { return id; }
  Ref<P::ExternalServiceIdProxy> GetServiceId() override { return service; }
  String GetName() override { return name; }
  String GetVendorId() override { return "ACME"; }
  // A null string on purpose: the bridge tests check that native code receives it as an empty one.
  String GetDescription() override { return nullptr; }

  // Each instance gets its own id. The field is public so that a test can give two servers the
  // same id and see the second refused.
  Guid id = freshGuid();
  Ref<P::ExternalServiceIdProxy> service;
  String name = "server";
  bool* gone;
};
using Server = ServerOf<P::IExternalServerBase>;

// Carries no payload. Tests use its identity, to see that the same object arrives, and its
// destruction, to see that nothing still holds it.
class Data : public P::IExternalDataBase {
 public:
  explicit Data(bool* gone = nullptr) : gone(gone) {}
  ~Data() override {
    if (gone) *gone = true;
  }
  bool* gone;
};

// An add-in service whose answers a test sets; it remembers what it was given.
template <class Base>
class ServiceOf : public Base {
 public:
  explicit ServiceOf(bool* gone = nullptr) : gone(gone) {}
  ~ServiceOf() override {
    if (gone) *gone = true;
  }
  Ref<P::ExternalServiceIdProxy> GetServiceId() override { return id; }
  String GetName() override { return "Thermometer"; }
  String GetVendorId() override { return "ACME"; }
  String GetDescription() override { return nullptr; }
  // Gives tests a way to have a server refused: one whose name is "refused" does not get into the
  // service.
  bool IsValidServer(Ref<P::IExternalServerBase> server) override { return server->GetName() != "refused"; }
  // The server is recorded before the answer is worked out, so a run that fails still shows up.
  // Both records are strong references and keep the server and the data alive until a test clears
  // them.
  bool Execute(Ref<P::IExternalServerBase> server, Ref<P::DocumentProxy>, Ref<P::IExternalDataBase> data) override {
    ran.push_back(server);
    lastData = data;
    // Without a callback each run succeeds.
    return onExecute ? onExecute(server) : true;
  }
  // Keeps a copy of the ids it was shown and asks for the defaults, so a run whose chosen servers
  // are partly gone can continue with the service's own set.
  P::DisparityResponseProxy OnServersDisparity(Ref<P::DocumentProxy>, Ref<P::GuidList> old) override {
    disparities.push_back(items(old));
    return P::DisparityResponseProxy::ApplyDefaults;
  }
  void OnServersChanged(Ref<P::DocumentProxy>, P::ServerChangeCauseProxy cause, Ref<P::GuidList> old) override {
    causes.push_back(cause);
    // The copy has to be taken before the list is cleared on the next line, or the record would be
    // empty.
    changes.push_back(items(old));
    old->Clear();  // the add-in's own copy
  }

  // A new service id per instance lets many tests register this class without colliding in the
  // registry.
  Ref<P::ExternalServiceIdProxy> id = gcnew<P::ExternalServiceIdProxy>(freshGuid());
  std::function<bool(const Ref<P::IExternalServerBase>&)> onExecute;
  std::vector<Ref<P::IExternalServerBase>> ran;
  Ref<P::IExternalDataBase> lastData;
  std::vector<std::vector<Guid>> disparities, changes;
  std::vector<P::ServerChangeCauseProxy> causes;
  bool* gone;
};
using SingleService = ServiceOf<P::ISingleServerServiceBase>;

class MultiService : public ServiceOf<P::IMultiServerServiceBase> {
 public:
  // A callback, when set, replaces the rule by name completely. Otherwise a server called "unable"
  // can be added and activated but is passed over when the service runs.
  bool CanExecute(Ref<P::IExternalServerBase> server, Ref<P::DocumentProxy>, Ref<P::IExternalDataBase>) override {
    if (onCanExecute) return onCanExecute(server);
    return server->GetName() != "unable";
  }
  std::function<bool(const Ref<P::IExternalServerBase>&)> onCanExecute;
};

// Gives each test an application with one open document, and helpers that register services and
// add servers through the managed proxies.
class Services : public ::testing::Test {
 protected:
  void SetUp() override {
    // Journal comments are shared state, so they are emptied before the test can look at them.
    N::JournalData::clearComments();
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
  }
  // Registers a new service of type S and hands back three things: the service, its execution key
  // and the proxy found again by service id. The multi-server type also needs an execution policy,
  // and since the choice is made at compile time each type only has to fit its own overload.
  template <class S>
  Ref<S> registered(Ref<P::ExternalServiceProxy>& proxy, Guid& key) {
    auto service = gcnew<S>();
    if constexpr (std::is_same_v<S, MultiService>)
      key = P::ExternalServiceRegistryProxy::RegisterService(service, nullptr,
                                                             P::ExecutionPolicyProxy::AllApplicableServers);
    else
      key = P::ExternalServiceRegistryProxy::RegisterService(service, nullptr);
    proxy = P::ExternalServiceRegistryProxy::GetService(service->id);
    return service;
  }
  // Creates a server that names this service as its own, which the service requires, and adds it.
  // The name is set first because the service looks at it when it decides whether to accept the
  // server. The returned Ref keeps the server alive even after it is removed.
  template <class S = Server>
  Ref<S> added(const Ref<P::ExternalServiceProxy>& service, const char* name = "server") {
    auto server = gcnew<S>(service->get_ServiceId());
    server->name = name;
    service->AddServer(server);
    return server;
  }

  // The bridge that native code calls for an added server, seen as the native interface I.
  template <class I, class S>
  static I* bridgeOf(const Ref<P::ExternalServiceProxy>& service, const Ref<S>& server) {
    // Gives null if the bridge does not offer the interface I, so callers assert on the result
    // before they use it.
    return dynamic_cast<I*>(service->getNativeObjectAsExternalService()->getServer(native(server->id)));
  }

  // The beam is wrapped after the commit, so the returned proxy stands for an element that is
  // already part of the document.
  Ref<P::ElementProxy> newBeam() {
    N::Transaction transaction(document, N::AString(L"Add a beam"));
    transaction.start();
    N::Element* beam = document->newElement(N::AString(L"Beam"));
    transaction.commit();
    Ref<P::ElementProxy> element;
    P::InternalAPITypeConverter::NativeToManaged(beam, element);
    return element;
  }

  // Members are destroyed in reverse order, so being declared first makes the application outlive
  // the document proxy below.
  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  // As a member it is in place from before SetUp until the end of the test body, so all calls that
  // a test makes fall within its lifetime.
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::DocumentProxy> documentProxy;
};

// Returns the message of an exception of type E, or of a type derived from it. Standard exceptions
// give it through what() and managed ones through get_Message(), and the branch is chosen at
// compile time because a type need not have both. An exception of another type passes through and
// fails the test.
template <class E, class F>
std::string messageOf(F&& call) {
  try {
    call();
  } catch (const E& e) {
    if constexpr (std::is_base_of_v<std::exception, E> && !std::is_base_of_v<System::Exception, E>)
      return e.what();
    else
      return e.get_Message().toUtf8();
  }
  // A readable text in place of an empty one, so a failed comparison shows that nothing was
  // thrown.
  return "no exception";
}

}  // namespace

TEST_F(Services, AServiceRunKeepsTheIdentityOfItsServersAndDataAndLeavesNoBridge) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  auto service = registered<SingleService>(proxy, key);
  // The registry returns the general proxy type, and the cast succeeds only if the object behind
  // it is the single-server class.
  auto single = System::dynamic_ref_cast<P::SingleServerServiceProxy>(proxy);
  ASSERT_TRUE(single) << "a single-server service comes back as its own proxy class";
  auto server = added(proxy);
  // Compares addresses, so the add-in must get back the server object it added, not a wrapper
  // around its bridge.
  EXPECT_EQ(proxy->GetServer(server->id).get(), static_cast<P::IExternalServerBase*>(server.get()));
  EXPECT_EQ(proxy->get_NumberOfServers(), 1);

  // The next run gives just the key and no server id, so the service needs an active server to
  // run.
  single->SetActiveServer(server->id);
  bool dataGone = false;
  Ref<P::IExternalDataBase> data = gcnew<Data>(&dataGone);
  EXPECT_EQ(P::ExternalServiceRegistryProxy::ExecuteService(key, documentProxy, data),
            P::ExternalServiceResultProxy::Succeeded);
  ASSERT_EQ(service->ran.size(), 1u);
  EXPECT_EQ(service->ran[0].get(), static_cast<P::IExternalServerBase*>(server.get()));
  // The data crossed into native code and back, and still has to be the same managed object.
  EXPECT_EQ(service->lastData.get(), data.get());
  // Two references are left, the service's record and the local variable. Once both are dropped,
  // the data can only stay alive if a bridge from the finished call still holds it.
  service->lastData = nullptr;
  data = nullptr;
  EXPECT_TRUE(dataGone) << "the data bridge went with the call";

  service->onExecute = [](const auto&) { return false; };
  // This overload names the server itself. The service's answer of false must come back as Failed,
  // not as an exception.
  EXPECT_EQ(P::ExternalServiceRegistryProxy::ExecuteService(key, server->id, gcnew<Data>()),
            P::ExternalServiceResultProxy::Failed);
  // rfind with position 0 finds the text only at the very start, so this checks how the message
  // begins and leaves the rest open.
  EXPECT_EQ(messageOf<P::ArgumentExceptionProxy>([&] {
              P::ExternalServiceRegistryProxy::ExecuteService(Guid(), gcnew<Data>());
            }).rfind("The execution key 00000000-0000-0000-0000-000000000000 is not known", 0),
            0u);

  Ref<P::ExternalServiceProxy> listed;
  // The registry also holds services of other tests, so the one registered here is picked out by
  // its id.
  P::ExternalServiceRegistryProxy::GetServices()->ForEach([&](const Ref<P::ExternalServiceProxy>& each) {
    if (each->get_ServiceId() == service->id) listed = each;
  });
  ASSERT_TRUE(System::dynamic_ref_cast<P::SingleServerServiceProxy>(listed)) << "listed as its own proxy class";
  // A listed proxy merely refers to the service; the registry keeps owning it.
  EXPECT_FALSE(listed->ownsNativeObject());

  // Disposing ends this proxy alone. The service can still be looked up, while further calls on
  // the disposed proxy are refused.
  proxy->Dispose();
  EXPECT_TRUE(P::ExternalServiceRegistryProxy::GetService(service->id)) << "disposing a proxy keeps the service";
  EXPECT_EQ(messageOf<P::InvalidObjectExceptionProxy>([&] { proxy->get_Name(); }), "The managed object is not valid.");
  // An id that nobody registered gives null, not an exception.
  EXPECT_FALSE(P::ExternalServiceRegistryProxy::GetService(gcnew<P::ExternalServiceIdProxy>(freshGuid())));
}

// Tries four refusals, then one ordinary removal, and checks each time that the object which was
// turned away or taken out is destroyed.
TEST_F(Services, RefusedRegistrationsAndRemovedServersLeaveNoStrongHandle) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  auto first = registered<SingleService>(proxy, key);
  // Holds the expected start of the message and an attempt that creates an object tied to the
  // flag. The attempts keep their Refs in local variables, so nothing in the test holds the object
  // once the attempt has ended.
  struct Case {
    const char* what;
    const char* message;
    std::function<void(bool&)> attempt;
  } cases[] = {
      {"a second service with the same id", "A service with id",
       [&](bool& gone) {
         auto twin = gcnew<SingleService>(&gone);
         twin->id = first->id;
         P::ExternalServiceRegistryProxy::RegisterService(twin, nullptr);
       }},
      {"a server of another service", "The server",
       [&](bool& gone) { proxy->AddServer(gcnew<Server>(gcnew<P::ExternalServiceIdProxy>(freshGuid()), &gone)); }},
      {"a server the service refuses", "The service refuses",
       [&](bool& gone) {
         auto refused = gcnew<Server>(proxy->get_ServiceId(), &gone);
         refused->name = "refused";
         proxy->AddServer(refused);
       }},
      {"a server id added twice", "A server with id",
       [&](bool& gone) {
         // This server is accepted and stays with the service, even though its twin is refused. It
         // is the one server counted after the loop.
         auto server = added(proxy);
         auto twin = gcnew<Server>(proxy->get_ServiceId(), &gone);
         twin->id = server->id;
         proxy->AddServer(twin);
       }},
  };
  for (const Case& c : cases) {
    bool gone = false;
    std::string message;
    // If nothing is thrown the message stays empty, and the check of how it starts then fails.
    try {
      c.attempt(gone);
    } catch (const P::ApplicationExceptionProxy& e) {
      message = e.get_Message().toUtf8();
    }
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
    // True only if the refused call kept no reference, since unwinding has already dropped the
    // attempt's own.
    EXPECT_TRUE(gone) << c.what;
  }
  EXPECT_EQ(proxy->get_NumberOfServers(), 1) << "refusals change nothing";

  bool gone = false;
  auto server = gcnew<Server>(proxy->get_ServiceId(), &gone);
  // The id is read now because the only local reference is dropped two lines further on, and the
  // removal still needs it.
  Guid id = server->id;
  proxy->AddServer(server);
  server = nullptr;
  EXPECT_FALSE(gone) << "the service holds it";
  proxy->RemoveServer(id);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(proxy->IsRegisteredServerId(id));
}

// Gives the parameter name that a null argument exception carries. For a call on a null Ref, that
// name is the type the call was made on.
std::string nullName(const std::function<void()>& call) {
  try {
    call();
  } catch (const P::ArgumentNullExceptionProxy& e) {
    return e.get_ParamName().toUtf8();
  }
  return "no exception";
}

TEST_F(Services, NullsAreRefusedByNameBeforeNativeCodeIsReached) {
  Ref<P::ExternalServiceProxy> single, multi;
  Guid key, multiKey;
  // The returned services are not needed here; the registry keeps them for as long as the proxies
  // use them.
  registered<SingleService>(single, key);
  registered<MultiService>(multi, multiKey);
  // The rows mix two kinds of null: a null argument, named after the parameter, and a call on an
  // empty Ref, named after its type. Typed empty Refs are used where a bare nullptr would not
  // choose between overloads.
  struct Case {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"service",
       [] { P::ExternalServiceRegistryProxy::RegisterService(Ref<P::ISingleServerServiceBase>(), nullptr); }},
      {"server", [&] { single->AddServer(nullptr); }},
      {"data", [&] { P::ExternalServiceRegistryProxy::ExecuteService(key, Ref<P::IExternalDataBase>()); }},
      {"document",
       [&] { P::ExternalServiceRegistryProxy::ExecuteService(key, Ref<P::DocumentProxy>(), gcnew<Data>()); }},
      {"serviceId", [] { P::ExternalServiceRegistryProxy::GetService(nullptr); }},
      {"document",
       [&] { System::dynamic_ref_cast<P::SingleServerServiceProxy>(single)->SetActiveServer(Guid(), nullptr); }},
      {"serverIds", [&] { System::dynamic_ref_cast<P::MultiServerServiceProxy>(multi)->SetActiveServers(nullptr); }},
      {"ExternalService", [] { Ref<P::ExternalServiceProxy>()->get_Name(); }},
      {"IExternalService", [] { Ref<P::GenericRepoHelperServiceProxy>()->GetName(); }},
      {"ExternalServiceOptions", [] { Ref<P::ExternalServiceOptionsProxy>()->get_IsPublic(); }},
      {"IExternalServerNativeWrapper", [] { Ref<P::IExternalServerNativeWrapper>()->GetName(); }},
      {"MoveConstraintSettings", [] { Ref<P::MoveConstraintSettingsProxy>()->SetLineDir(nullptr, {}); }},
      {"targetElement", [] { P::GeometryAugmentationRegistryProxy::ValidateElement(nullptr); }},
  };
  for (const Case& c : cases) EXPECT_EQ(nullName(c.call), c.name);
  // The refused AddServer in the table must not have left an entry behind.
  EXPECT_EQ(single->get_NumberOfServers(), 0);
}

// Follows one service through its default set of servers, a change of that set, a choice made for
// one document, and the loss of a chosen server.
TEST_F(Services, AMultiServerServiceRunsTheActiveServersThatCanAndTellsTheServiceOfChanges) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  auto service = registered<MultiService>(proxy, key);
  auto multi = System::dynamic_ref_cast<P::MultiServerServiceProxy>(proxy);
  ASSERT_TRUE(multi);
  EXPECT_EQ(multi->get_ExecutionPolicy(), P::ExecutionPolicyProxy::AllApplicableServers);
  auto a = added(proxy, "a");
  auto unable = added(proxy, "unable");
  auto b = added(proxy, "b");
  EXPECT_EQ(items(multi->GetActiveServerIds()), (std::vector<Guid>{a->id, unable->id, b->id})) << "all by default";

  // The result says whether anything changed: the first call switches the server off and gives
  // true, the second finds it off already and gives false.
  EXPECT_TRUE(multi->SetServerState(a->id, nullptr, false));
  EXPECT_FALSE(multi->SetServerState(a->id, nullptr, false)) << "already inactive";
  // The service is told the set as it was before the change, so the server just switched off is
  // still in it.
  EXPECT_EQ(service->changes.back(), (std::vector<Guid>{a->id, unable->id, b->id}));
  EXPECT_EQ(service->causes.back(), P::ServerChangeCauseProxy::UserChange);
  // The service cleared the list it was handed, and the active set must not have suffered from
  // that. What is left is the original three without "a".
  EXPECT_EQ(items(multi->GetActiveServerIds()), (std::vector<Guid>{unable->id, b->id}))
      << "what the add-in did to its list stayed with it";

  // A choice for one document is kept apart from the default set and keeps the order given: "b"
  // first, although "a" was added first.
  multi->SetActiveServers(guids({b->id, a->id}), documentProxy);
  EXPECT_EQ(items(multi->GetActiveServerIds(documentProxy)), (std::vector<Guid>{b->id, a->id}));
  EXPECT_EQ(P::ExternalServiceRegistryProxy::ExecuteService(key, documentProxy, gcnew<Data>()),
            P::ExternalServiceResultProxy::Succeeded);
  ASSERT_EQ(service->ran.size(), 2u);
  EXPECT_EQ(service->ran[0]->GetName(), "b");
  EXPECT_EQ(service->ran[1]->GetName(), "a");

  service->ran.clear();
  // Now "b" succeeds and "a" fails. The policy runs all servers that can, and one failure is
  // enough to make the whole result Failed.
  service->onExecute = [](const auto& server) { return server->GetName() != "a"; };
  EXPECT_EQ(P::ExternalServiceRegistryProxy::ExecuteService(key, documentProxy, gcnew<Data>()),
            P::ExternalServiceResultProxy::Failed)
      << "all applicable servers ran and one failed";
  // The server is named directly but says it cannot execute. That gives Unhandled, which is a
  // different result from a run that failed.
  EXPECT_EQ(P::ExternalServiceRegistryProxy::ExecuteService(key, unable->id, gcnew<Data>()),
            P::ExternalServiceResultProxy::Unhandled);

  // The document's choice names a server that is gone: the service is asked, and its defaults apply.
  proxy->RemoveServer(a->id);
  service->ran.clear();
  P::ExternalServiceRegistryProxy::ExecuteService(key, documentProxy, gcnew<Data>());
  // The service is shown the choice as it was stored, including the id of the server that is gone.
  EXPECT_EQ(service->disparities.back(), (std::vector<Guid>{b->id, a->id}));
  // Answering ApplyDefaults replaced the document's choice. The default set had lost "a" when it
  // was switched off, so "unable" and "b" remain.
  EXPECT_EQ(items(multi->GetActiveServerIds(documentProxy)), (std::vector<Guid>{unable->id, b->id}));
  EXPECT_EQ(service->causes.back(), P::ServerChangeCauseProxy::ImposedChange);
}

namespace {
// A server that removes itself from its service while the service runs it.
class Quitter : public Server {
 public:
  using Server::Server;
  Ref<P::ExternalServiceProxy> service;
};
}  // namespace

// Document ids are never given again, so a closed document's own choice of servers would never be read or freed.
TEST_F(Services, ADocumentsOwnChoiceOfServersGoesWithTheDocument) {
  if (!AllocationCounter::available()) GTEST_SKIP() << "the sanitizers own the allocator";
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  auto service = registered<MultiService>(proxy, key);
  auto multi = System::dynamic_ref_cast<P::MultiServerServiceProxy>(proxy);
  auto server = added(proxy);
  // Reserving space now keeps the vector from growing inside the measured part, where its buffer
  // would count as a leftover block.
  service->changes.reserve(4);
  // Opens a document, gives it its own choice of servers and closes it again. With again set, the
  // choice is also changed once, to see that the change does not leave a second entry behind.
  auto chooseAndClose = [&](bool again) {
    service->changes.clear();  // what the service was told stays with the test, not the library
    N::ADocument* passing = app.createDocument(N::AString(L"Passing"));
    Ref<P::DocumentProxy> passingProxy;
    P::InternalAPITypeConverter::NativeToManaged(passing, passingProxy);
    multi->SetActiveServers(guids({server->id}), passingProxy);
    if (again) multi->SetServerState(server->id, passingProxy, false);  // a changed choice keeps one entry
    app.closeDocument(passing);
  };
  chooseAndClose(true);  // the first fills caches that stay
  // Frees whatever waits for finalizers or in the hospice, so that it is gone before counting
  // starts. The same two steps follow the loop, so that delayed frees are not taken for leftovers.
  System::GC::WaitForPendingFinalizers();
  app.drainHospice();
  AllocationCounter::start();
  constexpr int documents = 100;
  // Even values of i also change the choice, so 50 of the 100 documents go through that path.
  for (int i = 0; i < documents; ++i) chooseAndClose(i % 2 == 0);
  System::GC::WaitForPendingFinalizers();
  app.drainHospice();
  // One block left per document would give at least 100. The limit thus catches a leak per
  // document and still allows for a few unrelated blocks.
  EXPECT_LT(AllocationCounter::live(), documents) << "blocks left behind by closed documents";
}

TEST_F(Services, AServerThatRemovesItselfDuringItsRunIsFreedAfterIt) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  auto service = registered<SingleService>(proxy, key);
  bool gone = false;
  auto quitter = gcnew<Quitter>(proxy->get_ServiceId(), &gone);
  // Read before the local reference is dropped; the callback and the last check use the id alone.
  Guid id = quitter->id;
  proxy->AddServer(quitter);
  // Runs inside the service's Execute, so the server is taken out while the run that uses it is
  // still going on. The name is read afterwards to show that the server can still be called.
  service->onExecute = [&](const Ref<P::IExternalServerBase>& server) {
    proxy->RemoveServer(id);
    return server->GetName() == "server";  // its bridge still answers
  };
  // Drops the test's own reference before the run, leaving the service to keep the server alive.
  quitter = nullptr;
  EXPECT_EQ(P::ExternalServiceRegistryProxy::ExecuteService(key, id, gcnew<Data>()),
            P::ExternalServiceResultProxy::Succeeded);
  // The record of runs holds the server as well, so it has to be cleared before the flag can tell
  // whether the library let go.
  service->ran.clear();
  EXPECT_TRUE(gone) << "freed once the run was over";
  EXPECT_FALSE(proxy->IsRegisteredServerId(id));
}

TEST_F(Services, OptionsAreCopiesWithNativeDefaultsAndIdsCompareByGuid) {
  // The first three checks fix the defaults: not public, recordable and able to be activated.
  auto options = gcnew<P::ExternalServiceOptionsProxy>();
  EXPECT_FALSE(options->get_IsPublic());
  EXPECT_TRUE(options->get_IsRecordable());
  EXPECT_TRUE(options->get_SupportActivation());
  options->set_IsPublic(true);
  options->set_IsRecordable(false);
  auto service = gcnew<SingleService>();
  // The settings go in with the registration, and the proxy found afterwards reports what was
  // passed.
  Guid key = P::ExternalServiceRegistryProxy::RegisterService(service, Guid(), options);
  auto proxy = P::ExternalServiceRegistryProxy::GetService(service->id);
  // Follows from set_IsRecordable(false) above: the service reports the recordable option under
  // this name.
  EXPECT_FALSE(proxy->get_IsSerializable());
  EXPECT_NE(proxy->GetPublicAccessKey(), Guid()) << "a public service has a public key";
  // The public key must not be the execution key, or handing it out would give away the key that
  // runs the service.
  EXPECT_NE(proxy->GetPublicAccessKey(), key);

  // GetOptions gives a separate object. Changing and disposing it leaves the service's own setting
  // at false, as the next check shows.
  auto copy = proxy->GetOptions();
  copy->set_IsRecordable(true);
  copy->Dispose();
  EXPECT_FALSE(proxy->GetOptions()->get_IsRecordable());
  EXPECT_EQ(messageOf<P::InvalidObjectExceptionProxy>([&] { copy->get_IsPublic(); }),
            "Cannot access disposed object of type ExternalServiceOptions.");

  Guid g = freshGuid();
  // Covers both null, one null, two objects with the same id and two with different ids. The third
  // row shows that the ids are compared and not the objects' addresses.
  struct {
    Ref<P::ExternalServiceIdProxy> a, b;
    bool equal;
  } cases[] = {{nullptr, nullptr, true},
               {nullptr, gcnew<P::ExternalServiceIdProxy>(g), false},
               {gcnew<P::ExternalServiceIdProxy>(g), gcnew<P::ExternalServiceIdProxy>(g), true},
               {gcnew<P::ExternalServiceIdProxy>(g), gcnew<P::ExternalServiceIdProxy>(freshGuid()), false}};
  // Both operators are checked, so that they cannot drift apart.
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

// --- Server bridges ----------------------------------------------------------------------------------------

namespace {

class Drawer : public ServerOf<P::IZorazaZudurov3UServerBase> {
 public:
  using ServerOf::ServerOf;
  // Says yes only to a view that arrives as a live proxy, so a true answer seen by native code
  // shows that the conversion worked.
  bool CanExecute(Ref<P::ViewProxy> view) override { return view && view->get_IsValidObject(); }
  String GetApplicationId() override { return nullptr; }
  String GetSourceId() override { return "source"; }
  bool UsesHandles() override { return false; }
  // Gives null until a test sets the box, which is how the failure for a missing outline is
  // provoked.
  Ref<P::OutlineProxy> GetBoundingBox(Ref<P::ViewProxy>) override { return box; }
  bool UseInTransparentPass(Ref<P::ViewProxy>) override { return true; }
  void RenderScene(Ref<P::ViewProxy> view, P::DisplayStyleProxy style) override {
    rendered = view;
    // The parameter hides the member of the same name, so this-> is needed to reach the field.
    this->style = style;
  }
  Ref<P::OutlineProxy> box;
  Ref<P::ViewProxy> rendered;
  P::DisplayStyleProxy style{};
};

// Implements the handle interface and, besides, the server base once more on its own line.
class HandleDrawer : public Drawer,
                     public virtual P::IZorazaZudurov3UHandleServerBase,
                     public virtual P::IExternalServerBase {
 public:
  using Drawer::Drawer;
  Ref<P::ElementIdProxy> GetHandleId() override { return handle; }
  // Accepts just the pair 1 and 2 in that order, so swapped arguments give a different answer.
  bool Match(Ref<P::ElementIdProxy> handleId, Ref<P::ElementIdProxy> instanceId) override {
    return handleId->get_Value() == 1 && instanceId->get_Value() == 2;
  }
  Ref<P::ElementIdProxy> handle;
};

// The native counterpart of the message helper above: it catches what a bridge throws into native
// code when the add-in fails.
std::string nativeFailure(const std::function<void()>& call) {
  try {
    call();
  } catch (const N::ExternalApplicationException& e) {
    return e.getMessage();
  }
  return "no exception";
}

}  // namespace

TEST_F(Services, AddedServersGetTheBridgeOfTheirMostDerivedInterface) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  auto plain = added<Drawer>(proxy);
  // This class reaches the server base by more than one path, and the service must still give it
  // the bridge of the handle interface, the most derived one.
  auto handle = added<HandleDrawer>(proxy);
  N::ExternalService* service = proxy->getNativeObjectAsExternalService();
  auto* plainBridge = dynamic_cast<N::IZorazaZudurov3UServer*>(service->getServer(native(plain->id)));
  ASSERT_TRUE(plainBridge);
  // The plain drawer must not look like a handle server to native code, or native code could call
  // slots that the add-in never implemented.
  EXPECT_FALSE(dynamic_cast<N::IZorazaZudurov3UHandleServer*>(plainBridge));
  auto* handleBridge = dynamic_cast<N::IZorazaZudurov3UHandleServer*>(service->getServer(native(handle->id)));
  ASSERT_TRUE(handleBridge) << "native code can call the handle server's own slots";

  EXPECT_EQ(handleBridge->getDescription().toUtf8(), "") << "null strings reach native code empty";
  EXPECT_EQ(handleBridge->getApplicationId().toUtf8(), "");
  EXPECT_EQ(handleBridge->getSourceId().toUtf8(), "source");
  // Setting the id to null after the server was added affects the next question, because the
  // bridge asks the add-in each time.
  handle->service = nullptr;
  EXPECT_EQ(handleBridge->getServiceId(), N::ExternalServiceId()) << "a null id is the default id";
  // The handle has not been set yet, and a null handle id turns into the default element id.
  EXPECT_EQ(handleBridge->getHandleId(), N::ElementId());
  handle->handle = gcnew<P::ElementIdProxy>(5);
  EXPECT_EQ(handleBridge->getHandleId(), N::ElementId(5));
  EXPECT_TRUE(handleBridge->match(N::ElementId(1), N::ElementId(2)));
  EXPECT_FALSE(handleBridge->match(N::ElementId(2), N::ElementId(1))) << "handle id first";

  N::Transaction transaction(document, N::AString(L"Add a view"));
  transaction.start();
  auto* view = document->newElement<N::DBView>(N::AString(L"Plan"));
  transaction.commit();
  // The add-in answers true only for a valid view proxy, so this also covers the way in from
  // native code.
  EXPECT_TRUE(plainBridge->canExecute(view));
  plainBridge->renderScene(view, N::DisplayStyle::Realistic);
  EXPECT_EQ(plain->style, P::DisplayStyleProxy::Realistic);
  EXPECT_EQ(plain->rendered->getNativeObjectAsDBView(), view) << "the view arrives as its own proxy class";

  // Emptied here so that the check after the failure can tell whether the failure wrote a journal
  // comment.
  N::JournalData::clearComments();
  // The native function returns an outline by value and has no way to express null, so the
  // add-in's null result becomes an exception.
  EXPECT_EQ(nativeFailure([&] { plainBridge->getBoundingBox(view); }),
            "An exception was thrown in the managed object.");
  EXPECT_TRUE(N::JournalData::comments().empty());
  plain->box = gcnew<P::OutlineProxy>(new N::Outline({0, 0, 0}, {1, 1, 1}));
  N::Outline box = plainBridge->getBoundingBox(view);
  // Moves the add-in's own outline to 9, 9, 9 after the native copy was taken. The copy still
  // reads 1, 1, 1.
  plain->box->getNativeObjectAsOutline()->setMaximumPoint({9, 9, 9});
  EXPECT_EQ(box.getMaximumPoint(), (N::XYZ{1, 1, 1})) << "native code got its own copy";
}

namespace {
class Augmenter : public ServerOf<P::IGeometryAugmentationServerBase> {
 public:
  using ServerOf::ServerOf;
  // Notes the two ids before returning null, so the order of the arguments can be checked even
  // though the call itself fails.
  Ref<P::ExternallyTaggedNonBRepsProxy> AugmentGeometry(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy> viewId,
                                                        Ref<P::ElementIdProxy> target) override {
    order = {viewId->get_Value(), target->get_Value()};
    return nullptr;
  }
  Ref<P::ListOf<P::ElementIdProxy>> GetExtraAppearanceDependencies(Ref<P::DocumentProxy>,
                                                                   Ref<P::ElementIdProxy>) override {
    return dependencies;
  }
  Ref<P::ListOf<P::KelmTypeIdProxy>> GetExtraSpecTypeDependencies(Ref<P::DocumentProxy>,
                                                                  Ref<P::ElementIdProxy>) override {
    return nullptr;
  }
  // Looks at the document alone, so an element is valid here as long as the document came across.
  bool ValidateElement(Ref<P::DocumentProxy> document, Ref<P::ElementIdProxy>) override { return document != nullptr; }
  // Offers one piece, "bolt", while the list of movable pieces below is null. The same id is
  // therefore known but not movable.
  Ref<P::ListOf<P::ExternalGeometryIdProxy>> GetAllUsableReferences(Ref<P::DocumentProxy>,
                                                                    Ref<P::ElementIdProxy>) override {
    auto list = gcnew<System::List<Ref<P::ExternalGeometryIdProxy>>>();
    list->Add(gcnew<P::ExternalGeometryIdProxy>(new N::ExternalGeometryId(N::AString(L"bolt"))));
    return list;
  }
  Ref<P::ListOf<P::ExternalGeometryIdProxy>> GetMovableReferences(Ref<P::DocumentProxy>,
                                                                  Ref<P::ElementIdProxy>) override {
    return nullptr;
  }
  Ref<P::TransformProxy> GetCoordinateSystem(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>) override { return system; }
  void GetMoveConstraints(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>, Ref<P::ElementIdProxy>,
                          Ref<P::ExternalGeometryIdProxy> geometryId,
                          Ref<P::MoveConstraintSettingsProxy> settings) override {
    // Both proxies are kept beyond the call, so the test can see which of them is still usable
    // afterwards.
    keptId = geometryId;
    keptSettings = settings;
    settings->SetLineDir(gcnew<P::XYZProxy>(0, 0, 1), P::LineConstraintOptionsProxy::ShiftUnConstrains);
  }
  std::vector<int64_t> order;
  Ref<P::ListOf<P::ElementIdProxy>> dependencies;
  Ref<P::TransformProxy> system;
  Ref<P::ExternalGeometryIdProxy> keptId;
  Ref<P::MoveConstraintSettingsProxy> keptSettings;
};
}  // namespace

TEST_F(Services, AnAugmentationServerAnswersNativeCodeAndTheRegistryKeepsItsBindings) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  auto augmenter = added<Augmenter>(proxy);
  auto* bridge = bridgeOf<N::IGeometryAugmentationServer>(proxy, augmenter);
  ASSERT_TRUE(bridge);

  // A null geometry is an error, as is the null coordinate system further down, whereas null lists
  // are accepted and arrive empty.
  EXPECT_EQ(nativeFailure([&] { bridge->augmentGeometry(document, N::ElementId(3), N::ElementId(4)); }),
            "An exception was thrown in the managed object.");
  EXPECT_EQ(augmenter->order, (std::vector<int64_t>{3, 4})) << "view id before target id";
  EXPECT_EQ(nativeFailure([&] { bridge->getCoordinateSystem(document, N::ElementId(4)); }),
            "An exception was thrown in the managed object.");
  EXPECT_EQ(bridge->getExtraAppearanceDependencies(document, N::ElementId(4)).size(), 0) << "null gives empty";
  EXPECT_EQ(bridge->getExtraSpecTypeDependencies(document, N::ElementId(4)).size(), 0);
  auto ids = gcnew<System::List<Ref<P::ElementIdProxy>>>();
  // The values are out of order on purpose: if the ids were sorted on the way, 7 would not come
  // first.
  for (int64_t v : {7, 5, 6}) ids->Add(gcnew<P::ElementIdProxy>(v));
  augmenter->dependencies = ids;
  N::Arr<N::ElementId> dependencies = bridge->getExtraAppearanceDependencies(document, N::ElementId(4));
  ASSERT_EQ(dependencies.size(), 3);
  EXPECT_EQ(dependencies[0], N::ElementId(7));
  EXPECT_EQ(dependencies[2], N::ElementId(6));

  {
    // Lives in this block only, so that the proxy the add-in kept can be examined once the
    // settings are destroyed. The values read below were written by the add-in through that proxy.
    N::MoveConstraintSettings settings;
    bridge->getMoveConstraints(document, N::ElementId(3), N::ElementId(4), N::ExternalGeometryId(N::AString(L"bolt")),
                               &settings);
    EXPECT_EQ(settings.getLineConstraintOption(), N::LineConstraintOptions::ShiftUnConstrains);
    EXPECT_EQ(settings.getLineDir(), (N::XYZ{0, 0, 1}));
  }
  EXPECT_FALSE(augmenter->keptSettings->get_IsValidObject()) << "the settings were lent for the call";
  // The native id was a temporary and is long gone. The kept proxy still reads "bolt", so it holds
  // its own copy.
  EXPECT_EQ(augmenter->keptId->getNativeObjectAsExternalGeometryId()->getId().toUtf8(), "bolt");

  // The registry binds elements to the server and keeps transforms per piece.
  Ref<P::ElementProxy> element = newBeam();
  using Registry = P::GeometryAugmentationRegistryProxy;
  // No server is bound to the element yet, and validation gives false in that case although the
  // server itself would accept it.
  EXPECT_FALSE(Registry::ValidateElement(element));
  EXPECT_TRUE(Registry::ValidateServer(element, augmenter->id));
  Registry::RegisterToServer(element, augmenter->id);
  EXPECT_TRUE(Registry::ValidateElement(element));
  // The two refusals differ in type: binding a server twice is an invalid operation, while an id
  // that no server has is a bad argument.
  EXPECT_THROW(Registry::RegisterToServer(element, augmenter->id), P::InvalidOperationExceptionProxy);
  EXPECT_THROW(Registry::RegisterToServer(element, freshGuid()), P::ArgumentExceptionProxy);

  auto bolt = gcnew<P::ExternalGeometryIdProxy>(new N::ExternalGeometryId(N::AString(L"bolt")));
  EXPECT_TRUE(Registry::ValidateExternalGeometryIdExistance(element, augmenter->id, bolt));
  EXPECT_FALSE(Registry::ValidateExternalGeometryIdMovable(element, augmenter->id, bolt));
  // Nothing has been stored for this piece, so the answer is the identity transform.
  auto moved = Registry::GetAugmentedGeometryTransform(element, augmenter->id, bolt);
  EXPECT_TRUE(moved->get_IsIdentity());
  // Changes just the proxy's copy. The registry takes notice when the transform is handed back
  // through SetAugmentedGeometryTransform.
  moved->set_Origin(gcnew<P::XYZProxy>(1, 0, 0));
  EXPECT_FALSE(Registry::HasMovedGeometry(element, augmenter->id)) << "the proxy owns a copy";
  Registry::SetAugmentedGeometryTransform(element, augmenter->id, bolt, moved);
  EXPECT_TRUE(Registry::HasMovedGeometry(element, augmenter->id));
  // A server cannot be detached while the element still has a moved piece from it. The reset on
  // the next line clears that and makes detaching possible again.
  EXPECT_FALSE(Registry::ValidateServerCanBeDetached(element, augmenter->id));
  Registry::ResetAllAugmentedGeometryTransforms(element, augmenter->id);
  EXPECT_TRUE(Registry::ValidateServerCanBeDetached(element, augmenter->id));

  // Supplies a system with origin y = 2, which is used as long as none is stored for the element.
  // After the moved transform is stored its origin x = 1 is returned.
  augmenter->system = gcnew<P::TransformProxy>(new N::Trf(N::Trf::translation({0, 2, 0})));
  EXPECT_EQ(Registry::GetAugmentedGeometryCoordinateSystem(element, augmenter->id)->get_Origin()->get_Y(), 2)
      << "the server's own until one is set";
  Registry::SetAugmentedGeometryCoordinateSystem(element, augmenter->id, moved);
  EXPECT_EQ(Registry::GetAugmentedGeometryCoordinateSystem(element, augmenter->id)->get_Origin()->get_X(), 1);
  Registry::UnregisterFromServer(element, augmenter->id);
  // Once the server is unbound, the question itself is refused; it does not just give false.
  EXPECT_THROW(Registry::HasMovedGeometry(element, augmenter->id), P::ArgumentExceptionProxy);
}

// Bindings are kept per document: closing one takes its bindings with it, whatever the server does later.
TEST_F(Services, BindingsGoWithTheirDocument) {
  if (!AllocationCounter::available()) GTEST_SKIP() << "the sanitizers own the allocator";
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  auto augmenter = added<Augmenter>(proxy);
  // Bound in the fixture's document, which stays open, so the end of the test can show that
  // closing another document left this binding alone.
  Ref<P::ElementProxy> kept = newBeam();
  P::GeometryAugmentationRegistryProxy::RegisterToServer(kept, augmenter->id);
  constexpr int elements = 100;
  // Opens a second document, binds count beams in it and closes it, then lets delayed frees finish
  // so that the count shows what is really left.
  auto bindAndClose = [&](int count) {
    N::ADocument* second = app.createDocument(N::AString(L"Annex"));
    {
      // Declared in its own block so that the transaction object is destroyed before the document
      // is closed.
      N::Transaction transaction(second, N::AString(L"Add beams"));
      transaction.start();
      for (int i = 0; i < count; ++i) {
        // The proxy goes away at the end of each pass, so from then on the binding lives in the
        // registry alone.
        Ref<P::ElementProxy> beam;
        P::InternalAPITypeConverter::NativeToManaged(second->newElement(N::AString(L"Beam")), beam);
        P::GeometryAugmentationRegistryProxy::RegisterToServer(beam, augmenter->id);
      }
      transaction.commit();
    }
    app.closeDocument(second);
    System::GC::WaitForPendingFinalizers();
    app.drainHospice();
  };
  bindAndClose(1);  // the first fills caches that stay
  AllocationCounter::start();
  bindAndClose(elements);
  // A binding that stayed behind would leave at least one block for each of the 100 elements,
  // which is enough to break the limit.
  EXPECT_LT(AllocationCounter::live(), elements) << "bindings left behind by a closed document";
  EXPECT_TRUE(P::GeometryAugmentationRegistryProxy::ValidateElement(kept)) << "the open document keeps its own";
}

TEST_F(Services, BindingsGoWithTheirElement) {
  if (!AllocationCounter::available()) GTEST_SKIP() << "the sanitizers own the allocator";
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  auto augmenter = added<Augmenter>(proxy);
  // Adds and binds `count` beams, then deletes them in a transaction that commits or rolls back.
  auto bindAndDelete = [&](int count, bool commit) {
    std::vector<N::ElementId> ids;
    N::Transaction adding(document, N::AString(L"Add beams"));
    adding.start();
    for (int i = 0; i < count; ++i) {
      N::Element* native = document->newElement(N::AString(L"Beam"));
      Ref<P::ElementProxy> beam;
      P::InternalAPITypeConverter::NativeToManaged(native, beam);
      P::GeometryAugmentationRegistryProxy::RegisterToServer(beam, augmenter->id);
      ids.push_back(native->getId());
    }
    adding.commit();
    // A second transaction, started after the beams were committed. Rolling it back undoes the
    // deletion alone and leaves the beams and their bindings as they were.
    N::Transaction deleting(document, N::AString(L"Delete beams"));
    deleting.start();
    for (const N::ElementId& id : ids) document->deleteElement(id);
    commit ? deleting.commit() : deleting.rollBack();
    System::GC::WaitForPendingFinalizers();
    app.drainHospice();
    return ids;
  };
  constexpr int elements = 100;
  bindAndDelete(1, true);  // the first fills caches that stay
  AllocationCounter::start();
  bindAndDelete(elements, true);
  EXPECT_LT(AllocationCounter::live(), elements) << "bindings left behind by deleted elements";

  // A deletion rolled back brings the element back with its binding.
  const N::ElementId restored = bindAndDelete(1, false).front();
  Ref<P::ElementProxy> element;
  // The element is fetched again by id, so the check uses the element as it is after the rollback.
  P::InternalAPITypeConverter::NativeToManaged(document->getElement(restored), element);
  EXPECT_TRUE(P::GeometryAugmentationRegistryProxy::ValidateElement(element));
}

namespace {
// An augmentation server that, while it validates an element, unbinds elements from servers and removes servers
// from their service, as an add-in may that gives up on its work.
class Quitting : public Augmenter {
 public:
  using Augmenter::Augmenter;
  bool ValidateElement(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>) override {
    if (!armed) return true;  // accepts the element while it is bound
    // Counted before the server unbinds or removes anything, so its own turn is recorded even if
    // it is the last thing it does.
    ++asked;
    // Changes the element's bindings and the service's servers while the registry is still going
    // through them, which is the situation under test.
    for (const Guid& server : unbind) P::GeometryAugmentationRegistryProxy::UnregisterFromServer(element, server);
    for (const Guid& server : remove) from->RemoveServer(server);
    return false;
  }
  bool armed = false;
  int asked = 0;
  Ref<P::ElementProxy> element;
  Ref<P::ExternalServiceProxy> from;
  std::vector<Guid> unbind, remove;
};
}  // namespace

TEST_F(Services, ValidatingAnElementAsksEachBoundServerThatIsStillThereOnce) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  Ref<P::ElementProxy> element = newBeam();

  // Bound in this order: each unbinds itself; the first also unbinds the third, the second removes itself and
  // the fourth.
  std::vector<Ref<Quitting>> servers;
  for (int i = 0; i < 4; ++i) {
    // These Refs keep all four add-in objects alive after some are removed from the service, so
    // their counters can still be read at the end.
    servers.push_back(added<Quitting>(proxy));
    servers.back()->element = element;
    servers.back()->from = proxy;
    P::GeometryAugmentationRegistryProxy::RegisterToServer(element, servers.back()->id);
  }
  // Arming waits until all four are bound, because an armed server would start to unbind during
  // the setup.
  for (auto& server : servers) {
    server->unbind = {server->id};
    server->armed = true;
  }
  // Trace: the first server is asked and unbinds itself and the third. The second is asked,
  // unbinds itself and removes itself and the fourth. Nobody is left to ask, so the counters read
  // 1, 1, 0, 0.
  servers[0]->unbind.push_back(servers[2]->id);
  servers[1]->remove = {servers[1]->id, servers[3]->id};

  EXPECT_FALSE(P::GeometryAugmentationRegistryProxy::ValidateElement(element));
  std::vector<int> asked;
  for (auto& server : servers) asked.push_back(server->asked);
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 0, 0})) << "the third was unbound and the fourth removed before their turn";
  EXPECT_FALSE(proxy->IsRegisteredServerId(servers[1]->id));
  // The first server is no longer bound to the element, so there is nothing to detach and the
  // answer is false.
  EXPECT_FALSE(P::GeometryAugmentationRegistryProxy::ValidateServerCanBeDetached(element, servers[0]->id));
}

TEST_F(Services, AMultiServerRunFindsEachServerAgainAfterAskingWhetherItCan) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  auto service = registered<MultiService>(proxy, key);
  auto first = added(proxy, "first"), second = added(proxy, "second");
  // The service removes the first server while it is asked about it, and says it can run it.
  const Guid firstId = first->id;
  // Says yes even for the server it has just removed, so the run cannot rely on that answer and
  // has to look the server up again.
  service->onCanExecute = [&](const Ref<P::IExternalServerBase>& server) {
    if (server->GetServerId() == firstId) proxy->RemoveServer(firstId);
    return true;
  };
  // The second server still runs and succeeds, so losing the first does not turn the result into a
  // failure.
  EXPECT_EQ(P::ExternalServiceRegistryProxy::ExecuteService(key, documentProxy, gcnew<Data>()),
            P::ExternalServiceResultProxy::Succeeded);
  ASSERT_EQ(service->ran.size(), 1u) << "the removed server is not run";
  EXPECT_EQ(service->ran[0]->GetServerId(), second->id);
}

namespace {
class Exporter : public ServerOf<P::IVistamodExporterBase> {
 public:
  using ServerOf::ServerOf;
  // Writes to the options it was given, so a test can see whether the caller's own object changes.
  void Export(Ref<P::DocumentProxy>, String folder, String name, Ref<P::VistamodExportOptionsProxy> options) override {
    exported = folder.toUtf8() + "/" + name.toUtf8();
    options->getNativeObjectAsVistamodExportOptions()->setIncludeLinks(true);
  }
  bool ValidateExportOptions(Ref<P::DocumentProxy>, String, String, Ref<P::VistamodExportOptionsProxy>,
                             String& exceptionMessage) override {
    // Throws before the message is written, which leaves the output string untouched when
    // validation fails this way.
    if (fail) throw System::InvalidOperationException("no");
    exceptionMessage = message;
    // The options count as valid when there is no message, so the text and the result go together.
    return message.IsNull();
  }
  std::string exported;
  String message;
  bool fail = false;
};

class Importer : public ServerOf<P::IKVXImporterServerBase> {
 public:
  using ServerOf::ServerOf;
  // Accepts null and answers false for it. For a real record it writes the output path back, for
  // example "site.kvx" becomes "site.kvx.out".
  bool ImportKVX(Ref<P::KVXImporterServiceDataProxy> data) override {
    kept = data;
    if (data) data->SetOutputPath(data->get_FilePath() + String(".out"));
    return data != nullptr;
  }
  Ref<P::KVXImporterServiceDataProxy> kept;
};
}  // namespace

TEST_F(Services, ExportersSeeClonedOptionsAndFillTheMessageOnlyWhenTheyGiveOne) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  auto exporter = added<Exporter>(proxy);
  auto* bridge = bridgeOf<N::IVistamodExporter>(proxy, exporter);
  ASSERT_TRUE(bridge);
  N::VistamodExportOptions options;
  bridge->Export(document, N::AString(L"C:/out"), N::AString(L"tower"), options);
  EXPECT_EQ(exporter->exported, "C:/out/tower");
  EXPECT_FALSE(options.getIncludeLinks()) << "the exporter changed its clone";

  // A given message replaces the native string, while a null one and a failure both leave "as
  // passed" in place. In the failure row the text "ignored" is never handed over.
  struct Case {
    const char* what;
    String message;
    bool fail;
    std::string expected;
  } cases[] = {{"a message", "bad folder", false, "bad folder"},
               {"no message", nullptr, false, "as passed"},
               {"a failure", "ignored", true, "as passed"}};
  for (const Case& c : cases) {
    exporter->message = c.message;
    exporter->fail = c.fail;
    // Starts with a known text, so an output that was not written can be told from one that was
    // set to empty.
    N::AString message(L"as passed");
    if (c.fail)
      EXPECT_EQ(nativeFailure([&] { bridge->validateExportOptions(document, {}, {}, options, &message); }), "no");
    else
      EXPECT_EQ(bridge->validateExportOptions(document, {}, {}, options, &message), c.message.IsNull()) << c.what;
    EXPECT_EQ(message.toUtf8(), c.expected) << c.what;
  }
  // With a message set and no place to store it, the validity answer must still come back.
  exporter->message = "nowhere to put it";
  exporter->fail = false;
  EXPECT_FALSE(bridge->validateExportOptions(document, {}, {}, options, nullptr)) << "a null message is not written";
}

TEST_F(Services, ImportersWriteIntoTheRecordTheyAreLent) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  auto importer = added<Importer>(proxy);
  auto* bridge = bridgeOf<N::IKVXImporterServer>(proxy, importer);
  ASSERT_TRUE(bridge);
  // A null record reaches the add-in as null and does not stop at the bridge; its answer, false,
  // is what native code gets.
  EXPECT_FALSE(bridge->importKVX(nullptr));
  EXPECT_FALSE(importer->kept);
  {
    // The record exists just inside this block. The output path and the document are read while it
    // is alive, and the check after the block expects the kept proxy to be invalid.
    N::KVXImporterServiceData data(document, N::AString(L"site.kvx"), true, false, true);
    EXPECT_TRUE(bridge->importKVX(&data));
    EXPECT_EQ(data.getOutputPath().toUtf8(), "site.kvx.out");
    EXPECT_EQ(importer->kept->get_Document()->getNativeObjectAsADocument(), document);
  }
  EXPECT_FALSE(importer->kept->get_IsValidObject());
}

namespace {
// Closes the document of the record it is lent, then reads the record's document.
class ClosingImporter : public ServerOf<P::IKVXImporterServerBase> {
 public:
  using ServerOf::ServerOf;
  bool ImportKVX(Ref<P::KVXImporterServiceDataProxy> data) override {
    // Closing comes first, so the read on the next line happens while the record is still alive
    // but its document is not.
    app->closeDocument(data->get_Document()->getNativeObjectAsADocument());
    after = data->get_Document();
    return true;
  }
  N::TessaryApplication* app = nullptr;
  Ref<P::DocumentProxy> after;
};
}  // namespace

TEST_F(Services, AnImportRecordReadsNoDocumentOnceItsDocumentClosed) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  auto importer = added<ClosingImporter>(proxy);
  // The add-in needs the fixture's application to be able to close the document, so it has to be
  // set before the import starts.
  importer->app = &app;
  auto* bridge = bridgeOf<N::IKVXImporterServer>(proxy, importer);
  ASSERT_TRUE(bridge);
  N::KVXImporterServiceData data(document, N::AString(L"site.kvx"));
  EXPECT_TRUE(bridge->importKVX(&data));
  // Both views of the record agree: the managed proxy gives null, and so does the native record
  // itself.
  EXPECT_FALSE(importer->after) << "the record names no document once it closed";
  EXPECT_EQ(data.getDocument(), nullptr);
}

// --- Native implementations seen from managed code ----------------------------------------------------------

namespace {

// The five server members, over any native server interface, as the host implements them.
template <class Base>
class NativeServerOf : public Base {
 public:
  // The native interfaces are implemented through functions with a trailing underscore, while
  // callers use the names without it. A wrapper's GetName thus ends up in getName_.
  N::GUIDvalue getServerId_() const override { return id; }
  N::ExternalServiceId getServiceId_() const override { return service; }
  N::AString getName_() const override { return N::AString(L"native"); }
  N::AString getVendorId_() const override { return N::AString(L"HOST"); }
  N::AString getDescription_() const override { return {}; }

  N::GUIDvalue id = native(freshGuid());
  // Stays the default id unless a test sets it. A server that is to be added to a service needs
  // that service's id here.
  N::ExternalServiceId service;
};

class NativeExporter : public NativeServerOf<N::IVistamodExporter> {
  void Export_(N::ADocument* document, const N::AString& folder, const N::AString& name,
               N::VistamodExportOptions& options) override {
    exported = document;
    path = folder.toUtf8() + "/" + name.toUtf8();
    // Writes through the reference, so the change must show in the very options object that the
    // managed proxy holds.
    options.setIncludeLinks(true);
  }
  bool validateExportOptions_(N::ADocument*, const N::AString&, const N::AString&, N::VistamodExportOptions&,
                              N::AString* message) override {
    given = message ? message->toUtf8() : "no string";
    *message = N::AString(L"too deep");
    return false;
  }

 public:
  N::ADocument* exported = nullptr;
  // The second string keeps the message as it arrived, before native code puts its own text in.
  std::string path, given;
};

// A native multi-server service that remembers what the managed side handed it.
class NativeService : public N::IMultiServerService {
  N::ExternalServiceId getServiceId_() const override { return {}; }
  N::AString getName_() const override { return N::AString(L"native service"); }
  N::AString getVendorId_() const override { return {}; }
  N::AString getDescription_() const override { return {}; }
  // Reads the name through the server it was handed, so a true answer for an add-in server also
  // shows that its bridge works.
  bool isValidServer_(N::IExternalServer* server) override { return server && server->getName() == N::AString(L"ok"); }
  bool execute_(N::IExternalServer* server, N::ADocument* document, N::IExternalData* data) override {
    ran = server->getName().toUtf8();
    ranIn = document;
    ranWith = data;
    return true;
  }
  bool canExecute_(N::IExternalServer*, N::ADocument*, N::IExternalData* data) override { return data != nullptr; }
  N::DisparityResponse::Enum onServersDisparity_(N::ADocument*, N::Arr<N::GUIDvalue>& oldServers) override {
    // Copies the ids, because the array belongs to the caller.
    old.assign(oldServers.begin(), oldServers.end());
    // Differs from the answer that the managed double gives, so the two cannot be mixed up in a
    // check.
    return N::DisparityResponse::LetUserDecide;
  }
  void onServersChanged_(N::ADocument*, N::ServerChangeCause::Enum cause, N::Arr<N::GUIDvalue>& oldServers) override {
    this->cause = cause;
    old.assign(oldServers.begin(), oldServers.end());
  }

 public:
  std::string ran;
  N::ADocument* ranIn = nullptr;
  // Kept to see that some data arrived. It owns nothing and must not be used after the call, when
  // the data bridge is already gone.
  N::IExternalData* ranWith = nullptr;
  std::vector<N::GUIDvalue> old;
  // Starts at the value the test does not send, so finding UserChange later means that it was
  // really passed on.
  N::ServerChangeCause::Enum cause = N::ServerChangeCause::ImposedChange;
};

}  // namespace

// Wrappers show their interface's members only; proxies keep their validity property.
template <class T>
concept HasValidity = requires(T& t) {
  // It is enough that this call would compile; it is never run.
  t.get_IsValidObject();
};
// Checked while compiling, so adding the property to a wrapper, or losing it on a proxy, breaks
// the build.
static_assert(!HasValidity<P::IExternalServerNativeWrapper> && !HasValidity<P::IMultiServerServiceNativeWrapper> &&
              !HasValidity<P::IZorazaZudurov3UHandleServerNativeWrapper> && !HasValidity<P::IModelessUINativeWrapper>);
static_assert(HasValidity<P::ExternalServiceProxy> && HasValidity<P::ExternalServiceOptionsProxy>);

TEST_F(Services, WrappersOfNativeServersAndServicesCallThemAndReadDeadOnceTheyAreGone) {
  Ref<P::ExternalServiceProxy> proxy;
  Guid key;
  registered<SingleService>(proxy, key);
  Guid serverId = freshGuid();
  auto* exporter = new NativeExporter;
  exporter->id = native(serverId);
  // The server must carry the id of the service it joins, or the service would refuse it.
  exporter->service = proxy->getNativeObjectAsExternalService()->getServiceId();
  N::Owner<N::IExternalServer> holder(exporter);
  // The raw pointer is still used below, and stays good until the server is removed from the
  // service.
  proxy->getNativeObjectAsExternalService()->addServer(holder);

  auto wrapper = System::dynamic_ref_cast<P::IExternalServerNativeWrapper>(proxy->GetServer(serverId));
  ASSERT_TRUE(wrapper) << "a native server comes back as a wrapper";
  EXPECT_EQ(wrapper->GetName(), "native");
  // Native code returned an empty string, and it arrives as empty and not as null.
  EXPECT_EQ(wrapper->GetDescription(), "");
  EXPECT_EQ(wrapper->GetServiceId(), proxy->get_ServiceId());

  // A second wrapper over the same native server, this time for the exporter interface. Neither
  // one knows of the other.
  auto typed = gcnew<P::IVistamodExporterNativeWrapper>(exporter);
  auto options = gcnew<P::VistamodExportOptionsProxy>(new N::VistamodExportOptions);
  typed->Export(documentProxy, "C:/out", "tower", options);
  EXPECT_EQ(exporter->exported, document);
  EXPECT_EQ(exporter->path, "C:/out/tower");
  EXPECT_TRUE(options->getNativeObjectAsVistamodExportOptions()->getIncludeLinks()) << "the proxy's own options";
  String message;
  EXPECT_FALSE(typed->ValidateExportOptions(documentProxy, "C:/out", "tower", options, message));
  EXPECT_EQ(exporter->given, "") << "native code is given an empty message string";
  EXPECT_EQ(message, "too deep");
  EXPECT_EQ(nullName([&] { typed->Export(documentProxy, nullptr, "tower", options); }), "folder");
  // All arguments are null here too, yet the name reported is the wrapper's type: the object is
  // checked before its arguments.
  EXPECT_EQ(nullName([] { Ref<P::IVistamodExporterNativeWrapper>()->Export(nullptr, nullptr, nullptr, nullptr); }),
            "IVistamodExporterNativeWrapper");

  // Shows that the wrapper still works right before the removal, so the failure below can only
  // come from the removal.
  EXPECT_EQ(wrapper->GetServerId(), serverId);
  proxy->RemoveServer(serverId);
  // Neither wrapper owned the server: removing it leaves both dead.
  for (Ref<P::IExternalServerBase> dead : {Ref<P::IExternalServerBase>(wrapper), Ref<P::IExternalServerBase>(typed)})
    EXPECT_EQ(messageOf<P::InvalidObjectExceptionProxy>([&] { dead->GetName(); }),
              "The referenced object is not valid, possibly because it has been deleted from the database, or its "
              "creation was undone.");

  NativeService service;
  auto face = gcnew<P::IMultiServerServiceNativeWrapper>(&service);
  EXPECT_EQ(face->GetName(), "native service");
  // Needs no service id, because the server is passed straight to the native service and is not
  // added to one.
  auto ok = gcnew<Server>(nullptr);
  ok->name = "ok";
  EXPECT_TRUE(face->IsValidServer(ok)) << "the add-in server reaches native code as a bridge to it";
  // The native service says yes only if it gets data, so the data must have crossed while the null
  // document was let through.
  EXPECT_TRUE(face->CanExecute(ok, nullptr, gcnew<Data>()));
  bool dataGone = false;
  // No one but the call holds this data, so the flag can be checked as soon as the call returns.
  EXPECT_TRUE(face->Execute(ok, nullptr, gcnew<Data>(&dataGone)));
  EXPECT_EQ(service.ran, "ok");
  EXPECT_EQ(service.ranIn, nullptr) << "a null document is allowed";
  EXPECT_NE(service.ranWith, nullptr);
  EXPECT_TRUE(dataGone) << "the data bridge of the call went with it";
  Guid a = freshGuid(), b = freshGuid();
  EXPECT_EQ(face->OnServersDisparity(documentProxy, guids({a, b})), P::DisparityResponseProxy::LetUserDecide);
  EXPECT_EQ(service.old, (std::vector<N::GUIDvalue>{native(a), native(b)})) << "in list order";
  face->OnServersChanged(documentProxy, P::ServerChangeCauseProxy::UserChange, guids({b}));
  EXPECT_EQ(service.cause, N::ServerChangeCause::UserChange);
  EXPECT_EQ(service.old, (std::vector<N::GUIDvalue>{native(b)}));
  EXPECT_EQ(nullName([&] { face->Execute(nullptr, nullptr, gcnew<Data>()); }), "server");
  EXPECT_EQ(nullName([&] { face->OnServersDisparity(documentProxy, nullptr); }), "oldServers");
  EXPECT_EQ(nullName([] { Ref<P::IMultiServerServiceNativeWrapper>()->CanExecute(nullptr, nullptr, nullptr); }),
            "IMultiServerServiceNativeWrapper");
  // A disposed wrapper reports an invalid managed object, a different message from the one given
  // when the native object has gone. The native service on the stack is not affected.
  face->Dispose();
  EXPECT_EQ(messageOf<P::InvalidObjectExceptionProxy>([&] { face->GetName(); }), "The managed object is not valid.");
}

namespace {
// A bridge whose add-in object is gone, as after its handle let go.
template <class Bridge>
struct Emptied : Bridge {
  // Building the bridge on an empty Ref gives the state that is wanted here without having to
  // destroy an add-in object first.
  Emptied() : Bridge(Ref<typename Bridge::ManagedInterface>()) {}
};
// Makes one call on an emptied bridge and returns the message of the refusal, so the same lambda
// can be used with different bridge types.
template <class Bridge, class Call>
std::string refusal(Call call) {
  Emptied<Bridge> gone;
  try {
    call(gone);
  } catch (const N::InvalidExternalObjectException& e) {
    return e.getMessage();
  }
  return "no failure";
}
}  // namespace

TEST_F(Services, BridgesWhoseAddInObjectIsGoneAreNullToManagedCodeAndRefuseNativeCallsByTheirOwnInterface) {
  // Takes the base interface, so the derived bridges are called through a slot they share. The
  // message still has to name the derived interface.
  const auto serverId = [](N::IExternalServer& server) { server.getServerId(); };
  const auto serviceName = [](N::IExternalService& service) { service.getName(); };
  EXPECT_EQ(refusal<P::IExternalServerBridge>(serverId),
            "The managed instance of the IExternalServer interface is not valid.");
  EXPECT_EQ(refusal<P::IZorazaZudurov3UHandleServerBridge>(serverId),
            "The managed instance of the IZorazaZudurov3UHandleServer interface is not valid.")
      << "a server slot names the derived interface";
  EXPECT_EQ(refusal<P::IGeometryAugmentationServerBridge>(serverId),
            "The managed instance of the IGeometryAugmentationServer interface is not valid.");
  EXPECT_EQ(refusal<P::IMultiServerServiceBridge>(serviceName),
            "The managed instance of the IMultiServerService interface is not valid.");

  Emptied<P::IKVXImporterServerBridge> server;
  // Starts with a real object, so the check for null passes only if the converter overwrites it.
  // The data part below does the same.
  Ref<P::IExternalServerBase> managed = gcnew<Server>(nullptr);
  P::APIIExternalServerProxyTypeConverter::NativeToManaged(&server, managed);
  EXPECT_FALSE(managed);
  Emptied<P::IExternalDataBridge> data;
  Ref<P::IExternalDataBase> managedData = gcnew<Data>();
  P::APIIExternalDataProxyTypeConverter::NativeToManaged(&data, managedData);
  EXPECT_FALSE(managedData);
}

namespace {
class NativeHandleDrawer : public NativeServerOf<N::IZorazaZudurov3UHandleServer> {
  bool canExecute_(N::DBView* view) override { return view != nullptr; }
  N::AString getApplicationId_() const override { return N::AString(L"app"); }
  N::AString getSourceId_() const override { return {}; }
  bool usesHandles_() const override { return true; }
  // The box is 2 wide with a view and 1 wide without one, which lets the test see whether a null
  // view got through.
  N::Outline getBoundingBox_(N::DBView* view) override { return N::Outline({0, 0, 0}, {view ? 2.0 : 1.0, 1, 1}); }
  bool useInTransparentPass_(N::DBView*) override { return false; }
  void renderScene_(N::DBView* view, N::DisplayStyle::Enum displayStyle) override {
    rendered = view;
    style = displayStyle;
  }
  N::ElementId getHandleId_() const override { return N::ElementId(9); }
  bool match_(N::ElementId handleId, N::ElementId instanceId) const override {
    return handleId == N::ElementId(1) && instanceId == N::ElementId(2);
  }

 public:
  N::DBView* rendered = nullptr;
  // Undefined is not used in the test's calls, so a later value shows that the style was passed
  // on.
  N::DisplayStyle::Enum style = N::DisplayStyle::Undefined;
};
}  // namespace

TEST_F(Services, TheHandleServerWrapperLetsANullViewThroughOnlyForTheBoundingBox) {
  NativeHandleDrawer drawer;
  auto wrapper = gcnew<P::IZorazaZudurov3UHandleServerNativeWrapper>(&drawer);
  // The calls below need a real view, and creating an element takes a transaction.
  N::Transaction transaction(document, N::AString(L"Add a view"));
  transaction.start();
  auto* view = document->newElement<N::DBView>(N::AString(L"Plan"));
  transaction.commit();
  Ref<P::ViewProxy> viewProxy;
  P::InternalAPITypeConverter::NativeToManaged(view, viewProxy);

  // A null view is a legal argument here. Native code answers with the narrow box, x = 1, and the
  // real view gives x = 2.
  auto box = wrapper->GetBoundingBox(nullptr);
  EXPECT_EQ(box->getNativeObjectAsOutline()->getMaximumPoint(), (N::XYZ{1, 1, 1})) << "null reached native code";
  EXPECT_EQ(wrapper->GetBoundingBox(viewProxy)->getNativeObjectAsOutline()->getMaximumPoint(), (N::XYZ{2, 1, 1}));
  // The other three calls refuse a null view before native code sees it, all with the same
  // parameter name.
  for (const auto& call : std::initializer_list<std::function<void()>>{
           [&] { wrapper->CanExecute(nullptr); }, [&] { wrapper->UseInTransparentPass(nullptr); },
           [&] { wrapper->RenderScene(nullptr, P::DisplayStyleProxy::Shading); }})
    EXPECT_EQ(nullName(call), "dBView");
  EXPECT_TRUE(wrapper->CanExecute(viewProxy));
  wrapper->RenderScene(viewProxy, P::DisplayStyleProxy::HLR);
  EXPECT_EQ(drawer.rendered, view);
  EXPECT_EQ(drawer.style, N::DisplayStyle::HLR);
  EXPECT_EQ(wrapper->GetApplicationId(), "app");
  EXPECT_EQ(wrapper->GetSourceId(), "");
  EXPECT_EQ(wrapper->GetHandleId()->get_Value(), 9);
  EXPECT_TRUE(wrapper->Match(gcnew<P::ElementIdProxy>(1), gcnew<P::ElementIdProxy>(2)));
  EXPECT_FALSE(wrapper->Match(gcnew<P::ElementIdProxy>(2), gcnew<P::ElementIdProxy>(1))) << "handle id first";
  // Both ids are given as objects, so a missing one is refused by name and not turned into a
  // default id.
  EXPECT_EQ(nullName([&] { wrapper->Match(gcnew<P::ElementIdProxy>(1), nullptr); }), "instanceId");
  EXPECT_EQ(nullName([] { Ref<P::IZorazaZudurov3UHandleServerNativeWrapper>()->GetHandleId(); }),
            "IZorazaZudurov3UHandleServerNativeWrapper");
}

namespace {
class NativeRepoHelper : public NativeServerOf<N::IGenericRepoHelperServer> {
  // Undo and redo write to one list, so their order can be checked as well as their arguments.
  void undo_(N::ADocument* document, N::GUIDvalue entryId) override { done.push_back({"undo", document, entryId}); }
  void redo_(N::ADocument* document, N::GUIDvalue entryId) override { done.push_back({"redo", document, entryId}); }

 public:
  struct Step {
    std::string what;
    N::ADocument* document;
    N::GUIDvalue entryId;
  };
  std::vector<Step> done;
};
}  // namespace

TEST_F(Services, TheRepositoryHelperServerWrapperUndoesAndRedoesNatively) {
  NativeRepoHelper helper;
  auto wrapper = gcnew<P::IGenericRepoHelperServerNativeWrapper>(&helper);
  Guid entry = freshGuid();
  // Redo is called before undo, so the first entry must say "redo"; wrappers that had the two
  // mixed up would fail here.
  wrapper->Redo(documentProxy, entry);
  wrapper->Undo(documentProxy, Guid());
  ASSERT_EQ(helper.done.size(), 2u);
  EXPECT_EQ(helper.done[0].what, "redo");
  EXPECT_EQ(helper.done[0].document, document);
  EXPECT_EQ(helper.done[0].entryId, native(entry));
  EXPECT_EQ(helper.done[1].entryId, N::GUIDvalue{}) << "the all-zero id is passed on";
  // The document must not be null, whereas the entry id is a plain value and is passed on even
  // when it is all zero.
  EXPECT_EQ(nullName([&] { wrapper->Undo(nullptr, entry); }), "doc");
  EXPECT_EQ(nullName([] { Ref<P::IGenericRepoHelperServerNativeWrapper>()->Redo(nullptr, Guid()); }),
            "IGenericRepoHelperServerNativeWrapper");
}

namespace {
class RepoHelper : public ServerOf<P::IGenericRepoHelperServerBase> {
 public:
  using ServerOf::ServerOf;
  // Keeps the document proxy and the id, so the test can check that both came through the service
  // unchanged.
  void Undo(Ref<P::DocumentProxy> doc, Guid id) override { done.push_back({"undo", doc, id}); }
  void Redo(Ref<P::DocumentProxy> doc, Guid id) override { done.push_back({"redo", doc, id}); }
  struct Step {
    std::string what;
    Ref<P::DocumentProxy> doc;
    Guid id;
  };
  std::vector<Step> done;
};
}  // namespace

TEST_F(Services, TheRepositoryHelperServiceHasItsAddInServersUndoAndRedo) {
  // The helper's service id is fixed and the registry outlives every test, so the service is registered once
  // for all runs; each run adds and activates a server of its own.
  struct Registered {
    N::GUIDvalue key;
    N::GenericRepoHelperService* helper;
  };
  // A static local is initialized once per process, so repeated runs of this test reuse the same
  // registration and do not try to register the fixed id again.
  static const Registered registered = [] {
    N::Owner<N::ISingleServerService> service(new N::GenericRepoHelperService);
    // The pointer is taken before the registration, while the owner still gives access to the
    // service. The registry keeps the service alive afterwards.
    auto* helper = static_cast<N::GenericRepoHelperService*>(service.get());
    return Registered{N::ExternalServiceRegistry::registerService(service, nullptr), helper};
  }();
  const N::GUIDvalue key = registered.key;
  N::GenericRepoHelperService* helper = registered.helper;
  Guid serviceGuid;
  P::APIGUIDvalueProxyTypeConverter::NativeToManaged(N::GenericRepoHelperService::serviceGuid, serviceGuid);
  // Found by the fixed id of the helper service, which also shows that a service registered by
  // native code is visible to managed code.
  auto proxy = P::ExternalServiceRegistryProxy::GetService(gcnew<P::ExternalServiceIdProxy>(serviceGuid));
  ASSERT_TRUE(System::dynamic_ref_cast<P::SingleServerServiceProxy>(proxy));
  auto server = added<RepoHelper>(proxy);
  // The requests below are run with the key alone, so this run's server has to be the active one.
  System::dynamic_ref_cast<P::SingleServerServiceProxy>(proxy)->SetActiveServer(server->id);

  Guid entry = freshGuid();
  // The request itself is the data of the run, and its kind decides whether the server is told to
  // undo or redo.
  N::GenericRepoHelperRequest undo(N::GenericRepoHelperRequest::Undo, native(entry));
  N::GenericRepoHelperRequest redo(N::GenericRepoHelperRequest::Redo, native(entry));
  EXPECT_EQ(N::ExternalServiceRegistry::executeService(key, document, &undo), N::ExternalServiceResult::Succeeded);
  EXPECT_EQ(N::ExternalServiceRegistry::executeService(key, document, &redo), N::ExternalServiceResult::Succeeded);
  // The native service can only make these calls if the add-in server's bridge has the undo and
  // redo slots.
  ASSERT_EQ(server->done.size(), 2u) << "the server crossed as the repository helper's own bridge";
  EXPECT_EQ(server->done[0].what, "undo");
  EXPECT_EQ(server->done[1].what, "redo");
  EXPECT_EQ(server->done[0].doc->getNativeObjectAsADocument(), document);
  EXPECT_EQ(server->done[0].id, entry);

  // The native service seen through the managed service interface.
  auto face = gcnew<P::GenericRepoHelperServiceProxy>(helper);
  EXPECT_EQ(face->GetServiceId()->get_Guid(), serviceGuid);
  EXPECT_EQ(face->GetName(), "Generic repository helper");
  EXPECT_TRUE(face->IsValidServer(server));
  // Being a valid server depends on the interface of the bridge. A plain server has no undo or
  // redo to call, so it is refused.
  EXPECT_FALSE(face->IsValidServer(gcnew<Server>(nullptr))) << "a plain server gets a plain bridge";
  // The server is fine but the data is of the wrong kind, which gives false and not an exception.
  EXPECT_FALSE(face->Execute(server, documentProxy, gcnew<Data>())) << "add-in data is no helper request";
  face->OnServersChanged(documentProxy, P::ServerChangeCauseProxy::UserChange, guids({entry}));
  EXPECT_EQ(helper->getLastChangeCause(), N::ServerChangeCause::UserChange);
  EXPECT_EQ(nullName([&] { face->OnServersChanged(documentProxy, P::ServerChangeCauseProxy::UserChange, nullptr); }),
            "oldServers");
}

TEST_F(Services, AServiceBridgeHandsTheAddInItsOwnListsAndFillsGapsWithDefaults) {
  auto service = gcnew<MultiService>();
  // The bridge is built directly around the service, with no registry between them, so the test
  // sees exactly what the bridge does.
  P::IMultiServerServiceBridge bridge(service);
  Guid a = freshGuid();
  N::Arr<N::GUIDvalue> old;
  old.appendOne(native(a));
  // The add-in clears the list it gets. The native array must still hold its one id afterwards,
  // which the next checks confirm.
  bridge.onServersChanged(document, N::ServerChangeCause::ImposedChange, old);
  EXPECT_EQ(service->changes.back(), std::vector<Guid>{a});
  EXPECT_EQ(service->causes.back(), P::ServerChangeCauseProxy::ImposedChange);
  ASSERT_EQ(old.size(), 1) << "the add-in cleared its own list";
  EXPECT_EQ(old[0], native(a));
  EXPECT_EQ(bridge.onServersDisparity(document, old), N::DisparityResponse::ApplyDefaults);
  EXPECT_EQ(old.size(), 1);

  EXPECT_EQ(bridge.getDescription().toUtf8(), "") << "a null string reaches native code empty";
  service->id = nullptr;
  // Asks again after the id was set to null, and the gap is filled with the default id.
  EXPECT_EQ(bridge.getServiceId(), N::ExternalServiceId()) << "a null id is the default id";
}

namespace {
class NativeAugmenter : public NativeServerOf<N::IGeometryAugmentationServer> {
  using Doc = N::ADocument*;
  N::ExternallyTaggedGeometryObjects augmentGeometry_(Doc, N::ElementId, N::ElementId target) override {
    // Tags the result "four" only if the second id is 4. The test passes view 3 and target 4, so
    // swapped ids would give an empty tag.
    return N::ExternallyTaggedGeometryObjects(N::ExternalGeometryId(N::AString(target.value() == 4 ? L"four" : L"")));
  }
  // Puts the target before the 1, so the list is not in rising order for a target of 4 and sorting
  // would be noticed.
  N::Arr<N::ElementId> getExtraAppearanceDependencies_(Doc, N::ElementId target) override {
    N::Arr<N::ElementId> ids;
    ids.appendOne(target);
    ids.appendOne(N::ElementId(1));
    return ids;
  }
  N::Arr<N::KelmTypeId> getExtraSpecTypeDependencies_(Doc, N::ElementId) override {
    N::Arr<N::KelmTypeId> ids;
    ids.appendOne(N::KelmTypeId(N::AString(L"length")));
    return ids;
  }
  bool validateElement_(Doc document, N::ElementId) override { return document != nullptr; }
  N::Arr<N::ExternalGeometryId> getAllUsableReferences_(Doc, N::ElementId) override {
    N::Arr<N::ExternalGeometryId> ids;
    ids.appendOne(N::ExternalGeometryId(N::AString(L"bolt")));
    return ids;
  }
  // An empty array, to see that managed code gets an empty list and not null.
  N::Arr<N::ExternalGeometryId> getMovableReferences_(Doc, N::ElementId) override { return {}; }
  N::Trf getCoordinateSystem_(Doc, N::ElementId) override { return N::Trf::translation({0, 3, 0}); }
  void getMoveConstraints_(Doc, N::ElementId, N::ElementId, N::ExternalGeometryId geometryId,
                           N::MoveConstraintSettings* settings) override {
    movedId = geometryId.getId().toUtf8();
    // Writes into the caller's settings; there is no return value to carry the result.
    settings->setPlaneNorm({0, 0, 1}, N::PlaneConstraintOptions::UseNorm);
  }

 public:
  std::string movedId;
};
}  // namespace

TEST_F(Services, TheAugmentationServerWrapperHandsBackCopiesAndLendsTheSettings) {
  NativeAugmenter augmenter;
  auto wrapper = gcnew<P::IGeometryAugmentationServerNativeWrapper>(&augmenter);
  auto target = gcnew<P::ElementIdProxy>(4);
  auto geometry = wrapper->AugmentGeometry(documentProxy, gcnew<P::ElementIdProxy>(3), target);
  EXPECT_EQ(geometry->getNativeObjectAsExternallyTaggedGeometryObjects()->getExternalId().getId().toUtf8(), "four");
  // The native array is a temporary of the call, so the managed list has to hold copies of its
  // ids.
  auto dependencies = wrapper->GetExtraAppearanceDependencies(documentProxy, target);
  ASSERT_EQ(dependencies->get_Count(), 2);
  EXPECT_EQ(dependencies->get_Item(0)->get_Value(), 4) << "in array order";
  EXPECT_EQ(wrapper->GetExtraSpecTypeDependencies(documentProxy, target)->get_Item(0)->get_TypeId(), "length");
  EXPECT_EQ(wrapper->GetAllUsableReferences(documentProxy, target)->get_Item(0)->ToString(), "bolt");
  EXPECT_EQ(wrapper->GetMovableReferences(documentProxy, target)->get_Count(), 0);
  EXPECT_TRUE(wrapper->ValidateElement(documentProxy, target));
  EXPECT_EQ(wrapper->GetCoordinateSystem(documentProxy, target)->get_Origin()->get_Y(), 3);

  N::MoveConstraintSettings settings;
  // The proxy stands for the local settings object and does not copy it, so what native code
  // writes can be read from the local object below.
  auto settingsProxy = gcnew<P::MoveConstraintSettingsProxy>(&settings);
  auto bolt = gcnew<P::ExternalGeometryIdProxy>(new N::ExternalGeometryId(N::AString(L"bolt")));
  wrapper->GetMoveConstraints(documentProxy, gcnew<P::ElementIdProxy>(3), target, bolt, settingsProxy);
  EXPECT_EQ(augmenter.movedId, "bolt");
  EXPECT_EQ(settings.getPlaneConstraintOption(), N::PlaneConstraintOptions::UseNorm) << "the proxy's own settings";
  // The settings are where the result goes, so leaving them out is refused before native code
  // would write to them.
  EXPECT_EQ(nullName([&] { wrapper->GetMoveConstraints(documentProxy, target, target, bolt, nullptr); }),
            "moveConstraintSettings");
  EXPECT_EQ(nullName([&] { wrapper->ValidateElement(nullptr, target); }), "document");
  EXPECT_EQ(nullName([] { Ref<P::IGeometryAugmentationServerNativeWrapper>()->GetCoordinateSystem(nullptr, nullptr); }),
            "IGeometryAugmentationServerNativeWrapper");
}

namespace {
class NativeImporter : public NativeServerOf<N::IKVXImporterServer> {
  bool importKVX_(N::KVXImporterServiceData* data) override {
    // Keeps the address it was handed, so the test can tell the record itself from a copy.
    given = data;
    return data != nullptr;
  }

 public:
  N::KVXImporterServiceData* given = nullptr;
};
}  // namespace

TEST_F(Services, TheImporterWrapperPassesTheRecordItself) {
  NativeImporter importer;
  auto wrapper = gcnew<P::IKVXImporterServerNativeWrapper>(&importer);
  N::KVXImporterServiceData data(document, N::AString(L"site.kvx"));
  EXPECT_TRUE(wrapper->ImportKVX(gcnew<P::KVXImporterServiceDataProxy>(&data)));
  // Compares addresses: the native importer must work on the caller's own record, or the output
  // path it sets would be lost.
  EXPECT_EQ(importer.given, &data);
  // Unlike the bridge, which lets a null record through to the add-in, the wrapper refuses null
  // from managed code.
  EXPECT_EQ(nullName([&] { wrapper->ImportKVX(nullptr); }), "data");
  EXPECT_EQ(nullName([] { Ref<P::IKVXImporterServerNativeWrapper>()->ImportKVX(nullptr); }),
            "IKVXImporterServerNativeWrapper");
}
