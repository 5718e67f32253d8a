/*
 * Tracks which add-in object is running and whether collection is allowed, and keeps a table of
 * subscribed handlers. The scope state is thread-local, so it needs no lock; the handler table is
 * shared by the threads and is reached under its mutex. The event helpers at the end hold no
 * state: they shorten type names and write journal comments.
 */
#include "tessary/proxy/foundation/Scopes.h"

#include <map>
#include <mutex>

#include "tessary/native/fundil/dbg.h"
#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Proxy {
namespace {

// Small and read on every call into add-ins, so kept where the thread finds them without a lookup.
thread_local int gcControlDepth = 0;
// With no scope open on a thread, collection counts as allowed.
thread_local bool gcCollectionAllowed = true;

// Keyed by the handler's address. The stored reference keeps the handler alive, so its address
// cannot pass to another object while the entry exists.
struct Handlers {
  Platform::ForkSafeMutex mutex;
  std::map<const System::Object*, std::pair<Ref<System::Object>, std::size_t>> counts;
};
Handlers& handlers() {
  static auto* const instance = new Handlers;  // handlers may be unregistered while statics are torn down
  return *instance;
}

}  // namespace

constinit thread_local AddInDataScope* AddInDataScope::innermost_ = nullptr;

Ref<System::Object> AddInDataScope::getTopManagedObject() {
  if (!innermost_) return nullptr;
  return System::ref(const_cast<System::Object*>(innermost_->held_));
}

bool AddInDataScope::registerEventHandler(Ref<System::Object> handler) {
  if (!handler) return false;
  Handlers& h = handlers();
  std::lock_guard lock(h.mutex);
  // A new key starts with an empty reference and count 0. Registering one handler twice gives a
  // single entry with count 2, which takes two unregistrations to remove.
  auto& entry = h.counts[handler.object()];
  if (!entry.first) entry.first = std::move(handler);
  ++entry.second;
  return true;
}

void AddInDataScope::unRegisterEventHandler(const Ref<System::Object>& handler) {
  Ref<System::Object> released;  // dropped outside the lock: it may be the handler's last reference
  Handlers& h = handlers();
  // Locals are destroyed in reverse order, so this lock must stay declared after the reference it
  // has to be released before.
  std::lock_guard lock(h.mutex);
  auto found = h.counts.find(handler.object());
  // A handler that was not registered is ignored, so the count cannot drop below zero.
  if (found == h.counts.end()) return;
  if (--found->second.second == 0) {
    released = std::move(found->second.first);
    h.counts.erase(found);
  }
}

// Sums registrations, not distinct handlers: one registered twice adds 2.
std::size_t AddInDataScope::registeredEventHandlerCount() {
  Handlers& h = handlers();
  std::lock_guard lock(h.mutex);
  std::size_t total = 0;
  for (const auto& entry : h.counts) total += entry.second.second;
  return total;
}

// The innermost scope decides alone; flags are not combined. With false outside and true inside,
// collection is allowed until the inner scope ends, then refused again.
GCControlScope::GCControlScope(bool allowCollection) : previous_(gcCollectionAllowed) {
  ++gcControlDepth;
  gcCollectionAllowed = allowCollection;
}
GCControlScope::~GCControlScope() {
  --gcControlDepth;
  gcCollectionAllowed = previous_;
}
int GCControlScope::depth() noexcept { return gcControlDepth; }
bool GCControlScope::collectionAllowed() noexcept { return gcCollectionAllowed; }

String APIEventUtil::extractEventName(const String& argumentTypeName) {
  std::u16string_view name = argumentTypeName.view();
  if (auto dot = name.rfind(u'.'); dot != std::u16string_view::npos) name.remove_prefix(dot + 1);
  // The longer suffix comes first because such names also end in "Proxy", which would leave
  // "DocumentSavingEventArgs". At most one suffix is cut, and a name with neither keeps its last
  // segment whole.
  for (std::u16string_view suffix : {u"EventArgsProxy", u"Proxy"}) {
    if (name.ends_with(suffix)) {
      name.remove_suffix(suffix.size());
      break;
    }
  }
  return String(name);
}

void APIEventUtil::dumpEventExceptionInformation(const String& type, const String& message, const String& eventName) {
  Native::JournalData::fyiComment(
      "API event " + eventName.toUtf8() + " handler threw " + type.toUtf8() + ": " + message.toUtf8(), false, false);
}

void APIEventUtil::dumpCancellingEventInformation(const String& eventName) {
  Native::JournalData::fyiComment("API event " + eventName.toUtf8() + " was cancelled by a handler", false, false);
}

}  // namespace Norvale::Tessary::Proxy
