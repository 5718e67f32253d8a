#pragma once
// Transactions and sub-transactions: every change to a document happens inside one, and a rollback undoes it.
//
//   Transaction transaction(&document, AString(L"Rename walls"));
//   transaction.start();
//   {
//     SubTransaction attempt(&document);
//     attempt.start();
//     wall->setName(AString(L"Exterior"));
//     attempt.rollBack();               // the name is back
//   }
//   transaction.commit();               // runs the updaters, then raises DocumentChanged
//
// A document has at most one open transaction; sub-transactions open only inside it and nest. Only the
// innermost open one can be committed; rolling one back also rolls back those open inside it. A scope that is
// destroyed while open rolls back. The caller owns the scope object; the document only shares the scope's state
// while it is open, and a document that is closed first leaves its open scopes RolledBack and without a document.
//
// Threading: the document's thread, except that a scope object may be destroyed on any thread (a finalizer
// deletes one when the hospice has no room for it). Whatever the document needs of an open scope lives in that
// shared state, never in the object, so the document's thread never reaches a scope object that another
// thread frees. An open scope destroyed on the thread that started it rolls back at once; one destroyed on
// another thread touches nothing of the document and leaves word in the state, and the document's thread rolls
// it back, with the scopes open inside it, when it next starts, commits or rolls back a scope, or closes a
// transaction that an event handler left open. A class whose objects take part in a document's state derives
// from TransactionScope, or holds its part through one (an edit scope holds its transaction).

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class ADocument;

enum class TransactionStatus : std::int32_t { Uninitialized = 0, Started = 1, RolledBack = 2, Committed = 3 };

// A scope's part in its document, shared by the scope object and, while the scope is open, the document's
// frame. Its operations run on the document's thread, and their caller holds a reference to the state for the
// length of the call: what a commit calls out to may free the scope object (an updater that disposes of it, a
// finalizer on another thread), never the state.
class ScopeState : public std::enable_shared_from_this<ScopeState> {
 public:
  explicit ScopeState(ADocument* document);
  virtual ~ScopeState() = default;
  ScopeState(const ScopeState&) = delete;
  ScopeState& operator=(const ScopeState&) = delete;

  // The document, or null once it is closed.
  ADocument* getDocument() const noexcept;
  TransactionStatus getStatus() const noexcept { return status_.load(std::memory_order_acquire); }
  bool hasStarted() const noexcept { return getStatus() == TransactionStatus::Started; }
  // Whether the scope object was destroyed open on another thread than the one that started it.
  bool isAbandoned() const noexcept { return abandoned_.load(std::memory_order_acquire); }

  void requireStartable() const;
  void open();  // status Started, frame pushed
  void requireInnermost() const;
  virtual TransactionStatus rollBack();
  // A sub-transaction's commit: hands the changes to the enclosing scope.
  TransactionStatus commitIntoEnclosing();
  void setStatus(TransactionStatus status) noexcept { status_.store(status, std::memory_order_release); }
  // The scope object is being destroyed, on any thread.
  void release() noexcept;

 private:
  friend class ADocument;
  WeakPointer<ReferenceableClass> document_;  // null once the document is destroyed, started or not
  std::atomic<TransactionStatus> status_{TransactionStatus::Uninitialized};
  std::atomic<bool> abandoned_{false};
  std::thread::id thread_;  // the one that started the scope
};

// A transaction's part: its name, failure handling and posted failures go with it, so that the document's
// thread can still commit or roll back a transaction whose object is gone.
class TransactionState final : public ScopeState {
 public:
  TransactionState(ADocument* document, AString name);

  TransactionStatus start();
  TransactionStatus commit();
  TransactionStatus rollBack() override;
  void postFailure(FailureMessage failure);

  AString name;
  FailureHandlingOptions options;

 private:
  bool failuresAllowCommit(std::vector<FailureMessage> failures);
  void tellFinalizer(bool committed);
  std::vector<FailureMessage> failures_;
};

// The undo machinery's view of a scope. Whether phases may be committed out of order is a question only
// deprecated scopes answer yes to; transactions and sub-transactions keep this answer.
class UndoCommitPhaseCore : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(UndoCommitPhaseCore, AObject)

 public:
  virtual bool isDeprecatedOutOfOrderAllowed() const noexcept { return false; }
};

// The object through which a caller owns a scope; its state is shared with the document (see above).
class TransactionScope : public UndoCommitPhaseCore {
  TESSARY_NATIVE_CLASS(TransactionScope, UndoCommitPhaseCore)

 public:
  ~TransactionScope() override { state_->release(); }
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  TransactionStatus getStatus() const noexcept { return state_->getStatus(); }
  bool hasStarted() const noexcept { return state_->hasStarted(); }
  bool hasEnded() const noexcept {
    TransactionStatus status = getStatus();
    return status == TransactionStatus::Committed || status == TransactionStatus::RolledBack;
  }
  // The document, or null once it is closed.
  ADocument* getDocument() const noexcept { return state_->getDocument(); }

  // Undoes the changes made since start (and closes the scopes open inside this one); a transaction also tells
  // its finalizer.
  TransactionStatus rollBack() { return shared()->rollBack(); }

 protected:
  explicit TransactionScope(std::shared_ptr<ScopeState> state) noexcept : state_(std::move(state)) {}
  // The state, held for the length of a call that may free this object.
  template <class State = ScopeState>
  std::shared_ptr<State> shared() const noexcept {
    return std::static_pointer_cast<State>(state_);
  }
  template <class State = ScopeState>
  State& state() const noexcept {
    return static_cast<State&>(*state_);
  }

 private:
  std::shared_ptr<ScopeState> state_;
};

class Transaction : public TransactionScope {
  TESSARY_NATIVE_CLASS(Transaction, TransactionScope)

 public:
  Transaction(ADocument* document, AString name);
  const AString& getName() const noexcept { return state<TransactionState>().name; }
  void setName(AString name) { state<TransactionState>().name = std::move(name); }

  // Opens the document's transaction. Raises InvalidOperationException when the document already has one or
  // an event forbids changing the document, ArgumentException for an empty name.
  TransactionStatus start() { return state<TransactionState>().start(); }
  // Runs the updaters whose triggers match the changes, then keeps the changes and raises DocumentChanged.
  // An updater that fails (and is not optional) rolls the transaction back; its exception propagates.
  // With posted failures, the failure callbacks decide first (see Failures.h); the finalizer of the options
  // hears whether the transaction was committed or rolled back.
  TransactionStatus commit() { return shared<TransactionState>()->commit(); }
  const FailureHandlingOptions& getFailureHandlingOptions() const noexcept { return state<TransactionState>().options; }
  void setFailureHandlingOptions(const FailureHandlingOptions& options) { state<TransactionState>().options = options; }
  // Records a failure for this transaction's commit; raises InvalidOperationException unless it has started.
  void postFailure(FailureMessage failure) { state<TransactionState>().postFailure(std::move(failure)); }
};

class SubTransaction : public TransactionScope {
  TESSARY_NATIVE_CLASS(SubTransaction, TransactionScope)

 public:
  explicit SubTransaction(ADocument* document);

  // Raises InvalidOperationException unless the document has an open transaction.
  TransactionStatus start();
  // Hands the changes to the enclosing scope, which may still roll them back.
  TransactionStatus commit();
};

}  // namespace Norvale::Tessary::Native
