#include "tessary/native/fundil/WeakLink.h"

#include <new>

namespace Norvale::Tessary::Native {
namespace detail {

void freeLinkBlock(LinkBlock* block) noexcept {
  block->~LinkBlock();
  ::operator delete(block);
}

}  // namespace detail

detail::LinkBlock* ReferenceableClass::makeBlock() {
  detail::LinkBlock* block = nullptr;
  // Blocks come from the global heap, so that the host's allocator serves them and the sanitizers see each one.
  // Out of memory throws here and leaves the object without a block.
  auto* fresh = new (::operator new(sizeof(detail::LinkBlock))) detail::LinkBlock{{this}, {1}};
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
