// The add-in of the guide: it watches walls being added, marks them, and fails on purpose in each way the
// guide tells apart. It sees the model only through proxies.
#pragma once

#include <string>
#include <vector>

#include "tessary/Tessary.h"

namespace Guide {

using namespace Norvale::Tessary::Proxy;
using System::Ref;
using System::String;

// What the add-in saw, for the host to check.
struct Seen {
  int updaterRuns = 0;
  std::vector<std::string> marks;  // the marks read back after setting them
  std::string foundByName;         // the name of the element findElementByName found
  std::string outsideTransaction;  // what setting a parameter outside a transaction raised
  std::string fromNullParameter;   // what a member called through a null Ref raised
};

// Registers the updater and a DocumentSaving handler that fails; called by the host inside the API.
void start(Ref<ApplicationProxy> application, Ref<DocumentProxy> document, Seen& seen);
// The host hands the add-in elements of the document: the updater finds the walls it is told about among them.
void receive(Ref<ElementArrayProxy> elements);
// Finds one of those elements by its name.
void findByName(Seen& seen);
// Tries what fails: a parameter set outside a transaction, a member called through a null Ref.
void misuse(Seen& seen);
// Makes the updater throw a standard exception at its next run.
void failNextUpdate();

}  // namespace Guide
