#include "tessary/proxy/core/startup/EntryRoutine.h"

#include <atomic>

#include "tessary/native/fundil/ExtensionModule.h"

namespace Norvale::Tessary::Proxy {
namespace {

Native::AFX_EXTENSION_MODULE& extensionModule() {
  static auto* const record = new Native::AFX_EXTENSION_MODULE;
  return *record;
}
std::atomic<bool> attached{false};

// The loader's part: attach when the shared object is loaded, detach when it is unloaded.
__attribute__((constructor)) void onLoad() {
  attached = TessaryDBAPIEntryRoutine(&extensionModule(), EntryReason::ProcessAttach);
}
__attribute__((destructor)) void onUnload() {
  if (attached.exchange(false)) TessaryDBAPIEntryRoutine(&extensionModule(), EntryReason::ProcessDetach);
}

}  // namespace

bool TessaryDBAPIEntryRoutine(void* instance, EntryReason reason) {
  switch (reason) {
    case EntryReason::ProcessAttach:
      if (!Native::AfxInitExtensionModule(extensionModule(), instance)) return false;
      new Native::CDynLinkLibrary(extensionModule(), false);  // the chain keeps it
      return true;
    case EntryReason::ProcessDetach:
      Native::AfxTermExtensionModule(extensionModule(), false);
      return true;
    default:
      return true;
  }
}

bool libraryAttached() noexcept { return attached; }

}  // namespace Norvale::Tessary::Proxy
