// Small native classes and their proxies, for tests that exercise the proxy machinery itself.
#pragma once

#include <atomic>
#include <thread>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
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

// What a faulty caller might do: take a plain widget for a gadget. The bad cast is the fault that tests of
// derived proxies feed in, so the sanitizer's check of it is off here.
__attribute__((no_sanitize("vptr"))) inline Gadget* misread(Widget& widget) { return static_cast<Gadget*>(&widget); }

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
};

class GadgetProxy : public DerivedProxy<GadgetProxy, Native::Gadget, WidgetProxy> {
  TESSARY_PROXY_CLASS("DB", GadgetProxy, Gadget)

 public:
  using DerivedProxy::DerivedProxy;
  int get_Teeth();
};

class SettingProxy : public OwnedOnlyProxy<SettingProxy, Native::Setting> {
  TESSARY_PROXY_CLASS("DB", SettingProxy, Setting)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
};

struct APIWidgetProxyTypeConverter : ObjectConverter<WidgetProxy, Native::Widget, Registry, OwnerNewProxy> {};
struct APISettingProxyTypeConverter : ObjectConverter<SettingProxy, Native::Setting, Copy, OwnerNewProxy, ConstOwner> {
};
TESSARY_CONVERTER(Widget, APIWidgetProxyTypeConverter)
TESSARY_CONVERTER(Setting, APISettingProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy

namespace Widgets {
namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using N::Census;
using N::Gadget;
using N::misread;
using N::Setting;
using N::Widget;
using WidgetProxy = P::WidgetProxy;
using GadgetProxy = P::GadgetProxy;
using SettingProxy = P::SettingProxy;
}  // namespace Widgets
