#include "tessary/native/fundil/containers/Allocators.h"

#include <array>
#include <atomic>
#include <mutex>

#include "tessary/platform/ForkSafety.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TESSARY_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define TESSARY_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define TESSARY_POISON(address, size) ((void)(address), (void)(size))
#define TESSARY_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace Norvale::Tessary::Native {
namespace {

// Every node is preceded by a 16-byte tag naming its size class, so deallocate needs no size and the node keeps
// 16-byte alignment. Nodes of up to kLargest bytes come from per-class free lists refilled a slab at a time;
// bigger ones go straight to the heap.
constexpr std::size_t kTag = 16;
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 16;
constexpr std::size_t kLargest = kGranule * kClasses;
constexpr std::size_t kNodesPerSlab = 64;
constexpr std::uint32_t kLarge = 0xFFFFFFFF;

struct alignas(16) Tag {
  std::uint32_t sizeClass;
};
static_assert(sizeof(Tag) == kTag);

struct FreeNode {
  FreeNode* next;
};

// A slab opens with the link to the slab before it, so that recording a new one needs no allocation that
// could fail after the slab's own.
struct alignas(16) SlabLink {
  SlabLink* previous;
};
static_assert(sizeof(SlabLink) == kTag);

struct SizeClass {
  Platform::ForkSafeMutex mutex;
  FreeNode* free = nullptr;
  SlabLink* slabs = nullptr;  // the newest; kept for the life of the process
};

struct Pool {
  std::array<SizeClass, kClasses> classes;
  std::atomic<std::int64_t> live{0};
};

// Immortal: containers in static objects may return nodes after every other static is gone.
Pool& pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

std::atomic<std::int64_t> liveGeneralBlocks{0};

void refill(SizeClass& sizeClass, std::size_t stride) {
  auto* link = static_cast<SlabLink*>(::operator new(sizeof(SlabLink) + stride * kNodesPerSlab));
  link->previous = sizeClass.slabs;
  sizeClass.slabs = link;
  char* const slab = reinterpret_cast<char*>(link + 1);
  for (std::size_t i = kNodesPerSlab; i-- > 0;) {
    auto* node = reinterpret_cast<FreeNode*>(slab + i * stride);
    node->next = sizeClass.free;
    sizeClass.free = node;
    TESSARY_POISON(slab + i * stride + kTag, stride - kTag);
  }
}

}  // namespace

void* TreeNodeAllocator::allocate(std::size_t count, std::size_t size, const void* /*hint*/) {
  if (count != 1) dbgAssertFailed(74, "Foundation/Fundil/TreeNodeAllocator");
  if (size == 0) size = 1;
  void* block = nullptr;
  std::uint32_t index = 0;
  if (size > kLargest) {
    if (size > max_allocations(1)) throw std::bad_alloc();
    block = ::operator new(kTag + size);
    index = kLarge;
  } else {
    index = static_cast<std::uint32_t>((size - 1) / kGranule);
    SizeClass& sizeClass = pool().classes[index];
    std::lock_guard lock(sizeClass.mutex);
    if (sizeClass.free == nullptr) refill(sizeClass, kTag + (index + 1) * kGranule);
    block = sizeClass.free;
    sizeClass.free = sizeClass.free->next;
    TESSARY_UNPOISON(static_cast<char*>(block) + kTag, (index + 1) * kGranule);
  }
  new (block) Tag{index};
  pool().live.fetch_add(1, std::memory_order_relaxed);
  return static_cast<char*>(block) + kTag;
}

void TreeNodeAllocator::deallocate(void* node) noexcept {
  if (node == nullptr) return;
  void* block = static_cast<char*>(node) - kTag;
  const std::uint32_t index = static_cast<Tag*>(block)->sizeClass;
  pool().live.fetch_sub(1, std::memory_order_relaxed);
  if (index == kLarge) {
    ::operator delete(block);
    return;
  }
  SizeClass& sizeClass = pool().classes[index];
  std::lock_guard lock(sizeClass.mutex);
  auto* freed = static_cast<FreeNode*>(block);
  freed->next = sizeClass.free;
  sizeClass.free = freed;
  // A node kept for reuse is off limits until handed out again; the sanitizer build reports any touch.
  TESSARY_POISON(static_cast<char*>(node), (index + 1) * kGranule);
}

std::size_t TreeNodeAllocator::max_allocations(std::size_t size) noexcept {
  return (std::numeric_limits<std::size_t>::max() / 2 - kTag) / (size == 0 ? 1 : size);
}

std::int64_t TreeNodeAllocator::liveNodes() noexcept { return pool().live.load(std::memory_order_relaxed); }

namespace Allor {

void* Native::allo(std::size_t count, std::size_t size, const void* /*hint*/) {
  if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) throw std::bad_array_new_length();
  void* block = ::operator new(count* size == 0 ? 1 : count * size);
  liveGeneralBlocks.fetch_add(1, std::memory_order_relaxed);
  return block;
}

void Native::deallo(void* block) noexcept {
  if (block == nullptr) return;
  liveGeneralBlocks.fetch_sub(1, std::memory_order_relaxed);
  ::operator delete(block);
}

std::int64_t Native::liveBlocks() noexcept { return liveGeneralBlocks.load(std::memory_order_relaxed); }

}  // namespace Allor
}  // namespace Norvale::Tessary::Native
