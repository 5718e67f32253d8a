// The handler pairing map of ApplicationProxy and DocumentProxy: for each native owner, which proxy handler
// stands for which public handler. Friend code records the pairs; the event machinery never reads them.
//
// Owners are remembered through weak links, so the pairs of an owner that has been destroyed are dropped
// instead of being found by a later owner at the same address. Not synchronised: like the events, the map
// belongs to the thread that runs the model.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tessary/native/fundil/WeakLink.h"
#include "tessary/runtime/Delegate.h"

namespace Norvale::Tessary::Proxy {

class EventHandlerPairs {
 public:
  void add(Native::ReferenceableClass* owner, const System::Ref<System::Delegate>& proxyHandler,
           const System::Ref<System::Delegate>& publicHandler);
  void remove(Native::ReferenceableClass* owner, const System::Ref<System::Delegate>& proxyHandler);
  System::Ref<System::Delegate> proxyHandlerOf(Native::ReferenceableClass* owner,
                                               const System::Ref<System::Delegate>& publicHandler);
  System::Ref<System::Delegate> publicHandlerOf(Native::ReferenceableClass* owner,
                                                const System::Ref<System::Delegate>& proxyHandler);

 private:
  struct Pairs {
    explicit Pairs(Native::ReferenceableClass* owner) : owner(owner), link(owner) {}
    Native::ReferenceableClass* owner;
    Native::ProxyLink link;  // reads null once the owner is gone
    std::vector<std::pair<System::Ref<System::Delegate>, System::Ref<System::Delegate>>> entries;  // in order
  };
  Pairs* pairsOf(Native::ReferenceableClass* owner, bool create);
  void forgetDeadOwners();
  std::vector<std::unique_ptr<Pairs>> owners_;
};

}  // namespace Norvale::Tessary::Proxy
