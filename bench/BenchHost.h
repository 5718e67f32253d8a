// What the benchmarks share: a native class with out-of-line operations, its proxies, the hand-written twins
// that the proxy layer is held to, and a second thread that stays alive so that the standard library counts
// atomically, as the proxies always do.
//
// Every case is NAME/VARIANT. NAME/tessary goes through the proxy layer; NAME/twin does the same work written
// by hand; NAME/limit is the bare native work that no layer can beat; NAME/std is the standard library's
// idiom, and NAME/boost, NAME/boost_locked and NAME/sigc are the signal libraries people reach for.
// bench/ratios.py holds tessary to twin (or to a peer, or to the idiom) and prints the rest beside it.
//
// A twin takes its blocks where the library takes its own, so that a ratio measures the layer's work and not
// one allocator against another.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Native {

class Sensor : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Sensor, AObject)

 public:
  explicit Sensor(int reading = 1) : reading_(reading) {}
  [[gnu::noinline]] int getReading() const;

 private:
  int reading_;
};

class Thermometer : public Sensor {
  TESSARY_NATIVE_CLASS(Thermometer, Sensor)

 public:
  using Sensor::Sensor;
};

}  // namespace Norvale::Tessary::Native

namespace Norvale::Tessary::Proxy {

class SensorProxy : public WeakOrOwnedProxy<SensorProxy, Native::Sensor> {
  TESSARY_PROXY_CLASS("DB", SensorProxy, Sensor)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  int get_Reading();
};

class ThermometerProxy : public DerivedProxy<ThermometerProxy, Native::Thermometer, SensorProxy> {
  TESSARY_PROXY_CLASS("DB", ThermometerProxy, Thermometer)

 public:
  using DerivedProxy::DerivedProxy;
  int get_Kelvin();
};

struct APISensorProxyTypeConverter : ObjectConverter<SensorProxy, Native::Sensor, Registry> {};
TESSARY_CONVERTER(Sensor, APISensorProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy

namespace Twin {

// The blocks the library's objects and links are made of: the global heap's, freed with their size.
inline void* takeBlock(std::size_t size) { return ::operator new(size); }
inline void giveBlock(void* block, std::size_t size) noexcept { ::operator delete(block, size); }

// Gives a class the library's blocks.
struct SameHeap {
  static void* operator new(std::size_t size) { return takeBlock(size); }
  static void operator delete(void* block, std::size_t size) noexcept { giveBlock(block, size); }
};

// A counted object as a twin writes it: an atomic count and a virtual destructor, freed by the last release.
struct Counted : SameHeap {
  virtual ~Counted() = default;
  void retain() noexcept { refs.fetch_add(1, std::memory_order_relaxed); }
  void release() noexcept {
    if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  std::atomic<int32_t> refs{1};
};

[[noreturn, gnu::noinline]] void throwGone();

}  // namespace Twin

namespace Bench {

// Every case is registered through here. With TESSARY_BENCH_ITERATIONS set, each runs exactly that many
// iterations, once, so that the instructions of two runs of different length can be told apart.
inline void configure(benchmark::internal::Benchmark* b) {
  if (const char* iterations = std::getenv("TESSARY_BENCH_ITERATIONS"))
    b->Iterations(std::strtoll(iterations, nullptr, 10));
}

// The same case on one thread and on eight at once, each thread on its own data, so that what the threads share
// is the heap alone. Times are wall-clock time over the iterations of all threads together: a case whose threads
// never wait for each other takes an eighth of its one-thread time on eight.
inline void onThreads(benchmark::internal::Benchmark* b) { b->Threads(1)->Threads(8)->UseRealTime(); }

}  // namespace Bench

#define TESSARY_BENCH(name, ...) BENCHMARK(__VA_ARGS__)->Name(name)->Apply(Bench::configure)
