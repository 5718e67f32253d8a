/*
 * Decides whether a transaction may commit despite its failures, and runs named edits as one
 * transaction. The failures pass through one shared accessor: first to the preprocessor set on the
 * transaction, then to an event, then to the application-wide processor. Each step sees only the
 * messages that the earlier ones left, and may demand a rollback. An edit scope must be started
 * before it is committed, and its commit puts the given preprocessor at the head of that chain.
 */
#include "tessary/native/database/callbacks/Failures.h"

#include <algorithm>

#include "tessary/native/database/callbacks/CallbackHolder.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {
namespace {

// The application's failures processor; never destroyed, so that statics may still commit at exit.
CallbackHolder<IFailuresProcessor>& failuresProcessor() {
  static auto* const holder = new CallbackHolder<IFailuresProcessor>;
  return *holder;
}

// Only ProceedWithRollBack stops the run; after any other result the next step is asked.
bool rollsBack(FailureProcessingResult::Enum result) noexcept {
  return result == FailureProcessingResult::ProceedWithRollBack;
}

}  // namespace

FailuresAccessor::FailuresAccessor(ADocument* document, AString transactionName, std::vector<FailureMessage> failures)
    : document_(document), transactionName_(std::move(transactionName)), failures_(std::move(failures)) {}

std::int32_t FailuresAccessor::getNumberOfErrors() const noexcept {
  return static_cast<std::int32_t>(std::count_if(failures_.begin(), failures_.end(), [](const FailureMessage& f) {
    return f.getSeverity() == FailureSeverity::Error;
  }));
}

void FailuresAccessor::deleteAllWarnings() {
  std::erase_if(failures_, [](const FailureMessage& f) { return f.getSeverity() == FailureSeverity::Warning; });
}

FailureHandlingOptions* FailureHandlingOptions::setFailuresPreprocessor(Owner<IFailuresPreprocessor>& preprocessor) {
  // The caller's Owner gives the object up here, so the options keep it alive from now on.
  preprocessor_ = RefPtr<IFailuresPreprocessor>(preprocessor.relinquish());
  return this;
}

FailureHandlingOptions* FailureHandlingOptions::setTransactionFinalizer(Owner<ITransactionFinalizer>& finalizer) {
  finalizer_ = RefPtr<ITransactionFinalizer>(finalizer.relinquish());
  return this;
}

EditScope::EditScope(ADocument* document, AString name)
    : document_(&requireDocument(document)), name_(std::move(name)) {}

EditScope::~EditScope() = default;  // an open transaction rolls back as it goes, or leaves word if it can't here

void EditScope::start() {
  if (isActive()) throw InvalidOperationException(here(), "The edit scope is active already.");
  // The document is looked up again because it may have been closed since the scope was built.
  ADocument* document = document_.ptr();
  if (document == nullptr) throw InvalidOperationException(here(), "The document of this edit scope is closed.");
  // Held locally until it has started: if start throws, transaction_ keeps its old value and the
  // scope doesn't become active.
  auto transaction = std::make_unique<Transaction>(document, name_);
  transaction->start();
  transaction_ = std::move(transaction);
}

// A transaction that is held but has already ended counts as inactive, so start may replace it.
bool EditScope::isActive() const noexcept { return transaction_ != nullptr && transaction_->hasStarted(); }

Transaction* EditScope::getTransaction() const noexcept { return isActive() ? transaction_.get() : nullptr; }

void EditScope::commit(Owner<IFailuresPreprocessor>& preprocessor) {
  if (!isActive()) throw InvalidOperationException(here(), "The edit scope is not active.");
  // Changing a copy of the transaction's current options keeps its other settings, such as the
  // finalizer. If the check above throws, the caller still owns the preprocessor.
  FailureHandlingOptions options = transaction_->getFailureHandlingOptions();
  transaction_->setFailureHandlingOptions(*options.setFailuresPreprocessor(preprocessor));
  std::unique_ptr<Transaction> transaction = std::move(transaction_);  // a preprocessor may delete this scope
  transaction->commit();
}

void TessaryApplication::registerFailuresProcessor(Owner<IFailuresProcessor>& processor) {
  failuresProcessor().take(processor);
}

bool TransactionState::failuresAllowCommit(std::vector<FailureMessage> failures) {
  // The options are copied for the run: a callback that changes them doesn't free what runs.
  const FailureHandlingOptions options = this->options;
  FailuresAccessor accessor(getDocument(), name, std::move(failures));
  if (IFailuresPreprocessor* preprocessor = options.getFailuresPreprocessor())
    if (rollsBack(preprocessor->preprocessFailures(&accessor))) return false;
  // A step that closed the document ends the run: the accessor names the document, so it goes to no one else.
  if (getDocument() == nullptr) return false;
  // With no message left the commit goes ahead at once, and neither the event nor the processor is
  // reached.
  if (accessor.getFailureMessages().empty()) return true;

  FailuresProcessingEventArgs processing({.raiser = getDocument(), .document = getDocument()}, &accessor);
  processing.raiseEvent();
  // Tested before the result is read: a closed document refuses the commit whatever the handlers
  // answered.
  if (getDocument() == nullptr) return false;
  if (rollsBack(processing.getProcessingResult())) return false;
  if (accessor.getFailureMessages().empty()) return true;

  CallbackHolder<IFailuresProcessor>& processor = failuresProcessor();
  if (processor) {
    CallOut call;
    if (rollsBack(processor->processFailures(&accessor))) return false;
  }
  // Two warnings and one error left give a count of 1 and refuse the commit; two warnings alone
  // give 0 and allow it.
  return accessor.getNumberOfErrors() == 0;  // warnings may stay; errors nobody resolved may not
}

void TransactionState::tellFinalizer(bool committed) {
  // The copy shares the finalizer and keeps it alive through the call, even if it replaces itself
  // on the transaction's options.
  const FailureHandlingOptions options = this->options;
  ITransactionFinalizer* finalizer = options.getTransactionFinalizer();
  if (!finalizer) return;
  CallOut call;
  if (committed)
    finalizer->onCommitted(getDocument(), name);
  else
    finalizer->onRolledBack(getDocument(), name);
}

}  // namespace Norvale::Tessary::Native
