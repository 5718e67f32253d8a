#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "proxy/Widgets.h"
#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/TransactionFamily.h"

using namespace Widgets;
using System::gcnew;
using System::Ref;
namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;

// Finalizers hand objects over and drop weak links while the application destroys their targets, drains the
// hospice and finally shuts down. Run under TSan; the census catches an object deleted twice or never.
TEST(ProxyConcurrency, FinalizersRaceTheApplication) {
  const int start = Census::alive;
  constexpr int kRounds = 400;
  auto app = std::make_unique<N::TessaryApplication>(N::ApplicationSettings{.hospiceSlots = 8});
  std::atomic<bool> appGone{false};

  std::thread owners([&] {
    for (int i = 0; i < kRounds; ++i) {
      auto proxy = WidgetProxy::make(i);  // collected without Dispose: handed over, or deleted when full
      proxy = nullptr;
    }
  });
  std::thread documents([&] {
    for (int i = 0; i < kRounds; ++i) {
      auto document = std::make_unique<N::ADocument>(N::AString(L"doc"));
      auto proxy = gcnew<P::DocumentProxy>(document.get());
      proxy->getConstDocAccess();  // now the proxy owns something and goes to the finalizer with its link
      proxy = nullptr;
      document.reset();  // the target dies while the finalizer may be dropping the link to it
    }
  });
  std::thread shutdown([&] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
    while (std::chrono::steady_clock::now() < until) app->drainHospice();
    app.reset();
    appGone = true;
  });
  owners.join();
  documents.join();
  shutdown.join();
  System::GC::WaitForPendingFinalizers();
  EXPECT_TRUE(appGone);
  EXPECT_EQ(Census::alive, start);
}

// Statics that still hold proxies, and finalizers still queued, don't stop the process from exiting cleanly.
TEST(ProxyConcurrencyDeathTest, ExitWithProxiesHeldByStaticsAndPendingFinalizers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static auto* app = new N::TessaryApplication({.hospiceSlots = 2});
        static Ref<WidgetProxy> held = WidgetProxy::make(1);
        static Widget target;
        static Ref<WidgetProxy> referencing = gcnew<WidgetProxy>(&target);
        for (int i = 0; i < 100; ++i) WidgetProxy::make(i);  // queued for finalization
        (void)app;
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

namespace {

using Saving = System::EventHandler<P::DocumentSavingEventArgsProxy>;

// A handler that opens an edit scope, gives it to an owning proxy, adds an element and drops the proxy without
// Dispose, so that the model's thread closes the scope's transaction while the finalizer releases the scope.
// With free slots the scope waits in the hospice; with none, the finalizer thread deletes it at once.
class DroppedEditScopes : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    N::TessaryAPILinkBinder::setAPIEnabled(true);
    document = app.createDocument(N::AString(L"Tower"));
    app.saveDocumentAs(document, N::AString(L"/projects/Tower.model"));
    P::InternalAPITypeConverter::NativeToManaged(&app, application);
  }

  N::TessaryApplication app{{.hospiceSlots = GetParam()}};
  N::IncrementAPICallDepth insideTheAPI;
  N::ADocument* document = nullptr;
  Ref<P::ApplicationProxy> application;
};

TEST_P(DroppedEditScopes, RaceNothingWhileTheModelClosesTheirTransactions) {
  const std::int64_t live = N::AObject::liveCount();
  std::size_t added = 0;
  application->add_DocumentSaving(Saving{[&](Ref<System::Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    auto* native = new N::EditScope(document, N::AString(L"Annotate"));
    auto scope = gcnew<P::EditScopeProxy>(native, true);
    native->start();
    document->newElement(N::AString(L"Note"));
    ++added;
  }});
  for (int save = 0; save < 300; ++save)
    ASSERT_EQ(app.saveDocument(document), N::TessaryAPIEventStatus::Succeeded) << "save " << save;
  System::GC::WaitForPendingFinalizers();
  app.drainHospice();

  EXPECT_EQ(added, 300u);
  EXPECT_FALSE(document->isModifiable()) << "every transaction left open was closed";
  EXPECT_LE(document->elementCount(), added);
  if (GetParam() > 0) {
    EXPECT_EQ(document->elementCount(), added) << "each scope lived until its commit";
  }
  EXPECT_EQ(N::AObject::liveCount(), live + static_cast<std::int64_t>(document->elementCount()));
}

// Disposing a scope is an act on the model, not only a release: one disposed inside a handler rolls back there and
// then, before the handler's safety scope could commit it.
TEST_P(DroppedEditScopes, AScopeDisposedInAHandlerRollsBackAtOnce) {
  bool transaction = true;
  std::vector<N::ElementId> added;
  application->add_DocumentSaving(Saving{[&](Ref<System::Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    Ref<System::IDisposable> scope;
    if (transaction) {
      auto* native = new N::Transaction(document, N::AString(L"Annotate"));
      scope = gcnew<P::TransactionProxy>(native, true);
      native->start();
    } else {
      auto* native = new N::EditScope(document, N::AString(L"Annotate"));
      scope = gcnew<P::EditScopeProxy>(native, true);
      native->start();
    }
    added.push_back(document->newElement(N::AString(L"Note"))->getId());
    scope->Dispose();
    EXPECT_FALSE(document->isModifiable()) << "rolled back by Dispose";
  }});
  for (bool kind : {true, false}) {
    transaction = kind;
    ASSERT_EQ(app.saveDocument(document), N::TessaryAPIEventStatus::Succeeded);
    EXPECT_EQ(document->getElement(added.back()), nullptr) << (kind ? "transaction" : "edit scope");
  }
}

INSTANTIATE_TEST_SUITE_P(Hospice, DroppedEditScopes, ::testing::Values(std::size_t{1024}, std::size_t{0}),
                         [](const auto& info) { return info.param > 0 ? "WithFreeSlots" : "Full"; });

}  // namespace
