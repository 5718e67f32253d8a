#include "tessary/runtime/SmallBlocks.h"

#include <array>
#include <new>

namespace System {
namespace {

// A thread's freed blocks, one list per size, linked through the blocks themselves. The cache is trivial, so
// that reaching it takes no guard; the reaper below, made with the thread's first cached block, returns the
// blocks to the heap when the thread ends.
struct BlockCache {
  // Up to 32 KiB of each size: enough that a list of a thousand small proxies, converted and dropped, is
  // made again from the blocks it left.
  static constexpr std::size_t kMostBytesPerList = std::size_t{32} * 1024;
  struct Block {
    Block* next;
  };
  Block* first[detail::kBlockLists] = {};
  int count[detail::kBlockLists] = {};
  bool reaperMade = false;

  static constexpr std::size_t blockSize(std::size_t list) noexcept { return (list + 1) * detail::kBlockGranule; }
};
// The most blocks each list keeps.
constexpr auto kMostIn = [] {
  std::array<int, detail::kBlockLists> most{};
  for (std::size_t list = 0; list < detail::kBlockLists; ++list)
    most[list] = static_cast<int>(BlockCache::kMostBytesPerList / BlockCache::blockSize(list));
  return most;
}();
[[gnu::tls_model("initial-exec")]] constinit thread_local BlockCache blocks;

struct BlockReaper {
  // Frees every cached block; blocks freed on this thread later go straight back to the heap.
  ~BlockReaper() {
    for (std::size_t list = 0; list < detail::kBlockLists; ++list) {
      while (BlockCache::Block* block = blocks.first[list]) {
        blocks.first[list] = block->next;
        ::operator delete(block);
      }
      blocks.count[list] = kMostIn[list];
    }
  }
};
thread_local BlockReaper reaper;

[[gnu::noinline]] void makeReaper() noexcept {
  blocks.reaperMade = true;
  [[maybe_unused]] BlockReaper* made = &reaper;  // the first use on a thread schedules its destructor
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCacheBlocks = false;  // let the sanitizer see every block's lifetime
#else
constexpr bool kCacheBlocks = true;
#endif

}  // namespace

namespace detail {

void* allocateBlock(std::size_t size, std::size_t list) {
  if (!kCacheBlocks || list == kBlockLists) return ::operator new(size);
  if (BlockCache::Block* block = blocks.first[list]) {
    blocks.first[list] = block->next;
    --blocks.count[list];
    return block;
  }
  return ::operator new(BlockCache::blockSize(list));
}

void freeBlock(void* block, std::size_t list) noexcept {
  if (!kCacheBlocks || list == kBlockLists || blocks.count[list] >= kMostIn[list]) return ::operator delete(block);
  if (!blocks.reaperMade) [[unlikely]]
    makeReaper();
  auto* freed = static_cast<BlockCache::Block*>(block);
  freed->next = blocks.first[list];
  blocks.first[list] = freed;
  ++blocks.count[list];
}

}  // namespace detail

}  // namespace System
