// How the cost of one operation grows with the work around it: each operation at n = 10, 1,000 and 10,000, one
// run per n, timed with the steady clock. Prints "operation<TAB>n<TAB>nanoseconds per operation<TAB>aim" lines,
// where the aim is the slope the operation should keep: 1 where its work is linear in n, 0 where it is
// constant. bench/scaling.py fits the slopes and prints the table.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tessary/native/database/callbacks/ClientCallbacks.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/database/resources/ExternalResourceServer.h"
#include "tessary/native/database/services/ExternalService.h"
#include "tessary/native/database/services/GeometryAugmentationRegistry.h"
#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/native/fundil/events/SelfRegisteringEventObserver.h"

namespace N = Norvale::Tessary::Native;

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds per call of operation, over enough calls to fill about a millisecond; setUp runs before each.
double timed(const std::function<void()>& setUp, const std::function<void()>& operation, int calls) {
  // The braces start the sum at zero; a duration declared without them would hold an indeterminate
  // value.
  Clock::duration total{};
  for (int i = 0; i < calls; ++i) {
    setUp();
    // The clock starts only once setUp has returned, so preparation stays out of the figure
    // however long it takes. The two clock readings and the call through std::function do count,
    // which matters little except for the briefest operations.
    const auto start = Clock::now();
    operation();
    total += Clock::now() - start;
  }
  // Converting to a floating-point duration before dividing keeps the fraction: 10 ns over 3 calls
  // gives 3.3, not 3. calls must be above zero.
  return std::chrono::duration<double, std::nano>(total).count() / calls;
}

// Ids of the benchmark's own: kind tells apart updaters, services and servers.
N::GUIDvalue guidOf(std::uint32_t kind, std::uint32_t n) {
  // n is split over two 16-bit fields, so that different values of n under one kind give different
  // ids: n = 0x10003 gives data2 = 1 and data3 = 3.
  N::GUIDvalue guid;
  guid.data1 = kind;
  guid.data2 = static_cast<std::uint16_t>(n >> 16);
  guid.data3 = static_cast<std::uint16_t>(n);
  guid.data4[0] = 0x5C;
  return guid;
}

// An updater that only counts its runs, so that a commit's time goes to finding and calling the
// updaters, not to what they do. The first half of the id is the same for all of them and the
// second half tells them apart by n.
class Updater : public N::IUpdater {
 public:
  explicit Updater(std::uint32_t n) : id_(guidOf(1, 0), guidOf(2, n)) {}

 protected:
  void execute_(N::UpdaterData*) override { ++runs; }
  N::UpdaterId getUpdaterId_() const override { return id_; }
  N::ChangePriority::Enum getChangePriority_() const override { return N::ChangePriority::FreeStandingComponents; }
  N::AString getUpdaterName_() const override { return N::AString(L"counter"); }
  N::AString getAdditionalInformation_() const override { return {}; }

 public:
  static inline std::int64_t runs = 0;

 private:
  N::UpdaterId id_;
};

// A commit that n updaters, each triggered by any added element, run on.
double commitWithUpdaters(int n) {
  N::TessaryApplication app;
  N::ADocument* document = app.createDocument(N::AString(L"Bench"));
  for (int i = 0; i < n; ++i) {
    N::Owner<N::IUpdater> updater(new Updater(static_cast<std::uint32_t>(i)));
    // The id is read before the owner is handed to registerUpdater, so that addTrigger doesn't
    // depend on what updater still holds after that call.
    const N::UpdaterId id = updater->getUpdaterId();
    N::UpdaterRegistry::registerUpdater(updater, document);
    N::UpdaterRegistry::addTrigger(id, document, N::ChangeType::getChangeTypeElementAddition());
  }
  // Declared outside the lambdas because setUp opens the transaction and the timed operation
  // commits it.
  std::unique_ptr<N::Transaction> transaction;
  const double ns = timed(
      [&] {
        // From the second call on, this assignment destroys the transaction before, which the
        // operation has already committed by then.
        transaction = std::make_unique<N::Transaction>(document, N::AString(L"Add"));
        transaction->start();
        document->newElement(N::AString(L"Beam"));
      },
      [&] { transaction->commit(); }, 3);
  // The last transaction refers to the document, so it is destroyed before the document is closed.
  // Left to the end of the function, it would go only after closeDocument.
  transaction.reset();
  app.closeDocument(document);
  return ns;
}

