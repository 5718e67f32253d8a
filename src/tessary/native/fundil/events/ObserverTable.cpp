#include "tessary/native/fundil/events/ObserverTable.h"

#include <utility>

#include "tessary/native/fundil/events/APICallDepth.h"

namespace Norvale::Tessary::Native {
ObserverTable::~ObserverTable() { releaseAll(); }

void ObserverTable::setObserver(Owner<Observer>& holder) {
  if (!holder) return;
  AString name = holder->getName();
  std::unique_ptr<Observer> taken(holder.relinquish());
  auto [position, inserted] = observers_.try_emplace(name);
  std::unique_ptr<Observer> previous = std::exchange(position->second, std::move(taken));
  if (previous) retire(std::move(previous));
}

ObserverTable::Observer* ObserverTable::getObserver(const AString& name) const noexcept {
  auto found = observers_.find(name);
  return found == observers_.end() ? nullptr : found->second.get();
}

bool ObserverTable::releaseObserver(const AString& name) {
  auto found = observers_.find(name);
  if (found == observers_.end()) return false;
  std::unique_ptr<Observer> observer = std::move(found->second);
  observers_.erase(found);
  retire(std::move(observer));
  return true;
}

void ObserverTable::releaseAll() {
  std::map<AString, std::unique_ptr<Observer>> all;
  all.swap(observers_);
  for (auto& [name, observer] : all) retire(std::move(observer));
}

void ObserverTable::retire(std::unique_ptr<Observer> observer) {
  if (!observer) return;
  observer->released_ = true;  // skipped by every raise from now on
  retireAfterOperation(std::move(observer));
}

}  // namespace Norvale::Tessary::Native
