/*
 * Sets up a running application with one saved document and an add-in on the proxy side, then lets
 * a host program drive both from the native side. The constructor registers an updater and a
 * saving handler through proxies. Later commits reach the updater, and raised saving events reach
 * the handler. Both report back only through the scene's two atomic counters, so the host can read
 * them from whichever thread it uses.
 */
#include "hosts/Scene.h"

#include "tessary/Tessary.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace Hosts {
namespace {

namespace N = Norvale::Tessary::Native;
using namespace Norvale::Tessary::Proxy;
using System::Ref;

class WallCounter : public IUpdaterBase {
 public:
  explicit WallCounter(std::atomic<int>& walls) : walls_(walls) {}
  void Execute(Ref<UpdaterDataProxy> data) override { walls_ += data->GetAddedElementIds()->get_Count(); }
  Ref<UpdaterIdProxy> GetUpdaterId() override { return id_; }
  ChangePriorityProxy GetChangePriority() override { return ChangePriorityProxy::FloorsRoofsStructuralWalls; }
  String GetUpdaterName() override { return "Wall counter"; }
  String GetAdditionalInformation() override { return "Counts the walls that each commit adds."; }

 private:
  std::atomic<int>& walls_;
  // Made once per instance, so that repeated calls of GetUpdaterId return the same id, while two
  // counters in one process get different ones.
  Ref<UpdaterIdProxy> id_ = System::gcnew<UpdaterIdProxy>(System::Guid::NewGuid(), System::Guid::NewGuid());
};

}  // namespace

Scene::Scene() {
  N::TessaryAPILinkBinder::setAPIEnabled(true);
  document_ = application_.createDocument(N::AString(L"Tower"));
  application_.saveDocumentAs(document_, N::AString(L"/projects/Tower.model"));
  {
    // Conversion and registration run one API call deep, as they would in a call from an add-in.
    // The block ends that depth before the native calls below.
    N::IncrementAPICallDepth insideTheAPI;
    Ref<ApplicationProxy> application;
    Ref<DocumentProxy> document;
    InternalAPITypeConverter::NativeToManaged(&application_, application);
    InternalAPITypeConverter::NativeToManaged(document_, document);
    UpdaterRegistryProxy::RegisterUpdater(System::gcnew<WallCounter>(walls_), document);
    application->add_DocumentSaving(System::EventHandler<DocumentSavingEventArgsProxy>{
        [this](Ref<System::Object>, Ref<DocumentSavingEventArgsProxy>) { ++savings_; }});
  }
  // The id is read back from the registry because the add-in keeps its own to itself. Without a
  // trigger for added elements, commits wouldn't reach the updater.
  for (const N::UpdaterId& id : N::UpdaterRegistry::getRegisteredUpdaters())
    N::UpdaterRegistry::addTrigger(id, document_, N::ChangeType::getChangeTypeElementAddition());
}

int Scene::commitWalls(int walls) {
  // The counter runs on over the scene's life, so the result is a difference: after
  // commitWalls(3), commitWalls(2) reads 3 before and 5 after, and returns 2.
  const int before = walls_.load();
  N::Transaction transaction(document_, N::AString(L"Add walls"));
  transaction.start();
  for (int i = 0; i < walls; ++i) document_->newElement(N::AString(L"Wall"));
  transaction.commit();
  return walls_.load() - before;
}

void Scene::raiseSaving() {
  // Only the event is raised and nothing is saved, so the document's path and saved count play no
  // part.
  N::DocumentSavingEventArgs args(document_, true);
  args.raiseEvent();
}

}  // namespace Hosts
