// A strong handle: keeps one object alive until freed, and travels through native code as a raw pointer.
//
//   void* raw = GCHandle::Alloc(handlers).ToIntPtr();    // native code keeps raw
//   GCHandle handle = GCHandle::FromIntPtr(raw);
//   handle.get_Target();  ...  handle.Free();
//
// A handle is a small heap cell; freeing it drops the object's reference. Handles may be made and freed on
// any thread, but one handle is freed once.
#pragma once

#include <cstdint>

#include "tessary/runtime/Object.h"

namespace System {

class GCHandle {
 public:
  GCHandle() noexcept = default;  // not allocated
  static GCHandle Alloc(Ref<Object> target);
  static GCHandle FromIntPtr(void* raw) noexcept { return GCHandle(static_cast<Cell*>(raw)); }
  void* ToIntPtr() const noexcept { return cell_; }

  bool get_IsAllocated() const noexcept { return cell_ != nullptr; }
  Ref<Object> get_Target() const;  // InvalidOperationException when not allocated
  void Free();                     // InvalidOperationException when not allocated

  // Handles allocated and not yet freed in the process, for leak tests.
  static std::int64_t AllocatedCount() noexcept;

 private:
  struct Cell {
    Ref<Object> target;
  };
  explicit GCHandle(Cell* cell) noexcept : cell_(cell) {}
  Cell* cell_ = nullptr;
};

}  // namespace System
