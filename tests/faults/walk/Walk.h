#pragma once
// What every part of the random walk shares: the walk's state, the way an add-in call takes a step of its own,
// the steps on what an add-in is given, and the servers the walk adds to services. A part of the walk in a file
// of its own adds its actions, server kinds, set-up and clean-up through addWalkPart (see the end), and keeps its
// own names in an anonymous namespace inside Walking.
#include <cxxabi.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "proxy/steel/SteelEngine.h"
#include "tessary/Tessary.h"
#include "tessary/native/database/callbacks/ClientCallbacks.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/database/steel/SteelModelManager.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/runtime/GCHandle.h"

namespace Walking {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Object;
using System::Ref;
using System::String;

// What an add-in callback does when called: its job, or one of the two ways add-in code fails.
enum class Mood { Calm, ThrowsManaged, ThrowsOther };

inline void act(Mood mood) {
  if (mood == Mood::ThrowsManaged) throw System::InvalidOperationException("the add-in refuses");
  if (mood == Mood::ThrowsOther) throw std::runtime_error("the add-in broke");
}

// A step an add-in may take inside one of its calls, on what is calling it.
struct Own {
  const char* name;
  std::function<void()> run;
};
using Steps = std::vector<Own>;

// One subscription: where it went, and how to take it back from there.
struct Subscription {
  int token;                       // names the subscription to its own handlers
  Ref<P::DocumentProxy> document;  // null: the application
  std::function<void()> remove;
};

// A proxy an add-in was given and kept past the call: how it is used later, when it should read dead.
struct Kept {
  Ref<Object> proxy;
  std::function<void()> use;
};

struct Walk;
struct Services;
struct Updater;

// A server the walk added, and the service that holds it.
struct ServerEntry {
  System::Guid id;
  Ref<P::ExternalServiceProxy> service;
  int kind;  // which of the walk's server classes
};

// The walk running on this thread; add-ins reach it from their callbacks, whichever walk made them.
inline thread_local Walk* walking = nullptr;

// What the walks of every host thread share: the host's one application and steel manager, made on the model's
// thread, and the host's turn. The model is the host's to keep in order, as a host with several threads keeps
// it: each walk takes one action at a time while holding the turn, and lets the others take theirs between.
// What one thread's action leaves behind (a deferred deletion, a depth, a quiet point still due) is left on
// that thread, and process-wide registrations of one walk's add-ins are called from the other's actions.
struct Host {
  N::TessaryApplication app{{.hospiceSlots = 8}};
  N::SteelModelManager steel;  // the host's, with no engine until a walk registers one
  std::mutex turn;
  std::thread::id modelThread = std::this_thread::get_id();
};

struct Walk {
  // Defined with the walk's own add-ins, which the members' clean-up needs whole.
  Walk(Host& host, uint64_t seed, int nesting, uint8_t index);
  ~Walk();

  std::mt19937_64 random;
  int nesting;    // percent of add-in calls that take a step of their own
  uint8_t index;  // which of the host's threads walks here; ids the walk makes carry it
  N::TessaryApplication& app;
  N::IncrementAPICallDepth insideTheAPI;
  N::SteelModelManager& steel;
  Ref<P::ApplicationProxy> application;
  std::thread::id thread = std::this_thread::get_id();
  bool onModelThread;

  std::vector<N::ADocument*> documents;                       // the host's, alive
  std::vector<std::unique_ptr<N::Transaction>> transactions;  // the host's, open or ended
  std::vector<Ref<P::DocumentProxy>> documentProxies;
  std::vector<Ref<P::TransactionProxy>> transactionProxies;
  std::vector<Ref<P::ElementProxy>> elements;
  std::vector<Ref<P::SubTransactionProxy>> subTransactions;
  std::vector<Ref<System::IDisposable>> owned;  // collectors and options
  std::vector<Kept> kept;                       // argument proxies kept past their call
  std::vector<Subscription> subscriptions;
  std::vector<Ref<Updater>> updaters;
  std::vector<Ref<P::PerformanceAdviserRuleIdProxy>> rules;
  std::vector<ServerEntry> servers;                                     // added to a service, as far as the walk knows
  std::vector<std::pair<Ref<P::ElementProxy>, System::Guid>> bindings;  // elements bound to augmentation servers
  std::vector<Ref<P::PDFExportOptionsProxy>> pdfOptions;
  Services* services = nullptr;  // the process's, registered once
  uint8_t nextUpdater = 1;
  int nextToken = 1;
  std::int64_t expected = 0;  // documented exceptions seen
  std::int64_t nested = 0;    // steps taken inside add-in calls

