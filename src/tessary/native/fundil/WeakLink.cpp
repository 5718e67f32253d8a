#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {
namespace detail {

void freeLinkBlock(LinkBlock* block) noexcept { delete block; }

}  // namespace detail

detail::LinkBlock* ReferenceableClass::makeBlock() {
  detail::LinkBlock* block = nullptr;
  auto* fresh = new detail::LinkBlock{{this}, {1}};  // out of memory leaves the object without a block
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
