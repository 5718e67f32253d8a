// Owning proxies dropped without Dispose while an application runs: each goes to the finalizer thread, which
// hands its native object to the application's hospice; the application then frees what the hospice holds.
// The twin is a standard queue and worker of the same shape that takes its queue whole; beside it, one that
// takes a lock per object, and the limit, the native objects made and deleted on the spot.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "BenchHost.h"
#include "tessary/native/database/model/TessaryApplication.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;

namespace {

constexpr int kDropped = 256;  // proxies dropped per iteration

void HandOver_tessary(benchmark::State& state) {
  N::TessaryApplication app;
  for (auto _ : state) {
    for (int i = 0; i < kDropped; ++i) benchmark::DoNotOptimize(System::gcnew<P::SensorProxy>(new N::Sensor, true));
    System::GC::WaitForPendingFinalizers();
    app.drainHospice();
  }
  state.SetItemsProcessed(state.iterations() * kDropped);
}

// An owner that the worker finishes: it gives its object to the hospice and is then freed.
struct OwningTwin : Twin::Counted {
  explicit OwningTwin(N::Sensor* object) noexcept : owned(object) {}
  N::Sensor* owned;
};

// A worker thread with a queue, as a standard library user would write the finalizer thread.
template <bool kWhole>
class Worker {
 public:
  explicit Worker(N::DiscardedObjectsHospice& hospice) : hospice_(hospice), thread_([this] { run(); }) {}
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void enqueue(OwningTwin* dropped) {
    bool wasEmpty = false;
    {
      std::lock_guard lock(mutex_);
      wasEmpty = queue_.empty();
      queue_.push_back(dropped);
      ++pending_;
    }
    if (wasEmpty) wake_.notify_one();
  }
  void waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return pending_ == 0; });
  }

 private:
  void finish(OwningTwin* dropped) {
    hospice_.addOne(dropped->owned);
    delete dropped;
  }
  void run() {
    Queue taken;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      std::size_t done = 0;
      if constexpr (kWhole) {
        taken.swap(queue_);
        lock.unlock();
        for (OwningTwin* dropped : taken) finish(dropped);
        done = taken.size();
        taken.clear();
        lock.lock();
      } else {
        OwningTwin* dropped = queue_.front();
        queue_.pop_front();
        lock.unlock();
        finish(dropped);
        done = 1;
        lock.lock();
      }
      pending_ -= done;
      if (pending_ == 0) idle_.notify_all();
    }
  }

  N::DiscardedObjectsHospice& hospice_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  // Taken whole, the two queues swap roles and stop allocating once grown; taken one at a time, a deque.
  using Queue = std::conditional_t<kWhole, std::vector<OwningTwin*>, std::deque<OwningTwin*>>;
  Queue queue_;
  std::size_t pending_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

template <bool kWhole>
void handOverByHand(benchmark::State& state) {
  N::DiscardedObjectsHospice hospice(1024);
  Worker<kWhole> worker(hospice);
  for (auto _ : state) {
    for (int i = 0; i < kDropped; ++i) {
      auto* owner = new OwningTwin(new N::Sensor);
      benchmark::DoNotOptimize(owner);
      if (owner->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) worker.enqueue(owner);
    }
    worker.waitUntilIdle();
    hospice.drain();
  }
  state.SetItemsProcessed(state.iterations() * kDropped);
}
TESSARY_BENCH("HandOver/tessary", HandOver_tessary)->UseRealTime();
TESSARY_BENCH("HandOver/twin", handOverByHand<true>)->UseRealTime();
TESSARY_BENCH("HandOver/std", handOverByHand<false>)->UseRealTime();

void HandOver_limit(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kDropped; ++i) {
      auto* object = new N::Sensor;
      benchmark::DoNotOptimize(object);
      delete object;
    }
  }
  state.SetItemsProcessed(state.iterations() * kDropped);
}
TESSARY_BENCH("HandOver/limit", HandOver_limit)->UseRealTime();

}  // namespace
