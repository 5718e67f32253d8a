#include "tessary/native/database/model/Transaction.h"

#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/Element.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/Exceptions.h"

#include <utility>

namespace Norvale::Tessary::Native {

TransactionScope::TransactionScope(ADocument* document) {
  requireDocument(document);
  state_ = std::make_shared<detail::ScopeState>(document);
}

ADocument* TransactionScope::getDocument() const noexcept { return static_cast<ADocument*>(state_->document.ptr()); }

TransactionScope::~TransactionScope() {
  if (!hasStarted()) return;
  ADocument* document = getDocument();
  if (document != nullptr && std::this_thread::get_id() == state_->thread) {
    document->rollBackFramesDownTo(document->frameIndexOf(this));
  } else {
    state_->abandoned.store(true, std::memory_order_release);  // the document's thread rolls it back
  }
}

void TransactionScope::requireStartable() const {
  ADocument* document = getDocument();
  if (document == nullptr) throw InvalidOperationException(here(), "The document of this transaction is closed.");
  if (hasStarted()) throw InvalidOperationException(here(), "The transaction has already been started.");
  document->rollBackAbandonedFrames();
}

void TransactionScope::open() {
  state_->thread = std::this_thread::get_id();
  getDocument()->openFrame(this);
  state_->status.store(TransactionStatus::Started, std::memory_order_release);
}

void TransactionScope::requireInnermost() const {
  ADocument* document = getDocument();
  if (hasStarted() && document != nullptr) document->rollBackAbandonedFrames();
  if (!hasStarted() || document == nullptr)
    throw InvalidOperationException(here(), "The transaction has not been started.");
  if (document->frames_.back().state != state_)
    throw InvalidOperationException(here(), "A sub-transaction started inside this one is still open.");
}

TransactionStatus TransactionScope::rollBack() {
  ADocument* document = getDocument();
  if (hasStarted() && document != nullptr) document->rollBackAbandonedFrames();
  if (!hasStarted() || document == nullptr)
    throw InvalidOperationException(here(), "The transaction has not been started.");
  std::size_t index = document->frameIndexOf(this);
  auto* transaction = nativeDowncast<Transaction>(this);
  if (index != 0 || transaction == nullptr) {
    document->rollBackFramesDownTo(index);
    return getStatus();
  }
  // Undoing a transaction is a change of its own: what it had added is deleted again, and what it had
  // deleted is back.
  ADocument::NetChanges undone = document->netChanges();
  document->rollBackFramesDownTo(0);
  Arr<AString> names;
  names.appendOne(std::as_const(transaction->getName()));
  DocumentChangedEventArgs changed(document, UndoOperation::TransactionRolledBack, undone.deleted, undone.modified,
                                   undone.added, names);
  changed.raiseEvent();  // a handler may close the document, and with it this scope's link to it
  return TransactionStatus::RolledBack;
}

Transaction::Transaction(ADocument* document, AString name) : TransactionScope(document), name_(std::move(name)) {}

TransactionStatus Transaction::start() {
  requireStartable();
  ADocument* document = getDocument();
  if (name_.empty()) throw ArgumentException(here(), "A transaction needs a name.");
  if (document->isModifiable())
    throw InvalidOperationException(here(), "The document already has an open transaction.");
  if (APIEventFirewall* firewall = document->getEventFirewall(); firewall && !firewall->isModelModificationAllowed())
    throw InvalidOperationException(here(), "The document cannot be modified while this event is being handled.");
  open();
  return getStatus();
}

TransactionStatus Transaction::commit() {
  requireInnermost();
  ADocument* document = getDocument();
  WeakPointer<ADocument> alive(document);
  try {
    if (!UpdaterRegistry::runUpdaters(document)) return getStatus();  // closed by an updater: detached
  } catch (...) {
    if (alive.ptr() != nullptr && hasStarted()) rollBack();
    throw;
  }
  // An updater may have left a sub-transaction open, or closed this transaction itself.
  if (!hasStarted()) return getStatus();
  if (document->getSubTransactionDepth() > 0) document->rollBackFramesDownTo(1);
  if (!failures_.empty()) {
    bool commits = false;
    try {
      commits = failuresAllowCommit(std::exchange(failures_, {}));
    } catch (...) {
      if (alive.ptr() != nullptr && hasStarted()) rollBack();
      throw;
    }
    if (alive.ptr() == nullptr || !hasStarted()) return getStatus();  // a callback closed it meanwhile
    if (!commits) return rollBack();
  }
  ADocument::NetChanges net = document->netChanges();
  document->commitInnermostFrame();
  setCommitted();
  Arr<AString> names;
  names.appendOne(std::as_const(name_));
  DocumentChangedEventArgs changed(document, UndoOperation::TransactionCommitted, net.added, net.modified, net.deleted,
                                   names);
  tellFinalizer(true);
  changed.raiseEvent();  // a handler may close the document: nothing of it is touched afterwards
  return TransactionStatus::Committed;
}

TransactionStatus Transaction::rollBack() {
  TransactionScope::rollBack();
  failures_.clear();
  tellFinalizer(false);
  return getStatus();
}

void Transaction::postFailure(FailureMessage failure) {
  if (!hasStarted()) throw InvalidOperationException(here(), "The transaction has not been started.");
  failures_.push_back(std::move(failure));
}

SubTransaction::SubTransaction(ADocument* document) : TransactionScope(document) {}

TransactionStatus SubTransaction::start() {
  requireStartable();
  if (!getDocument()->isModifiable())
    throw InvalidOperationException(here(), "A sub-transaction can only be started inside an open transaction.");
  open();
  return getStatus();
}

TransactionStatus SubTransaction::commit() {
  requireInnermost();
  getDocument()->commitInnermostFrame();
  setCommitted();
  return getStatus();
}

}  // namespace Norvale::Tessary::Native
