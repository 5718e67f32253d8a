#include "tessary/native/fundil/WeakLink.h"

#include <new>
#include <utility>

namespace Norvale::Tessary::Native {
namespace detail {

void freeLinkBlock(LinkBlock* block) noexcept { delete block; }

namespace {

// A thread's freed cells, linked through the cells themselves. The cache itself is trivial, so that reaching
// it takes no guard; the reaper below, made with the thread's first cached cell, returns the cells to the
// heap when the thread ends.
struct CellCache {
  static constexpr int kMost = 256;
  struct Cell {
    Cell* next;
    void* unused;
  };
  Cell* first = nullptr;
  int count = 0;
  bool reaperMade = false;
};
[[gnu::tls_model("initial-exec")]] thread_local CellCache cells;

struct CellReaper {
  // Frees every cached cell; cells freed on this thread later go straight back to the heap.
  ~CellReaper() {
    while (cells.first) ::operator delete(std::exchange(cells.first, cells.first->next));
    cells.count = CellCache::kMost;
  }
};
thread_local CellReaper reaper;

[[gnu::noinline]] void makeReaper() noexcept {
  cells.reaperMade = true;
  [[maybe_unused]] CellReaper* made = &reaper;  // the first use on a thread schedules its destructor
}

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
  if (!cells.reaperMade) [[unlikely]]
    makeReaper();
  auto* freed = static_cast<CellCache::Cell*>(cell);
  freed->next = cells.first;
  cells.first = freed;
  ++cells.count;
}

}  // namespace detail

detail::LinkBlock* ReferenceableClass::makeBlock() noexcept {
  detail::LinkBlock* block = nullptr;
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

}  // namespace Norvale::Tessary::Native
