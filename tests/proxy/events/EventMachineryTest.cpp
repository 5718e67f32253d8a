/*
 * Exercises how DocumentSaving and DocumentSaved events travel from the native application to
 * managed handlers and back. A fixture holds one saved document, the two proxies on which handlers
 * subscribe and a log that handlers write to. Most tests subscribe, call save() to raise the
 * events, then compare the log, the returned status, the journal and the count of registered
 * handlers. Others call the observer, the executor or the argument proxies directly. Subscribing
 * needs an API context, which the fixture keeps open throughout each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "proxy/Caught.h"
#include "proxy/Widgets.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/DebugModes.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/events/APIEventArgsProxy.h"
#include "tessary/proxy/events/APIEventObserverProxy.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/foundation/Scopes.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/runtime/GCHandle.h"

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
  // The journal is cleared so that a search finds only what the test itself wrote. Saving the
  // document under a path here already counts as one save, which is why a test whose own save is
  // cancelled still expects a saved count of 1.
  void SetUp() override {
    N::TessaryAPILinkBinder::setAPIEnabled(true);
    N::JournalData::clearComments();
    document = app.createDocument(N::AString(L"Tower"));
    app.saveDocumentAs(document, N::AString(L"/projects/Tower.model"));
    P::InternalAPITypeConverter::NativeToManaged(&app, application);
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
  }
  N::TessaryAPIEventStatus save() { return app.saveDocument(document); }
  // Looks for the text inside each comment, so a fragment such as "Internal: " is enough. A match
  // from an earlier raise counts too, so tests that raise more than once clear the journal between
  // raises.
  static bool journalHas(const std::string& text) {
    for (const auto& comment : N::JournalData::comments())
      if (comment.text.find(text) != std::string::npos) return true;
    return false;
  }

  // Declared first, so it is destroyed last: the proxies and the call depth below go before the
  // application they refer to.
  N::TessaryApplication app{{.hospiceSlots = 16}};
  // Points at the document the application created. Once closeDocument has run it must not be
  // read, since a later document may get the same address.
  N::ADocument* document = nullptr;
  // Counts the whole test body as inside the API. Without it, each subscription would be refused
  // with the API context message that SubscribingIsGuarded expects.
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::ApplicationProxy> application;
  Ref<P::DocumentProxy> documentProxy;
  std::vector<std::string> log;
};

// Makes a handler that writes its name before it cancels, so a cancelling handler shows up in the
// log as well. The log is captured by reference and must outlive every raise; the name and flag
// are copied. With cancel left false the arguments are not touched at all, so such a handler runs
// even with a disposed argument proxy.
Saving logging(std::vector<std::string>& log, std::string name, bool cancel = false) {
  return Saving{[&log, name, cancel](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy> args) {
    log.push_back(name);
    if (cancel) args->Cancel();
  }};
}

}  // namespace

// The post-event is raised even though the save didn't happen, and it carries the cancelled status
// to its handlers.
TEST_F(Events, HandlersRunInOrderAndTheFirstCancelStopsTheRest) {
  application->add_DocumentSaving(logging(log, "first"));
  application->add_DocumentSaving(logging(log, "cancels", true));
  application->add_DocumentSaving(logging(log, "never"));
  N::TessaryAPIEventStatus savedStatus{};
  application->add_DocumentSaved(Saved{[&](Ref<Object>, Ref<P::DocumentSavedEventArgsProxy> args) {
    // The cast works because the proxy's status values have the same numbers as the native ones.
    savedStatus = static_cast<N::TessaryAPIEventStatus>(args->get_Status());
  }});
  EXPECT_EQ(save(), N::TessaryAPIEventStatus::Cancelled);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "cancels"}));
  EXPECT_EQ(savedStatus, N::TessaryAPIEventStatus::Cancelled) << "the post-event says the save was cancelled";
  // SetUp's saveDocumentAs accounts for the one save; the cancelled save adds none.
  EXPECT_EQ(document->getSavedCount(), 1) << "only the first save, under its path";
}

// Two observers take part in one raise here, the document's and the application's, and they share
// the cancellation state.
TEST_F(Events, CancellationIsAskedAfterEachHandlerNeverBeforeTheFirst) {
  // Cancelled by the document's observer, the raise still runs the application's first handler.
  documentProxy->add_DocumentSaving(logging(log, "document cancels", true));
  Saving first = logging(log, "first"), second = logging(log, "second");
  application->add_DocumentSaving(first);
  application->add_DocumentSaving(second);
  EXPECT_EQ(save(), N::TessaryAPIEventStatus::Cancelled);
  // The arguments are already cancelled when the application's observer begins, but it asks only
  // after a handler has returned. So "first" runs, the check then finds the cancellation, and
  // "second" is skipped.
  EXPECT_EQ(log, (std::vector<std::string>{"document cancels", "first"}));
  // Both go because the application would otherwise also hear the saves of the second document.
  // The cancelling handler can stay, since it belongs to the first document only.
  application->remove_DocumentSaving(first);
  application->remove_DocumentSaving(second);

  // A handler that cancels and then throws has failed: the next one runs, and the cancellation stops the rest.
  N::ADocument* other = app.createDocument(N::AString(L"Annex"));
  app.saveDocumentAs(other, N::AString(L"/projects/Annex.model"));
  Ref<P::DocumentProxy> otherProxy;
  P::InternalAPITypeConverter::NativeToManaged(other, otherProxy);
  // The throw skips the check that would follow a normal return, so the cancellation made just
  // before it isn't noticed yet. It is noticed after "runs" returns, which is why "never" stays
  // out of the log.
  otherProxy->add_DocumentSaving(Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy> args) {
    args->Cancel();
    throw System::InvalidOperationException("after cancelling");
  }});
  otherProxy->add_DocumentSaving(logging(log, "runs"));
  otherProxy->add_DocumentSaving(logging(log, "never"));
  log.clear();
  N::JournalData::clearComments();
  EXPECT_EQ(app.saveDocument(other), N::TessaryAPIEventStatus::Cancelled);
  EXPECT_EQ(log, (std::vector<std::string>{"runs"}));
  EXPECT_TRUE(journalHas("System.InvalidOperationException: after cancelling"));
}

// A failing handler doesn't change the save's outcome: with two failures before "after", the
// status is still Succeeded. A managed exception is journaled with its type name and message,
// while a thrown int has neither and appears under the internal prefix.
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

// Saving the Annex reaches only the application's handler, giving one entry. Saving the Tower
// reaches both owners, giving two more, so the log has three entries in all.
TEST_F(Events, DocumentObserversSeeOnlyTheirDocument) {
  N::ADocument* other = app.createDocument(N::AString(L"Annex"));
  app.saveDocumentAs(other, N::AString(L"/projects/Annex.model"));
  documentProxy->add_DocumentSaving(logging(log, "tower only"));
  application->add_DocumentSaving(logging(log, "every document"));
  app.saveDocument(other);
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"every document", "tower only", "every document"}));
}

// Checks two guards on the accessors, the null handler and the API context. The exception must
// name the exact accessor that was called, with its owner class, event and add or remove.
TEST_F(Events, SubscribingIsGuarded) {
  struct Case {
    std::function<void()> access;
    std::string member;
  } cases[] = {
      {[&] { application->add_DocumentSaving(Saving()); },
       "Norvale::Tessary::Proxy::ApplicationServices::ApplicationProxy::DocumentSaving::add"},
      {[&] { application->remove_DocumentSaved(Saved()); },
       "Norvale::Tessary::Proxy::ApplicationServices::ApplicationProxy::DocumentSaved::remove"},
      {[&] { documentProxy->add_DocumentSaving(Saving()); },
       "Norvale::Tessary::Proxy::DB::DocumentProxy::DocumentSaving::add"},
      {[&] { documentProxy->remove_DocumentSaving(Saving()); },
       "Norvale::Tessary::Proxy::DB::DocumentProxy::DocumentSaving::remove"},
  };
  for (const Case& c : cases) {
    auto e = caught<P::ArgumentNullExceptionProxy>(c.access);
    EXPECT_EQ(e.get_ParamName(), "handler");
    EXPECT_EQ(e.get_FunctionId().get_Name(), c.member);
  }
  // Outside an API context every accessor refuses, removal too.
  auto outside = [&](const std::function<void()>& call) {
    N::APICallDepthManager& depth = N::APICallDepthManager::createInstance();
    // Takes away the one level that the fixture added, which puts the call outside the API.
    depth.decrementAPICallDepth();
    try {
      call();
      // The level is given back on this path and in the catch below, so the next call of this
      // lambda starts from the same depth.
      depth.incrementAPICallDepth();
      return std::string("no exception");
    } catch (const P::InvalidOperationExceptionProxy& e) {
      depth.incrementAPICallDepth();
      return e.get_Message().toUtf8();
    }
  };
  const std::string guard = "Invalid call to Tessary API! Tessary is currently not within an API context.";
  // A real handler is passed here, so the refusal can come only from the missing context and not
  // from the null check.
  EXPECT_EQ(outside([&] { application->add_DocumentSaving(logging(log, "x")); }), guard);
  EXPECT_EQ(outside([&] { documentProxy->remove_DocumentSaving(logging(log, "x")); }), guard);
}

// The refusal depends on the owner as well as the event: while the application's handlers run, the
// application refuses another one, but the document accepts it.
TEST_F(Events, SubscribingToTheRunningEventIsRefused) {
  std::string refusal;
  Saving inner = logging(log, "inner");
  application->add_DocumentSaving(Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    // The refusal has to be caught inside the handler. If it escaped, the raise would journal it
    // and carry on, and the test would have no message to compare.
    try {
      application->add_DocumentSaving(inner);
    } catch (const P::InvalidOperationExceptionProxy& e) {
      refusal = e.get_Message().toUtf8();
    }
    documentProxy->add_DocumentSaving(inner);  // the same event of another owner is fine
  }});
  // Counted after the outer handler is subscribed, so the increase of one measured below comes
  // only from what happens during the raise.
  const std::size_t registered = P::AddInDataScope::registeredEventHandlerCount();
  save();
  EXPECT_EQ(refusal, "Can not subscribe to an event during execution of that event!");
  EXPECT_EQ(P::AddInDataScope::registeredEventHandlerCount(), registered + 1) << "only the document's subscription";
}

// Calls the observer directly with raw handles, below the accessors that turn away null handlers.
// Each refused call must leave the stored list unchanged.
TEST_F(Events, AnObserversHandlerListRefusesHandlesWithoutAHandler) {
  Saving kept = logging(log, "kept");
  application->add_DocumentSaving(kept);
  // The observer is looked up by name, so a handler has to be subscribed first. The cast reaches
  // the interface on which the handler list can be changed.
  auto* observer =
      dynamic_cast<P::APIEventObserverCore*>(app.getObserver(N::AString(L"DocumentSavingEventApplicationObserver")));
  ASSERT_NE(observer, nullptr);
  // An allocated handle whose target is a plain object: it passes the check for an allocated
  // handle and fails at the next one, which needs a delegate.
  System::GCHandle notADelegate = System::GCHandle::Alloc(gcnew<Object>());
  const std::string instantiation =
      "APIEventObserverBaseProxy<class DocumentSavingEventArgs,class "
      "Norvale::Tessary::Proxy::DB::Events::DocumentSavingEventArgsProxy>::";
  struct Case {
    std::function<void()> call;
    std::string member;
    std::string message;
  } cases[] = {
      {[&] { observer->addDelegate(nullptr); }, "addDelegate", "GCHandle is not allocated for the input delegate!"},
      {[&] { observer->addDelegate(notADelegate.ToIntPtr()); }, "addDelegate",
       "can not extract the .NET delegate from its GCHandle!"},
      {[&] { observer->removeDelegate(nullptr); }, "removeDelegate",
       "GCHandle is not allocated for the input delegate!"},
      {[&] { observer->removeDelegate(notADelegate.ToIntPtr()); }, "removeDelegate",
       "can not extract the .NET delegate from its GCHandle!"},
  };
  // The expected function name is the template instantiation followed by the member, so the same
  // message coming from the wrong member would fail the test.
  for (const Case& c : cases) {
    auto e = caught<P::InternalExceptionProxy>(c.call);
    EXPECT_EQ(e.get_Message(), c.message);
    EXPECT_EQ(e.get_FunctionId().get_Name(), instantiation + c.member);
  }
  notADelegate.Free();
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"kept"})) << "the list is as it was";

  // With no list stored, adding is an internal fault and removing an invalid operation.
  observer->releaseDelegates();
  EXPECT_FALSE(observer->hasDelegates());
  // This handle does refer to a delegate, so both calls get past the handle checks and reach the
  // check for a missing list.
  System::GCHandle handler = System::GCHandle::Alloc(kept.get());
  EXPECT_EQ(caught<P::InternalExceptionProxy>([&] { observer->addDelegate(handler.ToIntPtr()); }).get_Message(),
            "There is no delegate stored in event observer object!");
  EXPECT_EQ(
      caught<P::InvalidOperationExceptionProxy>([&] { observer->removeDelegate(handler.ToIntPtr()); }).get_Message(),
      "Could not remove a delegate when there is no delegate stored in event observer object!");
  handler.Free();
  P::AddInDataScope::unRegisterEventHandler(kept.get());  // the list that held it is gone
}

// In the first raise the handler removes one of two occurrences, yet both still run because the
// raise works on the list it began with. The second raise begins with the one left and runs it,
// although it is removed meanwhile.
TEST_F(Events, ARaiseRunsTheHandlersItBeganWith) {
  Saving later = logging(log, "later");
  application->add_DocumentSaving(Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    log.push_back("removes later");
    application->remove_DocumentSaving(later);
  }});
  application->add_DocumentSaving(later);
  application->add_DocumentSaving(later);  // twice: one removal takes one occurrence
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"removes later", "later", "later"}));
  log.clear();
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"removes later", "later"})) << "one occurrence was left when it began";
}

// Each part changes something the running raise depends on: its own handler list, the raise
// itself, or the document it is about.
TEST_F(Events, HandlersMayUnsubscribeThemselvesResubscribeRaiseAgainOrCloseTheDocument) {
  // Declared before it is assigned because the lambda refers to it by reference in order to
  // unsubscribe itself.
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
    // Only the outermost call saves again. It sees 0 and raises the nested event, whose handler
    // sees 1 and stops, so the final count is 2.
    if (depth++ == 0) save();  // the same event, raised again from inside
  }};
  application->add_DocumentSaved(again);
  save();
  EXPECT_EQ(depth, 2);
  application->remove_DocumentSaved(again);

  Ref<P::DocumentSavingEventArgsProxy> kept;
  documentProxy->add_DocumentSaving(Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy> args) {
    // Keeps the proxy alive beyond the raise. The native arguments it stands for don't last that
    // long, so the proxy must report itself invalid instead of reading them.
    kept = args;
    app.closeDocument(document);  // the document the handler is called for
  }});
  save();
  EXPECT_FALSE(kept->get_IsValidObject()) << "an argument proxy kept past its raise reads dead";
  EXPECT_THROW(kept->IsCancelled(), P::InvalidObjectExceptionProxy);
}

// Handlers may compare senders with Equals but not by reference, since two raises for the same
// document deliver two different objects.
TEST_F(Events, TheSenderIsANewProxyOfTheOwnerEachRaise) {
  std::vector<Ref<Object>> senders;
  documentProxy->add_DocumentSaving(Saving{[&](Ref<Object> sender, Ref<P::DocumentSavingEventArgsProxy> args) {
    // Holding both senders keeps the first one alive, so the second can't reuse its address and
    // the comparison by reference means what it says.
    senders.push_back(sender);
    EXPECT_TRUE(args->get_Document()->Equals(documentProxy));
  }});
  save();
  save();
  ASSERT_EQ(senders.size(), 2u);
  EXPECT_NE(senders[0], senders[1]);
  EXPECT_TRUE(senders[0]->Equals(senders[1])) << "equal as documents";
}

// The older classes differ on null: TessaryEventArgsProxy accepts it, records a warning and
// returns no document, while PostEventArgsProxy throws.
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
    // The proxy is given the address of these arguments, so they are declared first and outlive
    // it.
    N::PostEventArgs args(document, c.native);
    P::PostDocEventArgsProxy proxy(&args);
    EXPECT_EQ(proxy.get_Status(), c.status) << c.native;
    EXPECT_TRUE(proxy.get_documentForOperation()->Equals(documentProxy));
  }
}

// A pair links the proxy handler that is really subscribed to the public handler it stands for.
// Lookup goes from public to proxy, and during a raise the owner tells which public handler
// belongs to the one now running.
TEST_F(Events, HandlerPairsBelongToTheirOwnerAndGoWithIt) {
  Saving publicHandler = logging(log, "public");
  Saving proxyHandler{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    // The public handler is only compared and never called, so "public" doesn't appear in the log.
    log.push_back(documentProxy->getCurrentPublicEventHandler() == publicHandler.get() ? "paired" : "unpaired");
  }};
  EXPECT_THROW(documentProxy->addEventHandlers(nullptr, publicHandler.get()), System::ArgumentNullException);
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
  // This document never held the pair, and removing it must pass without an exception.
  nextProxy->removeEventHandlers(proxyHandler.get());
}

// The proxy handler stays subscribed throughout while its pair changes, so each save logs what it
// is paired with at that moment.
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

  // Same proxy handler, new public one: the earlier pair is replaced, so looking up the first
  // public handler finds nothing any more.
  application->addEventHandlers(proxyHandler.get(), replacement.get());
  EXPECT_EQ(application->getProxyEventHandler(publicHandler.get()), nullptr);
  save();
  // Only the pair goes and the subscription stays. The third save therefore still runs the
  // handler, which now finds no public handler and logs "none".
  application->removeEventHandlers(proxyHandler.get());
  EXPECT_EQ(application->getProxyEventHandler(replacement.get()), nullptr);
  save();
  EXPECT_EQ(log, (std::vector<std::string>{"public", "replacement", "none"}));
}

TEST_F(Events, HandlersRunWithCollectionHeldOffAndTheScopeEndsWithTheRaise) {
  // Both variables start with values the assertions reject, so the test also fails if the handler
  // never runs.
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

// Each case puts a failing handler before a good one and expects three things: the save succeeds,
// the good one runs, and the journal identifies the failure.
TEST_F(Events, EveryKindOfFailureIsReportedWithItsTypeAndTheRestRun) {
  using Arguments = Ref<P::DocumentSavingEventArgsProxy>;
  struct Case {
    std::function<void(Arguments)> fail;
    std::string journaled;
  } cases[] = {
      {[](Arguments) { throw System::ArgumentException("managed"); }, "System.ArgumentException: managed"},
      {[](Arguments) { throw N::InvalidOperationException(N::here(), "native"); },
       "Norvale::Tessary::Native::InvalidOperationException: native"},
      {[](Arguments) { throw std::runtime_error("standard"); }, "Internal: "},
      {[](Arguments) { throw 3; }, "Internal: "},
      // Whether the raise was cancelled is asked of the argument proxy, which this handler has let go of.
      {[](Arguments args) { args->Dispose(); }, "InvalidObjectExceptionProxy: The managed object is not valid."},
  };
  for (const Case& c : cases) {
    // Needed for each case because two of them expect the same "Internal: " text, and the comment
    // left by the first would satisfy the second.
    N::JournalData::clearComments();
    log.clear();
    auto failing = Saving{[&](Ref<Object>, Arguments args) { c.fail(args); }};
    auto next = logging(log, "next");
    application->add_DocumentSaving(failing);
    application->add_DocumentSaving(next);
    EXPECT_EQ(save(), N::TessaryAPIEventStatus::Succeeded);
    EXPECT_EQ(log, (std::vector<std::string>{"next"}));
    EXPECT_TRUE(journalHas(c.journaled)) << c.journaled;
    // Both are removed so that the next case starts with an empty list; otherwise "next" would be
    // logged twice and the old failure would be repeated.
    application->remove_DocumentSaving(failing);
    application->remove_DocumentSaving(next);
  }
}

// Once the document is closed its proxy is invalid and refuses removal, so nobody could give these
// registrations back by hand. Of the three taken, the two on the document go with it and the
// application's stays.
TEST_F(Events, ClosingADocumentLetsGoOfTheHandlersNobodyCanUnsubscribeAnyMore) {
  // Counts owners of the handler's captured state. The lambda holds a copy, so a use count of 1
  // after closing shows that the handler itself was destroyed.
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

// Unsubscribing gives the handler's registration back even where the list doesn't hold it; an observer's end
// gives back exactly the registrations its own subscriptions took and nobody has given back yet.
TEST_F(Events, UnsubscribingAlwaysUnregistersAndAnObserversEndGivesBackOnlyWhatItTook) {
  auto count = [] { return P::AddInDataScope::registeredEventHandlerCount(); };
  const std::size_t before = count();
  Saving a = logging(log, "a"), b = logging(log, "b");
  application->add_DocumentSaving(a);
  documentProxy->add_DocumentSaving(b);
  ASSERT_EQ(count(), before + 2);
  documentProxy->remove_DocumentSaving(a);  // not in the document's list
  EXPECT_EQ(count(), before + 1) << "the handler is unregistered all the same";
  save();
  // Handler a still runs, although its registration is gone, because the application's list was
  // never touched. It comes first because the application subscribed first here.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << "both lists are as they were";

  auto heldByC = std::make_shared<int>(0);
  Saving x = logging(log, "x");
  Saving c{[heldByC](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {}};
  application->add_DocumentSaving(x);
  // Counts as one registration although it combines two handlers. The total is then b, x and the
  // combined one, as a's was given back above.
  documentProxy->add_DocumentSaving(x + c);  // one subscription of a combined delegate
  ASSERT_EQ(count(), before + 3);
  app.closeDocument(document);
  EXPECT_EQ(count(), before + 1) << "b and x + c went with the document; x's own registration stays";
  // Drops the test's own reference to the handler. The captured counter can then fall to 1 only if
  // the combined delegate was released too.
  c = nullptr;
  EXPECT_EQ(heldByC.use_count(), 1) << "the combined subscription, and what it holds, is freed";
  application->remove_DocumentSaving(x);
  EXPECT_EQ(count(), before);
  application->remove_DocumentSaving(a);  // its registration was already given back: nothing more goes
  EXPECT_EQ(count(), before);
}

// Calls the executor directly, without an observer, to see each return code and which of them
// write a status line when both debug modes are on.
TEST_F(Events, TheExecutorsOutcomeAndTheJournalLinesOfItsDebugModes) {
  N::DocumentSavingEventArgs args(document);
  // Wraps the native arguments above. Most cases share this pair, so a cancellation made by one
  // case would be seen by those after it.
  auto proxy = gcnew<P::DocumentSavingEventArgsProxy>(&args);
  Ref<Object> sender = documentProxy;
  Saving ok = logging(log, "ok"), cancels = logging(log, "cancels", true);
  Saving throws{[](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) { throw 1; }};
  using Code = P::EventReturnCode;
  struct Case {
    Ref<Object> sender;
    Ref<P::DocumentSavingEventArgsProxy> proxy;
    Ref<System::Delegate> handlers;
    Code outcome;
    std::string journaled;  // empty: no status line
  } cases[] = {
      {sender, proxy, nullptr, Code::NoEventHandler, "API event DocumentSaving returned status NoEventHandler\n"},
      {nullptr, proxy, ok.get(), Code::NullSender, ""},
      {sender, nullptr, ok.get(), Code::NullEventArgs, ""},
      {sender, proxy, Saving::Combine(throws, ok).get(), Code::ExceptionThrown, ""},
      {sender, proxy, ok.get(), Code::Succeeded, "API event DocumentSaving returned status Succeeded\n"},
      {sender, proxy, Saving::Combine(cancels, ok).get(), Code::Cancelled, ""},  // last: it cancels the arguments
  };
  // set() returns the previous value, which is kept and put back at the end so that other tests
  // aren't affected by the modes.
  const bool unraised = N::DebugModes::set(N::DebugModes::ReportUnraisedEvents, true);
  const bool succeeded = N::DebugModes::set(N::DebugModes::ReportSuccessfulEvents, true);
  for (const Case& c : cases) {
    N::JournalData::clearComments();
    EXPECT_EQ((P::EventExecutor<N::DocumentSavingEventArgs, P::DocumentSavingEventArgsProxy>::ExecuteHandlers(
                  c.sender, args, c.proxy, c.handlers)),
              c.outcome);
    // Only status lines are collected, because a throwing handler also journals its exception and
    // that comment isn't compared here.
    std::vector<std::string> statusLines;
    for (const auto& comment : N::JournalData::comments())
      if (comment.text.find("returned status") != std::string::npos) statusLines.push_back(comment.text);
    EXPECT_EQ(statusLines, c.journaled.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.journaled})
        << static_cast<int>(c.outcome);
  }
  // One "ok" comes from the throwing case, where the next handler still runs, and one from the
  // successful case. The cancelling case logs "cancels" and stops before its own "ok". The cases
  // with a null sender or null arguments run nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "ok", "cancels"}));

  // The executor passes its list on as given: a handler made for another event fails at its own call, is
  // reported like any failing handler, and the next one still runs.
  N::JournalData::clearComments();
  Saved otherEvent{[](Ref<Object>, Ref<P::DocumentSavedEventArgsProxy>) { ADD_FAILURE() << "called mistyped"; }};
  EXPECT_EQ((P::EventExecutor<N::DocumentSavingEventArgs, P::DocumentSavingEventArgsProxy>::ExecuteHandlers(
                sender, args, proxy, otherEvent.get())),
            Code::ExceptionThrown);
  EXPECT_TRUE(journalHas("System.ArgumentException: Delegates must be of the same type."));

  // With the API switched off a raise runs nothing and writes nothing.
  application->add_DocumentSaving(ok);
  // Both debug modes are still on, so an empty journal shows that no outcome was reported at all.
  // The log stays at its three earlier entries.
  N::TessaryAPILinkBinder::setAPIEnabled(false);
  N::JournalData::clearComments();
  save();
  N::TessaryAPILinkBinder::setAPIEnabled(true);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_TRUE(N::JournalData::comments().empty());
  N::DebugModes::set(N::DebugModes::ReportUnraisedEvents, unraised);
  N::DebugModes::set(N::DebugModes::ReportSuccessfulEvents, succeeded);
}

// What finalizers hand over while a raise runs stays in the hospice until the outermost raise has returned: a
// handler's member calls, a raise nested in the handler and drainHospice free nothing meanwhile.
TEST_F(Events, TheHospiceWaitsForTheOutermostRaiseToReturn) {
  auto& hospice = app.getDiscardedObjectsHospice();
  System::GC::WaitForPendingFinalizers();  // nothing that earlier tests dropped arrives during this one
  app.drainHospice();
  // A baseline, because the census counts all living widgets. At the end only the caller's widget
  // may have been added to it.
  const int widgets = N::Census::alive;
  auto caller = P::WidgetProxy::make(2);
  std::int32_t heldAtTheEnd = -1;
  application->add_DocumentSaving(Saving{[&](Ref<Object>, Ref<P::DocumentSavingEventArgsProxy>) {
    auto dropped = P::WidgetProxy::make(1);
    dropped = nullptr;
    // Makes sure that the dropped proxy's finalizer has handed its widget to the hospice before
    // the calls below get a chance to free it.
    System::GC::WaitForPendingFinalizers();
    caller->get_Value();
    N::Transaction nested(document, N::AString(L"Nested"));
    nested.start();
    nested.commit();  // raises DocumentChanged
    EXPECT_EQ(app.drainHospice(), 0u);
    // Read as the handler's last step, after the member call, the nested raise and the explicit
    // drain, so a count of 1 shows that none of them freed the widget.
    heldAtTheEnd = hospice.count();
  }});
  save();
  EXPECT_EQ(heldAtTheEnd, 1);
  EXPECT_EQ(hospice.count(), 0);
  EXPECT_EQ(N::Census::alive, widgets + 1);
  // The finalizer only hands the widget over; the deletion itself must happen on the thread that
  // raised the event.
  EXPECT_EQ(N::Census::lastDeletedOn.load(), std::this_thread::get_id());
}
