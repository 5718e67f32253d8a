// What the small blocks promise the host: blocks that don't overlap, freed on any thread, and memory given
// back to the heap once the blocks are, whether they were freed here, on another thread, or kept by a thread
// that ended. Heap blocks are counted where the build lets the tests replace the allocator; the sanitizer
// builds still run the traffic, which the thread sanitizer watches.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "support/AllocationCounter.h"
#include "tessary/runtime/Object.h"
#include "tessary/runtime/SmallBlocks.h"

using namespace System;

namespace {

// Well past what a thread keeps for itself, and past many slabs.
constexpr std::size_t kMany = 200'000;

// Blocks of one size, each marked with its index, so that two blocks handed out over each other show.
struct MarkedBlocks {
  explicit MarkedBlocks(std::size_t size, std::size_t count) : size(size) {
    blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      void* block = allocateSmallBlock(size);
      *static_cast<std::size_t*>(block) = i;
      blocks.push_back(block);
    }
  }
  void expectIntact() const {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % alignof(std::max_align_t), 0u) << "block " << i;
      ASSERT_EQ(*static_cast<std::size_t*>(blocks[i]), i) << "block " << i << " shares its memory";
    }
  }
  void freeAll() {
    for (void* block : blocks) freeSmallBlock(block, size);
    blocks.clear();
  }
  std::size_t size;
  std::vector<void*> blocks;
};

// What may stay once every block of a size is back: what the threads keep for their next blocks, a spare
// slab, and the containers that the traffic left with room. Lost blocks would keep hundreds of slabs.
constexpr long kMostLeftBehind = 8;

TEST(SmallBlocks, FreedBlocksGoBackToTheHeapAndOneSurvivorKeepsLittle) {
  for (std::size_t size : {std::size_t{16}, std::size_t{48}, std::size_t{256}}) {
    SCOPED_TRACE(size);
    AllocationCounter::start();
    MarkedBlocks made(size, kMany);
    made.expectIntact();
    void* survivor = made.blocks[kMany / 2];
    made.blocks[kMany / 2] = allocateSmallBlock(size);  // freed with the others in its place
    made.freeAll();
    if (AllocationCounter::available()) {
      EXPECT_LE(AllocationCounter::live(), kMostLeftBehind);
    }
    freeSmallBlock(survivor, size);
  }
}

TEST(SmallBlocks, BlocksFreedOnAnotherThreadServeThisOne) {
  AllocationCounter::start();
  for (int round = 0; round < 8; ++round) {
    MarkedBlocks made(32, kMany);
    std::thread freeing([&made] {
      made.expectIntact();
      made.freeAll();
    });
    freeing.join();
  }
  if (AllocationCounter::available()) {
    EXPECT_LE(AllocationCounter::live(), kMostLeftBehind);
  }
}

// The host's case: the finalizer thread, which never ends, frees what this thread made.
class Finalizable : public virtual Object {
 public:
  explicit Finalizable(std::size_t index) noexcept : index(index) { registerForFinalize(); }
  std::size_t index;
};

TEST(SmallBlocks, ObjectsFreedByTheFinalizerThreadServeThisOne) {
  AllocationCounter::start();
  for (int round = 0; round < 8; ++round) {
    std::vector<Ref<Finalizable>> made;
    made.reserve(kMany);
    for (std::size_t i = 0; i < kMany; ++i) made.push_back(gcnew<Finalizable>(i));
    for (std::size_t i = 0; i < kMany; ++i) ASSERT_EQ(made[i]->index, i);
    made.clear();
    GC::WaitForPendingFinalizers();
  }
  if (AllocationCounter::available()) {
    EXPECT_LE(AllocationCounter::live(), kMostLeftBehind);
  }
}

TEST(SmallBlocks, AThreadThatEndsGivesBackTheBlocksItKept) {
  constexpr std::size_t kSize = 208;  // a size no other test here uses, so its slabs are this test's alone
  AllocationCounter::start();
  for (int thread = 0; thread < 16; ++thread) {
    std::thread([] {
      MarkedBlocks made(kSize, 1000);  // more than the thread keeps, which is then all it keeps
      made.freeAll();
    }).join();
  }
  if (AllocationCounter::available()) {
    EXPECT_LE(AllocationCounter::live(), 1) << "no more than a spare slab";
  }
}

}  // namespace
