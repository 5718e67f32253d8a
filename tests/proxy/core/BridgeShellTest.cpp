/*
 * Tests the common machinery behind interface bridges with two small callback interfaces, the
 * gauge derived from the sensor. ManagedToNative wraps a managed object in a bridge; native code
 * calls a public method, which runs a protected slot, and the slot calls the managed method and
 * converts what it returns. NativeToManaged goes the other way and gets the original object back.
 * The tests keep bridges in N::Owner, because a bridge holds its managed object until it is
 * deleted. The last test does the same for a monitor, whose bridge creator is registered at run
 * time and not by a macro.
 */
#include <gtest/gtest.h>

#include <string>

#include "proxy/Caught.h"
#include "proxy/Widgets.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

// Two native callback interfaces, one derived from the other, as a host declares them, with their bridges.
namespace Norvale::Tessary::Native {

// Callers use the public methods, which forward to the protected virtual slots that a bridge
// overrides. The three slots cover a plain value, an argument filled by the callee and a pointer
// to an object.
class ISensorSource : public ReferenceableClass, public InterfaceBase {
 public:
  int poll() const { return poll_(); }
  // The source fills label with its name; a null answer leaves label alone.
  void describe(AString& label) const { describe_(label); }
  // The widget is lent, not given. From a bridge it stays readable until the next call of this
  // slot or the end of the bridge, so a caller mustn't delete or keep it.
  Widget* current() { return current_(); }

 protected:
  virtual int poll_() const = 0;
  virtual void describe_(AString& label) const = 0;
  virtual Widget* current_() = 0;
};

// Adds a slot that the base lacks, so a dynamic_cast to this type shows which bridge the converter
// chose.
class IGaugeSource : public ISensorSource {
 public:
  int range() const { return range_(); }

 protected:
  virtual int range_() const = 0;
};

}  // namespace Norvale::Tessary::Native

namespace Norvale::Tessary::Proxy {

using System::Ref;

class ISensorSourceBase : public ProxyInterfaceBase {
 public:
  virtual int Poll() = 0;
  virtual void Describe(String& label) = 0;
  virtual Ref<WidgetProxy> Current() = 0;
};
class IGaugeSourceBase : public ISensorSourceBase {
 public:
  using ManagedBase = ISensorSourceBase;
  virtual int Range() = 0;
};

// The opposite of a bridge: it gives a native source a managed face, and each method calls the
// native one through a shell, which converts arguments and results.
class ISensorSourceNativeWrapper
    : public NativeWrapperOf<ISensorSourceNativeWrapper, Native::ISensorSource, ISensorSourceBase> {
  TESSARY_PROXY_CLASS("DB", ISensorSourceNativeWrapper, ISensorSource)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  int Poll() override { return shell(this).call(&Native::ISensorSource::poll); }
  void Describe(String& label) override { shell(this).call(&Native::ISensorSource::describe, out("label", label)); }
  Ref<WidgetProxy> Current() override { return shell(this).call(&Native::ISensorSource::current); }
};
class IGaugeSourceNativeWrapper
    : public NativeWrapperOf<IGaugeSourceNativeWrapper, Native::IGaugeSource, IGaugeSourceBase> {
  TESSARY_PROXY_CLASS("DB", IGaugeSourceNativeWrapper, IGaugeSource)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  int Poll() override { return shell(this).call(&Native::ISensorSource::poll); }
  void Describe(String&) override {}
  Ref<WidgetProxy> Current() override { return nullptr; }
  int Range() override { return shell(this).call(&Native::IGaugeSource::range); }
};

// Each slot names its managed method and hands over its own signature text. The type given to call
// is the native result wanted; describe_ gives none, as its answer comes back through label.
class ISensorSourceBridge
    : public BridgeOf<ISensorSourceBridge, Native::ISensorSource, ISensorSourceBase, ISensorSourceNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", ISensorSource)

