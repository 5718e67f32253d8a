/*
 * Runs native objects through InternalAPITypeConverter in both directions and checks which side
 * owns the object afterwards. The declared type of the source picks the behaviour: plain pointer,
 * pointer to const, Owner or const Owner, which is why the tests cast so often. Targets are mostly
 * filled before a conversion, so that a null written can be told from a target left alone.
 * Ownership is checked by asking the proxy, by comparing addresses and by counting Census::alive
 * around Dispose.
 */
#include <gtest/gtest.h>

#include <memory>

#include "proxy/Widgets.h"
#include "proxy/core/convert/ConvertTestSupport.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/proxy/core/MemberShell.h"

using namespace Widgets;
using namespace ConvertTests;
using System::gcnew;
using System::Ref;
using Convert = P::InternalAPITypeConverter;

namespace {

constexpr const char* kNoRuntimeClass = "Error converting native object to API.  Unable to obtain ARuntimeClass.";

// Every test here ends with as many native objects alive as it began with: nothing leaked, nothing freed twice.
class ObjectConversion : public ::testing::Test {
 protected:
  // The count is compared with this snapshot, not with zero. TearDown runs after the test body has
  // returned, so its local objects and Owners are already destroyed by then.
  void SetUp() override { start = Census::alive; }
  void TearDown() override { EXPECT_EQ(Census::alive, start) << "a native object leaked or was deleted twice"; }
  int start = 0;
};

}  // namespace

TEST_F(ObjectConversion, NullProxyFollowsThePointerRule) {
  Widget previous;
  Ref<WidgetProxy> none;

  Widget* target = &previous;
  Convert::ManagedToNative(none, target, nullptr);
  EXPECT_EQ(target, &previous) << "no descriptor: the pointer keeps what it held";

  Convert::ManagedToNative(none, target, &kAllowed);
  EXPECT_EQ(target, nullptr) << "null allowed: the pointer becomes null";

  // The conversion above set target to null, so it is pointed at previous again; otherwise a
  // refusal that wrote null would go unnoticed.
  target = &previous;
  // The expected file and line are derived from WidgetProxy::classInfo, not written as literals,
  // so they follow the class registration.
  expectNullRefused([&] { Convert::ManagedToNative(none, target, &kForbidden); }, WidgetProxy::classInfo.file,
                    P::objectConverterId(WidgetProxy::classInfo).line, "APIWidgetProxyTypeConverter::ManagedToNative");
  EXPECT_EQ(target, &previous) << "a refused null writes nothing";

  const Shape* constTarget = nullptr;
  Shape shape;
  Convert::ManagedToNative(gcnew<ShapeProxy>(&shape), constTarget, &kForbidden);
  EXPECT_EQ(constTarget, &shape) << "a class that native code only reads goes as a pointer to const";
}

TEST_F(ObjectConversion, AProxyGivesItsOwnObjectAndADeadOneRaises) {
  Widget widget;
  auto proxy = gcnew<WidgetProxy>(&widget);
  Widget* target = nullptr;
  Convert::ManagedToNative(proxy, target, &kForbidden);
  EXPECT_EQ(target, &widget) << "no copy: the native call works on the proxy's own object";

  Sprocket sprocket;
  // target still holds &widget from the step above, so finding &sprocket proves that it was
  // written.
  Convert::ManagedToNative(gcnew<GadgetProxy>(&sprocket), target, &kForbidden);
  EXPECT_EQ(target, &sprocket) << "a proxy of a derived class passes for its base";

  // A derived proxy narrows its root's object; an object of another class narrows to null.
  N::Gadget* gadget = &sprocket;
  // kForbidden raises nothing here: it refuses a null proxy, while this proxy exists and only its
  // object fails to narrow. gadget starts at &sprocket so that the null is seen to be written.
  Convert::ManagedToNative(misclassifiedGadget(widget), gadget, &kForbidden);
  EXPECT_EQ(gadget, nullptr);

  // widget itself is still alive on the stack, so the exception below comes from the state of the
  // proxy and not from a dead object.
  proxy->Dispose();
  target = nullptr;
  caught<P::InvalidObjectExceptionProxy>([&] { Convert::ManagedToNative(proxy, target, &kForbidden); });
  EXPECT_EQ(target, nullptr);
}

