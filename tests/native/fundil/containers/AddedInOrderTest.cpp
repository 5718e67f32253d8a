/*
 * Checks that AddedInOrder walks its entries in the order they were added while finding and taking
 * them by key. The values are unique_ptr, so the pointer left with the caller shows whether add
 * took a value or refused it.
 */
#include "tessary/native/fundil/containers/AddedInOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Tessary::Native {
namespace {

std::vector<std::string> walk(const AddedInOrder<int, std::unique_ptr<std::string>>& kept) {
  std::vector<std::string> seen;
  kept.forEach([&](int key, const auto& value) { seen.push_back(std::to_string(key) + *value); });
  return seen;
}

// The order is that of addition, not of keys, and survives taking from the middle and adding again.
TEST(AddedInOrder, KeepsTheOrderOfAdditionThroughRemovalsAndRefusesATakenKeyWithoutTakingTheValue) {
  AddedInOrder<int, std::unique_ptr<std::string>> kept;
  for (int key : {30, 10, 20, 40}) {
    auto value = std::make_unique<std::string>("v");
    EXPECT_TRUE(kept.add(key, std::move(value)));
    EXPECT_FALSE(value);
  }
  auto again = std::make_unique<std::string>("again");
  // std::move only offers the value; on a duplicate key add must leave it unmoved, and it is used
  // again further down.
  EXPECT_FALSE(kept.add(10, std::move(again)));
  ASSERT_TRUE(again) << "a refused value stays with the caller";

  // The address of the string is remembered to show that taking 10 leaves the value under 20
  // alone.
  std::string* twenty = kept.find(20)->get();
  auto taken = kept.take(10);
  ASSERT_TRUE(taken);
  EXPECT_EQ(**taken, "v");
  EXPECT_FALSE(kept.take(10));
  EXPECT_EQ(kept.find(10), nullptr);
  EXPECT_EQ(kept.find(20)->get(), twenty) << "the others stay where they were";
  EXPECT_TRUE(kept.add(10, std::move(again)));
  // Taking 10 from 30, 10, 20, 40 leaves 30, 20, 40, and adding it again puts it last rather than
  // in its old place.
  EXPECT_EQ(walk(kept), (std::vector<std::string>{"30v", "20v", "40v", "10again"}));
  EXPECT_EQ(kept.keys(), (std::vector<int>{30, 20, 40, 10}));
  EXPECT_EQ(kept.size(), 4u);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
