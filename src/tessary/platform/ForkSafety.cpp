#include "tessary/platform/ForkSafety.h"

#include <pthread.h>

#include <new>

namespace Norvale::Tessary::Platform {

// This library's participants, highest level first. The guard is held from before a fork to after it, so that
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

// Installed while the library is loaded, after the libraries it depends on were: see the header on lock order.
[[maybe_unused]] const bool installed =
    pthread_atfork(&ForkList::beforeFork, &ForkList::afterForkInParent, &ForkList::afterForkInChild) == 0;

}  // namespace

void ForkList::beforeFork() noexcept {
  list.guard.lock();
  for (ForkParticipant* p = list.first; p; p = p->next_) p->beforeFork();
}

void ForkList::afterForkInParent() noexcept {
  for (ForkParticipant* p = list.first; p; p = p->next_) p->afterForkInParent();
  list.guard.unlock();
}

void ForkList::afterForkInChild() noexcept {
  for (ForkParticipant* p = list.first; p; p = p->next_) p->afterForkInChild();
  ::new (&list.guard) std::mutex;
}

ForkParticipant::ForkParticipant(unsigned level) noexcept : level_(level) {
  std::lock_guard lock(list.guard);
  // After those of its own level, so that participants of one level keep the order they were made in.
  ForkParticipant* after = list.first;
  while (after && after->level_ >= level) {
    previous_ = after;
    after = after->next_;
  }
  next_ = after;
  (previous_ ? previous_->next_ : list.first) = this;
  if (next_) next_->previous_ = this;
}

ForkParticipant::~ForkParticipant() {
  std::lock_guard lock(list.guard);
  (previous_ ? previous_->next_ : list.first) = next_;
  if (next_) next_->previous_ = previous_;
}

}  // namespace Norvale::Tessary::Platform
