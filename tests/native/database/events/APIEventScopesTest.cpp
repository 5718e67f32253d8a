/*
 * Exercises the scopes that surround an add-in's event handlers, and a few small services beside
 * them. Most tests open a scope in an inner block, change state within it and check after the
 * brace what its destructor restored or ended. The event scopes build on each other: a firewall
 * stands on a document, a safety scope stands on the firewall, and transactions started inside
 * belong to the handler. Call depth, debug modes, dump scheduling, the API switch and the journal
 * are shared by the whole process, so the tests that touch them depend on the values they find
 * there.
 */
#include "tessary/native/database/events/APIEventScopes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "native/database/ModelTestSupport.h"
#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/fundil/BlockTimer.h"
#include "tessary/native/fundil/DebugModes.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/ManageDumpFiles.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/native/fundil/events/TemporaryValueSetter.h"

namespace Norvale::Tessary::Native {
namespace {

TEST(APIEventScopesTest, LimitationSetterSetsAndRestoresAndSurvivesAClosedDocument) {
  TessaryApplication app(Testing::quietApplication());
  ADocument* document = app.createDocument(AString(L"Doc"));
  // A limitation other than zero, so that the check after the block can tell restoring the old
  // value from merely clearing it.
  document->setAPILimitation(APILimitationNoSave);
  {
    APILimitationSetter setter(&app, 4, document, APILimitationInEventHandler);
    EXPECT_EQ(app.getAPILimitation(), 4u);
    EXPECT_EQ(document->getAPILimitation(), static_cast<std::uint32_t>(APILimitationInEventHandler));
  }
  EXPECT_EQ(app.getAPILimitation(), 0u);
  EXPECT_EQ(document->getAPILimitation(), static_cast<std::uint32_t>(APILimitationNoSave));
  {
    APILimitationSetter setter(&app, 4, document, 1);
    // The document goes while the setter still refers to it. The setter's destructor has to notice
    // that, and must still put the application's own limitation back to 0.
    app.closeDocument(document);
  }  // restores nothing on the closed document
  EXPECT_EQ(app.getAPILimitation(), 0u);
}

TEST(APIEventScopesTest, FirewallRefusesTransactionsUnlessTheEventAllowsModification) {
  ADocument document(AString(L"Doc"));
  {
    APIEventFirewall open(&document, true);
    {
      // Firewalls nest: the newest one decides, so this one refuses although the outer one allows
      // changes. Its destructor has to put the outer one back in force, which the address check
      // below confirms.
      APIEventFirewall closed(&document, false);
      // Creating the transaction is allowed under a closed firewall; it is start() that throws.
      Transaction refused(&document, AString(L"Refused"));
      EXPECT_THROW(refused.start(), InvalidOperationException);
    }
    EXPECT_EQ(document.getEventFirewall(), &open);
    Testing::inTransaction(&document, [&] { document.newElement(AString(L"Allowed")); });
  }
  EXPECT_EQ(document.getEventFirewall(), nullptr);
}

// The transaction a handler left open is committed or rolled back as the scope ends. Its finalizer is add-in code:
// when it throws as the scope commits or rolls back, the transaction still ends, the model still hears of the
// change, and nothing leaves the scope's destructor.
TEST(APIEventScopesTest, SafetyScopeCommitsOrRollsBackATransactionTheHandlerLeftOpen) {
  // Both callbacks throw, so that the committing and the rolling back runs each meet a failing
  // finalizer.
  struct ThrowingFinalizer : ITransactionFinalizer {
    void onCommitted_(ADocument*, const AString&) override { throw ExternalApplicationException(here(), "committed"); }
    void onRolledBack_(ADocument*, const AString&) override { throw ExternalApplicationException(here(), "undone"); }
  };
  for (bool throwing : {false, true}) {
    for (bool accepting : {true, false}) {
      SCOPED_TRACE(std::string(throwing ? "throwing finalizer, " : "") + (accepting ? "accepting" : "refusing"));
      ADocument document(AString(L"Doc"));
      APIEventFirewall firewall(&document, true);
      // Declared before the safety scope so that it outlives it and its status can be read
      // afterwards. What makes it the handler's transaction is that it starts inside the scope.
      Transaction left(&document, AString(L"Left open"));
      if (throwing) {
        FailureHandlingOptions options;
        Owner<ITransactionFinalizer> finalizer(new ThrowingFinalizer);
        options.setTransactionFinalizer(finalizer);
        left.setFailureHandlingOptions(options);
      }
      int changes = 0;
      Testing::FunctionObserver<DocumentChangedEventArgs> observer(
          L"Changed", [&](DocumentChangedEventArgs&, auto&) { ++changes; });
      ElementId id;
      {
        // Nothing in this block ends the transaction, so whatever status it has after the brace is
        // the work of this scope's destructor.
        EventSafetyScope safety(firewall, false);
        left.start();
        id = document.newElement(AString(L"A"))->getId();
        safety.setAcceptingChanges(accepting);
      }
      EXPECT_EQ(left.getStatus(), accepting ? TransactionStatus::Committed : TransactionStatus::RolledBack);
      // The element tells the outcomes apart: a commit keeps it, and a rollback makes its id
      // resolve to null.
      EXPECT_EQ(document.getElement(id) != nullptr, accepting);
      EXPECT_FALSE(document.isModifiable());
      // One change is expected in each of the four runs, since a rollback is announced as a commit
      // is.
      EXPECT_EQ(changes, 1) << "the model is told of the change before the finalizer fails";
    }
  }
}

// A finalizer may destroy the object of the transaction a handler left open, on its own thread, while the
// handler's scope closes: the scope finds the transaction through the document and rolls it back.
TEST(APIEventScopesTest, SafetyScopeRollsBackATransactionWhoseObjectDiedOnAnotherThread) {
  // Each entry starts something on the document and returns the function that destroys it. Raw
  // pointers let that destruction happen on another thread. The second entry covers an EditScope,
  // which has to be cleaned up in the same way as a plain transaction.
  const std::function<std::function<void()>(ADocument&)> owners[] = {
      [](ADocument& document) {
        auto* transaction = new Transaction(&document, AString(L"Left open"));
        transaction->start();
        return [transaction] { delete transaction; };
      },
      [](ADocument& document) {
        auto* scope = new EditScope(&document, AString(L"Left open"));
        scope->start();
        return [scope] { delete scope; };
      },
  };
  for (const auto& open : owners) {
    ADocument document(AString(L"Doc"));
    APIEventFirewall firewall(&document, true);
    ElementId id;
    {
      EventSafetyScope safety(firewall, false);
      std::function<void()> destroy = open(document);
      id = document.newElement(AString(L"A"))->getId();
      // Accepting is set on purpose: the element is still gone afterwards, so losing the
      // transaction's object outweighs the handler's wish to keep its changes.
      safety.setAcceptingChanges(true);
      // The join makes sure that the object is dead before the safety scope closes, so the order
      // under test doesn't depend on timing.
      std::thread(destroy).join();
    }
    EXPECT_FALSE(document.isModifiable());
    EXPECT_EQ(document.getElement(id), nullptr);
  }
}

TEST(APIEventScopesTest, SafetyScopeLeavesATransactionOpenedBeforeIt) {
  ADocument document(AString(L"Doc"));
  APIEventFirewall firewall(&document, true);
  Transaction outer(&document, AString(L"Outer"));
  // Started before the safety scope exists, so it belongs to the caller. Ending it with the scope
  // would take away a transaction that the caller is still using.
  outer.start();
  { EventSafetyScope safety(firewall, false); }
  EXPECT_TRUE(outer.hasStarted());
}

TEST(APIEventScopesTest, CallDepthScopesNestAndDefineTheAPIContext) {
  APICallDepthManager& manager = APICallDepthManager::createInstance();
  EXPECT_EQ(APICallDepthManager::getInstance(), &manager);
  EXPECT_FALSE(manager.isTessaryInAPIMode());
  {
    IncrementAPICallDepth outer;
    IncrementAPICallDepth inner;
    // Events are counted apart from API calls: the depth below is 2, from the two API scopes, and
    // not 3.
    IncrementEventExecutingDepth event;
    EXPECT_TRUE(manager.isTessaryInAPIMode());
    EXPECT_EQ(manager.getAPICallDepth(), 2);
    EXPECT_TRUE(manager.isExecutingEvent());
  }
  EXPECT_EQ(manager.getAPICallDepth(), 0);
  EXPECT_FALSE(manager.isExecutingEvent());
}

TEST(APIEventScopesTest, SmallServicesDoWhatTheySay) {
  bool executing = false;
  {
    TemporaryValueSetter<bool> setter(executing, true);
    EXPECT_TRUE(executing);
  }
  EXPECT_FALSE(executing);

  // set() returns the previous value, so this also checks that the mode was off to begin with. It
  // is switched off again below, because the modes outlive the test.
  EXPECT_FALSE(DebugModes::set(DebugModes::ReportSuccessfulEvents, true));
  EXPECT_TRUE(DebugModes::isSet(DebugModes::ReportSuccessfulEvents));
  EXPECT_FALSE(DebugModes::isSet(DebugModes::ReportUnraisedEvents));
  DebugModes::set(DebugModes::ReportSuccessfulEvents, false);

  ManageDumpFiles& dumps = ManageDumpFiles::createInstance();
  dumps.schedulePrimaryMiniDump();
  EXPECT_TRUE(dumps.isPrimaryMiniDumpPending());
  // Cancels through getInstance() what was scheduled through createInstance(), which works only if
  // both give the same object.
  ManageDumpFiles::getInstance()->cancelPrimaryMiniDump();
  EXPECT_FALSE(dumps.isPrimaryMiniDumpPending());

  // Returns the previous state, so the test needs the API to be off when it starts. It leaves it
  // off again for tests that run later in the process.
  EXPECT_FALSE(TessaryAPILinkBinder::setAPIEnabled(true));
  EXPECT_TRUE(TessaryAPILinkBinder::isAPIEnabled());
  TessaryAPILinkBinder::setAPIEnabled(false);
}

TEST(APIEventScopesTest, BlockTimersReportOnlyWhenEnabledAndLongEnough) {
  // The journal belongs to the process. Without clearing it, comments from earlier tests would
  // upset the counts below.
  JournalData::clearComments();
  {
    // Each of the two timers fails just one condition: this one is disabled but has no minimum
    // time, and the next is enabled but has a minimum of 60.0 that it can't reach here.
    BlockTimerToJournal quiet("quiet ", false, -1, nullptr, true, 0.0, false, false, false);
    quiet.report(BlockTimerCondition{' '});
    BlockTimerToJournal tooShort("short ", true, -1, nullptr, true, 60.0, false, false, false);
    tooShort.report(BlockTimerCondition{' '});
  }
  EXPECT_TRUE(JournalData::comments().empty());
  BlockTimerToJournal parent("parent", true, -1, nullptr, true, 0.0, false, false, false);
  BlockTimerToJournal timer("Executing handlers of api event-DocumentSaving ", true, 3, &parent, true, 0.0, false, true,
                            false);
  timer.report(BlockTimerCondition{' '});
  timer.report(BlockTimerCondition{' '});  // once only
  BlockTimerToXml xml("a<b", true, -1, nullptr, true, 0.0, false);
  xml.report(BlockTimerCondition{' '});
  auto comments = JournalData::comments();
  // Three calls to report() give two comments, one from the timer and one from the XML timer,
  // because the timer's second call adds nothing.
  ASSERT_EQ(comments.size(), 2u);
  // rfind with position 0 can match only at the start, so this is a test for a prefix; the
  // measured time that varies from run to run stays out of it. The 3 given to the constructor
  // appears as "[3]".
  EXPECT_EQ(comments[0].text.rfind("[3] Executing handlers of api event-DocumentSaving  ", 0), 0u);
  EXPECT_TRUE(comments[0].first);
  EXPECT_EQ(comments[1].text.rfind("<BlockTimer text=\"a&lt;b\"", 0), 0u);
  EXPECT_GE(parent.childSeconds(), 0.0);
  EXPECT_TRUE(timer.hasReported());
}

}  // namespace
}  // namespace Norvale::Tessary::Native
