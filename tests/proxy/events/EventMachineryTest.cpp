#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/events/APIEventArgsProxy.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/foundation/Scopes.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::EventHandler;
using System::gcnew;
using System::Object;
using System::Ref;

namespace {

using Saving = EventHandler<P::DocumentSavingEventArgsProxy>;
using Saved = EventHandler<P::DocumentSavedEventArgsProxy>;

// A running application with one document, seen from an add-in that runs inside the API.
class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    N::TessaryAPILinkBinder::setAPIEnabled(true);
    N::JournalData::clearComments();
    document = app.createDocument(N::AString(L"Tower"));
    app.saveDocumentAs(document, N::AString(L"/projects/Tower.model"));
    P::InternalAPITypeConverter::NativeToManaged(&app, application);
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
  }
  N::TessaryAPIEventStatus save() { return app.saveDocument(document); }
  static bool journalHas(const std::string& text) {
    for (const auto& comment : N::JournalData::comments())
      if (comment.text.find(text) != std::string::npos) return true;
    return false;
  }

  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::ApplicationProxy> application;
  Ref<P::DocumentProxy> documentProxy;
  std::vector<std::string> log;
};

Saving logging(std::vector<std::string>& log, std::string name, bool cancel = false) {
  return Saving{[&log, name, cancel](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy> args) {
    log.push_back(name);
    if (cancel) args->Cancel();
  }};
}

}  // namespace

TEST_F(Events, HandlersRunInOrderAndTheFirstCancelStopsTheRest) {
  application->add_DocumentSaving(logging(log, "first"));
  application->add_DocumentSaving(logging(log, "cancels", true));
  application->add_DocumentSaving(logging(log, "never"));
  N::TessaryAPIEventStatus savedStatus{};
  application->add_DocumentSaved(Saved{[&](Ref<Object>, Ref<P::DocumentSavedEventArgsProxy> args) {
    savedStatus = static_cast<N::TessaryAPIEventStatus>(args->get_Status());
  }});
  EXPECT_EQ(save(), N::TessaryAPIEventStatus::Cancelled);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "cancels"}));
  EXPECT_EQ(savedStatus, N::TessaryAPIEventStatus::Cancelled) << "the post-event says the save was cancelled";
  EXPECT_EQ(document->getSavedCount(), 1) << "only the first save, under its path";
}

TEST_F(Events, AThrowingHandlerIsJournaledAndTheNextStillRuns) {
  application->add_DocumentSaving(Saving{
      [](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) { throw System::InvalidOperationException("boom"); }});
  application->add_DocumentSaving(Saving{[](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) { throw 42; }});
  application->add_DocumentSaving(logging(log, "after"));
  EXPECT_EQ(save(), N::TessaryAPIEventStatus::Succeeded);
  EXPECT_EQ(log, (std::vector<std::string>{"after"}));
  EXPECT_TRUE(journalHas("System.InvalidOperationException: boom"));
  EXPECT_TRUE(journalHas("Internal: "));
}

TEST_F(Events, DocumentObserversSeeOnlyTheirDocument) {
  N::ADocument* other = app.createDocument(N::AString(L"Annex"));
  app.saveDocumentAs(other, N::AString(L"/projects/Annex.model"));
  documentProxy->add_DocumentSaving(logging(log, "tower only"));
  application->add_DocumentSaving(logging(log, "every document"));
  app.saveDocument(other);
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"every document", "tower only", "every document"}));
}

TEST_F(Events, SubscribingIsGuarded) {
  struct Case {
    std::function<void()> subscribe;
    std::string message;
  } cases[] = {
      {[&] { application->add_DocumentSaving(Saving()); }, "Value cannot be null."},
  };
  for (const Case& c : cases) {
    try {
      c.subscribe();
      ADD_FAILURE() << "no exception";
    } catch (const P::ArgumentNullExceptionProxy& e) {
      EXPECT_EQ(e.get_ParamName(), "handler");
      EXPECT_EQ(e.get_FunctionId().get_Name(),
                "Norvale::Tessary::Proxy::ApplicationServices::ApplicationProxy::DocumentSaving::add");
    }
  }
  // Outside an API context every accessor refuses, removal too.
  auto outside = [&](const std::function<void()>& call) {
    N::APICallDepthManager& depth = N::APICallDepthManager::createInstance();
    depth.decrementAPICallDepth();
    try {
      call();
      depth.incrementAPICallDepth();
      return std::string("no exception");
    } catch (const P::InvalidOperationExceptionProxy& e) {
      depth.incrementAPICallDepth();
      return e.get_Message().toUtf8();
    }
  };
  const std::string guard = "Invalid call to Tessary API! Tessary is currently not within an API context.";
  EXPECT_EQ(outside([&] { application->add_DocumentSaving(logging(log, "x")); }), guard);
  EXPECT_EQ(outside([&] { documentProxy->remove_DocumentSaving(logging(log, "x")); }), guard);
}