// Supplies the members that the servers here have in common, over whichever server interface is
// given as Base. What else that interface asks for is left to the derived class.
template <class Base>
class ServerOf : public Base {
 public:
  // All servers share kind 4, so n alone keeps their ids apart. Plain servers count from 0,
  // augmenters from 0x10000 and resource servers from 0x20000; with n at most 10,000 these ranges
  // don't meet.
  ServerOf(N::ExternalServiceId service, std::uint32_t n) : service_(service), id_(guidOf(4, n)) {}
  N::GUIDvalue getServerId_() const override { return id_; }
  N::ExternalServiceId getServiceId_() const override { return service_; }
  N::AString getName_() const override { return N::AString(L"server"); }
  N::AString getVendorId_() const override { return N::AString(L"HOST"); }
  N::AString getDescription_() const override { return {}; }

 private:
  N::ExternalServiceId service_;
  N::GUIDvalue id_;
};

// A service that accepts each server and does nothing when run, so that what is measured is the
// cost of getting to the servers.
class Service : public N::IMultiServerService {
 public:
  explicit Service(N::ExternalServiceId id) : id_(id) {}
  N::ExternalServiceId getServiceId_() const override { return id_; }
  N::AString getName_() const override { return N::AString(L"bench service"); }
  N::AString getVendorId_() const override { return {}; }
  N::AString getDescription_() const override { return {}; }
  bool isValidServer_(N::IExternalServer*) override { return true; }
  bool canExecute_(N::IExternalServer*, N::ADocument*, N::IExternalData*) override { return true; }
  bool execute_(N::IExternalServer*, N::ADocument*, N::IExternalData*) override { return true; }
  N::DisparityResponse::Enum onServersDisparity_(N::ADocument*, N::Arr<N::GUIDvalue>&) override {
    return N::DisparityResponse::DoNothing;
  }
  void onServersChanged_(N::ADocument*, N::ServerChangeCause::Enum, N::Arr<N::GUIDvalue>&) override {}

 private:
  N::ExternalServiceId id_;
};

using Server = ServerOf<N::IExternalServer>;

// An augmentation server that accepts every element of an open document and offers no geometry.
class Augmenter : public ServerOf<N::IGeometryAugmentationServer> {
  using Doc = N::ADocument*;

 public:
  using ServerOf::ServerOf;
  N::ExternallyTaggedGeometryObjects augmentGeometry_(Doc, N::ElementId, N::ElementId) override {
    return N::ExternallyTaggedGeometryObjects(N::ExternalGeometryId(N::AString(L"")));
  }
  N::Arr<N::ElementId> getExtraAppearanceDependencies_(Doc, N::ElementId) override { return {}; }
  N::Arr<N::KelmTypeId> getExtraSpecTypeDependencies_(Doc, N::ElementId) override { return {}; }
  bool validateElement_(Doc document, N::ElementId) override { return document != nullptr; }
  N::Arr<N::ExternalGeometryId> getAllUsableReferences_(Doc, N::ElementId) override { return {}; }
  N::Arr<N::ExternalGeometryId> getMovableReferences_(Doc, N::ElementId) override { return {}; }
  N::Trf getCoordinateSystem_(Doc, N::ElementId) override { return {}; }
  void getMoveConstraints_(Doc, N::ElementId, N::ElementId, N::ExternalGeometryId,
                           N::MoveConstraintSettings*) override {}
};

// A multi-server service of its own for each use: services are never unregistered.
N::MultiServerService* newService(std::uint32_t kind, int n, N::GUIDvalue* key = nullptr) {
  // The kind keeps apart the services of different benchmarks at the same n: serviceRun passes 3
  // and validateAmongBound passes 5. A new caller needs a kind of its own, since a service
  // registered here stays for the rest of the process.
  const N::ExternalServiceId serviceId(guidOf(kind, static_cast<std::uint32_t>(n)));
  N::Owner<N::IMultiServerService> service(new Service(serviceId));
  const N::GUIDvalue given =
      N::ExternalServiceRegistry::registerService(service, nullptr, N::ExecutionPolicy::AllApplicableServers);
  // Only a caller that runs the service needs the key, as executeService takes it in place of the
  // service id; validateAmongBound leaves the pointer null.
  if (key) *key = given;
  // The cast gives null for a service that isn't a multi-server one. The callers use the result
  // without a test, so what is registered above has to stay an IMultiServerService.
  return dynamic_cast<N::MultiServerService*>(N::ExternalServiceRegistry::getService(serviceId));
}