  int poll_() const override { return slot(__PRETTY_FUNCTION__).call<int>(&ISensorSourceBase::Poll); }
  void describe_(Native::AString& label) const override {
    slot(__PRETTY_FUNCTION__).call(&ISensorSourceBase::Describe, toPublic("label_toPublic", label));
  }
  Native::Widget* current_() override {
    return slot(__PRETTY_FUNCTION__).call<Native::Widget*>(&ISensorSourceBase::Current);
  }
};
// Derives from the native gauge interface and not from the sensor's bridge, so it has to override
// the inherited slots as well as range_.
class IGaugeSourceBridge
    : public BridgeOf<IGaugeSourceBridge, Native::IGaugeSource, IGaugeSourceBase, IGaugeSourceNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IGaugeSource)

  int poll_() const override { return slot(__PRETTY_FUNCTION__).call<int>(&IGaugeSourceBase::Poll); }
  void describe_(Native::AString& label) const override {
    slot(__PRETTY_FUNCTION__).call(&IGaugeSourceBase::Describe, toPublic("label_toPublic", label));
  }
  Native::Widget* current_() override {
    return slot(__PRETTY_FUNCTION__).call<Native::Widget*>(&IGaugeSourceBase::Current);
  }
  int range_() const override { return slot(__PRETTY_FUNCTION__).call<int>(&IGaugeSourceBase::Range); }
};

TESSARY_INTERFACE_CONVERTER(ISensorSource)
TESSARY_INTERFACE_CONVERTER(IGaugeSource)
// The derived interface registers first: the choice must not depend on the order.
TESSARY_REGISTER_BRIDGE(IGaugeSource)
TESSARY_REGISTER_BRIDGE(ISensorSource)

}  // namespace Norvale::Tessary::Proxy

namespace {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;
using System::String;

// Answers with different numbers (21, 5 and 100), so a slot that reached the wrong method would
// show.
class Gauge : public P::IGaugeSourceBase {
 public:
  int Poll() override { return 21; }
  void Describe(String& label) override { label = answer; }
  Ref<P::WidgetProxy> Current() override { return P::WidgetProxy::make(5); }  // the add-in keeps no reference
  int Range() override { return 100; }
  String answer = "gauge";
};

// Takes the object as the base interface even when it is a Gauge, so the converter must find the
// derived type by itself. The caller owns the result.
N::ISensorSource* sensorBridgeOf(const Ref<P::ISensorSourceBase>& source) {
  N::ISensorSource* bridge = nullptr;
  P::InternalAPITypeConverter::ManagedToNative(source, bridge, nullptr);
  return bridge;
}

}  // namespace

TEST(BridgeShell, ARequestForABaseInterfaceGetsTheMostDerivedBridge) {
  N::Owner<N::ISensorSource> bridge(sensorBridgeOf(gcnew<Gauge>()));
  auto* gauge = dynamic_cast<N::IGaugeSource*>(bridge.get());
  ASSERT_NE(gauge, nullptr) << "native code can reach the derived interface's own slots";
  EXPECT_EQ(gauge->range(), 100);
  EXPECT_EQ(bridge->poll(), 21);
}

TEST(BridgeShell, EachConversionMakesABridgeWithAHoldOfItsOwn) {
  Ref<Gauge> gauge = gcnew<Gauge>();
  N::Owner<N::ISensorSource> first(sensorBridgeOf(gauge));
  N::Owner<N::ISensorSource> second(sensorBridgeOf(gauge));
  ASSERT_NE(first.get(), second.get());
  Ref<P::ISensorSourceBase> back;
  P::InternalAPITypeConverter::NativeToManaged(second.get(), back);
  EXPECT_EQ(back.get(), static_cast<P::ISensorSourceBase*>(gauge.get())) << "the very same object";
  gauge = nullptr;
  back = nullptr;
  // Empties the first owner and so deletes its bridge. With gauge and back already null, the
  // second bridge's hold is the only one left.
  first.acquire(nullptr);
  EXPECT_EQ(second->poll(), 21) << "the other bridge still holds the object";
}

