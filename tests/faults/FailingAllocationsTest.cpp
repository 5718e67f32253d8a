// Each allocation of an operation fails in turn, the first, then the second, and so on until the operation
// runs through. After every failed attempt only std::bad_alloc or the exception the library documents for the
// path has come out, nothing is left half done or leaked, and the same operation then succeeds.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "faults/FailingAllocator.h"
#include "proxy/Widgets.h"
#include "tessary/Tessary.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/model/APICategoryNameMapProxy.h"
#include "tessary/proxy/model/APICategoryProxy.h"
#include "tessary/proxy/model/APICurveArrayProxy.h"
#include "tessary/proxy/model/APIFamilyItemFactoryProxy.h"
#include "tessary/runtime/Dictionary.h"
#include "tessary/runtime/GCHandle.h"
#include "tessary/runtime/HashSet.h"

namespace {

using namespace Widgets;
using System::gcnew;
using System::Object;
using System::Ref;
using System::String;
using Convert = P::InternalAPITypeConverter;

// The counts of what an operation could leave behind. failEachAllocation() takes one before
// prepare() and compares it after cleanup(); the defaulted comparison looks at each count by
// itself, so one native object too many can't be made up for by one handle too few.
struct Live {
  std::int64_t natives, bridges, handles;
  std::size_t handlers;
  int widgets;
  friend bool operator==(const Live&, const Live&) = default;
  std::string text() const {
    return std::to_string(natives) + " native objects, " + std::to_string(bridges) + " bridges, " +
           std::to_string(handles) + " handles, " + std::to_string(handlers) + " handlers, " + std::to_string(widgets) +
           " test objects";
  }
};

// A managed updater whose name and information are built anew at each call.
// GetAdditionalInformation() joins two strings, so it allocates a buffer for each half and a third
// for the result, which gives CallingThroughABridge allocations to fail on the managed side of the
// call.
class Updater : public P::IUpdaterBase {
 public:
  void Execute(Ref<P::UpdaterDataProxy>) override {}
  Ref<P::UpdaterIdProxy> GetUpdaterId() override { return id; }
  P::ChangePriorityProxy GetChangePriority() override { return P::ChangePriorityProxy::Views; }
  String GetUpdaterName() override { return "allocating updater"; }
  String GetAdditionalInformation() override { return String("made ") + String("on demand"); }
  Ref<P::UpdaterIdProxy> id = gcnew<P::UpdaterIdProxy>(System::Guid::NewGuid(), System::Guid::NewGuid());
};

// One operation under test. prepare and cleanup run with every allocation succeeding.
struct Operation {
  std::function<void()> prepare = [] {};
  std::function<void()> attempt;
  std::function<void()> afterFailure = [] {};  // checks that a failed attempt left nothing half done
  std::function<void()> cleanup = [] {};       // undoes a successful attempt, drops what prepare made
  // For a managed constructor: a bare std::bad_alloc may only come from the proxy's own storage; every other
  // allocation is the library's and must fail as a documented exception. The storage is the attempt's first
  // allocation, since every object is a block of the heap.
  bool bareOnlyFromTheProxysStorage = false;
  std::function<void(const std::exception&)> checkFailure = [](const std::exception&) {};  // a documented failure
};

// Sets up an application with one saved document and runs operations against it with
// failEachAllocation(). A test gives the steps of an Operation and names the exceptions its path
// may raise; the fixture arms the allocator, judges the exception and compares the counts.
class FailingAllocations : public ::testing::Test {
 protected:
  void SetUp() override {
    document = app.createDocument(N::AString(L"Tower"));
    app.saveDocumentAs(document, N::AString(L"/projects/Tower.model"));
    Convert::NativeToManaged(&app, application);
    Convert::NativeToManaged(document, documentProxy);
  }

  // What is alive once the finalizer thread and the hospice are done with what was dropped.
  Live settled() {
    // Finalizers run first, so that anything they put in the hospice is drained by the next line.
    // Counting without the wait would race with the finalizer thread and take objects still on
    // their way out for leaks.
    System::GC::WaitForPendingFinalizers();
    app.drainHospice();
    return {N::AObject::liveCount(), P::InterfaceBridge::liveCount(), System::GCHandle::AllocatedCount(),
            P::AddInDataScope::registeredEventHandlerCount(), Census::alive.load()};
  }

