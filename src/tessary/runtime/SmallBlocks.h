// Small blocks of memory for what is made and dropped by the million: managed objects, and the weak links
// that proxies hold.
//
//   void* block = System::allocateSmallBlock(sizeof(Link));
//   ...
//   System::freeSmallBlock(block, sizeof(Link));   // the size it was allocated with
//
// Sizes up to 256 bytes are rounded up to a multiple of 16 and cut from slabs of 64 KiB that hold blocks of
// one size, so that a block costs its rounded size and no call to the heap; larger sizes go straight to the
// heap. Each thread keeps up to 32 KiB of freed blocks of each size for its next allocations (a thousand small
// proxies converted and dropped are made again from what they left) and moves them to and from the slabs, which
// every thread shares, by the hundred under a lock. A slab whose blocks have all come back goes back to the
// heap, so a long run keeps only what it holds, and a thread that ends gives back what it kept. A block may be
// freed on another thread than the one that allocated it. Blocks are aligned as the heap's are. Under the
// address sanitizer every block comes from the heap, so that it sees each one's lifetime.
#pragma once

#include <cstddef>

namespace System {

namespace detail {
// One list for each multiple of 16 bytes up to 256; kBlockLists stands for a size that goes to the heap.
inline constexpr std::size_t kBlockGranule = 16;
inline constexpr std::size_t kBlockLists = 16;
constexpr std::size_t blockList(std::size_t size) noexcept {
  return size == 0 || size > kBlockLists * kBlockGranule ? kBlockLists : (size - 1) / kBlockGranule;
}

// A thread's freed blocks, one list per size, linked through their first word. Only the common path is
// inline here; SmallBlocks.cpp fills and drains the lists and keeps their bounds.
struct FreeBlock {
  FreeBlock* next;
};
struct BlockCache {
  FreeBlock* first[kBlockLists] = {};
  // How many more blocks each list may keep. None before the thread keeps its first block, none once it has
  // ended, and none ever under the address sanitizer, so that each of those leaves the common path.
  int room[kBlockLists] = {};
  bool reaperMade = false;
  bool ended = false;
};
extern constinit thread_local BlockCache blockCache;

// Where the common path can't serve: an empty list, or a size that goes to the heap. Throws std::bad_alloc.
[[gnu::returns_nonnull]] void* allocateBlock(std::size_t size, std::size_t list);
// Where the common path can't keep the block: a list with no room, or a size that goes to the heap.
void freeBlock(void* block, std::size_t list) noexcept;
}  // namespace detail

// Inline, so that the list of a size known where it is called is found as it compiles, and a block is taken
// from or given to the thread's cache without a call.
[[gnu::returns_nonnull]] inline void* allocateSmallBlock(std::size_t size) {
  const std::size_t list = detail::blockList(size);
  if (list < detail::kBlockLists) {
    detail::BlockCache& cache = detail::blockCache;
    if (detail::FreeBlock* block = cache.first[list]) [[likely]] {
      cache.first[list] = block->next;
      ++cache.room[list];
      return block;
    }
  }
  return detail::allocateBlock(size, list);
}
inline void freeSmallBlock(void* block, std::size_t size) noexcept {
  const std::size_t list = detail::blockList(size);
  if (list < detail::kBlockLists) {
    detail::BlockCache& cache = detail::blockCache;
    if (cache.room[list] > 0) [[likely]] {
      auto* freed = static_cast<detail::FreeBlock*>(block);
      freed->next = cache.first[list];
      cache.first[list] = freed;
      --cache.room[list];
      return;
    }
  }
  detail::freeBlock(block, list);
}

// Frees a block whose size isn't known where it is freed (the storage of an object whose constructor threw in a
// nothrow new-expression): it finds the size from the slab the block came from, or gives it back to the heap.
// Slower than freeSmallBlock: it takes a lock.
void freeSmallBlockOfUnknownSize(void* block) noexcept;

}  // namespace System
