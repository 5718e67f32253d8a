/*
 * Carries transactions and sub-transactions from start to commit or rollback by opening and
 * closing frames on the document. Starting a scope shares its state with a new frame, so the state
 * can outlive the object that the caller owns. Later operations first clear out abandoned frames
 * and then check that the scope itself is still started, because that clearing may have closed it.
 * A transaction's commit runs the updaters, settles posted failures, closes the frame, raises the
 * change event and tells the finalizer, in that order.
 */
#include "tessary/native/database/model/Transaction.h"

#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/Exceptions.h"

#include <utility>

namespace Norvale::Tessary::Native {

ScopeState::ScopeState(ADocument* document) : document_(&requireDocument(document, here())) {}

ADocument* ScopeState::getDocument() const noexcept { return static_cast<ADocument*>(document_.ptr()); }

// Goes straight to the document's frames, not through the virtual rollBack(), so the event and
// finalizer steps of TransactionState::rollBack() are not taken here. A scope that never started
// or has already ended needs nothing.
void ScopeState::release() noexcept {
  if (!hasStarted()) return;
  ADocument* document = getDocument();
  if (document != nullptr && std::this_thread::get_id() == thread_) {
    // With the transaction at index 0, sub-transaction A at 1 and B inside it at 2, releasing A
    // rolls back B and A and leaves the transaction open.
    document->rollBackFramesDownTo(document->frameIndexOf(this));
  } else {
    abandoned_.store(true, std::memory_order_release);  // the document's thread rolls it back
  }
}

// Only a scope that is currently Started is refused, so one that was committed or rolled back may
// be started again.
void ScopeState::requireStartable() const {
  ADocument* document = getDocument();
  if (document == nullptr) throw InvalidOperationException(here(), "The document of this transaction is closed.");
  if (hasStarted()) throw InvalidOperationException(here(), "The transaction has already been started.");
  // This must come before the callers test isModifiable(); otherwise a transaction whose object is
  // already gone would still count as open.
  document->rollBackAbandonedFrames();
}

void ScopeState::open() {
  // The thread is recorded before the status is published, because release() reads it once it sees
  // Started. Setting the status last also means that a throw from openFrame() leaves the scope
  // unstarted.
  thread_ = std::this_thread::get_id();
  getDocument()->openFrame(shared_from_this());
  setStatus(TransactionStatus::Started);
}

void ScopeState::requireInnermost() const {
  ADocument* document = getDocument();
  // An abandoned scope takes those opened inside it along, possibly this one, hence the second
  // look at hasStarted() below.
  if (hasStarted() && document != nullptr) document->rollBackAbandonedFrames();
  if (!hasStarted() || document == nullptr)
    throw InvalidOperationException(here(), "The transaction has not been started.");
  if (document->frames_.back().state.get() != this)
    throw InvalidOperationException(here(), "A sub-transaction started inside this one is still open.");
}

TransactionStatus ScopeState::rollBack() {
  ADocument* document = getDocument();
  if (hasStarted() && document != nullptr) document->rollBackAbandonedFrames();
  if (!hasStarted() || document == nullptr)
    throw InvalidOperationException(here(), "The transaction has not been started.");
  // The status is not set here; it is read back once the document has rolled the frames back.
  document->rollBackFramesDownTo(document->frameIndexOf(this));
  return getStatus();
}

TransactionStatus ScopeState::commitIntoEnclosing() {
  requireInnermost();
  getDocument()->commitInnermostFrame();
  setStatus(TransactionStatus::Committed);
  return getStatus();
}

TransactionState::TransactionState(ADocument* document, AString name) : ScopeState(document), name(std::move(name)) {}

TransactionStatus TransactionState::start() {
  requireStartable();
  ADocument* document = getDocument();
  if (name.empty()) throw ArgumentException(here(), "A transaction needs a name.");
  // A modifiable document is one with an open transaction, which is why a second start is refused
  // here while SubTransaction::start() requires it.
  if (document->isModifiable())
    throw InvalidOperationException(here(), "The document already has an open transaction.");
  if (APIEventFirewall* firewall = document->getEventFirewall(); firewall && !firewall->isModelModificationAllowed())
    throw InvalidOperationException(here(), "The document cannot be modified while this event is being handled.");
  open();
  return getStatus();
}

// Updaters, failure callbacks and event handlers may each end the transaction or close the
// document, so the state is checked again after the updaters and the callbacks before the commit
// goes on.
TransactionStatus TransactionState::commit() {
  requireInnermost();
  ADocument* document = getDocument();
  CallOut call(document);
  try {
    if (!UpdaterRegistry::runUpdaters(document)) return getStatus();  // closed by an updater: detached
  } catch (...) {
    // The rollback is skipped if the document is gone or the updater already ended the
    // transaction, since rollBack() would then throw and hide the original exception.
    if (!call.cutShort() && hasStarted()) rollBack();
    throw;
  }
  // An updater may have left a sub-transaction open, or closed this transaction itself.
  if (!hasStarted()) return getStatus();
  // Index 0 is the transaction's own frame, so going down to 1 drops only the sub-transactions
  // left open.
  if (document->getSubTransactionDepth() > 0) document->rollBackFramesDownTo(1);
  if (!failures_.empty()) {
    bool commits = false;
    try {
      // The member is emptied before the callbacks run, so a failure posted by one of them does
      // not alter the list being handled.
      commits = failuresAllowCommit(std::exchange(failures_, {}));
    } catch (...) {
      if (!call.cutShort() && hasStarted()) rollBack();
      throw;
    }
    if (call.cutShort() || !hasStarted()) return getStatus();  // a callback closed it meanwhile
    if (!commits) return rollBack();
  }
  // Taken while the frame is still open, because the event below reports these changes after it
  // has closed.
  ADocument::NetChanges net = document->netChanges();
  document->commitInnermostFrame();
  setStatus(TransactionStatus::Committed);
  Arr<AString> names;
  names.appendOne(std::as_const(name));
  DocumentChangedEventArgs changed(document, UndoOperation::TransactionCommitted, net.added, net.modified, net.deleted,
                                   names);
  changed.raiseEvent();  // a handler may close the document: nothing of it is touched afterwards
  tellFinalizer(true);   // last, as for a rollback: what the finalizer throws finds the commit complete
  return TransactionStatus::Committed;
}

TransactionStatus TransactionState::rollBack() {
  ADocument* document = getDocument();
  if (hasStarted() && document != nullptr) document->rollBackAbandonedFrames();
  if (!hasStarted() || document == nullptr)
    throw InvalidOperationException(here(), "The transaction has not been started.");
  // Undoing a transaction is a change of its own: what it had added is deleted again, and what it had
  // deleted is back.
  ADocument::NetChanges undone = document->netChanges();
  document->rollBackFramesDownTo(0);
  // The same state can be started again, and its next commit must not see failures from this
  // attempt.
  failures_.clear();
  Arr<AString> names;
  names.appendOne(std::as_const(name));
  // Added and deleted trade places: if the transaction added element 7 and deleted 9, the event
  // reports 9 as added and 7 as deleted.
  DocumentChangedEventArgs changed(document, UndoOperation::TransactionRolledBack, undone.deleted, undone.modified,
                                   undone.added, names);
  changed.raiseEvent();  // a handler may close the document, and with it this scope's link to it
  tellFinalizer(false);
  return TransactionStatus::RolledBack;
}

void TransactionState::postFailure(FailureMessage failure) {
  if (!hasStarted()) throw InvalidOperationException(here(), "The transaction has not been started.");
  failures_.push_back(std::move(failure));
}

Transaction::Transaction(ADocument* document, AString name)
    : TransactionScope(std::make_shared<TransactionState>(document, std::move(name))) {}

SubTransaction::SubTransaction(ADocument* document) : TransactionScope(std::make_shared<ScopeState>(document)) {}

TransactionStatus SubTransaction::start() {
  ScopeState& scope = state();
  scope.requireStartable();
  // Tested after requireStartable(), so a sub-transaction cannot open inside an abandoned
  // transaction that is about to be rolled back.
  if (!getDocument()->isModifiable())
    throw InvalidOperationException(here(), "A sub-transaction can only be started inside an open transaction.");
  scope.open();
  return getStatus();
}

TransactionStatus SubTransaction::commit() { return state().commitIntoEnclosing(); }

}  // namespace Norvale::Tessary::Native
