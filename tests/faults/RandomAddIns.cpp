// A seeded random walk through what add-ins do: proxies made, used, disposed and dropped; elements added and
// deleted; transactions committed and rolled back; documents closed under their proxies; handlers, updaters,
// preprocessors and adviser rules that come and go and throw; owned objects left to the hospice.
//
// Add-ins act on what calls them. Inside each callback, server slot and event handler of the walk's add-ins,
// the add-in may by chance take a step of its own before doing its job: most often one on the objects that
// are calling it (removing or replacing itself, disposing the sender or an argument, keeping an argument past
// the call, closing or saving the document, opening a transaction or an edit scope and abandoning it,
// throwing), otherwise any action of the walk, which may call into add-ins again.
//
//   random_addins_test [--seed N] [--steps N] [--threads N] [--nesting PERCENT] [--skip STEP]...
//   (or TESSARY_SEED, TESSARY_STEPS)
//
// With --threads, that many host threads walk side by side, each with its own documents and proxies, sharing
// the one application and the process's registrations, and taking turns for each action (Walk.h, Host).
//
// Each action catches exactly the exceptions that the library documents for what it does; anything else ends
// the run with the seed, the step and the actions on the stack. At the end nothing native, no bridge and no
// strong handle may be left beyond what lived before the walk began.
#include "faults/walk/Walk.h"

namespace Walking {

// --- The add-ins -------------------------------------------------------------------------------------------

struct Updater : P::IUpdaterBase {
  // The walk's index is in the id, so that the walks of two threads never make the same updater.
  Updater(uint8_t walk, uint8_t n, Mood mood) : id(gcnew<P::UpdaterIdProxy>(guid(0, 0), guid(walk, n))), mood(mood) {}
  void Execute(Ref<P::UpdaterDataProxy> data) override {
    nest("updater", [&] {
      Steps own = selfSteps();
      argumentSteps(own, data, "keep the updater data", [data] { data->GetAddedElementIds(); });
      if (data->get_IsValidObject()) documentSteps(own, data->GetDocument());
      return own;
    });
    data->GetAddedElementIds();
    act(mood);
  }
  Ref<P::UpdaterIdProxy> GetUpdaterId() override {
    return nest("updater", [this] { return selfSteps(); }), id;
  }
  P::ChangePriorityProxy GetChangePriority() override {
    return nest("updater", [this] { return selfSteps(); }), P::ChangePriorityProxy::Annotations;
  }
  String GetUpdaterName() override {
    return nest("updater", [this] { return selfSteps(); }), "walk";
  }
  String GetAdditionalInformation() override {
    return nest("updater", [this] { return selfSteps(); }), "random walk";
  }

  Steps selfSteps() {
    Walk& w = *walking;
    return {{"unregister itself", [this, &w] {
               // Not registered yet while the registry asks it who it is.
               w.expect<P::ArgumentExceptionProxy>([&] { P::UpdaterRegistryProxy::UnregisterUpdater(id); });
               std::erase_if(w.updaters, [this](const Ref<Updater>& u) { return u.get() == this; });
             }}};
  }
  static System::Guid guid(uint8_t walk, uint8_t n) { return System::Guid(0xB7, 0, 0, 0, 0, 0, 0, 0, 0, walk, n); }
  Ref<P::UpdaterIdProxy> id;
  Mood mood;
};

struct Rule : P::IPerformanceAdviserRuleBase {
  Rule(Ref<P::PerformanceAdviserRuleIdProxy> id, Mood mood) : id(std::move(id)), mood(mood) {}
  void InitCheck(Ref<P::DocumentProxy> doc) override {
    nest("adviser rule", [&] { return steps(doc); });
  }
  void FinalizeCheck(Ref<P::DocumentProxy> doc) override {
    nest("adviser rule", [&] { return steps(doc); });
  }
  void ExecuteElementCheck(Ref<P::DocumentProxy> doc, Ref<P::ElementProxy> element) override {
    nest("adviser rule", [&] {
      Steps own = steps(doc);
      argumentSteps(own, element, "keep the element", [element] { element->get_Id(); });
      return own;
    });
    element->get_Id();
    act(mood);
  }
  bool WillCheckElements() override {
    return nest("adviser rule", [&] { return steps(nullptr); }), true;
  }
  Ref<P::ElementFilterProxy> GetElementFilter(Ref<P::DocumentProxy> doc) override {
    return nest("adviser rule", [&] { return steps(doc); }), nullptr;
  }
  String GetName() override {
    return nest("adviser rule", [&] { return steps(nullptr); }), "walk";
  }
  String GetDescription() override {
    return nest("adviser rule", [&] { return steps(nullptr); }), "random walk";
  }

