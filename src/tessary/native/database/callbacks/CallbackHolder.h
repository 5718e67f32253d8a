#pragma once
// Where native registries keep the callback objects they own. A callback may drop itself (or be replaced,
// or have its holder deleted) while it runs; what is let go during a call is deleted only when the outermost
// call into the registry's callbacks returns, so that nothing is freed under its own call.
//
//   CallbackHolder<IModelessUI> ui;
//   ui.take(owner);                        // owner is empty now
//   if (auto call = ui.enter()) ui->accessGranted();
//   ui.reset();                            // deleted now, or when the running call returns
//
// Threading: the model's thread.

#include <memory>
#include <utility>
#include <vector>

#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

// Defers deleting callbacks let go while one of them runs. The record of running calls and retired callbacks
// is shared with the calls, so a callback may even delete the object that holds it: the call still ends on a
// live record, and deletes what was retired, its own callback too, as the last one returns.
template <class T>
class Retirement {
  struct Record {
    std::vector<std::unique_ptr<T>> retired;
    int running = 0;
  };

 public:
  class Call {
   public:
    explicit Call(std::shared_ptr<Record> record) noexcept : record_(std::move(record)) { ++record_->running; }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() {
      if (--record_->running == 0) record_->retired.clear();
    }
    explicit operator bool() const noexcept { return true; }

   private:
    std::shared_ptr<Record> record_;
  };

  Retirement() = default;
  Retirement(const Retirement&) = delete;
  Retirement& operator=(const Retirement&) = delete;

  // Marks a call into a callback for as long as the result lives.
  Call enter() noexcept { return Call(record_); }
  void retire(std::unique_ptr<T> old) {
    if (old && record_->running > 0) record_->retired.push_back(std::move(old));  // deleted when the call returns
  }

 private:
  std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

// One owned callback.
template <class T>
class CallbackHolder {
 public:
  CallbackHolder() = default;
  CallbackHolder(const CallbackHolder&) = delete;
  CallbackHolder& operator=(const CallbackHolder&) = delete;
  ~CallbackHolder() { reset(); }  // a callback that runs now is deleted when its call returns

  T* get() const noexcept { return object_.get(); }
  T* operator->() const noexcept { return object_.get(); }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  // Takes the owner's object; the one held before goes as reset says.
  void take(Owner<T>& owner) { retirement_.retire(std::exchange(object_, std::unique_ptr<T>(owner.relinquish()))); }
  void reset() { retirement_.retire(std::move(object_)); }
  typename Retirement<T>::Call enter() noexcept { return retirement_.enter(); }

 private:
  std::unique_ptr<T> object_;
  Retirement<T> retirement_;
};

}  // namespace Norvale::Tessary::Native