  int depth = 0;                     // add-in calls the walk is inside of
  std::vector<const char*> trail;    // the actions on the stack, outermost first
  std::string failure;               // the first undocumented outcome inside an add-in call
  std::string thrownAt;              // the trail where the exception last leaving an action began
  std::vector<const char*> callers;  // the kinds of add-in call the walk is inside of
  std::vector<std::string> skipped;  // steps and actions never taken (--skip NAME), to narrow a failure down

  bool skips(const char* step) const;

  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }
  bool chance(int percent) { return static_cast<int>(below(100)) < percent; }
  Mood mood() { return chance(70) ? Mood::Calm : chance(50) ? Mood::ThrowsManaged : Mood::ThrowsOther; }
  template <class T>
  T& pick(std::vector<T>& from) {
    return from[below(from.size())];
  }
  template <class T>
  T takeOne(std::vector<T>& from) {
    std::swap(from[below(from.size())], from.back());
    T taken = std::move(from.back());
    from.pop_back();
    return taken;
  }
  template <class T>
  void dropOne(std::vector<T>& from) {
    if (!from.empty()) takeOne(from);
  }
  // A document closed under a call still running (by DocumentClosed's handlers, say) is gone from the
  // application before the host's list hears of it.
  N::ADocument* document() {
    std::erase_if(documents, [this](N::ADocument* d) { return !app.ownsDocument(d); });
    return documents.empty() ? nullptr : pick(documents);
  }
  // A document a handler created while another closed may take the closed one's address: the list names
  // documents by address, so it forgets one only once the application has none there.
  void listCreated(N::ADocument* doc) {
    if (doc && std::find(documents.begin(), documents.end(), doc) == documents.end()) documents.push_back(doc);
  }
  void listClosed(N::ADocument* doc) {
    if (!app.ownsDocument(doc)) std::erase(documents, doc);
  }
  bool alive(const N::ADocument* doc) const {
    return app.ownsDocument(doc) && std::find(documents.begin(), documents.end(), doc) != documents.end();
  }
  // The document's open transaction when it is one of the host's own.
  N::Transaction* ownOpenTransaction(N::ADocument* doc) const {
    if (!doc || !doc->getOpenTransaction()) return nullptr;
    for (const auto& t : transactions)  // a document has one transaction open at a time
      if (t->hasStarted() && t->getDocument() == doc) return t.get();
    return nullptr;
  }

  // Runs body; the exceptions listed are documented outcomes of the step and are counted, others propagate.
  template <class... Documented>
  void expect(const std::function<void()>& body) {
    try {
      body();
    } catch (const std::exception& e) {
      if (!(... || dynamic_cast<const Documented*>(&e))) throw;
      ++expected;
      thrownAt.clear();
    }
  }

  std::string where() const {
    std::string out;
    for (const char* name : trail) out += (out.empty() ? "" : " > ") + std::string(name);
    return out;
  }
};

// Names an action on the walk's trail while it runs; an exception leaving it keeps the trail where it began.
class OnTrail {
 public:
  OnTrail(Walk& w, const char* name) : w_(w), unwinding_(std::uncaught_exceptions()) { w_.trail.push_back(name); }
  ~OnTrail() {
    if (std::uncaught_exceptions() > unwinding_ && w_.thrownAt.empty()) w_.thrownAt = w_.where();
    w_.trail.pop_back();
  }
  OnTrail(const OnTrail&) = delete;
  OnTrail& operator=(const OnTrail&) = delete;

 private:
  Walk& w_;
  int unwinding_;
};

void randomAction(Walk& w);

inline std::string describe(const std::exception& e) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
  std::string out = std::string(status == 0 ? name : typeid(e).name()) + " \"" + e.what() + "\"";
  std::free(name);
  return out;
}

