// Small native classes and their proxies, for tests that exercise the proxy machinery itself.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/values/APIValueProxies.h"

// The native classes live beside the real ones, so that the registration macros find them.
namespace Norvale::Tessary::Native {

// Counts the widgets alive and remembers on which thread the last one died.
struct Census {
  static inline std::atomic<int> alive{0};
  static inline std::atomic<std::thread::id> lastDeletedOn{};
};

class Widget : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Widget, AObject)

 public:
  explicit Widget(int value = 7) : value_(value) { ++Census::alive; }
  ~Widget() override {
    --Census::alive;
    Census::lastDeletedOn = std::this_thread::get_id();
  }
  int getValue() const { return value_; }
  void setValue(int value) { value_ = value; }
  const AString& getName() const { return name_; }
  Widget* rename(const AString& name) {
    name_ = name;
    return this;
  }
  Widget* getPartner() const { return partner_; }
  void setPartner(Widget* partner) { partner_ = partner; }
  int scale(int by) { return value_ *= by; }
  double scale(double by) { return value_ * by; }
  void measure(ElementId& id, AString& label) const {
    id = ElementId(value_);
    label = name_;
  }
  int total(const AString& prefix, Widget* other, ElementId id) const {
    return static_cast<int>(prefix.size()) + (other ? other->value_ : 0) + static_cast<int>(id.value());
  }
  // Operations that run add-in code midway, as a native operation that calls back through a bridge does, and
  // use the widget afterwards.
  static inline std::function<void()> midway;
  int poke() {
    if (midway) midway();
    return value_;
  }
  Widget* touch() {
    if (midway) midway();
    ++value_;
    return this;
  }
  void edit(int value) {
    if (midway) midway();
    value_ = value;
  }

 private:
  int value_;
  AString name_;
  Widget* partner_ = nullptr;
};

class Gadget : public Widget {
  TESSARY_NATIVE_CLASS(Gadget, Widget)

 public:
  using Widget::Widget;
  int getTeeth() const { return 12; }
};

// A value that proxies hold as their own copy.
class Setting {
 public:
  explicit Setting(int level = 1) : level(level) { ++Census::alive; }
  Setting* copy() const { return new Setting(*this); }
  Setting(const Setting& other) : level(other.level) { ++Census::alive; }
  ~Setting() { --Census::alive; }
  int level;
};
// Settings hold nothing that points into themselves, so arrays may store them by value.
template <>
struct is_relocatable<Setting> : std::true_type {};

// A gadget without a proxy of its own: it converts as a GadgetProxy, its nearest registered class.
class Sprocket : public Gadget {
  TESSARY_NATIVE_CLASS(Sprocket, Gadget)

 public:
  using Gadget::Gadget;
};

// Classes with no creator anywhere up to AObject.
class Orphan : public AObject {
  TESSARY_NATIVE_CLASS(Orphan, AObject)
};
class OrphanChild : public Orphan {
  TESSARY_NATIVE_CLASS(OrphanChild, Orphan)
};

// A registered class that native code hands out as copies and in Owners.
class Gear : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Gear, AObject)

 public:
  explicit Gear(int teeth = 8) : teeth(teeth) { ++Census::alive; }
  Gear(const Gear& other) : AObject(), ReferenceableClass(other), teeth(other.teeth) { ++Census::alive; }
  ~Gear() override { --Census::alive; }
  virtual Gear* copy() const { return new Gear(*this); }
  int teeth;
};
class BevelGear : public Gear {
  TESSARY_NATIVE_CLASS(BevelGear, Gear)

 public:
  using Gear::Gear;
};
// Gears the registry can't place: one with no runtime class, one whose class chain ends before AObject.
class NamelessGear : public Gear {
 public:
  using Gear::Gear;
  Gear* copy() const override { return new NamelessGear(*this); }
  const ARuntimeClass* getRuntimeClass() const noexcept override { return nullptr; }
};
class StrayGear : public Gear {
 public:
  using Gear::Gear;
  Gear* copy() const override { return new StrayGear(*this); }
  static const ARuntimeClass* s_GetARunTimeClass() noexcept {
    static const ARuntimeClass root("StrayRoot", nullptr);
    static const ARuntimeClass stray("StrayGear", &root);
    return &stray;
  }
  const ARuntimeClass* getRuntimeClass() const noexcept override { return s_GetARunTimeClass(); }
};

// Geometry that native code lends as const: its proxies are read-only.
class Shape : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Shape, AObject)

 public:
  Shape() { ++Census::alive; }
  ~Shape() override { --Census::alive; }
};

// A class that proxies take clones of.
class Pattern : public AObject {
  TESSARY_NATIVE_CLASS(Pattern, AObject)

 public:
  explicit Pattern(int lines = 1) : lines(lines) { ++Census::alive; }
  Pattern(const Pattern& other) : AObject(), lines(other.lines) { ++Census::alive; }
  ~Pattern() override { --Census::alive; }
  Pattern* __cloneForAPIOnly() const { return new Pattern(*this); }
  int lines;
};

}  // namespace Norvale::Tessary::Native

