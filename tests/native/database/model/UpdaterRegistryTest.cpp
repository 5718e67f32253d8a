/*
 * Exercises the updater registry: which updaters a commit runs, in what order and with what data,
 * and what becomes of the transaction and the updater objects when one fails, unregisters or
 * destroys something. The usual path is to register a lambda wrapped as an updater, give it a
 * trigger, commit a transaction and check what the lambda recorded. Updaters run inside the
 * commit, before DocumentChanged is raised, so they can still change the document or bring the
 * transaction down. The registry is reached through static calls, so a registration isn't tied to
 * one test's objects.
 */
#include "tessary/native/database/model/UpdaterRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "native/database/ModelTestSupport.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace Norvale::Tessary::Native {
namespace {

using Testing::FunctionUpdater;
using Testing::inTransaction;
using Testing::updaterIdOf;

// The id comes from n alone, so two calls with the same n give separate objects with equal ids,
// which the duplicate test relies on.
Owner<IUpdater> makeUpdater(std::uint8_t n, ChangePriority::Enum priority, FunctionUpdater::Body body) {
  return Owner<IUpdater>(new FunctionUpdater(updaterIdOf(n), priority, std::move(body)));
}

// Registers for no particular document and adds a trigger with a null document, so changes in
// whichever document commits can fire it. The default trigger is element addition: a commit that
// only renames or deletes won't run the updater. Registration empties the Owner it is given.
void registerAnywhere(std::uint8_t n, ChangePriority::Enum priority, FunctionUpdater::Body body,
                      const ChangeType& change = ChangeType::getChangeTypeElementAddition(), bool optional = false) {
  Owner<IUpdater> updater = makeUpdater(n, priority, std::move(body));
  UpdaterRegistry::registerUpdater(updater, optional);
  EXPECT_FALSE(updater);
  UpdaterRegistry::addTrigger(updaterIdOf(n), nullptr, change);
}

class UpdaterRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { FunctionUpdater::destroyed = 0; }
  // Declared before the document, so it is destroyed after it: updaters a test leaves behind are
  // still registered while the document goes away.
  Testing::UpdaterCleanup cleanup;
  ADocument document{AString(L"Doc")};
  std::vector<std::string> order;
};

TEST_F(UpdaterRegistryTest, RunsByPriorityThenRegistrationOrder) {
  // Registered in an order that differs from the expected one, so priority must decide; the two
  // Masses updaters share a priority and fall back to registration order.
  registerAnywhere(1, ChangePriority::Views, [&](UpdaterData*) { order.push_back("views"); });
  registerAnywhere(2, ChangePriority::Masses, [&](UpdaterData*) { order.push_back("masses 1"); });
  registerAnywhere(3, ChangePriority::Annotations, [&](UpdaterData*) { order.push_back("annotations"); });
  registerAnywhere(4, ChangePriority::Masses, [&](UpdaterData*) { order.push_back("masses 2"); });
  inTransaction(&document, [&] { document.newElement(AString(L"Wall")); });
  EXPECT_EQ(order, (std::vector<std::string>{"masses 1", "masses 2", "views", "annotations"}));
}

// Each case: the updater's triggers, and which of the transaction's changes it must be given.
struct TriggerCase {
  const char* name;
  std::function<void(const UpdaterId&, ADocument* mine, ADocument* other, ElementId target)> addTriggers;
  bool runs;
  std::size_t added, modified, deleted;
};

