/*
 * Keeps the process-wide registry of bridge creators and the count of living bridges. Creators are
 * added under the exclusive lock; createBridge searches them under the shared lock and builds the
 * bridge after leaving it.
 */
#include "tessary/proxy/foundation/Bridges.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Proxy {
namespace {

struct Creators {
  Platform::ForkSafeSharedMutex lock;
  std::map<const System::Type*, InterfaceBridgeCreator*> byType;
};
Creators& creators() {
  static auto* const instance = new Creators;  // filled at load, never emptied or destroyed
  return *instance;
}

// Relaxed order is enough, as the number guards no other data.
std::atomic<std::int64_t> liveBridges{0};

}  // namespace

InterfaceBridge::InterfaceBridge(Ref<System::Object> managed) noexcept : managed_(std::move(managed)) {
  liveBridges.fetch_add(1, std::memory_order_relaxed);
}
InterfaceBridge::~InterfaceBridge() { liveBridges.fetch_sub(1, std::memory_order_relaxed); }
std::int64_t InterfaceBridge::liveCount() noexcept { return liveBridges.load(std::memory_order_relaxed); }

void MapOfBridgeCreators::add(const Ref<System::Type>& type, InterfaceBridgeCreator* creator) {
  Creators& c = creators();
  std::unique_lock writing(c.lock);
  // A second creator for the same type replaces the first.
  c.byType[type.get()] = creator;
}

OwnerInterfaceBase* MapOfBridgeCreators::createBridge(OwnerInterfaceBase* result, const Ref<System::Object>& object,
                                                      const Ref<System::Type>& type) {
  InterfaceBridgeCreator* best = nullptr;
  {
    Creators& c = creators();
    std::shared_lock reading(c.lock);
    for (const auto& [registered, creator] : c.byType) {
      const auto& chain = creator->interfaceChain();
      bool serves = std::any_of(chain.begin(), chain.end(), [&](const Ref<System::Type>& t) { return t == type; });
      if (!serves || !creator->implementedBy(object.get())) continue;
      // A longer chain means a more derived interface: of two matches with chains of 1 and 2, the
      // one with 2 wins. On a tie the first one met stays.
      if (!best || chain.size() > best->interfaceChain().size()) best = creator;
    }
  }
  // Runs after the lock is gone, so a creator may use the registry itself.
  if (best) return best->createBridge(result, object);
  // Deletes any bridge the holder still had, so no match means an empty holder.
  result->reset();
  return result;
}

std::size_t MapOfBridgeCreators::size() {
  Creators& c = creators();
  std::shared_lock reading(c.lock);
  return c.byType.size();
}

}  // namespace Norvale::Tessary::Proxy
