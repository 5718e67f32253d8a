// The tree-node pool under failing allocations: each allocation of a run that takes fresh slabs fails in turn.
// A slab the pool got must stay the pool's whatever fails after it; one that is lost is a leak, which the
// address sanitizer's leak check reports when the program ends.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <vector>

#include "faults/FailingAllocator.h"
#include "tessary/native/fundil/containers/Allocators.h"

namespace {

using Norvale::Tessary::Native::TreeNodeAllocator;

TEST(FailingTreeNodePool, EveryFailureLeavesThePoolWhole) {
  // Nodes of the largest pooled size, which the library's own trees hardly use: every run below takes new
  // slabs. The nodes are held to the end, so that no run is served from what an earlier one gave back.
  constexpr std::size_t kNodeSize = 250;
  constexpr std::size_t kNodesPerRun = 64 * 9;
  std::vector<void*> held;
  held.reserve(kNodesPerRun * 32);
  const std::int64_t before = TreeNodeAllocator::liveNodes();
  for (std::size_t failing = 1; failing <= 16; ++failing) {
    FailingAllocator::failAt(failing);
    try {
      for (std::size_t i = 0; i < kNodesPerRun; ++i) held.push_back(TreeNodeAllocator::allocate(1, kNodeSize, nullptr));
    } catch (const std::bad_alloc&) {
    }
    FailingAllocator::disarm();
    EXPECT_EQ(TreeNodeAllocator::liveNodes() - before, static_cast<std::int64_t>(held.size()))
        << "allocation " << failing << " of the run failed";
  }
  ASSERT_GT(held.size(), 0U);
  for (void* node : held) TreeNodeAllocator::deallocate(node);
  EXPECT_EQ(TreeNodeAllocator::liveNodes(), before);
}

}  // namespace