  Steps steps(const Ref<P::DocumentProxy>& doc) {
    Walk& w = *walking;
    Steps own{{"delete itself",
               [this, &w] {
                 N::PerformanceAdviserRuleId native;
                 P::InternalAPITypeConverter::ManagedToNative(id, native, nullptr);
                 N::PerformanceAdviser::getPerformanceAdviser().deleteRule(native);
                 std::erase_if(w.rules, [this](const auto& r) { return r.get() == id.get(); });
               }},
              {"replace the rule", [this, &w] {
                 // Only while the walk still knows the id: a rule deleted during this call stays deleted.
                 if (std::find(w.rules.begin(), w.rules.end(), id) != w.rules.end())
                   P::PerformanceAdviserProxy::GetPerformanceAdviser()->AddRule(id, gcnew<Rule>(id, w.mood()));
               }}};
    documentSteps(own, doc);
    return own;
  }
  Ref<P::PerformanceAdviserRuleIdProxy> id;
  Mood mood;
};

struct Processor : P::IFailuresProcessorBase {
  explicit Processor(Mood mood) : mood(mood) {}
  P::FailureProcessingResultProxy ProcessFailures(Ref<P::FailuresAccessorProxy> failures) override {
    nest("failures processor", [&] {
      Steps own{{"unregister itself",
                 [] {
                   N::Owner<N::IFailuresProcessor> none;
                   N::TessaryApplication::registerFailuresProcessor(none);
                 }},
                {"replace the processor",
                 [] { P::ApplicationProxy::RegisterFailuresProcessor(gcnew<Processor>(walking->mood())); }}};
      argumentSteps(own, failures, "keep the failures", [failures] { failures->GetNumberOfErrors(); });
      if (failures->get_IsValidObject()) documentSteps(own, failures->GetDocument());
      return own;
    });
    failures->GetNumberOfErrors();
    act(mood);
    return P::FailureProcessingResultProxy::ProceedWithRollBack;
  }
  void Dismiss(Ref<P::DocumentProxy> doc) override {
    nest("failures processor", [&] {
      Steps own;
      documentSteps(own, doc);
      return own;
    });
  }
  Mood mood;
};

struct Preprocessor : P::IFailuresPreprocessorBase {
  explicit Preprocessor(Mood mood) : mood(mood) {}
  P::FailureProcessingResultProxy PreprocessFailures(Ref<P::FailuresAccessorProxy> failures) override {
    nest("preprocessor", [&] {
      Walk& w = *walking;
      Steps own{{"replace the preprocessor", [this, &w] {
                   for (const auto& o : w.owned)
                     if (auto options = System::dynamic_ref_cast<P::FailureHandlingOptionsProxy>(o))
                       if (options->get_IsValidObject() && options->GetFailuresPreprocessor().get() == this)
                         options->SetFailuresPreprocessor(gcnew<Preprocessor>(w.mood()));
                 }}};
      argumentSteps(own, failures, "keep the failures", [failures] { failures->DeleteAllWarnings(); });
      if (failures->get_IsValidObject()) documentSteps(own, failures->GetDocument());
      return own;
    });
    failures->DeleteAllWarnings();
    act(mood);
    return P::FailureProcessingResultProxy::Continue;
  }
  Mood mood;
};

struct Finalizer : P::ITransactionFinalizerBase {
  explicit Finalizer(Mood mood) : mood(mood) {}
  void OnCommitted(Ref<P::DocumentProxy> doc, String) override { heard(doc); }
  void OnRolledBack(Ref<P::DocumentProxy> doc, String) override { heard(doc); }
  void heard(const Ref<P::DocumentProxy>& doc) {
    nest("transaction finalizer", [&] {
      Steps own;
      documentSteps(own, doc);
      return own;
    });
    act(mood);
  }
  Mood mood;
};

// --- The actions ----------------------------------------------------------------------------------------

void newDocument(Walk& w) {
  if (w.documents.size() >= 4) return;
  w.listCreated(w.app.createDocument(N::AString(L"Walk")));
}

void closeDocument(Walk& w) {
  if (N::ADocument* doc = w.document()) {
    if (w.app.closeDocument(doc)) w.listClosed(doc);  // else a handler cancelled, or closed it itself
  }
}

void saveDocument(Walk& w) {
  N::ADocument* doc = w.document();
  if (!doc) return;
  // Refused with an open transaction, or while the document is being saved.
  w.expect<N::InvalidOperationException>(
      [&] { w.app.saveDocumentAs(doc, N::AString(L"/walk/" + std::to_wstring(w.below(4)) + L".model")); });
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
  if (!w.alive(native)) throw std::logic_error("a document proxy reads a closed document");
  if (!proxy->Equals(P::documentProxyOf(native))) throw std::logic_error("two proxies of one document differ");
}

void startTransaction(Walk& w) {
  N::ADocument* doc = w.document();
  if (!doc || w.ownOpenTransaction(doc)) return;
  auto transaction = std::make_unique<N::Transaction>(doc, N::AString(L"Walk"));
  if (w.chance(30)) {
    auto options = gcnew<P::FailureHandlingOptionsProxy>();
    auto preprocessor = gcnew<Preprocessor>(w.mood());
    options->SetFailuresPreprocessor(preprocessor);
    if (w.chance(50)) w.owned.push_back(options);  // where the preprocessor finds itself to replace itself
    if (w.chance(50)) options->SetTransactionFinalizer(gcnew<Finalizer>(w.mood()));
    transaction->setFailureHandlingOptions(*options->getNativeObjectAsFailureHandlingOptions());
  }
  // Refused while an abandoned scope holds the document, or inside an event that forbids changes.
  bool started = false;
  w.expect<N::InvalidOperationException>([&] {
    transaction->start();
    started = true;
  });
  if (!started) return;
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

// Commits or rolls back the host's open transaction of a document; a failing updater or preprocessor rolls it
// back and its failure reaches the host as the bridge's exception. A sub-transaction still open inside it, or
// a commit already running, keeps it from committing.
void endTransaction(Walk& w) {
  N::Transaction* transaction = w.ownOpenTransaction(w.document());
  if (!transaction) return;
  if (w.chance(30)) {
    // The finalizer hears of the rollback, and its failure reaches the host.
    w.expect<N::ExternalApplicationException, N::InvalidOperationException>([&] { transaction->rollBack(); });
  } else {
    if (w.chance(40)) {
      auto severity = w.chance(70) ? N::FailureSeverity::Warning : N::FailureSeverity::Error;
      transaction->postFailure(N::FailureMessage(severity, N::AString(L"walk")));
    }
    w.expect<N::ExternalApplicationException, N::InvalidOperationException>([&] { transaction->commit(); });
  }
  // The host frees its ended transactions only when no add-in call is under way that may be ending one.
  if (w.depth == 0) std::erase_if(w.transactions, [](const auto& t) { return t->hasEnded() || !t->getDocument(); });
}

void addElement(Walk& w) {
  N::ADocument* doc = w.document();
  if (!w.ownOpenTransaction(doc)) return;
  N::Element* element = nullptr;
  // Refused inside an event that forbids changes.
  w.expect<N::InvalidOperationException>(
      [&] { element = doc->newElement(N::AString(w.chance(50) ? L"Wall" : L"Door")); });
  if (!element) return;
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
  if (w.ownOpenTransaction(native->getDocument()))
    w.expect<N::InvalidOperationException>([&] { native->getDocument()->deleteElement(native->getId()); });
}

void useElement(Walk& w) {
  if (w.elements.empty()) return;
  Ref<P::ElementProxy> element = w.pick(w.elements);
  // No quiet point between the readings: there the hospice may give back a scope dropped around the element
  // and roll the element back with it.
  N::QuietPointHold steady;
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
    // The end of each member call is a quiet point, where a scope dropped around this one may be given back
    // and roll it back with it; nothing else changes its status. The two readings are checked against each
    // other only when no such rollback fell between the first status and the last.
    auto agrees = [&](Status now) { return now == status || (now == Status::RolledBack && status == Status::Started); };
    const Status before = sub->GetStatus();
    const bool started = sub->HasStarted();
    const bool ended = sub->HasEnded();
    const Status after = sub->GetStatus();
    const bool unchanged = before == after;
    if (!agrees(before) || !agrees(after) ||
        (unchanged && (started != (after == Status::Started) ||
                       ended != (after == Status::Committed || after == Status::RolledBack))))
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
  switch (w.below(5)) {
    case 0:
      if (!w.elements.empty()) w.pick(w.elements)->Dispose();
      break;
    case 1:
      if (!w.subTransactions.empty()) w.pick(w.subTransactions)->Dispose();
      break;
    case 2:
      if (!w.owned.empty()) w.pick(w.owned)->Dispose();
      break;
    case 3:
      if (!w.kept.empty()) System::dynamic_ref_cast<System::IDisposable>(w.pick(w.kept).proxy)->Dispose();
      break;
    default:
      if (!w.documentProxies.empty()) w.pick(w.documentProxies)->Dispose();
  }
}

// Drops a proxy without disposing it: what it owns goes to the finalizer thread and then to the hospice.
void dropProxy(Walk& w) {
  switch (w.below(5)) {
    case 0:
      w.chance(50) ? w.dropOne(w.elements) : w.dropOne(w.transactionProxies);
      break;
    case 1:
      w.dropOne(w.subTransactions);
      break;
    case 2:
      w.dropOne(w.owned);
      break;
    case 3:
      w.dropOne(w.kept);
      break;
    default:
      w.dropOne(w.documentProxies);
  }
}

// An argument proxy kept past its call reads dead, or, if the object it names still lives, answers.
void useKept(Walk& w) {
  if (w.kept.empty()) return;
  Kept k = w.pick(w.kept);
  w.expect<P::InvalidObjectExceptionProxy>(k.use);
}

// --- Event handlers ------------------------------------------------------------------------------------

// The handler of one subscription. Its own steps act on the sender and the arguments it is given.
template <class Args>
void handle(int token, Mood mood, bool cancels, const Ref<Object>& sender, const Ref<Args>& args) {
  nest(std::is_same_v<Args, P::FailuresProcessingEventArgsProxy> ? "failures processing handler" : "event handler",
       [&] {
         Walk& w = *walking;
         Steps own{
             {"unsubscribe itself",
              [&w, token] {
                auto found = std::find_if(w.subscriptions.begin(), w.subscriptions.end(),
                                          [token](const Subscription& s) { return s.token == token; });
                if (found == w.subscriptions.end()) return;
                Subscription s = std::move(*found);
                w.subscriptions.erase(found);
                w.expect<P::InvalidObjectExceptionProxy>(s.remove);
              }},
             {"dispose the sender", [sender] { System::dynamic_ref_cast<System::IDisposable>(sender)->Dispose(); }}};
         argumentSteps(own, args, "keep the arguments", [args] { args->get_Cancellable(); });
         if constexpr (requires { args->Cancel(); })
           own.push_back({"cancel", [&w, args] {
                            w.template expect<P::InvalidOperationExceptionProxy>([&] { args->Cancel(); });
                          }});
         if constexpr (requires { args->get_Document(); })
           if (args->get_IsValidObject()) documentSteps(own, args->get_Document());
         if (auto doc = System::dynamic_ref_cast<P::DocumentProxy>(sender)) documentSteps(own, doc);
         return own;
       });
  if constexpr (requires { args->Cancel(); })
    if (cancels && args->get_IsValidObject() && args->get_Cancellable()) args->Cancel();
  act(mood);
}

template <class Args>
using Handler = System::EventHandler<Args>;

// Subscribes a handler, or two combined into one registration, to an event of the application or of a
// document proxy; either accessor pair may be absent.
template <class Args>
void subscribeTo(Walk& w, void (P::ApplicationProxy::*addToApp)(Handler<Args>),
                 void (P::ApplicationProxy::*removeFromApp)(Handler<Args>),
                 void (P::DocumentProxy::*addToDoc)(Handler<Args>) = nullptr,
                 void (P::DocumentProxy::*removeFromDoc)(Handler<Args>) = nullptr) {
  int token = w.nextToken++;
  auto one = [&w, token] {
    Mood mood = w.mood();
    bool cancels = w.chance(20);
    return Handler<Args>{[token, mood, cancels](Ref<Object> sender, Ref<Args> args) {
      handle<Args>(token, mood, cancels, sender, args);
    }};
  };
  Handler<Args> handler = w.chance(20) ? one() + one() : one();
  Subscription s{token, nullptr, {}};
  if (addToDoc && !w.documentProxies.empty() && w.chance(50)) s.document = w.pick(w.documentProxies);
  std::function<void()> add;
  if (Ref<P::DocumentProxy> doc = s.document) {
    s.remove = [doc, handler, removeFromDoc] { (doc.get()->*removeFromDoc)(handler); };
    add = [doc, handler, addToDoc] { (doc.get()->*addToDoc)(handler); };
  } else {
    Ref<P::ApplicationProxy> app = w.application;
    s.remove = [app, handler, removeFromApp] { (app.get()->*removeFromApp)(handler); };
    add = [app, handler, addToApp] { (app.get()->*addToApp)(handler); };
  }
  // Refused for a closed document, and from inside a handler of the same event.
  bool added = false;
  w.expect<P::InvalidOperationExceptionProxy>([&] {
    add();
    added = true;
  });
  if (!added) return;
  w.subscriptions.push_back(std::move(s));
}

void subscribe(Walk& w) {
  using A = P::ApplicationProxy;
  using D = P::DocumentProxy;
  switch (w.below(10)) {
    case 0:
      return subscribeTo<P::DocumentSavingEventArgsProxy>(w, &A::add_DocumentSaving, &A::remove_DocumentSaving,
                                                          &D::add_DocumentSaving, &D::remove_DocumentSaving);
    case 1:
      return subscribeTo<P::DocumentSavedEventArgsProxy>(w, &A::add_DocumentSaved, &A::remove_DocumentSaved,
                                                         &D::add_DocumentSaved, &D::remove_DocumentSaved);
    case 2:
      return subscribeTo<P::DocumentSavingAsEventArgsProxy>(w, &A::add_DocumentSavingAs, &A::remove_DocumentSavingAs,
                                                            &D::add_DocumentSavingAs, &D::remove_DocumentSavingAs);
    case 3:
      return subscribeTo<P::DocumentSavedAsEventArgsProxy>(w, &A::add_DocumentSavedAs, &A::remove_DocumentSavedAs,
                                                           &D::add_DocumentSavedAs, &D::remove_DocumentSavedAs);
    case 4:
      return subscribeTo<P::DocumentClosingEventArgsProxy>(w, &A::add_DocumentClosing, &A::remove_DocumentClosing,
                                                           &D::add_DocumentClosing, &D::remove_DocumentClosing);
    case 5:
      return subscribeTo<P::DocumentClosedEventArgsProxy>(w, &A::add_DocumentClosed, &A::remove_DocumentClosed);
    case 6:
      return subscribeTo<P::DocumentCreatingEventArgsProxy>(w, &A::add_DocumentCreating, &A::remove_DocumentCreating);
    case 7:
      return subscribeTo<P::DocumentCreatedEventArgsProxy>(w, &A::add_DocumentCreated, &A::remove_DocumentCreated);
    case 8:
      return subscribeTo<P::DocumentChangedEventArgsProxy>(w, &A::add_DocumentChanged, &A::remove_DocumentChanged);
    default:
      return subscribeTo<P::FailuresProcessingEventArgsProxy>(w, &A::add_FailuresProcessing,
                                                              &A::remove_FailuresProcessing);
  }
}

void unsubscribe(Walk& w) {
  if (w.subscriptions.empty()) return;
  Subscription s = w.takeOne(w.subscriptions);
  // A document closed since took its handlers with it.
  w.expect<P::InvalidObjectExceptionProxy>(s.remove);
}

// --- Registered callbacks ------------------------------------------------------------------------------

void registerUpdater(Walk& w) {
  if (w.updaters.size() >= 6) return;
  auto updater = gcnew<Updater>(w.index, w.nextUpdater++, w.mood());
  if (w.nextUpdater == 0) w.nextUpdater = 1;
  N::UpdaterId id = *updater->id->getNativeObjectAsUpdaterId();
  if (N::UpdaterRegistry::isUpdaterRegistered(id)) return;
  // The registry asks the updater for its id, name and priority, and fails with what the updater throws.
  w.expect<P::ExternalApplicationExceptionProxy>(
      [&] { P::UpdaterRegistryProxy::RegisterUpdater(updater, w.chance(50)); });
  if (!N::UpdaterRegistry::isUpdaterRegistered(id)) return;  // refused, or it unregistered itself at once
  N::UpdaterRegistry::addTrigger(id, nullptr, N::ChangeType::getChangeTypeElementAddition());
  w.updaters.push_back(updater);
}

// An updater of this walk may have unregistered itself while another thread's walk ran it.
void unregister(const Updater& updater) {
  if (N::UpdaterRegistry::isUpdaterRegistered(*updater.id->getNativeObjectAsUpdaterId()))
    P::UpdaterRegistryProxy::UnregisterUpdater(updater.id);
}

void unregisterUpdater(Walk& w) {
  if (w.updaters.empty()) return;
  unregister(*w.takeOne(w.updaters));
}

void adviserRule(Walk& w) {
  N::PerformanceAdviser& adviser = N::PerformanceAdviser::getPerformanceAdviser();
  if (!w.rules.empty() && w.chance(40)) {
    Ref<P::PerformanceAdviserRuleIdProxy> id = w.takeOne(w.rules);
    N::PerformanceAdviserRuleId native;
    P::InternalAPITypeConverter::ManagedToNative(id, native, nullptr);
    adviser.deleteRule(native);  // false when the rule deleted itself
    return;
  }
  if (w.rules.size() < 4) {
    auto id = gcnew<P::PerformanceAdviserRuleIdProxy>(System::Guid::NewGuid());
    P::PerformanceAdviserProxy::GetPerformanceAdviser()->AddRule(id, gcnew<Rule>(id, w.mood()));
    w.rules.push_back(id);
  }
  if (N::ADocument* doc = w.document())
    w.expect<N::ExternalApplicationException, N::InvalidOperationException>([&] { adviser.executeAllRules(doc); });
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
// application's next quiet point. Inside an add-in call only the first: an add-in can wait for finalizers,
// but draining is the host's.
void drainHospice(Walk& w) {
  System::GC::WaitForPendingFinalizers();
  if (w.depth > 0 || !w.onModelThread) return;  // the hospice is drained on the model's thread
  if (w.chance(50)) w.app.drainHospice();
}

void abandonedScope(Walk& w) { abandonScope(w, w.document()); }

// --- Services and their servers ---------------------------------------------------------------------------

using PlainServer = WalkServer<P::IExternalServerBase>;

struct Augmenter : WalkServer<P::IGeometryAugmentationServerBase> {
  using WalkServer::WalkServer;
  using Doc = Ref<P::DocumentProxy>;
  using Id = Ref<P::ElementIdProxy>;
  template <class Result>
  Result answer(const char* why, const Doc& doc, Result result) {
    nest("augmentation server", [&] {
      Steps own = serverSteps(doc);
      Walk& w = *walking;
      System::Guid me = id;
      own.push_back({"unbind an element", [&w, me] {
                       for (const auto& [element, server] : w.bindings)
                         if (server == me) {
                           Ref<P::ElementProxy> target = element;
                           std::erase_if(w.bindings,
                                         [&](const auto& b) { return b.first == target && b.second == me; });
                           w.expect<P::ArgumentExceptionProxy, P::InvalidObjectExceptionProxy>(
                               [&] { P::GeometryAugmentationRegistryProxy::UnregisterFromServer(target, me); });
                           return;
                         }
                     }});
      return own;
    });
    (void)why;
    return result;
  }
  Ref<P::ExternallyTaggedNonBRepsProxy> AugmentGeometry(Doc doc, Id, Id) override {
    return answer("augment", doc, Ref<P::ExternallyTaggedNonBRepsProxy>());
  }
  Ref<P::ListOf<P::ElementIdProxy>> GetExtraAppearanceDependencies(Doc doc, Id) override {
    return answer("dependencies", doc, Ref<P::ListOf<P::ElementIdProxy>>());
  }
  Ref<P::ListOf<P::KelmTypeIdProxy>> GetExtraSpecTypeDependencies(Doc doc, Id) override {
    return answer("types", doc, Ref<P::ListOf<P::KelmTypeIdProxy>>());
  }
  bool ValidateElement(Doc doc, Id) override { return answer("validate", doc, walking->chance(80)); }
  Ref<P::ListOf<P::ExternalGeometryIdProxy>> GetAllUsableReferences(Doc doc, Id) override {
    return answer("usable", doc, Ref<P::ListOf<P::ExternalGeometryIdProxy>>());
  }
  Ref<P::ListOf<P::ExternalGeometryIdProxy>> GetMovableReferences(Doc doc, Id) override {
    return answer("movable", doc, Ref<P::ListOf<P::ExternalGeometryIdProxy>>());
  }
  Ref<P::TransformProxy> GetCoordinateSystem(Doc doc, Id) override {
    return answer("system", doc, gcnew<P::TransformProxy>(new N::Trf(N::Trf::translation({0, 2, 0})), true));
  }
  void GetMoveConstraints(Doc doc, Id, Id, Ref<P::ExternalGeometryIdProxy>,
                          Ref<P::MoveConstraintSettingsProxy>) override {
    answer("constraints", doc, 0);
  }
};

// What a service run carries; the service may keep it past the run.
struct WalkData : P::IExternalDataBase {};

template <class Base>
struct WalkService : Base {
  Ref<P::ExternalServiceIdProxy> GetServiceId() override {
    return nest("service", [] { return Steps{}; }), id;
  }
  String GetName() override {
    return nest("service", [] { return Steps{}; }), "walk";
  }
  String GetVendorId() override {
    return nest("service", [] { return Steps{}; }), "ACME";
  }
  String GetDescription() override {
    return nest("service", [] { return Steps{}; }), nullptr;
  }
  bool IsValidServer(Ref<P::IExternalServerBase> server) override {
    return nest("service", [&] { return steps(server, nullptr); }), true;
  }
  bool Execute(Ref<P::IExternalServerBase> server, Ref<P::DocumentProxy> doc, Ref<P::IExternalDataBase>) override {
    return nest("service", [&] { return steps(server, doc); }), walking->chance(80);
  }
  P::DisparityResponseProxy OnServersDisparity(Ref<P::DocumentProxy> doc, Ref<P::GuidList>) override {
    return nest("service", [&] { return steps(nullptr, doc); }), P::DisparityResponseProxy::ApplyDefaults;
  }
  void OnServersChanged(Ref<P::DocumentProxy> doc, P::ServerChangeCauseProxy, Ref<P::GuidList>) override {
    nest("service", [&] { return steps(nullptr, doc); });
  }
  // A service run removes the server it runs, or another.
  Steps steps(const Ref<P::IExternalServerBase>& server, const Ref<P::DocumentProxy>& doc) {
    Walk& w = *walking;
    Steps own{{"remove a server", [&w] {
                 if (!w.servers.empty()) removeServer(w, w.pick(w.servers).id);
               }}};
    if (auto* known = dynamic_cast<Known*>(server.get())) {
      System::Guid running = known->id;
      own.push_back({"remove the running server", [&w, running] { removeServer(w, running); }});
    }
    documentSteps(own, doc);
    return own;
  }
  Ref<P::ExternalServiceIdProxy> id = gcnew<P::ExternalServiceIdProxy>(System::Guid::NewGuid());
};

struct MultiService : WalkService<P::IMultiServerServiceBase> {
  bool CanExecute(Ref<P::IExternalServerBase> server, Ref<P::DocumentProxy> doc, Ref<P::IExternalDataBase>) override {
    return nest("service", [&] { return steps(server, doc); }), walking->chance(70);
  }
};

// The walk's services: registered once for the process, before the walk counts what lives.
struct Services {
  Services() {
    single = gcnew<WalkService<P::ISingleServerServiceBase>>();
    singleKey = P::ExternalServiceRegistryProxy::RegisterService(single, nullptr);
    multi = gcnew<MultiService>();
    multiKey =
        P::ExternalServiceRegistryProxy::RegisterService(multi, nullptr, P::ExecutionPolicyProxy::AllApplicableServers);
  }
  Ref<P::ExternalServiceProxy> service(bool multiple) const {
    return P::ExternalServiceRegistryProxy::GetService(multiple ? multi->id : single->id);
  }
  Ref<WalkService<P::ISingleServerServiceBase>> single;
  Ref<MultiService> multi;
  System::Guid singleKey, multiKey;
};

// The walk's own kinds of server: a plain one, on either service, and an augmentation server.
enum OwnServerKind { Plain, AugmentationServer };

Ref<P::ExternalServiceProxy> eitherService(Walk& w) { return w.services->service(w.chance(50)); }
Ref<P::ExternalServiceProxy> singleService(Walk& w) { return w.services->service(false); }

template <class Server>
Ref<P::IExternalServerBase> make(Walk&, const Ref<P::ExternalServiceIdProxy>& service, const System::Guid& id,
                                 int kind) {
  return gcnew<Server>(service, id, kind);
}

void serverComesOrGoes(Walk& w) {
  if (!w.servers.empty() && (w.servers.size() >= 6 || w.chance(40))) return removeServer(w, w.pick(w.servers).id);
  addServer(w, static_cast<int>(w.below(serverKinds().size())), freshGuid(w));
}

// Runs a service on a server, a document or both; the servers run may be gone.
void executeService(Walk& w) {
  bool multiple = w.chance(50);
  System::Guid key = multiple ? w.services->multiKey : w.services->singleKey;
  Ref<P::IExternalDataBase> data = gcnew<WalkData>();
  w.expect<P::ArgumentExceptionProxy, P::InvalidOperationExceptionProxy, P::ExternalApplicationExceptionProxy>([&] {
    if (!w.servers.empty() && w.chance(50))
      P::ExternalServiceRegistryProxy::ExecuteService(key, w.pick(w.servers).id, data);
    else if (!w.documentProxies.empty() && w.chance(70))
      P::ExternalServiceRegistryProxy::ExecuteService(key, w.pick(w.documentProxies), data);
    else
      P::ExternalServiceRegistryProxy::ExecuteService(key, data);
  });
}

// Binds elements to augmentation servers, asks the registry about them, and unbinds them.
void augmentation(Walk& w) {
  using Registry = P::GeometryAugmentationRegistryProxy;
  std::vector<System::Guid> augmenters;
  for (const auto& e : w.servers)
    if (e.kind == AugmentationServer) augmenters.push_back(e.id);
  // The element may be dead, the server gone, the binding made already or never.
  auto documented = [&](const std::function<void()>& body) {
    w.expect<P::ArgumentExceptionProxy, P::InvalidOperationExceptionProxy, P::ExternalApplicationExceptionProxy>(body);
  };
  if (!w.bindings.empty() && w.chance(50)) {
    auto binding = w.pick(w.bindings);  // copied, and named for the lambdas below
    Ref<P::ElementProxy> element = binding.first;
    System::Guid server = binding.second;
    switch (w.below(4)) {
      case 0:
        documented([&] { Registry::ValidateElement(element); });
        break;
      case 1:
        documented([&] { Registry::GetAugmentedGeometryCoordinateSystem(element, server); });
        break;
      case 2:
        documented([&] { Registry::ValidateServer(element, server); });
        break;
      default:
        std::erase_if(w.bindings, [&](const auto& b) { return b.first == element && b.second == server; });
        documented([&] { Registry::UnregisterFromServer(element, server); });
    }
    return;
  }
  if (augmenters.empty() || w.elements.empty()) return;
  Ref<P::ElementProxy> element = w.pick(w.elements);
  System::Guid server = augmenters[w.below(augmenters.size())];
  bool bound = false;
  documented([&] {
    Registry::RegisterToServer(element, server);
    bound = true;
  });
  if (bound) w.bindings.emplace_back(element, server);
}

// --- Document callbacks ------------------------------------------------------------------------------------

struct PdfProvider : P::IPDFParametersProviderBase {
  explicit PdfProvider(Mood mood) : mood(mood) {}
  using Id = Ref<P::ElementIdProxy>;
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy> doc, Id, int32_t, Id,
                                             Ref<P::TransformProxy> transform) override {
    nest("pdf provider", [&] {
      Steps own = providerSteps(doc);
      argumentSteps(own, transform, "keep the transform", [transform] { transform->get_Origin(); });
      return own;
    });
    act(mood);
    return gcnew<P::PDFParameterProxy>("region");
  }
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy> doc, Id, Id, Id) override {
    nest("pdf provider", [&] { return providerSteps(doc); });
    return walking->chance(20) ? nullptr : gcnew<P::PDFParameterProxy>("element");
  }
  void OnPageSize(Id, Ref<P::BoundingBoxUVProxy> box) override {
    nest("pdf provider", [&] {
      Steps own = providerSteps(nullptr);
      argumentSteps(own, box, "keep the page box", [box] { box->get_Width(); });
      return own;
    });
  }
  // The provider replaces or removes itself on the options that hold it.
  Steps providerSteps(const Ref<P::DocumentProxy>& doc) {
    Walk& w = *walking;
    Steps own;
    for (const auto& options : w.pdfOptions)
      if (options->get_IsValidObject() && options->GetPdfParameterProvider().get() == this) {
        Ref<P::PDFExportOptionsProxy> held = options;
        own.push_back(
            {"replace the provider", [&w, held] { held->SetPdfParameterProvider(gcnew<PdfProvider>(w.mood())); }});
        own.push_back({"remove the provider", [held] { held->SetPdfParameterProvider(nullptr); }});
        own.push_back({"dispose the options", [held] { held->Dispose(); }});
        break;
      }
    documentSteps(own, doc);
    return own;
  }
  Mood mood;
};

// Exports views to PDF, or asks the options' provider directly, as native code holding the options does.
void exportPdf(Walk& w) {
  if (w.pdfOptions.size() < 3 || w.chance(20)) {
    auto options = gcnew<P::PDFExportOptionsProxy>();
    options->SetPdfParameterProvider(gcnew<PdfProvider>(w.mood()));
    w.pdfOptions.push_back(options);
    if (w.pdfOptions.size() > 3) w.takeOne(w.pdfOptions);
  }
  Ref<P::PDFExportOptionsProxy> options = w.pick(w.pdfOptions);
  N::ADocument* doc = w.document();
  if (!doc || !options->get_IsValidObject()) return;
  N::PDFExportOptions* native = options->getNativeObjectAsPDFExportOptions();
  // A provider that throws, or whose add-in object is gone, fails the call; one that closes the document cuts
  // the export short.
  w.expect<N::ExternalApplicationException, N::InvalidExternalObjectException, N::InvalidOperationException>([&] {
    if (w.chance(50)) {
      N::Arr<N::ElementId> views;
      views.appendOne(N::ElementId(40));
      N::PDFExporter::exportViews(doc, views, *native);
    } else if (N::IPDFParametersProvider* provider = native->getPdfParameterProvider()) {
      N::PDFParameter* parameter = provider->provideParameter(doc, N::ElementId(40), 0, N::ElementId(), N::Trf());
      if (parameter && parameter->getValue().toUtf8() != "region")
        throw std::logic_error("a provider's parameter reads another value");
    }
  });
}

// clang-format off
const Action ownActions[] = {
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
    {"use kept",           3, useKept},
    {"abandon scope",      1, abandonedScope},
    {"subscribe",          4, subscribe},
    {"unsubscribe",        3, unsubscribe},
    {"register updater",   2, registerUpdater},
    {"unregister updater", 2, unregisterUpdater},
    {"adviser rule",       2, adviserRule},
    {"failures processor", 1, failuresProcessor},
    {"drain hospice",      2, drainHospice},
    {"server comes or goes", 3, serverComesOrGoes},
    {"execute service",    3, executeService},
    {"augmentation",       3, augmentation},
    {"export pdf",         2, exportPdf},
};
// clang-format on

std::vector<WalkPart>& walkParts() {
  static std::vector<WalkPart> parts;
  return parts;
}

const std::vector<ServerKind>& serverKinds() {
  static const std::vector<ServerKind> kinds = [] {
    std::vector<ServerKind> all{{"plain", eitherService, make<PlainServer>},
                                {"augmentation", singleService, make<Augmenter>}};
    for (const WalkPart& part : walkParts()) all.insert(all.end(), part.serverKinds.begin(), part.serverKinds.end());
    return all;
  }();
  return kinds;
}

void addServer(Walk& w, int kind, const System::Guid& id) {
  const ServerKind& of = serverKinds()[static_cast<std::size_t>(kind)];
  Ref<P::ExternalServiceProxy> service = of.service(w);
  Ref<P::IExternalServerBase> server = of.make(w, service->get_ServiceId(), id, kind);
  // A server with an id added already is refused; so is one whose members throw.
  bool added = false;
  w.expect<P::InvalidOperationExceptionProxy, P::ArgumentExceptionProxy, P::ExternalApplicationExceptionProxy>([&] {
    service->AddServer(server);
    added = true;
  });
  if (added) w.servers.push_back({id, service, kind});
}

void randomAction(Walk& w) {
  static const std::vector<const Action*> all = [] {
    std::vector<const Action*> out;
    for (const Action& a : ownActions) out.push_back(&a);
    for (const WalkPart& part : walkParts())
      for (const Action& a : part.actions) out.push_back(&a);
    return out;
  }();
  static std::discrete_distribution<std::size_t> next = [] {
    std::vector<int> weights;
    for (const Action* a : all) weights.push_back(a->weight);
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  }();
  const Action& action = *all[next(w.random)];
  if (w.skips(action.name)) return;
  OnTrail on(w, action.name);
  action.run(w);
}

Walk::Walk(Host& host, uint64_t seed, int nesting, uint8_t index)
    : random(seed),
      nesting(nesting),
      index(index),
      app(host.app),
      steel(host.steel),
      onModelThread(host.modelThread == std::this_thread::get_id()) {
  P::InternalAPITypeConverter::NativeToManaged(&app, application);
  walking = this;
}
Walk::~Walk() { walking = nullptr; }

bool Walk::skips(const char* step) const { return std::find(skipped.begin(), skipped.end(), step) != skipped.end(); }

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
  if (variable)
    if (const char* value = std::getenv(variable)) return std::strtoull(value, nullptr, 0);
  return fallback;
}