TEST_F(UpdaterRegistryTest, TriggersSelectTheChangesAnUpdaterIsGiven) {
  ADocument other(AString(L"Other"));
  ElementId target, bystander, doomed;
  inTransaction(&document, [&] {
    target = document.newElement(AString(L"Target"))->getId();
    bystander = document.newElement(AString(L"Bystander"))->getId();
    doomed = document.newElement(AString(L"Doomed"))->getId();
  });
  auto only = [](ElementId id) {
    crs_impl::Set<ElementId> set;
    set.insert(id);
    return set;
  };
  // The cases share one edit: two renames, one addition, one deletion. "Any" matches modifications
  // only, hence 0, 2, 0. Restricting it to the target gives 0, 1, 0. Two triggers on one updater
  // add up, so addition plus deletion gives 1, 0, 1. The other document is never edited, so a
  // trigger on it doesn't fire.
  const TriggerCase cases[] = {
      {"any modification",
       [](auto& id, auto*, auto*, auto) { UpdaterRegistry::addTrigger(id, nullptr, ChangeType::getChangeTypeAny()); },
       true, 0, 2, 0},
      {"one element's modification",
       [&](auto& id, auto*, auto*, ElementId t) {
         UpdaterRegistry::addTrigger(id, nullptr, only(t), ChangeType::getChangeTypeAny());
       },
       true, 0, 1, 0},
      {"additions and deletions in this document",
       [](auto& id, ADocument* mine, auto*, auto) {
         UpdaterRegistry::addTrigger(id, mine, ChangeType::getChangeTypeElementAddition());
         UpdaterRegistry::addTrigger(id, mine, ChangeType::getChangeTypeElementDeletion());
       },
       true, 1, 0, 1},
      {"another document only",
       [](auto& id, auto*, ADocument* theirs, auto) {
         UpdaterRegistry::addTrigger(id, theirs, ChangeType::getChangeTypeAny());
       },
       false, 0, 0, 0},
      {"no trigger", [](auto&, auto*, auto*, auto) {}, false, 0, 0, 0},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    int runs = 0;
    // Starting at zero lets the same comparisons serve the cases in which the updater must not
    // run.
    std::size_t added = 0, modified = 0, deleted = 0;
    Owner<IUpdater> updater = makeUpdater(9, ChangePriority::Views, [&](UpdaterData* data) {
      ++runs;
      added = data->getAddedElementIds().size();
      modified = data->getModifiedElementIds().size();
      deleted = data->getDeletedElementIds().size();
      EXPECT_EQ(data->getDocument(), &document);
      EXPECT_EQ(data->getUpdaterId(), updaterIdOf(9));
    });
    UpdaterRegistry::registerUpdater(updater);
    c.addTriggers(updaterIdOf(9), &document, &other, target);
    Transaction transaction(&document, AString(L"Edit"));
    transaction.start();
    // Names aren't put back between cases, so from the second case on this sets the name the
    // element already has. It must still count as a modification.
    document.getElement(target)->setName(AString(L"Target 2"));
    document.getElement(bystander)->setName(AString(L"Bystander 2"));
    ElementId fresh = document.newElement(AString(L"Fresh"))->getId();
    document.deleteElement(doomed);
    transaction.commit();
    EXPECT_EQ(runs, c.runs ? 1 : 0);
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(modified, c.modified);
    EXPECT_EQ(deleted, c.deleted);
    // The body refers to counters of this loop pass, so it has to be unregistered before they go
    // out of scope. Id 9 must also be free before the next case registers it.
    UpdaterRegistry::unregisterUpdater(updaterIdOf(9));
    // Put the document back for the next case.
    inTransaction(&document, [&] {
      document.deleteElement(fresh);
      // The replacement is another element, so doomed has to take its id, or the next pass would
      // try to delete one that is gone.
      doomed = document.newElement(AString(L"Doomed"))->getId();
    });
  }
}

TEST_F(UpdaterRegistryTest, UpdaterChangesJoinTheTransactionAndLaterUpdatersSeeThem) {
  ElementId madeByFirst;
  // The updater opens no transaction of its own: the one being committed is still open for
  // changes. Its Tag is an addition too, yet doesn't make it run again, or the event would list
  // more than two ids.
  registerAnywhere(1, ChangePriority::Masses,
                   [&](UpdaterData* data) { madeByFirst = data->getDocument()->newElement(AString(L"Tag"))->getId(); });
  std::size_t secondSaw = 0;
  registerAnywhere(2, ChangePriority::Annotations,
                   [&](UpdaterData* data) { secondSaw = data->getAddedElementIds().size(); });
  std::vector<ElementId> changedAdded;
  Testing::FunctionObserver<DocumentChangedEventArgs> observer(L"Changed", [&](DocumentChangedEventArgs& args, auto&) {
    changedAdded.assign(args.getAddedElementIds().begin(), args.getAddedElementIds().end());
  });
  ElementId wall;
  inTransaction(&document, [&] { wall = document.newElement(AString(L"Wall"))->getId(); });
  // The wall and the Tag: data for a later updater includes what earlier ones changed in the same
  // commit.
  EXPECT_EQ(secondSaw, 2u);
  EXPECT_EQ(changedAdded, (std::vector<ElementId>{wall, madeByFirst}));
  EXPECT_NE(document.getElement(madeByFirst), nullptr);
}

