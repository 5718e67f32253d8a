#include "tessary/runtime/GCHandle.h"

#include "tessary/runtime/Exception.h"

namespace System {

GCHandle GCHandle::Alloc(Ref<Object> target) { return GCHandle(new Cell{std::move(target)}); }

Ref<Object> GCHandle::get_Target() const {
  if (!cell_) throw InvalidOperationException("Handle is not initialized.");
  return cell_->target;
}

void GCHandle::Free() {
  if (!cell_) throw InvalidOperationException("Handle is not initialized.");
  delete std::exchange(cell_, nullptr);
}

}  // namespace System
