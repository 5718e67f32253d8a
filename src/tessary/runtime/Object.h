// The managed object model: counted objects, nullable references and the finalizer thread.
//
//   Ref<Wall> wall = gcnew<Wall>(args...);   // one reference
//   Ref<Object> any = wall;                  // two
//   wall = nullptr; any = nullptr;           // collected: finalized on the finalizer thread, or freed here
//
// An object is collected when its last Ref drops. Objects that asked for finalization
// (registerForFinalize) are handed to the one finalizer thread, which runs Finalize() and then frees them;
// all others are freed on the spot, on the thread that dropped the last reference. Cycles are never
// collected. Counts are atomic, so Refs to one object may be copied and dropped on any thread; a single
// Ref variable, like any C++ variable, belongs to one thread at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace System {

class Object;
class String;
class Type;
template <class T>
class Ref;
class Hold;

namespace detail {
// Out of line, so that collection is compiled once rather than in every Ref<T>.
void lastReferenceDropped(Object* object) noexcept;
[[noreturn]] void throwNullReference();

// A constructor that throws after references to its object were taken (an add-in that registers itself, then
// fails) leaves those references pointing at the object. Its block then stays, and where its Object part was
// stands a husk: a bare Object that carries their count, reads as failed (GC::ConstructionFailed), is never
// finalized, and frees the whole block when the last of them drops. Only Ref<Object> may still hold it: a
// reference typed for a class of the failed object would be cast through the destroyed parts.
// The destructor of the failed object marks it for its thread, and the deallocation that follows at once on the
// same thread makes the husk instead of freeing the block. Marks are counted process-wide, so that a
// deallocation while there are none reads one shared word and no thread-local storage.
class Husk;
extern std::atomic<int32_t> husksMarked;
void outlivedByReferences(Object* object, int32_t references) noexcept;
// True when the block holds the object that this thread just marked: the block is kept, with its husk. A size of
// zero stands for a deallocation that isn't told the block's size.
bool keepHusk(void* block, std::size_t size, std::align_val_t alignment) noexcept;
[[gnu::always_inline]] inline bool huskKept(void* block, std::size_t size, std::align_val_t alignment) noexcept {
  return husksMarked.load(std::memory_order_relaxed) != 0 && keepHusk(block, size, alignment);
}
inline constexpr auto kDefaultAlignment = std::align_val_t{__STDCPP_DEFAULT_NEW_ALIGNMENT__};
}  // namespace detail

// Root of every managed class. Classes derive from it virtually, so that an object may implement several
// managed interfaces and still have one count.
class Object {
 public:
  Object() noexcept = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // Inline into the destructor of every class, as it runs for every object collected.
  [[gnu::always_inline]] virtual ~Object() {
    // Collection has already counted down to none, and an object held by value has its one count: more is
    // only left by a constructor that threw while others held the object.
    if (const int32_t refs = refs_.load(std::memory_order_acquire); refs > 1) [[unlikely]]
      detail::outlivedByReferences(this, refs - 1);
  }

  // Objects come from the global heap, so that whatever allocator the host links or preloads serves them and
  // the sanitizers see every block. A plain object's delete is the sized one alone: given both, a delete would
  // choose the unsized one, and the heap could no longer check the size a block is freed with. The aligned and
  // nothrow forms are declared too, so that each new-expression finds its own form here, husks included, and
  // none falls back to another's. Their deletes are unsized: a constructor that throws in an aligned or a
  // nothrow new is followed by an unsized delete alone, which the language gives no size. Every form is inline,
  // so that the compiler sees each delete pair with its new.
  // NOLINTNEXTLINE(misc-new-delete-overloads): its pair is the sized delete
  [[gnu::always_inline]] static void* operator new(std::size_t size) { return ::operator new(size); }
  [[gnu::always_inline]] static void operator delete(void* block, std::size_t size) noexcept {
    if (detail::huskKept(block, size, detail::kDefaultAlignment)) [[unlikely]]
      return;
    ::operator delete(block, size);
  }
  [[gnu::always_inline]] static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  [[gnu::always_inline]] static void operator delete(void* block, std::align_val_t alignment) noexcept {
    if (detail::huskKept(block, 0, alignment)) [[unlikely]]
      return;
    ::operator delete(block, alignment);
  }
  [[gnu::always_inline]] static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ::operator new(size, std::nothrow);
  }
  [[gnu::always_inline]] static void* operator new(std::size_t size, std::align_val_t alignment,
                                                   const std::nothrow_t&) noexcept {
    return ::operator new(size, alignment, std::nothrow);
  }
  // Called only when a constructor threw in a nothrow new-expression.
  [[gnu::always_inline]] static void operator delete(void* block, const std::nothrow_t&) noexcept {
    if (detail::huskKept(block, 0, detail::kDefaultAlignment)) [[unlikely]]
      return;
    ::operator delete(block);
  }
  [[gnu::always_inline]] static void operator delete(void* block, std::align_val_t alignment,
                                                     const std::nothrow_t&) noexcept {
    operator delete(block, alignment);
  }
  // The placement forms, which declaring the above would otherwise hide.
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}

  // Identity, unless a class says otherwise.
  virtual bool Equals(const Ref<Object>& other) const;
  virtual int32_t GetHashCode() const;
  virtual String ToString() const;
  Ref<Type> GetType() const;

 protected:
  // Runs on the finalizer thread once the last reference is gone, unless suppressed. A finalizer may take
  // new references to the object; the object is then freed when the last of them drops.
  virtual void Finalize() {}

  // Asks that Finalize run when the object is collected. Constructors call it once nothing else can fail: it
  // starts the finalizer thread if the process has none yet, and throws std::system_error if it can't.
  void registerForFinalize();

 private:
  template <class>
  friend class Ref;
  friend class Hold;
  friend class GC;
  friend void detail::lastReferenceDropped(Object*) noexcept;
  friend class detail::Husk;
  friend class FinalizerThread;

  static constexpr uint8_t kFinalizable = 1;
  static constexpr uint8_t kHusk = 2;  // what a failed construction left; see detail::Husk

  void addRef() const noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  void release() const noexcept {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) detail::lastReferenceDropped(const_cast<Object*>(this));
  }

  // The count starts at one: the construction reference, which gcnew adopts. A keep-alive taken while the
  // constructor runs therefore never frees the object under construction.
  mutable std::atomic<int32_t> refs_{1};
  std::atomic<uint8_t> flags_{0};
  // The finalizer thread's queue runs through the objects it holds, so that handing one over never allocates.
  Object* nextFinalizable_ = nullptr;
};

