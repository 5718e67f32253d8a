#include "tessary/native/fundil/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/events/ObserverTable.h"
#include "tessary/native/fundil/events/SelfRegisteringEventObserver.h"

namespace Norvale::Tessary::Native {
namespace {

struct Ping : MutableEvent {
  static EventDispatcher<MutableEventPolicy>& getDispatcherStatic() {
    static EventDispatcher<MutableEventPolicy> dispatcher;
    return dispatcher;
  }
  int depth = 0;
};

std::vector<std::string> calls;

class Recorder : public SelfRegisteringEventObserver<Ping> {
 public:
  Recorder(std::string name, std::function<void(Ping&)> body = {}, const AObject* onlyFrom = nullptr)
      : SelfRegisteringEventObserver(onlyFrom), name_(std::move(name)), body_(std::move(body)) {}
  ~Recorder() override { ++destroyed; }
  AString getName() const override { return AString(name_); }
  void handleEvent(Ping& ping) override {
    calls.push_back(name_ + "@" + std::to_string(ping.depth));
    if (body_) body_(ping);
    ++completed;  // the observer is used after its body, as the proxy observers are
  }
  int completed = 0;
  static inline int destroyed = 0;

 private:
  std::string name_;
  std::function<void(Ping&)> body_;
};

Recorder* file(ObserverTable& table, std::string name, std::function<void(Ping&)> body = {}) {
  auto* recorder = new Recorder(std::move(name), std::move(body));
  Owner<EventObserver<MutableEventPolicy>> holder(recorder);
  table.setObserver(holder);
  EXPECT_FALSE(holder);
  return recorder;
}

void raise(int depth = 0, const AObject* raiser = nullptr) {
  Ping ping;
  ping.depth = depth;
  Ping::getDispatcherStatic().raise(ping, raiser);
}

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    Recorder::destroyed = 0;
  }
  void TearDown() override { EXPECT_EQ(Ping::getDispatcherStatic().observerCount(), 0u); }
};

TEST_F(EventDispatcherTest, CallsObserversInRegistrationOrderAndTableOwnsThem) {
  {
    ObserverTable table;
    file(table, "a");
    file(table, "b");
    EXPECT_EQ(Ping::getDispatcherStatic().observerCount(), 2u);
    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a@0", "b@0"}));
    EXPECT_NE(table.getObserver(AString(L"a")), nullptr);
    EXPECT_EQ(table.getObserver(AString(L"c")), nullptr);
    EXPECT_TRUE(table.releaseObserver(AString(L"a")));
    EXPECT_FALSE(table.releaseObserver(AString(L"a")));
    EXPECT_EQ(Recorder::destroyed, 1);
  }
  EXPECT_EQ(Recorder::destroyed, 2);  // the table destroyed the rest, and they unregistered
}

TEST_F(EventDispatcherTest, ObserverFiledUnderATakenNameReplacesTheOldOne) {
  ObserverTable table;
  file(table, "a");
  Recorder* second = file(table, "a");
  EXPECT_EQ(Recorder::destroyed, 1);
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.getObserver(AString(L"a")), second);
  raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"a@0"}));
}

TEST_F(EventDispatcherTest, ObserverRegisteredDuringARaiseWaitsForTheNextRaise) {
  ObserverTable table;
  file(table, "first", [&](Ping& ping) {
    if (ping.depth == 0 && !table.getObserver(AString(L"late"))) file(table, "late");
  });
  raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first@0"}));
  calls.clear();
  raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first@0", "late@0"}));
}

// Each case releases observers from the first one's handler; the released ones are never called again, and
// nothing is destroyed before the raise is over.
struct ReleaseCase {
  const char* name;
  std::function<void(ObserverTable&)> release;
  std::vector<std::string> calledDuringRaise;
};

TEST_F(EventDispatcherTest, ObserverReleasedDuringARaiseIsNeverCalledAgain) {
  const ReleaseCase cases[] = {
      {"later one", [](ObserverTable& t) { t.releaseObserver(AString(L"c")); }, {"a@0", "b@0"}},
      {"itself", [](ObserverTable& t) { t.releaseObserver(AString(L"a")); }, {"a@0", "b@0", "c@0"}},
      {"whole table", [](ObserverTable& t) { t.releaseAll(); }, {"a@0"}},
  };
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    Recorder::destroyed = 0;
    ObserverTable table;
    bool first = true;
    Recorder* a = file(table, "a", [&](Ping&) {
      if (!std::exchange(first, false)) return;
      c.release(table);
      EXPECT_EQ(Recorder::destroyed, 0);
    });
    file(table, "b");
    file(table, "c");
    raise();
    EXPECT_EQ(calls, c.calledDuringRaise);
    EXPECT_EQ(Recorder::destroyed, 4 - static_cast<int>(table.size()) - 1);
    if (table.getObserver(AString(L"a"))) {
      EXPECT_EQ(a->completed, 1);
    }
    calls.clear();
    raise();
    EXPECT_EQ(calls.size(), table.size());
    table.releaseAll();
  }
}

