#include <gtest/gtest.h>

#include <functional>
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

}  // namespace
}  // namespace Norvale::Tessary::Native
