// A seeded random walk through what add-ins do: proxies made, used, disposed and dropped; elements added and
// deleted; transactions committed and rolled back; documents closed under their proxies; handlers, updaters,
// preprocessors and adviser rules that come and go and throw; owned objects left to the hospice.
//
//   random_addins_test [--seed N] [--steps N]      (or TESSARY_SEED, TESSARY_STEPS)
//
// Each action catches exactly the exceptions that the library documents for what it does; anything else ends
// the run with the seed, the step and the action. At the end nothing native, no bridge and no strong handle
// may be left beyond what lived before the walk began.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tessary/Tessary.h"
#include "tessary/native/database/callbacks/ClientCallbacks.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/runtime/GCHandle.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Object;
using System::Ref;
using System::String;

namespace {

// What an add-in callback does when called: its job, or one of the two ways add-in code fails.
enum class Mood { Calm, ThrowsManaged, ThrowsOther };

void act(Mood mood) {
  if (mood == Mood::ThrowsManaged) throw System::InvalidOperationException("the add-in refuses");
  if (mood == Mood::ThrowsOther) throw std::runtime_error("the add-in broke");
}

class Updater : public P::IUpdaterBase {
 public:
  Updater(uint8_t n, Mood mood) : id(gcnew<P::UpdaterIdProxy>(guid(0), guid(n))), mood(mood) {}
  void Execute(Ref<P::UpdaterDataProxy> data) override {
    data->GetAddedElementIds();
    act(mood);
  }
  Ref<P::UpdaterIdProxy> GetUpdaterId() override { return id; }
  P::ChangePriorityProxy GetChangePriority() override { return P::ChangePriorityProxy::Annotations; }
  String GetUpdaterName() override { return "walk"; }
  String GetAdditionalInformation() override { return "random walk"; }

  static System::Guid guid(uint8_t n) { return System::Guid(0xB7, 0, 0, 0, 0, 0, 0, 0, 0, 0, n); }
  Ref<P::UpdaterIdProxy> id;
  Mood mood;
};

class Rule : public P::IPerformanceAdviserRuleBase {
 public:
  explicit Rule(Mood mood) : mood(mood) {}
  void InitCheck(Ref<P::DocumentProxy>) override {}
  void FinalizeCheck(Ref<P::DocumentProxy>) override {}
  void ExecuteElementCheck(Ref<P::DocumentProxy>, Ref<P::ElementProxy> element) override {
    element->get_Id();
    act(mood);
  }
  bool WillCheckElements() override { return true; }
  Ref<P::ElementFilterProxy> GetElementFilter(Ref<P::DocumentProxy>) override { return nullptr; }
  String GetName() override { return "walk"; }
  String GetDescription() override { return "random walk"; }
  Mood mood;
};

class Processor : public P::IFailuresProcessorBase {
 public:
  explicit Processor(Mood mood) : mood(mood) {}
  P::FailureProcessingResultProxy ProcessFailures(Ref<P::FailuresAccessorProxy> failures) override {
    failures->GetNumberOfErrors();
    act(mood);
    return P::FailureProcessingResultProxy::ProceedWithRollBack;
  }
  void Dismiss(Ref<P::DocumentProxy>) override {}
  Mood mood;
};

class Preprocessor : public P::IFailuresPreprocessorBase {
 public:
  explicit Preprocessor(Mood mood) : mood(mood) {}
  P::FailureProcessingResultProxy PreprocessFailures(Ref<P::FailuresAccessorProxy> failures) override {
    failures->DeleteAllWarnings();
    act(mood);
    return P::FailureProcessingResultProxy::Continue;
  }
  Mood mood;
};

using Saving = System::EventHandler<P::DocumentSavingEventArgsProxy>;
using Closing = System::EventHandler<P::DocumentClosingEventArgsProxy>;

// One subscription: where it went, so that it can be taken back from there.
struct Subscription {
  Ref<P::DocumentProxy> document;  // null: the application
  Saving saving;
  Closing closing;
};

struct Walk {
  explicit Walk(uint64_t seed) : random(seed) { P::InternalAPITypeConverter::NativeToManaged(&app, application); }

