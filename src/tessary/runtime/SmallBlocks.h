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
[[gnu::returns_nonnull]] void* allocateBlock(std::size_t size, std::size_t list);  // throws std::bad_alloc
void freeBlock(void* block, std::size_t list) noexcept;
}  // namespace detail

// Inline, so that the list of a size known where it is called is found as it compiles.
[[gnu::returns_nonnull]] inline void* allocateSmallBlock(std::size_t size) {
  return detail::allocateBlock(size, detail::blockList(size));
}
inline void freeSmallBlock(void* block, std::size_t size) noexcept {
  detail::freeBlock(block, detail::blockList(size));
}

}  // namespace System