TEST_F(UpdaterRegistryTest, FailingUpdaterRollsTheCommitBackUnlessItIsOptional) {
  registerAnywhere(1, ChangePriority::Masses, [&](UpdaterData*) {
    throw ExternalApplicationException(here(), "An exception was thrown in the managed object.");
  });
  Transaction transaction(&document, AString(L"Edit"));
  transaction.start();
  ElementId wall = document.newElement(AString(L"Wall"))->getId();
  // The exception reaches the caller of commit, and by then the transaction is already rolled
  // back.
  EXPECT_THROW(transaction.commit(), ExternalApplicationException);
  EXPECT_EQ(transaction.getStatus(), TransactionStatus::RolledBack);
  EXPECT_EQ(document.getElement(wall), nullptr);
  // Left registered, it would also make the commits below fail, since they add elements.
  UpdaterRegistry::unregisterUpdater(updaterIdOf(1));

  // Empties the record so that the last warning checked below comes from this commit.
  clearRecordedWarnings();
  // The final true makes it optional. Its exception is turned into a warning that carries the
  // message, the updater is disabled, and the commit goes on to the next updater.
  registerAnywhere(
      2, ChangePriority::Masses, [](UpdaterData*) { throw InvalidOperationException(here(), "optional fails"); },
      ChangeType::getChangeTypeElementAddition(), true);
  int afterRuns = 0;
  registerAnywhere(3, ChangePriority::Views, [&](UpdaterData*) { ++afterRuns; });
  inTransaction(&document, [&] { wall = document.newElement(AString(L"Wall"))->getId(); });
  EXPECT_NE(document.getElement(wall), nullptr);
  EXPECT_EQ(afterRuns, 1);
  EXPECT_FALSE(UpdaterRegistry::isUpdaterEnabled(updaterIdOf(2)));
  EXPECT_TRUE(UpdaterRegistry::isUpdaterOptional(updaterIdOf(2)));
  // Must be an ASSERT: calling back() on an empty list is undefined.
  ASSERT_FALSE(recordedWarnings().empty());
  EXPECT_NE(recordedWarnings().back().message.find("optional fails"), std::string::npos);
}

TEST_F(UpdaterRegistryTest, UpdaterMayUnregisterItselfAndOthersDuringARun) {
  int thirdRuns = 0;
  registerAnywhere(1, ChangePriority::Masses, [&](UpdaterData*) {
    UpdaterRegistry::unregisterUpdater(updaterIdOf(1));
    // The second updater isn't running, but its deletion is put off as well: the counter stays 0
    // inside the body and reads 2 once the commit has returned.
    UpdaterRegistry::unregisterUpdater(updaterIdOf(2));
    EXPECT_EQ(FunctionUpdater::destroyed, 0);  // still running
  });
  registerAnywhere(2, ChangePriority::Views, [&](UpdaterData*) { ADD_FAILURE() << "unregistered updater ran"; });
  // Has the latest priority of the three, so it shows that the run carries on past an updater
  // removed in the middle of it.
  registerAnywhere(3, ChangePriority::Annotations, [&](UpdaterData*) { ++thirdRuns; });
  inTransaction(&document, [&] { document.newElement(AString(L"Wall")); });
  EXPECT_EQ(FunctionUpdater::destroyed, 2);
  EXPECT_EQ(thirdRuns, 1);
  EXPECT_FALSE(UpdaterRegistry::isUpdaterRegistered(updaterIdOf(1)));
}

