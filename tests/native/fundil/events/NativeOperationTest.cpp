#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>

#include "native/fundil/TestSupport.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace Norvale::Tessary::Native {
namespace {

struct Tracked {
  static inline std::atomic<int> alive{0};
  Tracked() { ++alive; }
  ~Tracked() { --alive; }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
};

// What an add-in does from inside a bridge slot: disposes an object that native code may still hold.
void disposeFromSlot() {
  QuietPointHold slot;
  retireAfterOperation(std::make_unique<Tracked>());
}

std::atomic<int> quietPointWorkRuns{0};
bool countQuietPointWork() noexcept {
  ++quietPointWorkRuns;
  return true;
}

class NativeOperationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reachQuietPointNow();
    Tracked::alive = 0;
    quietPointWorkRuns = 0;
  }
  void TearDown() override {
    setQuietPointWork(nullptr);
    reachQuietPointNow();
  }
};

TEST_F(NativeOperationTest, WhatIsRetiredInsideAnyOperationWaitsForTheOutermostEnd) {
  {
    NativeOperationScope outer;
    {
      NativeOperationScope inner;
      retireAfterOperation(std::make_unique<Tracked>());
    }
    EXPECT_EQ(Tracked::alive, 1) << "an inner end is no quiet point";
    disposeFromSlot();
    EXPECT_EQ(Tracked::alive, 2) << "neither is a bridge slot's";
  }
  EXPECT_EQ(Tracked::alive, 0);
  retireAfterOperation(std::make_unique<Tracked>());
  EXPECT_EQ(Tracked::alive, 0) << "outside every operation the object goes at once";
}

TEST_F(NativeOperationTest, DestructorsThatRetireMoreAreFreedInTheSameQuietPoint) {
  struct Chain {
    explicit Chain(int left) : left(left) {}
    ~Chain() {
      if (left > 0)
        retireAfterOperation(std::make_unique<Chain>(left - 1));
      else
        ++Tracked::alive;  // the last link went, inside the same quiet point
    }
    int left;
  };
  {
    NativeOperationScope operation;
    retireAfterOperation(std::make_unique<Chain>(3));
  }
  EXPECT_EQ(Tracked::alive, 1);
}

// A host thread that only receives callbacks: the native operation that called the add-in is the thread's
// outermost, and its end frees what the add-in disposed there, every time.
TEST_F(NativeOperationTest, ACallbackOnlyHostThreadFreesWhatAddInsDisposeAtEachCallOut) {
  int mostAlive = 0;
  std::thread host([&] {
    for (int i = 0; i < 1000; ++i) {
      {
        NativeOperationScope callOut;
        disposeFromSlot();
      }
      mostAlive = std::max(mostAlive, Tracked::alive.load());
    }
  });
  host.join();
  EXPECT_EQ(mostAlive, 0);
}

// A host that calls a bridge directly, with no operation around it, marks its own quiet point.
TEST_F(NativeOperationTest, AHostWithNoOperationMarksItsQuietPoint) {
  disposeFromSlot();
  EXPECT_EQ(Tracked::alive, 1);
  {
    NativeOperationScope operation;
    EXPECT_EQ(reachQuietPointNow(), 0u) << "no quiet point while an operation is open";
  }
  disposeFromSlot();
  EXPECT_EQ(reachQuietPointNow(), 1u);
  EXPECT_EQ(Tracked::alive, 0);
}

// A thread that ends with retired objects frees them and leaves nothing raised behind: later quiet points on
// other threads run the requested work once, not at every outermost end.
TEST_F(NativeOperationTest, AThreadThatEndsWithRetiredObjectsLeavesNoCountRaised) {
  std::thread([] { disposeFromSlot(); }).join();
  EXPECT_EQ(Tracked::alive, 0);
  setQuietPointWork(&countQuietPointWork);
  requestQuietPoint();
  for (int i = 0; i < 100; ++i) NativeOperationScope memberCall;
  EXPECT_EQ(quietPointWorkRuns, 1);
}

// Another thread's quiet point takes the shared request between this thread's retiring and its outermost end;
// this thread's end still frees what it retired.
TEST_F(NativeOperationTest, AnotherThreadTakingTheRequestNeverCostsThisThreadItsQuietPoint) {
  setQuietPointWork(&countQuietPointWork);
  std::latch retired(1), taken(1);
  int aliveAfter = -1;
  std::thread host([&] {
    {
      NativeOperationScope callOut;
      disposeFromSlot();
      requestQuietPoint();
      retired.count_down();
      taken.wait();
    }
    aliveAfter = Tracked::alive;
  });
  retired.wait();
  reachQuietPointNow();  // this thread's quiet point clears the request
  taken.count_down();
  host.join();
  EXPECT_EQ(aliveAfter, 0);
}

// The depths count per thread: a callback running on one thread makes no call valid on another, and threads
// that enter and leave side by side lose no count.
TEST_F(NativeOperationTest, DepthsArePerThread) {
  APICallDepthManager& depths = APICallDepthManager::getOrCreate();
  std::latch inside(1), checked(1);
  std::thread host([&] {
    IncrementAPICallDepth api;
    IncrementEventExecutingDepth event;
    inside.count_down();
    checked.wait();
  });
  inside.wait();
  EXPECT_FALSE(depths.isTessaryInAPIMode());
  EXPECT_FALSE(depths.isExecutingEvent());
  checked.count_down();
  host.join();

  auto churn = [] {
    for (int i = 0; i < 100000; ++i) {
      IncrementAPICallDepth api;
      IncrementEventExecutingDepth event;
    }
  };
  std::thread a(churn), b(churn);
  a.join();
  b.join();
  EXPECT_EQ(depths.getAPICallDepth(), 0);
  EXPECT_EQ(depths.getEventExecutingDepth(), 0);
}

TEST_F(NativeOperationTest, ADepthCantFallBelowZero) {
  APICallDepthManager& depths = APICallDepthManager::getOrCreate();
  EXPECT_EQ(Testing::crashTextOf([&] { depths.decrementAPICallDepth(); }), "The API call depth fell below zero");
  EXPECT_EQ(Testing::crashTextOf([&] { depths.decrementEventExecutingDepth(); }),
            "The event executing depth fell below zero");
  EXPECT_EQ(depths.getAPICallDepth(), 0);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
