/*
 * Registers an updater that counts added elements and two handlers for saving, and later probes a
 * deleted element, all through proxies. start passes one Findings by reference to the updater and
 * the second handler, which write to it when the host commits or saves, so it must outlive both.
 * inspect writes to its Findings during the call itself.
 */
#include "addin.h"

#include <iostream>

namespace Example {
namespace {

// Numbers each wall that a commit adds.
class WallNumberer : public IUpdaterBase {
 public:
  explicit WallNumberer(Findings& findings) : findings_(findings) {}
  void Execute(Ref<UpdaterDataProxy> data) override {
    // Counts all the added ids, whatever their kind: a commit of two walls gives 2.
    int added = data->GetAddedElementIds()->get_Count();
    findings_.wallsNumbered += added;
    std::cout << "  updater: numbered " << added << " new wall(s)\n";
  }
  Ref<UpdaterIdProxy> GetUpdaterId() override { return id_; }
  ChangePriorityProxy GetChangePriority() override { return ChangePriorityProxy::FloorsRoofsStructuralWalls; }
  String GetUpdaterName() override { return "Wall numberer"; }
  String GetAdditionalInformation() override { return "Gives every new wall a number."; }

 private:
  Findings& findings_;
  Ref<UpdaterIdProxy> id_ = System::gcnew<UpdaterIdProxy>(System::Guid("6f1c2a4e-0d4b-4e0a-9a51-3c0f2b7d8e11"),
                                                          System::Guid("0b9e7f3a-5c1d-4a6e-8f2b-1d3c5e7a9b02"));
};

}  // namespace

void start(Ref<ApplicationProxy> application, Ref<DocumentProxy> document, Findings& findings) {
  UpdaterRegistryProxy::RegisterUpdater(System::gcnew<WallNumberer>(findings), document);

  using Saving = System::EventHandler<DocumentSavingEventArgsProxy>;
  // Subscribed first on purpose, so that the second handler's run shows that a failure doesn't
  // stop the ones after it.
  application->add_DocumentSaving(Saving{[](Ref<System::Object>, Ref<DocumentSavingEventArgsProxy>) {
    std::cout << "  handler 1: throws on purpose\n";
    throw System::InvalidOperationException("the first handler failed");
  }});
  application->add_DocumentSaving(Saving{[&findings](Ref<System::Object>, Ref<DocumentSavingEventArgsProxy> args) {
    ++findings.handlersAfterFailure;
    std::cout << "  handler 2: runs anyway, and cancels the save\n";
    args->Cancel();
    ++findings.savesCancelled;
  }});
}

void inspect(Ref<ElementProxy> element, Findings& findings) {
  try {
    element->get_Id();
  } catch (const InvalidObjectExceptionProxy& e) {
    findings.deletedElementRaised = true;
    std::cout << "  the proxy raised: " << e.get_Message() << "\n";
  }
}

}  // namespace Example
