#include "tessary/native/fundil/containers/Owner.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

namespace Norvale::Tessary::Native {
namespace {

using Testing::DerivedTracked;
using Testing::Tracked;

static_assert(std::is_base_of_v<std::exception, DualOwnership>);
static_assert(!std::is_constructible_v<Owner<Tracked>, const Owner<Tracked>&>);
static_assert(std::is_constructible_v<Owner<Tracked>, Owner<DerivedTracked>&>);
static_assert(!std::is_constructible_v<Owner<DerivedTracked>, Owner<Tracked>&>);

class OwnerTest : public ::testing::Test {
 protected:
  void SetUp() override { Tracked::reset(); }
  void TearDown() override { EXPECT_EQ(Tracked::live, 0); }
};

TEST_F(OwnerTest, TransfersFromNonConstSourcesIncludingDerivedOnes) {
  Owner<DerivedTracked> derived = makeOwner<DerivedTracked>(4);
  Tracked* object = derived.get();
  Owner<Tracked> base = derived;
  EXPECT_FALSE(derived);
  EXPECT_EQ(base.get(), object);
  EXPECT_EQ(base->value, 4);

  Owner<Tracked> other = makeOwner<Tracked>(1);
  other = base;  // deletes the object other held, through the virtual destructor
  EXPECT_FALSE(base);
  EXPECT_EQ(other.get(), object);
  EXPECT_EQ(Tracked::live, 1);
  Owner<Tracked>& same = other;
  other = same;
  EXPECT_EQ(other.get(), object);
}

TEST_F(OwnerTest, AcquireReplacesAndDeletesTheOldObject) {
  Owner<Tracked> owner = makeOwner<Tracked>(1);
  owner.acquire(new Tracked(2));
  EXPECT_EQ(Tracked::live, 1);
  EXPECT_EQ(owner->value, 2);
  owner.acquire(nullptr);
  EXPECT_FALSE(owner);
  EXPECT_EQ(Tracked::live, 0);
}

TEST_F(OwnerTest, TakingTheHeldObjectAgainThrowsDualOwnershipAndKeepsIt) {
  Owner<Tracked> owner = makeOwner<Tracked>(1);
  Tracked* object = owner.get();
  EXPECT_THROW(owner.acquire(object), DualOwnership);
  EXPECT_EQ(owner.get(), object);

  Owner<Tracked> second(object);
  EXPECT_THROW(owner = second, DualOwnership);
  EXPECT_FALSE(second);  // already emptied when the clash is found
  EXPECT_EQ(owner.get(), object);
  EXPECT_EQ(Tracked::live, 1);
}

TEST_F(OwnerTest, RelinquishAndDestroyEmptyTheOwner) {
  Owner<Tracked> empty;
  EXPECT_EQ(empty.relinquish(), nullptr);

  Owner<Tracked> owner = makeOwner<Tracked>(1);
  Tracked* raw = owner.relinquish();
  EXPECT_FALSE(owner);
  EXPECT_EQ(Tracked::live, 1);
  owner.acquire(raw);
  owner.destroy();
  EXPECT_FALSE(owner);
  EXPECT_EQ(Tracked::live, 0);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
