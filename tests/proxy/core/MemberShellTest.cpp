#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <optional>

#include "proxy/Caught.h"
#include "proxy/Widgets.h"
#include "support/AllocationCounter.h"
#include "tessary/native/database/model/OptionsFamily.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

using namespace Widgets;
using System::gcnew;
using System::Ref;
using System::String;
namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;

namespace {

constexpr const char* kWidget = "Norvale::Tessary::Proxy::DB::WidgetProxy::";

}  // namespace

TEST(MemberShell, EveryMemberKindCallsItsNativeOperation) {
  N::Widget widget(4);
  auto proxy = gcnew<WidgetProxy>(&widget);

  proxy->set_Value(6);
  EXPECT_EQ(proxy->get_Value(), 6);
  EXPECT_EQ(proxy->Scale(2), 12);            // the int overload changes the widget
  EXPECT_DOUBLE_EQ(proxy->Scale(0.5), 6.0);  // the double one only computes
  EXPECT_EQ(proxy->Rename("Door"), proxy);   // fluent: the same object comes back as the receiver
  EXPECT_EQ(proxy->get_Name(), "Door");

  Ref<P::ElementIdProxy> id;
  String label;
  proxy->Measure(id, label);  // out arguments
  EXPECT_EQ(id->get_Value(), 12);
  EXPECT_EQ(label, "Door");

  N::Widget other(30);
  proxy->set_Partner(gcnew<WidgetProxy>(&other));
  EXPECT_EQ(proxy->get_Partner()->get_Value(), 30);  // a native pointer comes back as a new proxy
  EXPECT_EQ(proxy->Total("abc", proxy->get_Partner(), gcnew<P::ElementIdProxy>(100)), 3 + 30 + 100);
  proxy->set_Partner(nullptr);  // null allowed: passes as a null pointer
  EXPECT_EQ(proxy->get_Partner(), nullptr);

  auto made = WidgetProxy::Create(9);  // through a construction function
  EXPECT_TRUE(made->ownsNativeObject());
  EXPECT_EQ(made->get_Value(), 9);
  made->Dispose();
}

TEST(MemberShell, FunctionIdsNameTheMemberTheManagedWay) {
  Ref<WidgetProxy> none;
  struct Case {
    std::function<void()> call;
    std::string name;
  } cases[] = {
      {[&] { none->get_Value(); }, "Value::get"},
      {[&] { none->set_Value(1); }, "Value::set"},
      {[&] { none->Rename("x"); }, "Rename"},
      {[&] { none->Touch(); }, "Touch"},
  };
  for (const Case& c : cases) {
    auto e = caught<P::ArgumentNullExceptionProxy>(c.call);
    EXPECT_EQ(e.get_FunctionId().get_Name(), kWidget + c.name);
    EXPECT_EQ(e.get_ParamName(), "Widget") << "the public class, without Proxy";
  }
  auto derived = caught<P::ArgumentNullExceptionProxy>([] { Ref<GadgetProxy>()->get_Teeth(); });
  EXPECT_EQ(derived.get_ParamName(), "Gadget");
  auto inherited = caught<P::ArgumentNullExceptionProxy>([] { Ref<GadgetProxy>()->get_Value(); });
  EXPECT_EQ(inherited.get_ParamName(), "Widget") << "the class that declares the member";
  EXPECT_THROW(none->Edit(1), System::NullReferenceException) << "a form without the receiver check";
}

TEST(MemberShell, ReceiverIsReportedBeforeArgumentsAndArgumentsBeforeTheReceiverIsFetched) {
  auto receiverFirst = caught<P::ArgumentNullExceptionProxy>([] { Ref<WidgetProxy>()->Rename(nullptr); });
  EXPECT_EQ(receiverFirst.get_ParamName(), "Widget");

  N::Widget widget(1);
  auto proxy = gcnew<WidgetProxy>(&widget);
  auto second = caught<P::ArgumentNullExceptionProxy>([&] { proxy->Total("abc", nullptr, nullptr); });
  EXPECT_EQ(second.get_ParamName(), "id");
  EXPECT_EQ(second.get_FunctionId().get_Name(), "APIElementIdProxyTypeConverter::ManagedToNative");
  EXPECT_EQ(second.get_FunctionId().get_Line(), 41);

  proxy->Dispose();  // a dead receiver, but the null argument is still found first
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { proxy->Rename(nullptr); }).get_ParamName(), "name");
  auto dead = caught<P::InvalidObjectExceptionProxy>([&] { proxy->Rename("x"); });
  EXPECT_EQ(dead.get_Message(), "The managed object is not valid.") << "passes the handlers as itself";
}