  std::mt19937_64 random;
  N::TessaryApplication app{{.hospiceSlots = 8}};
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::ApplicationProxy> application;

  std::vector<N::ADocument*> documents;                       // the host's, alive
  std::vector<std::unique_ptr<N::Transaction>> transactions;  // the host's, open or ended
  std::vector<Ref<P::DocumentProxy>> documentProxies;
  std::vector<Ref<P::TransactionProxy>> transactionProxies;
  std::vector<Ref<P::ElementProxy>> elements;
  std::vector<Ref<P::SubTransactionProxy>> subTransactions;
  std::vector<Ref<System::IDisposable>> owned;  // collectors and options
  std::vector<Subscription> subscriptions;
  std::vector<Ref<Updater>> updaters;
  std::vector<Ref<P::PerformanceAdviserRuleIdProxy>> rules;
  uint8_t nextUpdater = 1;
  std::int64_t expected = 0;  // documented exceptions seen

  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }
  bool chance(int percent) { return static_cast<int>(below(100)) < percent; }
  Mood mood() { return chance(70) ? Mood::Calm : chance(50) ? Mood::ThrowsManaged : Mood::ThrowsOther; }
  template <class T>
  T& pick(std::vector<T>& from) {
    return from[below(from.size())];
  }
  template <class T>
  void dropOne(std::vector<T>& from) {
    if (from.empty()) return;
    std::swap(from[below(from.size())], from.back());
    from.pop_back();
  }
  N::ADocument* document() { return documents.empty() ? nullptr : pick(documents); }
  std::shared_ptr<N::TransactionState> openTransaction(N::ADocument* doc) {
    return doc ? doc->getOpenTransaction() : nullptr;
  }

  // Runs body; the exceptions listed are documented outcomes of the step and are counted, others propagate.
  template <class... Documented>
  void expect(const std::function<void()>& body) {
    try {
      body();
    } catch (const std::exception& e) {
      if (!(... || dynamic_cast<const Documented*>(&e))) throw;
      ++expected;
    }
  }
};

// --- The actions ----------------------------------------------------------------------------------------

void newDocument(Walk& w) {
  if (w.documents.size() >= 4) return;
  if (N::ADocument* doc = w.app.createDocument(N::AString(L"Walk"))) w.documents.push_back(doc);
}

void closeDocument(Walk& w) {
  if (N::ADocument* doc = w.document()) {
    if (!w.app.closeDocument(doc)) return;  // a handler cancelled
    std::erase(w.documents, doc);
  }
}

void saveDocument(Walk& w) {
  N::ADocument* doc = w.document();
  if (!doc || w.openTransaction(doc)) return;
  w.app.saveDocumentAs(doc, N::AString(L"/walk/" + std::to_wstring(w.below(4)) + L".model"));
}

void proxyOfDocument(Walk& w) {
  if (N::ADocument* doc = w.document()) w.documentProxies.push_back(P::documentProxyOf(doc));
}

// A proxy never answers with another object than its own, and reads as invalid once that is gone.
void useDocumentProxy(Walk& w) {
  if (w.documentProxies.empty()) return;
  Ref<P::DocumentProxy> proxy = w.pick(w.documentProxies);
  if (!proxy->get_IsValidObject()) return;
  N::ADocument* native = proxy->getNativeObjectAsADocument();
  if (std::find(w.documents.begin(), w.documents.end(), native) == w.documents.end())
    throw std::logic_error("a document proxy reads a closed document");
  if (!proxy->Equals(P::documentProxyOf(native))) throw std::logic_error("two proxies of one document differ");
}

void startTransaction(Walk& w) {
  N::ADocument* doc = w.document();
  if (!doc || w.openTransaction(doc)) return;
  auto transaction = std::make_unique<N::Transaction>(doc, N::AString(L"Walk"));
  if (w.chance(30)) {
    auto options = gcnew<P::FailureHandlingOptionsProxy>();
    options->SetFailuresPreprocessor(gcnew<Preprocessor>(w.mood()));
    transaction->setFailureHandlingOptions(*options->getNativeObjectAsFailureHandlingOptions());
  }
  transaction->start();
  Ref<P::TransactionProxy> proxy;
  P::InternalAPITypeConverter::NativeToManaged(transaction.get(), proxy);
  w.transactionProxies.push_back(proxy);
  w.transactions.push_back(std::move(transaction));
}

