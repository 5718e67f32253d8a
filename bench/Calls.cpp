// Calls across the layer: members, bridges, wrapping, and the native containers that conversions stand on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

#include "BenchHost.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/proxy/callbacks/APIUpdaterProxy.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;

int N::Sensor::getReading() const { return reading_; }

namespace Norvale::Tessary::Proxy {
TESSARY_REGISTER_PROXY(SensorProxy, Sensor)
TESSARY_REGISTER_PROXY(ThermometerProxy, Thermometer)
int SensorProxy::get_Reading() { return shell(this).call(&Native::Sensor::getReading); }
int ThermometerProxy::get_Kelvin() { return shell(this).call(&Native::Thermometer::getReading); }
}  // namespace Norvale::Tessary::Proxy

void Twin::throwGone() { throw std::runtime_error("the object is gone"); }

namespace {

// Keeps the process multi-threaded for the whole run.
const struct SecondThread {
  SecondThread() {
    std::thread([] {
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
  }
} secondThread;

// The twin of a non-owning proxy: counted, with a weak link in a block of its own, as a proxy's holder keeps it.
struct TwinLink : Twin::SameHeap {
  explicit TwinLink(N::ReferenceableClass* target) : link(target) {}
  N::ProxyLink link;
};
struct LinkedTwin : Twin::Counted {
  explicit LinkedTwin(N::ReferenceableClass* target) : link(new TwinLink(target)) {}
  ~LinkedTwin() override { delete link; }
  TwinLink* link;
};

// What a member call does by hand, as a member of its own: keep the receiver, read its link, call. A link to
// a derived class's object is read as the base's, so the object is narrowed by its runtime class, as a
// derived proxy's must be.
template <class T>
[[gnu::noinline]] int twinCall(LinkedTwin* receiver) {
  receiver->retain();
  auto* target = static_cast<N::Sensor*>(receiver->link->link.ptr());
  if (!target) Twin::throwGone();
  T* object = nullptr;
  if constexpr (std::is_same_v<T, N::Sensor>)
    object = target;
  else if (!(object = N::nativeDowncast<T>(target)))
    Twin::throwGone();
  int reading = object->getReading();
  receiver->release();
  return reading;
}

// A member call on a proxy of T, and its twin; a proxy of a derived class reads its object as that class.
template <class Native, class Proxy, auto member>
void memberCall(benchmark::State& state) {
  Native object(21);
  auto proxy = gcnew<Proxy>(&object);
  for (auto _ : state) benchmark::DoNotOptimize((proxy.get()->*member)());
}
template <class Native>
void memberCallTwin(benchmark::State& state) {
  Native object(21);
  auto* twin = new LinkedTwin(&object);
  for (auto _ : state) benchmark::DoNotOptimize(twinCall<Native>(twin));
  twin->release();
}
TESSARY_BENCH("MemberCall/tessary", memberCall<N::Sensor, P::SensorProxy, &P::SensorProxy::get_Reading>);
TESSARY_BENCH("MemberCall/twin", memberCallTwin<N::Sensor>);
TESSARY_BENCH("DerivedMemberCall/tessary",
              memberCall<N::Thermometer, P::ThermometerProxy, &P::ThermometerProxy::get_Kelvin>);
TESSARY_BENCH("DerivedMemberCall/twin", memberCallTwin<N::Thermometer>);

void MemberCall_limit(benchmark::State& state) {
  N::Sensor sensor(21);
  N::Sensor* volatile seen = &sensor;
  for (auto _ : state) benchmark::DoNotOptimize(seen->getReading());
}
void MemberCall_std(benchmark::State& state) {
  auto sensor = std::make_shared<N::Sensor>(21);
  std::weak_ptr<N::Sensor> weak = sensor;
  for (auto _ : state) benchmark::DoNotOptimize(weak.lock()->getReading());
}
TESSARY_BENCH("MemberCall/limit", MemberCall_limit);
TESSARY_BENCH("MemberCall/std", MemberCall_std);

// A native object seen for the first time becomes a new non-owning proxy, which is dropped at once. The twin
// makes the same counted object with its own heap link; it finds no creator, which the proxy layer must.
void WrapObject_tessary(benchmark::State& state) {
  N::Thermometer thermometer;
  N::Sensor* seen = &thermometer;
  for (auto _ : state) {
    Ref<P::SensorProxy> proxy;
    P::InternalAPITypeConverter::NativeToManaged(seen, proxy);
    benchmark::DoNotOptimize(proxy.get());
  }
}
void WrapObject_twin(benchmark::State& state) {
  N::Thermometer thermometer;
  for (auto _ : state) {
    auto* twin = new LinkedTwin(&thermometer);
    benchmark::DoNotOptimize(twin);
    twin->release();
  }
}
void WrapObject_std(benchmark::State& state) {
  auto sensor = std::make_shared<N::Sensor>();
  for (auto _ : state) {
    auto holder = std::make_shared<std::weak_ptr<N::Sensor>>(sensor);
    benchmark::DoNotOptimize(holder.get());
  }
}
TESSARY_BENCH("WrapObject/tessary", WrapObject_tessary);
TESSARY_BENCH("WrapObject/twin", WrapObject_twin);
TESSARY_BENCH("WrapObject/std", WrapObject_std);
TESSARY_BENCH("WrapObjectOnThreads/tessary", WrapObject_tessary)->Apply(Bench::onThreads);
TESSARY_BENCH("WrapObjectOnThreads/twin", WrapObject_twin)->Apply(Bench::onThreads);

// An owning proxy made for a new native object and disposed, which deletes the object; beside it the object
// alone, made and deleted as the standard library would.
void OwnedProxy_tessary(benchmark::State& state) {
  for (auto _ : state) {
    auto proxy = gcnew<P::SensorProxy>(new N::Sensor, true);
    proxy->Dispose();
    benchmark::DoNotOptimize(proxy.get());
  }
}
void OwnedProxy_std(benchmark::State& state) {
  for (auto _ : state) {
    auto object = std::make_unique<N::Sensor>();
    benchmark::DoNotOptimize(object.get());
  }
}
TESSARY_BENCH("OwnedProxy/tessary", OwnedProxy_tessary);
TESSARY_BENCH("OwnedProxy/std", OwnedProxy_std);

void ArrAppend_tessary(benchmark::State& state) {
  for (auto _ : state) {
    N::Arr<N::ElementId> ids;
    for (int64_t i = 0; i < 1000; ++i) ids.appendOne(N::ElementId(i), 2);
    benchmark::DoNotOptimize(ids.elements());
  }
}
void ArrAppend_twin(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<N::ElementId> ids;
    for (int64_t i = 0; i < 1000; ++i) ids.push_back(N::ElementId(i));
    benchmark::DoNotOptimize(ids.data());
  }
}
TESSARY_BENCH("ArrAppend/tessary", ArrAppend_tessary);
TESSARY_BENCH("ArrAppend/twin", ArrAppend_twin);

template <class Map>
void findKeys(benchmark::State& state) {
  Map map;
  for (int i = 0; i < 1000; ++i) map.insert({N::ElementId(i * 7), i});
  int64_t key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(N::ElementId(key)));
    key = (key + 7 * 13) % 7000;
  }
}
TESSARY_BENCH("MapFind/tessary", findKeys<N::crs::Map<N::ElementId, int>>);
TESSARY_BENCH("MapFind/twin", findKeys<std::map<N::ElementId, int>>);

