/*
 * Stores the pairs as a list of owners, each with its own list of entries, and searches both
 * linearly. The list of owners is reached through pairsOf, which drops dead owners before it
 * compares addresses, so an address match means a living owner. Handlers are compared with Equals,
 * not by reference, so an equal delegate built anew finds its entry.
 */
#include "tessary/proxy/model/EventHandlerPairs.h"

#include <algorithm>
#include <utility>

#include "tessary/runtime/Exception.h"

namespace Norvale::Tessary::Proxy {

using System::Delegate;
using System::Ref;

void EventHandlerPairs::forgetDeadOwners() {
  std::erase_if(owners_, [](const std::unique_ptr<Pairs>& pairs) { return pairs->link.ptr() == nullptr; });
}

EventHandlerPairs::Pairs* EventHandlerPairs::pairsOf(Native::ReferenceableClass* owner, bool create) {
  forgetDeadOwners();
  for (auto& pairs : owners_)
    if (pairs->owner == owner) return pairs.get();
  if (!create) return nullptr;
  // Each Pairs has its own heap block, so the pointer survives growth of owners_, but not a later
  // sweep that finds the owner dead.
  return owners_.emplace_back(std::make_unique<Pairs>(owner)).get();
}

void EventHandlerPairs::add(Native::ReferenceableClass* owner, const Ref<Delegate>& proxyHandler,
                            const Ref<Delegate>& publicHandler) {
  // A null key would be found by no lookup and break every later one of this owner.
  if (!proxyHandler) throw System::ArgumentNullException("key");
  Pairs* pairs = pairsOf(owner, true);
  // A proxy handler added again gets its new public handler in place, which keeps keys unique and
  // the order unchanged.
  for (auto& [key, value] : pairs->entries)
    if (key->Equals(proxyHandler)) return void(value = publicHandler);
  pairs->entries.emplace_back(proxyHandler, publicHandler);
}

void EventHandlerPairs::remove(Native::ReferenceableClass* owner, const Ref<Delegate>& proxyHandler) {
  if (Pairs* pairs = pairsOf(owner, false))
    std::erase_if(pairs->entries, [&](const auto& entry) { return entry.first->Equals(proxyHandler); });
}

Ref<Delegate> EventHandlerPairs::proxyHandlerOf(Native::ReferenceableClass* owner, const Ref<Delegate>& publicHandler) {
  // Several proxy handlers may share a public handler; the one added first is returned.
  if (Pairs* pairs = pairsOf(owner, false))
    for (const auto& [key, value] : pairs->entries)
      if (value == nullptr ? publicHandler == nullptr : value->Equals(publicHandler)) return key;
  return nullptr;
}

Ref<Delegate> EventHandlerPairs::publicHandlerOf(Native::ReferenceableClass* owner, const Ref<Delegate>& proxyHandler) {
  if (!proxyHandler) return nullptr;
  if (Pairs* pairs = pairsOf(owner, false))
    for (const auto& [key, value] : pairs->entries)
      if (key->Equals(proxyHandler)) return value;
  return nullptr;
}

}  // namespace Norvale::Tessary::Proxy