// A nullable, counted reference. On null, -> gives the class's null receiver where it has one (proxies
// report the member that was called), and raises NullReferenceException otherwise.
template <class T>
class Ref {
 public:
  using element_type = T;

  constexpr Ref() noexcept = default;
  constexpr Ref(std::nullptr_t) noexcept {}
  Ref(const Ref& other) noexcept : p_(other.p_) { retain(); }
  Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
  noexcept : p_(other.get()) { retain(); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(Ref<U>&& other)
  noexcept : p_(other.detach()) {}
  ~Ref() { drop(); }

  Ref& operator=(Ref other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  Ref& operator=(std::nullptr_t) noexcept {
    drop();
    p_ = nullptr;
    return *this;
  }

  // Takes a new reference to an object that is already counted.
  static Ref share(T* p) noexcept {
    Ref r;
    r.p_ = p;
    r.retain();
    return r;
  }
  // Takes over the construction reference of a new object (gcnew), or a reference released by detach.
  static Ref adopt(T* p) noexcept {
    Ref r;
    r.p_ = p;
    return r;
  }
  T* detach() noexcept { return std::exchange(p_, nullptr); }

  T* get() const noexcept { return p_; }
  T* operator->() const { return p_ ? p_ : nullTarget(); }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const noexcept { return p_ != nullptr; }

  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
    return a.p_ == nullptr || b.get() == nullptr ? a.p_ == b.get() : a.object() == b.object();
  }

  const Object* object() const noexcept { return p_ ? static_cast<const Object*>(p_) : nullptr; }

 private:
  static T* nullTarget() {
    // Found by argument-dependent lookup in the class's own namespace, where it has one.
    if constexpr (requires(T * p) { nullReceiverFor(p); }) {
      return &nullReceiverFor(static_cast<T*>(nullptr));
    } else {
      detail::throwNullReference();
    }
  }
  void retain() const noexcept {
    if (p_) static_cast<const Object*>(p_)->addRef();
  }
  void drop() noexcept {
    if (p_) static_cast<const Object*>(p_)->release();
  }

  T* p_ = nullptr;
};

// A count held on an object for a scope, by code that has the object in hand: unlike a Ref it is never null,
// so neither end tests. The member shell holds its receiver so.
class Hold {
 public:
  [[gnu::always_inline]] explicit Hold(const Object& object) noexcept : object_(&object) { object.addRef(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  [[gnu::always_inline]] ~Hold() { object_->release(); }

 private:
  const Object* object_;
};

template <class T, class... Args>
Ref<T> gcnew(Args&&... args) {
  return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// The managed cast: null when the object is not a T.
template <class T, class U>
Ref<T> dynamic_ref_cast(const Ref<U>& r) noexcept {
  return Ref<T>::share(dynamic_cast<T*>(r.get()));
}

// A reference to an object seen through a raw pointer (this, a null receiver, an object a bridge holds).
template <class T>
Ref<T> ref(T* p) noexcept {
  return Ref<T>::share(p);
}

// The collector's controls that tests and the proxies use.
class GC {
 public:
  static void SuppressFinalize(const Object* object) noexcept;
  static void ReRegisterForFinalize(const Object* object) noexcept;
  // Keeps an object reachable up to this point; with counted references the caller's Ref already does.
  static void KeepAlive(const Object*) noexcept { std::atomic_signal_fence(std::memory_order_seq_cst); }
  // Blocks until every object queued for finalization before the call has been finalized; objects that other
  // threads queue meanwhile don't hold it up. Starts the finalizer thread if the process has none (a forked
  // child), and throws std::system_error if it can't. Returns at once on the finalizer thread.
  static void WaitForPendingFinalizers();
  // Objects handed to the finalizer thread whose batch isn't yet finalized.
  static std::size_t PendingFinalizers() noexcept;
  static bool OnFinalizerThread() noexcept;
  // Whether the object is the husk of a failed construction (see detail::Husk): a reference to it may still
  // be dropped, but the object itself is gone.
  static bool ConstructionFailed(const Object* object) noexcept {
    return object && (object->flags_.load(std::memory_order_acquire) & Object::kHusk);
  }
};

}  // namespace System