// Runs a walk on this thread, taking the host's turn for each action; false, with what went wrong printed, on
// an exception nobody documented.
bool walkOnTurns(Host& host, std::unique_lock<std::mutex>& turn, Services& services, uint64_t seed, uint64_t steps,
                 int nesting, uint8_t index, std::vector<std::string> skipped) {
  Walk w(host, seed, nesting, index);
  w.services = &services;
  w.skipped = std::move(skipped);
  for (uint64_t step = 0; step < steps; ++step) {
    turn.unlock();  // the other threads' walks take their actions here
    turn.lock();
    N::JournalData::clearComments();
    w.thrownAt.clear();
    try {
      randomAction(w);
    } catch (const std::exception& e) {
      std::printf("FAIL at step %llu of walk %d (%s): %s\n", static_cast<unsigned long long>(step), index,
                  w.thrownAt.c_str(), describe(e).c_str());
      return false;
    }
    if (!w.failure.empty()) {
      std::printf("FAIL at step %llu of walk %d inside an add-in call (%s)\n", static_cast<unsigned long long>(step),
                  index, w.failure.c_str());
      return false;
    }
  }
  N::Owner<N::IFailuresProcessor> none;
  N::TessaryApplication::registerFailuresProcessor(none);
  // Take back what the walk still holds: the registrations are process-wide. Handlers of a closed document
  // can't be taken back; closing the document let go of them.
  w.nesting = 0;
  while (!w.subscriptions.empty()) unsubscribe(w);
  for (const auto& updater : w.updaters) unregister(*updater);
  while (!w.servers.empty()) removeServer(w, w.servers.back().id);
  w.pdfOptions.clear();
  for (const WalkPart& part : walkParts())
    if (part.finish) part.finish(w);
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
  w.kept.clear();
  w.subscriptions.clear();
  w.documentProxies.clear();
  w.updaters.clear();
  w.rules.clear();
  System::GC::WaitForPendingFinalizers();
  std::printf("%lld documented exceptions, %lld steps inside add-in calls\n", static_cast<long long>(w.expected),
              static_cast<long long>(w.nested));
  return true;
}

