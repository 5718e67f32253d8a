// The host's side of the first example: it runs the native model and calls the add-in, as the application
// would. It exits non-zero when something the example shows didn't happen.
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

int main() {
  N::TessaryApplication application;
  N::TessaryAPILinkBinder::setAPIEnabled(true);
  N::ADocument* document = application.createDocument(N::AString(L"Tower"));
  application.saveDocumentAs(document, N::AString(L"/projects/Tower.model"));
  Example::Findings findings;

  std::cout << "The add-in starts: it registers an updater and two saving handlers.\n";
  {
    // The host calls add-in code itself here, with no native operation of the model around the call: it opens
    // one, so that what the add-in disposes in the call is freed when the block ends, this thread's quiet point.
    // (A host may instead call N::reachQuietPointNow() once it no longer uses what the call gave it.)
    N::NativeOperationScope hostOperation;
    N::IncrementAPICallDepth insideTheAPI;
    System::Ref<ApplicationProxy> applicationProxy;
    System::Ref<DocumentProxy> documentProxy;
    InternalAPITypeConverter::NativeToManaged(&application, applicationProxy);
    InternalAPITypeConverter::NativeToManaged(document, documentProxy);
    Example::start(applicationProxy, documentProxy, findings);
  }
  for (const N::UpdaterId& id : N::UpdaterRegistry::getRegisteredUpdaters())
    N::UpdaterRegistry::addTrigger(id, document, N::ChangeType::getChangeTypeElementAddition());

  std::cout << "The host commits two new walls.\n";
  N::Element* wall = nullptr;
  {
    N::Transaction transaction(document, N::AString(L"Add walls"));
    transaction.start();
    wall = document->newElement(N::AString(L"Wall A"));
    document->newElement(N::AString(L"Wall B"));
    transaction.commit();
  }

  std::cout << "The host saves the document.\n";
  N::TessaryAPIEventStatus saved = application.saveDocument(document);
  std::cout << "  the save " << (saved == N::TessaryAPIEventStatus::Cancelled ? "was cancelled" : "went ahead") << "\n";
  for (const auto& comment : N::JournalData::comments())
    if (comment.text.find("first handler failed") != std::string::npos)
      std::cout << "  journal: " << comment.text << "\n";

  std::cout << "The host deletes a wall that the add-in holds a proxy of.\n";
  System::Ref<ElementProxy> wallProxy;
  InternalAPITypeConverter::NativeToManaged(wall, wallProxy);
  {
    N::Transaction transaction(document, N::AString(L"Delete a wall"));
    transaction.start();
    document->deleteElement(wall->getId());
    transaction.commit();
  }
  Example::inspect(wallProxy, findings);

  bool ok = findings.wallsNumbered == 2 && findings.savesCancelled == 1 && findings.handlersAfterFailure == 1 &&
            saved == N::TessaryAPIEventStatus::Cancelled && findings.deletedElementRaised;
  std::cout << (ok ? "Everything happened as it should.\n" : "Something did not happen as it should!\n");
  return ok ? 0 : 1;
}
