/*
 * Drives reference-counted objects through their whole life: made by gcnew, shared through Ref,
 * queued when the last reference drops, finalized on another thread and freed. The test classes
 * report what happens into counters that the tests own, so a result can be read after the object
 * is gone. Since finalization runs on its own thread, a test drops its references first, then
 * calls GC::WaitForPendingFinalizers(), and only then reads the counters. The later tests look at
 * the heap blocks behind the objects, at null references, casts and identity, and at the names of
 * types.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <future>
#include <new>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

#include "support/AllocationCounter.h"
#include "tessary/runtime/Exception.h"
#include "tessary/runtime/Object.h"
#include "tessary/runtime/Type.h"

using namespace System;

namespace {

// Records what happens to it in counters that outlive it.
struct Probe {
  std::atomic<int> finalized{0};
  std::atomic<int> destroyed{0};
  std::atomic<bool> finalizedOnFinalizerThread{false};
};

// Asks to be finalized in its constructor and lets the mode choose one awkward moment for a
// reference to itself or for an exception. It keeps a reference to the test's Probe, so the object
// has to be gone before that Probe leaves scope.
class Tracked : public virtual Object {
 public:
  enum class Mode { Plain, KeepAliveInConstructor, KeepAliveInFinalize, Resurrect, Throw, HandOutThenThrow };

  Tracked(Probe& probe, Mode mode = Mode::Plain) : probe_(probe), mode_(mode) {
    if (mode == Mode::KeepAliveInConstructor) {
      Ref<Tracked> keep = ref(this);  // dropped again before gcnew adopts the object
    }
    // Registration comes before the throwing modes, so those tests show that an object which asked
    // for finalization and then failed to construct is still not finalized.
    registerForFinalize();
    if (mode == Mode::HandOutThenThrow) handedOut = ref(this);  // as an add-in registers itself somewhere
    if (mode == Mode::Throw || mode == Mode::HandOutThenThrow) throw std::runtime_error("constructor failed");
  }
  ~Tracked() override { ++probe_.destroyed; }

  // Both slots are static and hold counted references, so they outlive the locals of a test. A
  // test that fills one sets it back to null, which lets the object go while its Probe still
  // exists.
  static Ref<Object> resurrected;
  static Ref<Object> handedOut;

 protected:
  void Finalize() override {
    probe_.finalizedOnFinalizerThread = GC::OnFinalizerThread();
    ++probe_.finalized;
    // Both branches take a new reference after the last outside one has gone. The first gives it
    // up before Finalize() returns, which must not free the object under the running method; the
    // second leaves it in a static slot, so the object has to survive its finalizer.
    if (mode_ == Mode::KeepAliveInFinalize) {
      Ref<Tracked> keep = ref(this);
    } else if (mode_ == Mode::Resurrect) {
      resurrected = ref(this);
    }
  }

 private:
  Probe& probe_;
  Mode mode_;
};

Ref<Object> Tracked::resurrected;
Ref<Object> Tracked::handedOut;

// Never calls registerForFinalize(), so its destructor runs directly in the thread that drops the
// last reference, and the tests need no wait before they read the counter.
class Unfinalized : public virtual Object {
 public:
  explicit Unfinalized(Probe& probe) : probe_(probe) {}
  ~Unfinalized() override { ++probe_.destroyed; }

 private:
  Probe& probe_;
};

struct Interface : public virtual Object {
  virtual int Value() const = 0;
};
struct Implementation : public Interface {
  int Value() const override { return 7; }
};

// A class with a null receiver, as proxy classes have.
// It is found by argument-dependent lookup, as the proxies' is.
struct Receiving : public virtual Object {
  friend Receiving& nullReceiverFor(Receiving*) {
    // Made on first use and never deleted, so its address stays the same for the whole run and
    // isNullReceiver() can compare against it. The pointer argument only selects the overload; its
    // value is not used.
    static Receiving* const receiver = new Receiving;
    return *receiver;
  }
  bool isNullReceiver() const { return this == &nullReceiverFor(static_cast<Receiving*>(nullptr)); }
};

}  // namespace

TEST(ObjectLifetime, PlainObjectIsFreedOnTheSpotWhenItsLastRefDrops) {
  Probe probe;
  Ref<Unfinalized> a = gcnew<Unfinalized>(probe);
  // Two references exist from here. Clearing a leaves one, so destroyed stays 0; clearing b leaves
  // none, and destroyed is 1 on the next line without a wait.
  Ref<Object> b = a;
  a = nullptr;
  EXPECT_EQ(probe.destroyed, 0);
  b = nullptr;
  EXPECT_EQ(probe.destroyed, 1);
}

TEST(ObjectLifetime, KeepAliveTakenInConstructorDoesNotFree) {
  Probe probe;
  Ref<Tracked> object = gcnew<Tracked>(probe, Tracked::Mode::KeepAliveInConstructor);
  // The wait comes while the reference is still held: had the constructor's temporary reference
  // queued the object, its finalizer would have run by now and the two zeros below would fail.
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(probe.destroyed, 0);
  EXPECT_EQ(probe.finalized, 0);
  object = nullptr;
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(probe.finalized, 1);
  EXPECT_EQ(probe.destroyed, 1);
}

TEST(ObjectLifetime, FinalizeRunsOnTheFinalizerThreadThenFrees) {
  Probe probe;
  gcnew<Tracked>(probe);
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(GC::PendingFinalizers(), 0u);
  EXPECT_EQ(probe.finalized, 1);
  EXPECT_TRUE(probe.finalizedOnFinalizerThread);
  EXPECT_EQ(probe.destroyed, 1);
  EXPECT_FALSE(GC::OnFinalizerThread());
}

TEST(ObjectLifetime, KeepAliveTakenInFinalizeDoesNotFreeMidFinalize) {
  Probe probe;
  gcnew<Tracked>(probe, Tracked::Mode::KeepAliveInFinalize);
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(probe.finalized, 1);
  EXPECT_EQ(probe.destroyed, 1);
}

TEST(ObjectLifetime, SuppressFinalizeFreesWithoutFinalizing) {
  Probe probe;
  Ref<Tracked> object = gcnew<Tracked>(probe);
  GC::SuppressFinalize(object.get());
  object = nullptr;
  EXPECT_EQ(probe.destroyed, 1);  // on this thread, at once
  // Waiting here gives a wrongly queued object the time to be finalized, so the zero below means
  // that nothing was queued.
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(probe.finalized, 0);
}

TEST(ObjectLifetime, ResurrectedObjectLivesUntilItsNewLastRefDropsAndIsFinalizedOnce) {
  Probe probe;
  gcnew<Tracked>(probe, Tracked::Mode::Resurrect);
  GC::WaitForPendingFinalizers();
  ASSERT_NE(Tracked::resurrected, nullptr);
  EXPECT_EQ(probe.finalized, 1);
  EXPECT_EQ(probe.destroyed, 0);
  EXPECT_NE(Tracked::resurrected->GetType(), nullptr);  // still a live object

  // Dropping the last reference a second time frees the object without another Finalize(), so
  // finalized stays at 1 while destroyed goes from 0 to 1.
  Tracked::resurrected = nullptr;
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(probe.finalized, 1);
  EXPECT_EQ(probe.destroyed, 1);
}

TEST(ObjectLifetime, ThrowingConstructorNeverReachesTheFinalizer) {
  Probe probe;
  EXPECT_THROW(gcnew<Tracked>(probe, Tracked::Mode::Throw), std::runtime_error);
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(probe.finalized, 0);
  EXPECT_EQ(probe.destroyed, 0);  // the destructor of a half-made object never runs
}

TEST(ObjectLifetime, AReferenceHandedOutByAThrowingConstructorHoldsAHuskThatIsFreedWithIt) {
  Probe probe;
  EXPECT_THROW(gcnew<Tracked>(probe, Tracked::Mode::HandOutThenThrow), std::runtime_error);
  ASSERT_NE(Tracked::handedOut, nullptr);
  EXPECT_TRUE(GC::ConstructionFailed(Tracked::handedOut.get())) << "the holder can tell that nothing is left";
  Ref<Object> copy = Tracked::handedOut;  // the husk is counted as any object
  Tracked::handedOut = nullptr;
  EXPECT_TRUE(GC::ConstructionFailed(copy.get()));
  copy = nullptr;  // frees the block; the leak checker sees it otherwise
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(probe.finalized, 0) << "never finalized, though it had asked to be";
  EXPECT_EQ(probe.destroyed, 0);

  auto plain = gcnew<Unfinalized>(probe);
  EXPECT_FALSE(GC::ConstructionFailed(plain.get()));
  EXPECT_FALSE(GC::ConstructionFailed(nullptr));
}

TEST(ObjectLifetime, WaitForPendingFinalizersWaitsForEveryQueuedObject) {
  class Slow : public virtual Object {
   public:
    explicit Slow(std::atomic<int>& done) : done_(done) { registerForFinalize(); }

   protected:
    void Finalize() override {
      // The count goes up only after the pause, so a wait that returned early would find fewer
      // than 20.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ++done_;
    }

   private:
    std::atomic<int>& done_;
  };
  std::atomic<int> done{0};
  for (int i = 0; i < 20; ++i) gcnew<Slow>(done);
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(done, 20);
  EXPECT_EQ(GC::PendingFinalizers(), 0u);
}

// A wait is for what was queued before it: droppers on other threads that queue faster than the finalizer
// keeps up, so that the queue never empties, don't hold it up.
TEST(ObjectLifetime, WaitForPendingFinalizersReturnsWhileOtherThreadsKeepDropping) {
  // Static because a local class can't use an automatic variable of the function around it. While
  // it is true, each object takes at least 50 microseconds to finalize, which lets the queue build
  // up.
  static std::atomic<bool> slow{true};
  class Counted : public virtual Object {
   public:
    explicit Counted(std::atomic<int>& done) : done_(done) { registerForFinalize(); }

   protected:
    void Finalize() override {
      if (slow.load()) std::this_thread::sleep_for(std::chrono::microseconds(50));
      ++done_;
    }

   private:
    std::atomic<int>& done_;
  };
  std::atomic<bool> stop{false};
  std::atomic<int> theirs{0};
  std::vector<std::thread> droppers;
  for (int t = 0; t < 4; ++t)
    droppers.emplace_back([&] {
      while (!stop.load()) {
        gcnew<Counted>(theirs);
        std::this_thread::sleep_for(std::chrono::microseconds(20));
      }
    });
  while (GC::PendingFinalizers() < 200) std::this_thread::yield();

  std::atomic<int> mine{0};
  for (int i = 0; i < 100; ++i) gcnew<Counted>(mine);
  // The wait runs on its own thread so that the test can give up on it after five seconds. With
  // std::launch::async it starts at once; a deferred task would never become ready in wait_for().
  auto waited = std::async(std::launch::async, [] { GC::WaitForPendingFinalizers(); });
  const bool returned = waited.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  const std::size_t pendingThen = GC::PendingFinalizers();
  // The droppers stop before the finalizer is sped up and before the waiter is awaited, so the
  // queue can drain even where the wait was held up, and the test ends with a failure instead of
  // blocking.
  stop = true;
  for (std::thread& dropper : droppers) dropper.join();
  slow = false;
  waited.wait();
  EXPECT_TRUE(returned) << "still waiting after 5 s, with " << pendingThen << " queued by others";
  EXPECT_EQ(mine, 100);
  // Objects of the droppers may still be queued, and they count into the local variable theirs, so
  // they must be finalized before this function returns.
  GC::WaitForPendingFinalizers();
  slow = true;
}

TEST(ObjectLifetime, RefsDroppedOnManyThreadsFinalizeExactlyOnce) {
  for (int round = 0; round < 20; ++round) {
    Probe probe;
    Ref<Tracked> shared = gcnew<Tracked>(probe);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      // Each thread owns its own copy of the reference, so whichever of the five holders drops
      // last, one of the four threads or this one, is the one that queues the object.
      threads.emplace_back([copy = shared]() mutable {
        for (int i = 0; i < 1000; ++i) {
          Ref<Object> again = copy;
          Ref<Tracked> back = dynamic_ref_cast<Tracked>(again);
        }
        copy = nullptr;
      });
    }
    shared = nullptr;
    // Joining comes first: until the threads have dropped their copies the object may not be
    // queued yet, and the wait below would have nothing to wait for.
    for (auto& thread : threads) thread.join();
    GC::WaitForPendingFinalizers();
    ASSERT_EQ(probe.finalized, 1);
    ASSERT_EQ(probe.destroyed, 1);
  }
}

struct Small : public virtual Object {
  int value = 1;
};

TEST(ObjectMemory, EveryObjectIsABlockOfTheGlobalHeap) {
  if (!AllocationCounter::available()) GTEST_SKIP() << "the sanitizers bring their own allocator";
  for (int i = 0; i < 3; ++i) gcnew<Small>();  // whatever a cache would keep for the next ones
  AllocationCounter::start();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(gcnew<Small>()->value, 1);
  EXPECT_EQ(AllocationCounter::count(), 100);
  EXPECT_EQ(AllocationCounter::live(), 0);
}

TEST(ObjectMemory, PlacementFormStillWorks) {
  alignas(Small) unsigned char storage[sizeof(Small)];
  Small* placed = new (storage) Small;
  EXPECT_EQ(static_cast<void*>(placed), static_cast<void*>(storage));
  EXPECT_EQ(placed->value, 1);
  placed->~Small();
}

// Each form of new, at every alignment the heap is asked for, with each way a constructor can end. The first row
// asks for no more than the heap's own alignment, the others for more, up to a page.
enum class Form { Plain, Nothrow };
enum class Outcome { Constructs, Throws, ThrowsAfterHandingOut };

template <std::size_t Alignment>
struct alignas(Alignment) Made : public virtual Object {
  Made(Outcome outcome, std::atomic<int>& destroyed) : destroyed_(destroyed) {
    if (outcome == Outcome::ThrowsAfterHandingOut) handedOut = ref(this);
    if (outcome != Outcome::Constructs) throw std::runtime_error("refused");
    // Touches the last byte, payload[39], so that the tests can read it back and see whether the
    // far end of the block was overwritten.
    payload[sizeof(payload) - 1] = 'm';
  }
  ~Made() override { ++destroyed_; }

  // std::nothrow covers only the allocation. An exception from the constructor still leaves the
  // new expression, after the operator delete that matches the form of new has been called, which
  // is why both forms are expected to throw.
  static Made* make(Form form, Outcome outcome, std::atomic<int>& destroyed) {
    return form == Form::Plain ? new Made(outcome, destroyed) : new (std::nothrow) Made(outcome, destroyed);
  }
  static Ref<Object> handedOut;
  std::atomic<int>& destroyed_;
  char payload[40] = {};
};
template <std::size_t Alignment>
Ref<Object> Made<Alignment>::handedOut;

template <class Alignment>
class ObjectForms : public ::testing::Test {};
using Alignments =
    ::testing::Types<std::integral_constant<std::size_t, alignof(std::max_align_t)>,
                     std::integral_constant<std::size_t, 32>, std::integral_constant<std::size_t, 64>,
                     std::integral_constant<std::size_t, 128>, std::integral_constant<std::size_t, 4096>>;
TYPED_TEST_SUITE(ObjectForms, Alignments);

TYPED_TEST(ObjectForms, AlignedBlocksAndHusksInEveryForm) {
  using Shape = Made<TypeParam::value>;
  constexpr std::size_t alignment = alignof(Shape);
  const auto aligned = [](const void* block) { return reinterpret_cast<std::uintptr_t>(block) % alignment == 0; };
  {  // the husks' own bookkeeping is made once, before anything is counted
    std::atomic<int> destroyed{0};
    EXPECT_THROW(Shape::make(Form::Plain, Outcome::ThrowsAfterHandingOut, destroyed), std::runtime_error);
    Shape::handedOut = nullptr;
  }
  for (Form form : {Form::Plain, Form::Nothrow}) {
    for (Outcome outcome : {Outcome::Constructs, Outcome::Throws, Outcome::ThrowsAfterHandingOut}) {
      SCOPED_TRACE(testing::Message() << "alignment " << alignment << ", form " << static_cast<int>(form)
                                      << ", outcome " << static_cast<int>(outcome));
      AllocationCounter::start();
      std::atomic<int> destroyed{0};
      if (outcome == Outcome::Constructs) {
        // adopt() takes over the reference a new object starts with instead of adding one, so the
        // single drop below destroys it.
        Ref<Shape> made = Ref<Shape>::adopt(Shape::make(form, outcome, destroyed));
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(aligned(made.get()));
        EXPECT_EQ(made->payload[sizeof(made->payload) - 1], 'm');
        made = nullptr;
        EXPECT_EQ(destroyed, 1);
      } else {
        EXPECT_THROW(Shape::make(form, outcome, destroyed), std::runtime_error);
        EXPECT_EQ(destroyed, 0) << "the destructor of a half-made object never runs";
        if (outcome == Outcome::Throws) {
          EXPECT_EQ(Shape::handedOut, nullptr);
        } else {
          ASSERT_NE(Shape::handedOut, nullptr);
          EXPECT_TRUE(GC::ConstructionFailed(Shape::handedOut.get()));
          // A new object of the same size, where a block freed too early would be handed out again.
          std::atomic<int> neighbourDestroyed{0};
          Ref<Shape> neighbour = Ref<Shape>::adopt(Shape::make(form, Outcome::Constructs, neighbourDestroyed));
          EXPECT_TRUE(aligned(neighbour.get()));
          Shape::handedOut = nullptr;  // the husk's last reference: frees the failed object's block
          EXPECT_EQ(neighbourDestroyed, 0) << "dropping the husk touched another object";
          EXPECT_EQ(neighbour->payload[sizeof(neighbour->payload) - 1], 'm');
          EXPECT_FALSE(GC::ConstructionFailed(neighbour.get()));
          neighbour = nullptr;
          EXPECT_EQ(neighbourDestroyed, 1);
        }
      }
      if (AllocationCounter::available()) {
        EXPECT_EQ(AllocationCounter::live(), 0) << "a block was not freed";
      }
    }
  }
}

// Under the address sanitizer, a dangling object and a block freed with the wrong size end the program.
#if defined(__SANITIZE_ADDRESS__)
#define TESSARY_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARY_TEST_ASAN 1
#endif
#endif
#ifdef TESSARY_TEST_ASAN
TEST(ObjectMemoryDeathTest, TheAddressSanitizerSeesEveryBlock) {
  // This style runs the test program afresh for each death test rather than going on from a fork,
  // which suits a process that has a finalizer thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Ref<Small> made = gcnew<Small>();
        Small* dangling = made.get();
        made = nullptr;
        std::printf("%d\n", *static_cast<volatile int*>(&dangling->value));
      },
      "heap-use-after-free");
  EXPECT_DEATH(
      {
        Small* made = new Small;
        made->~Small();
        Small::operator delete(made, sizeof(Small) + 16);
      },
      "new-delete-type-mismatch");
}
#endif

TEST(ObjectRef, NullArrowRaisesNullReferenceWithoutANullReceiver) {
  Ref<Interface> none;
  // Interface has no nullReceiverFor(), so the arrow itself throws before Value() is reached.
  EXPECT_THROW(none->Value(), NullReferenceException);
  EXPECT_THROW((void)*none, NullReferenceException);
  Ref<Object> object;
  EXPECT_THROW(object->GetHashCode(), NullReferenceException);
}

TEST(ObjectRef, NullArrowGivesTheNullReceiverWhereTheClassHasOne) {
  Ref<Receiving> none;
  EXPECT_TRUE(none->isNullReceiver());
  EXPECT_FALSE(gcnew<Receiving>()->isNullReceiver());
}

TEST(ObjectRef, EqualityIsIdentityAcrossVirtualBasesAndCasts) {
  Ref<Implementation> impl = gcnew<Implementation>();
  Ref<Interface> asInterface = impl;
  Ref<Object> asObject = impl;
  // The same object can be reached at different addresses through its virtual bases, so the
  // comparison has to go by the object and not by the raw pointers.
  EXPECT_TRUE(asObject == asInterface);
  EXPECT_TRUE(asInterface == impl);
  EXPECT_FALSE(asObject == gcnew<Implementation>());
  EXPECT_TRUE(asObject->Equals(impl));
  EXPECT_FALSE(asObject == nullptr);
  EXPECT_TRUE(Ref<Object>() == Ref<Interface>());

  EXPECT_EQ(dynamic_ref_cast<Interface>(asObject)->Value(), 7);
  EXPECT_EQ(dynamic_ref_cast<Receiving>(asObject), nullptr);
  EXPECT_EQ(dynamic_ref_cast<Interface>(Ref<Object>()), nullptr);
}

TEST(ObjectType, OneTypePerClassNamedWithDots) {
  Ref<Object> impl = gcnew<Implementation>();
  EXPECT_EQ(impl->GetType(), Type::of<Implementation>());
  EXPECT_NE(impl->GetType(), Type::of<Receiving>());
  EXPECT_EQ(Type::of<Type>()->get_FullName(), "System.Type");
  EXPECT_EQ(Type::of<Type>()->get_Name(), "Type");
  EXPECT_NE(Type::of<Implementation>()->GetHashCode(), Type::of<Receiving>()->GetHashCode());
}
