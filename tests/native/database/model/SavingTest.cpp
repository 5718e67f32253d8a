/*
 * Runs documents through the application's save, save-as and close calls, and checks what
 * observers of the saving and saved events are told. Observers are filed in the table of the
 * application or of a document; that owner decides how long they live, while a separate filter
 * decides whose events they count. The fixture saves the first document once and leaves the second
 * without a path, so the expected counts and refusals follow from that start. Several handlers act
 * on the document in the middle of a save, by cancelling, saving again or closing it, and the
 * status returned must agree with what the saved event reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "native/database/ModelTestSupport.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {
namespace {

using Testing::addObserver;
using Testing::FunctionObserver;

class SavingTest : public ::testing::Test {
 protected:
  // Declared first because the initializers of both documents call it, and members are initialized
  // in the order of their declaration.
  TessaryApplication app{Testing::quietApplication()};
  ADocument* first = app.createDocument(AString(L"First"));
  ADocument* second = app.createDocument(AString(L"Second"));
  std::vector<std::string> log;

  // Gives the first document its path and a saved count of 1, before a test files its observers. A
  // further save that succeeds therefore makes the count 2, and one that is stopped leaves it at
  // 1.
  void SetUp() override { app.saveDocumentAs(first, AString(L"/models/First.model")); }
};

TEST_F(SavingTest, SaveRaisesSavingThenSavedAndCountsTheSave) {
  addObserver<DocumentSavingEventArgs>(app, L"AppSaving", [&](DocumentSavingEventArgs& args, auto&) {
    EXPECT_EQ(args.getDocument(), first);
    EXPECT_EQ(args.getRaisingObject(), first);
    EXPECT_TRUE(args.isCancellable());
    EXPECT_EQ(args.getDocument()->getSavedCount(), 1);  // not saved yet
    log.push_back("saving");
  });
  addObserver<DocumentSavedEventArgs>(app, L"AppSaved", [&](DocumentSavedEventArgs& args, auto&) {
    EXPECT_EQ(args.getStatus(), TessaryAPIEventStatus::Succeeded);
    EXPECT_EQ(args.getDocument()->getSavedCount(), 2);
    log.push_back("saved");
  });
  EXPECT_EQ(app.saveDocument(first), TessaryAPIEventStatus::Succeeded);
  // Checks the order, and also that both handlers ran: the expectations inside a handler that is
  // never called would pass unnoticed.
  EXPECT_EQ(log, (std::vector<std::string>{"saving", "saved"}));
  EXPECT_EQ(first->getSavedCount(), 2);
  EXPECT_EQ(first->getPathName(), AString(L"/models/First.model"));
}

TEST_F(SavingTest, CancelledSavingStopsTheSaveAndSavedReportsCancelled) {
  addObserver<DocumentSavingEventArgs>(app, L"Canceller", [&](DocumentSavingEventArgs& args, auto&) { args.cancel(); });
  addObserver<DocumentSavingEventArgs>(app, L"StillCalled", [&](DocumentSavingEventArgs& args, auto&) {
    EXPECT_TRUE(args.isCancelled());  // the dispatcher calls every observer; proxies stop their own handlers
  });
  // Starts with the opposite of the expected status, so the check below fails if the saved event
  // isn't raised after a cancellation.
  TessaryAPIEventStatus reported = TessaryAPIEventStatus::Succeeded;
  addObserver<DocumentSavedEventArgs>(app, L"Saved",
                                      [&](DocumentSavedEventArgs& args, auto&) { reported = args.getStatus(); });
  EXPECT_EQ(app.saveDocument(first), TessaryAPIEventStatus::Cancelled);
  EXPECT_EQ(reported, TessaryAPIEventStatus::Cancelled);
  EXPECT_EQ(first->getSavedCount(), 1);
}

TEST_F(SavingTest, SaveAsRecordsThePathAndTitleAndReportsTheOriginalPath) {
  AString originalSeen;
  AString pathSeen;
  addObserver<DocumentSavingAsEventArgs>(app, L"SavingAs", [&](DocumentSavingAsEventArgs& args, auto&) {
    pathSeen = args.getPathName();
    EXPECT_FALSE(args.getIsSavingAsCentralFile());
  });
  addObserver<DocumentSavedAsEventArgs>(app, L"SavedAs", [&](DocumentSavedAsEventArgs& args, auto&) {
    originalSeen = args.getOriginalPath();
    EXPECT_EQ(args.getStatus(), TessaryAPIEventStatus::Succeeded);
  });
  EXPECT_EQ(app.saveDocumentAs(first, AString(L"C:\\work\\Tower.v2.model")), TessaryAPIEventStatus::Succeeded);
  EXPECT_EQ(pathSeen, AString(L"C:\\work\\Tower.v2.model"));
  // The path from SetUp: the saved-as event still reports it although the document has already
  // moved to the new one.
  EXPECT_EQ(originalSeen, AString(L"/models/First.model"));
  // The title drops the folders and only the last extension: "C:\\work\\Tower.v2.model" gives
  // "Tower.v2", not "Tower". Backslashes count as separators on every platform.
  EXPECT_EQ(first->getTitle(), AString(L"Tower.v2"));
  EXPECT_EQ(first->getSavedCount(), 2);
}

TEST_F(SavingTest, DocumentObserversHearOnlyTheirDocumentAndApplicationObserversHearAll) {
  // Saving needs a path, which SetUp gives only to the first document. This happens before the
  // observers are filed, so it isn't among the calls counted.
  app.saveDocumentAs(second, AString(L"/models/Second.model"));
  int appCalls = 0;
  addObserver<DocumentSavingEventArgs>(app, L"App", [&](auto&, auto&) { ++appCalls; });
  // The last argument is what limits the count: FunctionObserver returns before counting when
  // another object raised the event. One save of the first document and two of the second give 1
  // and 2 here, and 3 for the unfiltered observer.
  auto* firstOnly = addObserver<DocumentSavingEventArgs>(
      *first, L"Doc", [](auto&, auto&) {}, first);
  auto* secondOnly = addObserver<DocumentSavingEventArgs>(
      *second, L"Doc", [](auto&, auto&) {}, second);
  app.saveDocument(first);
  app.saveDocument(second);
  app.saveDocument(second);
  EXPECT_EQ(appCalls, 3);
  EXPECT_EQ(firstOnly->calls, 1);
  EXPECT_EQ(secondOnly->calls, 2);
}

TEST_F(SavingTest, SavesThatCannotHappenAreRefusedBeforeAnyEvent) {
  auto* saving = addObserver<DocumentSavingEventArgs>(app, L"Saving", [](auto&, auto&) {});
  ADocument stranger(AString(L"Stranger"));
  EXPECT_THROW(app.saveDocument(second), InvalidOperationException);  // never saved
  // Created on its own rather than by the application, so the application doesn't count it among
  // its documents.
  EXPECT_THROW(app.saveDocument(&stranger), ArgumentException);
  EXPECT_THROW(app.saveDocumentAs(first, AString()), ArgumentException);
  {
    Transaction open(first, AString(L"Open"));
    open.start();
    EXPECT_THROW(app.saveDocument(first), InvalidOperationException);
  }
  // A refusal has to come before the saving event; otherwise handlers would act on a save that
  // never takes place.
  EXPECT_EQ(saving->calls, 0);
}

// A transaction whose object was destroyed on another thread holds the document open no longer: the save rolls
// it back first, as the next transaction's start would.
TEST_F(SavingTest, ATransactionAbandonedOnAnotherThreadDoesNotHoldTheSaveBack) {
  // Held by a raw pointer so that another thread can delete it. The join below completes that
  // before the save begins.
  auto* transaction = new Transaction(first, AString(L"Abandoned"));
  transaction->start();
  ElementId added = first->newElement(AString(L"Wall"))->getId();
  std::thread([transaction] { delete transaction; }).join();
  EXPECT_EQ(app.saveDocument(first), TessaryAPIEventStatus::Succeeded);
  EXPECT_FALSE(first->isModifiable());
  EXPECT_EQ(first->getElement(added), nullptr) << "rolled back";
}

TEST_F(SavingTest, SavingTheDocumentFromItsOwnSavingHandlerIsRefused) {
  bool refused = false;
  addObserver<DocumentSavingEventArgs>(app, L"Resaver", [&](DocumentSavingEventArgs& args, auto&) {
    // The executor puts the arguments' limitations in force around handlers.
    std::uint32_t previous = args.getDocument()->setAPILimitation(args.getDocLimitation());
    // The exception is caught here so that it doesn't leave the handler, and the outer save can go
    // on to succeed.
    try {
      app.saveDocument(args.getDocument());
    } catch (const InvalidOperationException&) {
      refused = true;
    }
    // Lifts the limitation again before the outer save continues; left in place, it would also
    // hold for later saves of this document.
    args.getDocument()->setAPILimitation(previous);
  });
  EXPECT_EQ(app.saveDocument(first), TessaryAPIEventStatus::Succeeded);
  EXPECT_TRUE(refused);
  // Only the outer save is counted: 1 from SetUp and 1 from this save. The refused one adds
  // nothing.
  EXPECT_EQ(first->getSavedCount(), 2);
}

TEST_F(SavingTest, ObserverMayCloseTheDocumentItIsCalledFor) {
  // This counter is static and shared by the tests in the process that use this type of observer,
  // so it starts again from zero here.
  FunctionObserver<DocumentSavingEventArgs>::destroyed = 0;
  WeakPointer<ADocument> firstLink(first);
  auto* closer = addObserver<DocumentSavingEventArgs>(
      *first, L"Closer",
      [&](DocumentSavingEventArgs& args, auto&) {
        // The arguments follow the document weakly: as soon as it is closed, both getters return
        // null instead of a dangling pointer, even within the same handler.
        EXPECT_TRUE(app.closeDocument(args.getDocument()));
        EXPECT_EQ(args.getDocument(), nullptr);
        EXPECT_EQ(args.getRaisingObject(), nullptr);
      },
      first);
  int afterwardsCalls = 0;
  // Filed after the closer in the same document's table, so the document's end removes it before
  // its turn comes. That is why it has no calls and yet counts among the two destroyed.
  addObserver<DocumentSavingEventArgs>(*first, L"Afterwards", [&](auto&, auto&) { ++afterwardsCalls; });
  TessaryAPIEventStatus reported = TessaryAPIEventStatus::Succeeded;
  AObject* reportedRaiser = nullptr;
  // Starts as non-null, so that the null expected below can only have come from the saved event.
  ADocument* reportedDocument = first;
  addObserver<DocumentSavedEventArgs>(app, L"Saved", [&](DocumentSavedEventArgs& args, auto&) {
    reported = args.getStatus();
    reportedRaiser = args.getRaisingObject();
    reportedDocument = args.getDocument();
  });
  (void)closer;  // destroyed once the raise is over: reading it afterwards would be a fault
  EXPECT_EQ(app.saveDocument(first), TessaryAPIEventStatus::Failed);
  EXPECT_EQ(firstLink.ptr(), nullptr);
  EXPECT_EQ(FunctionObserver<DocumentSavingEventArgs>::destroyed, 2);
  EXPECT_EQ(afterwardsCalls, 0);
  EXPECT_EQ(reported, TessaryAPIEventStatus::Failed);
  // With the document gone, the application stands in as the raiser, so observers still learn that
  // the save failed.
  EXPECT_EQ(reportedRaiser, &app);
  EXPECT_EQ(reportedDocument, nullptr);
  EXPECT_EQ(app.getDocuments().size(), 1);
}

TEST_F(SavingTest, ClosingADocumentDestroysItsObservers) {
  FunctionObserver<DocumentSavedEventArgs>::destroyed = 0;
  addObserver<DocumentSavedEventArgs>(*first, L"Doc", [](auto&, auto&) {});
  addObserver<DocumentSavedEventArgs>(app, L"App", [](auto&, auto&) {});
  // The dispatcher is shared by both tables, so it counts the document's observer and the
  // application's together. Closing the document takes away only its own, which leaves 1.
  EXPECT_EQ(DocumentSavedEventArgs::getDispatcherStatic().observerCount(), 2u);
  EXPECT_TRUE(app.closeDocument(first));
  // Closing the same document again is answered with false and not with an exception.
  EXPECT_FALSE(app.closeDocument(first));
  EXPECT_EQ(FunctionObserver<DocumentSavedEventArgs>::destroyed, 1);
  EXPECT_EQ(DocumentSavedEventArgs::getDispatcherStatic().observerCount(), 1u);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
