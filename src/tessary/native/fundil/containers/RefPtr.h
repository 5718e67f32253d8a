#pragma once
// RefPtr: an intrusive counted pointer to a native object that carries a ThreadSafeReferenceCount, reached by
// the object's getRefCt(). The object is deleted, through its virtual destructor, when the last RefPtr lets go.
//
//   class Resolution : public ReferenceCounted { ... };
//   RefPtr<Resolution> kept(new Resolution);  // count 1
//   RefPtr<Resolution> also = kept;           // count 2; a RefPtr copy never takes
//
// Threading: different RefPtrs to one object may be copied and destroyed on different threads; the count is
// atomic, and the object is deleted on the thread whose decrement reaches 0. One RefPtr is not shared between
// threads without a lock.

#include <atomic>
#include <cstdint>
#include <utility>

#include "tessary/native/fundil/containers/Relocatable.h"

namespace Norvale::Tessary::Native {

// A count changed only atomically. Copying a counted object does not copy its count: the copy starts at 0.
class ThreadSafeReferenceCount {
 public:
  ThreadSafeReferenceCount() noexcept = default;
  ThreadSafeReferenceCount(const ThreadSafeReferenceCount&) noexcept {}
  ThreadSafeReferenceCount& operator=(const ThreadSafeReferenceCount&) noexcept { return *this; }

  void increment() noexcept { m_count.fetch_add(1, std::memory_order_relaxed); }
  // True while the new count is not 0. A count below 0 is reported through dbgCrash.
  bool decrement();
  std::int32_t count() const noexcept { return m_count.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::int32_t> m_count{0};
};

// A convenient base for classes that carry a count.
class ReferenceCounted {
 public:
  virtual ~ReferenceCounted() = default;
  ThreadSafeReferenceCount& getRefCt() const noexcept { return m_refCt; }

 private:
  mutable ThreadSafeReferenceCount m_refCt;
};

template <class T>
class RefPtr {
 public:
  RefPtr() noexcept = default;
  explicit RefPtr(T* pointer) : m_pointer(pointer) { inc_ct(m_pointer); }
  RefPtr(const RefPtr& other) : m_pointer(other.m_pointer) { inc_ct(m_pointer); }
  RefPtr(RefPtr&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
  ~RefPtr() { dec_ct(std::exchange(m_pointer, nullptr)); }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(m_pointer, other.m_pointer);
    return *this;
  }

  static void inc_ct(T* pointer) {
    if (pointer != nullptr) pointer->getRefCt().increment();
  }
  static void dec_ct(T* pointer) {
    if (pointer != nullptr && !pointer->getRefCt().decrement()) delete pointer;
  }

  T* ptr() const noexcept { return m_pointer; }
  T* operator->() const noexcept { return m_pointer; }
  T& operator*() const noexcept { return *m_pointer; }
  explicit operator bool() const noexcept { return m_pointer != nullptr; }

 private:
  T* m_pointer = nullptr;
};

template <class T>
struct is_relocatable<RefPtr<T>> : std::true_type {};

static_assert(sizeof(RefPtr<ReferenceCounted>) == sizeof(void*));
static_assert(sizeof(ThreadSafeReferenceCount) == sizeof(std::int32_t));

}  // namespace Norvale::Tessary::Native
