#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <utility>

#include "proxy/Widgets.h"
#include "support/AllocationCounter.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"

using namespace Widgets;
using System::gcnew;
using System::Ref;
namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;

namespace {

constexpr const char* kManagedInvalid = "The managed object is not valid.";
constexpr const char* kReferencedInvalid =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its "
    "creation was undone.";

std::string invalidObjectText(const std::function<void()>& access) {
  try {
    access();
  } catch (const P::InvalidObjectExceptionProxy& e) {
    return e.get_Message().toUtf8();
  }
  return "no exception";
}

// Collects a proxy: drops the last reference and waits for the finalizer thread.
template <class T>
void collect(Ref<T>& proxy) {
  proxy = nullptr;
  System::GC::WaitForPendingFinalizers();
}

class ProxyLifetime : public ::testing::Test {
 protected:
  void SetUp() override { start = Census::alive; }
  void TearDown() override {
    N::DiscardedObjectsHospice::setFreeObjectsAfterHospiceDestroyed(true);
    EXPECT_EQ(Census::alive, start) << "a native object leaked or was deleted twice";
  }
  int start = 0;
};

}  // namespace

TEST_F(ProxyLifetime, EachStateHasItsOwnMessage) {
  Widget living;
  auto referencing = gcnew<WidgetProxy>(&living);
  referencing->Dispose();

  auto dying = std::make_unique<Widget>();
  auto dangling = gcnew<WidgetProxy>(dying.get(), false);
  dying.reset();

  auto owning = WidgetProxy::make(3);
  owning->Dispose();

  auto setting = gcnew<SettingProxy>(new Setting);
  setting->Dispose();
  Setting notOwned;
  auto neverOwned = gcnew<SettingProxy>(&notOwned, false);

  struct Case {
    const char* state;
    std::function<void()> access;
    std::string message;
  } cases[] = {
      {"referencing, disposed", [&] { referencing->getValidObject(); }, kManagedInvalid},
      {"referencing, target deleted", [&] { dangling->getValidObject(); }, kReferencedInvalid},
      {"owning, disposed", [&] { owning->getValidObject(); }, kManagedInvalid},
      {"owned-only, disposed", [&] { setting->getValidObject(); }, "Cannot access disposed object of type Setting."},
      {"owned-only, built not owning", [&] { neverOwned->getValidObject(); },
       "Cannot access disposed object of type Setting."},
  };
  for (const Case& c : cases) EXPECT_EQ(invalidObjectText(c.access), c.message) << c.state;

  for (auto proxy : {referencing, dangling, owning}) EXPECT_FALSE(proxy->get_IsValidObject());
  EXPECT_FALSE(setting->get_IsValidObject());
  EXPECT_FALSE(neverOwned->get_IsValidObject());
  dangling->Dispose();  // a dangling proxy can still be disposed
}

TEST_F(ProxyLifetime, DisposeDeletesOnlyWhatIsOwned) {
  Widget shared(5);
  auto first = gcnew<WidgetProxy>(&shared);
  auto second = gcnew<WidgetProxy>(&shared, false);
  first->Dispose();
  first->Dispose();  // no further effect
  EXPECT_EQ(second->getValidObject()->getValue(), 5);
  EXPECT_FALSE(first->Equals(second)) << "two proxies of one object are two objects";

  int before = Census::alive;
  auto owning = WidgetProxy::make(1);
  EXPECT_TRUE(owning->get_IsValidObject());
  owning->Dispose();
  owning->Dispose();
  EXPECT_EQ(Census::alive, before);
}

// A hand-written proxy whose ownership of its widget is settled after construction.
class Holder : public P::APIObjectProxy {
 public:
  Holder(Widget* widget, bool autoDestruct) : APIObjectProxy(widget, autoDestruct) {}
  explicit Holder(P::NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}
};

TEST_F(ProxyLifetime, AutoDestructSettledLateDecidesWhetherTheObjectIsDeleted) {
  int before = Census::alive;
  auto taking = gcnew<Holder>(new Widget, false);
  taking->setAutoDestruct(true);
  EXPECT_TRUE(taking->getAutoDestruct());
  taking->Dispose();
  EXPECT_EQ(Census::alive, before) << "taken over, so deleted";

  auto* widget = new Widget;
  auto giving = gcnew<Holder>(widget, true);
  giving->setAutoDestruct(false);
  collect(giving);
  EXPECT_EQ(Census::alive, before + 1) << "given up, so left alone by the finalizer";
  delete widget;
}

// An add-in class whose own constructor fails once its proxy base is complete.
template <class Base>
class FailsAfterItsBase : public Base {
 public:
  template <class... A>
  explicit FailsAfterItsBase(A&&... arguments) : Base(std::forward<A>(arguments)...) {
    throw std::runtime_error("the add-in's own part failed");
  }
};

