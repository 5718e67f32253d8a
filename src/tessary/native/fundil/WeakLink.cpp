#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {
namespace detail {

void releaseLinkBlock(LinkBlock* block) noexcept {
  if (block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
}

}  // namespace detail

detail::LinkBlock* ReferenceableClass::block() noexcept {
  detail::LinkBlock* block = block_.load(std::memory_order_acquire);
  if (block) return block;
  auto* fresh = new detail::LinkBlock{{this}, {1}};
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

int32_t ReferenceableClass::linkCount() const noexcept {
  detail::LinkBlock* block = block_.load(std::memory_order_acquire);
  return block ? block->refs.load(std::memory_order_relaxed) - 1 : 0;
}

ProxyLink::ProxyLink(ReferenceableClass* target) : block_(target ? target->block() : nullptr) {
  if (block_) block_->refs.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Norvale::Tessary::Native
