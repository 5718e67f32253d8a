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
// destroyed while open rolls back. The caller owns the scope object; the document only points at it while it
// is open, and a document that is closed first leaves its open scopes RolledBack and without a document.
// Threading: the document's thread, except that a scope may be destroyed on any thread (a finalizer's, or the
// hospice's drain): one destroyed while open on another thread than the one that started it touches nothing of
// the document, and the document rolls it back, with the scopes open inside it, when its own thread next
// starts, commits or rolls back a scope.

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

namespace detail {
// What a scope and its document's frame share, so that neither reaches into the other: the document ends a
// scope by writing here, and a scope that dies on a foreign thread leaves word here.
struct ScopeState {
  explicit ScopeState(ReferenceableClass* document) : document(document) {}
  WeakPointer<ReferenceableClass> document;  // null once the document is destroyed, started or not
  std::atomic<TransactionStatus> status{TransactionStatus::Uninitialized};
  std::atomic<bool> abandoned{false};
  std::thread::id thread;  // the one that started the scope
};
}  // namespace detail

// The undo machinery's view of a scope. Whether phases may be committed out of order is a question only
// deprecated scopes answer yes to; transactions and sub-transactions keep this answer.
class UndoCommitPhaseCore : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(UndoCommitPhaseCore, AObject)

 public:
  virtual bool isDeprecatedOutOfOrderAllowed() const noexcept { return false; }
};

class TransactionScope : public UndoCommitPhaseCore {
  TESSARY_NATIVE_CLASS(TransactionScope, UndoCommitPhaseCore)

 public:
  ~TransactionScope() override;
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  TransactionStatus getStatus() const noexcept { return state_->status.load(std::memory_order_acquire); }
  bool hasStarted() const noexcept { return getStatus() == TransactionStatus::Started; }
  bool hasEnded() const noexcept {
    TransactionStatus status = getStatus();
    return status == TransactionStatus::Committed || status == TransactionStatus::RolledBack;
  }
  // The document, or null once it is closed.
  ADocument* getDocument() const noexcept;

  // Undoes the changes made since start (and closes the scopes open inside this one).
  TransactionStatus rollBack();

 protected:
  explicit TransactionScope(ADocument* document);
  void requireStartable() const;
  void open();  // status Started, frame pushed
  void requireInnermost() const;
  void setCommitted() noexcept { state_->status.store(TransactionStatus::Committed, std::memory_order_release); }

 private:
  friend class ADocument;
  std::shared_ptr<detail::ScopeState> state_;
};

class Transaction : public TransactionScope {
  TESSARY_NATIVE_CLASS(Transaction, TransactionScope)

 public:
  Transaction(ADocument* document, AString name);
  const AString& getName() const noexcept { return name_; }
  void setName(AString name) { name_ = std::move(name); }

  // Opens the document's transaction. Raises InvalidOperationException when the document already has one or
  // an event forbids changing the document, ArgumentException for an empty name.
  TransactionStatus start();
  // Runs the updaters whose triggers match the changes, then keeps the changes and raises DocumentChanged.
  // An updater that fails (and is not optional) rolls the transaction back; its exception propagates.
  // With posted failures, the failure callbacks decide first (see Failures.h); the finalizer of the options
  // hears whether the transaction was committed or rolled back.
  TransactionStatus commit();
  // Rolls back and tells the finalizer.
  TransactionStatus rollBack();

  const FailureHandlingOptions& getFailureHandlingOptions() const noexcept { return options_; }
  void setFailureHandlingOptions(const FailureHandlingOptions& options) { options_ = options; }
  // Records a failure for this transaction's commit; raises InvalidOperationException unless it has started.
  void postFailure(FailureMessage failure);

 private:
  bool failuresAllowCommit(std::vector<FailureMessage> failures);
  void tellFinalizer(bool committed);

  AString name_;
  FailureHandlingOptions options_;
  std::vector<FailureMessage> failures_;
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