  // Fails the 1st, 2nd, ... allocation of the attempt until one runs without a failure; returns how many
  // attempts failed. Documented lists the exceptions besides std::bad_alloc that the path may raise for it.
  template <class... Documented>
  int failEachAllocation(const Operation& op) {
    // For an attempt with three allocations, n runs through 1, 2 and 3, each with one failure; at
    // n = 4 nothing fires and the loop ends with 3. The number of allocations isn't known
    // beforehand, so a run in which nothing fires is the sign that all have been tried.
    for (std::size_t n = 1;; ++n) {
      // Taken before prepare(), so cleanup() has to undo prepare() as well as the attempt;
      // whatever it leaves alive shows up as a leak.
      Live before = settled();
      op.prepare();
      bool failed = false;
      // Armed after prepare(), so that n counts from the attempt's own first allocation.
      // bareOnlyFromTheProxysStorage relies on this when it lets n == 1 pass.
      FailingAllocator::failAt(n);
      try {
        op.attempt();
      } catch (const std::exception& e) {
        // Disarmed first: the failure messages and checkFailure() may allocate, and must not be
        // hit by an injected failure themselves.
        FailingAllocator::disarm();
        const bool bare = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
        // With no Documented types the fold over an empty pack is false, so std::bad_alloc alone
        // passes. With bareOnlyFromTheProxysStorage a bare one passes at n = 1 and is an error
        // from n = 2 on, unless Documented lists it.
        bool documented =
            (bare && (!op.bareOnlyFromTheProxysStorage || n == 1)) || (... || dynamic_cast<const Documented*>(&e));
        // Even a documented exception is an error if no failure was injected, since the operation
        // then failed by itself. The -1 makes a caller's EXPECT_GT(..., 0) fail too.
        if (!documented || !FailingAllocator::fired()) {
          ADD_FAILURE() << "allocation " << n << ": "
                        << (documented ? "a failure with none injected"
                            : bare     ? "a bare std::bad_alloc"
                                       : "another exception")
                        << ": " << e.what();
          return -1;
        }
        op.checkFailure(e);
        failed = true;
      }
      bool fired = FailingAllocator::fired();
      FailingAllocator::disarm();
      if (failed) {
        SCOPED_TRACE("after allocation " + std::to_string(n) + " failed");
        // Runs before cleanup(), so it sees the state just as the failed attempt left it.
        op.afterFailure();
      }
      // Runs after failed attempts as well as good ones, so a cleanup must cope with an attempt
      // that did nothing.
      op.cleanup();
      EXPECT_EQ(settled(), before) << "allocation " << n << ": after " << settled().text() << ", before "
                                   << before.text();
      // There was no allocation number n to fail, so n - 1 of them were made to fail. This
      // includes failures that the library absorbed, where no exception came out.
      if (!fired) return static_cast<int>(n - 1);
      if (!failed) continue;  // the library absorbed the failure and still did the job

      // prepare() is needed again because cleanup() has just dropped what it made. The allocator
      // is disarmed, and an exception from this run isn't caught here, so it ends the test.
      op.prepare();
      op.attempt();  // usable still: the same operation succeeds
      op.cleanup();
      EXPECT_EQ(settled(), before) << "allocation " << n << ", then a successful attempt";
      // Stops at the first bad allocation instead of repeating its report for each later n.
      // HasFailure() covers the whole test so far, so a failure in an earlier case also ends a
      // later case at its first failed attempt.
      if (::testing::Test::HasFailure()) return -1;
    }
  }

