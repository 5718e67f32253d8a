// Each case is a pair doing the same native work: NAME/tessary through the proxy layer, NAME/std through the
// standard library's nearest equivalent. bench/ratios.py compares them.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "BenchHost.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;

// The class declares this noinline, so it stays a real call and the loops on both sides of a pair
// pay for the same native work.
int N::Sensor::getReading() const { return reading_; }

namespace Norvale::Tessary::Proxy {
TESSARY_REGISTER_PROXY(SensorProxy, Sensor)
TESSARY_REGISTER_PROXY(ThermometerProxy, Thermometer)
int SensorProxy::get_Reading() { return shell(this).call(&Native::Sensor::getReading); }
// getReading is inherited, so this member pointer has the type of a Sensor member. Only the type
// of `this` tells the shell that the object is to be read as a Thermometer.
int ThermometerProxy::get_Kelvin() { return shell(this).call(&Native::Thermometer::getReading); }
}  // namespace Norvale::Tessary::Proxy

namespace {

// Keeps the process multi-threaded for the whole run.
const struct SecondThread {
  // Runs during static initialization, before main registers or times anything. The thread
  // captures nothing and is detached, so it never touches this object and ends with the process.
  // Without a second thread, libstdc++ may count shared_ptr references without atomics, which
  // would make the std side look cheaper.
  SecondThread() {
    std::thread([] {
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
  }
} secondThread;

void MemberCall_tessary(benchmark::State& state) {
  N::Sensor sensor(21);
  // Made without the owning flag, over an object on the stack. The proxy is declared after the
  // sensor and so goes first.
  auto proxy = gcnew<P::SensorProxy>(&sensor);
  for (auto _ : state) benchmark::DoNotOptimize(proxy->get_Reading());
}
void MemberCall_std(benchmark::State& state) {
  auto sensor = std::make_shared<N::Sensor>(21);
  std::weak_ptr<N::Sensor> weak = sensor;
  for (auto _ : state) {
    // Each lock raises the strong count atomically and drops it again at the end of the iteration.
    // The outer `sensor` holds the object throughout, so the result is never null and goes
    // unchecked.
    auto locked = weak.lock();
    benchmark::DoNotOptimize(locked->getReading());
  }
}
BENCHMARK(MemberCall_tessary)->Name("MemberCall/tessary");
BENCHMARK(MemberCall_std)->Name("MemberCall/std");

void DerivedMemberCall_tessary(benchmark::State& state) {
  N::Thermometer thermometer(300);
  auto proxy = gcnew<P::ThermometerProxy>(&thermometer);
  for (auto _ : state) benchmark::DoNotOptimize(proxy->get_Kelvin());
}
void DerivedMemberCall_std(benchmark::State& state) {
  std::shared_ptr<N::Sensor> sensor = std::make_shared<N::Thermometer>(300);
  std::weak_ptr<N::Sensor> weak = sensor;
  for (auto _ : state) {
    auto locked = weak.lock();
    // The cast is unchecked and holds only because the object was made as a Thermometer above.
    // This side therefore pays nothing for narrowing.
    benchmark::DoNotOptimize(static_cast<N::Thermometer*>(locked.get())->getReading());
  }
}
BENCHMARK(DerivedMemberCall_tessary)->Name("DerivedMemberCall/tessary");
BENCHMARK(DerivedMemberCall_std)->Name("DerivedMemberCall/std");

void WrapObject_tessary(benchmark::State& state) {
  N::Thermometer thermometer;
  // The object is seen through its base, so its static type is Sensor while its runtime class is
  // Thermometer.
  N::Sensor* seen = &thermometer;
  for (auto _ : state) {
    // Declared inside the loop, so that each iteration starts from an empty Ref and pays for
    // dropping the proxy as well as for making it.
    Ref<P::SensorProxy> proxy;
    P::InternalAPITypeConverter::NativeToManaged(seen, proxy);
    benchmark::DoNotOptimize(proxy.get());
  }
}
void WrapObject_std(benchmark::State& state) {
  auto sensor = std::make_shared<N::Sensor>();
  for (auto _ : state) {
    // One heap block holds both the counts and the weak_ptr. Filling it raises the sensor's weak
    // count, and dropping it lowers that count again.
    auto holder = std::make_shared<std::weak_ptr<N::Sensor>>(sensor);
    benchmark::DoNotOptimize(holder.get());
  }
}
BENCHMARK(WrapObject_tessary)->Name("WrapObject/tessary");
BENCHMARK(WrapObject_std)->Name("WrapObject/std");

void ArrAppend_tessary(benchmark::State& state) {
  for (auto _ : state) {
    N::Arr<N::ElementId> ids;
    for (int64_t i = 0; i < 1000; ++i) ids.appendOne(N::ElementId(i), 2);
    benchmark::DoNotOptimize(ids.elements());
  }
}
void ArrAppend_std(benchmark::State& state) {
  for (auto _ : state) {
    // Starts empty with no reserve, so the cost of growing to 1000 ids is part of the measurement.
    std::vector<N::ElementId> ids;
    for (int64_t i = 0; i < 1000; ++i) ids.push_back(N::ElementId(i));
    benchmark::DoNotOptimize(ids.data());
  }
}
BENCHMARK(ArrAppend_tessary)->Name("ArrAppend/tessary");
BENCHMARK(ArrAppend_std)->Name("ArrAppend/std");

void MapFind_tessary(benchmark::State& state) {
  N::crs::Map<N::ElementId, int> map;
  for (int i = 0; i < 1000; ++i) map.insert({N::ElementId(i * 7), i});
  int64_t key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(N::ElementId(key)));
    // Steps 13 entries at a time through the keys 0, 7, ... 6993, wrapping at 7000: after 6916
    // comes 7007, which becomes 7. Since 13 and 1000 share no factor, all 1000 keys are visited
    // before one repeats, and every lookup hits. Changing the key spacing or the entry count means
    // changing this line too.
    key = (key + 7 * 13) % 7000;
  }
}
void MapFind_std(benchmark::State& state) {
  std::map<N::ElementId, int> map;
  for (int i = 0; i < 1000; ++i) map.insert({N::ElementId(i * 7), i});
  int64_t key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(N::ElementId(key)));
    // Must match the walk in the tessary case, so that both maps answer the same lookups in the
    // same order.
    key = (key + 7 * 13) % 7000;
  }
}
BENCHMARK(MapFind_tessary)->Name("MapFind/tessary");
BENCHMARK(MapFind_std)->Name("MapFind/std");