void useTransactionProxy(Walk& w) {
  if (w.transactionProxies.empty()) return;
  Ref<P::TransactionProxy> proxy = w.pick(w.transactionProxies);
  bool held = false;
  for (const auto& t : w.transactions)
    held |= proxy->get_IsValidObject() && proxy->getNativeObjectAsTransaction() == t.get();
  if (proxy->get_IsValidObject() != held) throw std::logic_error("a transaction proxy reads a transaction gone");
  if (w.chance(30)) proxy->Dispose();
}

// Commits or rolls back the open transaction of a document; a failing updater or preprocessor rolls it back
// and its failure reaches the host as the bridge's exception. A sub-transaction still open inside it keeps it
// from committing.
void endTransaction(Walk& w) {
  std::shared_ptr<N::TransactionState> transaction = w.openTransaction(w.document());
  if (!transaction) return;
  if (w.chance(30)) {
    transaction->rollBack();
  } else {
    if (w.chance(40)) {
      auto severity = w.chance(70) ? N::FailureSeverity::Warning : N::FailureSeverity::Error;
      transaction->postFailure(N::FailureMessage(severity, N::AString(L"walk")));
    }
    w.expect<N::ExternalApplicationException, N::InvalidOperationException>([&] { transaction->commit(); });
  }
  std::erase_if(w.transactions, [](const auto& t) { return t->hasEnded() || !t->getDocument(); });
}

void addElement(Walk& w) {
  N::ADocument* doc = w.document();
  if (!w.openTransaction(doc)) return;
  N::Element* element = doc->newElement(N::AString(w.chance(50) ? L"Wall" : L"Door"));
  const auto id = element->getId().value();  // a member call may free what was dropped, and roll back with it
  Ref<P::ElementProxy> proxy;
  P::InternalAPITypeConverter::NativeToManaged(element, proxy);
  if (proxy->get_IsValidObject() && proxy->get_Id()->get_Value() != id)
    throw std::logic_error("an element's id differs");
  w.elements.push_back(proxy);
}

void deleteElement(Walk& w) {
  if (w.elements.empty()) return;
  Ref<P::ElementProxy> element = w.pick(w.elements);
  if (!element->get_IsValidObject()) return;
  N::Element* native = element->getNativeObjectAsElement();
  if (w.openTransaction(native->getDocument())) native->getDocument()->deleteElement(native->getId());
}

void useElement(Walk& w) {
  if (w.elements.empty()) return;
  Ref<P::ElementProxy> element = w.pick(w.elements);
  bool alive = element->get_IsValidObject();
  try {
    std::int64_t id = element->get_Id()->get_Value();
    String name = element->get_Name();
    if (!alive) throw std::logic_error("a dead element answered");
    N::Element* native = element->getNativeObjectAsElement();
    if (id != native->getId().value() || native->getDocument()->getElement(native->getId()) != native ||
        (name != "Wall" && name != "Door"))
      throw std::logic_error("an element answered for another");
  } catch (const P::InvalidObjectExceptionProxy&) {
    if (alive) throw;
    ++w.expected;
  }
}

void subTransaction(Walk& w) {
  if (w.documentProxies.empty()) return;
  w.expect<P::InvalidObjectExceptionProxy>(
      [&] { w.subTransactions.push_back(gcnew<P::SubTransactionProxy>(w.pick(w.documentProxies))); });
}

