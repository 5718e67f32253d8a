#include "tessary/native/fundil/containers/RefPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "../TestSupport.h"

namespace Norvale::Tessary::Native {
namespace {

using Testing::crashTextOf;

struct Counted : ReferenceCounted {
  static inline std::atomic<int> deleted{0};
  int value = 0;
  ~Counted() override { ++deleted; }
};

TEST(RefPtr, TheLastOfItsCopiesDeletesTheObjectOnce) {
  Counted::deleted = 0;
  auto* object = new Counted;
  {
    RefPtr<Counted> first(object);
    EXPECT_EQ(object->getRefCt().count(), 1);
    {
      RefPtr<Counted> second(first);
      EXPECT_EQ(object->getRefCt().count(), 2);
      EXPECT_EQ(second.ptr(), object);
    }
    EXPECT_EQ(Counted::deleted, 0);
    EXPECT_EQ(object->getRefCt().count(), 1);
  }
  EXPECT_EQ(Counted::deleted, 1);

  RefPtr<Counted> empty;
  EXPECT_EQ(empty.ptr(), nullptr);
  RefPtr<Counted>::inc_ct(nullptr);
  RefPtr<Counted>::dec_ct(nullptr);
}

TEST(RefPtr, ACopiedObjectStartsWithACountOfZero) {
  Counted source;
  source.getRefCt().increment();
  source.getRefCt().increment();
  const Counted copy(source);
  EXPECT_EQ(copy.getRefCt().count(), 0);
  Counted assigned;
  assigned.getRefCt().increment();
  assigned = source;
  EXPECT_EQ(assigned.getRefCt().count(), 1);
}

TEST(RefPtr, DecrementReportsWhileTheCountIsNotZeroAndCrashesBelowIt) {
  ThreadSafeReferenceCount count;
  count.increment();
  count.increment();
  EXPECT_TRUE(count.decrement());
  EXPECT_FALSE(count.decrement());
  EXPECT_EQ(crashTextOf([&] { count.decrement(); }), "Assertion failed: line 99 of Foundation/Fundil/RefPtr");
}

TEST(RefPtr, CopiesOnManyThreadsDeleteOnce) {
  Counted::deleted = 0;
  std::vector<std::thread> threads;
  {
    RefPtr<Counted> shared(new Counted);
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([copy = RefPtr<Counted>(shared)] {
        for (int i = 0; i < 1000; ++i) {
          RefPtr<Counted> local(copy);
          RefPtr<Counted> again = local;
        }
      });
    }
  }
  for (auto& thread : threads) thread.join();
  threads.clear();
  EXPECT_EQ(Counted::deleted, 1);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
