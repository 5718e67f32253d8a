#include "tessary/runtime/SmallBlocks.h"

#include <array>
#include <climits>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#include "tessary/platform/ForkSafety.h"

namespace System {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCacheBlocks = false;  // let the sanitizer see every block's lifetime
#else
constexpr bool kCacheBlocks = true;
#endif

constexpr std::size_t blockSize(std::size_t list) noexcept { return (list + 1) * detail::kBlockGranule; }

using Block = detail::FreeBlock;
using detail::blockCache;

// Blocks are cut from slabs of 64 KiB, each aligned to its size, so that a block's slab is its address with
// the low bits cleared. A slab holds blocks of one size behind its header. Blocks it never handed out are cut
// from its untouched end as they are wanted, so that a new slab's memory is touched only as it is used.
constexpr std::size_t kSlabBytes = std::size_t{64} * 1024;
constexpr std::size_t kSlabHeaderBytes = 64;  // keeps the blocks behind it aligned as the heap's are

struct Slab {
  explicit Slab(std::size_t blockBytes) noexcept
      : size(static_cast<std::uint32_t>(blockBytes)),
        untouched(reinterpret_cast<char*>(this) + kSlabHeaderBytes),
        end(untouched + (kSlabBytes - kSlabHeaderBytes) / blockBytes * blockBytes) {}

  bool hasRoom() const noexcept { return freed || untouched != end; }
  Block* handOut() noexcept {
    ++out;
    if (Block* block = freed) {
      freed = block->next;
      return block;
    }
    return reinterpret_cast<Block*>(std::exchange(untouched, untouched + size));
  }
  void takeBack(Block* block) noexcept {
    --out;
    block->next = freed;
    freed = block;
  }
  static Slab* of(Block* block) noexcept {
    // The block's offset in its slab, taken off its address: no pointer is made from an integer.
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(block) & (kSlabBytes - 1);
    return reinterpret_cast<Slab*>(reinterpret_cast<char*>(block) - offset);
  }

  const std::uint32_t size;
  std::uint32_t out = 0;     // handed out and not given back
  char* untouched;           // the first block never handed out
  char* const end;           // past the last whole block
  Block* freed = nullptr;    // given back, handed out again before the untouched ones
  Slab* previous = nullptr;  // among the slabs of its size that have room
  Slab* next = nullptr;
  Slab* earlier = nullptr;  // among all slabs (SlabRegistry)
  Slab* later = nullptr;
};
static_assert(sizeof(Slab) <= kSlabHeaderBytes && kSlabHeaderBytes % alignof(std::max_align_t) == 0);

// Every slab there is, linked through the slabs themselves, so that a block freed without its size can be told
// from one of the heap's. Reached only when a slab is made or freed, and by such a free, which walks it.
struct SlabRegistry {
  Norvale::Tessary::Platform::ForkSafeMutex mutex;
  Slab* latest = nullptr;

  void add(Slab* slab) noexcept {
    std::lock_guard known(mutex);
    slab->earlier = latest;
    if (latest) latest->later = slab;
    latest = slab;
  }
  void remove(Slab* slab) noexcept {  // called with the mutex held
    (slab->later ? slab->later->earlier : latest) = slab->earlier;
    if (slab->earlier) slab->earlier->later = slab->later;
  }
  bool holds(const Slab* candidate) const noexcept {  // called with the mutex held; reads no candidate
    for (const Slab* slab = latest; slab; slab = slab->earlier)
      if (slab == candidate) return true;
    return false;
  }
};
SlabRegistry& slabRegistry() {
  static auto* const instance = new SlabRegistry;  // never destroyed, as the shelves aren't
  return *instance;
}

// The slabs of one size, shared by all threads, which reach it only to take or give back blocks by the
// hundred. A slab whose blocks have all come back returns to the heap, except one kept spare, so that a count of
// blocks that goes up and down across a slab's edge doesn't reach the heap each time.
struct alignas(64) Shelf {
  Norvale::Tessary::Platform::ForkSafeMutex mutex;
  Slab* withRoom = nullptr;  // the slabs that have a block to hand out, the last one to get a block back first
  Slab* spare = nullptr;     // an empty slab among them

  void add(Slab* slab) noexcept {
    slab->previous = nullptr;
    slab->next = withRoom;
    if (withRoom) withRoom->previous = slab;
    withRoom = slab;
  }
  void remove(Slab* slab) noexcept {
    (slab->previous ? slab->previous->next : withRoom) = slab->next;
    if (slab->next) slab->next->previous = slab->previous;
  }

  // Links up to `wanted` blocks ahead of `first` and counts them in `got`; only when not one block can be had
  // does it throw std::bad_alloc.
  Block* take(std::size_t size, int wanted, int& got) {
    Block* first = nullptr;
    got = 0;
    std::lock_guard lock(mutex);
    while (got < wanted) {
      Slab* slab = withRoom;
      if (!slab) {
        void* memory = ::operator new (kSlabBytes, std::align_val_t{kSlabBytes}, std::nothrow);
        if (!memory) {
          if (got > 0) break;
          throw std::bad_alloc();
        }
        slab = ::new (memory) Slab(size);
        slabRegistry().add(slab);
        add(slab);
      }
      if (slab == spare) spare = nullptr;
      for (; got < wanted && slab->hasRoom(); ++got) {
        Block* block = slab->handOut();
        block->next = first;
        first = block;
      }
      if (!slab->hasRoom()) remove(slab);
    }
    return first;
  }

