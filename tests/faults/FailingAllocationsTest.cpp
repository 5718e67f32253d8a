// Each allocation of an operation fails in turn, the first, then the second, and so on until the operation
// runs through. After every failed attempt only std::bad_alloc or the exception the library documents for the
// path has come out, nothing is left half done or leaked, and the same operation then succeeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include "faults/FailingAllocator.h"
#include "proxy/Widgets.h"
#include "tessary/Tessary.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/runtime/GCHandle.h"

namespace {

using namespace Widgets;
using System::gcnew;
using System::Object;
using System::Ref;
using System::String;
using Convert = P::InternalAPITypeConverter;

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
};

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
    System::GC::WaitForPendingFinalizers();
    app.drainHospice();
    return {N::AObject::liveCount(), P::InterfaceBridge::liveCount(), System::GCHandle::AllocatedCount(),
            P::AddInDataScope::registeredEventHandlerCount(), Census::alive.load()};
  }

  // Fails the 1st, 2nd, ... allocation of the attempt until one runs without a failure; returns how many
  // attempts failed. Documented lists the exceptions besides std::bad_alloc that the path may raise for it.
  template <class... Documented>
  int failEachAllocation(const Operation& op) {
    for (std::size_t n = 1;; ++n) {
      Live before = settled();
      op.prepare();
      bool failed = false;
      FailingAllocator::failAt(n);
      try {
        op.attempt();
      } catch (const std::exception& e) {
        FailingAllocator::disarm();
        bool documented = dynamic_cast<const std::bad_alloc*>(&e) || (... || dynamic_cast<const Documented*>(&e));
        if (!documented || !FailingAllocator::fired()) {
          ADD_FAILURE() << "allocation " << n << ": "
                        << (documented ? "a failure with none injected"
                                       : "another "
                                         "exception")
                        << ": " << e.what();
          return -1;
        }
        failed = true;
      }
      bool fired = FailingAllocator::fired();
      FailingAllocator::disarm();
      if (failed) op.afterFailure();
      op.cleanup();
      EXPECT_EQ(settled(), before) << "allocation " << n << ": after " << settled().text() << ", before "
                                   << before.text();
      if (!fired) return static_cast<int>(n - 1);
      if (!failed) continue;  // the library absorbed the failure and still did the job

      op.prepare();
      op.attempt();  // usable still: the same operation succeeds
      op.cleanup();
      EXPECT_EQ(settled(), before) << "allocation " << n << ", then a successful attempt";
      if (::testing::Test::HasFailure()) return -1;
    }
  }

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
  EXPECT_GT(failures, 0);
}

TEST_F(FailingAllocations, SubscribingAnEventHandler) {
  using Saving = System::EventHandler<P::DocumentSavingEventArgsProxy>;
  using Closing = System::EventHandler<P::DocumentClosingEventArgsProxy>;
  int calls = 0;
  Saving onSaving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) { ++calls; }};
  Closing onClosing{[&](Ref<Object>, Ref<P::DocumentClosingEventArgsProxy> args) { calls += args->get_Cancellable(); }};
  auto expectNoCall = [&] {
    calls = 0;
    app.saveDocument(document);
    EXPECT_EQ(calls, 0) << "a handler whose subscription failed is not called";
  };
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
  for (int teeth : {8, 12, 16}) list->Add(gcnew<GearProxy>(new Gear(teeth), true));
  const P::Descriptor forbidden(P::at("Gears.cpp", 1, "Norvale::Tessary::Proxy::DB::GearProxy::Mesh"), "gears",
                                P::ManagedProxyToNativeOption::NullForbidden);
  auto stillOwned = [&] {
    for (int i = 0; i < list->get_Count(); ++i) EXPECT_TRUE(list->get_Item(i)->ownsNativeObject());
  };
  EXPECT_GT(failEachAllocation<P::InternalExceptionProxy>({.attempt =
                                                               [&] {
                                                                 N::OwnerArrRef<Gear> lent;
                                                                 Convert::ManagedToNative(list, lent, &forbidden);
                                                               },
                                                           .afterFailure = stillOwned}),
            0);
  stillOwned();
}

TEST_F(FailingAllocations, CallingThroughABridge) {
  auto updater = gcnew<Updater>();
  N::Owner<N::IUpdater> bridge;
  EXPECT_GT(failEachAllocation<N::ExternalApplicationException>({
                .prepare =
                    [&] {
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

}  // namespace
