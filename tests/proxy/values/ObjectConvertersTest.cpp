// The object converters of values/: what each form gives back (which proxy class, owning or not, a copy or
// the object itself, read-only or not) and what managed-to-native hands to native code.
#include <gtest/gtest.h>

#include "proxy/DynamicType.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/values/Values.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;

namespace {

// What a conversion produced, read through the proxy's own class.
struct Seen {
  // Null when the conversion gave no proxy. The other fields then keep their defaults and the two
  // functions below are empty, so calling them would throw std::bad_function_call. The tests
  // therefore check this field before they touch the rest.
  Ref<System::Object> proxy;
  // The class of the proxy that was really made, which may be more derived than the one asked for.
  // It points to a type_info that lives as long as the program, and is compared through == on the
  // type_info, not by address.
  const std::type_info* cls = nullptr;
  bool owns = false;
  bool readOnly = false;
  // The address the proxy reported when it was converted. Most checks only compare it, but the
  // FailureMessageKey case casts it back to read the key, which works while the proxy still holds
  // its object.
  const void* object = nullptr;
  // Asks the proxy anew at each call, unlike owns, readOnly and object, which are fixed when the
  // conversion is recorded. The tests need this to see a proxy go dead after its object is
  // destroyed or after it is disposed.
  std::function<bool()> valid;
  std::function<void()> dispose;

  // Goes from the plain object reference back to a typed proxy, so a case can call members that
  // this struct knows nothing about.
  template <class Proxy>
  Ref<Proxy> as() const {
    return System::dynamic_ref_cast<Proxy>(proxy);
  }
};

// Erases the proxy's type: whatever can be asked in the same way of the different proxy classes is
// copied into fields or wrapped in functions. That lets the tests keep conversions to unrelated
// classes in one table and check them with one loop.
template <class Proxy>
Seen seen(const Ref<Proxy>& proxy) {
  Seen s;
  // Must come before any call through the proxy, since the null cases pass through here as well.
  if (!proxy) return s;
  s.proxy = proxy;
  // Takes the type from the object rather than from the template argument. A curve asked for as
  // GeometryObjectProxy is recorded as CurveProxy.
  s.cls = &dynamicType(*proxy.get());
  // The requires expression tests at compile time whether this proxy class has the member, so
  // classes with and without an ownership query share this function. In the second branch a live
  // proxy counts as an owner, which holds only for classes that never merely refer.
  if constexpr (requires { proxy->ownsNativeObject(); })
    s.owns = proxy->ownsNativeObject();
  else
    s.owns = proxy->get_IsValidObject();  // an owned-only proxy owns whatever it holds
  // A proxy class without a read-only query is recorded as not read-only.
  if constexpr (requires { proxy->get_IsReadOnly(); }) s.readOnly = proxy->get_IsReadOnly();
  s.object = proxy->nativeObject();
  // The lambdas capture the reference by value, so the proxy stays alive as long as this record or
  // a copy of it does, even after the typed reference has gone out of scope.
  s.valid = [proxy] { return proxy->get_IsValidObject(); };
  s.dispose = [proxy] { proxy->Dispose(); };
  return s;
}

// Lets a case pick the pointer-to-const conversion without spelling out a cast, because overloads
// are chosen by the constness of the pointer. It only takes the address, so the argument has to
// outlive the use of the result.
template <class T>
const T* constPtr(const T& object) {
  return &object;
}

// Converts a native source the way members do, asking for a Proxy.
template <class Proxy, class Source>
Seen toManaged(Source&& source) {
  // Starts out null, so a conversion that writes nothing is seen as one that gave nothing.
  Ref<Proxy> managed;
  // Forwarding keeps the constness and the value category of the argument, and the behaviour under
  // test hangs on both: a non-const Owner gives its object away, while a const Owner keeps it and
  // only lends it.
  P::InternalAPITypeConverter::NativeToManaged(std::forward<Source>(source), managed);
  return seen(managed);
}

// Turns a point into text, so that checks on points, numbers and names can all compare strings.
std::string text(const Ref<P::XYZProxy>& p) {
  return std::to_string(p->get_X()) + "," + std::to_string(p->get_Y()) + "," + std::to_string(p->get_Z());
}
// Goes through a proxy on purpose: expected and actual values are then formatted by the same code
// and can't differ merely in how a number is written.
std::string text(N::XYZ p) { return text(gcnew<P::XYZProxy>(p.x, p.y, p.z)); }

// The three values differ in every part, so a proxy that reports the wrong one is noticed. An
// UpdaterId made from kAddIn and kUpdater must give back kUpdater, and neither the add-in's value
// nor the one its source is changed to later.
constexpr N::GUIDvalue kAddIn{0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};
constexpr N::GUIDvalue kUpdater{0x55555555, 0x6666, 0x7777, {8, 8, 8, 8, 8, 8, 8, 8}};
constexpr N::GUIDvalue kSchema{0x99999999, 0xaaaa, 0xbbbb, {0xc, 0xc, 0xc, 0xc, 0xc, 0xc, 0xc, 0xc}};

std::string text(const System::Guid& guid) { return guid.ToString().toUtf8(); }
// Uses the converter to reach the managed form, so native and managed values end up in the same
// spelling.
std::string text(const N::GUIDvalue& guid) {
  System::Guid managed;
  P::APIGUIDvalueProxyTypeConverter::NativeToManaged(guid, managed);
  return text(managed);
}

// Gives the tests a common end: work left to finalizers by proxies that nobody disposed is waited
// for before the next test starts.
class ObjectConverters : public ::testing::Test {
 protected:
  void TearDown() override { System::GC::WaitForPendingFinalizers(); }
};

// Native objects that live through one test; proxies refer to them or copy them.
struct Model {
  N::GNode node;
  // A 3-4-5 triangle: the length is the root of 9 + 16, exactly 5, and end point 1 is (3, 4, 0).
  // The last test reads both.
  N::GCurve curve{{0, 0, 0}, {3, 4, 0}};
  // Sides of 2 and 3 at a right angle give the area 6 that the last test expects.
  N::GFace face{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}};
  N::GPolyLine polyLine{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}};
  N::Geometry solid{{0, 0, 0}, {1, 2, 3}};
  N::GPoint point{{7, 8, 9}};
  N::RenderingAsset asset{L"Oak"};
  N::CurveLoop loop;
  N::ParameterValue value{2.5};
  N::ExternallyTaggedGeometryObjects tagged{N::ExternalGeometryId(L"door-7")};
  N::Pick pick{N::ElementId(5), {1, 0, 0}};
  N::Envelope envelope{0, 0, 2, 1};
  N::QTXTessaryConsumerGeometryConversionOptions options;
  // The normal is given with length 2 but is expected back as (0, 0, 1), so the plane case also
  // shows that it is brought to unit length.
  N::Plane plane{{0, 0, 3}, {0, 0, 2}};
  N::AUnits units;
  N::ESSchema schema{kSchema, L"DoorData", {L"Rating"}};
  N::ExportFontTable fonts;
  N::ExportLinetypeTable linetypes;
  N::ExportLineweightTable lineweights;
  N::ExportPatternTable patterns;

  // Values lent as pointers to const or references.
  N::Trf trf = N::Trf::translation({1, 2, 3});
  N::Outline outline{{0, 0, 0}, {1, 1, 1}};
  N::FormatOptions format{0.5};
  N::UpdaterId updater{kAddIn, kUpdater};
  // Members are initialised in the order of their declaration, so the schema has to stay above the
  // entity that is built from it.
  N::ESEntity entity{schema};
  N::KelmTypeId quantity{L"quantity:length"};
  N::ExternalGeometryId externalId{L"door-7"};
  N::FailureMessageKey key{12};
  N::DocumentVersion version{kUpdater, 3};
  N::ViewDisplayBackground background{N::AColor{0x0000FF}};
  N::ViewDisplayDepthCueing depthCueing;
  N::ViewDisplayModel modelDisplay;
  N::ViewDisplaySketchyLines sketchy;

  // Fills the containers once every member exists. Adding a curve and a point makes the count of
  // tagged objects 2, and the units get the accuracy 0.5 for "quantity:length" and nothing for
  // other quantities. Several expected values below depend on these numbers.
  Model() {
    loop.append(curve);
    tagged.add(curve);
    tagged.add(point);
    units.setFormatOptions(quantity, format);
  }
};

}  // namespace