namespace {
// Native operations that fail in each of the ways the handlers tell apart.
struct Failing {
  static int application() { throw N::InvalidOperationException(N::here(), "not in this document"); }
  static int allocation() { throw std::bad_alloc(); }
  static int integer() { throw 42; }
  static int managed() { throw System::ArgumentException("managed", "x"); }
};
}  // namespace

TEST(MemberShell, HandlersClassifyNativeFailuresFirst) {
  auto run = [](int (*op)()) {
    int result = P::shell<WidgetProxy>("Fail").call(op);
    (void)result;
  };
  auto application = caught<P::InvalidOperationExceptionProxy>([&] { run(&Failing::application); });
  EXPECT_EQ(application.get_Message(), "not in this document");
  for (auto op : {&Failing::allocation, &Failing::integer}) {
    auto internal = caught<P::InternalExceptionProxy>([&] { run(op); });
    EXPECT_EQ(internal.get_Message(), "An unidentified native exception was thrown by internal Tessary code.");
    EXPECT_EQ(internal.get_FunctionId().get_Name(), std::string(kWidget) + "Fail");
  }
  EXPECT_EQ(caught<System::ArgumentException>([&] { run(&Failing::managed); }).get_ParamName(), "x");
}

namespace {
// A construction function, file-local like every other, whose allocation fails.
N::STEPExportOptions* outOfMemory() { throw std::bad_alloc(); }
N::STEPExportOptions* STEPExportOptions_constructor() { return P::constructorShell().call(outOfMemory); }
}  // namespace

TEST(MemberShell, AConstructionFunctionNamesItsFileLocalScope) {
  auto e = caught<P::InternalExceptionProxy>([] { STEPExportOptions_constructor(); });
  EXPECT_EQ(e.get_FunctionId().get_Name(), "`anonymous-namespace'::STEPExportOptions_constructor");
  EXPECT_EQ(e.get_Message(), "An unidentified native exception was thrown by internal Tessary code.");
}

namespace {
// A native check that needs no object, behind an instance member.
struct Naming {
  static bool isGoodName(const N::AString& name) { return !name.empty(); }
};
}  // namespace

TEST(MemberShell, AnInstanceMemberOverAStaticOperationStillNeedsALiveReceiver) {
  auto isGoodName = [](const Ref<WidgetProxy>& proxy) -> bool {
    return P::shell(proxy.get(), "IsGoodName").call(&Naming::isGoodName, P::required("name", String("x")));
  };
  auto destroyed = std::make_unique<N::Widget>();
  auto borrowed = gcnew<WidgetProxy>(destroyed.get());
  EXPECT_TRUE(isGoodName(borrowed));
  destroyed.reset();
  auto disposed = WidgetProxy::make(3);
  disposed->Dispose();
  for (const Ref<WidgetProxy>& dead : {borrowed, disposed}) {
    const char* check = dead == borrowed ? "validateNativeInstance" : "validateManagedInstance";
    EXPECT_EQ(caught<P::InvalidObjectExceptionProxy>([&] { isGoodName(dead); }).get_FunctionId().get_Name(), check);
    EXPECT_EQ(caught<P::InvalidObjectExceptionProxy>([&] { dead->get_Value(); }).get_FunctionId().get_Name(), check);
  }
}

