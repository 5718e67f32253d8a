#include "tessary/native/database/events/APIEventScopes.h"

#include <atomic>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {
namespace {
std::atomic<bool> apiEnabled{false};
}

bool TessaryAPILinkBinder::isAPIEnabled() noexcept { return apiEnabled.load(); }
bool TessaryAPILinkBinder::setAPIEnabled(bool enabled) noexcept { return apiEnabled.exchange(enabled); }

APILimitationSetter::APILimitationSetter(TessaryApplication* application, std::uint32_t appLimitation,
                                         ADocument* document, std::uint32_t docLimitation)
    : application_(application), document_(document) {
  if (application_ != nullptr) previousAppLimitation_ = application_->setAPILimitation(appLimitation);
  if (document != nullptr) previousDocLimitation_ = document->setAPILimitation(docLimitation);
}

APILimitationSetter::~APILimitationSetter() {
  if (ADocument* document = document_.ptr()) document->setAPILimitation(previousDocLimitation_);
  if (application_ != nullptr) application_->setAPILimitation(previousAppLimitation_);
}

APIEventFirewall::APIEventFirewall(ADocument* document, bool modelModificationAllowed)
    : document_(document), modificationAllowed_(modelModificationAllowed) {
  if (document != nullptr) previous_ = document->setEventFirewall(this);
}

APIEventFirewall::~APIEventFirewall() {
  if (ADocument* document = document_.ptr()) document->setEventFirewall(previous_);
}

void EventSafetyScope::closeTransactionLeftOpen(ADocument& document) noexcept {
  // Held here, not through its object: the finalizer thread may destroy that while this commits.
  document.rollBackAbandonedFrames();
  std::shared_ptr<TransactionState> left = document.getOpenTransaction();
  if (!left) {
    // None, or abandoned since the line above: an abandoned mark is never taken back, so this finds it.
    document.rollBackAbandonedFrames();
    return;
  }
  // Committing and rolling back both tell the transaction's finalizer, which is add-in code and may throw.
  // A destructor can't pass that on: it becomes a warning, and a commit that failed is undone.
  auto warnOf = [](const std::exception& failure) {
    dbgWarn(__LINE__, __FILE__, failure.what(), "EventSafetyScope", "2024-05-01", 8, getDbgWarnDontSuppress());
  };
  if (accepting_) {
    try {
      left->commit();
      return;
    } catch (const std::exception& failure) {
      warnOf(failure);
    }
  }
  try {
    if (left->hasStarted()) left->rollBack();
  } catch (const std::exception& failure) {
    warnOf(failure);  // undone before the finalizer heard of it
  }
}

}  // namespace Norvale::Tessary::Native
