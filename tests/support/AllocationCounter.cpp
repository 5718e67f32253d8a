#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
thread_local int allocations = 0;
std::atomic<long> liveBlocks{0};
}  // namespace

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The replacement pair below is matched; the compiler can't see that once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) {
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  if (p) liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
// The aligned forms too, so that memory the library takes in large aligned pieces is counted as well.
void* operator new(std::size_t size, std::align_val_t alignment) {
  ++allocations;
  const auto align = static_cast<std::size_t>(alignment);
  if (void* p = std::aligned_alloc(align, size ? (size + align - 1) / align * align : align)) {
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { operator delete(p); }
bool AllocationCounter::available() noexcept { return true; }
#else
bool AllocationCounter::available() noexcept { return false; }
#endif

void AllocationCounter::start() noexcept {
  allocations = 0;
  liveBlocks = 0;
}
int AllocationCounter::count() noexcept { return allocations; }
long AllocationCounter::live() noexcept { return liveBlocks; }