// Validating one element while n elements of its document are bound to a server.
double validateAmongBound(int n) {
  N::TessaryApplication app;
  N::ADocument* document = app.createDocument(N::AString(L"Bench"));
  N::MultiServerService* service = newService(5, n);
  N::Owner<N::IExternalServer> server(new Augmenter(service->getServiceId(), 0x10000u + static_cast<std::uint32_t>(n)));
  // Read before addServer is given the owner, because each registerToServer call below needs the
  // id.
  const N::GUIDvalue serverId = server->getServerId();
  service->addServer(server);
  std::vector<N::Element*> elements;
  {
    N::Transaction transaction(document, N::AString(L"Add"));
    transaction.start();
    for (int i = 0; i < n; ++i) {
      elements.push_back(document->newElement(N::AString(L"Beam")));
      // Each element is bound in the same transaction that adds it, so that one commit covers all
      // n additions.
      N::GeometryAugmentationRegistry::registerToServer(elements.back(), serverId);
    }
    transaction.commit();
  }
  // The middle element is neither the first nor the last bound: index 5 of 10, or 5,000 of 10,000.
  // A search through the bound elements would thus take longer as n grows and show up against the
  // aim of 0.
  const double ns =
      timed([] {}, [&] { N::GeometryAugmentationRegistry::validateElement(elements[elements.size() / 2]); }, 1000);
  app.closeDocument(document);
  return ns;
}

// A resource server of keynote tables that serves nothing.
class ResourceServer : public ServerOf<N::IExternalResourceServer> {
  using Reference = N::ExternalResourceReference;

 public:
  using ServerOf::ServerOf;
  // This is the type that serversByType asks for, so none of the n servers drops out of the result
  // for its type.
  bool supportsExternalResourceType_(const N::ExternalResourceType& type) override {
    return type == N::ExternalResourceTypes::KeynoteTable;
  }
  void loadResource_(N::GUIDvalue, N::ExternalResourceType, Reference, N::ExternalResourceLoadContext,
                     N::ExternalResourceLoadContent*) override {}
  bool isResourceWellFormed_(Reference&) override { return true; }
  N::AString getInSessionPath_(Reference, N::AString path) override { return path; }
  N::ResourceVersionStatus::Enum getResourceVersionStatus_(Reference) override {
    return N::ResourceVersionStatus::Current;
  }
  bool areSameResources_(N::ExternalResourceInformationMap, N::ExternalResourceInformationMap) override {
    return false;
  }
  void setupBrowserData_(N::ExternalResourceBrowserData*) override {}
  N::AString getIconPath_() override { return {}; }
  N::AString getShortName_() override { return N::AString(L"bench"); }
  void getTypeSpecificServerOperations_(N::ExternalResourceServerExtensions*) override {}
  N::AString getInformationLink_() override { return {}; }
};

// The resource servers of a type, among n added to the one resource service.
double serversByType(int n) {
  // Called again for each n, but the service behind it is one and the same, unlike those that
  // newService makes.
  N::ExternalResourceServiceUtils::registerService();
  N::ExternalService* service = N::ExternalResourceServiceUtils::getService();
  // The ids are kept because the owners are gone by the time the servers have to be removed.
  std::vector<N::GUIDvalue> added;
  for (int i = 0; i < n; ++i) {
    N::Owner<N::IExternalServer> server(
        new ResourceServer(service->getServiceId(), 0x20000u + static_cast<std::uint32_t>(i)));
    added.push_back(server->getServerId());
    service->addServer(server);
  }
  const double ns = timed(
      [] {}, [] { N::ExternalResourceServiceUtils::getServersByType(N::ExternalResourceTypes::KeynoteTable); }, 3);
  // The next n uses the same service. Without this, the run for 1,000 would start with the 10
  // servers of the run before, and would add servers whose ids, again counted from 0, are already
  // taken.
  for (const N::GUIDvalue& id : added) service->removeServer(id);
  return ns;
}

// A run of a multi-server service whose n servers are all active. Services are never unregistered, so each n
// has a service of its own.
double serviceRun(int n) {
  N::TessaryApplication app;
  N::ADocument* document = app.createDocument(N::AString(L"Bench"));
  N::GUIDvalue key;
  N::MultiServerService* registered = newService(3, n, &key);
  for (int i = 0; i < n; ++i) {
    N::Owner<N::IExternalServer> server(new Server(registered->getServiceId(), static_cast<std::uint32_t>(i)));
    registered->addServer(server);
  }
  // Activation waits until the loop is done, so that the list of registered ids holds all n
  // servers.
  registered->setActiveServers(registered->getRegisteredServerIds());
  // No external data is passed: Service's canExecute_ and execute_ don't look at their arguments.
  const double ns = timed([] {}, [&] { N::ExternalServiceRegistry::executeService(key, document, nullptr); }, 3);
  app.closeDocument(document);
  return ns;
}