// Starts, commits or rolls back a sub-transaction; the document refuses what its state doesn't allow.
void useSubTransaction(Walk& w) {
  if (w.subTransactions.empty()) return;
  Ref<P::SubTransactionProxy> sub = w.pick(w.subTransactions);
  using Status = P::TransactionStatusProxy;
  struct Step {
    Status (P::SubTransactionProxy::*member)();
    Status outcome;  // what the member answers when it succeeds
  };
  static const Step steps[] = {{&P::SubTransactionProxy::Start, Status::Started},
                               {&P::SubTransactionProxy::Commit, Status::Committed},
                               {&P::SubTransactionProxy::RollBack, Status::RolledBack},
                               {&P::SubTransactionProxy::GetStatus, Status::Uninitialized}};
  const Step& step = steps[w.below(std::size(steps))];
  w.expect<P::InvalidOperationExceptionProxy>([&] {
    Status status = (sub.get()->*step.member)();
    if (step.member != &P::SubTransactionProxy::GetStatus && status != step.outcome)
      throw std::logic_error("a sub-transaction answered another status than its step's");
    if (sub->GetStatus() != status || sub->HasStarted() != (status == Status::Started) ||
        sub->HasEnded() != (status == Status::Committed || status == Status::RolledBack))
      throw std::logic_error("a sub-transaction reports another status than it has");
  });
}

void makeOwned(Walk& w) {
  if (w.documentProxies.empty() || w.chance(30)) {
    auto options = gcnew<P::ImageExportOptionsProxy>();
    options->set_PixelSize(static_cast<int32_t>(w.below(512)));
    w.owned.push_back(options);
    return;
  }
  w.expect<P::InvalidObjectExceptionProxy>(
      [&] { w.owned.push_back(gcnew<P::FilteredElementCollectorProxy>(w.pick(w.documentProxies))); });
}

// An export through a document proxy: the options may be ones already disposed, the document one closed.
void exportImage(Walk& w) {
  if (w.documentProxies.empty()) return;
  auto options = gcnew<P::ImageExportOptionsProxy>();
  options->set_FilePath(w.chance(80) ? "/walk/image.png" : "");
  options->set_PixelSize(static_cast<int32_t>(w.below(3)) * 128);
  if (w.chance(10)) options->Dispose();
  // A document without a view answers with a status the proxy reports as an internal error.
  w.expect<P::InvalidOperationExceptionProxy, P::InternalExceptionProxy>(
      [&] { w.pick(w.documentProxies)->ExportImage(options); });
}

void disposeProxy(Walk& w) {
  switch (w.below(4)) {
    case 0:
      if (!w.elements.empty()) w.pick(w.elements)->Dispose();
      break;
    case 1:
      if (!w.subTransactions.empty()) w.pick(w.subTransactions)->Dispose();
      break;
    case 2:
      if (!w.owned.empty()) w.pick(w.owned)->Dispose();
      break;
    default:
      if (!w.documentProxies.empty()) w.pick(w.documentProxies)->Dispose();
  }
}

// Drops a proxy without disposing it: what it owns goes to the finalizer thread and then to the hospice.
void dropProxy(Walk& w) {
  switch (w.below(4)) {
    case 0:
      w.chance(50) ? w.dropOne(w.elements) : w.dropOne(w.transactionProxies);
      break;
    case 1:
      w.dropOne(w.subTransactions);
      break;
    case 2:
      w.dropOne(w.owned);
      break;
    default:
      w.dropOne(w.documentProxies);
  }
}

void subscribe(Walk& w) {
  Mood mood = w.mood();
  bool cancels = w.chance(20);
  Subscription s;
  if (!w.documentProxies.empty() && w.chance(50)) s.document = w.pick(w.documentProxies);
  if (w.chance(50)) {
    s.saving = Saving{[mood, cancels](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy> args) {
      if (cancels) args->Cancel();
      act(mood);
    }};
  } else {
    s.closing = Closing{[mood](Ref<Object>, Ref<P::DocumentClosingEventArgsProxy> args) {
      args->get_Document();
      act(mood);
    }};
  }
  auto add = [&] {
    if (s.document) {
      s.saving ? s.document->add_DocumentSaving(s.saving) : s.document->add_DocumentClosing(s.closing);
    } else {
      s.saving ? w.application->add_DocumentSaving(s.saving) : w.application->add_DocumentClosing(s.closing);
    }
  };
  if (s.document && !s.document->get_IsValidObject()) {
    w.expect<P::InvalidObjectExceptionProxy>(add);
    return;
  }
  add();
  w.subscriptions.push_back(std::move(s));
}

