/*
 * Keeps an object referenced from a heap cell whose address serves as the handle, and counts live
 * cells process-wide.
 */
#include "tessary/runtime/GCHandle.h"

#include <atomic>

#include "tessary/runtime/Exception.h"

namespace System {

namespace {
std::atomic<std::int64_t> allocatedHandles{0};
}

GCHandle GCHandle::Alloc(Ref<Object> target) {
  GCHandle handle(new Cell{std::move(target)});
  // Counted only once the cell exists, so a throwing allocation leaves the count unchanged.
  allocatedHandles.fetch_add(1, std::memory_order_relaxed);
  return handle;
}

Ref<Object> GCHandle::get_Target() const {
  if (!cell_) throw InvalidOperationException("Handle is not initialized.");
  return cell_->target;
}

void GCHandle::Free() {
  if (!cell_) throw InvalidOperationException("Handle is not initialized.");
  // Nulls this handle only: copies and raw pointers keep the deleted cell's address.
  delete std::exchange(cell_, nullptr);
  allocatedHandles.fetch_sub(1, std::memory_order_relaxed);
}

std::int64_t GCHandle::AllocatedCount() noexcept { return allocatedHandles.load(std::memory_order_relaxed); }

}  // namespace System