TEST(BridgeShell, ANullObjectIsHandledAsItsDescriptorSays) {
  const Ref<P::ISensorSourceBase> none;
  N::Owner<N::ISensorSource> earlier(sensorBridgeOf(gcnew<Gauge>()));
  // Borrows the pointer to have a value that isn't null at the start; the bridge still belongs to
  // earlier.
  N::ISensorSource* target = earlier.get();
  P::InternalAPITypeConverter::ManagedToNative(none, target, nullptr);
  EXPECT_EQ(target, earlier.get()) << "without a descriptor the target keeps its value";

  const P::ManagedProxyToNativeParameter allowed{P::at("f", 1, "Attach"), "source",
                                                 P::ManagedProxyToNativeOption::NullAllowed};
  P::InternalAPITypeConverter::ManagedToNative(none, target, &allowed);
  EXPECT_EQ(target, nullptr);
  // Counted after the raw target was set to null, which deleted nothing. Emptying the owner must
  // then lower the count by exactly one.
  const auto bridges = P::InterfaceBridge::liveCount();
  P::InternalAPITypeConverter::ManagedToNative(none, earlier, &allowed);
  EXPECT_FALSE(earlier) << "a null object empties an owner";
  EXPECT_EQ(P::InterfaceBridge::liveCount(), bridges - 1) << "and deletes the bridge it held";

  const P::ManagedProxyToNativeParameter forbidden{P::at("f", 1, "Attach"), "source",
                                                   P::ManagedProxyToNativeOption::NullForbidden};
  // The refusal takes the parameter name from the descriptor, but reports the converter as the
  // function at fault, not the "Attach" given to P::at.
  auto refused = caught<P::ArgumentNullExceptionProxy>(
      [&] { P::InternalAPITypeConverter::ManagedToNative(none, target, &forbidden); });
  EXPECT_EQ(refused.get_ParamName(), "source");
  EXPECT_EQ(refused.get_FunctionId().get_Name(), "APIISensorSourceProxyTypeConverter::ManagedToNative");
  EXPECT_EQ(refused.get_FunctionId().get_File(), "TessaryDBAPI/inc/APIISensorSourceProxyTypeConverter");
}

TEST(BridgeShell, OutArgumentsComeBackUnderTheirToPublicDescriptors) {
  auto source = gcnew<Gauge>();
  N::Owner<N::ISensorSource> bridge(sensorBridgeOf(source));
  // Starts with text of its own, so the first call shows an overwrite, from "unchanged" to
  // "gauge", and the second, with a null answer, shows that "gauge" stays.
  N::AString label(L"unchanged");
  bridge->describe(label);
  EXPECT_EQ(label.toUtf8(), "gauge");
  source->answer = nullptr;
  bridge->describe(label);
  EXPECT_EQ(label.toUtf8(), "gauge") << "a null out value leaves the native target as it was";
}

TEST(BridgeShell, AnObjectAHandedOutProxyHoldsStaysUntilTheSlotReturnsAgain) {
  // Widgets of other tests may still be alive, so the count is compared with this starting value
  // and not with zero.
  const int before = N::Census::alive;
  {
    N::Owner<N::ISensorSource> bridge(sensorBridgeOf(gcnew<Gauge>()));
    N::Widget* first = bridge->current();
    // Gives a dropped proxy the chance to free its widget. Gauge kept no reference, so only the
    // bridge's hold keeps the first one readable.
    System::GC::WaitForPendingFinalizers();
    EXPECT_EQ(first->getValue(), 5) << "readable although the add-in dropped its proxy";
    N::Widget* second = bridge->current();  // the first is let go now
    EXPECT_EQ(second->getValue(), 5);
  }  // and the second with the bridge
  // The last proxy is let go with the bridge, but its widget is freed only once the finalizers
  // have run.
  System::GC::WaitForPendingFinalizers();
  EXPECT_EQ(N::Census::alive, before);
}

