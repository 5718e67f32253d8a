#include "tessary/native/fundil/WeakLink.h"

#include <new>
#include <utility>

namespace Norvale::Tessary::Native {
namespace detail {

void releaseLinkBlock(LinkBlock* block) noexcept {
  if (block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
}

namespace {

// A thread's freed cells, linked through the cells themselves; returned to the heap when the thread ends.
struct CellCache {
  static constexpr int kMost = 256;
  struct Cell {
    Cell* next;
    void* unused;
  };
  Cell* first = nullptr;
  int count = 0;
  // Frees every cached cell; cells freed on this thread later still go straight back to the heap.
  ~CellCache() {
    while (first) ::operator delete(std::exchange(first, first->next));
    count = kMost;
  }
};
[[gnu::tls_model("initial-exec")]] thread_local CellCache cells;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCacheCells = false;  // let the sanitizer see every cell's lifetime
#else
constexpr bool kCacheCells = true;
#endif

}  // namespace

void* allocateLinkCell() {
  if (!kCacheCells) return ::operator new(sizeof(CellCache::Cell));
  if (CellCache::Cell* cell = cells.first) {
    cells.first = cell->next;
    --cells.count;
    return cell;
  }
  return ::operator new(sizeof(CellCache::Cell));
}

void freeLinkCell(void* cell) noexcept {
  if (!kCacheCells || cells.count == CellCache::kMost) return ::operator delete(cell);
  auto* freed = static_cast<CellCache::Cell*>(cell);
  freed->next = cells.first;
  cells.first = freed;
  ++cells.count;
}

}  // namespace detail

detail::LinkBlock* ReferenceableClass::block() noexcept {
  detail::LinkBlock* block = block_.load(std::memory_order_acquire);
  if (block) return block;
  // Out of memory here ends the process, as it does wherever a link is made.
  auto* fresh = new detail::LinkBlock{{this}, {1}};  // NOLINT(bugprone-unhandled-exception-at-new)
  if (block_.compare_exchange_strong(block, fresh, std::memory_order_acq_rel)) return fresh;
  delete fresh;  // another link made one first
  return block;
}

ReferenceableClass::~ReferenceableClass() {
  if (detail::LinkBlock* block = block_.load(std::memory_order_acquire)) {
    block->target.store(nullptr, std::memory_order_release);
    detail::releaseLinkBlock(block);
  }
}

ProxyLink::ProxyLink(ReferenceableClass* target) : block_(target ? target->block() : nullptr) {
  if (block_) block_->refs.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Norvale::Tessary::Native
