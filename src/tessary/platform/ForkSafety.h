// Locks that a forked child never inherits held, and the hook that other state uses to survive a fork.
//
//   Platform::ForkSafeMutex mutex;            // a std::mutex in every use, condition variables included
//   Platform::ForkSafeSharedMutex table{1};   // one under which a lock of level 0 may be taken
//
// A host may fork while other threads of ours hold a lock; the child has only the forking thread, so a lock
// held by any other would stay held there for good. Every ForkParticipant joins its library's list when made and
// leaves it when destroyed. Just before a fork the forking thread calls each one's beforeFork, highest level
// first, which for a lock takes it; right after, the parent lets them go, and in the child each lock is made new,
// as the only thread there holds it. Since every lock was held across the fork, what each guards is whole in
// the child.
//
// Lock order: a lock taken while another is held has a lower level than that one; level 0, the default, is for
// a lock under which no other lock of its library is taken. Each library keeps its own list and installs its
// handlers as it is loaded, after the libraries it stands on, so the handlers of a library run before theirs: a
// proxy lock may be held while a runtime or native one is taken, never the other way round. The runtime and the
// native side never hold one of their locks while calling out of their library.
//
// The list is per library (its functions are hidden), so a library unloaded with dlclose takes its handlers along.
#pragma once

#include <memory>
#include <mutex>
#include <shared_mutex>

namespace Norvale::Tessary::Platform {

class ForkParticipant {
 public:
  ForkParticipant(const ForkParticipant&) = delete;
  ForkParticipant& operator=(const ForkParticipant&) = delete;

  // Called by the forking thread, in the fork's handlers, with the library's list locked.
  virtual void beforeFork() noexcept = 0;
  virtual void afterForkInParent() noexcept = 0;
  virtual void afterForkInChild() noexcept = 0;

 protected:
  // Joins the list of the library it is compiled into, in level order; the destructor leaves it.
  [[gnu::visibility("hidden")]] explicit ForkParticipant(unsigned level) noexcept;
  [[gnu::visibility("hidden")]] ~ForkParticipant();

 private:
  friend struct ForkList;
  unsigned level_;
  ForkParticipant* previous_ = nullptr;
  ForkParticipant* next_ = nullptr;
};

// A lock of the standard library that is held across every fork and made new in the child. It is the lock
// itself, so std::lock_guard, std::unique_lock and std::condition_variable take it as they take the original.
template <class Lock>
class ForkSafe final : public Lock, private ForkParticipant {
 public:
  explicit ForkSafe(unsigned level = 0) noexcept : ForkParticipant(level) {}

 private:
  void beforeFork() noexcept override { Lock::lock(); }
  void afterForkInParent() noexcept override { Lock::unlock(); }
  // The child's one thread has a new id, which a held shared mutex would not accept as its owner: a lock no
  // other thread can hold is simply made anew.
  void afterForkInChild() noexcept override { std::construct_at(static_cast<Lock*>(this)); }
};

using ForkSafeMutex = ForkSafe<std::mutex>;
using ForkSafeSharedMutex = ForkSafe<std::shared_mutex>;

}  // namespace Norvale::Tessary::Platform
