// Small native classes and their proxies, for tests that exercise the proxy machinery itself.
#pragma once

#include <atomic>
#include <thread>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Widgets {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;

// Counts the widgets alive and remembers on which thread the last one died.
struct Census {
  static inline std::atomic<int> alive{0};
  static inline std::atomic<std::thread::id> lastDeletedOn{};
};

class Widget : public N::AObject, public N::ReferenceableClass {
  TESSARY_NATIVE_CLASS(Widget, N::AObject)

 public:
  explicit Widget(int value = 7) : value_(value) { ++Census::alive; }
  ~Widget() override {
    --Census::alive;
    Census::lastDeletedOn = std::this_thread::get_id();
  }
  int getValue() const { return value_; }
  void setValue(int value) { value_ = value; }

 private:
  int value_;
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
  Setting(const Setting& other) : level(other.level) { ++Census::alive; }
  ~Setting() { --Census::alive; }
  int level;
};

class WidgetProxy : public P::WeakOrOwnedProxy<WidgetProxy, Widget> {
  TESSARY_PROXY_CLASS("DB", WidgetProxy, Widget)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  // A managed constructor: builds and owns its object.
  static System::Ref<WidgetProxy> make(int value) {
    return System::Ref<WidgetProxy>::adopt(new WidgetProxy(Owning{}, new Widget(value)));
  }
};

class GadgetProxy : public P::DerivedProxy<GadgetProxy, Gadget, WidgetProxy> {
  TESSARY_PROXY_CLASS("DB", GadgetProxy, Gadget)

 public:
  using DerivedProxy::DerivedProxy;
};

class SettingProxy : public P::OwnedOnlyProxy<SettingProxy, Setting> {
  TESSARY_PROXY_CLASS("DB", SettingProxy, Setting)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
};

}  // namespace Widgets