// A native observer that hears only its document's saves.
class SavingObserver : public N::SelfRegisteringEventObserver<N::DocumentSavingEventArgs> {
 public:
  // The number becomes the observer's name. closeWithObservers gives the observers of one document
  // the names 0 to n - 1, while saveAmongDocuments uses 0 throughout, with one observer for each
  // document.
  SavingObserver(const N::ADocument* document, int n) : SelfRegisteringEventObserver(document), name_(n) {}
  N::AString getName() const override { return N::AString(std::to_wstring(name_)); }
  void handleEvent(N::DocumentSavingEventArgs&) override { ++heard; }
  static inline std::int64_t heard = 0;

 private:
  int name_;
};

void observe(N::ADocument* document, int name) {
  N::Owner<N::EventObserver<N::MutableEventPolicy>> observer(new SavingObserver(document, name));
  document->setObserver(observer);
}

// Saving one document while n documents are open, each with one observer of its own.
double saveAmongDocuments(int n) {
  N::TessaryApplication app;
  std::vector<N::ADocument*> documents;
  for (int i = 0; i < n; ++i) {
    documents.push_back(app.createDocument(N::AString(L"Bench")));
    observe(documents.back(), 0);
  }
  // Gives the first document a path before the timing starts, so that the timed calls are plain
  // saves to it.
  app.saveDocumentAs(documents.front(), N::AString(L"/projects/Bench.model"));
  // Only the first document is saved. At n = 10 the observers of the nine others have no part in
  // it, so time that grows with n would come from passing over them.
  const double ns = timed([] {}, [&] { app.saveDocument(documents.front()); }, 200);
  for (N::ADocument* document : documents) app.closeDocument(document);
  return ns;
}

// Closing a document that n observers of its own are registered for.
double closeWithObservers(int n) {
  N::TessaryApplication app;
  N::ADocument* document = nullptr;
  // Closing uses the document up, so setUp makes a new one with n new observers for each of the
  // three calls, and nothing is left to close afterwards. The registrations, 30,000 in all at n =
  // 10,000, aren't timed.
  return timed(
      [&] {
        document = app.createDocument(N::AString(L"Bench"));
        for (int i = 0; i < n; ++i) observe(document, i);
      },
      [&] { app.closeDocument(document); }, 3);
}

// Finding the repository storage of one document among n that have one.
double repositoryStorage(int n) {
  N::TessaryApplication app;
  std::vector<N::ADocument*> documents;
  for (int i = 0; i < n; ++i) {
    documents.push_back(app.createDocument(N::AString(L"Bench")));
    // Asking once for each document here, outside the timing, means that the timed calls look up a
    // storage that already exists.
    N::AppInfoElementsAssociations::getGenericRepoLocalStorage(documents.back());
  }
  const double ns =
      timed([] {}, [&] { N::AppInfoElementsAssociations::getGenericRepoLocalStorage(documents[documents.size() / 2]); },
            1000);
  for (N::ADocument* document : documents) app.closeDocument(document);
  return ns;
}

// One operation to measure. measure builds what it needs for n, cleans up what a later row could
// trip over, and returns nanoseconds per operation; main calls the rows one after another in the
// same process.
struct Row {
  const char* operation;
  // The slope is that of time against n on logarithmic scales: with an aim of 1, 50 ns at n =
  // 1,000 should become about 500 ns at 10,000, and with an aim of 0 it should stay near 50.
  int aim;
  double (*measure)(int n);
};

}  // namespace

int main() {
  N::TessaryAPILinkBinder::setAPIEnabled(true);
  const Row rows[] = {
      {"commit with n triggered updaters", 1, commitWithUpdaters},
      {"a multi-server service run over n servers", 1, serviceRun},
      {"getServersByType over n resource servers", 1, serversByType},
      {"saving one document while n documents are open, one observer each", 0, saveAmongDocuments},
      {"closing a document with n observers of its own", 1, closeWithObservers},
      {"the repository storage of a document, n documents with storages", 0, repositoryStorage},
      {"validating an element with n bound elements", 0, validateAmongBound},
  };
  // Seven rows at three sizes print 21 lines. The operation texts contain commas but no tabs, so
  // the tab can separate the fields.
  for (const Row& row : rows)
    for (int n : {10, 1000, 10000}) std::printf("%s\t%d\t%.1f\t%d\n", row.operation, n, row.measure(n), row.aim);
  return 0;
}
