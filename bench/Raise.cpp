// A raise of a cancellable document event to 1, 8, 64 and 512 handlers that do nothing, each raise with
// arguments made for it, as the native code that raises makes them. Beside the proxy layer: a copy-on-write
// list of std::function that a raise takes as it is when the raise begins (the rule the layer keeps), the two
// signal libraries (Signals2 with and without its locks), and the limit, a plain loop over the same
// std::functions.
#include <benchmark/benchmark.h>

#include <sigc++/signal.h>
#include <boost/signals2/dummy_mutex.hpp>
#include <boost/signals2/signal.hpp>
#include <boost/signals2/signal_type.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "BenchHost.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::Ref;

namespace {

void handlerCounts(benchmark::internal::Benchmark* b) {
  for (int handlers : {1, 8, 64, 512}) b->Arg(handlers);
}

void Raise_tessary(benchmark::State& state) {
  N::TessaryApplication app;
  N::TessaryAPILinkBinder::setAPIEnabled(true);
  N::ADocument* document = app.createDocument(N::AString(L"Bench"));
  Ref<P::ApplicationProxy> application;
  P::InternalAPITypeConverter::NativeToManaged(&app, application);
  {
    N::IncrementAPICallDepth inside;
    for (int64_t i = 0; i < state.range(0); ++i)
      application->add_DocumentSaving(System::EventHandler<P::DocumentSavingEventArgsProxy>{
          [](const Ref<System::Object>&, const Ref<P::DocumentSavingEventArgsProxy>& args) {
            benchmark::DoNotOptimize(args.get());
          }});
  }
  for (auto _ : state) {
    N::DocumentSavingEventArgs args(document, true);
    args.raiseEvent();
  }
  app.closeDocument(document);
}
TESSARY_BENCH("Raise/tessary", Raise_tessary)->Apply(handlerCounts);

// What the others hand their handlers: the raiser and arguments made for the raise.
struct Sender {
  int document = 7;
};
struct SavingArgs {
  const Sender* document;
  bool cancellable;
  bool cancelled = false;
};
using Handler = std::function<void(const Sender&, SavingArgs&)>;
void quiet(const Sender&, SavingArgs& args) { benchmark::DoNotOptimize(&args); }

void Raise_std(benchmark::State& state) {
  auto list = std::make_shared<std::vector<Handler>>();
  for (int64_t i = 0; i < state.range(0); ++i) {
    // Subscribing copies the list and swaps the copy in, so that a raise under way keeps the old one.
    auto longer = std::make_shared<std::vector<Handler>>(*list);
    longer->emplace_back([](const Sender& s, SavingArgs& a) { quiet(s, a); });
    list = std::move(longer);
  }
  const Sender sender;
  for (auto _ : state) {
    SavingArgs args{&sender, true};
    std::shared_ptr<const std::vector<Handler>> snapshot = list;
    for (const Handler& handler : *snapshot) {
      handler(sender, args);
      if (args.cancelled) break;
    }
  }
}
void Raise_limit(benchmark::State& state) {
  std::vector<Handler> list;
  for (int64_t i = 0; i < state.range(0); ++i) list.emplace_back([](const Sender& s, SavingArgs& a) { quiet(s, a); });
  const Sender sender;
  for (auto _ : state) {
    SavingArgs args{&sender, true};
    for (const Handler& handler : list) handler(sender, args);
  }
}
// Signals2 as a single-threaded program would use it, without locks, as the dispatcher takes none; beside
// it, unchecked, its default, which locks once a raise and once a slot.
template <class Signal>
void Raise_boost(benchmark::State& state) {
  Signal saving;
  for (int64_t i = 0; i < state.range(0); ++i) saving.connect([](const Sender& s, SavingArgs& a) { quiet(s, a); });
  const Sender sender;
  for (auto _ : state) {
    SavingArgs args{&sender, true};
    saving(sender, args);
  }
}
void Raise_sigc(benchmark::State& state) {
  sigc::signal<void(const Sender&, SavingArgs&)> saving;
  for (int64_t i = 0; i < state.range(0); ++i) saving.connect([](const Sender& s, SavingArgs& a) { quiet(s, a); });
  const Sender sender;
  for (auto _ : state) {
    SavingArgs args{&sender, true};
    saving.emit(sender, args);
  }
}
TESSARY_BENCH("Raise/std", Raise_std)->Apply(handlerCounts);
TESSARY_BENCH("Raise/limit", Raise_limit)->Apply(handlerCounts);
using Signature = void(const Sender&, SavingArgs&);
using UnlockedSignal =
    boost::signals2::signal_type<Signature, boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type;
TESSARY_BENCH("Raise/boost", Raise_boost<UnlockedSignal>)->Apply(handlerCounts);
TESSARY_BENCH("Raise/boost_locked", Raise_boost<boost::signals2::signal<Signature>>)->Apply(handlerCounts);
TESSARY_BENCH("Raise/sigc", Raise_sigc)->Apply(handlerCounts);

}  // namespace
