// A small stand-in for the platform's extension-module functions, which join a library to the host's
// module chain while it is loaded.
//
//   AFX_EXTENSION_MODULE record;
//   if (!AfxInitExtensionModule(record, instance)) return false;   // nothing attached
//   new CDynLinkLibrary(record);                                     // the chain owns it
//   ...
//   AfxTermExtensionModule(record);                                  // detaches this module only
//
// The host can refuse the next initialisation, to try a failed load. Calls may come from any thread.
#pragma once

#include <cstddef>

namespace Norvale::Tessary::Native {

struct AFX_EXTENSION_MODULE {
  bool bInitialized = false;
  void* hModule = nullptr;
};

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, void* instance);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, bool all = false);

// One library in the host's chain; made on the heap and owned by the chain, which deletes it on termination.
class CDynLinkLibrary {
 public:
  CDynLinkLibrary(AFX_EXTENSION_MODULE& module, bool systemLibrary = false);
  AFX_EXTENSION_MODULE& module() const noexcept { return module_; }
  bool isSystemLibrary() const noexcept { return system_; }

 private:
  friend void AfxTermExtensionModule(AFX_EXTENSION_MODULE&, bool);
  ~CDynLinkLibrary() = default;
  AFX_EXTENSION_MODULE& module_;
  bool system_;
};

// The host's view of the chain.
std::size_t attachedLibraryCount();
bool isAttached(const AFX_EXTENSION_MODULE& module);
void refuseNextExtensionModule();
}  // namespace Norvale::Tessary::Native
