// Locks that a forked child never inherits held, and the hook that other state uses to survive a fork.
//
//   Platform::ForkSafeMutex mutex;        // a std::mutex in every use, condition variables included
//   Platform::ForkSafeSharedMutex table;  // a std::shared_mutex likewise
//
// A host may fork while other threads of ours hold a lock; the child has only the forking thread, so a lock
// held by any other would stay held there for good. Every ForkParticipant joins its library's list when made and
// leaves it when destroyed. Just before a fork the forking thread takes every lock of the list; right after,
// the parent lets them go, and in the child each lock is made new, as the only thread there holds it. Since
// every lock was held across the fork, what each guards is whole in the child.
//
// No lock order is needed: the forking thread takes the locks only if it can have them all at once, and
// otherwise lets go of those it took and tries again, so it never waits while holding one. Locks are made
// lazily under other locks (a table's first use), and a thread that holds one may be joining the list, so any
// fixed order would meet a thread that takes two the other way round. Each library installs its handlers as it
// is loaded, after the libraries it stands on, so the proxy layer's locks are held while the runtime's and the
// native side's are taken: those two never wait for a proxy lock, as they never call out of their library
// while holding one of their own.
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

  // Called by the forking thread, in the fork's handlers, with the library's list locked. beforeFork takes what
  // the participant guards if it can without waiting, and says whether it did.
  virtual bool beforeFork() noexcept = 0;
  virtual void afterForkInParent() noexcept = 0;
  virtual void afterForkInChild() noexcept = 0;

 protected:
  // Joins the list of the library it is compiled into; the destructor leaves it.
  [[gnu::visibility("hidden")]] ForkParticipant() noexcept;
  [[gnu::visibility("hidden")]] ~ForkParticipant();

 private:
  friend struct ForkList;
  ForkParticipant* previous_ = nullptr;
  ForkParticipant* next_ = nullptr;
};

// A lock of the standard library that is held across every fork and made new in the child. It is the lock
// itself, so std::lock_guard, std::unique_lock and std::condition_variable take it as they take the original.
template <class Lock>
class ForkSafe final : public Lock, private ForkParticipant {
 public:
  ForkSafe() noexcept = default;

 private:
  bool beforeFork() noexcept override { return Lock::try_lock(); }
  void afterForkInParent() noexcept override { Lock::unlock(); }
  // The child's one thread has a new id, which a held shared mutex would not accept as its owner: a lock no
  // other thread can hold is simply made anew.
  void afterForkInChild() noexcept override { std::construct_at(static_cast<Lock*>(this)); }
};

using ForkSafeMutex = ForkSafe<std::mutex>;
using ForkSafeSharedMutex = ForkSafe<std::shared_mutex>;

}  // namespace Norvale::Tessary::Platform