TEST(MemberShell, ADerivedProxyOfAnotherClassRaisesInsteadOfCrashing) {
  N::Widget plain;
  N::Gadget gadget;
  auto wrong = gcnew<GadgetProxy>(&gadget);
  wrong->pointAt(&plain);
  auto e = caught<P::InternalExceptionProxy>([&] { wrong->get_Teeth(); });
  EXPECT_EQ(e.get_FunctionId().get_Name(), "Norvale::Tessary::Proxy::DB::GadgetProxy::Teeth::get");
}

namespace {
// The shell's forms of a member whose native operation runs add-in code midway (Widget::midway).
struct MidCallForm {
  const char* form;
  std::function<void(Ref<WidgetProxy>&)> call;
};
const MidCallForm midCallForms[] = {
    {"call", [](Ref<WidgetProxy>& proxy) { EXPECT_EQ(proxy->Poke(), 5); }},
    {"fluent", [](Ref<WidgetProxy>& proxy) { EXPECT_NE(proxy->Touch(), nullptr); }},
    {"in a scope", [](Ref<WidgetProxy>& proxy) { proxy->Edit(8); }},
};
}  // namespace

TEST(MemberShell, AReceiverWhoseLastReferenceGoesMidCallLivesUntilTheCallEnds) {
  const int before = Census::alive;
  for (const MidCallForm& c : midCallForms) {
    SCOPED_TRACE(c.form);
    Ref<WidgetProxy> holder = WidgetProxy::make(5);
    // The add-in drops the only reference and lets the finalizers run; without the shell's hold the widget
    // would be freed here, under the native operation.
    Widget::midway = [&] {
      holder = nullptr;
      System::GC::WaitForPendingFinalizers();
    };
    c.call(holder);
    Widget::midway = nullptr;
    System::GC::WaitForPendingFinalizers();
    EXPECT_EQ(Census::alive, before) << "the widget goes once the call has ended";
  }
}

// An add-in that disposes the proxy of an object that native code is using, from inside that code's call, has
// it freed only once the call has ended, whether an application runs with room in its hospice, with a full one,
// or none runs.
TEST(MemberShell, AnObjectDisposedMidCallIsFreedWhenTheCallEnds) {
  enum class Host { HospiceWithRoom, FullHospice, NoApplication };
  for (Host host : {Host::HospiceWithRoom, Host::FullHospice, Host::NoApplication}) {
    SCOPED_TRACE(static_cast<int>(host));
    std::optional<N::TessaryApplication> app;
    if (host != Host::NoApplication) app.emplace(N::ApplicationSettings{.hospiceSlots = 4});
    const int before = Census::alive;
    for (const MidCallForm& c : midCallForms) {
      SCOPED_TRACE(c.form);
      Ref<WidgetProxy> holder = WidgetProxy::make(5);
      Widget::midway = [&] {
        if (host == Host::FullHospice) {
          auto& hospice = app->getDiscardedObjectsHospice();
          while (hospice.count() < static_cast<int32_t>(hospice.capacity())) hospice.addOne(new int(0));
        }
        holder->Dispose();
        EXPECT_EQ(Census::alive, before + 1) << "freed under the native operation";
      };
      c.call(holder);
      Widget::midway = nullptr;
      EXPECT_EQ(Census::alive, before) << "the widget goes once the call has ended";
      EXPECT_FALSE(holder->get_IsValidObject());
    }
    // Disposed outside any native operation, the object goes at once.
    Ref<WidgetProxy> plain = WidgetProxy::make(5);
    plain->Dispose();
    EXPECT_EQ(Census::alive, before);
  }
}

TEST(MemberShell, AScalarCallAllocatesNothing) {
  if (!AllocationCounter::available()) GTEST_SKIP() << "the sanitizers own the allocator";
  N::Widget widget(5), other(2);
  auto proxy = gcnew<WidgetProxy>(&widget);
  auto partner = gcnew<WidgetProxy>(&other);
  AllocationCounter::start();
  int value = proxy->get_Value();
  proxy->set_Value(value + 1);
  proxy->set_Partner(partner);  // a proxy argument
  EXPECT_EQ(AllocationCounter::count(), 0);
  EXPECT_EQ(widget.getPartner(), &other);
}
