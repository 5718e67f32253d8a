#include "tessary/native/fundil/containers/OwnerArr.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../TestSupport.h"

// Stands in for the proxy layer's converter, the only class that may make the key.
namespace Norvale::Tessary::Proxy {
class InternalAPITypeConverter {
 public:
  static Native::FriendOf<InternalAPITypeConverter> key() { return {}; }
};
}  // namespace Norvale::Tessary::Proxy

namespace Norvale::Tessary::Native {
namespace {

using Proxy::InternalAPITypeConverter;
using Testing::Tracked;

static_assert(!std::is_default_constructible_v<FriendOf<InternalAPITypeConverter>>);

// Reads the objects a native operation would see through the lent array.
std::vector<Tracked*> seenByNative(const OwnerArr<Tracked>& lent) {
  std::vector<Tracked*> seen;
  for (const Owner<Tracked>& slot : lent) seen.push_back(slot.get());
  return seen;
}

class OwnerArrTest : public ::testing::Test {
 protected:
  void SetUp() override { Tracked::reset(); }
  void TearDown() override { EXPECT_EQ(Tracked::live, 0); }
};

TEST_F(OwnerArrTest, DestroyingDeletesOnlyTheFullSlots) {
  {
    OwnerArr<Tracked> owned;
    owned.appendOne(makeOwner<Tracked>(1));
    owned.appendOne(Owner<Tracked>());
    owned.appendOne(makeOwner<Tracked>(3));
    EXPECT_EQ(owned.size(), 3);
    EXPECT_EQ(Tracked::live, 2);
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST_F(OwnerArrTest, LentObjectsSurviveTheBorrowingArray) {
  std::vector<std::unique_ptr<Tracked>> proxiesObjects;
  for (int i = 0; i < 3; ++i) proxiesObjects.push_back(std::make_unique<Tracked>(i));
  {
    OwnerArrRef<Tracked> lent;
    lent.reserve(InternalAPITypeConverter::key(), 3);
    for (auto& object : proxiesObjects) lent.acquireOneRef(InternalAPITypeConverter::key(), object.get());
    lent.acquireOneRef(InternalAPITypeConverter::key(), nullptr);
    EXPECT_EQ(seenByNative(lent.getRef()), (std::vector<Tracked*>{proxiesObjects[0].get(), proxiesObjects[1].get(),
                                                                  proxiesObjects[2].get(), nullptr}));
  }
  EXPECT_EQ(Tracked::live, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(proxiesObjects[i]->value, i);
}

TEST_F(OwnerArrTest, UnwindingAPartlyFilledArrayDeletesNothing) {
  Tracked kept(1);
  EXPECT_THROW(
      {
        OwnerArrRef<Tracked> lent;
        lent.acquireOneRef(InternalAPITypeConverter::key(), &kept);
        throw std::runtime_error("an element failed its null rule");
      },
      std::runtime_error);
  EXPECT_EQ(Tracked::live, 1);

  const OwnerArrRef<Tracked> empty;
  EXPECT_EQ(empty.getRef().size(), 0);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
