#include "proxy/Widgets.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

TESSARY_REGISTER_PROXY(WidgetProxy, Widget)
TESSARY_REGISTER_PROXY(GadgetProxy, Gadget)
TESSARY_REGISTER_PROXY(GearProxy, Gear)
TESSARY_REGISTER_PROXY(ShapeProxy, Shape)
// Type-map entries alone: converters build these proxies themselves.
TESSARY_REGISTER_TYPE(PatternProxy, Pattern)
TESSARY_REGISTER_TYPE_ONLY(SettingProxy)

namespace {
Native::Widget* Widget_constructor(int value) { return constructorShell().call(construct<Native::Widget, int>, value); }
}  // namespace

int WidgetProxy::get_Value() { return shell(this).call(&Native::Widget::getValue); }
void WidgetProxy::set_Value(int value) { shell(this).call(&Native::Widget::setValue, value); }
String WidgetProxy::get_Name() { return shell(this).call(&Native::Widget::getName); }
Ref<WidgetProxy> WidgetProxy::Rename(String name) {
  return shell(this).fluent(&Native::Widget::rename, required("name", name));
}
Ref<WidgetProxy> WidgetProxy::get_Partner() { return shell(this).call(&Native::Widget::getPartner); }
void WidgetProxy::set_Partner(Ref<WidgetProxy> partner) {
  shell(this).call(&Native::Widget::setPartner, optional("partner", partner));
}
int WidgetProxy::Scale(int by) { return shell(this).call(select<int>(&Native::Widget::scale), by); }
double WidgetProxy::Scale(double by) { return shell(this).call(select<double>(&Native::Widget::scale), by); }
void WidgetProxy::Measure(Ref<ElementIdProxy>& id, String& label) {
  shell(this).call(&Native::Widget::measure, out("id", id), out("label", label));
}
int WidgetProxy::Total(String prefix, Ref<WidgetProxy> other, Ref<ElementIdProxy> id) {
  return shell(this).call(&Native::Widget::total, required("prefix", prefix), optional("other", other),
                          required("id", id));
}
Ref<WidgetProxy> WidgetProxy::Create(int value) {
  return Ref<WidgetProxy>::adopt(new WidgetProxy(Owning{}, Widget_constructor(value)));
}

int WidgetProxy::Poke() { return shell(this).call(&Native::Widget::poke); }
Ref<WidgetProxy> WidgetProxy::Touch() { return shell(this).fluent(&Native::Widget::touch); }
namespace {
// An edit scope that has nothing to undo.
struct WidgetEdit : System::Object {
  void RollBack() {}
  void Commit() {}
};
}  // namespace
void WidgetProxy::Edit(int value) {
  shell(this).callInScope(System::gcnew<WidgetEdit>(), &Native::Widget::edit, value);
}

int GadgetProxy::get_Teeth() { return shell(this).call(&Native::Gadget::getTeeth); }

}  // namespace Norvale::Tessary::Proxy
