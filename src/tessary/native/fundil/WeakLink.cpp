#include "tessary/native/fundil/WeakLink.h"

#include <new>

namespace Norvale::Tessary::Native {
namespace detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kMostKept = 0;  // let the sanitizer see every block's lifetime
#else
constexpr int kMostKept = 32;
#endif

// Every object that is linked for the first time makes a block, and most die soon after (the arguments of a
// raise, an object wrapped once), so each thread keeps a few freed blocks for its next ones. The store is
// trivial, so that reaching it takes no guard; the releaser, made with the first kept block, gives the
// blocks back to the heap when the thread ends, and blocks freed on the thread after that go to the heap.
struct KeptBlocks {
  LinkBlock* blocks[kMostKept > 0 ? kMostKept : 1];
  int count;
  bool releaserMade;
  bool ended;
};
constinit thread_local KeptBlocks kept{};

struct KeptBlocksReleaser {
  ~KeptBlocksReleaser() {
    while (kept.count > 0) ::operator delete(kept.blocks[--kept.count]);
    kept.ended = true;
  }
};
thread_local KeptBlocksReleaser releaser;

[[gnu::noinline]] void makeReleaser() noexcept {
  kept.releaserMade = true;
  [[maybe_unused]] KeptBlocksReleaser* made = &releaser;  // the first use on a thread schedules its destructor
}

LinkBlock* newLinkBlock(ReferenceableClass* target) {
  void* storage = kept.count > 0 ? kept.blocks[--kept.count] : ::operator new(sizeof(LinkBlock));
  return new (storage) LinkBlock{{target}, {1}};
}

}  // namespace

void freeLinkBlock(LinkBlock* block) noexcept {
  block->~LinkBlock();
  if (kept.count == kMostKept || kept.ended) return ::operator delete(block);
  if (!kept.releaserMade) [[unlikely]]
    makeReleaser();
  kept.blocks[kept.count++] = block;
}

}  // namespace detail

detail::LinkBlock* ReferenceableClass::makeBlock() {
  detail::LinkBlock* block = nullptr;
  // Out of memory throws here and leaves the object without a block.
  detail::LinkBlock* fresh = detail::newLinkBlock(this);
  if (block_.compare_exchange_strong(block, fresh, std::memory_order_acq_rel)) return fresh;
  detail::freeLinkBlock(fresh);  // another link made one first
  return block;
}

ReferenceableClass::~ReferenceableClass() {
  if (detail::LinkBlock* block = block_.load(std::memory_order_acquire)) {
    block->target.store(nullptr, std::memory_order_release);
    detail::releaseLinkBlock(block);
  }
}

}  // namespace Norvale::Tessary::Native
