#include "tessary/native/fundil/WeakLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace Norvale::Tessary::Native {
namespace {

struct Target : ReferenceableClass {};

// Objects that live briefly, as a raise's arguments do, so that each thread's freed blocks serve the next
// ones: a link that outlives its object must keep reading null while the next objects reuse blocks.
TEST(WeakLink, LinksOfDeadObjectsStayNullWhileLaterObjectsAreLinked) {
  std::vector<std::unique_ptr<ProxyLink>> dead;
  for (int round = 0; round < 100; ++round) {
    auto target = std::make_unique<Target>();
    auto link = std::make_unique<ProxyLink>(target.get());
    ProxyLink second(target.get());
    EXPECT_EQ(link->ptr(), target.get());
    EXPECT_EQ(second.ptr(), target.get());
    target.reset();
    EXPECT_EQ(link->ptr(), nullptr);
    if (round % 2) dead.push_back(std::move(link));  // half of the blocks stay held past their object
  }
  for (const auto& link : dead) EXPECT_EQ(link->ptr(), nullptr);
}

TEST(WeakLink, BlocksFreedOnThreadsThatEndAreGivenBack) {
  // Each thread frees blocks of objects made here, keeps some, and gives them back as it ends.
  for (int round = 0; round < 4; ++round) {
    std::vector<std::unique_ptr<Target>> targets;
    std::vector<std::unique_ptr<ProxyLink>> links;
    for (int i = 0; i < 64; ++i) {
      targets.push_back(std::make_unique<Target>());
      links.push_back(std::make_unique<ProxyLink>(targets.back().get()));
    }
    std::thread([&] {
      targets.clear();
      links.clear();
    }).join();
  }
  Target after;
  ProxyLink link(&after);
  EXPECT_EQ(link.ptr(), &after);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