// A host thread that ends frees what waits for its quiet point as it ends, outside the host's turn: so a walk
// frees it while it still holds the turn, as a host whose thread only receives callbacks does.
bool walk(Host& host, Services& services, uint64_t seed, uint64_t steps, int nesting, uint8_t index,
          std::vector<std::string> skipped) {
  std::unique_lock turn(host.turn);
  const bool passed = walkOnTurns(host, turn, services, seed, steps, nesting, index, std::move(skipped));
  N::deleteDeferredDeletions();
  return passed;
}

}  // namespace Walking

int main(int argc, char** argv) {
  using namespace Walking;
  uint64_t seed = setting(argc, argv, "--seed", "TESSARY_SEED", std::random_device{}());
  uint64_t steps = setting(argc, argv, "--steps", "TESSARY_STEPS", 20000);
  int nesting = static_cast<int>(setting(argc, argv, "--nesting", nullptr, 20));
  const auto threads = static_cast<unsigned>(std::clamp<uint64_t>(setting(argc, argv, "--threads", nullptr, 1), 1, 8));
  std::printf("seed %llu, %llu steps on %u host thread%s\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(steps), threads, threads == 1 ? "" : "s");
  std::fflush(stdout);

  N::TessaryAPILinkBinder::setAPIEnabled(true);
  N::PerformanceAdviser::getPerformanceAdviser();  // a process-wide object, made once
  Services services;                               // registered for the process, like the adviser
  for (const WalkPart& part : walkParts())
    if (part.setUp) part.setUp();
  System::GC::WaitForPendingFinalizers();
  Live before = Live::now();

  auto started = std::chrono::steady_clock::now();
  std::vector<std::string> skipped;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--skip") == 0) skipped.emplace_back(argv[i + 1]);
  // The steps are shared out among the threads; the first walks on the model's thread, each other one on a
  // thread of its own, with the seed after the one before.
  bool passed = true;
  {
    Host host;
    std::vector<char> passes(threads, 0);
    auto walkOn = [&](unsigned i) {
      const uint64_t share = steps / threads + (i < steps % threads ? 1 : 0);
      passes[i] = walk(host, services, seed + i, share, nesting, static_cast<uint8_t>(i), skipped);
    };
    std::vector<std::thread> others;
    for (unsigned i = 1; i < threads; ++i) others.emplace_back(walkOn, i);
    walkOn(0);
    for (std::thread& t : others) t.join();
    for (char p : passes) passed = passed && p;
  }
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
