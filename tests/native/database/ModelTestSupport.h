#pragma once
// Helpers for the model's tests: observers that run a function, and updaters that do.

#include <functional>
#include <string>
#include <utility>

#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/events/SelfRegisteringEventObserver.h"

namespace Norvale::Tessary::Native::Testing {

// Calls a function for each raise of N whose raiser qualifies: any raiser, or only its owner document.
template <class N>
class FunctionObserver : public SelfRegisteringEventObserver<N> {
 public:
  using Handler = std::function<void(N&, FunctionObserver&)>;
  FunctionObserver(std::wstring name, Handler handler, const AObject* onlyFrom = nullptr)
      : name_(std::move(name)), handler_(std::move(handler)), onlyFrom_(onlyFrom) {}
  ~FunctionObserver() override { ++destroyed; }

  AString getName() const override { return AString(name_); }
  void handleEvent(N& args) override {
    if (onlyFrom_ != nullptr && args.getRaisingObject() != onlyFrom_) return;
    ++calls;
    handler_(args, *this);
    ++callsCompleted;  // touches this observer after its handler, as a proxy observer does
  }

  int calls = 0;
  int callsCompleted = 0;
  static inline int destroyed = 0;

 private:
  std::wstring name_;
  Handler handler_;
  const AObject* onlyFrom_;
};

// Files a new FunctionObserver in an owner's table and returns it.
template <class N, class OwnerT>
FunctionObserver<N>* addObserver(OwnerT& owner, std::wstring name, typename FunctionObserver<N>::Handler handler,
                                 const AObject* onlyFrom = nullptr) {
  auto* observer = new FunctionObserver<N>(std::move(name), std::move(handler), onlyFrom);
  Owner<EventObserver<MutableEventPolicy>> holder(observer);
  owner.setObserver(holder);
  return observer;
}

inline UpdaterId updaterIdOf(std::uint8_t n) {
  GUIDvalue addIn{0xA1, 0, 0, {}};
  GUIDvalue own{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, n}};
  return UpdaterId(addIn, own);
}

class FunctionUpdater : public IUpdater {
 public:
  using Body = std::function<void(UpdaterData*)>;
  FunctionUpdater(UpdaterId id, ChangePriority::Enum priority, Body body, std::wstring name = L"Updater")
      : id_(id), priority_(priority), body_(std::move(body)), name_(std::move(name)) {}
  ~FunctionUpdater() override { ++destroyed; }
  static inline int destroyed = 0;

 protected:
  void execute_(UpdaterData* data) override { body_(data); }
  UpdaterId getUpdaterId_() const override { return id_; }
  ChangePriority::Enum getChangePriority_() const override { return priority_; }
  AString getUpdaterName_() const override { return AString(name_); }
  AString getAdditionalInformation_() const override { return AString(L"for tests"); }

 private:
  UpdaterId id_;
  ChangePriority::Enum priority_;
  Body body_;
  std::wstring name_;
};

// Unregisters every updater when the test ends: the registry is the process's.
struct UpdaterCleanup {
  ~UpdaterCleanup() {
    for (const UpdaterId& id : UpdaterRegistry::getRegisteredUpdaters()) UpdaterRegistry::unregisterUpdater(id);
  }
};

inline ApplicationSettings quietApplication() { return {.hospiceSlots = 4}; }

// Runs body inside a committed transaction on document.
template <class Body>
void inTransaction(ADocument* document, Body&& body, const wchar_t* name = L"Edit") {
  Transaction transaction(document, AString(name));
  transaction.start();
  body();
  transaction.commit();
}

}  // namespace Norvale::Tessary::Native::Testing
