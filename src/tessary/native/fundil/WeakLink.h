// Weak links from proxies to native objects.
//
//   class Element : public AObject, public ReferenceableClass { ... };
//   ProxyLink link(element);        // reads element ...
//   delete element;                 // ... and null from here on
//   link.ptr() == nullptr;
//
// A link and its target share a small counted block that outlives both: the target clears the block when
// it dies, and whichever of the two lets go last frees it. So a link may be destroyed on the finalizer
// thread while its target is being destroyed on another thread. Reading a link while its target dies on
// another thread is the caller's race, as with any pointer. Copying an object does not copy its links.
#pragma once

#include <atomic>
#include <cstdint>

namespace Norvale::Tessary::Native {

class ReferenceableClass;

namespace detail {
struct LinkBlock {
  std::atomic<ReferenceableClass*> target;
  std::atomic<int32_t> refs;  // one for the living target, one per link
};
void freeLinkBlock(LinkBlock* block) noexcept;
// Inline, as is taking a block that exists: proxies make and drop links on every conversion.
inline void releaseLinkBlock(LinkBlock* block) noexcept {
  if (block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) freeLinkBlock(block);
}
}  // namespace detail

class ReferenceableClass {
 public:
  ReferenceableClass() noexcept = default;
  ReferenceableClass(const ReferenceableClass&) noexcept {}  // a copy starts without links
  ReferenceableClass& operator=(const ReferenceableClass&) noexcept { return *this; }
  virtual ~ReferenceableClass();

  ReferenceableClass* asReferenceableClass() noexcept { return this; }

 private:
  friend class ProxyLink;
  // The first link to an object makes its block, so it may raise std::bad_alloc.
  detail::LinkBlock* block() {
    detail::LinkBlock* existing = block_.load(std::memory_order_acquire);
    return existing ? existing : makeBlock();
  }
  detail::LinkBlock* makeBlock();
  std::atomic<detail::LinkBlock*> block_{nullptr};
};

// One pointer wide; reads its target until the target is destroyed, null afterwards (or when built on null).
// Building the first link to an object may raise std::bad_alloc; a link on null, or on an object that has
// been linked before, never raises.
class ProxyLink {
 public:
  explicit ProxyLink(ReferenceableClass* target) : block_(target ? target->block() : nullptr) {
    if (block_) block_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  ProxyLink(const ProxyLink&) = delete;
  ProxyLink& operator=(const ProxyLink&) = delete;
  ~ProxyLink() {
    if (block_) detail::releaseLinkBlock(block_);
  }
  ReferenceableClass* ptr() const noexcept { return block_ ? block_->target.load(std::memory_order_acquire) : nullptr; }

 private:
  detail::LinkBlock* block_;
};

// A link typed for T, which derives from ReferenceableClass.
template <class T>
class WeakPointer {
 public:
  explicit WeakPointer(T* target) : link_(target ? static_cast<ReferenceableClass*>(target) : nullptr) {}
  T* ptr() const noexcept {
    ReferenceableClass* target = link_.ptr();
    return target ? static_cast<T*>(target) : nullptr;
  }

 private:
  ProxyLink link_;
};

static_assert(sizeof(ProxyLink) == sizeof(void*) && sizeof(WeakPointer<ReferenceableClass>) == sizeof(void*),
              "a weak link is one pointer wide");

}  // namespace Norvale::Tessary::Native
