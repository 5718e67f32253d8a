// A native array of ids to a managed list of id proxies and back, from a hundred ids to a million. Each
// size is held to a twin that makes a counted list holding one counted object per id, so that what the
// machine's caches cost at a million ids is paid on both sides.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "BenchHost.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::Ref;

namespace {

N::Arr<N::ElementId> makeIds(int64_t count) {
  N::Arr<N::ElementId> ids;
  for (int64_t i = 0; i < count; ++i) ids.appendOne(N::ElementId(i), 2);
  return ids;
}

void ConvertIds_tessary(benchmark::State& state) {
  const N::Arr<N::ElementId> ids = makeIds(state.range(0));
  const P::Descriptor descriptor(P::FunctionId{__FILE__, __LINE__, nullptr, "ConvertIds"}, "ids",
                                 P::ManagedProxyToNativeOption::NullForbidden);
  for (auto _ : state) {
    Ref<System::IList<Ref<P::ElementIdProxy>>> list;
    P::InternalAPITypeConverter::NativeToManaged(ids, list);
    N::Arr<N::ElementId> back;
    P::InternalAPITypeConverter::ManagedToNative(list, back, &descriptor);
    benchmark::DoNotOptimize(back.elements());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

struct CountedId : Twin::Counted {
  explicit CountedId(N::ElementId id) noexcept : value(id) {}
  N::ElementId value;
};
// The managed list is a counted object too, and releases its elements when it goes.
struct CountedList : Twin::Counted {
  ~CountedList() override {
    for (CountedId* each : items) each->release();
  }
  std::vector<CountedId*> items;
};

void ConvertIds_twin(benchmark::State& state) {
  const N::Arr<N::ElementId> ids = makeIds(state.range(0));
  for (auto _ : state) {
    auto* list = new CountedList;
    list->items.reserve(static_cast<std::size_t>(ids.size()));
    for (const N::ElementId& id : ids) list->items.push_back(new CountedId(id));
    std::vector<N::ElementId> back;
    back.reserve(list->items.size());
    for (const CountedId* each : list->items) {
      if (!each) Twin::throwGone();
      back.push_back(each->value);
    }
    benchmark::DoNotOptimize(back.data());
    list->release();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The ids alone, copied there and back.
void ConvertIds_limit(benchmark::State& state) {
  const N::Arr<N::ElementId> ids = makeIds(state.range(0));
  for (auto _ : state) {
    std::vector<N::ElementId> list(ids.begin(), ids.end());
    std::vector<N::ElementId> back(list.begin(), list.end());
    benchmark::DoNotOptimize(back.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ConvertIds_std(benchmark::State& state) {
  const N::Arr<N::ElementId> ids = makeIds(state.range(0));
  for (auto _ : state) {
    std::vector<std::shared_ptr<const N::ElementId>> list;
    list.reserve(static_cast<std::size_t>(ids.size()));
    for (const N::ElementId& id : ids) list.push_back(std::make_shared<const N::ElementId>(id));
    std::vector<N::ElementId> back;
    back.reserve(list.size());
    for (const auto& each : list) back.push_back(*each);
    benchmark::DoNotOptimize(back.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int64_t count = 100; count <= 1'000'000; count *= 10) b->Arg(count);
}
TESSARY_BENCH("ConvertIds/tessary", ConvertIds_tessary)->Apply(sizes);
TESSARY_BENCH("ConvertIds/twin", ConvertIds_twin)->Apply(sizes);
TESSARY_BENCH("ConvertIds/limit", ConvertIds_limit)->Apply(sizes);
TESSARY_BENCH("ConvertIds/std", ConvertIds_std)->Apply(sizes);
// The conversion that makes and drops the most blocks, on eight threads beside one.
TESSARY_BENCH("ConvertIdsOnThreads/tessary", ConvertIds_tessary)->Arg(1000)->Apply(Bench::onThreads);
TESSARY_BENCH("ConvertIdsOnThreads/twin", ConvertIds_twin)->Arg(1000)->Apply(Bench::onThreads);

}  // namespace