TEST_F(UpdaterRegistryTest, UpdaterMayCloseTheDocumentItRunsFor) {
  TessaryApplication app(Testing::quietApplication());
  ADocument* doc = app.createDocument(AString(L"Doomed"));
  // The document goes away in the middle of its own commit. The commit then skips the remaining
  // updaters and returns RolledBack instead of throwing.
  registerAnywhere(1, ChangePriority::Masses, [&](UpdaterData* data) { app.closeDocument(data->getDocument()); });
  registerAnywhere(2, ChangePriority::Views, [&](UpdaterData*) { ADD_FAILURE() << "ran on a closed document"; });
  Transaction transaction(doc, AString(L"Edit"));
  transaction.start();
  doc->newElement(AString(L"Wall"));
  EXPECT_EQ(transaction.commit(), TransactionStatus::RolledBack);
  // The doc pointer is dead by now; the transaction, on the test's stack, can still be asked.
  EXPECT_EQ(transaction.getDocument(), nullptr);
}

// Its owner may destroy a transaction from inside its own commit: the commit goes on without the object, and
// the transaction, rolled back as it went, stays so.
TEST_F(UpdaterRegistryTest, UpdaterMayDestroyTheTransactionItRunsFor) {
  auto* transaction = new Transaction(&document, AString(L"Edit"));
  // The exchange clears the pointer before the delete, so the null check below also proves that
  // the updater ran.
  registerAnywhere(1, ChangePriority::Masses, [&](UpdaterData*) { delete std::exchange(transaction, nullptr); });
  transaction->start();
  ElementId id = document.newElement(AString(L"Wall"))->getId();
  // The status comes back by value, so the test doesn't touch the deleted object after the call.
  EXPECT_EQ(transaction->commit(), TransactionStatus::RolledBack);
  EXPECT_EQ(transaction, nullptr);
  EXPECT_EQ(document.getElement(id), nullptr);
  EXPECT_FALSE(document.isModifiable());
}

TEST_F(UpdaterRegistryTest, RegistrationTakesTheUpdaterOverAndRefusesDuplicates) {
  Owner<IUpdater> empty;
  EXPECT_THROW(UpdaterRegistry::registerUpdater(empty), ArgumentException);
  Owner<IUpdater> first = makeUpdater(1, ChangePriority::Views, [](UpdaterData*) {});
  UpdaterRegistry::registerUpdater(first, &document);
  EXPECT_FALSE(first);
  EXPECT_TRUE(UpdaterRegistry::isUpdaterRegistered(updaterIdOf(1), &document));

  Owner<IUpdater> again = makeUpdater(1, ChangePriority::Views, [](UpdaterData*) {});
  EXPECT_THROW(UpdaterRegistry::registerUpdater(again, &document), InvalidOperationException);
  // While the id is registered for one document, registering it for no particular document is
  // refused like a plain duplicate.
  EXPECT_THROW(UpdaterRegistry::registerUpdater(again), InvalidOperationException);
  EXPECT_TRUE(again);  // the caller still owns it
  // A null document is reported as a bad argument, even though the id is already taken as well.
  EXPECT_THROW(UpdaterRegistry::registerUpdater(again, nullptr, false), ArgumentException);

  ADocument other(AString(L"Other"));
  // One updater object now serves both documents and the surplus one is deleted, which takes the
  // counter from 0 to 1.
  UpdaterRegistry::registerUpdater(again, &other);  // joins the first registration
  EXPECT_FALSE(again);
  EXPECT_EQ(FunctionUpdater::destroyed, 1);
  EXPECT_TRUE(UpdaterRegistry::isUpdaterRegistered(updaterIdOf(1), &other));

  UpdaterRegistry::unregisterUpdater(updaterIdOf(1), &document);
  EXPECT_FALSE(UpdaterRegistry::isUpdaterRegistered(updaterIdOf(1), &document));
  // The id is still registered for the other document, but naming a document it no longer covers
  // is an error.
  EXPECT_THROW(UpdaterRegistry::unregisterUpdater(updaterIdOf(1), &document), ArgumentException);
  EXPECT_EQ(FunctionUpdater::destroyed, 1);
  UpdaterRegistry::unregisterUpdater(updaterIdOf(1), &other);  // the last document: deleted
  EXPECT_EQ(FunctionUpdater::destroyed, 2);
  EXPECT_THROW(UpdaterRegistry::unregisterUpdater(updaterIdOf(1)), ArgumentException);
}

