/*
 * Exercises transactions and sub-transactions on a document: which changes they admit, what a
 * rollback restores, how scopes nest and end, and what a commit reports. The usual path is to let
 * inTransaction commit some starting elements, then open a scope by hand, change the document and
 * compare it with its earlier state. Deleting an element destroys the object, and a rollback
 * brings it back as a different one, so the tests carry an ElementId or a WeakPointer across those
 * steps instead of a raw pointer.
 */
#include "tessary/native/database/model/Transaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "native/database/ModelTestSupport.h"
#include "tessary/native/database/model/TransactionFamily.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {
namespace {

using Testing::inTransaction;

TEST(TransactionTest, ChangesOutsideATransactionAreRefused) {
  ADocument document(AString(L"Doc"));
  Element* wall = nullptr;
  inTransaction(&document, [&] { wall = document.newElement(AString(L"Wall")); });
  // These run after inTransaction has returned, so the calls meet a document with no transaction
  // open. The wall pointer stays usable because committing doesn't replace the object.
  const std::function<void()> changes[] = {
      [&] { document.newElement(AString(L"Door")); },
      [&] { wall->setName(AString(L"Other")); },
      [&] { document.deleteElement(wall->getId()); },
  };
  for (const auto& change : changes) EXPECT_THROW(change(), ModificationOutsideTransactionException);
  // A throw alone wouldn't prove that nothing happened: the count covers the refused addition and
  // deletion, the name covers the refused rename.
  EXPECT_EQ(document.elementCount(), 1u);
  EXPECT_EQ(wall->getName(), AString(L"Wall"));
}

TEST(TransactionTest, RollbackUndoesAdditionsRenamesAndDeletions) {
  ADocument document(AString(L"Doc"));
  Element* kept = nullptr;
  Element* doomed = nullptr;
  inTransaction(&document, [&] {
    kept = document.newElement(AString(L"Kept"));
    doomed = document.newElement(AString(L"Doomed"));
  });
  const ElementId doomedId = doomed->getId();
  // The link has to be taken while the element is alive; once deleteElement has run, doomed
  // dangles and only the link or the id may be used.
  WeakPointer<Element> doomedLink(doomed);

  Transaction transaction(&document, AString(L"Mixed"));
  EXPECT_EQ(transaction.start(), TransactionStatus::Started);
  Element* added = document.newElement(AString(L"Added"));
  WeakPointer<Element> addedLink(added);
  const ElementId addedId = added->getId();
  kept->setName(AString(L"Renamed"));
  // With two renames in a row, undoing just the last step would leave "Renamed"; the rollback has
  // to reach the name from before the transaction, "Kept".
  kept->setName(AString(L"Renamed twice"));
  EXPECT_TRUE(document.deleteElement(doomedId));
  // Deleting an id that is already gone is answered with false, not with an exception.
  EXPECT_FALSE(document.deleteElement(doomedId));
  EXPECT_EQ(doomedLink.ptr(), nullptr);  // the deleted object is gone at once
  EXPECT_EQ(transaction.rollBack(), TransactionStatus::RolledBack);

  EXPECT_EQ(kept->getName(), AString(L"Kept"));
  EXPECT_EQ(document.getElement(addedId), nullptr);
  EXPECT_EQ(addedLink.ptr(), nullptr);
  Element* restored = document.getElement(doomedId);
  ASSERT_NE(restored, nullptr);  // back with its id, as a new object
  EXPECT_EQ(restored->getName(), AString(L"Doomed"));
  EXPECT_EQ(restored->getDocument(), &document);
  EXPECT_EQ(doomedLink.ptr(), nullptr);
  // The count was 2 before the rollback too (2 + 1 added - 1 deleted), so it proves something only
  // together with the lookups by id above.
  EXPECT_EQ(document.elementCount(), 2u);
  EXPECT_FALSE(document.isModifiable());
}

TEST(TransactionTest, SubTransactionsNestInsideATransactionOnly) {
  ADocument document(AString(L"Doc"));
  // A sub-transaction can be constructed with no transaction open; it is start that refuses, and
  // the refusal leaves the status untouched.
  SubTransaction outside(&document);
  EXPECT_THROW(outside.start(), InvalidOperationException);
  EXPECT_EQ(outside.getStatus(), TransactionStatus::Uninitialized);

  Transaction transaction(&document, AString(L"Outer"));
  transaction.start();
  Transaction second(&document, AString(L"Second"));
  EXPECT_THROW(second.start(), InvalidOperationException);

  Element* a = document.newElement(AString(L"A"));
  SubTransaction committed(&document);
  committed.start();
  a->setName(AString(L"A1"));
  // The refused commit doesn't end the transaction: the same object goes on to hold further
  // sub-transactions and commits at the end of the test.
  EXPECT_THROW(transaction.commit(), InvalidOperationException);  // the sub-transaction is still open
  EXPECT_EQ(committed.commit(), TransactionStatus::Committed);

  SubTransaction undone(&document);
  undone.start();
  SubTransaction inner(&document);
  inner.start();
  // Counts undone and inner. The outer transaction isn't counted, and the committed
  // sub-transaction dropped out when it closed.
  EXPECT_EQ(document.getSubTransactionDepth(), 2);
  Element* b = document.newElement(AString(L"B"));
  const ElementId bId = b->getId();
  // Both this rename and element B are made inside inner, so rolling back undone has to discard
  // work that belongs to a scope nested in it.
  a->setName(AString(L"A2"));
  EXPECT_EQ(undone.rollBack(), TransactionStatus::RolledBack);  // takes the inner one with it
  EXPECT_EQ(inner.getStatus(), TransactionStatus::RolledBack);
  // The name returns to "A1", not "A": the rollback goes back to where undone started, and the
  // rename committed before that stands.
  EXPECT_EQ(a->getName(), AString(L"A1"));
  EXPECT_EQ(document.getElement(bId), nullptr);
  EXPECT_EQ(document.getSubTransactionDepth(), 0);

  EXPECT_EQ(transaction.commit(), TransactionStatus::Committed);
  EXPECT_EQ(a->getName(), AString(L"A1"));
  EXPECT_TRUE(document.isModified());
}

TEST(TransactionTest, OuterRollbackUndoesCommittedSubTransactions) {
  ADocument document(AString(L"Doc"));
  Transaction transaction(&document, AString(L"Outer"));
  transaction.start();
  ElementId id;
  {
    SubTransaction sub(&document);
    sub.start();
    id = document.newElement(AString(L"A"))->getId();
    // Committing a sub-transaction only hands its changes to the enclosing transaction; they
    // become final when that one commits, so the rollback below still removes the element.
    sub.commit();
  }
  transaction.rollBack();
  EXPECT_EQ(document.getElement(id), nullptr);
  EXPECT_FALSE(document.isModified());
}

TEST(TransactionTest, DestroyingAnOpenScopeRollsItBack) {
  ADocument document(AString(L"Doc"));
  ElementId id;
  {
    Transaction transaction(&document, AString(L"Abandoned"));
    transaction.start();
    // Only the id leaves the block. The destructor at the closing brace does the rollback, with no
    // call from the test.
    id = document.newElement(AString(L"A"))->getId();
  }
  EXPECT_EQ(document.getElement(id), nullptr);
  EXPECT_EQ(document.getOpenTransaction(), nullptr);
}

// A finalizer or the hospice's drain may destroy an open scope on its own thread while the document's thread
// works on: the dying scope leaves the document alone, and the document's thread rolls it back later.
TEST(TransactionTest, AScopeDestroyedOpenOnAnotherThreadIsRolledBackByTheDocumentsThread) {
  ADocument document(AString(L"Doc"));
  Transaction transaction(&document, AString(L"Outer"));
  transaction.start();
  // Made before the abandoned scope starts, so it belongs to the outer transaction and must
  // survive when the inner scopes are undone.
  ElementId kept = document.newElement(AString(L"Kept"))->getId();
  auto* abandoned = new SubTransaction(&document);
  abandoned->start();
  ElementId inside = document.newElement(AString(L"Inside"))->getId();
  auto* innermost = new SubTransaction(&document);
  innermost->start();
  // Joining at once means the destructor has finished before this thread touches the document
  // again, so the two threads never work at the same time.
  std::thread([abandoned] { delete abandoned; }).join();
  EXPECT_NE(document.getElement(inside), nullptr) << "nothing of the document changed on the other thread";

  // An open sub-transaction would make this commit throw. Here the commit succeeds, and the
  // abandoned scope's changes are rolled back, not merged.
  EXPECT_EQ(transaction.commit(), TransactionStatus::Committed) << "the abandoned scope no longer blocks";
  EXPECT_EQ(document.getElement(inside), nullptr);
  EXPECT_NE(document.getElement(kept), nullptr);
  EXPECT_EQ(innermost->getStatus(), TransactionStatus::RolledBack) << "the scopes open inside it went with it";
  // The object outlives its rollback and still belongs to the test, so its status can be read
  // before it is freed.
  delete innermost;

  // A transaction abandoned so doesn't keep the next one from starting.
  auto* outer = new Transaction(&document, AString(L"Abandoned"));
  outer->start();
  std::thread([outer] { delete outer; }).join();
  EXPECT_EQ(document.getOpenTransaction(), nullptr);
  Transaction next(&document, AString(L"Next"));
  EXPECT_EQ(next.start(), TransactionStatus::Started);
  EXPECT_EQ(document.getSubTransactionDepth(), 0);
}

TEST(TransactionTest, ClosingTheDocumentLeavesOpenScopesRolledBackWithoutDocument) {
  TessaryApplication app(Testing::quietApplication());
  ADocument* document = app.createDocument(AString(L"Doc"));
  Transaction transaction(document, AString(L"Open"));
  transaction.start();
  SubTransaction sub(document);
  sub.start();
  document->newElement(AString(L"A"));
  // The document pointer isn't used after this call. What follows is asked of the scopes, which
  // live on the stack, outlast the document and then report a null one.
  EXPECT_TRUE(app.closeDocument(document));
  EXPECT_EQ(transaction.getStatus(), TransactionStatus::RolledBack);
  EXPECT_EQ(sub.getStatus(), TransactionStatus::RolledBack);
  EXPECT_EQ(transaction.getDocument(), nullptr);
  EXPECT_THROW(transaction.commit(), InvalidOperationException);
  EXPECT_THROW(transaction.start(), InvalidOperationException);

  // Scopes made for the document but never started learn of its end too.
  ADocument* next = app.createDocument(AString(L"Next"));
  Transaction unstarted(next, AString(L"Later"));
  SubTransaction unstartedSub(next);
  EXPECT_TRUE(app.closeDocument(next));
  EXPECT_EQ(unstarted.getDocument(), nullptr);
  EXPECT_THROW(unstarted.start(), InvalidOperationException);
  EXPECT_THROW(unstartedSub.start(), InvalidOperationException);
}

TEST(TransactionTest, StartNeedsANameAndCommitNeedsAStart) {
  ADocument document(AString(L"Doc"));
  // A missing name is accepted by the constructor and refused by start, whereas a null document is
  // refused on construction. Bad arguments give ArgumentException, calls in the wrong order
  // InvalidOperationException.
  Transaction unnamed(&document, AString());
  EXPECT_THROW(unnamed.start(), ArgumentException);
  Transaction named(&document, AString(L"Named"));
  EXPECT_THROW(named.commit(), InvalidOperationException);
  EXPECT_THROW(named.rollBack(), InvalidOperationException);
  EXPECT_THROW(Transaction(nullptr, AString(L"x")), ArgumentException);
}

// Every scope the library makes keeps the undo machinery's default: no out-of-order phases.
TEST(TransactionTest, NoScopeAllowsOutOfOrderPhases) {
  ADocument document(AString(L"Doc"));
  Transaction transaction(&document, AString(L"Edit"));
  SubTransaction sub(&document);
  TransactionGroup group;
  // The list holds base pointers so that one loop can check three different scope types; none of
  // them needs to be started for the flag to be read.
  for (const UndoCommitPhaseCore* scope : std::initializer_list<const UndoCommitPhaseCore*>{&transaction, &sub, &group})
    EXPECT_FALSE(scope->isDeprecatedOutOfOrderAllowed());
}

// Records what DocumentChanged reports.
struct ChangedReport {
  std::vector<ElementId> added, modified, deleted;
  std::vector<AString> names;
  ADocument* document = nullptr;
  int raises = 0;
};

// Keeps the set's iteration order, so comparing the result with a vector checks the order of the
// ids as well.
std::vector<ElementId> idsOf(const crs_impl::Set<ElementId>& set) { return {set.begin(), set.end()}; }

TEST(TransactionTest, CommitRaisesDocumentChangedWithTheNetChanges) {
  ADocument document(AString(L"Doc"));
  Element* existing = nullptr;
  Element* goner = nullptr;
  inTransaction(&document, [&] {
    existing = document.newElement(AString(L"Existing"));
    goner = document.newElement(AString(L"Goner"));
  });
  ChangedReport report;
  // Created after the setup transaction has committed, so raises counts the big edit alone.
  Testing::FunctionObserver<DocumentChangedEventArgs> observer(L"Changed", [&](DocumentChangedEventArgs& args, auto&) {
    ++report.raises;
    report.added = idsOf(args.getAddedElementIds());
    report.modified = idsOf(args.getModifiedElementIds());
    report.deleted = idsOf(args.getDeletedElementIds());
    report.names.assign(args.getTransactionNames().begin(), args.getTransactionNames().end());
    report.document = args.getDocument();
    EXPECT_EQ(args.getOperation(), UndoOperation::TransactionCommitted);
    EXPECT_FALSE(args.isCancellable());
  });
  ElementId added, renamedNew, transient;
  inTransaction(
      &document,
      [&] {
        added = document.newElement(AString(L"New"))->getId();
        Element* renamed = document.newElement(AString(L"Renamed new"));
        // Renaming an element made in the same transaction leaves it an addition; it must not show
        // up among the modified ids.
        renamed->setName(AString(L"Still new"));
        renamedNew = renamed->getId();
        transient = document.newElement(AString(L"Transient"))->getId();
        // Added and deleted within one transaction cancels out, so this id may appear neither as
        // added nor as deleted.
        document.deleteElement(transient);
        existing->setName(AString(L"Changed"));
        goner->setName(AString(L"Renamed then deleted"));
        document.deleteElement(goner->getId());
      },
      L"Big edit");
  EXPECT_EQ(report.raises, 1);
  EXPECT_EQ(report.added, (std::vector<ElementId>{added, renamedNew}));
  EXPECT_EQ(report.modified, (std::vector<ElementId>{existing->getId()}));
  // Only goner counts: its rename is swallowed by the deletion. Its id was not saved and its
  // object is gone, so the size is compared instead.
  EXPECT_EQ(report.deleted.size(), 1u);
  EXPECT_EQ(report.names, (std::vector<AString>{AString(L"Big edit")}));
  EXPECT_EQ(report.document, &document);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
