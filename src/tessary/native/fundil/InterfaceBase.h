#pragma once
// The second base of every native callback interface (after ReferenceableClass): native code asks it whether
// the object behind the interface can still be called. Bridges to add-in objects answer false once their
// add-in object is gone; native implementations stay valid.

namespace Norvale::Tessary::Native {

class InterfaceBase {
 public:
  virtual ~InterfaceBase() = default;
  virtual bool isInterfaceValid() const { return true; }

 protected:
  InterfaceBase() = default;
  InterfaceBase(const InterfaceBase&) = default;
  InterfaceBase& operator=(const InterfaceBase&) = default;
};

}  // namespace Norvale::Tessary::Native