TEST_F(ProxyLifetime, AFailedAddInConstructorLeavesTheObjectItsBaseOwnedToNobody) {
  struct Case {
    const char* shape;
    std::function<void(Widget*)> construct;
    bool owned;
  };
  const Case cases[] = {
      {"weak-or-owned, owning", [](Widget* w) { gcnew<FailsAfterItsBase<WidgetProxy>>(w, true); }, true},
      {"weak-or-owned, referencing", [](Widget* w) { gcnew<FailsAfterItsBase<WidgetProxy>>(w, false); }, false},
      {"derived, owning", [](Widget* w) { gcnew<FailsAfterItsBase<GadgetProxy>>(static_cast<Gadget*>(w), true); },
       true},
      {"hand-written, destructing", [](Widget* w) { gcnew<FailsAfterItsBase<Holder>>(w, true); }, true},
      {"hand-written, not destructing", [](Widget* w) { gcnew<FailsAfterItsBase<Holder>>(w, false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    auto* widget = new Gadget;
    EXPECT_THROW(c.construct(widget), std::runtime_error);
    System::GC::WaitForPendingFinalizers();
    EXPECT_EQ(Census::alive, start + (c.owned ? 0 : 1)) << "what the base owned is deleted, nothing else";
    if (!c.owned) delete widget;
  }
  EXPECT_THROW(gcnew<FailsAfterItsBase<SettingProxy>>(new Setting(3)), std::runtime_error);
  EXPECT_EQ(Census::alive, start) << "owned-only";
}

TEST_F(ProxyLifetime, NullNativeObjectIsRefusedByName) {
  try {
    gcnew<WidgetProxy>(nullptr, true);
    FAIL() << "no exception";
  } catch (const P::ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(e.get_ParamName(), "object");
    EXPECT_EQ(e.get_FunctionId().get_Name(), "Norvale::Tessary::Proxy::DB::WidgetProxy::WidgetProxy");
  }
  EXPECT_THROW(gcnew<SettingProxy>(nullptr, false), P::ArgumentNullExceptionProxy);
}

namespace {
// An add-in's class on a proxy, with data of its own and a second interface, so that its runtime object stands
// elsewhere than in the proxy classes alone.
struct AnnotatedWidget : P::WidgetProxy, System::EventArgs {
  using WidgetProxy::WidgetProxy;
  double weights[3] = {1, 2, 3};
};
}  // namespace

// The shell counts a receiver through the offset its proxy base keeps; it must find the same object that the
// language's cast does, in every complete class.
TEST_F(ProxyLifetime, TheRuntimeObjectIsFoundWhereverTheCompleteClassPutsIt) {
  Widget widget;
  Gadget gadget;
  const Ref<P::WidgetProxy> proxies[] = {gcnew<P::WidgetProxy>(&widget), gcnew<P::GadgetProxy>(&gadget),
                                         gcnew<AnnotatedWidget>(&widget),
                                         Ref<P::WidgetProxy>::share(&P::nullReceiverFor<P::WidgetProxy>(nullptr))};
  for (const auto& proxy : proxies) EXPECT_EQ(&proxy->runtimeObject(), static_cast<const System::Object*>(proxy.get()));
}

TEST_F(ProxyLifetime, DerivedAccessorGivesNullForAnotherClass) {
  Widget plain;
  Gadget gadget;
  auto proxy = gcnew<GadgetProxy>(&gadget);
  proxy->pointAt(&plain);
  EXPECT_EQ(proxy->getNativeObjectAsGadget(), nullptr);
  EXPECT_EQ(proxy->getNativeObjectAsWidget(), &plain);
  EXPECT_EQ(gcnew<GadgetProxy>(&gadget)->getNativeObjectAsGadget()->getTeeth(), 12);
}

TEST_F(ProxyLifetime, NullReceiverOutsideAShellIsANullReference) {
  Ref<GadgetProxy> none;
  EXPECT_THROW(none->get_IsValidObject(), System::NullReferenceException);
  EXPECT_THROW(none->Dispose(), System::NullReferenceException);
  EXPECT_TRUE(none->isNullReceiver());
}

// Every branch of the finalizer rule, each on the real finalizer thread.
TEST_F(ProxyLifetime, FinalizerHandsOverToTheRunningApplication) {
  N::TessaryApplication app({.hospiceSlots = 1});
  auto& hospice = app.getDiscardedObjectsHospice();
  int before = Census::alive;

  auto kept = WidgetProxy::make(1);
  collect(kept);
  EXPECT_EQ(hospice.count(), 1);
  EXPECT_EQ(Census::alive, before + 1) << "not deleted on the finalizer thread";

  auto overflow = WidgetProxy::make(2);  // no free slot: deleted at once, on the finalizer thread
  std::thread::id finalizer;
  collect(overflow);
  EXPECT_EQ(hospice.count(), 1);
  EXPECT_EQ(Census::alive, before + 1);
  finalizer = Census::lastDeletedOn;
  EXPECT_NE(finalizer, std::this_thread::get_id());

  EXPECT_EQ(app.drainHospice(), 1u);
  EXPECT_EQ(Census::alive, before);
  EXPECT_EQ(hospice.count(), 0);
}

// An application can't wait in its own hospice: draining would free it while it drains. One whose owning proxy
// was dropped without Dispose stays with the host that runs it.
TEST_F(ProxyLifetime, TheRunningApplicationIsNeverHandedToItsOwnHospice) {
  auto* app = new N::TessaryApplication({.hospiceSlots = 4});
  auto proxy = gcnew<P::ApplicationProxy>(app, true);
  collect(proxy);
  EXPECT_EQ(app->getDiscardedObjectsHospice().count(), 0);
  EXPECT_EQ(app->drainHospice(), 0u);
  EXPECT_EQ(N::TessaryApplication::Lease().application(), app) << "still running";
  delete app;
}

TEST_F(ProxyLifetime, FinalizerWithoutApplicationFollowsTheHospicePolicy) {
  int before = Census::alive;
  auto freed = gcnew<SettingProxy>(new Setting);
  collect(freed);
  EXPECT_EQ(Census::alive, before);

  N::DiscardedObjectsHospice::setFreeObjectsAfterHospiceDestroyed(false);
  auto* orphan = new Widget;
  auto left = gcnew<WidgetProxy>(orphan, true);
  collect(left);
  EXPECT_EQ(Census::alive, before + 1) << "nobody may free it";
  delete orphan;
}

// The application frees what finalizers handed over on its model's thread, once no native operation runs there:
// the outermost member call's return is such a point; a member call on another thread is not.
TEST_F(ProxyLifetime, TheOutermostMemberCallOnTheModelsThreadFreesTheHospice) {
  N::TessaryApplication app({.hospiceSlots = 4});
  auto& hospice = app.getDiscardedObjectsHospice();
  auto caller = WidgetProxy::make(2);
  auto dropped = WidgetProxy::make(1);
  collect(dropped);
  ASSERT_EQ(hospice.count(), 1);

  std::thread([&] { EXPECT_EQ(caller->get_Value(), 2); }).join();
  EXPECT_EQ(hospice.count(), 1) << "freed off the model's thread";

  EXPECT_EQ(caller->get_Value(), 2);
  EXPECT_EQ(hospice.count(), 0);
  EXPECT_EQ(Census::alive, start + 1);
  EXPECT_EQ(Census::lastDeletedOn.load(), std::this_thread::get_id());
  caller->Dispose();
}

TEST_F(ProxyLifetime, DisposedProxiesAreNeverFinalized) {
  N::TessaryApplication app({.hospiceSlots = 4});
  auto proxy = WidgetProxy::make(1);
  proxy->Dispose();
  collect(proxy);
  EXPECT_EQ(app.getDiscardedObjectsHospice().count(), 0);
  EXPECT_EQ(System::GC::PendingFinalizers(), 0u);
}

TEST_F(ProxyLifetime, TheHandOverAllocatesNothing) {
  if (!AllocationCounter::available()) GTEST_SKIP() << "the sanitizers own the allocator";
  N::TessaryApplication app({.hospiceSlots = 1});
  auto* kept = new Widget;
  auto* overflow = new Widget;
  AllocationCounter::start();
  app.getDiscardedObjectsHospice().addOne(kept);
  app.getDiscardedObjectsHospice().addOne(overflow);  // no slot: deleted at once
  app.getDiscardedObjectsHospice().addOne<Widget>(nullptr);
  EXPECT_EQ(AllocationCounter::count(), 0);
  EXPECT_EQ(app.getDiscardedObjectsHospice().count(), 1);
}

namespace {

// Notes whether the hospice could be entered from another thread while the object was being deleted. The
// other thread is left to finish on its own, so a held section makes the check fail instead of hang.
struct Witness {
  explicit Witness(N::DiscardedObjectsHospice& hospice) : hospice(hospice) {}
  ~Witness() {
    std::promise<void> done;
    entered = done.get_future();
    std::thread([&hospice = hospice, done = std::move(done)]() mutable {
      hospice.count();
      done.set_value();
    }).detach();
    freeDuringDelete = entered.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    ++deletions;
  }
  N::DiscardedObjectsHospice& hospice;
  static inline std::future<void> entered;
  static inline bool freeDuringDelete = false;
  static inline int deletions = 0;
};

}  // namespace

TEST_F(ProxyLifetime, AFullHospiceDeletesOutsideItsLockAndARecordFreesOnlyItsObject) {
  Witness::deletions = 0;
  Witness::freeDuringDelete = false;
  N::DiscardedObjectsHospice hospice(0);
  hospice.addOne(new Witness(hospice));
  EXPECT_EQ(Witness::deletions, 1);
  EXPECT_TRUE(Witness::freeDuringDelete) << "the object was deleted inside the critical section";
  Witness::entered.wait();  // the other thread is done with the hospice
  EXPECT_EQ(hospice.count(), 0);

  // A record in storage that isn't the heap's: destroying it deletes the widget once and frees nothing.
  alignas(N::MostlyDeadType<Widget>) unsigned char storage[N::DiscardedObjectsHospice::kRecordSize];
  const int before = Census::alive;
  N::MostlyDeadObject* record = new (storage) N::MostlyDeadType<Widget>(new Widget);
  EXPECT_EQ(Census::alive, before + 1);
  delete record;
  EXPECT_EQ(Census::alive, before);
}
