// The foundation's scopes around calls into add-in code, and the event utilities.
//
//   AddInDataScope scope(handler);            // the handler is the innermost add-in object until scope ends
//   AddInDataScope::getTopManagedObject();    // ... as the handler pairing map asks during a raise
//
// Scopes belong to the thread that opens them and nest: each remembers what it covered and restores it when
// it ends, also when it ends by an exception.
#pragma once

#include <cstddef>
#include <utility>

#include "tessary/runtime/Object.h"
#include "tessary/runtime/String.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;
using System::String;

class AddInDataScope {
 public:
  // Inline: a scope opens and closes around every handler of every raise. The caller keeps the object alive
  // for the whole scope (a handler of an invocation list, the add-in object of a bridge call), so the scope
  // only points at it.
  explicit AddInDataScope(const System::Object& heldObject) noexcept : held_(&heldObject), outer_(innermost_) {
    innermost_ = this;
  }
  ~AddInDataScope() { innermost_ = outer_; }
  AddInDataScope(const AddInDataScope&) = delete;
  AddInDataScope& operator=(const AddInDataScope&) = delete;

  // The object of the innermost open scope on this thread, or null.
  static Ref<System::Object> getTopManagedObject();

  // Event handlers that add-ins have subscribed, counted per handler: registering keeps the handler alive
  // until it is unregistered as often. Registering null fails.
  static bool registerEventHandler(Ref<System::Object> handler);
  static void unRegisterEventHandler(const Ref<System::Object>& handler);
  static std::size_t registeredEventHandlerCount();

 private:
  const System::Object* held_;
  AddInDataScope* outer_;
  // constinit: no guard is asked for before each use.
  static constinit thread_local AddInDataScope* innermost_;
};

// Marks a stretch in which add-in code runs with the collector under the library's control; tests read the
// depth and the flag, which says whether collection may happen inside.
class GCControlScope {
 public:
  explicit GCControlScope(bool allowCollection);
  ~GCControlScope();
  GCControlScope(const GCControlScope&) = delete;
  GCControlScope& operator=(const GCControlScope&) = delete;
  static int depth() noexcept;
  static bool collectionAllowed() noexcept;

 private:
  bool previous_;
};

class APIEventUtil {
 public:
  // "Norvale.Tessary.Proxy.DB.Events.DocumentSavingEventArgsProxy" gives "DocumentSaving".
  static String extractEventName(const String& argumentTypeName);
  // Journals a handler's failure; the texts are written as they are, never as a format.
  static void dumpEventExceptionInformation(const String& type, const String& message, const String& eventName);
  static void dumpCancellingEventInformation(const String& eventName);
};

}  // namespace Norvale::Tessary::Proxy