TEST_F(Events, SubscribingToTheRunningEventIsRefused) {
  std::string refusal;
  Saving inner = logging(log, "inner");
  application->add_DocumentSaving(Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    try {
      application->add_DocumentSaving(inner);
    } catch (const P::InvalidOperationExceptionProxy& e) {
      refusal = e.get_Message().toUtf8();
    }
    documentProxy->add_DocumentSaving(inner);  // the same event of another owner is fine
  }});
  const std::size_t registered = P::AddInDataScope::registeredEventHandlerCount();
  save();
  EXPECT_EQ(refusal, "Can not subscribe to an event during execution of that event!");
  EXPECT_EQ(P::AddInDataScope::registeredEventHandlerCount(), registered + 1) << "only the document's subscription";
}

TEST_F(Events, HandlersMayUnsubscribeThemselvesResubscribeRaiseAgainOrCloseTheDocument) {
  Saving self;
  self = Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    log.push_back("self");
    application->remove_DocumentSaving(self);  // the last handler: its observer is released mid-raise
  }};
  application->add_DocumentSaving(self);
  save();
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"self"}));

  int depth = 0;
  Saved again{[&](Ref<Object>, Ref<P::DocumentSavedEventArgsProxy>) {
    if (depth++ == 0) save();  // the same event, raised again from inside
  }};
  application->add_DocumentSaved(again);
  save();
  EXPECT_EQ(depth, 2);
  application->remove_DocumentSaved(again);

  Ref<P::DocumentSavingEventArgsProxy> kept;
  documentProxy->add_DocumentSaving(Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy> args) {
    kept = args;
    app.closeDocument(document);  // the document the handler is called for
  }});
  save();
  EXPECT_FALSE(kept->get_IsValidObject()) << "an argument proxy kept past its raise reads dead";
  EXPECT_THROW(kept->IsCancelled(), P::InvalidObjectExceptionProxy);
}

TEST_F(Events, TheSenderIsANewProxyOfTheOwnerEachRaise) {
  std::vector<Ref<Object>> senders;
  documentProxy->add_DocumentSaving(Saving{[&](Ref<Object> sender, Ref<P::DocumentSavingEventArgsProxy> args) {
    senders.push_back(sender);
    EXPECT_TRUE(args->get_Document()->Equals(documentProxy));
  }});
  save();
  save();
  ASSERT_EQ(senders.size(), 2u);
  EXPECT_NE(senders[0], senders[1]);
  EXPECT_TRUE(senders[0]->Equals(senders[1])) << "equal as documents";
}

TEST_F(Events, TheOlderArgumentClassesToleratePointersTheyCanUse) {
  N::clearRecordedWarnings();
  P::TessaryEventArgsProxy none(nullptr);
  EXPECT_EQ(none.get_documentForOperation(), nullptr);
  EXPECT_EQ(N::recordedWarnings().back().message, "The native EventArg is NULL!");
  EXPECT_THROW(P::PostEventArgsProxy(nullptr), P::ArgumentNullExceptionProxy);

  struct Case {
    int native;
    P::EventStatusProxy status;
  } cases[] = {
      {0, P::EventStatusProxy::Succeeded}, {84, P::EventStatusProxy::Cancelled}, {3, P::EventStatusProxy::Failed}};
  for (const Case& c : cases) {
    N::PostEventArgs args(document, c.native);
    P::PostDocEventArgsProxy proxy(&args);
    EXPECT_EQ(proxy.get_Status(), c.status) << c.native;
    EXPECT_TRUE(proxy.get_documentForOperation()->Equals(documentProxy));
  }
}

