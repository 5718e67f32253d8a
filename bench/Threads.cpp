// The two operations that make and drop the most blocks, converting ids and wrapping native pointers, on one
// thread and on eight at once. Each thread works on its own ids and its own native object, so that what the
// threads share is the heap alone. The twins make the same blocks on the same heap with the same atomic counts,
// so that each case scales as the heap does or shows where it doesn't. Times are wall-clock time over the
// iterations of all threads together: a case whose threads never wait for each other takes an eighth of its
// one-thread time on eight.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchHost.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::Ref;

namespace {

constexpr int64_t kIds = 1000;

N::Arr<N::ElementId> makeIds() {
  N::Arr<N::ElementId> ids;
  for (int64_t i = 0; i < kIds; ++i) ids.appendOne(N::ElementId(i), 2);
  return ids;
}

void ConvertIdsOnThreads_tessary(benchmark::State& state) {
  const N::Arr<N::ElementId> ids = makeIds();
  const P::Descriptor descriptor(P::FunctionId{__FILE__, __LINE__, nullptr, "ConvertIdsOnThreads"}, "ids",
                                 P::ManagedProxyToNativeOption::NullForbidden);
  for (auto _ : state) {
    Ref<System::IList<Ref<P::ElementIdProxy>>> list;
    P::InternalAPITypeConverter::NativeToManaged(ids, list);
    N::Arr<N::ElementId> back;
    P::InternalAPITypeConverter::ManagedToNative(list, back, &descriptor);
    benchmark::DoNotOptimize(back.elements());
  }
  state.SetItemsProcessed(state.iterations() * kIds);
}

// One counted object per id in a list, read back into a second one, then released: the proxy layer's blocks,
// counts and lists, by hand.
struct CountedId : Twin::Counted {
  explicit CountedId(N::ElementId id) noexcept : value(id) {}
  N::ElementId value;
};

void ConvertIdsOnThreads_twin(benchmark::State& state) {
  const N::Arr<N::ElementId> ids = makeIds();
  for (auto _ : state) {
    std::vector<CountedId*> list;
    list.reserve(static_cast<std::size_t>(ids.size()));
    for (const N::ElementId& id : ids) list.push_back(new CountedId(id));
    std::vector<N::ElementId> back;
    back.reserve(list.size());
    for (const CountedId* each : list) {
      if (!each) Twin::throwGone();
      back.push_back(each->value);
    }
    benchmark::DoNotOptimize(back.data());
    for (CountedId* each : list) each->release();
  }
  state.SetItemsProcessed(state.iterations() * kIds);
}

void WrapObjectOnThreads_tessary(benchmark::State& state) {
  N::Thermometer thermometer;
  N::Sensor* seen = &thermometer;
  for (auto _ : state) {
    Ref<P::SensorProxy> proxy;
    P::InternalAPITypeConverter::NativeToManaged(seen, proxy);
    benchmark::DoNotOptimize(proxy.get());
  }
  state.SetItemsProcessed(state.iterations());
}

// A counted object with a weak link of its own on the heap, as a non-owning proxy is.
struct LinkedCounted : Twin::Counted {
  explicit LinkedCounted(N::ReferenceableClass* target) : link(new N::ProxyLink(target)) {}
  ~LinkedCounted() override { delete link; }
  N::ProxyLink* link;
};

void WrapObjectOnThreads_twin(benchmark::State& state) {
  N::Thermometer thermometer;
  for (auto _ : state) {
    auto* twin = new LinkedCounted(&thermometer);
    benchmark::DoNotOptimize(twin);
    twin->release();
  }
  state.SetItemsProcessed(state.iterations());
}

void onThreads(benchmark::internal::Benchmark* b) { b->Threads(1)->Threads(8)->UseRealTime(); }
BENCHMARK(ConvertIdsOnThreads_tessary)->Name("ConvertIdsOnThreads/tessary")->Apply(onThreads);
BENCHMARK(ConvertIdsOnThreads_twin)->Name("ConvertIdsOnThreads/twin")->Apply(onThreads);
BENCHMARK(WrapObjectOnThreads_tessary)->Name("WrapObjectOnThreads/tessary")->Apply(onThreads);
BENCHMARK(WrapObjectOnThreads_twin)->Name("WrapObjectOnThreads/twin")->Apply(onThreads);

}  // namespace
