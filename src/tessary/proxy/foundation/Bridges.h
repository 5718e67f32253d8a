// The bridge registry: how an add-in object that implements a callback interface becomes a native object.
//
//   OwnerInterfaceBase holder;
//   MapOfBridgeCreators::createBridge(&holder, updater, Type::of<IUpdaterBase>());
//   Native::IUpdater* bridge = dynamic_cast<Native::IUpdater*>(holder.release());   // or null
//
// A bridge holds one strong reference to its add-in object for its whole life; whoever holds the bridge
// deletes it, which lets the object go. An add-in whose constructor handed itself to native code and then
// threw leaves the bridge holding only the husk of the object (GC::ConstructionFailed): the bridge then reads
// as having no object. The registry is filled while the library loads and never emptied.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/runtime/Object.h"
#include "tessary/runtime/Type.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

// The base of every managed callback interface. An interface derived from another names it as ManagedBase,
// so that the registry can tell which interfaces serve a request for a base one.
class ProxyInterfaceBase : public virtual System::Object {
 public:
  using ManagedBase = void;
};

// Public interfaces that some proxies implement beside the callback interfaces.
class IConnectorBase : public ProxyInterfaceBase {};
class IViewSheetSetBase : public ProxyInterfaceBase {};

// The managed half of every bridge: the add-in object, held strongly.
class InterfaceBridge {
 public:
  virtual ~InterfaceBridge();
  // The add-in object, or null once nothing of it is left to call.
  Ref<System::Object> getManagedInterface() const { return hasManagedObject() ? managed_ : nullptr; }
  bool hasManagedObject() const noexcept { return managed_ && !System::GC::ConstructionFailed(managed_.get()); }
  // The add-in object as the runtime's object, whatever it is; the bridge holds it.
  System::Object* heldObject() const noexcept { return managed_.get(); }
  // Bridges alive in the process, for leak tests.
  static std::int64_t liveCount() noexcept;

 protected:
  explicit InterfaceBridge(Ref<System::Object> managed) noexcept;

 private:
  Ref<System::Object> managed_;
};

// A holder of one new bridge, seen through its InterfaceBase part; deletes it unless released.
class OwnerInterfaceBase {
 public:
  OwnerInterfaceBase() noexcept = default;
  explicit OwnerInterfaceBase(Native::InterfaceBase* bridge) noexcept : bridge_(bridge) {}
  OwnerInterfaceBase(const OwnerInterfaceBase&) = delete;
  OwnerInterfaceBase& operator=(const OwnerInterfaceBase&) = delete;
  ~OwnerInterfaceBase() { delete bridge_; }
  void reset(Native::InterfaceBase* bridge = nullptr) noexcept {
    delete bridge_;
    bridge_ = bridge;
  }
  Native::InterfaceBase* get() const noexcept { return bridge_; }
  Native::InterfaceBase* release() noexcept { return std::exchange(bridge_, nullptr); }

 private:
  Native::InterfaceBase* bridge_ = nullptr;
};

class InterfaceBridgeCreator {
 public:
  virtual ~InterfaceBridgeCreator() = default;
  // Fills result with a new bridge on the object, or leaves it empty when the object doesn't implement the
  // creator's interface.
  virtual OwnerInterfaceBase* createBridge(OwnerInterfaceBase* result, const Ref<System::Object>& object) = 0;
  virtual bool implementedBy(const System::Object* object) const = 0;
  // The creator's interface and every managed interface it derives from, most derived first.
  virtual const std::vector<Ref<System::Type>>& interfaceChain() const = 0;
};

class MapOfBridgeCreators {
 public:
  static void add(const Ref<System::Type>& type, InterfaceBridgeCreator* creator);
  // A bridge of the most derived registered interface that derives from type (or is it) and that the
  // object implements, whatever the order of registration; empty when there is none.
  static OwnerInterfaceBase* createBridge(OwnerInterfaceBase* result, const Ref<System::Object>& object,
                                          const Ref<System::Type>& type);
  static std::size_t size();
};

}  // namespace Norvale::Tessary::Proxy