TEST_F(EventDispatcherTest, ObserverDeletedOutrightDuringARaiseIsSkipped) {
  std::unique_ptr<Recorder> victim;
  Recorder killer("killer", [&](Ping&) { victim.reset(); });
  victim = std::make_unique<Recorder>("victim");  // registered after the killer
  raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"killer@0"}));
}

TEST_F(EventDispatcherTest, RaiseMayBeReenteredFromAnObserver) {
  ObserverTable table;
  Recorder* a = file(table, "a", [](Ping& ping) {
    if (ping.depth < 2) raise(ping.depth + 1);
  });
  file(table, "b");
  raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"a@0", "a@1", "a@2", "b@2", "b@1", "b@0"}));
  EXPECT_EQ(a->completed, 3);
}

TEST_F(EventDispatcherTest, ReleasedObserverOutlivesNestedRaisesUntilTheOutermostEnds) {
  ObserverTable table;
  file(table, "a", [&](Ping& ping) {
    if (ping.depth == 0) {
      raise(1);
      return;
    }
    table.releaseObserver(AString(L"a"));  // inside the nested raise
  });
  raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"a@0", "a@1"}));
  EXPECT_EQ(Recorder::destroyed, 1);
}

TEST_F(EventDispatcherTest, ExceptionFromAnObserverEndsTheRaiseAndLeavesTheDispatcherUsable) {
  ObserverTable table;
  file(table, "thrower", [&](Ping& ping) {
    if (ping.depth == 0) {
      table.releaseObserver(AString(L"next"));
      throw InvalidOperationException(here(), "no");
    }
  });
  file(table, "next");
  EXPECT_THROW(raise(), InvalidOperationException);
  EXPECT_EQ(Recorder::destroyed, 1);  // the deferred release still happened
  calls.clear();
  raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"thrower@1"}));
}

TEST_F(EventDispatcherTest, RegisteringTheSamePairTwiceIsRefused) {
  Recorder recorder("r");
  EXPECT_THROW(Ping::getDispatcherStatic().registerObserver(recorder.getObserverId(), &recorder), ArgumentException);
  EXPECT_TRUE(Ping::getDispatcherStatic().isRegistered(recorder.getObserverId(), &recorder));
  EXPECT_FALSE(Ping::getDispatcherStatic().unregisterObserver(ObserverId::generateGenericObserverId(), &recorder));
  EXPECT_NE(ObserverId::generateGenericObserverId(), ObserverId::generateGenericObserverId());
  EXPECT_FALSE(ObserverId().isValid());
}

// Observers of one raiser are never looked at by the raises of another; those of every raiser hear all, and each
// raise keeps the order of registration across both, also after removals from the middle.
TEST_F(EventDispatcherTest, ARaiseReachesOnlyItsOwnRaisersObserversAndThoseOfEveryRaiserInOrder) {
  struct Raiser : AObject {
  } first, second;
  std::unique_ptr<Recorder> dropped;
  int secondCalls = 0;
  Recorder all1("all1");
  Recorder first1("first1", {}, &first);
  Recorder second1(
      "second1", [&](Ping&) { ++secondCalls; }, &second);
  dropped = std::make_unique<Recorder>("dropped", nullptr, &first);
  Recorder all2("all2", [&](Ping&) { dropped.reset(); });
  Recorder first2("first2", {}, &first);

  raise(0, &first);
  EXPECT_EQ(calls, (std::vector<std::string>{"all1@0", "first1@0", "dropped@0", "all2@0", "first2@0"}));
  calls.clear();
  raise(1, &first);
  EXPECT_EQ(calls, (std::vector<std::string>{"all1@1", "first1@1", "all2@1", "first2@1"}));
  calls.clear();
  raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"all1@2", "all2@2"})) << "a raise with no raiser reaches no raiser's";
  EXPECT_EQ(secondCalls, 0);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
