#pragma once
// Failures of a transaction and the callbacks that decide what becomes of them.
//
//   Transaction transaction(document, AString(L"Join walls"));
//   Owner<IFailuresPreprocessor> keep(new KeepWarnings);
//   FailureHandlingOptions options = transaction.getFailureHandlingOptions();
//   transaction.setFailureHandlingOptions(*options.setFailuresPreprocessor(keep));
//   transaction.start();
//   transaction.postFailure(FailureMessage(FailureSeverity::Warning, AString(L"Walls overlap")));
//   transaction.commit();
//
// A commit with posted failures hands them, in a FailuresAccessor that lives for that commit only, first to
// the options' preprocessor, then to the handlers of FailuresProcessingEventArgs, then to the application's
// failures processor. Each may resolve failures or answer ProceedWithRollBack; errors that nobody resolved
// roll the transaction back. The options' finalizer hears the outcome. A callback that throws rolls the
// transaction back before its exception goes on, so a failing add-in never leaves half a commit.
//
// Preprocessors and finalizers are shared by reference count between copies of the options and the
// transactions that use them; the last holder deletes them. Threading: the model's thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/database/model/FailureMessage.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/containers/RefPtr.h"

namespace Norvale::Tessary::Native {

class ADocument;

struct FailureProcessingResult {
  enum Enum : std::int32_t { Continue = 0, ProceedWithCommit = 1, ProceedWithRollBack = 2, WaitForUserInput = 3 };
};

// The failures of one commit, as the callbacks see and resolve them. The commit makes it on its stack.
class FailuresAccessor : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(FailuresAccessor, AObject)

 public:
  FailuresAccessor(ADocument* document, AString transactionName, std::vector<FailureMessage> failures);
  FailuresAccessor(const FailuresAccessor&) = delete;
  FailuresAccessor& operator=(const FailuresAccessor&) = delete;

  ADocument* getDocument() const noexcept { return document_; }
  const AString& getTransactionName() const noexcept { return transactionName_; }
  const std::vector<FailureMessage>& getFailureMessages() const noexcept { return failures_; }
  std::int32_t getNumberOfErrors() const noexcept;
  void deleteAllWarnings();

 private:
  ADocument* document_;
  AString transactionName_;
  std::vector<FailureMessage> failures_;
};

class IFailuresPreprocessor : public ReferenceableClass, public InterfaceBase {
 public:
  ~IFailuresPreprocessor() override = default;
  FailureProcessingResult::Enum preprocessFailures(FailuresAccessor* accessor) { return preprocessFailures_(accessor); }
  ThreadSafeReferenceCount& getRefCt() const noexcept { return m_refCt; }

 protected:
  IFailuresPreprocessor() = default;
  virtual FailureProcessingResult::Enum preprocessFailures_(FailuresAccessor* accessor) = 0;

 private:
  mutable ThreadSafeReferenceCount m_refCt;
};

class IFailuresProcessor : public ReferenceableClass, public InterfaceBase {
 public:
  ~IFailuresProcessor() override = default;
  FailureProcessingResult::Enum processFailures(FailuresAccessor* accessor) { return processFailures_(accessor); }
  // The document is closing, or the processor is being replaced, while failures wait for it.
  void dismiss(ADocument* document) { dismiss_(document); }

 protected:
  IFailuresProcessor() = default;
  virtual FailureProcessingResult::Enum processFailures_(FailuresAccessor* accessor) = 0;
  virtual void dismiss_(ADocument* document) = 0;
};

class ITransactionFinalizer : public ReferenceableClass, public InterfaceBase {
 public:
  ~ITransactionFinalizer() override = default;
  void onCommitted(ADocument* document, const AString& transactionName) { onCommitted_(document, transactionName); }
  void onRolledBack(ADocument* document, const AString& transactionName) { onRolledBack_(document, transactionName); }
  ThreadSafeReferenceCount& getRefCt() const noexcept { return m_refCt; }

 protected:
  ITransactionFinalizer() = default;
  virtual void onCommitted_(ADocument* document, const AString& transactionName) = 0;
  virtual void onRolledBack_(ADocument* document, const AString& transactionName) = 0;

 private:
  mutable ThreadSafeReferenceCount m_refCt;
};

// How a transaction treats its failures. A value: copies share the preprocessor and finalizer.
class FailureHandlingOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(FailureHandlingOptions, AObject)

 public:
  FailureHandlingOptions() = default;
  FailureHandlingOptions(const FailureHandlingOptions& other) = default;
  FailureHandlingOptions& operator=(const FailureHandlingOptions& other) = default;
  FailureHandlingOptions* __cloneForAPIOnly() const { return new FailureHandlingOptions(*this); }

  // Each takes the owner's object (an empty owner clears it) and returns these options.
  FailureHandlingOptions* setFailuresPreprocessor(Owner<IFailuresPreprocessor>& preprocessor);
  FailureHandlingOptions* setTransactionFinalizer(Owner<ITransactionFinalizer>& finalizer);
  IFailuresPreprocessor* getFailuresPreprocessor() const noexcept { return preprocessor_.ptr(); }
  ITransactionFinalizer* getTransactionFinalizer() const noexcept { return finalizer_.ptr(); }

 private:
  RefPtr<IFailuresPreprocessor> preprocessor_;
  RefPtr<ITransactionFinalizer> finalizer_;
};

// A transaction opened for a whole editing mode; its commit names the preprocessor that serves it. The scope's
// part in the document is its transaction's, so, like any transaction, it may be destroyed on any thread.
class EditScope : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(EditScope, AObject)

 public:
  EditScope(ADocument* document, AString name);
  ~EditScope() override;
  EditScope(const EditScope&) = delete;
  EditScope& operator=(const EditScope&) = delete;

  // Raises InvalidOperationException while the scope is active or once its document is closed, and whatever
  // starting its transaction raises.
  void start();
  // Whether its transaction is open: committing or rolling back the transaction by other means (as when an
  // event handler leaves it open) ends the scope too.
  bool isActive() const noexcept;
  // Commits with the owner's preprocessor, which the scope takes over for this commit.
  void commit(Owner<IFailuresPreprocessor>& preprocessor);
  // The transaction while the scope is active, else null.
  class Transaction* getTransaction() const noexcept;

 private:
  WeakPointer<ADocument> document_;
  AString name_;
  std::unique_ptr<class Transaction> transaction_;
};

}  // namespace Norvale::Tessary::Native
