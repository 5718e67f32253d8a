#pragma once
// Modeless user interfaces of add-ins: windows that stay open while the user works in the model. Each
// registers with the manager, which hands out a GUID for it, and may change the model only once the manager
// has granted it access.
//
//   ModelessUIManager& manager = ModelessUIManager::Instance();
//   GUIDvalue id = manager.registerUI(ui);       // the manager owns it now
//   manager.requestAccess(id);                   // granted at once while nothing else runs
//   manager.notifySelectionChanged();            // every registered UI hears of it
//
// Access goes to one UI at a time: a request made while another UI runs is granted when that one returns.
// Unknown GUIDs are ignored. Threading: the model's thread.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "tessary/native/database/callbacks/CallbackHolder.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

class IModelessUI : public ReferenceableClass, public InterfaceBase {
 public:
  ~IModelessUI() override = default;
  void selectionChanged() { selectionChanged_(); }
  void accessGranted() { accessGranted_(); }

 protected:
  IModelessUI() = default;
  virtual void selectionChanged_() = 0;
  virtual void accessGranted_() = 0;
};

class ModelessUIManager : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ModelessUIManager, AObject)

 public:
  static ModelessUIManager& Instance();

  // Takes the owner's UI and returns its new GUID; ArgumentException for an empty owner.
  GUIDvalue registerUI(Owner<IModelessUI>& ui);
  // Drops the UI; one that is running is deleted when its call returns.
  void unregisterUI(const GUIDvalue& guid);
  // Grants the UI access now, or once the UI running now returns.
  void requestAccess(const GUIDvalue& guid);
  // The UI whose access call runs now, or the all-zero GUID.
  const GUIDvalue& getCurrentExecutingUI() const noexcept { return current_; }
  bool isRegistered(const GUIDvalue& guid) const { return uis_.count(guid) > 0; }

  // The user's selection changed: every registered UI is told, in registration order.
  void notifySelectionChanged();

 private:
  ModelessUIManager() = default;
  void grantWaiting();

  std::map<GUIDvalue, std::unique_ptr<IModelessUI>> uis_;
  std::map<std::uint32_t, GUIDvalue> order_;  // registration number to GUID
  std::deque<GUIDvalue> waiting_;
  GUIDvalue current_{};
  std::uint32_t registrations_ = 0;
};

}  // namespace Norvale::Tessary::Native
