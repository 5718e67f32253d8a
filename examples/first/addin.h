// The add-in's side of the first example. It knows nothing of the native model: only proxies.
#pragma once

#include "tessary/Tessary.h"

namespace Example {

using namespace Norvale::Tessary::Proxy;
using System::Ref;

struct Findings {
  int wallsNumbered = 0;         // the updater ran for the walls a commit added
  int savesCancelled = 0;        // the saving handler cancelled a save
  int handlersAfterFailure = 0;  // the handler after a throwing one still ran
  bool deletedElementRaised = false;
};

// Subscribes the handlers and registers the updater; called by the host from inside the API.
void start(Ref<ApplicationProxy> application, Ref<DocumentProxy> document, Findings& findings);
// Looks at an element that the host has since deleted.
void inspect(Ref<ElementProxy> element, Findings& findings);

}  // namespace Example