TEST_F(ObjectConversion, PlainPointersBecomeProxiesOfTheObjectsOwnClass) {
  Sprocket sprocket(3);
  Widget* declared = &sprocket;
  Ref<WidgetProxy> asWidget;
  Convert::NativeToManaged(declared, asWidget);
  ASSERT_NE(asWidget, nullptr);
  EXPECT_NE(System::dynamic_ref_cast<GadgetProxy>(asWidget), nullptr) << "the nearest registered class, not Widget";
  EXPECT_FALSE(asWidget->ownsNativeObject());
  EXPECT_EQ(asWidget->getValidObject(), &sprocket);

  Widget plain;
  // The target starts with a valid GadgetProxy, so the null below is a result and not a leftover.
  // The mismatch raises no exception.
  Ref<GadgetProxy> asGadget = gcnew<GadgetProxy>(&sprocket);
  declared = &plain;
  Convert::NativeToManaged(declared, asGadget);
  EXPECT_EQ(asGadget, nullptr) << "a proxy of a class other than the one expected is taken as null";

  declared = nullptr;
  Convert::NativeToManaged(declared, asWidget);
  EXPECT_EQ(asWidget, nullptr);

  Ref<System::Object> any;
  // The source is a pointer to const, yet no copy is made: the proxy refers to sprocket itself,
  // unlike the const Setting and const Gear pointers in the next test.
  Convert::NativeToManaged(static_cast<const N::AObject*>(&sprocket), any);
  auto anyGadget = System::dynamic_ref_cast<GadgetProxy>(any);
  ASSERT_NE(anyGadget, nullptr) << "an AObject becomes whatever its class registered";
  EXPECT_FALSE(anyGadget->ownsNativeObject());
  Convert::NativeToManaged(static_cast<const N::AObject*>(nullptr), any);
  EXPECT_EQ(any, nullptr);
  // A non-null object whose conversion fails raises an exception; it is not quietly turned into
  // null like the mismatched proxy above.
  Orphan orphan;
  caught<P::InternalExceptionProxy>([&] { Convert::NativeToManaged(static_cast<const N::AObject*>(&orphan), any); });
}

TEST_F(ObjectConversion, CopiesAndClonesBelongToTheirProxies) {
  // Copies from a pointer to const: the proxy owns a copy, and later changes to the original don't show.
  Setting setting(4);
  Ref<SettingProxy> copied;
  Convert::NativeToManaged(static_cast<const Setting*>(&setting), copied);
  // Changed after the conversion on purpose: a proxy that shared the object would now read 5,
  // while the copy still reads 4.
  setting.level = 5;
  EXPECT_EQ(copied->getValidObject()->level, 4);
  EXPECT_NE(copied->getValidObject(), &setting);

  N::BevelGear bevel(12);
  Ref<GearProxy> gear;
  Convert::NativeToManaged(static_cast<const Gear*>(&bevel), gear);  // through the creator, owned
  ASSERT_NE(gear, nullptr);
  EXPECT_TRUE(gear->ownsNativeObject());
  EXPECT_NE(gear->getValidObject(), &bevel);
  EXPECT_EQ(gear->getValidObject()->teeth, 12);

  Ref<GearProxy> byReference;
  Convert::NativeToManaged(static_cast<const Gear&>(bevel), byReference);  // a reference: as the pointer
  EXPECT_TRUE(byReference->ownsNativeObject());
  // Two conversions of the same bevel give two separate copies, so both proxies can be disposed
  // below without deleting one object twice.
  EXPECT_NE(byReference->getValidObject(), gear->getValidObject());

  // Clones from a plain pointer, into an owned-only proxy.
  Pattern pattern(3);
  Ref<PatternProxy> cloned;
  Convert::NativeToManaged(&pattern, cloned);
  pattern.lines = 9;
  EXPECT_EQ(cloned->getValidObject()->lines, 3);

  // none starts as a second reference to the proxy in cloned. Nulling it must leave cloned usable,
  // because cloned is disposed further down.
  Ref<PatternProxy> none = cloned;
  Convert::NativeToManaged(static_cast<Pattern*>(nullptr), none);
  EXPECT_EQ(none, nullptr);

  // Taken after the conversions, so it includes the four copies. The originals stay alive until
  // the test returns and cancel out of the difference.
  int before = Census::alive;
  copied->Dispose();
  gear->Dispose();
  byReference->Dispose();
  cloned->Dispose();
  EXPECT_EQ(Census::alive, before - 4) << "disposing each proxy deletes its own copy";
}

TEST_F(ObjectConversion, ConstGeometryBecomesReadOnly) {
  Shape shape;
  Ref<ShapeProxy> readOnly, writable;
  // Both calls pass the same shape; only the const on the pointer decides whether the proxy is
  // read-only.
  Convert::NativeToManaged(static_cast<const Shape*>(&shape), readOnly);
  Convert::NativeToManaged(&shape, writable);
  EXPECT_TRUE(readOnly->get_IsReadOnly());
  EXPECT_FALSE(writable->get_IsReadOnly());
  EXPECT_FALSE(readOnly->ownsNativeObject()) << "read-only proxies only refer to the object";
  EXPECT_EQ(readOnly->getValidObject(), &shape);

  Convert::NativeToManaged(static_cast<const Shape*>(nullptr), readOnly);
  EXPECT_EQ(readOnly, nullptr);
}