// Shows that the proxy class follows the real class of the native object and not the pointer's
// static type, and that constness of the pointer turns into a read-only proxy. The proxies made
// here refer to members of the model, so they must neither copy nor own them.
TEST_F(ObjectConverters, CreatorGivesTheMostDerivedRegisteredProxyThatRefersToTheObject) {
  Model m;
  // The same curve seen through its const root class. It must give a CurveProxy at the same
  // address as the non-const case and differ only in being read-only.
  const N::GNode* constNode = &m.curve;
  struct Case {
    const char* name;
    // A function rather than a finished result, so the conversion runs inside the loop, where the
    // trace names the case.
    std::function<Seen()> convert;
    const std::type_info& cls;
    const void* object;
    bool readOnly;
  } cases[] = {
      {"GCurve as GNode", [&] { return toManaged<P::GeometryObjectProxy>(static_cast<N::GNode*>(&m.curve)); },
       typeid(P::CurveProxy), &m.curve, false},
      {"GCurve as const GNode", [&] { return toManaged<P::GeometryObjectProxy>(constNode); }, typeid(P::CurveProxy),
       &m.curve, true},
      {"GFace as GNode", [&] { return toManaged<P::GeometryObjectProxy>(static_cast<N::GNode*>(&m.face)); },
       typeid(P::FaceProxy), &m.face, false},
      {"GPolyLine as const GNode",
       [&] { return toManaged<P::GeometryObjectProxy>(static_cast<const N::GNode*>(&m.polyLine)); },
       typeid(P::PolyLineProxy), &m.polyLine, true},
      {"Geometry as GNode", [&] { return toManaged<P::GeometryObjectProxy>(static_cast<N::GNode*>(&m.solid)); },
       typeid(P::SolidProxy), &m.solid, false},
      {"GPoint as const GNode",
       [&] { return toManaged<P::GeometryObjectProxy>(static_cast<const N::GNode*>(&m.point)); }, typeid(P::PointProxy),
       &m.point, true},
      {"GNode itself", [&] { return toManaged<P::GeometryObjectProxy>(&m.node); }, typeid(P::GeometryObjectProxy),
       &m.node, false},
      {"GCurve as GNode, asked for as a curve",
       [&] { return toManaged<P::CurveProxy>(static_cast<N::GNode*>(&m.curve)); }, typeid(P::CurveProxy), &m.curve,
       false},
      {"GCurve", [&] { return toManaged<P::CurveProxy>(&m.curve); }, typeid(P::CurveProxy), &m.curve, false},
      {"const GCurve", [&] { return toManaged<P::CurveProxy>(static_cast<const N::GCurve*>(&m.curve)); },
       typeid(P::CurveProxy), &m.curve, true},
      {"RenderingAsset", [&] { return toManaged<P::AssetProxy>(&m.asset); }, typeid(P::AssetProxy), &m.asset, false},
      {"const RenderingAsset",
       [&] { return toManaged<P::AssetProxy>(static_cast<const N::RenderingAsset*>(&m.asset)); }, typeid(P::AssetProxy),
       &m.asset, true},
      {"CurveLoop", [&] { return toManaged<P::CurveLoopProxy>(&m.loop); }, typeid(P::CurveLoopProxy), &m.loop, false},
      {"ParameterValue", [&] { return toManaged<P::ParameterValueProxy>(&m.value); }, typeid(P::ParameterValueProxy),
       &m.value, false},
      {"tagged objects seen as their base",
       [&] {
         // The cast to the base decides the outcome. As a base pointer the object is referred to,
         // whereas a pointer to the derived class gives a proxy of a clone, as a later test shows.
         return toManaged<P::ExternallyTaggedGeometryObjectProxy>(
             static_cast<N::ExternallyTaggedGeometryBase*>(&m.tagged));
       },
       typeid(P::ExternallyTaggedGeometryObjectProxy), &m.tagged, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seen s = c.convert();
    // Has to be an ASSERT: cls is a null pointer when there is no proxy, and the next line
    // dereferences it.
    ASSERT_NE(s.proxy, nullptr);
    EXPECT_EQ(*s.cls, c.cls);
    EXPECT_FALSE(s.owns);
    EXPECT_EQ(s.object, c.object) << "the object itself, not a copy";
    EXPECT_EQ(s.readOnly, c.readOnly);
  }
}

// Checks that a proxy which only refers to an object notices when native code destroys it. Nothing
// tells the proxy about the deletion; it is simply asked before and after. Without this, an add-in
// that kept a proxy too long would reach freed memory.
TEST_F(ObjectConverters, ProxiesThatDontOwnReadDeadOnceTheObjectIsGone) {
  // Each case makes an object of its own, converts it, and says how to destroy it.
  using Kill = std::function<void()>;
  struct Case {
    const char* name;
    // The conversion creates the object, so only it can say how to destroy it. It hands that back
    // through the parameter, and the loop decides when the destruction happens.
    std::function<Seen(Kill&)> convert;
  } cases[] = {
      {"Pick, new proxy",
       [](Kill& kill) {
         auto* pick = new N::Pick(N::ElementId(3));
         kill = [pick] { delete pick; };
         return toManaged<P::ReferenceProxy>(pick);
       }},
      {"Pick in a const Owner",
       [](Kill& kill) {
         // The Owner lives in a shared_ptr because both this function and the kill function need
         // it, and because std::function demands captures that can be copied.
         auto owner = std::make_shared<N::Owner<N::Pick>>(new N::Pick(N::ElementId(4)));
         // as_const selects the form that lends. Passed as non-const, the Owner would be emptied
         // and there would be nothing left for it to destroy.
         Seen s = toManaged<P::ReferenceProxy>(std::as_const(*owner));
         EXPECT_EQ(s.object, owner->get()) << "the Owner keeps its object";
         kill = [owner] { owner->destroy(); };
         return s;
       }},
      {"Envelope",
       [](Kill& kill) {
         auto* envelope = new N::Envelope(0, 0, 1, 1);
         kill = [envelope] { delete envelope; };
         return toManaged<P::BoundingBoxUVProxy>(envelope);
       }},
      {"conversion options",
       [](Kill& kill) {
         auto* options = new N::QTXTessaryConsumerGeometryConversionOptions;
         kill = [options] { delete options; };
         return toManaged<P::GeometryConversionOptionsProxy>(options);
       }},
      {"const GCurve through the creator",
       [](Kill& kill) {
         // The pointer is kept as GCurve* for the deletion, while the conversion sees only a const
         // GNode*. Being read-only doesn't excuse the proxy from noticing that its object is gone.
         auto* curve = new N::GCurve({0, 0, 0}, {1, 0, 0});
         kill = [curve] { delete curve; };
         return toManaged<P::GeometryObjectProxy>(static_cast<const N::GNode*>(curve));
       }},
      {"CurveLoop through the creator",
       [](Kill& kill) {
         auto* loop = new N::CurveLoop;
         kill = [loop] { delete loop; };
         return toManaged<P::CurveLoopProxy>(loop);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kill kill;
    Seen s = c.convert(kill);
    ASSERT_NE(s.proxy, nullptr);
    EXPECT_FALSE(s.owns);
    // The check before the kill matters: a proxy that was dead from the start would otherwise pass
    // the check after it.
    EXPECT_TRUE(s.valid());
    kill();
    EXPECT_FALSE(s.valid());
  }
  // Disposing a proxy that refers to an object leaves the object alone.
  N::Owner<N::Pick> owner(new N::Pick(N::ElementId(6)));
  // The opposite direction: here the proxy goes first and the object stays. Reading the element id
  // 6 afterwards goes through the Owner to an object that has to be still alive.
  toManaged<P::ReferenceProxy>(std::as_const(owner)).dispose();
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->getElementId(), N::ElementId(6));
}

namespace {

// An object handed over in an Owner<T>; alive reads whether it still exists, where a weak link can tell.
struct Handed {
  Seen seen;
  // The raw address, noted before the handover and compared with what the proxy holds.
  const void* held = nullptr;
  bool emptied = false;
  // Stays empty for classes that don't derive from ReferenceableClass, since no weak link can be
  // made to them. Test it for being set before calling it.
  std::function<bool()> alive;
};

// T is the class the Owner is declared with and Held is the class really created. They differ in
// the case of a GCurve inside an Owner of GNode, where the proxy must still come out as a
// CurveProxy.
template <class Proxy, class T, class Held>
Handed handOver(Held* object) {
  Handed out;
  out.held = object;
  if constexpr (std::is_base_of_v<N::ReferenceableClass, Held>) {
    // The link has to be made before the handover, while the object is certain to exist. It
    // doesn't keep the object alive, so a null from it later means the object was deleted. The
    // shared_ptr makes the lambda copyable, as std::function requires.
    auto link = std::make_shared<N::WeakPointer<Held>>(object);
    out.alive = [link] { return link->ptr() != nullptr; };
  }
  // A named, non-const Owner, so that the conversion that takes the object away is the one chosen.
  N::Owner<T> owner(object);
  out.seen = toManaged<Proxy>(owner);
  // Read after the conversion and before the local Owner disappears, as afterwards nobody could
  // tell whether it had been emptied.
  out.emptied = !owner;
  return out;
}

}  // namespace

// Follows ownership from end to end: the Owner ends up empty, the proxy holds the very same object
// and says it owns it, and disposing the proxy makes it invalid. Were the Owner not emptied, two
// owners would delete one object. The first group of cases makes its proxy directly, and the
// second goes through the creator that belongs to the object's class.
TEST_F(ObjectConverters, AnOwnerHandsItsObjectToAProxyThatOwnsIt) {
  struct Case {
    const char* name;
    std::function<Handed()> convert;
    const std::type_info& cls;
  } cases[] = {
      // Into a new proxy.
      {"Trf", [] { return handOver<P::TransformProxy, N::Trf>(new N::Trf); }, typeid(P::TransformProxy)},
      {"Outline",
       [] {
         return handOver<P::OutlineProxy, N::Outline>(new N::Outline({0, 0, 0}, {1, 1, 1}));
       },
       typeid(P::OutlineProxy)},
      {"Pick", [] { return handOver<P::ReferenceProxy, N::Pick>(new N::Pick(N::ElementId(1))); },
       typeid(P::ReferenceProxy)},
      {"BoundedSpace",
       [] {
         return handOver<P::BoundingBoxXYZProxy, N::BoundedSpace>(new N::BoundedSpace({0, 0, 0}, {1, 1, 1}));
       },
       typeid(P::BoundingBoxXYZProxy)},
      {"FillPattern", [] { return handOver<P::FillPatternProxy, N::FillPattern>(new N::FillPattern(L"Hatch")); },
       typeid(P::FillPatternProxy)},
      {"LinePattern", [] { return handOver<P::LinePatternProxy, N::LinePattern>(new N::LinePattern(L"Dash")); },
       typeid(P::LinePatternProxy)},
      {"ExportLayerTable",
       [] { return handOver<P::ExportLayerTableProxy, N::ExportLayerTable>(new N::ExportLayerTable); },
       typeid(P::ExportLayerTableProxy)},
      // Through the creator.
      {"GCurve in an Owner of GNode",
       [] {
         // The proxy asked for is the root class and the Owner knows only GNode, yet the curve's
         // own proxy class is expected.
         return handOver<P::GeometryObjectProxy, N::GNode>(new N::GCurve({0, 0, 0}, {1, 0, 0}));
       },
       typeid(P::CurveProxy)},
      {"CurveLoop", [] { return handOver<P::CurveLoopProxy, N::CurveLoop>(new N::CurveLoop); },
       typeid(P::CurveLoopProxy)},
      {"ParameterValue", [] { return handOver<P::ParameterValueProxy, N::ParameterValue>(new N::ParameterValue(1)); },
       typeid(P::ParameterValueProxy)},
      {"Blob",
       [] {
         return handOver<P::BlobProxy, N::Blob>(new N::Blob({1, 2, 3}));
       },
       typeid(P::BlobProxy)},
      {"ExportFontTable", [] { return handOver<P::ExportFontTableProxy, N::ExportFontTable>(new N::ExportFontTable); },
       typeid(P::ExportFontTableProxy)},
      {"ExportLinetypeTable",
       [] { return handOver<P::ExportLinetypeTableProxy, N::ExportLinetypeTable>(new N::ExportLinetypeTable); },
       typeid(P::ExportLinetypeTableProxy)},
      {"ExportLineweightTable",
       [] { return handOver<P::ExportLineweightTableProxy, N::ExportLineweightTable>(new N::ExportLineweightTable); },
       typeid(P::ExportLineweightTableProxy)},
      {"ExportPatternTable",
       [] { return handOver<P::ExportPatternTableProxy, N::ExportPatternTable>(new N::ExportPatternTable); },
       typeid(P::ExportPatternTableProxy)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Handed h = c.convert();
    ASSERT_NE(h.seen.proxy, nullptr);
    EXPECT_TRUE(h.emptied);
    EXPECT_EQ(*h.seen.cls, c.cls);
    EXPECT_TRUE(h.seen.owns);
    // Only addresses are compared, so this would work even if the object no longer existed.
    EXPECT_EQ(h.seen.object, h.held) << "the object that was in the Owner, not a copy";
    h.seen.dispose();
    EXPECT_FALSE(h.seen.valid());
    // Asks whether the function is set, not whether the object lives. For classes without a weak
    // link, the proxy turning invalid is the only evidence there is.
    if (h.alive) {
      EXPECT_FALSE(h.alive()) << "disposing the proxy deletes the object";
    }
  }
}

namespace {

// A value that a proxy should hold as its own: converted, then the source changes (and, where the proxy
// can be changed, the proxy changes) and neither change reaches the other side.
struct ValueCase {
  const char* name;
  std::function<Seen()> convert;
  const std::type_info& cls;
  // Used only to show that the proxy's object lies elsewhere.
  const void* source;
  std::function<std::string(const Seen&)> readProxy;
  // Must really alter what readProxy would report if both sides shared one object, or the case
  // proves nothing.
  std::function<void()> changeSource;
  std::string expected;                                    // what the proxy reads, before and after
  std::function<void(const Seen&)> changeProxy = nullptr;  // optional
  // Required whenever changeProxy is given, because the check then calls it without testing it.
  // Without changeProxy it may stay null.
  std::function<std::string()> readSource = nullptr;
};

// Runs one case in a fixed order: convert, read, change the source, read again, then change the
// proxy and read the source. With the display model's transparency: both start at 0, the source
// goes to 40 and the proxy still reads 0, then the proxy goes to 70 and the source still reads 40.
void checkIndependent(const ValueCase& c) {
  SCOPED_TRACE(c.name);
  // Kept so that the end of the check can tell whether changeSource had any effect.
  std::string sourceBefore = c.readSource ? c.readSource() : "";
  Seen s = c.convert();
  // Inside this helper ASSERT returns only from the helper, so the calling loop carries on with
  // the next case.
  ASSERT_NE(s.proxy, nullptr);
  EXPECT_EQ(*s.cls, c.cls);
  EXPECT_TRUE(s.owns);
  EXPECT_NE(s.object, c.source) << "a copy, not the source";
  // The first read shows that the value was carried over at all; the one after the change shows
  // that it was a copy.
  EXPECT_EQ(c.readProxy(s), c.expected);
  c.changeSource();
  EXPECT_EQ(c.readProxy(s), c.expected) << "the source changed under the proxy";
  if (c.changeProxy) {
    // Taken after changeSource has run, so the comparison below isolates what the proxy's change
    // does.
    std::string sourceNow = c.readSource();
    c.changeProxy(s);
    EXPECT_EQ(c.readSource(), sourceNow) << "the proxy's change reached the source";
    // Guards the case itself: if changeSource left the source as it was, the earlier independence
    // check would have passed for nothing.
    EXPECT_NE(sourceNow, sourceBefore) << "the case changes nothing";
  }
  s.dispose();
}

}  // namespace

// A pointer to const or a const reference comes with no promise about how long the object lives or
// whether it will change, so the proxy must own a copy. Both routes are covered, new proxies as
// well as those made through the creator.
TEST_F(ObjectConverters, APointerToConstOrAReferenceGivesAProxyOfACopy) {
  Model m;
  const N::KelmTypeId otherQuantity(L"quantity:angle");
  N::KelmTypeId area(L"quantity:area");  // each source serves one case: the cases change them
  N::ExternalGeometryId wall(L"wall-1");
  // The order matters because the model is shared. The cases for FormatOptions and KelmTypeId
  // change m.format and m.quantity before the AUnits case runs, and that case still expects 0.5.
  // It passes because the units keep a format of their own, set when the model was built.
  ValueCase cases[] = {
      {"Trf", [&] { return toManaged<P::TransformProxy>(constPtr(m.trf)); }, typeid(P::TransformProxy), &m.trf,
       [](const Seen& s) { return text(s.as<P::TransformProxy>()->OfPoint(gcnew<P::XYZProxy>(1, 1, 1))); },
       [&] {
         // A proxy sharing the source would now map (1, 1, 1) to itself instead of to (2, 3, 4).
         m.trf.setOrigin({0, 0, 0});
       },
       text(N::XYZ{2, 3, 4}), [](const Seen& s) { s.as<P::TransformProxy>()->set_Origin(gcnew<P::XYZProxy>(9, 9, 9)); },
       [&] { return text(m.trf.getOrigin()); }},
      {"Outline", [&] { return toManaged<P::OutlineProxy>(constPtr(m.outline)); }, typeid(P::OutlineProxy), &m.outline,
       [](const Seen& s) { return text(s.as<P::OutlineProxy>()->get_MaximumPoint()); },
       [&] {
         m.outline.setMaximumPoint({5, 5, 5});
       },
       text(N::XYZ{1, 1, 1})},
      {"FormatOptions", [&] { return toManaged<P::FormatOptionsProxy>(constPtr(m.format)); },
       typeid(P::FormatOptionsProxy), &m.format,
       [](const Seen& s) { return std::to_string(s.as<P::FormatOptionsProxy>()->get_Accuracy()); },
       [&] { m.format = N::FormatOptions(0.25); }, std::to_string(0.5)},
      {"UpdaterId", [&] { return toManaged<P::UpdaterIdProxy>(constPtr(m.updater)); }, typeid(P::UpdaterIdProxy),
       &m.updater, [](const Seen& s) { return text(s.as<P::UpdaterIdProxy>()->GetGUID()); },
       [&] { m.updater = N::UpdaterId(kAddIn, kSchema); }, text(kUpdater)},
      {"ESEntity", [&] { return toManaged<P::EntityProxy>(constPtr(m.entity)); }, typeid(P::EntityProxy), &m.entity,
       [](const Seen& s) { return text(s.as<P::EntityProxy>()->get_SchemaGUID()); }, [&] { m.entity = N::ESEntity(); },
       text(kSchema)},
      {"KelmTypeId", [&] { return toManaged<P::KelmTypeIdProxy>(constPtr(m.quantity)); }, typeid(P::KelmTypeIdProxy),
       &m.quantity, [](const Seen& s) { return s.as<P::KelmTypeIdProxy>()->get_TypeId().toUtf8(); },
       [&] { m.quantity = otherQuantity; }, "quantity:length"},
      {"KelmTypeId by reference", [&] { return toManaged<P::KelmTypeIdProxy>(std::as_const(area)); },
       typeid(P::KelmTypeIdProxy), &area,
       [](const Seen& s) { return s.as<P::KelmTypeIdProxy>()->get_TypeId().toUtf8(); }, [&] { area = otherQuantity; },
       "quantity:area"},
      {"ExternalGeometryId", [&] { return toManaged<P::ExternalGeometryIdProxy>(constPtr(m.externalId)); },
       typeid(P::ExternalGeometryIdProxy), &m.externalId,
       [](const Seen& s) { return s.as<P::ExternalGeometryIdProxy>()->ToString().toUtf8(); },
       [&] { m.externalId = N::ExternalGeometryId(L"window-2"); }, "door-7"},
      {"ExternalGeometryId by reference", [&] { return toManaged<P::ExternalGeometryIdProxy>(std::as_const(wall)); },
       typeid(P::ExternalGeometryIdProxy), &wall,
       [](const Seen& s) { return s.as<P::ExternalGeometryIdProxy>()->ToString().toUtf8(); },
       [&] { wall = N::ExternalGeometryId(L"window-2"); }, "wall-1"},
      {"FailureMessageKey", [&] { return toManaged<P::FailureMessageKeyProxy>(constPtr(m.key)); },
       typeid(P::FailureMessageKeyProxy), &m.key,
       [](const Seen& s) { return std::to_string(static_cast<const N::FailureMessageKey*>(s.object)->getKey()); },
       [&] { m.key = N::FailureMessageKey(13); }, "12"},
      // Through the creator.
      {"AUnits", [&] { return toManaged<P::UnitsProxy>(constPtr(m.units)); }, typeid(P::UnitsProxy), &m.units,
       [&](const Seen& s) {
         // Builds the id anew instead of using m.quantity, which an earlier case in this table has
         // already changed to "quantity:angle".
         auto quantity = gcnew<P::KelmTypeIdProxy>(new N::KelmTypeId(L"quantity:length"));
         return std::to_string(s.as<P::UnitsProxy>()->GetFormatOptions(quantity)->get_Accuracy());
       },
       [&] { m.units.setFormatOptions(N::KelmTypeId(L"quantity:length"), N::FormatOptions(0.125)); },
       std::to_string(0.5),
       [](const Seen& s) {
         auto quantity = gcnew<P::KelmTypeIdProxy>(new N::KelmTypeId(L"quantity:length"));
         // Three accuracies are in play: the proxy starts from the copied 0.5, the source has
         // moved on to 0.125, and this sets the proxy to 3. The source must still read 0.125
         // afterwards.
         s.as<P::UnitsProxy>()->SetFormatOptions(quantity, gcnew<P::FormatOptionsProxy>(new N::FormatOptions(3)));
       },
       [&] { return std::to_string(m.units.getFormatOptions(N::KelmTypeId(L"quantity:length"))->getAccuracy()); }},
      {"Plane", [&] { return toManaged<P::PlaneProxy>(constPtr(m.plane)); }, typeid(P::PlaneProxy), &m.plane,
       [](const Seen& s) { return text(s.as<P::PlaneProxy>()->get_Origin()); },
       [&] {
         // Changes the origin and leaves the normal alone, which is what lets the next case use
         // the same plane.
         m.plane.setOrigin({1, 1, 1});
       },
       text(N::XYZ{0, 0, 3})},
      {"Plane by reference", [&] { return toManaged<P::PlaneProxy>(std::as_const(m.plane)); }, typeid(P::PlaneProxy),
       &m.plane, [](const Seen& s) { return text(s.as<P::PlaneProxy>()->get_Normal()); },
       [&] {
         // This case reads the normal, because the case before it has already moved the origin.
         // Replacing the whole plane turns the source's normal to (1, 0, 0), while the proxy must
         // keep (0, 0, 1).
         m.plane = N::Plane({0, 0, 0}, {1, 0, 0});
       },
       text(N::XYZ{0, 0, 1})},
  };
  for (const ValueCase& c : cases) checkIndependent(c);
}

// For these classes even a pointer to a non-const object gives an independent proxy, unlike the
// curve or the pick, where the same kind of pointer gives a proxy that refers. An add-in's changes
// to such a proxy therefore don't reach the native object.
TEST_F(ObjectConverters, APlainPointerToACloneClassGivesAProxyOfAClone) {
  Model m;
  // The colours, traced: the source starts at 0x0000FF, which is 255, and goes to 0x00FF00, which
  // is 65280, while the proxy still reads 255. The proxy is then set to 0xFF0000 and the source
  // must stay at 65280.
  ValueCase cases[] = {
      {"DocumentVersion", [&] { return toManaged<P::DocumentVersionProxy>(&m.version); },
       typeid(P::DocumentVersionProxy), &m.version,
       [](const Seen& s) {
         // Joins both values into one string, so a change to either the GUID or the number of
         // saves breaks the comparison with the expected text ending in "/3".
         auto version = s.as<P::DocumentVersionProxy>();
         return text(version->get_VersionGUID()) + "/" + std::to_string(version->get_NumberOfSaves());
       },
       [&] { m.version.saved(kSchema); }, text(kUpdater) + "/3"},
      {"tagged objects", [&] { return toManaged<P::ExternallyTaggedNonBRepsProxy>(&m.tagged); },
       typeid(P::ExternallyTaggedNonBRepsProxy), &m.tagged,
       [](const Seen& s) { return std::to_string(s.as<P::ExternallyTaggedNonBRepsProxy>()->get_Count()); },
       [&] { m.tagged.add(m.face); }, "2"},
      {"ViewDisplayBackground", [&] { return toManaged<P::ViewDisplayBackgroundProxy>(&m.background); },
       typeid(P::ViewDisplayBackgroundProxy), &m.background,
       [](const Seen& s) { return std::to_string(s.as<P::ViewDisplayBackgroundProxy>()->get_Color()->getAColor()); },
       [&] { m.background.setColor({0x00FF00}); }, std::to_string(0x0000FF),
       [](const Seen& s) { s.as<P::ViewDisplayBackgroundProxy>()->set_Color(gcnew<P::ColorProxy>(0xFF0000u)); },
       [&] { return std::to_string(m.background.getColor().value); }},
      {"ViewDisplayDepthCueing", [&] { return toManaged<P::ViewDisplayDepthCueingProxy>(&m.depthCueing); },
       typeid(P::ViewDisplayDepthCueingProxy), &m.depthCueing,
       [](const Seen& s) { return std::to_string(s.as<P::ViewDisplayDepthCueingProxy>()->get_EnableDepthCueing()); },
       [&] { m.depthCueing.setEnableDepthCueing(true); }, "0",
       [](const Seen& s) { s.as<P::ViewDisplayDepthCueingProxy>()->set_EnableDepthCueing(false); },
       [&] { return std::to_string(m.depthCueing.getEnableDepthCueing()); }},
      {"ViewDisplayModel", [&] { return toManaged<P::ViewDisplayModelProxy>(&m.modelDisplay); },
       typeid(P::ViewDisplayModelProxy), &m.modelDisplay,
       [](const Seen& s) { return std::to_string(s.as<P::ViewDisplayModelProxy>()->get_Transparency()); },
       [&] { m.modelDisplay.setTransparency(40); }, "0",
       [](const Seen& s) { s.as<P::ViewDisplayModelProxy>()->set_Transparency(70); },
       [&] { return std::to_string(m.modelDisplay.getTransparency()); }},
      {"ViewDisplaySketchyLines", [&] { return toManaged<P::ViewDisplaySketchyLinesProxy>(&m.sketchy); },
       typeid(P::ViewDisplaySketchyLinesProxy), &m.sketchy,
       [](const Seen& s) { return std::to_string(s.as<P::ViewDisplaySketchyLinesProxy>()->get_Jitter()); },
       [&] { m.sketchy.setJitter(5); }, "0",
       [](const Seen& s) { s.as<P::ViewDisplaySketchyLinesProxy>()->set_Jitter(9); },
       [&] { return std::to_string(m.sketchy.getJitter()); }},
  };
  for (const ValueCase& c : cases) checkIndependent(c);
}

// Two different reasons lead to null here: there is no native object, or there is one but its
// proxy isn't of the class asked for. In the second group a face asked for as a curve must give
// null and not a wrongly typed proxy or an exception.
TEST_F(ObjectConverters, NullSourcesAndProxiesOfAnotherClassGiveNull) {
  Model m;
  N::Owner<N::GNode> emptyNode;
  N::Owner<N::Trf> emptyTrf;
  // Const, so that it takes the lending form; the two Owners above take the form that hands over.
  const N::Owner<N::Pick> emptyPick;
  // A typed null. A bare nullptr has no pointee type by which a conversion could be chosen.
  N::GNode* noNode = nullptr;
  struct Case {
    const char* name;
    std::function<Seen()> convert;
  } cases[] = {
      {"GNode", [&] { return toManaged<P::GeometryObjectProxy>(noNode); }},
      {"const GNode", [&] { return toManaged<P::GeometryObjectProxy>(static_cast<const N::GNode*>(nullptr)); }},
      {"empty Owner through the creator", [&] { return toManaged<P::GeometryObjectProxy>(emptyNode); }},
      {"empty Owner into a new proxy", [&] { return toManaged<P::TransformProxy>(emptyTrf); }},
      {"empty const Owner", [&] { return toManaged<P::ReferenceProxy>(emptyPick); }},
      {"Pick", [&] { return toManaged<P::ReferenceProxy>(static_cast<N::Pick*>(nullptr)); }},
      {"copy", [&] { return toManaged<P::TransformProxy>(static_cast<const N::Trf*>(nullptr)); }},
      {"copy through the creator", [&] { return toManaged<P::PlaneProxy>(static_cast<const N::Plane*>(nullptr)); }},
      {"clone", [&] { return toManaged<P::DocumentVersionProxy>(static_cast<N::DocumentVersion*>(nullptr)); }},
      {"GFace as GNode, asked for as a curve",
       [&] { return toManaged<P::CurveProxy>(static_cast<N::GNode*>(&m.face)); }},
      {"const GPoint as GNode, asked for as a face",
       [&] { return toManaged<P::FaceProxy>(static_cast<const N::GNode*>(&m.point)); }},
  };
  // The proxy is the only field read, since the others mean nothing for a null result.
  for (const Case& c : cases) EXPECT_EQ(c.convert().proxy, nullptr) << c.name;
}

namespace {

// Stands at namespace scope because the conversions receive it by address and every lend call
// shares it. The proxies lent with it are real ones, so its rule against null doesn't come into
// play.
const P::Descriptor kRequired(P::FunctionId{"test", 1, "Test", "Member"}, "object",
                              P::ManagedProxyToNativeOption::NullForbidden);

// Lends the proxy's object to native code as a Target*; gives what native code got and what the proxy holds.
template <class Target, class Proxy>
std::pair<const void*, const void*> lend(const Ref<Proxy>& proxy) {
  // Starts as null, so a conversion that leaves the target alone is caught by the null check in
  // the test.
  Target* target = nullptr;
  P::InternalAPITypeConverter::ManagedToNative(proxy, target, &kRequired);
  // Has to be read before the proxy is disposed, as afterwards the proxy has no object to report.
  const void* own = proxy->nativeObject();
  // Deletes the object if the proxy owns it. The pair returned may thus hold addresses of
  // something already gone; they may be compared but not dereferenced.
  proxy->Dispose();
  return {target, own};
}

// For proxy classes whose constructor takes an ownership flag. It makes the proxy responsible for
// the object, so the object passed in must come from new and have no other owner.
template <class Proxy, class T>
Ref<Proxy> owning(T* object) {
  return gcnew<Proxy>(object, true);
}

}  // namespace

// Native code must work on the object the proxy holds, not on a copy, or what it writes would be
// lost to the add-in. Each case converts a proxy to a native pointer and compares the two
// addresses.
TEST_F(ObjectConverters, ManagedToNativeLendsTheProxysOwnObject) {
  Model m;
  using Lent = std::pair<const void*, const void*>;
  struct Case {
    const char* name;
    // Each lend call disposes its proxy. That is why proxies that own are given something newly
    // made or copied, such as m.trf.copy(), while those that refer may be given a member of the
    // model by address. An owning proxy over a member would try to delete part of the model.
    std::function<Lent()> lend;
  } cases[] = {
      {"GNode", [&] { return lend<N::GNode>(gcnew<P::GeometryObjectProxy>(&m.node)); }},
      {"const GNode", [&] { return lend<const N::GNode>(gcnew<P::GeometryObjectProxy>(&m.curve)); }},
      {"const GCurve", [&] { return lend<const N::GCurve>(gcnew<P::CurveProxy>(&m.curve)); }},
      {"const GFace", [&] { return lend<const N::GFace>(gcnew<P::FaceProxy>(&m.face)); }},
      {"const GPolyLine", [&] { return lend<const N::GPolyLine>(gcnew<P::PolyLineProxy>(&m.polyLine)); }},
      {"const Geometry", [&] { return lend<const N::Geometry>(gcnew<P::SolidProxy>(&m.solid)); }},
      {"GPoint", [&] { return lend<N::GPoint>(gcnew<P::PointProxy>(&m.point)); }},
      {"ShapeBuilder", [&] { return lend<N::ShapeBuilder>(gcnew<P::ShapeBuilderProxy>(new N::ShapeBuilder)); }},
      {"Pick", [&] { return lend<N::Pick>(gcnew<P::ReferenceProxy>(&m.pick)); }},
      {"const Pick", [&] { return lend<const N::Pick>(gcnew<P::ReferenceProxy>(&m.pick)); }},
      {"Plane", [&] { return lend<N::Plane>(owning<P::PlaneProxy>(m.plane.copyPlane())); }},
      {"CurveLoop", [&] { return lend<N::CurveLoop>(gcnew<P::CurveLoopProxy>(&m.loop)); }},
      {"ExternalGeometryId",
       [&] { return lend<N::ExternalGeometryId>(gcnew<P::ExternalGeometryIdProxy>(m.externalId.copy())); }},
      {"ExternallyTaggedGeometryBase",
       [&] { return lend<N::ExternallyTaggedGeometryBase>(gcnew<P::ExternallyTaggedGeometryObjectProxy>(&m.tagged)); }},
      {"ExternallyTaggedGeometryObjects",
       [&] {
         // Given a clone, so that disposing the proxy inside lend leaves m.tagged untouched.
         return lend<N::ExternallyTaggedGeometryObjects>(
             gcnew<P::ExternallyTaggedNonBRepsProxy>(m.tagged.__cloneForAPIOnly()));
       }},
      {"Trf", [&] { return lend<N::Trf>(gcnew<P::TransformProxy>(m.trf.copy())); }},
      {"Outline", [&] { return lend<N::Outline>(gcnew<P::OutlineProxy>(m.outline.copy())); }},
      {"FormatOptions", [&] { return lend<N::FormatOptions>(gcnew<P::FormatOptionsProxy>(m.format.copy())); }},
      {"UpdaterId", [&] { return lend<N::UpdaterId>(gcnew<P::UpdaterIdProxy>(m.updater.copy())); }},
      {"ESEntity", [&] { return lend<N::ESEntity>(gcnew<P::EntityProxy>(m.entity.copy())); }},
      {"KelmTypeId", [&] { return lend<N::KelmTypeId>(gcnew<P::KelmTypeIdProxy>(m.quantity.copy())); }},
      {"AUnits", [&] { return lend<N::AUnits>(gcnew<P::UnitsProxy>(&m.units)); }},
      {"ParameterValue", [&] { return lend<N::ParameterValue>(gcnew<P::ParameterValueProxy>(&m.value)); }},
      {"Envelope", [&] { return lend<N::Envelope>(gcnew<P::BoundingBoxUVProxy>(&m.envelope)); }},
      {"AddInId", [&] { return lend<N::AddInId>(gcnew<P::AddInIdProxy>(new N::AddInId(kAddIn))); }},
      {"ESSchema", [&] { return lend<N::ESSchema>(gcnew<P::SchemaProxy>(&m.schema)); }},
      {"FillPattern", [&] { return lend<N::FillPattern>(gcnew<P::FillPatternProxy>(new N::FillPattern)); }},
      {"LinePattern", [&] { return lend<N::LinePattern>(gcnew<P::LinePatternProxy>(new N::LinePattern)); }},
      {"ViewDisplayBackground",
       [&] {
         return lend<N::ViewDisplayBackground>(gcnew<P::ViewDisplayBackgroundProxy>(new N::ViewDisplayBackground));
       }},
      {"ViewDisplayDepthCueing",
       [&] {
         return lend<N::ViewDisplayDepthCueing>(gcnew<P::ViewDisplayDepthCueingProxy>(new N::ViewDisplayDepthCueing));
       }},
      {"ViewDisplayModel",
       [&] { return lend<N::ViewDisplayModel>(gcnew<P::ViewDisplayModelProxy>(new N::ViewDisplayModel)); }},
      {"ViewDisplaySketchyLines",
       [&] {
         return lend<N::ViewDisplaySketchyLines>(
             gcnew<P::ViewDisplaySketchyLinesProxy>(new N::ViewDisplaySketchyLines));
       }},
      {"ExportLayerTable",
       [&] { return lend<N::ExportLayerTable>(gcnew<P::ExportLayerTableProxy>(new N::ExportLayerTable)); }},
      {"ExportFontTable", [&] { return lend<N::ExportFontTable>(gcnew<P::ExportFontTableProxy>(&m.fonts)); }},
      {"ExportLinetypeTable",
       [&] { return lend<N::ExportLinetypeTable>(gcnew<P::ExportLinetypeTableProxy>(&m.linetypes)); }},
      {"ExportLineweightTable",
       [&] {
         // Uses the flagged constructor with a fresh table, whereas the neighbouring export tables
         // refer to members of the model.
         return lend<N::ExportLineweightTable>(owning<P::ExportLineweightTableProxy>(new N::ExportLineweightTable));
       }},
      {"ExportPatternTable",
       [&] { return lend<N::ExportPatternTable>(gcnew<P::ExportPatternTableProxy>(&m.patterns)); }},
      {"FailureMessageKey", [&] { return lend<N::FailureMessageKey>(gcnew<P::FailureMessageKeyProxy>(m.key.copy())); }},
      {"conversion options",
       [&] {
         return lend<N::QTXTessaryConsumerGeometryConversionOptions>(
             gcnew<P::GeometryConversionOptionsProxy>(&m.options));
       }},
  };
  for (const Case& c : cases) {
    auto [target, own] = c.lend();
    // Needed besides the comparison below, since two null pointers would count as equal.
    EXPECT_NE(target, nullptr) << c.name;
    EXPECT_EQ(target, own) << c.name;
  }
}

// Runs one null proxy through the three possible rules: no descriptor, null allowed, null
// forbidden. The order matters, as the second step relies on the target still being non-null after
// the first.
TEST_F(ObjectConverters, ANullProxyFollowsThePointerRule) {
  N::GCurve curve({0, 0, 0}, {1, 0, 0});
  // Starts out pointing at a real curve, so that "left alone" and "set to null" can be told apart.
  const N::GCurve* target = &curve;
  Ref<P::CurveProxy> none;
  P::InternalAPITypeConverter::ManagedToNative(none, target, nullptr);
  EXPECT_EQ(target, &curve) << "without a descriptor the target keeps its value";

  const P::Descriptor allowed(P::FunctionId{"test", 1, "Test", "Member"}, "curve",
                              P::ManagedProxyToNativeOption::NullAllowed);
  P::InternalAPITypeConverter::ManagedToNative(none, target, &allowed);
  EXPECT_EQ(target, nullptr);

  const P::Descriptor forbidden(P::FunctionId{"test", 1, "Test", "Member"}, "curve",
                                P::ManagedProxyToNativeOption::NullForbidden);
  // Written as try and catch instead of EXPECT_THROW because the contents of the exception are
  // checked too. An exception of another type isn't caught here and fails the test by itself.
  try {
    P::InternalAPITypeConverter::ManagedToNative(none, target, &forbidden);
    ADD_FAILURE() << "no exception";
  } catch (const P::ArgumentNullExceptionProxy& e) {
    // The parameter name comes from the descriptor, so the add-in is told about its own argument.
    // The function reported is the converter and not the descriptor's "Member".
    EXPECT_EQ(e.get_ParamName(), "curve");
    EXPECT_EQ(e.get_FunctionId().get_Name(), "APIGCurveProxyTypeConverter::ManagedToNative");
  }
}

// Uses converted proxies the way an add-in would, calling their members and passing one to
// another, to show that the conversions in both directions fit together.
TEST_F(ObjectConverters, MembersReadAndPassConvertedObjects) {
  Model m;
  // A face lent read-only through its root class is still a face, and a builder may read it.
  auto face = toManaged<P::GeometryObjectProxy>(static_cast<const N::GNode*>(&m.face)).as<P::FaceProxy>();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->get_IsReadOnly());
  auto builder = gcnew<P::ShapeBuilderProxy>(new N::ShapeBuilder);
  builder->AddFace(face);
  // The same face a second time: the expected count of 2 shows that additions are counted, not
  // distinct faces.
  builder->AddFace(face);
  EXPECT_EQ(builder->get_FaceCount(), 2);
  EXPECT_DOUBLE_EQ(face->get_Area(), 6.0);

  // A view's builder has a creator of its own and builds through its parent's members. Like its parent it only
  // ever owns: made to refer, it holds nothing.
  P::Creator create = P::InternalAPIObjectRuntimeMap::registeredCreator(N::ViewShapeBuilder::s_GetARunTimeClass());
  // An ASSERT, because the result is called as a function right after.
  ASSERT_NE(create, nullptr);
  // The raw pointer is kept only for checking. The proxy made with true on the next line owns the
  // builder, so nothing here deletes it.
  auto* viewBuilder = new N::ViewShapeBuilder;
  auto asView = System::dynamic_ref_cast<P::ViewShapeBuilderProxy>(create(static_cast<N::AObject*>(viewBuilder), true));
  ASSERT_NE(asView, nullptr);
  asView->AddFace(face);
  EXPECT_EQ(asView->getNativeObjectAsViewShapeBuilder(), viewBuilder);
  // Read from the native builder directly, to show that the face arrived there and not merely in
  // the proxy. The count is 1 because the two faces above went into another builder.
  EXPECT_EQ(viewBuilder->getFaceCount(), 1);
  // Lives on the stack, so no proxy may ever own it. Created with false, the proxy holds nothing,
  // and its first use throws InvalidObjectExceptionProxy.
  N::ViewShapeBuilder stranger;
  EXPECT_THROW(System::dynamic_ref_cast<P::ViewShapeBuilderProxy>(create(static_cast<N::AObject*>(&stranger), false))
                   ->get_FaceCount(),
               P::InvalidObjectExceptionProxy);

  auto curve = toManaged<P::CurveProxy>(&m.curve).as<P::CurveProxy>();
  EXPECT_DOUBLE_EQ(curve->get_Length(), 5.0);
  // End points are numbered 0 and 1, so 1 is the far end and 2, tried next, must throw.
  EXPECT_EQ(text(curve->GetEndPoint(1)), text(N::XYZ{3, 4, 0}));
  EXPECT_THROW(curve->GetEndPoint(2), System::Exception);

  // A units proxy hands out a copy of what it has, and null for what it hasn't.
  auto units = toManaged<P::UnitsProxy>(constPtr(m.units)).as<P::UnitsProxy>();
  // The model sets a format for "quantity:length" only, so asking for a mass must give null rather
  // than an exception or a default.
  EXPECT_EQ(units->GetFormatOptions(gcnew<P::KelmTypeIdProxy>(new N::KelmTypeId(L"quantity:mass"))), nullptr);
  // m.quantity still names the length here, as each test builds its own model.
  EXPECT_DOUBLE_EQ(units->GetFormatOptions(gcnew<P::KelmTypeIdProxy>(m.quantity.copy()))->get_Accuracy(), 0.5);

  auto tagged =
      toManaged<P::ExternallyTaggedGeometryObjectProxy>(static_cast<N::ExternallyTaggedGeometryBase*>(&m.tagged))
          .as<P::ExternallyTaggedGeometryObjectProxy>();
  EXPECT_EQ(tagged->get_ExternalId()->ToString(), "door-7");

  auto fonts = gcnew<P::ExportFontTableProxy>(&m.fonts);
  // Changed after the proxy was made. Seeing the new entry through the proxy shows that it refers
  // to the native table and doesn't hold a copy.
  m.fonts.set(L"Arial", L"arial.ttf");
  EXPECT_EQ(fonts->get_Count(), 1);
  EXPECT_TRUE(fonts->ContainsKey("Arial"));
  builder->Dispose();
}