// Called first in every add-in callback: by chance the add-in throws, or takes a step of its own, preferring
// those on what is calling it. A step's undocumented failure is recorded for the walk to report; it never
// travels out through the library, which would turn it into the add-in's failure.
template <class Build>
void nest(const char* caller, Build&& build) {
  Walk* w = walking;
  if (!w || std::this_thread::get_id() != w->thread || w->depth >= 3 || !w->chance(w->nesting)) return;
  if (w->chance(8)) act(w->chance(50) ? Mood::ThrowsManaged : Mood::ThrowsOther);
  ++w->depth;
  ++w->nested;
  w->callers.push_back(caller);
  try {
    Steps own = build();
    if (!own.empty() && w->chance(65)) {
      const Own& step = own[w->below(own.size())];
      if (!w->skips(step.name)) {
        OnTrail on(*w, step.name);
        step.run();
      }
    } else {
      randomAction(*w);
    }
  } catch (const std::exception& e) {
    if (w->failure.empty()) w->failure = w->thrownAt + ": " + describe(e);
    w->thrownAt.clear();
  }
  w->callers.pop_back();
  --w->depth;
}

// --- Steps on what an add-in is given ----------------------------------------------------------------------

// Opens a transaction or an edit scope on the document, maybe adds to it, and abandons it to an owning proxy
// that the add-in drops or disposes: the scope dies on the finalizer thread, in the hospice or here.
inline void abandonScope(Walk& w, N::ADocument* doc) {
  if (!doc || !w.alive(doc)) return;
  auto fill = [&] {
    if (w.chance(50)) w.expect<N::InvalidOperationException>([&] { doc->newElement(N::AString(L"Wall")); });
  };
  Ref<System::IDisposable> proxy;
  if (w.chance(50)) {
    auto* transaction = new N::Transaction(doc, N::AString(L"Abandoned"));
    proxy = gcnew<P::TransactionProxy>(transaction, true);
    w.expect<N::InvalidOperationException>([&] {
      transaction->start();
      fill();
    });
  } else {
    auto* scope = new N::EditScope(doc, N::AString(L"Abandoned"));
    proxy = gcnew<P::EditScopeProxy>(scope, true);
    w.expect<N::InvalidOperationException>([&] {
      scope->start();
      fill();
    });
  }
  if (w.chance(30)) proxy->Dispose();
}

inline void keepDocument(Walk& w, const Ref<P::DocumentProxy>& doc) {
  if (doc) w.documentProxies.push_back(doc);
}

// What an add-in may do with a document it was handed: keep, dispose, close or save it, or abandon a scope on it.
inline void documentSteps(Steps& steps, const Ref<P::DocumentProxy>& doc) {
  if (!doc) return;
  Walk& w = *walking;
  auto native = [doc]() -> N::ADocument* {
    return doc->get_IsValidObject() ? doc->getNativeObjectAsADocument() : nullptr;
  };
  steps.push_back({"keep the document", [&w, doc] { keepDocument(w, doc); }});
  steps.push_back({"dispose the document", [doc] { doc->Dispose(); }});
  steps.push_back({"close the document", [&w, native] {
                     N::ADocument* d = native();
                     if (d && w.alive(d) && w.app.closeDocument(d)) w.listClosed(d);
                   }});
  steps.push_back({"save the document", [&w, native] {
                     N::ADocument* d = native();
                     if (d && w.alive(d))
                       w.expect<N::InvalidOperationException>(
                           [&] { w.app.saveDocumentAs(d, N::AString(L"/walk/nested.model")); });
                   }});
  steps.push_back({"abandon a scope", [&w, native] { abandonScope(w, native()); }});
}

// Keeps a proxy past the call, to be used later by "use kept": it must read dead or answer for itself.
template <class T>
void keep(Walk& w, const Ref<T>& proxy, std::function<void()> use) {
  if (proxy) w.kept.push_back({proxy, std::move(use)});
}

template <class T>
void argumentSteps(Steps& steps, const Ref<T>& proxy, const char* keepName, std::function<void()> use) {
  if (!proxy) return;
  Walk& w = *walking;
  steps.push_back({"dispose an argument", [proxy] { proxy->Dispose(); }});
  steps.push_back({keepName, [&w, proxy, use] { keep(w, proxy, use); }});
}

// --- Services and their servers ---------------------------------------------------------------------------

inline System::Guid freshGuid(Walk& w) {
  auto byte = [&] { return static_cast<uint8_t>(w.below(256)); };
  return System::Guid(0x3A1C0000u + static_cast<uint32_t>(w.below(1u << 16)), byte(), byte(), byte(), byte(), byte(),
                      byte(), byte(), byte(), byte(), byte());
}

