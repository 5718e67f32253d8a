/*
 * Marks added walls and fails in chosen ways, leaving what it saw in a Seen for the host to check.
 * The host's elements arrive through receive and stay in known, where the updater, findByName and
 * misuse look them up, so receive has to come before them. The Seen given to start is kept by
 * reference and must outlive the updater.
 */
#include "addin.h"

#include <iostream>
#include <stdexcept>
#include <utility>

namespace Guide {
namespace {

// The elements the host handed the add-in; the updater finds the walls it is told about among them.
Ref<ElementArrayProxy> known;
bool failNext = false;

// Marks every wall that a commit adds, in that commit's transaction.
class WallMarker final : public IUpdaterBase {
 public:
  explicit WallMarker(Seen& seen) : seen_(seen) {}

  void Execute(Ref<UpdaterDataProxy> data) override {
    // The exchange clears the flag before the throw, so one request fails one run only. A failed
    // run isn't counted, as the throw comes before the increment.
    if (std::exchange(failNext, false)) throw std::runtime_error("the marker is out of order");
    ++seen_.updaterRuns;
    Ref<System::ICollection<Ref<ElementIdProxy>>> added = data->GetAddedElementIds();
    // The data holds only ids, so the known elements are searched for them: with Walls A, B and C
    // known and B and C added, A is passed over.
    for (int32_t i = 0; i < known->get_Size(); ++i) {
      Ref<ElementProxy> element = known->get_Item(i);
      if (added->Contains(element->get_Id())) mark(element);
    }
  }

  Ref<UpdaterIdProxy> GetUpdaterId() override { return id_; }
  ChangePriorityProxy GetChangePriority() override { return ChangePriorityProxy::Annotations; }
  String GetUpdaterName() override { return "Wall marker"; }
  String GetAdditionalInformation() override { return "Marks every new wall."; }

 private:
  void mark(Ref<ElementProxy> wall) {
    Ref<ParameterProxy> mark = wall->get_Parameter(BuiltInParameterProxy::ElementMark);
    if (mark == nullptr) return;  // the element has no such parameter
    // The number goes up before Set is tried, so a refused value leaves a gap in the marks.
    std::string text = "W-" + std::to_string(++marked_);
    if (!mark->Set(String(text))) return;  // a value of another type than the parameter's
    seen_.marks.push_back(mark->AsString().toUtf8());
  }

  Seen& seen_;
  int marked_ = 0;
  Ref<UpdaterIdProxy> id_ = System::gcnew<UpdaterIdProxy>(System::Guid("2d7e5b0c-41a9-4f36-8c1e-9b3a6d2f7e40"),
                                                          System::Guid("c4a81f2e-7b3d-4e95-a0c6-5d1e8f2b9a37"));
};

}  // namespace

void start(Ref<ApplicationProxy> application, Ref<DocumentProxy> document, Seen& seen) {
  UpdaterRegistryProxy::RegisterUpdater(System::gcnew<WallMarker>(seen), document);

  using Saving = System::EventHandler<DocumentSavingEventArgsProxy>;
  application->add_DocumentSaving(Saving{[](Ref<System::Object>, Ref<DocumentSavingEventArgsProxy>) {
    throw std::runtime_error("not a System:: exception");  // journaled as "Internal", its text lost
  }});
}

// Keeps a reference to the host's array, not a copy of its contents.
void receive(Ref<ElementArrayProxy> elements) { known = elements; }

void findByName(Seen& seen) {
  Ref<ElementProxy> found = TessaryDBAPIUtilityManaged::Element::findElementByName(known, "wall b");
  if (found != nullptr) seen.foundByName = found->get_Name().toUtf8();
}

void misuse(Seen& seen) {
  Ref<ParameterProxy> mark = known->get_Item(0)->get_Parameter(BuiltInParameterProxy::ElementMark);
  try {
    mark->Set(String("late"));  // no transaction is open
  } catch (const System::Exception& e) {
    std::cout << "  a proxy or runtime exception: " << e.GetTypeName() << ": " << e.get_Message() << "\n";
  } catch (const Norvale::Tessary::Native::ApplicationException& e) {
    seen.outsideTransaction = e.getMessage();
    std::cout << "  a native exception, untranslated: " << e.getMessage() << "\n";
  }

  Ref<ParameterProxy> none;
  try {
    none->AsString();
  } catch (const System::NullReferenceException& e) {
    seen.fromNullParameter = e.GetTypeName();
  }
}

void failNextUpdate() { failNext = true; }

}  // namespace Guide
