/*
 * Routes the global new and delete operators through malloc, aligned_alloc and free, with a
 * countdown that makes one allocation fail. Each operator new goes through allocate, directly or
 * by way of allocateOrThrow, and allocate asks failsNow first. The countdown and the fired flag
 * are thread-local, so arming, counting and asking must happen on the same thread, and no lock is
 * needed.
 */
#include "faults/FailingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t countdown = 0;  // 0: disarmed
thread_local bool hasFired = false;

// Whether this allocation is the one chosen to fail.
bool failsNow() noexcept {
  // After failAt(3) the calls see 3, 2 and 1; the third brings the count to 0 and fails. Zero also
  // means disarmed, so later allocations succeed until failAt is called again.
  if (countdown == 0 || --countdown != 0) return false;
  hasFired = true;
  return true;
}

void* allocate(std::size_t size, std::size_t alignment) noexcept {
  if (failsNow()) return nullptr;
  // malloc(0) may return null, which callers would take for a failure.
  if (size == 0) size = 1;
  // The forms without an alignment pass 0 and so end here.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // Rounds the size up to a multiple of the alignment: 40 bytes at 32 become 64.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment) {
  if (void* p = allocate(size, alignment)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Passing 0 arms nothing, but still clears the fired flag.
void FailingAllocator::failAt(std::size_t n) noexcept {
  countdown = n;
  hasFired = false;
}
// Leaves hasFired alone, so fired() still answers afterwards.
void FailingAllocator::disarm() noexcept { countdown = 0; }
bool FailingAllocator::fired() noexcept { return hasFired; }

// The replacements are matched pairs over malloc and free; the compiler can't see that once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, std::size_t(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, std::size_t(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate(size, std::size_t(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate(size, std::size_t(a));
}

// free takes null and blocks from both malloc and aligned_alloc, so every delete form can ignore
// its size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
