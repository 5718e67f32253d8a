#include "tessary/platform/ForkSafety.h"

#include <pthread.h>

#include <new>
#include <thread>

namespace Norvale::Tessary::Platform {

// This library's participants, the newest first. The guard is held from before a fork to after it, so that
// nothing joins or leaves meanwhile.
struct [[gnu::visibility("hidden")]] ForkList {
  std::mutex guard;
  ForkParticipant* first = nullptr;

  static void beforeFork() noexcept;
  static void afterForkInParent() noexcept;
  static void afterForkInChild() noexcept;
};

namespace {

constinit ForkList list;

// Installed while the library is loaded.
[[maybe_unused]] const bool installed =
    pthread_atfork(&ForkList::beforeFork, &ForkList::afterForkInParent, &ForkList::afterForkInChild) == 0;

}  // namespace

void ForkList::beforeFork() noexcept {
  for (;;) {
    list.guard.lock();
    ForkParticipant* refused = list.first;
    while (refused && refused->beforeFork()) refused = refused->next_;
    if (!refused) return;  // all taken; the guard too is held until after the fork
    for (ForkParticipant* p = list.first; p != refused; p = p->next_) p->afterForkInParent();
    list.guard.unlock();
    std::this_thread::yield();
  }
}

void ForkList::afterForkInParent() noexcept {
  for (ForkParticipant* p = list.first; p; p = p->next_) p->afterForkInParent();
  list.guard.unlock();
}

void ForkList::afterForkInChild() noexcept {
  for (ForkParticipant* p = list.first; p; p = p->next_) p->afterForkInChild();
  ::new (&list.guard) std::mutex;
}

ForkParticipant::ForkParticipant() noexcept {
  std::lock_guard lock(list.guard);
  next_ = list.first;  // NOLINT(cppcoreguidelines-prefer-member-initializer): read under the guard
  if (next_) next_->previous_ = this;
  list.first = this;
}

ForkParticipant::~ForkParticipant() {
  std::lock_guard lock(list.guard);
  (previous_ ? previous_->next_ : list.first) = next_;
  if (next_) next_->previous_ = previous_;
}

}  // namespace Norvale::Tessary::Platform