  // Members are destroyed in reverse order, so the proxies go first, then the API call depth, and
  // the application last. Moving app below them would let the proxies outlive the application they
  // stand for.
  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::ApplicationProxy> application;
  Ref<P::DocumentProxy> documentProxy;
};

TEST_F(FailingAllocations, RegisteringAnUpdater) {
  auto updater = gcnew<Updater>();
  int failures = failEachAllocation<P::InternalExceptionProxy>({
      .attempt = [&] { P::UpdaterRegistryProxy::RegisterUpdater(updater, documentProxy); },
      .afterFailure = [&] { EXPECT_FALSE(P::UpdaterRegistryProxy::IsUpdaterRegistered(updater->id)); },
      .cleanup =
          [&] {
            if (P::UpdaterRegistryProxy::IsUpdaterRegistered(updater->id))
              P::UpdaterRegistryProxy::UnregisterUpdater(updater->id, documentProxy);
          },
  });
  // 0 would mean that the registration made no allocation that could fail, so the test had checked
  // nothing; -1 stands for an undocumented failure or a leak.
  EXPECT_GT(failures, 0);
}

TEST_F(FailingAllocations, SubscribingAnEventHandler) {
  using Saving = System::EventHandler<P::DocumentSavingEventArgsProxy>;
  using Closing = System::EventHandler<P::DocumentClosingEventArgsProxy>;
  int calls = 0;
  Saving onSaving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) { ++calls; }};
  Closing onClosing{[&](Ref<Object>, Ref<P::DocumentClosingEventArgsProxy> args) { calls += args->get_Cancellable(); }};
  // The save is what would call onSaving, so a handler left behind by a failed add shows as a
  // call. The handler count in Live would show a registration that stayed, but not whether it is
  // called.
  auto expectNoCall = [&] {
    calls = 0;
    app.saveDocument(document);
    EXPECT_EQ(calls, 0) << "a handler whose subscription failed is not called";
  };
  // The third case has no afterFailure: its prepare has already added onSaving, which a save would
  // rightly call, so expectNoCall would fail there. It relies on the handler count and on the
  // repeated attempt instead.
  struct Case {
    const char* what;
    Operation op;
  } cases[] = {
      {"an application handler",
       {.attempt = [&] { application->add_DocumentSaving(onSaving); },
        .afterFailure = expectNoCall,
        .cleanup = [&] { application->remove_DocumentSaving(onSaving); }}},
      {"a document handler",
       {.attempt = [&] { documentProxy->add_DocumentSaving(onSaving); },
        .afterFailure = expectNoCall,
        .cleanup = [&] { documentProxy->remove_DocumentSaving(onSaving); }}},
      {"a second handler of another event",
       {.prepare = [&] { application->add_DocumentSaving(onSaving); },
        .attempt = [&] { application->add_DocumentClosing(onClosing); },
        .cleanup =
            [&] {
              application->remove_DocumentClosing(onClosing);
              application->remove_DocumentSaving(onSaving);
            }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(failEachAllocation<P::InternalExceptionProxy>(c.op), 0);
  }
}

TEST_F(FailingAllocations, ConvertingAListOfOwnedObjects) {
  N::OwnerArr<Gear> gears;
  Ref<System::IList<Ref<GearProxy>>> proxies;
  auto fill = [&] {
    for (int teeth : {8, 12, 16, 20}) {
      N::Owner<Gear> gear(new Gear(teeth));
      gears.appendOne(gear);
    }
  };
  auto drop = [&] {
    gears.clear();
    proxies = nullptr;
  };
  EXPECT_GT(failEachAllocation<P::InternalExceptionProxy>(
                {.prepare = fill, .attempt = [&] { Convert::NativeToManaged(gears, proxies); }, .cleanup = drop}),
            0);

  // The other way: owned proxies lent to native code as an array, and given back undeleted.
  auto list = gcnew<System::List<Ref<GearProxy>>>();
  // These gears belong to their proxies from the start and stay alive through all rounds; only the
  // lending is repeated.
  for (int teeth : {8, 12, 16}) list->Add(gcnew<GearProxy>(new Gear(teeth), true));
  const P::Descriptor forbidden(P::at("Gears.cpp", 1, "Norvale::Tessary::Proxy::DB::GearProxy::Mesh"), "gears",
                                P::ManagedProxyToNativeOption::NullForbidden);
  // A failure partway may come when some gears are already lent: with three proxies, a failure at
  // the third must still leave the first two with their owners.
  auto stillOwned = [&] {
    for (int i = 0; i < list->get_Count(); ++i) EXPECT_TRUE(list->get_Item(i)->ownsNativeObject());
  };
  EXPECT_GT(failEachAllocation<P::InternalExceptionProxy>({.attempt =
                                                               [&] {
                                                                 // Lives only inside the attempt, so that its
                                                                 // destructor runs on success and on a throw alike,
                                                                 // before stillOwned() looks at the owners.
                                                                 N::OwnerArrRef<Gear> lent;
                                                                 Convert::ManagedToNative(list, lent, &forbidden);
                                                               },
                                                           .afterFailure = stillOwned}),
            0);
  stillOwned();
}

// Each round makes a new widget, since one that already has a link would skip an allocation under
// test. The proxy is read inside the attempt, when it is already set: if that read failed,
// afterFailure would find the proxy set and report it.
TEST_F(FailingAllocations, LinkingANativeObjectForTheFirstTime) {
  Widget* widget = nullptr;
  Ref<WidgetProxy> proxy;
  int failures = 0;
  // On a thread of its own, as a host may call from one: the proxy's storage and the first link's block both
  // come from the heap, and each fails in turn.
  std::thread fresh([&] {
    failures = failEachAllocation<P::InternalExceptionProxy>({
        .prepare = [&] { widget = new Widget(5); },  // never linked: the first link makes its block
        .attempt =
            [&] {
              Convert::NativeToManaged(widget, proxy);
              EXPECT_EQ(proxy->get_Value(), 5);
            },
        .afterFailure = [&] { EXPECT_EQ(proxy, nullptr); },
        .cleanup =
            [&] {
              proxy = nullptr;
              delete widget;
            },
    });
  });
  fresh.join();
  EXPECT_GE(failures, 2) << "the proxy's storage, then the link's block";
}

// Every managed constructor that builds its native object through a construction function.
TEST_F(FailingAllocations, ConstructingAProxyThatBuildsItsNativeObject) {
  // The arguments are made here, ahead of the attempts, so that what fails there is an allocation
  // of the constructor. Copying a String only raises its reference count, so passing text and
  // other by value would add none.
  const String text = "text", other = "other";
  const System::Guid first = System::Guid::NewGuid(), second = System::Guid::NewGuid();
  auto information = gcnew<System::Dictionary<String, String>>();
  information->Add("Path", "/keynotes.txt");
  const Ref<P::ResourceInformationMap> info = information;
  auto idList = gcnew<System::List<Ref<P::ElementIdProxy>>>();
  idList->Add(gcnew<P::ElementIdProxy>(1));
  const Ref<System::ICollection<Ref<P::ElementIdProxy>>> ids = idList;
  System::Guid keynoteType;
  Convert::NativeToManaged(N::ExternalResourceTypes::KeynoteTable.getGUID(), keynoteType);
  const auto keynotes = gcnew<P::ExternalResourceTypeProxy>(keynoteType);
  const auto options = gcnew<P::ExternalResourceMatchOptionsProxy>(keynotes);
  const auto reference = gcnew<P::ExternalResourceReferenceProxy>(first, info, text, other);
  const auto failureId = gcnew<P::FailureDefinitionIdProxy>(second);
  // Declared before the proxy that is given its address, so that it is destroyed after it. The
  // same order holds for nativeLoad and for the four progress arguments below.
  N::TransmissionData nativeTransmission;
  const auto transmission = gcnew<P::TransmissionDataProxy>(&nativeTransmission);
  N::ExternalResourceLoadData nativeLoad;
  const auto load = gcnew<P::ExternalResourceLoadDataProxy>(&nativeLoad);
  const auto viewId = gcnew<P::ElementIdProxy>(7), linkId = gcnew<P::ElementIdProxy>(9);
  // Progress arguments of a raise, which an add-in copies to keep; their location text is copied with them.
  const N::EventSetup raise{.raiser = document, .document = document};
  const N::AString location(L"/central/Tower.model");
  const N::DataTransferState transfer{.mode = N::DataTransferMode::Upload, .speed = 2, .totalSize = 8};
  N::DocumentSaveToLocalProgressChangedEventArgs nativeToLocal(raise, location, N::TessaryAPIEventStatus::Succeeded,
                                                               true, 1, 2, false);
  N::DocumentReloadLatestProgressChangedEventArgs nativeReload(raise, location, N::TessaryAPIEventStatus::Succeeded,
                                                               transfer, 3, true, false);
  N::DocumentSaveToCentralProgressChangedEventArgs nativeToCentral(raise, location, N::TessaryAPIEventStatus::Succeeded,
                                                                   transfer, 4, false, true);
  N::CreateRelatedFileProgressChangedEventArgs nativeRelated(raise, location, N::TessaryAPIEventStatus::Succeeded,
                                                             transfer, 5, true, true);
  const auto toLocal = gcnew<P::DocumentSaveToLocalProgressChangedEventArgsProxy>(&nativeToLocal);
  const auto reload = gcnew<P::DocumentReloadLatestProgressChangedEventArgsProxy>(&nativeReload);
  const auto toCentral = gcnew<P::DocumentSaveToCentralProgressChangedEventArgsProxy>(&nativeToCentral);
  const auto related = gcnew<P::CreateRelatedFileProgressChangedEventArgsProxy>(&nativeRelated);

  Ref<Object> made;
  auto valid = [](const auto& proxy) {
    EXPECT_TRUE(proxy->get_IsValidObject());
    return Ref<Object>(proxy);
  };
  struct Case {
    const char* what;
    const char* constructs;  // the native class, which names the construction function
    std::function<Ref<Object>()> make;
  } cases[] = {
      {"keynote entry", "KeynoteEntry", [&] { return valid(gcnew<P::KeynoteEntryProxy>(text, other, text)); }},
      {"sub-transaction", "SubTransaction", [&] { return valid(gcnew<P::SubTransactionProxy>(documentProxy)); }},
      {"element collector", "FilteredElementCollector",
       [&] { return valid(gcnew<P::FilteredElementCollectorProxy>(documentProxy)); }},
      {"element collector of ids", "FilteredElementCollector",
       [&] { return valid(gcnew<P::FilteredElementCollectorProxy>(documentProxy, ids)); }},
      {"element collector of a view", "FilteredElementCollector",
       [&] { return valid(gcnew<P::FilteredElementCollectorProxy>(documentProxy, viewId)); }},
      {"element collector of a linked view", "FilteredElementCollector",
       [&] { return valid(gcnew<P::FilteredElementCollectorProxy>(documentProxy, viewId, linkId)); }},
      {"PDF parameter", "PDFParameter", [&] { return valid(gcnew<P::PDFParameterProxy>(text)); }},
      {"external service options", "ExternalServiceOptions",
       [&] { return valid(gcnew<P::ExternalServiceOptionsProxy>()); }},
      {"updater id", "UpdaterId", [&] { return Ref<Object>(gcnew<P::UpdaterIdProxy>(first, second)); }},
      {"cloud navigation", "CloudResourceNavigationEventArgs",
       [&] { return valid(gcnew<P::CloudResourceNavigationEventArgsProxy>()); }},
      {"hubs requested", "GetHubsRequestedEventArgs",
       [&] { return valid(gcnew<P::GetHubsRequestedEventArgsProxy>()); }},
      {"projects requested", "GetProjectsRequestedEventArgs",
       [&] { return valid(gcnew<P::GetProjectsRequestedEventArgsProxy>(text, other)); }},
      {"folder contents requested", "GetFolderContentsRequestedEventArgs",
       [&] { return valid(gcnew<P::GetFolderContentsRequestedEventArgsProxy>(text, other, text, other)); }},
      {"copied save-to-local progress", "DocumentSaveToLocalProgressChangedEventArgs",
       [&] { return valid(gcnew<P::DocumentSaveToLocalProgressChangedEventArgsProxy>(toLocal)); }},
      {"copied reload-latest progress", "DocumentReloadLatestProgressChangedEventArgs",
       [&] { return valid(gcnew<P::DocumentReloadLatestProgressChangedEventArgsProxy>(reload)); }},
      {"copied save-to-central progress", "DocumentSaveToCentralProgressChangedEventArgs",
       [&] { return valid(gcnew<P::DocumentSaveToCentralProgressChangedEventArgsProxy>(toCentral)); }},
      {"copied related-file progress", "CreateRelatedFileProgressChangedEventArgs",
       [&] { return valid(gcnew<P::CreateRelatedFileProgressChangedEventArgsProxy>(related)); }},
      {"failure handling options", "FailureHandlingOptions",
       [&] { return valid(gcnew<P::FailureHandlingOptionsProxy>()); }},
      {"transact-with-central options", "TransactWithCentralOptions",
       [&] { return valid(gcnew<P::TransactWithCentralOptionsProxy>()); }},
      {"open options", "OpenOptions", [&] { return valid(gcnew<P::OpenOptionsProxy>()); }},
      {"copy-paste options", "CopyPasteOptions", [&] { return valid(gcnew<P::CopyPasteOptionsProxy>()); }},
      {"PDF export options", "PDFExportOptions", [&] { return valid(gcnew<P::PDFExportOptionsProxy>()); }},
      {"default open-from-cloud callback", "DefaultOpenFromCloudCallback",
       [&] { return valid(gcnew<P::DefaultOpenFromCloudCallbackProxy>()); }},
      {"external data type", "ExternalDataType",
       [&] { return valid(gcnew<P::ExternalDataTypeProxy>(first, second, info)); }},
      {"external data property", "ExternalDataPropertyInfo",
       [&] { return valid(gcnew<P::ExternalDataPropertyInfoProxy>()); }},
      {"resource reference", "ExternalResourceReference",
       [&] { return valid(gcnew<P::ExternalResourceReferenceProxy>(first, info, text, other)); }},
      {"copied resource reference", "ExternalResourceReference",
       [&] { return valid(gcnew<P::ExternalResourceReferenceProxy>(reference)); }},
      {"copied load data", "ExternalResourceLoadData",
       [&] { return valid(gcnew<P::ExternalResourceLoadDataProxy>(load)); }},
      {"updated reference", "ExternalResourceReferenceUpdatedDataForWorksharing",
       [&] { return valid(gcnew<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy>(reference)); }},
      {"failed reference update", "ExternalResourceReferenceUpdatedDataForWorksharing",
       [&] { return valid(gcnew<P::ExternalResourceReferenceUpdatedDataForWorksharingProxy>(failureId)); }},
      {"cloud hub", "CloudHub", [&] { return valid(gcnew<P::CloudHubProxy>(text, other)); }},
      {"cloud project", "CloudProject", [&] { return valid(gcnew<P::CloudProjectProxy>(text, other)); }},
      {"cloud folder", "CloudFolder", [&] { return valid(gcnew<P::CloudFolderProxy>(text, other)); }},
      {"cloud model", "CloudModel", [&] { return valid(gcnew<P::CloudModelProxy>(text, other)); }},
      {"empty sub-folder", "ExternalResourceSubFolder",
       [&] { return valid(gcnew<P::ExternalResourceSubFolderProxy>()); }},
      {"named sub-folder", "ExternalResourceSubFolder",
       [&] { return valid(gcnew<P::ExternalResourceSubFolderProxy>(text, other)); }},
      {"match options", "ExternalResourceMatchOptions",
       [&] { return valid(gcnew<P::ExternalResourceMatchOptionsProxy>(keynotes)); }},
      {"browser data", "ExternalResourceBrowserData",
       [&] { return valid(gcnew<P::ExternalResourceBrowserDataProxy>(documentProxy, first, text, options)); }},
      {"copied transmission data", "TransmissionData",
       [&] { return valid(gcnew<P::TransmissionDataProxy>(transmission)); }},
      {"image export options", "ImageExportOptions", [&] { return valid(gcnew<P::ImageExportOptionsProxy>()); }},
  };
  auto dispose = [&] {
    if (auto disposable = System::dynamic_ref_cast<System::IDisposable>(made)) disposable->Dispose();
    made = nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One construction ahead of the counted rounds. Objects made once and kept would otherwise
    // raise the count after the first round, and a one-time allocation could come ahead of the
    // proxy's storage and upset the rule that n = 1 may fail bare.
    made = c.make();  // whatever the first construction of a kind makes once
    dispose();
    // A native failure in a construction function names that function, at the statement that runs the shell.
    const std::string constructionFunction = std::string("`anonymous-namespace'::") + c.constructs + "_constructor";
    // Lets through a failure that isn't an InternalExceptionProxy: the bare std::bad_alloc
    // accepted at n = 1 carries no function id to check.
    auto namesTheConstructionFunction = [&](const std::exception& failure) {
      auto* internal = dynamic_cast<const P::InternalExceptionProxy*>(&failure);
      if (!internal) return;
      EXPECT_EQ(internal->get_FunctionId().get_Name(), constructionFunction);
      // rfind() from position 0 can match at the start and nowhere else, so this is a test for the
      // prefix: 0 for a file below src/tessary/proxy/, npos otherwise.
      EXPECT_EQ(internal->get_FunctionId().get_File().toUtf8().rfind("src/tessary/proxy/", 0), 0u);
    };
    EXPECT_GT(failEachAllocation<P::InternalExceptionProxy>({
                  .attempt = [&] { made = c.make(); },
                  .afterFailure = [&] { EXPECT_EQ(made, nullptr); },
                  .cleanup = dispose,
                  .bareOnlyFromTheProxysStorage = true,
                  .checkFailure = namesTheConstructionFunction,
              }),
              0);
  }
}

// Hand-written factories that give a new proxy a native object of their own: a failure may come out as it is,
// but leaves nothing behind.
TEST_F(FailingAllocations, CreatingACurve) {
  auto point = [](double x) { return gcnew<P::XYZProxy>(x, 0.0, 0.0); };
  const auto start = point(0), end = point(2), center = point(1);
  Ref<P::CurveProxy> curve;
  struct Case {
    const char* what;
    std::function<void()> create;
  } cases[] = {
      {"a line", [&] { curve = P::CurveProxy::CreateLine(start, end); }},
      {"a circle", [&] { curve = P::CurveProxy::CreateCircle(center, 1.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(failEachAllocation<P::InternalExceptionProxy>({
                  .attempt =
                      [&] {
                        // curve is assigned once the factory has returned; a throw before that
                        // leaves it null, which afterFailure checks. As get_Length() follows in
                        // the same attempt, a failure inside it would come out with curve set and
                        // be reported there.
                        c.create();
                        EXPECT_GT(curve->get_Length(), 0.0);
                      },
                  .afterFailure = [&] { EXPECT_EQ(curve, nullptr); },
                  .cleanup = [&] { curve = nullptr; },
              }),
              0);
  }
}

TEST_F(FailingAllocations, ReadingAParameter) {
  N::Element* element = nullptr;
  {
    N::Transaction transaction(document, N::AString(L"Mark"));
    transaction.start();
    element = document->newElement(N::AString(L"Roof"));
    element->setParameterValue(N::ElementId(static_cast<std::int64_t>(N::BuiltInParameter::ElementMark)),
                               N::ParameterValue::ofString(N::AString(L"R1")));
    transaction.commit();
  }
  Ref<P::ElementProxy> proxy;
  Convert::NativeToManaged(element, proxy);
  Ref<P::ParameterProxy> mark;
  EXPECT_GT(failEachAllocation<P::InternalExceptionProxy>({
                .attempt =
                    [&] {
                      // There is no afterFailure here, since mark may rightly be set when
                      // AsString() fails after get_Parameter() went through. Comparing with the
                      // literal builds a String from it, so the comparison allocates too and is
                      // failed in its turn.
                      mark = proxy->get_Parameter(P::BuiltInParameterProxy::ElementMark);
                      EXPECT_EQ(mark->AsString(), "R1");
                    },
                .cleanup = [&] { mark = nullptr; },
            }),
            0);
}

// The two edits whose native status errToExceptionHandler maps: each either stands and is reported done, or
// is undone and reported failed, refusals included.
TEST_F(FailingAllocations, EditingInASubTransaction) {
  document->getCategoryTable().addCategory(N::ElementId(-31), N::AString(L"Walls"), N::CategoryType::Model);
  N::ADocument* family = app.newFamilyDocument(N::AString(L"/templates/Generic.ftmpl"));
  Ref<P::DocumentProxy> familyProxy;
  Convert::NativeToManaged(family, familyProxy);
  auto categories = gcnew<P::CategoriesProxy>(documentProxy);
  auto walls = categories->get_Item("Walls");
  ASSERT_NE(walls, nullptr);
  auto point = [](double x, double y) { return gcnew<P::XYZProxy>(x, y, 0.0); };
  auto loop = gcnew<P::CurveArrayProxy>();
  loop->Append(P::CurveProxy::CreateLine(point(0, 0), point(1, 0)));
  loop->Append(P::CurveProxy::CreateLine(point(1, 0), point(1, 1)));
  auto profile = gcnew<P::CurveArrArrayProxy>();
  profile->Append(loop);
  auto inFamily = gcnew<P::FamilyItemFactoryProxy>(familyProxy);
  auto inProject = gcnew<P::FamilyItemFactoryProxy>(documentProxy);

  std::unique_ptr<N::Transaction> transaction;
  auto open = [&](N::ADocument* where) {
    // where is captured by value: it is a parameter of open, gone by the time the returned
    // function runs. transaction is captured by reference, as it is shared with undoAll and by all
    // the cases.
    return [&transaction, where] {
      transaction = std::make_unique<N::Transaction>(where, N::AString(L"Edit"));
      transaction->start();
    };
  };
  auto undoAll = [&] {
    // Takes back what the round did to the document, the subcategory made in a prepare included,
    // so that the next round can use the name Hidden again.
    transaction->rollBack();
    transaction.reset();
  };
  // A refusal must come out as its own exception, with errToExceptionHandler's function id, or as an
  // injected failure; coming back normally would report a refused edit done.
  auto refused = [](const std::function<void()>& edit) {
    // Turns an expected refusal into a normal return, so that failEachAllocation() sees an attempt
    // that did its job. Injected failures go through to it: an InternalExceptionProxy is rethrown
    // before the next handler could take it for a refusal, and a bare std::bad_alloc isn't caught.
    // edit is copied, since the parameter is gone by the time the function runs.
    return [edit] {
      try {
        edit();
      } catch (const P::InternalExceptionProxy&) {
        throw;
      } catch (const P::ApplicationExceptionProxy& e) {
        EXPECT_EQ(e.get_FunctionId().get_Name(), "TessaryDBAPIUtilityManaged::errToExceptionHandler");
        return;
      }
      ADD_FAILURE() << "a refused edit came back as done";
    };
  };
  auto nothingOpen = [&](N::ADocument* where) {
    // Runs before cleanup(), with the outer transaction still open, so depth 0 says that the
    // edit's own sub-transaction is gone.
    return [where] { EXPECT_EQ(where->getSubTransactionDepth(), 0) << "the failed edit was rolled back"; };
  };
  // The count before any extrusion. After a failed one the family must have just as many elements,
  // although the outer transaction hasn't been rolled back yet.
  const std::size_t familyElements = family->elementCount();
  Ref<Object> made;  // what a successful edit returned; checked once allocations succeed again
  struct Case {
    const char* what;
    Operation op;
  } cases[] = {
      {"a new subcategory",
       {.prepare = open(document),
        .attempt = [&] { made = categories->NewSubcategory(walls, "Hidden"); },
        .afterFailure =
            [&] {
              nothingOpen(document)();
              EXPECT_EQ(walls->get_SubCategories()->get_Size(), 0);
            },
        .cleanup =
            [&] {
              // Checked here and not in the attempt: comparing the name builds a String, whose
              // allocation would otherwise be failed along with those of the edit.
              if (auto subcategory = System::dynamic_ref_cast<P::CategoryProxy>(made)) {
                EXPECT_EQ(subcategory->get_Name(), "Hidden");
              }
              made = nullptr;
              undoAll();
            }}},
      {"a subcategory whose name is taken",
       {.prepare =
            [&] {
              open(document)();
              N::ElementId taken;
              document->getCategoryTable().newSubcategory(N::ElementId(-31), N::AString(L"Hidden"), taken);
            },
        .attempt = refused([&] { categories->NewSubcategory(walls, "Hidden"); }),
        .afterFailure = nothingOpen(document),
        .cleanup = undoAll}},
      {"a new extrusion",
       {.prepare = open(family),
        .attempt = [&] { made = inFamily->NewExtrusion(true, profile, 2); },
        .afterFailure =
            [&] {
              nothingOpen(family)();
              EXPECT_EQ(family->elementCount(), familyElements);
            },
        .cleanup =
            [&] {
              if (auto extrusion = System::dynamic_ref_cast<P::ExtrusionProxy>(made)) {
                EXPECT_TRUE(extrusion->get_IsSolid());
              }
              made = nullptr;
              undoAll();
            }}},
      {"an extrusion in a project",
       {.prepare = open(document),
        .attempt = refused([&] { inProject->NewExtrusion(true, profile, 2); }),
        .afterFailure = nothingOpen(document),
        .cleanup = undoAll}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(failEachAllocation<P::InternalExceptionProxy>(c.op), 0);
  }
}

// Dropping the last reference to an owning proxy hands it to the finalizer thread, inside a drop that can't
// report a failure: it must need no memory at all, however many are dropped at once. Every proxy is still
// finalized, and its native object freed.
TEST_F(FailingAllocations, DroppingOwningProxies) {
  std::vector<Ref<WidgetProxy>> held;
  const int failures = failEachAllocation({
      .prepare =
          [&] {
            for (int i = 0; i < 4096; ++i) held.push_back(WidgetProxy::make(i));
          },
      .attempt = [&] { held.clear(); },
  });
  // 0 means that nothing fired even at n = 1: the loop ends after one round, in which settled()
  // found all 4096 widgets gone.
  EXPECT_EQ(failures, 0) << "a drop allocated";
}

// Making an object that asks for finalization may fail (its storage, or the finalizer thread where the process
// has none yet), but only as an exception from its construction: nothing is left, and once made it is
// finalized when dropped.
struct Finalizable : System::Object {
  static inline std::atomic<int> alive{0};
  static inline std::atomic<int> finalized{0};
  Finalizable() {
    // Registered before alive is raised. If registration throws, the destructor doesn't run for
    // the unfinished object, so an alive raised first would stay one too high.
    registerForFinalize();
    ++alive;
  }
  ~Finalizable() override { --alive; }
  void Finalize() override { ++finalized; }
};

// The number of failures isn't checked, since it depends on whether the finalizer thread already
// runs in this process. std::system_error is what std::thread raises when a thread can't be
// started. Undocumented exceptions and leaks are still reported from inside failEachAllocation().
TEST_F(FailingAllocations, MakingAFinalizableObject) {
  Ref<Finalizable> made;
  // finalized only grows, so each round compares with its value at the start: one more if the
  // object was made, none if making it failed.
  int finalizedBefore = 0;
  failEachAllocation<std::system_error>({
      .prepare = [&] { finalizedBefore = Finalizable::finalized; },
      .attempt = [&] { made = gcnew<Finalizable>(); },
      .afterFailure = [&] { EXPECT_EQ(made, nullptr); },
      .cleanup =
          [&] {
            // Noted before the reference is dropped, as made is null afterwards in either case.
            // The wait must come after the drop, or the finalizer might not have run when the
            // counters are read.
            const bool wasMade = made != nullptr;
            made = nullptr;
            System::GC::WaitForPendingFinalizers();
            EXPECT_EQ(Finalizable::alive, 0);
            EXPECT_EQ(Finalizable::finalized - finalizedBefore, wasMade ? 1 : 0);
          },
  });
}

// The failure happens in managed code called from native code, so the exception documented for it
// is the native ExternalApplicationException and not a proxy's. A bare std::bad_alloc passes as
// well.
TEST_F(FailingAllocations, CallingThroughABridge) {
  auto updater = gcnew<Updater>();
  N::Owner<N::IUpdater> bridge;
  EXPECT_GT(failEachAllocation<N::ExternalApplicationException>({
                .prepare =
                    [&] {
                      // The bridge is made here, while allocations succeed, so the attempt fails
                      // only what the three calls and their checks allocate. The owner takes it
                      // over at once, and cleanup() destroys it, which brings the bridge count
                      // back.
                      N::IUpdater* made = nullptr;
                      Convert::ManagedToNative(Ref<P::IUpdaterBase>(updater), made, nullptr);
                      bridge.acquire(made);
                    },
                .attempt =
                    [&] {
                      EXPECT_EQ(bridge->getUpdaterName().toUtf8(), "allocating updater");
                      EXPECT_EQ(bridge->getAdditionalInformation().toUtf8(), "made on demand");
                      bridge->getUpdaterId();
                    },
                .cleanup = [&] { bridge.destroy(); },
            }),
            0);
}

// --- Failed inserts and deferred deletions ---------------------------------------------------------------

// A dictionary or a set whose insert fails is as it was: the key absent, the count and the order of a walk
// unchanged. Entries were removed first, so that the insert lands among holes the walk skips.
TEST_F(FailingAllocations, InsertingIntoADictionaryOrASet) {
  auto names = gcnew<System::Dictionary<String, String>>();
  auto ids = gcnew<System::HashSet<String>>();
  for (const char* key : {"a", "b", "c", "d", "e"}) {
    names->Add(key, String("value of ") + key);
    ids->Add(key);
  }
  // Each container now has five slots with a hole at the second. A round that inserts and undoes
  // adds another hole; at the ninth, more than the four entries left, the table compacts, and the
  // order of the walk must survive that as well.
  names->Remove("b");
  ids->Remove("b");
  auto walk = [&] {
    // Puts keys, values and order of both containers into one string, here a=value of a;c=value of
    // c;d=value of d;e=value of e;|a;c;d;e; so that a single comparison finds a change in either.
    std::string seen;
    for (const auto& entry : *names) seen += entry.Key.toUtf8() + "=" + entry.Value.toUtf8() + ";";
    seen += "|";
    for (const String& id : *ids) seen += id.toUtf8() + ";";
    return seen;
  };
  const std::string walked = walk();
  String key, value;
  struct Case {
    const char* what;
    std::function<void()> insert;
    std::function<bool()> present;
    std::function<void()> undo;
  } cases[] = {
      {"Dictionary::Add", [&] { names->Add(key, value); }, [&] { return names->ContainsKey(key); },
       [&] { names->Remove(key); }},
      {"Dictionary::set_Item", [&] { names->set_Item(key, value); }, [&] { return names->ContainsKey(key); },
       [&] { names->Remove(key); }},
      {"HashSet::Add", [&] { ids->Add(key); }, [&] { return ids->Contains(key); }, [&] { ids->Remove(key); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int grown = 0;
    EXPECT_GT(failEachAllocation({
                  .prepare =
                      [&] {
                        // A fresh key each time, long enough to live on the heap, so every attempt inserts.
                        key = String("a key long enough not to fit inline, number " + std::to_string(++grown));
                        value = String("its value");
                      },
                  .attempt = c.insert,
                  .afterFailure =
                      [&] {
                        EXPECT_FALSE(c.present());
                        // Both counts are checked in each case, though the insert touches one
                        // container. The undo that follows a failure finds no key to remove and
                        // leaves no new hole.
                        EXPECT_EQ(names->get_Count(), 4);
                        EXPECT_EQ(ids->get_Count(), 4);
                        EXPECT_EQ(walk(), walked);
                      },
                  .cleanup = c.undo,
              }),
              0);
    EXPECT_EQ(walk(), walked);
  }
}

// An object whose deletion waits for the end of a native operation is still deleted, once, when the list of
// waiting objects can't grow. Each run is on a thread of its own, whose list starts empty and grows as it
// fills, and fails there in turn.
TEST_F(FailingAllocations, DeferringADeletionWhileAnOperationRuns) {
  constexpr int kWaiting = 40;
  const int before = Census::alive;
  // Has its own loop, since a failed allocation here isn't expected to come out as an exception:
  // the object that found no room may be deleted early while the rest wait. The loop ends at the
  // first n that the growing list doesn't reach.
  for (std::size_t n = 1;; ++n) {
    bool fired = false;
    int aliveDuring = 0;
    std::thread([&] {
      std::vector<Widget*> widgets;
      // Made before the allocator is armed, so that the failure falls on the list of waiting
      // objects and not on the widgets or this vector.
      for (int i = 0; i < kWaiting; ++i) widgets.push_back(new Widget(i));
      FailingAllocator::failAt(n);
      {
        N::NativeOperationScope operation;
        for (Widget* widget : widgets)
          N::deleteAfterOperation(widget, [](void* object) { delete static_cast<Widget*>(object); });
        // Read and disarmed while the operation still runs, so that aliveDuring is counted before
        // the waiting objects are due, and nothing after this is made to fail.
        fired = FailingAllocator::fired();
        FailingAllocator::disarm();
        aliveDuring = Census::alive - before;
      }
      // Called once the scope has closed, and on the same thread, as the list of waiting objects
      // belongs to the thread.
      N::deleteDeferredDeletions();
    }).join();
    SCOPED_TRACE("allocation " + std::to_string(n));
    // One failure is injected in each run, so at most one of the 40 objects may be gone early: 39
    // or 40 alive is right, 38 means a deletion that didn't wait.
    EXPECT_GE(aliveDuring, kWaiting - 1) << "only an object that found no room may go before the operation ends";
    EXPECT_EQ(Census::alive, before) << "every object was deleted once the operation ended";
    if (!fired) {
      // Nothing fired at this n, so the list's allocations are used up. At n = 1 that would mean
      // that none was ever failed and the test had proved nothing.
      EXPECT_GT(n, 1u) << "the list grew without allocating";
      break;
    }
  }
}

}  // namespace