TEST_F(ObjectConversion, AnOwnerHandsItsObjectToAnOwningProxy) {
  N::Owner<Gear> owner(new N::BevelGear(5));
  // Remembered before the conversion empties the Owner, to show that the proxy received this very
  // object and not a copy.
  Gear* object = owner.get();
  Ref<GearProxy> taken;
  Convert::NativeToManaged(owner, taken);
  EXPECT_FALSE(owner) << "the Owner is empty afterwards";
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(taken->ownsNativeObject());
  EXPECT_EQ(taken->getValidObject(), object);

  // The object is a Gadget held as a Widget. From a plain pointer the nearest registered class
  // would be chosen; from this Owner the result is a plain WidgetProxy.
  N::Owner<Widget> widgetOwner(new N::Gadget(2));
  Ref<WidgetProxy> newProxy;
  Convert::NativeToManaged(widgetOwner, newProxy);  // a new proxy of the converter's class, not the creator's
  EXPECT_FALSE(widgetOwner);
  EXPECT_EQ(System::dynamic_ref_cast<GadgetProxy>(newProxy), nullptr);
  EXPECT_TRUE(newProxy->ownsNativeObject());

  int before = Census::alive;
  // owner was emptied by the first conversion and serves here as the empty one. again starts
  // non-null so that the null shows, and taken keeps the proxy alive for its Dispose.
  Ref<GearProxy> again = taken;
  Convert::NativeToManaged(owner, again);  // an empty Owner gives null
  EXPECT_EQ(again, nullptr);
  taken->Dispose();
  newProxy->Dispose();
  EXPECT_EQ(Census::alive, before - 2) << "each owning proxy deletes its object once";
}

TEST_F(ObjectConversion, AConstOwnerKeepsItsObject) {
  N::Owner<Gear> owner(new Gear(6));
  Ref<GearProxy> borrowed;
  // std::as_const selects the borrowing conversion; the same call on the non-const owner would
  // take the gear away.
  Convert::NativeToManaged(std::as_const(owner), borrowed);
  ASSERT_TRUE(owner);
  EXPECT_FALSE(borrowed->ownsNativeObject());
  EXPECT_EQ(borrowed->getValidObject(), owner.get());
  int before = Census::alive;
  borrowed->Dispose();
  EXPECT_EQ(Census::alive, before) << "disposing a borrowing proxy deletes nothing";
}

TEST_F(ObjectConversion, AFailedLookupLeavesTheObjectWhereItWas) {
  struct Case {
    const char* what;
    Gear* object;
  } cases[] = {{"no runtime class", new N::NamelessGear(1)}, {"a chain that misses AObject", new N::StrayGear(2)}};
  for (const Case& c : cases) {
    // The Owner takes over the case's raw pointer and deletes it at the end of the iteration. This
    // works only if the failed conversion leaves the object in place, so the lookup has to succeed
    // before the Owner lets go.
    N::Owner<Gear> owner(c.object);
    Ref<GearProxy> proxy;
    auto e = caught<P::InternalExceptionProxy>([&] { Convert::NativeToManaged(owner, proxy); });
    EXPECT_EQ(e.get_Message(), kNoRuntimeClass) << c.what;
    EXPECT_EQ(owner.get(), c.object) << c.what << ": the Owner still holds the object, and deletes it";
    EXPECT_EQ(proxy, nullptr);

    // A copy whose lookup fails is freed on the way out.
    int before = Census::alive;
    // The Owner's object is in the count before and after, so an unchanged count means that the
    // temporary copy is gone.
    caught<P::InternalExceptionProxy>([&] { Convert::NativeToManaged(static_cast<const Gear*>(c.object), proxy); });
    EXPECT_EQ(Census::alive, before) << c.what;
  }
}

TEST_F(ObjectConversion, AnOwnerGivenWhatItHoldsRaisesDualOwnership) {
  // Callback interfaces reach Owners through their bridges; a plain pointer target shows the same order.
  N::Owner<Widget> owner(new Widget(1));
  Widget* held = owner.get();
  // This proxy only refers to the widget. The conversion would hand the Owner a pointer it already
  // holds, which the Owner answers with DualOwnership.
  auto same = gcnew<WidgetProxy>(held);
  EXPECT_THROW(Convert::ManagedToNative(same, owner, &kForbidden), N::DualOwnership);
  EXPECT_EQ(owner.get(), held) << "the Owner keeps holding it";

  // The same conversion inside guarded: the native exception no longer escapes as itself but
  // arrives as an InternalExceptionProxy with a general message.
  auto inMember = caught<P::InternalExceptionProxy>(
      [&] { P::guarded(P::here("Bridge"), [&] { Convert::ManagedToNative(same, owner, &kForbidden); }); });
  EXPECT_EQ(inMember.get_Message(), "An unidentified native exception was thrown by internal Tessary code.");

  Ref<WidgetProxy> none;
  caught<P::ArgumentNullExceptionProxy>([&] { Convert::ManagedToNative(none, owner, &kForbidden); });
  EXPECT_EQ(owner.get(), held);

  // A null that passes the rule empties the Owner and deletes what it held, with or without a descriptor.
  for (const P::Descriptor* descriptor : {&kAllowed, static_cast<const P::Descriptor*>(nullptr)}) {
    N::Owner<Widget> holder(new Widget(2));
    int before = Census::alive;
    Convert::ManagedToNative(none, holder, descriptor);
    EXPECT_FALSE(holder);
    EXPECT_EQ(Census::alive, before - 1);
  }
}