namespace Norvale::Tessary::Proxy {

class WidgetProxy : public WeakOrOwnedProxy<WidgetProxy, Native::Widget> {
  TESSARY_PROXY_CLASS("DB", WidgetProxy, Widget)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  // A managed constructor: builds and owns its object.
  static System::Ref<WidgetProxy> make(int value) {
    return System::Ref<WidgetProxy>::adopt(new WidgetProxy(Owning{}, new Native::Widget(value)));
  }
  // Members in each of the shell's forms.
  int get_Value();
  void set_Value(int value);
  String get_Name();
  System::Ref<WidgetProxy> Rename(String name);
  System::Ref<WidgetProxy> get_Partner();
  void set_Partner(System::Ref<WidgetProxy> partner);
  int Scale(int by);
  double Scale(double by);
  void Measure(System::Ref<ElementIdProxy>& id, String& label);
  int Total(String prefix, System::Ref<WidgetProxy> other, System::Ref<ElementIdProxy> id);
  static System::Ref<WidgetProxy> Create(int value);
  int Poke();
  System::Ref<WidgetProxy> Touch();
  void Edit(int value);  // inside an edit scope of its own
};

class GadgetProxy : public DerivedProxy<GadgetProxy, Native::Gadget, WidgetProxy> {
  TESSARY_PROXY_CLASS("DB", GadgetProxy, Gadget)

 public:
  using DerivedProxy::DerivedProxy;
  int get_Teeth();
  // Points the proxy's weak link at another object, as a re-targeted proxy would be; it may be no gadget.
  void pointAt(Native::Widget* widget) { m_wpRefObject.assign(widget); }
};

class SettingProxy : public OwnedOnlyProxy<SettingProxy, Native::Setting> {
  TESSARY_PROXY_CLASS("DB", SettingProxy, Setting)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
};

class GearProxy : public WeakOrOwnedProxy<GearProxy, Native::Gear> {
  TESSARY_PROXY_CLASS("DB", GearProxy, Gear)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
};

class ShapeProxy : public WeakOrOwnedProxy<ShapeProxy, Native::Shape>, public ReadOnlyMark {
  TESSARY_PROXY_CLASS("DB", ShapeProxy, Shape)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
};

class PatternProxy : public OwnedOnlyProxy<PatternProxy, Native::Pattern> {
  TESSARY_PROXY_CLASS("DB", PatternProxy, Pattern)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
};

struct APIWidgetProxyTypeConverter : ObjectConverter<WidgetProxy, Native::Widget, Registry, OwnerNewProxy> {};
struct APISettingProxyTypeConverter : ObjectConverter<SettingProxy, Native::Setting, Copy, OwnerNewProxy, ConstOwner> {
};
struct APIGadgetProxyTypeConverter : ObjectConverter<GadgetProxy, Native::Gadget, Registry> {};
struct APIGearProxyTypeConverter : ObjectConverter<GearProxy, Native::Gear, Registry, CopyThroughCreator,
                                                   OwnerThroughCreator, ConstOwnerThroughCreator, ValueReference> {};
struct APIShapeProxyTypeConverter : ObjectConverter<ShapeProxy, Native::Shape, Registry, ReadOnly> {};
struct APIPatternProxyTypeConverter : ObjectConverter<PatternProxy, Native::Pattern, Clone> {};
TESSARY_CONVERTER(Widget, APIWidgetProxyTypeConverter)
TESSARY_CONVERTER(Setting, APISettingProxyTypeConverter)
TESSARY_CONVERTER(Gadget, APIGadgetProxyTypeConverter)
TESSARY_CONVERTER(Gear, APIGearProxyTypeConverter)
TESSARY_CONVERTER(Shape, APIShapeProxyTypeConverter)
TESSARY_CONVERTER(Pattern, APIPatternProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy

namespace Widgets {
// A derived proxy whose object is of its base class, as a proxy re-targeted to another object could be.
inline System::Ref<Norvale::Tessary::Proxy::GadgetProxy> misclassifiedGadget(Norvale::Tessary::Native::Widget& widget) {
  Norvale::Tessary::Native::Gadget stand;
  auto proxy = System::gcnew<Norvale::Tessary::Proxy::GadgetProxy>(&stand);
  proxy->pointAt(&widget);
  return proxy;
}

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using N::Census;
using N::Gadget;
using N::Gear;
using N::Orphan;
using N::Pattern;
using N::Setting;
using N::Shape;
using N::Sprocket;
using N::Widget;
using WidgetProxy = P::WidgetProxy;
using GearProxy = P::GearProxy;
using ShapeProxy = P::ShapeProxy;
using PatternProxy = P::PatternProxy;
using GadgetProxy = P::GadgetProxy;
using SettingProxy = P::SettingProxy;
}  // namespace Widgets