// --- Calls from native code into add-ins ---

class QuietUpdater : public P::IUpdaterBase {
 public:
  void Execute(Ref<P::UpdaterDataProxy>) override {}
  Ref<P::UpdaterIdProxy> GetUpdaterId() override { return nullptr; }
  [[gnu::noinline]] P::ChangePriorityProxy GetChangePriority() override { return P::ChangePriorityProxy::Views; }
  System::String GetUpdaterName() override { return nullptr; }
  System::String GetAdditionalInformation() override { return nullptr; }
};

struct PlainUpdater : Twin::Counted {
  [[gnu::noinline]] virtual int priority() const { return 14; }
};

void BridgeCall_tessary(benchmark::State& state) {
  N::IUpdater* bridge = nullptr;
  P::InternalAPITypeConverter::ManagedToNative(Ref<P::IUpdaterBase>(gcnew<QuietUpdater>()), bridge, nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(bridge->getChangePriority());
  delete bridge;
}
// The bridge's own work: keep the add-in's object for the call, and call it through its table.
void BridgeCall_twin(benchmark::State& state) {
  PlainUpdater* volatile updater = new PlainUpdater;
  for (auto _ : state) {
    PlainUpdater* kept = updater;
    kept->retain();
    benchmark::DoNotOptimize(kept->priority());
    kept->release();
  }
  updater->release();
}
void BridgeCall_limit(benchmark::State& state) {
  PlainUpdater* volatile updater = new PlainUpdater;
  for (auto _ : state) benchmark::DoNotOptimize(updater->priority());
  updater->release();
}
void BridgeCall_std(benchmark::State& state) {
  auto updater = std::make_shared<PlainUpdater>();
  for (auto _ : state) {
    std::shared_ptr<PlainUpdater> copy = updater;
    benchmark::DoNotOptimize(copy->priority());
  }
}
TESSARY_BENCH("BridgeCall/tessary", BridgeCall_tessary);
TESSARY_BENCH("BridgeCall/twin", BridgeCall_twin);
TESSARY_BENCH("BridgeCall/limit", BridgeCall_limit);
TESSARY_BENCH("BridgeCall/std", BridgeCall_std);

}  // namespace
