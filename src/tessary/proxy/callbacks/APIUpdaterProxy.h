// Updaters: add-in objects that native code runs after a commit, for the changes their triggers name.
//
//   class WallNumberer : public IUpdaterBase {
//     void Execute(Ref<UpdaterDataProxy> data) override;
//     Ref<UpdaterIdProxy> GetUpdaterId() override;   // and priority, name, information
//   };
//   UpdaterRegistryProxy::RegisterUpdater(gcnew<WallNumberer>());
#pragma once

#include "tessary/native/database/model/Updater.h"
#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APIUpdaterProxies.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

enum class ChangePriorityProxy : int32_t {
  GridsLevelsReferencePlanes = 0,
  Masses = 1,
  FloorsRoofsStructuralWalls = 2,
  Structure = 3,
  InteriorWalls = 4,
  DoorsOpeningsWindows = 5,
  MEPFixtures = 6,
  RoomsSpacesZones = 7,
  MEPCalculations = 8,
  FreeStandingComponents = 9,
  Connections = 10,
  Rebar = 11,
  MEPAccessoriesFittingsSegmentsWires = 12,
  MEPSystems = 13,
  Views = 14,
  DetailComponents = 15,
  Annotations = 16,
};

class IUpdaterBase : public ProxyInterfaceBase {
 public:
  virtual void Execute(Ref<UpdaterDataProxy> data) = 0;
  virtual Ref<UpdaterIdProxy> GetUpdaterId() = 0;
  virtual ChangePriorityProxy GetChangePriority() = 0;
  virtual String GetUpdaterName() = 0;
  virtual String GetAdditionalInformation() = 0;
};

// A native updater seen from managed code; nothing hands one out today, but it is the interface's managed face.
class IUpdaterNativeWrapper : public NativeWrapperOf<IUpdaterNativeWrapper, Native::IUpdater, IUpdaterBase> {
  TESSARY_PROXY_CLASS("DB", IUpdaterNativeWrapper, IUpdater)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  void Execute(Ref<UpdaterDataProxy> data) override;
  Ref<UpdaterIdProxy> GetUpdaterId() override;
  ChangePriorityProxy GetChangePriority() override;
  String GetUpdaterName() override;
  String GetAdditionalInformation() override;
};

class IUpdaterBridge : public BridgeOf<IUpdaterBridge, Native::IUpdater, IUpdaterBase, IUpdaterNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IUpdater)

  void execute_(Native::UpdaterData* data) override { slot(__PRETTY_FUNCTION__).call(&IUpdaterBase::Execute, data); }
  Native::UpdaterId getUpdaterId_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::UpdaterId>(&IUpdaterBase::GetUpdaterId);
  }
  Native::ChangePriority::Enum getChangePriority_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::ChangePriority::Enum>(&IUpdaterBase::GetChangePriority);
  }
  Native::AString getUpdaterName_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::AString>(&IUpdaterBase::GetUpdaterName);
  }
  Native::AString getAdditionalInformation_() const override {
    return slot(__PRETTY_FUNCTION__).call<Native::AString>(&IUpdaterBase::GetAdditionalInformation);
  }
};

TESSARY_INTERFACE_CONVERTER(IUpdater)

}  // namespace Norvale::Tessary::Proxy
