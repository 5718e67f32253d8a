#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "proxy/Widgets.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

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
  auto app = std::make_unique<N::TessaryApplication>(
      N::ApplicationSettings{.hospiceSlots = 8, .drainInterval = std::chrono::milliseconds(1)});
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
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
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
