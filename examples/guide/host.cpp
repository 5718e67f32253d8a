// The host's side of the guide's add-in: it plays the application through the native interface, as the
// application would, and exits non-zero when the add-in didn't see or raise what the guide says it does.
#include <iostream>

#include "addin.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace N = Norvale::Tessary::Native;
using namespace Norvale::Tessary::Proxy;

namespace {

// Counts the expectations that didn't hold. The run goes on after a failure, so one run reports
// them all, and main turns the count into the exit code.
int failures = 0;

void expect(bool held, const char* what) {
  std::cout << (held ? "  as it should: " : "  NOT AS IT SHOULD BE: ") << what << "\n";
  if (!held) ++failures;
}

// Looks for text anywhere within a comment, so a caller can give just a part of it. Only comments
// made since the last clearComments are there to be found.
bool journaled(const std::string& text) {
  for (const auto& comment : N::JournalData::comments())
    if (comment.text.find(text) != std::string::npos) return true;
  return false;
}

// Adds elements of these names in one transaction; the add-in is handed every element of the document.
void addAndHandOver(N::ADocument* document, std::initializer_list<const wchar_t*> names,
                    System::Ref<ElementArrayProxy>& handed) {
  N::Transaction transaction(document, N::AString(L"Add walls"));
  transaction.start();
  for (const wchar_t* name : names) {
    N::Element* wall = document->newElement(N::AString(name));
    // Without this declaration get_Parameter would give the add-in null, and the updater would
    // leave the wall unmarked.
    wall->declareParameter(N::ElementId(static_cast<std::int64_t>(N::BuiltInParameter::ElementMark)));
    System::Ref<ElementProxy> element;
    InternalAPITypeConverter::NativeToManaged(wall, element);
    handed->Append(element);
  }
  {
    // The hand-over comes before the commit because the updater runs during the commit and finds
    // new walls only among the elements it has already received.
    N::IncrementAPICallDepth insideTheAPI;
    Guide::receive(handed);
  }
  transaction.commit();
}

}  // namespace

int main() {
  N::TessaryApplication application;
  N::TessaryAPILinkBinder::setAPIEnabled(true);  // until then, no add-in's handler runs
  N::ADocument* document = application.createDocument(N::AString(L"Tower"));
  // Saved before the add-in subscribes, so its failing handler has no part in this save.
  application.saveDocumentAs(document, N::AString(L"/projects/Tower.model"));
  Guide::Seen seen;
  {
    N::IncrementAPICallDepth insideTheAPI;  // an add-in subscribes to events only inside the API
    System::Ref<ApplicationProxy> applicationProxy;
    System::Ref<DocumentProxy> documentProxy;
    InternalAPITypeConverter::NativeToManaged(&application, applicationProxy);
    InternalAPITypeConverter::NativeToManaged(document, documentProxy);
    Guide::start(applicationProxy, documentProxy, seen);
  }

  std::cout << "The host commits a wall before giving the updater a trigger.\n";
  // One array serves all the additions and keeps growing: it holds 1 element, then 3, then 4.
  auto handed = System::gcnew<ElementArrayProxy>();
  addAndHandOver(document, {L"Wall A"}, handed);
  expect(seen.updaterRuns == 0, "the commit succeeded and the updater did not run");

  // Which changes run an updater is the host's to say: here, any element added to the document.
  for (const N::UpdaterId& id : N::UpdaterRegistry::getRegisteredUpdaters())
    N::UpdaterRegistry::addTrigger(id, document, N::ChangeType::getChangeTypeElementAddition());

  std::cout << "The host commits two more walls.\n";
  addAndHandOver(document, {L"Wall B", L"Wall C"}, handed);
  // Two walls in one commit still make one run, which gets both ids together.
  expect(seen.updaterRuns == 1, "the updater ran once");
  // The marks start at W-1 because Wall A was committed before the updater had a trigger and used
  // up no number.
  expect(seen.marks == std::vector<std::string>{"W-1", "W-2"}, "it marked the two walls the commit added");

  std::cout << "The add-in finds an element by name, then does what fails.\n";
  {
    N::IncrementAPICallDepth insideTheAPI;
    Guide::findByName(seen);
    Guide::misuse(seen);
  }
  // findByName searches for "wall b" in lower case and gets back the name as the host wrote it.
  expect(seen.foundByName == "Wall B", "the name is matched ignoring case");
  expect(seen.outsideTransaction == "Attempt to modify the model outside of a transaction; start a transaction first.",
         "a parameter set outside a transaction raises the native exception");
  expect(seen.fromNullParameter == "System.NullReferenceException", "a null parameter raises a null reference");

  std::cout << "The host saves; the add-in's handler throws a standard exception.\n";
  // Emptied first, so that the two checks below see only what this save adds to the journal.
  N::JournalData::clearComments();
  application.saveDocument(document);
  expect(journaled("Internal: "), "the handler's failure is journaled as Internal");
  expect(!journaled("not a System:: exception"), "without its text");

  std::cout << "The host commits a wall; the updater throws a standard exception.\n";
  {
    N::IncrementAPICallDepth insideTheAPI;
    Guide::failNextUpdate();
  }
  // The check for an empty journal further down would otherwise find the comment that the failed
  // save left.
  N::JournalData::clearComments();
  std::string reported;
  // The updater's failure comes out of the commit inside addAndHandOver. If nothing is thrown,
  // reported stays empty and the check below fails.
  try {
    addAndHandOver(document, {L"Wall D"}, handed);
  } catch (const N::ExternalApplicationException& e) {
    reported = e.getMessage();
  }
  expect(reported == "An exception was thrown in the managed object.", "the commit fails with the bridge's words");
  expect(N::JournalData::comments().empty(), "and nothing is journaled");

  std::cout << (failures == 0 ? "Everything happened as the guide says.\n"
                              : "Something did not happen as it should!\n");
  return failures == 0 ? 0 : 1;
}
