// What add-in code sees of the API while native code runs it: native code that is not itself inside an API call
// runs a bridge slot or an event handler, and the add-in must find itself inside the API, named as the innermost
// add-in object, and able to do what an add-in may do there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/callbacks/APIUpdaterProxy.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/foundation/Scopes.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Object;
using System::Ref;

namespace {

using Saving = System::EventHandler<P::DocumentSavingEventArgsProxy>;
using Saved = System::EventHandler<P::DocumentSavedEventArgsProxy>;

// What add-in code found while it ran.
struct Seen {
  int callDepth = -1;
  const Object* top = nullptr;
  std::string subscribing = "not run";
};

int callDepth() { return N::APICallDepthManager::getOrCreate().getAPICallDepth(); }

// Looks around from inside add-in code, and subscribes to an event as an add-in may.
void lookAround(Seen& seen, const Ref<P::ApplicationProxy>& application) {
  seen.callDepth = callDepth();
  seen.top = P::AddInDataScope::getTopManagedObject().get();
  Saved later{[](Ref<Object>, Ref<P::DocumentSavedEventArgsProxy>) {}};
  try {
    application->add_DocumentSaved(later);
    application->remove_DocumentSaved(later);
    seen.subscribing = "subscribed";
  } catch (const System::Exception& e) {
    seen.subscribing = e.get_Message().toUtf8();
  }
}

class Looker : public P::IUpdaterBase {
 public:
  Looker(Seen& seen, Ref<P::ApplicationProxy> application) : seen_(seen), application_(std::move(application)) {}
  void Execute(Ref<P::UpdaterDataProxy>) override { lookAround(seen_, application_); }
  Ref<P::UpdaterIdProxy> GetUpdaterId() override { return nullptr; }
  P::ChangePriorityProxy GetChangePriority() override { return P::ChangePriorityProxy::Views; }
  System::String GetUpdaterName() override { return "Looker"; }
  System::String GetAdditionalInformation() override { return ""; }

 private:
  Seen& seen_;
  Ref<P::ApplicationProxy> application_;
};

}  // namespace

TEST(AddInScopes, AddInCodeThatNativeCodeRunsIsInsideTheAPIAndNamedAsTheInnermostAddIn) {
  N::TessaryAPILinkBinder::setAPIEnabled(true);
  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = app.createDocument(N::AString(L"Tower"));
  app.saveDocumentAs(document, N::AString(L"/projects/Tower.model"));
  Ref<P::ApplicationProxy> application;
  P::InternalAPITypeConverter::NativeToManaged(&app, application);
  ASSERT_EQ(callDepth(), 0) << "native code runs outside any API call here";

  struct Case {
    const char* path;
    std::function<const Object*(Seen&)> run;  // runs the add-in from native code; gives the object it should see
  } cases[] = {
      {"bridge slot",
       [&](Seen& seen) -> const Object* {
         auto looker = gcnew<Looker>(seen, application);
         N::IUpdater* bridge = nullptr;
         P::InternalAPITypeConverter::ManagedToNative(Ref<P::IUpdaterBase>(looker), bridge, nullptr);
         N::Owner<N::IUpdater> owned(bridge);
         owned->execute(nullptr);
         return looker.get();
       }},
      {"event handler",
       [&](Seen& seen) -> const Object* {
         Saving handler{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) { lookAround(seen, application); }};
         {
           N::IncrementAPICallDepth subscribing;
           application->add_DocumentSaving(handler);
         }
         app.saveDocument(document);
         N::IncrementAPICallDepth unsubscribing;
         application->remove_DocumentSaving(handler);
         return handler.get().get();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Seen seen;
    const Object* addIn = c.run(seen);
    EXPECT_EQ(seen.subscribing, "subscribed");
    EXPECT_GE(seen.callDepth, 1);
    EXPECT_EQ(seen.top, addIn);
    EXPECT_EQ(callDepth(), 0) << "and outside again afterwards";
    EXPECT_EQ(P::AddInDataScope::getTopManagedObject(), nullptr);
  }
}
