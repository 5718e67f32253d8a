/*
 * Runs the access calls of registered UIs one after another. Requests enter a queue drained by one
 * loop, and current_ marks the UI being called, so a request made during that call just joins the
 * queue. Queues and notification lists hold GUIDs rather than pointers, because a callback may
 * unregister a UI before its turn.
 */
#include "tessary/native/database/callbacks/ModelessUI.h"

#include "tessary/native/database/model/Document.h"

#include <utility>
#include <vector>

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

ModelessUIManager& ModelessUIManager::Instance() {
  static auto* const manager = new ModelessUIManager;  // never destroyed: UIs may unregister at exit
  return *manager;
}

GUIDvalue ModelessUIManager::registerUI(Owner<IModelessUI>& ui) {
  if (!ui) throw ArgumentException(here(), "The modeless UI is null.");
  // The number fills the last four bytes, high byte first: registration 258 ends in 0, 0, 1, 2.
  const std::uint32_t number = ++registrations_;
  // GUIDs of one process run up from a fixed stem, so no two registrations ever share one.
  GUIDvalue guid{0x6d0de1e5,
                 0x0b1d,
                 0x4a11,
                 {0x9a, 0x5e, 0, 0, static_cast<std::uint8_t>(number >> 24), static_cast<std::uint8_t>(number >> 16),
                  static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number)}};
  uis_.emplace(guid, std::unique_ptr<IModelessUI>(ui.relinquish()));
  order_.emplace(number, guid);
  return guid;
}

void ModelessUIManager::unregisterUI(const GUIDvalue& guid) {
  auto found = uis_.find(guid);
  if (found == uis_.end()) return;
  reserveAfterOperation();
  // Moved out first, so erasing the entry destroys an empty pointer and not a UI whose call may
  // still be running.
  retireAfterOperation(std::move(found->second));
  uis_.erase(found);
  std::erase_if(order_, [&](const auto& entry) { return entry.second == guid; });
}

void ModelessUIManager::requestAccess(const GUIDvalue& guid) {
  if (!isRegistered(guid)) return;
  waiting_.push_back(guid);
  if (current_ == GUIDvalue{}) grantWaiting();
}

void ModelessUIManager::grantWaiting() {
  while (!waiting_.empty()) {
    const GUIDvalue next = waiting_.front();
    waiting_.pop_front();
    auto found = uis_.find(next);
    if (found == uis_.end()) continue;  // unregistered while it waited
    struct Running {
      GUIDvalue& current;
      Running(GUIDvalue& c, const GUIDvalue& g) : current(c) { current = g; }
      // Runs on an exception too; if current_ stayed set, later requests would queue without being
      // granted.
      ~Running() { current = GUIDvalue{}; }
    } running(current_, next);
    CallOut call;
    found->second->accessGranted();
  }
}

void ModelessUIManager::notifySelectionChanged() {
  // A copy, so callbacks may change order_; a UI registered meanwhile misses this round.
  std::vector<GUIDvalue> told;
  for (const auto& [number, guid] : order_) told.push_back(guid);
  CallOut call;
  auto registered = [this](const GUIDvalue& guid) -> IModelessUI* {
    auto found = uis_.find(guid);
    return found == uis_.end() ? nullptr : found->second.get();
  };
  call.forEachStillThere(told, registered, [](IModelessUI& ui, const GUIDvalue&) { ui.selectionChanged(); });
}

}  // namespace Norvale::Tessary::Native