TEST_F(Events, HandlerPairsBelongToTheirOwnerAndGoWithIt) {
  Saving publicHandler = logging(log, "public");
  Saving proxyHandler{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    log.push_back(documentProxy->getCurrentPublicEventHandler() == publicHandler.get() ? "paired" : "unpaired");
  }};
  documentProxy->addEventHandlers(proxyHandler.get(), publicHandler.get());
  EXPECT_EQ(documentProxy->getProxyEventHandler(publicHandler.get()), proxyHandler.get());
  documentProxy->add_DocumentSaving(proxyHandler);
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"paired"}));

  app.closeDocument(document);  // its pairs must not be found by a document that reuses the address
  N::ADocument* next = app.createDocument(N::AString(L"Next"));
  Ref<P::DocumentProxy> nextProxy;
  P::InternalAPITypeConverter::NativeToManaged(next, nextProxy);
  EXPECT_EQ(nextProxy->getProxyEventHandler(publicHandler.get()), nullptr);
  nextProxy->removeEventHandlers(proxyHandler.get());
}

TEST_F(Events, TheApplicationsHandlerPairsAreItsOwnAndALaterPairReplacesAnEarlierOne) {
  Saving publicHandler = logging(log, "public"), replacement = logging(log, "replacement");
  Saving proxyHandler{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    Ref<System::Delegate> current = application->getCurrentPublicEventHandler();
    log.push_back(current == publicHandler.get() ? "public" : current == replacement.get() ? "replacement" : "none");
  }};
  application->addEventHandlers(proxyHandler.get(), publicHandler.get());
  EXPECT_EQ(application->getProxyEventHandler(publicHandler.get()), proxyHandler.get());
  EXPECT_EQ(documentProxy->getProxyEventHandler(publicHandler.get()), nullptr) << "the document has pairs of its own";
  application->add_DocumentSaving(proxyHandler);
  save();
  EXPECT_EQ(application->getCurrentPublicEventHandler(), nullptr) << "no handler runs now";

  application->addEventHandlers(proxyHandler.get(), replacement.get());
  EXPECT_EQ(application->getProxyEventHandler(publicHandler.get()), nullptr);
  save();
  application->removeEventHandlers(proxyHandler.get());
  EXPECT_EQ(application->getProxyEventHandler(replacement.get()), nullptr);
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"public", "replacement", "none"}));
}

TEST_F(Events, HandlersRunWithCollectionHeldOffAndTheScopeEndsWithTheRaise) {
  int depth = -1;
  bool allowed = true;
  application->add_DocumentSaving(Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    depth = P::GCControlScope::depth();
    allowed = P::GCControlScope::collectionAllowed();
  }});
  save();
  EXPECT_EQ(depth, 1);
  EXPECT_FALSE(allowed);
  EXPECT_EQ(P::GCControlScope::depth(), 0);
  EXPECT_TRUE(P::GCControlScope::collectionAllowed());
}

TEST_F(Events, EveryKindOfFailureIsReportedWithItsTypeAndTheRestRun) {
  struct Case {
    std::function<void()> fail;
    std::string journaled;
  } cases[] = {
      {[] { throw System::ArgumentException("managed"); }, "System.ArgumentException: managed"},
      {[] { throw N::InvalidOperationException(N::here(), "native"); },
       "Norvale::Tessary::Native::InvalidOperationException: native"},
      {[] { throw std::runtime_error("standard"); }, "Internal: "},
      {[] { throw 3; }, "Internal: "},
  };
  for (const Case& c : cases) {
    N::JournalData::clearComments();
    log.clear();
    auto failing = Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) { c.fail(); }};
    auto next = logging(log, "next");
    application->add_DocumentSaving(failing);
    application->add_DocumentSaving(next);
    EXPECT_EQ(save(), N::TessaryAPIEventStatus::Succeeded);
    EXPECT_EQ(log, (std::vector<std::string>{"next"}));
    EXPECT_TRUE(journalHas(c.journaled)) << c.journaled;
    application->remove_DocumentSaving(failing);
    application->remove_DocumentSaving(next);
  }
}

TEST_F(Events, ClosingADocumentLetsGoOfTheHandlersNobodyCanUnsubscribeAnyMore) {
  auto held = std::make_shared<int>(0);
  std::size_t before = P::AddInDataScope::registeredEventHandlerCount();
  documentProxy->add_DocumentSaving(Saving{[held](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {}});
  documentProxy->add_DocumentSaving(logging(log, "second"));
  application->add_DocumentSaving(logging(log, "application"));
  EXPECT_EQ(P::AddInDataScope::registeredEventHandlerCount(), before + 3);
  app.closeDocument(document);
  EXPECT_EQ(P::AddInDataScope::registeredEventHandlerCount(), before + 1) << "the application's handler stays";
  EXPECT_EQ(held.use_count(), 1) << "the handler and what it holds are freed";
  EXPECT_THROW(documentProxy->remove_DocumentSaving(logging(log, "second")), P::InvalidObjectExceptionProxy);
}