void unsubscribe(Walk& w) {
  if (w.subscriptions.empty()) return;
  std::swap(w.pick(w.subscriptions), w.subscriptions.back());
  Subscription s = std::move(w.subscriptions.back());
  w.subscriptions.pop_back();
  if (!s.document) {
    s.saving ? w.application->remove_DocumentSaving(s.saving) : w.application->remove_DocumentClosing(s.closing);
    return;
  }
  w.expect<P::InvalidObjectExceptionProxy>(
      [&] { s.saving ? s.document->remove_DocumentSaving(s.saving) : s.document->remove_DocumentClosing(s.closing); });
}

void registerUpdater(Walk& w) {
  if (w.updaters.size() >= 6) return;
  auto updater = gcnew<Updater>(w.nextUpdater++, w.mood());
  if (w.nextUpdater == 0) w.nextUpdater = 1;
  N::UpdaterId id = *updater->id->getNativeObjectAsUpdaterId();
  if (N::UpdaterRegistry::isUpdaterRegistered(id)) return;
  P::UpdaterRegistryProxy::RegisterUpdater(updater, w.chance(50));
  N::UpdaterRegistry::addTrigger(id, nullptr, N::ChangeType::getChangeTypeElementAddition());
  w.updaters.push_back(updater);
}

void unregisterUpdater(Walk& w) {
  if (w.updaters.empty()) return;
  std::swap(w.pick(w.updaters), w.updaters.back());
  P::UpdaterRegistryProxy::UnregisterUpdater(w.updaters.back()->id);
  w.updaters.pop_back();
}

void adviserRule(Walk& w) {
  N::PerformanceAdviser& adviser = N::PerformanceAdviser::getPerformanceAdviser();
  if (!w.rules.empty() && w.chance(40)) {
    std::swap(w.pick(w.rules), w.rules.back());
    N::PerformanceAdviserRuleId id;
    P::InternalAPITypeConverter::ManagedToNative(w.rules.back(), id, nullptr);
    if (!adviser.deleteRule(id)) throw std::logic_error("a rule added was not there");
    w.rules.pop_back();
    return;
  }
  if (w.rules.size() < 4) {
    auto id = gcnew<P::PerformanceAdviserRuleIdProxy>(System::Guid::NewGuid());
    P::PerformanceAdviserProxy::GetPerformanceAdviser()->AddRule(id, gcnew<Rule>(w.mood()));
    w.rules.push_back(id);
  }
  if (N::ADocument* doc = w.document())
    w.expect<N::ExternalApplicationException>([&] { adviser.executeAllRules(doc); });
}

// The process's one failures processor: a new one replaces the one before, and none may be left.
void failuresProcessor(Walk& w) {
  if (w.chance(30)) {
    N::Owner<N::IFailuresProcessor> none;
    N::TessaryApplication::registerFailuresProcessor(none);
  } else {
    P::ApplicationProxy::RegisterFailuresProcessor(gcnew<Processor>(w.mood()));
  }
}

// Lets the finalizer thread hand over what was dropped, then empties the hospice, or leaves that to the
// application's next quiet point.
void drainHospice(Walk& w) {
  System::GC::WaitForPendingFinalizers();
  if (w.chance(50)) w.app.drainHospice();
}

struct Action {
  const char* name;
  int weight;
  void (*run)(Walk&);
};

// clang-format off
const Action actions[] = {
    {"new document",       3, newDocument},
    {"close document",     2, closeDocument},
    {"save document",      3, saveDocument},
    {"proxy of document",  5, proxyOfDocument},
    {"use document proxy", 4, useDocumentProxy},
    {"start transaction",  8, startTransaction},
    {"use transaction proxy", 3, useTransactionProxy},
    {"end transaction",    7, endTransaction},
    {"add element",       12, addElement},
    {"delete element",     5, deleteElement},
    {"use element",       10, useElement},
    {"sub-transaction",    4, subTransaction},
    {"use sub-transaction",8, useSubTransaction},
    {"make owned",         6, makeOwned},
    {"export image",       3, exportImage},
    {"dispose proxy",      6, disposeProxy},
    {"drop proxy",         8, dropProxy},
    {"subscribe",          4, subscribe},
    {"unsubscribe",        3, unsubscribe},
    {"register updater",   2, registerUpdater},
    {"unregister updater", 2, unregisterUpdater},
    {"adviser rule",       2, adviserRule},
    {"failures processor", 1, failuresProcessor},
    {"drain hospice",      2, drainHospice},
};
// clang-format on