TEST(BridgeShell, ABridgeWhoseObjectIsGoneRefusesEverySlotUnjournaled) {
  // Builds a bridge directly, since the converter makes none for a null object.
  struct Emptied : P::ISensorSourceBridge {
    explicit Emptied(const Ref<P::ISensorSourceBase>& source) : ISensorSourceBridge(source) {}
  };
  // The handle is never emptied by the library; a bridge on null stands for one whose object is gone.
  Emptied bridge{Ref<P::ISensorSourceBase>()};
  N::JournalData::clearComments();
  try {
    bridge.poll();
    FAIL() << "no exception";
  } catch (const N::InvalidExternalObjectException& e) {
    EXPECT_EQ(e.getMessage(), "The managed instance of the ISensorSource interface is not valid.");
  }
  EXPECT_TRUE(N::JournalData::comments().empty());
  EXPECT_FALSE(bridge.isInterfaceValid());
  Ref<P::ISensorSourceBase> back;
  // Converting such a bridge back gives null, not a wrapper around the bridge.
  P::InternalAPITypeConverter::NativeToManaged(static_cast<N::ISensorSource*>(&bridge), back);
  EXPECT_EQ(back, nullptr);
}

#include "tessary/proxy/values/APIDataConversionMonitorProxy.h"

namespace {

class Monitor : public P::IDataConversionMonitorBase {
 public:
  void ReportProgress(int32_t done, int32_t) override { last = done; }
  // Depends on the last report: after reportProgress(3, 10) last is 3, and 3 >= 3 asks to cancel.
  // The total plays no part.
  bool IsCancelled() override { return last >= 3; }
  int32_t last = 0;
};

// The bridge that a library which runs conversions brings for its monitors.
struct MonitorBridge : P::BridgeOf<MonitorBridge, N::IDataConversionMonitor, P::IDataConversionMonitorBase, void> {
  // Written out by hand, without the macro that the other bridges use. The void among the template
  // arguments stands where those name their native wrapper class.
  static constexpr P::BridgeInfo info{"MonitorBridge", "IDataConversionMonitor", __FILE__, "", ""};
  using BridgeOf::BridgeOf;
  void reportProgress_(int32_t done, int32_t total) override {
    slot(__PRETTY_FUNCTION__).call(&P::IDataConversionMonitorBase::ReportProgress, done, total);
  }
  bool isCancelled_() const override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&P::IDataConversionMonitorBase::IsCancelled);
  }
};

N::IDataConversionMonitor* monitorBridgeOf(const Ref<P::IDataConversionMonitorBase>& monitor) {
  // The pointer's own address serves as a start value that isn't null, so a null result proves
  // that the converter wrote it. It is never dereferenced.
  N::IDataConversionMonitor* bridge = reinterpret_cast<N::IDataConversionMonitor*>(&bridge);  // to be overwritten
  P::InternalAPITypeConverter::ManagedToNative(monitor, bridge, nullptr);
  return bridge;
}

}  // namespace

TEST(BridgeShell, AMonitorConvertsThroughWhateverCreatorAnotherLibraryRegisters) {
  auto monitor = gcnew<Monitor>();
  // What the converting library registers, once per process: a bridge of its own.
  if (!P::BridgeCreatorOf<MonitorBridge>::s_bridgeCreator) {
    // The creator is static and stays registered, so this check is made only the first time the
    // test runs in a process; a repeated run skips it.
    EXPECT_EQ(monitorBridgeOf(monitor), nullptr) << "no creator registered yet";
    P::BridgeCreatorOf<MonitorBridge>::create();
  }

  N::Owner<N::IDataConversionMonitor> bridge(monitorBridgeOf(monitor));
  ASSERT_TRUE(bridge);
  bridge->reportProgress(3, 10);
  EXPECT_EQ(monitor->last, 3);
  EXPECT_TRUE(bridge->isCancelled());
}