  // Gives back up to `count` blocks of the chain that starts at `first`; returns the rest of it.
  Block* give(Block* first, int count) noexcept {
    Slab* emptied = nullptr;  // freed once the lock is let go
    {
      std::lock_guard lock(mutex);
      for (; first && count > 0; --count) {
        Block* block = std::exchange(first, first->next);
        Slab* slab = Slab::of(block);
        if (!slab->hasRoom()) add(slab);
        slab->takeBack(block);
        if (slab->out > 0) continue;
        if (!spare) {
          spare = slab;
        } else {
          remove(slab);
          slab->next = emptied;
          emptied = slab;
        }
      }
    }
    if (!emptied) return first;
    {
      SlabRegistry& registry = slabRegistry();
      std::lock_guard known(registry.mutex);
      for (Slab* slab = emptied; slab; slab = slab->next) registry.remove(slab);
    }
    while (emptied) ::operator delete (std::exchange(emptied, emptied->next), std::align_val_t{kSlabBytes});
    return first;
  }
};

// Never destroyed: static objects torn down at exit still give their blocks back.
std::array<Shelf, detail::kBlockLists>& shelves() {
  static auto* const instance = new std::array<Shelf, detail::kBlockLists>;
  return *instance;
}

// A thread keeps up to 32 KiB of freed blocks of each size: enough that a list of a thousand small proxies,
// converted and dropped, is made again from the blocks it left. Past that it gives half back to the shelf,
// and an empty list takes as many from there at once. The cache is trivial, so that reaching it takes no
// guard; its reaper, made when the thread first keeps a block, gives every block back when the thread ends.
constexpr std::size_t kMostBytesPerList = std::size_t{32} * 1024;
// The most blocks each list keeps; half of that moves to or from the shelf at once.
constexpr auto kMostIn = [] {
  std::array<int, detail::kBlockLists> most{};
  for (std::size_t list = 0; list < detail::kBlockLists; ++list)
    most[list] = static_cast<int>(kMostBytesPerList / blockSize(list));
  return most;
}();

struct BlockReaper {
  ~BlockReaper() {
    blockCache.ended = true;
    for (std::size_t list = 0; list < detail::kBlockLists; ++list) {
      shelves()[list].give(std::exchange(blockCache.first[list], nullptr), INT_MAX);
      blockCache.room[list] = 0;
    }
  }
};
thread_local BlockReaper reaper;

void makeReaper() noexcept {
  blockCache.reaperMade = true;
  for (std::size_t list = 0; list < detail::kBlockLists; ++list) blockCache.room[list] = kMostIn[list];
  [[maybe_unused]] BlockReaper* made = &reaper;  // the first use on a thread schedules its destructor
}

// An empty list takes half its most from the shelf, and hands out the first of them.
void* refill(std::size_t list) {
  int got = 0;
  if (blockCache.ended) [[unlikely]]
    return shelves()[list].take(blockSize(list), 1, got);
  if (!blockCache.reaperMade) makeReaper();
  Block* first = shelves()[list].take(blockSize(list), kMostIn[list] / 2, got);
  blockCache.first[list] = first->next;
  blockCache.room[list] -= got - 1;
  return first;
}

// A full list gives half its most back, the block just freed first.
void spill(Block* block, std::size_t list) noexcept {
  if (blockCache.ended) [[unlikely]] {
    block->next = nullptr;
    shelves()[list].give(block, 1);
    return;
  }
  if (!blockCache.reaperMade) makeReaper();
  block->next = blockCache.first[list];
  if (blockCache.room[list] > 0) {
    blockCache.first[list] = block;
    --blockCache.room[list];
    return;
  }
  blockCache.first[list] = shelves()[list].give(block, kMostIn[list] / 2);
  blockCache.room[list] += kMostIn[list] / 2 - 1;
}

}  // namespace

namespace detail {

constinit thread_local BlockCache blockCache;

void* allocateBlock(std::size_t size, std::size_t list) {
  if (!kCacheBlocks || list == kBlockLists) return ::operator new(size);
  return refill(list);
}

void freeBlock(void* block, std::size_t list) noexcept {
  if (!kCacheBlocks || list == kBlockLists) return ::operator delete(block);
  spill(static_cast<Block*>(block), list);
}

}  // namespace detail

void freeSmallBlockOfUnknownSize(void* block) noexcept {
  if (!block) return;
  std::size_t size = 0;  // 0: not a slab's, so the heap's
  if (kCacheBlocks) {
    Slab* slab = Slab::of(static_cast<Block*>(block));
    SlabRegistry& registry = slabRegistry();
    std::lock_guard known(registry.mutex);
    // A slab can't be freed meanwhile: this block is one it handed out.
    if (registry.holds(slab)) size = slab->size;
  }
  if (size == 0) return ::operator delete(block);
  freeSmallBlock(block, size);
}

namespace detail {}  // namespace detail

}  // namespace System