struct Live {
  std::int64_t natives, bridges, handles;
  std::size_t handlers;
  static Live now() {
    return {N::AObject::liveCount(), P::InterfaceBridge::liveCount(), System::GCHandle::AllocatedCount(),
            P::AddInDataScope::registeredEventHandlerCount()};
  }
};

uint64_t setting(int argc, char** argv, const char* flag, const char* variable, uint64_t fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return std::strtoull(argv[i + 1], nullptr, 0);
  if (const char* value = std::getenv(variable)) return std::strtoull(value, nullptr, 0);
  return fallback;
}

// Runs the walk; false, with what went wrong printed, on an exception nobody documented.
bool walk(uint64_t seed, uint64_t steps) {
  Walk w(seed);
  std::vector<int> weights;
  for (const Action& a : actions) weights.push_back(a.weight);
  std::discrete_distribution<std::size_t> next(weights.begin(), weights.end());
  for (uint64_t step = 0; step < steps; ++step) {
    const Action& action = actions[next(w.random)];
    N::JournalData::clearComments();
    try {
      action.run(w);
    } catch (const std::exception& e) {
      std::printf("FAIL at step %llu (%s): %s\n", static_cast<unsigned long long>(step), action.name, e.what());
      return false;
    }
  }
  N::Owner<N::IFailuresProcessor> none;
  N::TessaryApplication::registerFailuresProcessor(none);
  // Take back what the walk still holds: the registrations are process-wide. Handlers of a closed document
  // can't be taken back; closing the document let go of them.
  while (!w.subscriptions.empty()) unsubscribe(w);
  for (const auto& updater : w.updaters) P::UpdaterRegistryProxy::UnregisterUpdater(updater->id);
  for (const auto& id : w.rules) {
    N::PerformanceAdviserRuleId native;
    P::InternalAPITypeConverter::ManagedToNative(id, native, nullptr);
    N::PerformanceAdviser::getPerformanceAdviser().deleteRule(native);
  }
  // Drop every proxy while the application still runs, so that what they own reaches its hospice.
  w.elements.clear();
  w.transactionProxies.clear();
  w.subTransactions.clear();
  w.owned.clear();
  w.subscriptions.clear();
  w.documentProxies.clear();
  w.updaters.clear();
  w.rules.clear();
  System::GC::WaitForPendingFinalizers();
  std::printf("%lld documented exceptions\n", static_cast<long long>(w.expected));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = setting(argc, argv, "--seed", "TESSARY_SEED", std::random_device{}());
  uint64_t steps = setting(argc, argv, "--steps", "TESSARY_STEPS", 20000);
  std::printf("seed %llu, %llu steps\n", static_cast<unsigned long long>(seed), static_cast<unsigned long long>(steps));
  std::fflush(stdout);

  N::TessaryAPILinkBinder::setAPIEnabled(true);
  N::PerformanceAdviser::getPerformanceAdviser();  // a process-wide object, made once
  System::GC::WaitForPendingFinalizers();
  Live before = Live::now();

  auto started = std::chrono::steady_clock::now();
  bool passed = walk(seed, steps);
  System::GC::WaitForPendingFinalizers();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  Live after = Live::now();
  auto report = [&](const char* what, long long was, long long is) {
    if (was == is) return;
    std::printf("FAIL: %lld %s left (%lld before the walk, %lld after)\n", is - was, what, was, is);
    passed = false;
  };
  report("native objects", before.natives, after.natives);
  report("bridges", before.bridges, after.bridges);
  report("strong handles", before.handles, after.handles);
  report("registered handlers", static_cast<long long>(before.handlers), static_cast<long long>(after.handlers));
  std::printf("%s in %.1f s (seed %llu)\n", passed ? "passed" : "FAILED", seconds,
              static_cast<unsigned long long>(seed));
  return passed ? 0 : 1;
}