TEST_F(UpdaterRegistryTest, ClosingADocumentDropsUpdatersRegisteredOnlyForIt) {
  {
    ADocument closing(AString(L"Closing"));
    Owner<IUpdater> mine = makeUpdater(1, ChangePriority::Views, [](UpdaterData*) {});
    UpdaterRegistry::registerUpdater(mine, &closing);
    registerAnywhere(2, ChangePriority::Views, [](UpdaterData*) {});
  }
  // Updater 1 had no document but the closed one and is deleted with it; updater 2 was registered
  // for no particular document, so it stays.
  EXPECT_FALSE(UpdaterRegistry::isUpdaterRegistered(updaterIdOf(1)));
  EXPECT_TRUE(UpdaterRegistry::isUpdaterRegistered(updaterIdOf(2)));
  EXPECT_EQ(FunctionUpdater::destroyed, 1);
}

TEST_F(UpdaterRegistryTest, DisabledUpdaterDoesNotRunAndDataDiesAfterTheRun) {
  // The outer pointer tells whether the updater ran, the weak one inside whether its data is still
  // alive.
  std::unique_ptr<WeakPointer<UpdaterData>> link;
  registerAnywhere(1, ChangePriority::Views, [&](UpdaterData* data) {
    link = std::make_unique<WeakPointer<UpdaterData>>(data);
    EXPECT_TRUE(data->isChangeTriggered(data->getAddedElementIds().begin().operator*(),
                                        ChangeType::getChangeTypeElementAddition()));
    EXPECT_FALSE(data->isChangeTriggered(ElementId(999), ChangeType::getChangeTypeElementAddition()));
  });
  inTransaction(&document, [&] { document.newElement(AString(L"Wall")); });
  ASSERT_TRUE(link);
  EXPECT_EQ(link->ptr(), nullptr);
  // Cleared so that the second commit can be judged: if the disabled updater ran, it would set the
  // link again.
  link.reset();
  UpdaterRegistry::disableUpdater(updaterIdOf(1));
  inTransaction(&document, [&] { document.newElement(AString(L"Wall")); });
  EXPECT_FALSE(link);
}

TEST(UpdaterInterfaceTest, PublicMembersReachTheOverrides) {
  FunctionUpdater updater(
      updaterIdOf(5), ChangePriority::Rebar, [](UpdaterData*) {}, L"Numberer");
  // Calling through the base type shows that its public members lead to the overrides; no
  // registration is needed for that.
  IUpdater& native = updater;
  EXPECT_EQ(native.getUpdaterId(), updaterIdOf(5));
  EXPECT_EQ(native.getChangePriority(), ChangePriority::Rebar);
  EXPECT_EQ(native.getUpdaterName(), AString(L"Numberer"));
  EXPECT_EQ(native.getAdditionalInformation(), AString(L"for tests"));
  EXPECT_TRUE(native.isInterfaceValid());
}

// A host thread that only receives callbacks: what its updaters dispose (as a bridge slot would, inside the
// commit) is freed when the commit that called them returns, every time, not when the thread ends.
TEST_F(UpdaterRegistryTest, AHostThreadFreesWhatItsUpdatersDisposeWhenTheCommitReturns) {
  // Static because a local class can't use its function's ordinary local variables. It keeps its
  // value if the test is repeated in one process, hence the reset below.
  static int alive = 0;
  struct Lent {
    Lent() { ++alive; }
    ~Lent() { --alive; }
  };
  alive = 0;
  registerAnywhere(1, ChangePriority::Views, [](UpdaterData*) {
    // The hold ends with the body, while the commit is still running, so the retired object has to
    // wait for the commit itself to finish.
    QuietPointHold slot;
    retireAfterOperation(std::make_unique<Lent>());
  });
  int mostAlive = 0;
  std::thread host([&] {
    for (int i = 0; i < 1000; ++i) {
      inTransaction(&document, [&] { document.newElement(AString(L"Wall")); });
      // Read after the commit has returned but before the thread ends. Objects kept until thread
      // exit would pile up towards 1000; a peak of 0 means none outlived its commit.
      mostAlive = std::max(mostAlive, alive);
    }
  });
  // The counters are plain ints, so they may be read here only once the host thread has finished.
  host.join();
  EXPECT_EQ(mostAlive, 0);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
