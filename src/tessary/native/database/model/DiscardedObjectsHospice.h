// The application's hospice: native objects that a finalizer gave up, kept away from native code until the
// application can free them safely, on its model's thread where no native operation is in progress.
//
//   hospice.addOne(options);   // from the finalizer thread; options is freed later, or now when full
//   hospice.drain();           // on the model's thread, at a quiet point: options is freed
//
// The hospice has a fixed number of two-pointer slots. A record holds one object and frees it when the
// application destroys the record; the hospice owns the record's storage, so destroying a record frees
// only the object. addOne takes the critical section only to reserve a slot, build the record and count it,
// then asks for a quiet point (APICallDepth.h); an object that finds no slot is deleted after the section has
// been left. Neither adding nor draining allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Native {

class MostlyDeadObject {
 public:
  virtual ~MostlyDeadObject() = default;
  // The storage belongs to the hospice: a delete-expression runs the destructors and frees nothing.
  static void operator delete(void*) noexcept {}
};

template <class T>
class MostlyDeadType final : public MostlyDeadObject {
 public:
  explicit MostlyDeadType(T* object) noexcept : object_(object) {}
  ~MostlyDeadType() override {
    delete object_;
    object_ = nullptr;
  }

 private:
  T* object_;
};

class DiscardedObjectsHospice {
 public:
  static constexpr std::size_t kRecordSize = 2 * sizeof(void*);

  explicit DiscardedObjectsHospice(std::size_t slots);
  ~DiscardedObjectsHospice();  // destroys every record still held
  DiscardedObjectsHospice(const DiscardedObjectsHospice&) = delete;
  DiscardedObjectsHospice& operator=(const DiscardedObjectsHospice&) = delete;

  class CriticalBlock {
   public:
    explicit CriticalBlock(DiscardedObjectsHospice& hospice) : lock_(hospice.section_) {}

   private:
    std::lock_guard<Platform::ForkSafeMutex> lock_;
  };

  template <class T>
  void addOne(T* object) {
    static_assert(sizeof(MostlyDeadType<T>) == kRecordSize);
    if (!object) return;
    void* slot;
    {
      CriticalBlock block(*this);
      slot = reserve();
      if (slot) {
        new (slot) MostlyDeadType<T>(object);
        ++count_;
      }
    }
    if (slot)
      requestQuietPoint();
    else
      delete object;
  }

  // Storage for one record, or null when every slot is taken. Called only inside the critical section.
  void* reserve() noexcept;
  // Destroys the records held when called, oldest first, each outside the critical section; returns how many.
  std::size_t drain() noexcept;
  int32_t count() const;
  std::size_t capacity() const noexcept { return slots_.size(); }

  // Whether objects that finalizers release while no application runs may be freed at once.
  static bool shouldFreeObjectsAfterHospiceDestroyed() noexcept;
  static void setFreeObjectsAfterHospiceDestroyed(bool allowed) noexcept;

 private:
  struct alignas(void*) Slot {
    unsigned char bytes[kRecordSize];
  };
  // A position past the ring's end wraps to its start; positions are never a whole ring past it.
  std::size_t ringPosition(std::size_t position) const noexcept {
    return position < occupied_.size() ? position : position - occupied_.size();
  }
  std::vector<Slot> slots_;
  std::vector<std::size_t> free_;      // indices of free slots, with room for all of them
  std::vector<std::size_t> occupied_;  // a ring of the indices of slots holding a record, in arrival order
  std::size_t oldest_ = 0;             // where the ring starts
  std::size_t held_ = 0;               // how many records the ring holds
  int32_t count_ = 0;
  mutable Platform::ForkSafeMutex section_;
};

}  // namespace Norvale::Tessary::Native
