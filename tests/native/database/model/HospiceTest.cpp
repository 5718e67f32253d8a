#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "native/database/ModelTestSupport.h"

namespace Norvale::Tessary::Native {
namespace {

// Notes the order in which objects are freed; an object may act as it dies, as native objects do.
struct Tracked {
  explicit Tracked(int id, std::function<void()> dying = {}) : id(id), dying(std::move(dying)) {}
  ~Tracked() {
    freed.push_back(id);
    if (dying) dying();
  }
  int id;
  std::function<void()> dying;
  static inline std::vector<int> freed;
};

class DiscardedObjectsHospiceTest : public ::testing::Test {
 protected:
  void SetUp() override { Tracked::freed.clear(); }
};

TEST_F(DiscardedObjectsHospiceTest, DrainsOldestFirstAcrossTheRingAndAFullOneFreesAtOnce) {
  DiscardedObjectsHospice hospice(3);
  hospice.addOne(new Tracked(1));
  hospice.addOne(new Tracked(2));
  EXPECT_EQ(hospice.drain(), 2u);
  for (int id : {3, 4, 5}) hospice.addOne(new Tracked(id));  // past the ring's end, onto the slots just freed
  hospice.addOne(new Tracked(6));                            // no slot left
  EXPECT_EQ(Tracked::freed, (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(hospice.count(), 3);
  EXPECT_EQ(hospice.drain(), 3u);
  EXPECT_EQ(Tracked::freed, (std::vector<int>{1, 2, 6, 3, 4, 5}));
  EXPECT_EQ(hospice.count(), 0);
  EXPECT_EQ(hospice.drain(), 0u);
}

// What a dying object hands over waits for the next drain, so that a drain ends even if every object does so.
TEST_F(DiscardedObjectsHospiceTest, ObjectsHandedOverDuringADrainWaitForTheNext) {
  DiscardedObjectsHospice hospice(2);
  hospice.addOne(new Tracked(1, [&] { hospice.addOne(new Tracked(2)); }));
  EXPECT_EQ(hospice.drain(), 1u);
  EXPECT_EQ(hospice.count(), 1);
  EXPECT_EQ(hospice.drain(), 1u);
  EXPECT_EQ(Tracked::freed, (std::vector<int>{1, 2}));
}

// A finalizer's lease keeps an ending application whole until the lease ends: what it hands over meanwhile is
// freed by the end's drain, not leaked, and a lease taken once the end began finds no application.
TEST_F(DiscardedObjectsHospiceTest, AnEndingApplicationWaitsForItsLeases) {
  auto app = std::make_unique<TessaryApplication>(Testing::quietApplication());
  EXPECT_THROW(TessaryApplication{}, std::logic_error) << "one application at a time";
  TessaryApplication* running = app.get();
  std::promise<void> leased;
  std::promise<void> handOver;
  std::atomic<bool> ended{false};
  std::thread finalizer([&] {
    TessaryApplication::Lease lease;
    EXPECT_EQ(lease.application(), running);
    leased.set_value();
    handOver.get_future().wait();
    if (ended) FAIL() << "ended while leased";  // touching it now would be the fault itself
    lease.application()->getDiscardedObjectsHospice().addOne(new Tracked(1));
  });
  leased.get_future().wait();
  std::thread model([&] {
    app.reset();
    ended = true;
  });
  while (TessaryApplication::getApplication_() != nullptr) std::this_thread::yield();
  EXPECT_EQ(TessaryApplication::Lease().application(), nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(ended) << "the end waits for the lease";

  handOver.set_value();
  finalizer.join();
  model.join();
  EXPECT_TRUE(ended);
  EXPECT_EQ(Tracked::freed, std::vector<int>{1}) << "freed as the application ended";
}

}  // namespace
}  // namespace Norvale::Tessary::Native
