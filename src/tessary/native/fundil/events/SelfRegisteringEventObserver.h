#pragma once
// An observer of the event class N: it registers with N's dispatcher (N::getDispatcherStatic()) when built and
// unregisters when destroyed, and hands each raise to handleEvent as an N. Built with a raiser, it hears only
// that raiser's raises.
//
//   class SavingLogger : public SelfRegisteringEventObserver<DocumentSavingEventArgs> {
//     AString getName() const override { return AString(L"SavingLogger"); }
//     void handleEvent(DocumentSavingEventArgs& args) override { ... }
//   };

#include <typeinfo>

#include "tessary/native/fundil/events/EventDispatcher.h"

namespace Norvale::Tessary::Native {

template <class N>
class SelfRegisteringEventObserver : public EventObserver<MutableEventPolicy> {
 public:
  explicit SelfRegisteringEventObserver(const AObject* onlyFrom = nullptr)
      : m_observerId(ObserverId::generateGenericObserverId()) {
    if (m_observerId.isValid()) N::getDispatcherStatic().registerObserver(m_observerId, this, onlyFrom);
  }
  ~SelfRegisteringEventObserver() override {
    if (m_observerId.isValid()) N::getDispatcherStatic().unregisterObserver(m_observerId, this);
  }
  SelfRegisteringEventObserver(const SelfRegisteringEventObserver&) = delete;
  SelfRegisteringEventObserver& operator=(const SelfRegisteringEventObserver&) = delete;

  // The dispatcher of N raises only N, so the event is one.
  void handleBaseEvent(MutableEvent& event) override { handleEvent(static_cast<N&>(event)); }
  virtual void handleEvent(N& args) = 0;

  ObserverId getObserverId() const noexcept { return m_observerId; }

 protected:
  ObserverId m_observerId;
};

}  // namespace Norvale::Tessary::Native