// A native array of ids to a managed list and back; the time per id should not grow with the count.
void ConvertIds(benchmark::State& state) {
  N::Arr<N::ElementId> ids;
  for (int64_t i = 0; i < state.range(0); ++i) ids.appendOne(N::ElementId(i), 2);
  const P::Descriptor descriptor(P::FunctionId{__FILE__, __LINE__, nullptr, "ConvertIds"}, "ids",
                                 P::ManagedProxyToNativeOption::NullForbidden);
  for (auto _ : state) {
    Ref<System::IList<Ref<P::ElementIdProxy>>> list;
    // The array is built once and serves every iteration, so it is passed as const.
    P::InternalAPITypeConverter::NativeToManaged(std::as_const(ids), list);
    N::Arr<N::ElementId> back;
    P::InternalAPITypeConverter::ManagedToNative(list, back, &descriptor);
    benchmark::DoNotOptimize(back.elements());
  }
  // Counts each id once per round trip, which makes the rates for 1000 and 100000 ids directly
  // comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ConvertIds)->Arg(1000)->Arg(100000);

}  // namespace

// --- Calls into add-ins ------------------------------------------------------------------------------------

#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/callbacks/APIUpdaterProxy.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"

namespace {

class QuietUpdater : public P::IUpdaterBase {
 public:
  void Execute(Ref<P::UpdaterDataProxy>) override {}
  Ref<P::UpdaterIdProxy> GetUpdaterId() override { return nullptr; }
  [[gnu::noinline]] P::ChangePriorityProxy GetChangePriority() override { return P::ChangePriorityProxy::Views; }
  System::String GetUpdaterName() override { return nullptr; }
  System::String GetAdditionalInformation() override { return nullptr; }
};

struct PlainUpdater {
  virtual ~PlainUpdater() = default;
  [[gnu::noinline]] virtual int priority() const { return 14; }
};

void BridgeCall_tessary(benchmark::State& state) {
  N::IUpdater* bridge = nullptr;
  // The Ref is a temporary and is gone after this statement, so the function itself keeps no hold
  // on the updater. The bridge is the caller's to delete.
  P::InternalAPITypeConverter::ManagedToNative(Ref<P::IUpdaterBase>(gcnew<QuietUpdater>()), bridge, nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(bridge->getChangePriority());
  delete bridge;
}
void BridgeCall_std(benchmark::State& state) {
  std::shared_ptr<PlainUpdater> updater = std::make_shared<PlainUpdater>();
  for (auto _ : state) {
    // The copy takes the count from 1 to 2 for the length of the call and back again, as a caller
    // must when the owner could let go meanwhile.
    std::shared_ptr<PlainUpdater> copy = updater;
    benchmark::DoNotOptimize(copy->priority());
  }
}
BENCHMARK(BridgeCall_tessary)->Name("BridgeCall/tessary");
BENCHMARK(BridgeCall_std)->Name("BridgeCall/std");

void RaiseEvent8_tessary(benchmark::State& state) {
  N::TessaryApplication app;
  N::TessaryAPILinkBinder::setAPIEnabled(true);
  N::ADocument* document = app.createDocument(N::AString(L"Bench"));
  Ref<P::ApplicationProxy> application;
  P::InternalAPITypeConverter::NativeToManaged(&app, application);
  {
    // Lives only for the subscriptions; the braces end it before the first raise.
    N::IncrementAPICallDepth inside;
    for (int i = 0; i < 8; ++i)
      application->add_DocumentSaving(System::EventHandler<P::DocumentSavingEventArgsProxy>{
          [](const Ref<System::Object>&, const Ref<P::DocumentSavingEventArgsProxy>&) {}});
  }
  // One arguments object serves all the raises, so making it is not timed here, unlike in the
  // Raise cases.
  N::DocumentSavingEventArgs args(document, true);
  for (auto _ : state) args.raiseEvent();
  app.closeDocument(document);
}
void RaiseEvent8_std(benchmark::State& state) {
  std::vector<std::shared_ptr<std::function<void(int)>>> handlers;
  for (int i = 0; i < 8; ++i)
    handlers.push_back(std::make_shared<std::function<void(int)>>([](int x) { benchmark::DoNotOptimize(x); }));
  for (auto _ : state) {
    // Each raise allocates a new vector and raises eight counts, then undoes both. In return, a
    // handler could change `handlers` without disturbing the loop over the copy.
    auto copy = handlers;
    for (const auto& handler : copy) (*handler)(1);
  }
}
BENCHMARK(RaiseEvent8_tessary)->Name("RaiseEvent8/tessary");
BENCHMARK(RaiseEvent8_std)->Name("RaiseEvent8/std");

}  // namespace