// Removes the server from its service. A server removed already is refused. A failure of an add-in call on
// the way (a server's id asked for, the service told of the change) may come before or after the removal: the
// walk keeps the server on its books then, and tries again at the end, where no add-in fails.
inline void removeServer(Walk& w, System::Guid id) {  // by value: callers pass ids that live in w.servers
  auto found = std::find_if(w.servers.begin(), w.servers.end(), [&](const ServerEntry& e) { return e.id == id; });
  if (found == w.servers.end()) return;
  ServerEntry entry = *found;
  w.servers.erase(found);
  std::erase_if(w.bindings, [&](const auto& b) { return b.second == id; });
  try {
    w.expect<P::ArgumentExceptionProxy>([&] { entry.service->RemoveServer(id); });
  } catch (const P::ExternalApplicationExceptionProxy&) {
    ++w.expected;
    w.thrownAt.clear();
    w.servers.push_back(entry);
  }
}

// Adds a server of a kind (an index into serverKinds()) under the id to its kind's service.
void addServer(Walk& w, int kind, const System::Guid& id);

// What the walk knows of its own servers without calling them.
struct Known {
  System::Guid id;
  int kind;
};

// The five members every server has; each may remove or replace the server from inside.
template <class Base>
struct WalkServer : virtual Base, Known {
  WalkServer(Ref<P::ExternalServiceIdProxy> service, System::Guid id, int kind)
      : Known{id, kind}, service(std::move(service)) {}
  System::Guid GetServerId() override {
    return nest("server", [this] { return serverSteps(); }), id;
  }
  Ref<P::ExternalServiceIdProxy> GetServiceId() override {
    return nest("server", [this] { return serverSteps(); }), service;
  }
  String GetName() override {
    return nest("server", [this] { return serverSteps(); }), "walk";
  }
  String GetVendorId() override {
    return nest("server", [this] { return serverSteps(); }), "ACME";
  }
  String GetDescription() override {
    return nest("server", [this] { return serverSteps(); }), nullptr;
  }

  Steps serverSteps(const Ref<P::DocumentProxy>& doc = nullptr) {
    Walk& w = *walking;
    System::Guid me = id;
    int k = kind;
    Steps own{{"remove the server", [&w, me] { removeServer(w, me); }},
              {"replace the server", [&w, me, k] {
                 if (std::none_of(w.servers.begin(), w.servers.end(), [&](const auto& e) { return e.id == me; }))
                   return;
                 removeServer(w, me);
                 addServer(w, k, me);
               }}};
    documentSteps(own, doc);
    return own;
  }
  Ref<P::ExternalServiceIdProxy> service;
};

// --- Parts of the walk -------------------------------------------------------------------------------------

struct Action {
  const char* name;
  int weight;
  void (*run)(Walk&);
};

// A kind of server: the service it is added to, and how one is made for that service under an id.
struct ServerKind {
  const char* name;
  Ref<P::ExternalServiceProxy> (*service)(Walk&);
  Ref<P::IExternalServerBase> (*make)(Walk&, const Ref<P::ExternalServiceIdProxy>& service, const System::Guid& id,
                                      int kind);
};

// Actions and server kinds of another file of the walk. setUp runs once, before the walk counts what lives
// (services the part registers for the process); finish runs at the end, with no add-in failing any more, and
// takes back what the part registered and drops what it holds, so that nothing of it is left. What a part holds
// between actions belongs to the walk of one thread, as its documents and proxies do, and is thread_local; what
// lives for the process it makes in setUp. finish runs at the end of each thread's walk, on that thread.
struct WalkPart {
  const char* name;
  std::vector<Action> actions;
  std::vector<ServerKind> serverKinds;
  void (*setUp)() = nullptr;
  void (*finish)(Walk&) = nullptr;
};

std::vector<WalkPart>& walkParts();
// For a namespace-scope initialiser: `const bool added = addWalkPart({...});`
inline bool addWalkPart(WalkPart part) {
  walkParts().push_back(std::move(part));
  return true;
}
// Every kind of server, the walk's own first; a server's kind is its index here.
const std::vector<ServerKind>& serverKinds();

}  // namespace Walking
