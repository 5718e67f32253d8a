#pragma once
// Where native registries keep a callback object they own. A callback may drop itself (or be replaced, or have
// its holder deleted) while it runs: the callback let go is retired, so inside a native operation it is deleted
// only when the thread's outermost operation ends (APICallDepth.h), never under its own call.
//
//   CallbackHolder<IModelessUI> ui;
//   ui.take(owner);                        // owner is empty now
//   CallOut call;                          // every call into the callback runs inside one (Document.h)
//   if (ui) ui->accessGranted();
//   ui.reset();                            // deleted now, or when the thread's outermost operation ends
//
// Threading: the model's thread.

#include <memory>
#include <utility>

#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace Norvale::Tessary::Native {

template <class T>
class CallbackHolder {
 public:
  CallbackHolder() = default;
  CallbackHolder(const CallbackHolder&) = delete;
  CallbackHolder& operator=(const CallbackHolder&) = delete;
  ~CallbackHolder() { reset(); }

  T* get() const noexcept { return object_.get(); }
  T* operator->() const noexcept { return object_.get(); }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  // Takes the owner's object; the one held before goes as reset says. Room to retire it is made first, so that
  // a failure changes nothing.
  void take(Owner<T>& owner) {
    reserveAfterOperation();
    retireAfterOperation(std::exchange(object_, std::unique_ptr<T>(owner.relinquish())));
  }
  void reset() noexcept { retireAfterOperation(std::move(object_)); }

 private:
  std::unique_ptr<T> object_;
};

}  // namespace Norvale::Tessary::Native
