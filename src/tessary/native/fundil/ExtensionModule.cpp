#include "tessary/native/fundil/ExtensionModule.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Native {
namespace {

struct Chain {
  Platform::ForkSafeMutex mutex;
  std::vector<CDynLinkLibrary*> libraries;
  bool refuseNext = false;
};
Chain& chain() {
  static auto* const instance = new Chain;  // outlives every library that detaches at exit
  return *instance;
}

}  // namespace

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, void* instance) {
  Chain& c = chain();
  std::lock_guard lock(c.mutex);
  if (std::exchange(c.refuseNext, false)) return false;
  module.bInitialized = true;
  module.hModule = instance;
  return true;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, bool all) {
  Chain& c = chain();
  std::lock_guard lock(c.mutex);
  auto detached = [&](CDynLinkLibrary* library) { return all || &library->module() == &module; };
  auto gone = std::stable_partition(c.libraries.begin(), c.libraries.end(), std::not_fn(detached));
  for (auto it = gone; it != c.libraries.end(); ++it) delete *it;
  c.libraries.erase(gone, c.libraries.end());
  module.bInitialized = false;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& module, bool systemLibrary)
    : module_(module), system_(systemLibrary) {
  Chain& c = chain();
  std::lock_guard lock(c.mutex);
  c.libraries.push_back(this);
}

std::size_t attachedLibraryCount() {
  Chain& c = chain();
  std::lock_guard lock(c.mutex);
  return c.libraries.size();
}

bool isAttached(const AFX_EXTENSION_MODULE& module) {
  Chain& c = chain();
  std::lock_guard lock(c.mutex);
  return std::any_of(c.libraries.begin(), c.libraries.end(),
                     [&](CDynLinkLibrary* library) { return &library->module() == &module; });
}

void refuseNextExtensionModule() {
  Chain& c = chain();
  std::lock_guard lock(c.mutex);
  c.refuseNext = true;
}

}  // namespace Norvale::Tessary::Native
