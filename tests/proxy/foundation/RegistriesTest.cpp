#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "proxy/Widgets.h"
#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/foundation/Registries.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"

// Classes that no test looks up before the concurrent lookups below do.
namespace Norvale::Tessary::Native {
template <int I>
class Foundling : public Orphan {
  TESSARY_NATIVE_CLASS(Foundling, Orphan)
};
template <int I>
class Cog : public Gadget {
  TESSARY_NATIVE_CLASS(Cog, Gadget)

 public:
  Cog() : Gadget(1) {}
};
}  // namespace Norvale::Tessary::Native

using namespace Widgets;
using System::Ref;
using System::Type;
using Map = P::InternalAPIObjectRuntimeMap;

namespace {

constexpr const char* kTypeMapSource = "API/TessaryAPIFoundation/Source/InternalAPITypeMap";
constexpr const char* kLookup = "InternalAPIObjectRuntimeMap::getAPIObjectCreator";
constexpr const char* kNoRuntimeClass = "Error converting native object to API.  Unable to obtain ARuntimeClass.";

std::string noMatch(const char* name) {
  return std::string("Error converting native object to API. No match found for ") + name + " or any of its parents.";
}

// The failure of a lookup that is expected to fail.
P::InternalExceptionProxy lookupFailure(const N::AObject* object) {
  try {
    Map::getAPIObjectCreator(object);
  } catch (const P::InternalExceptionProxy& e) {
    return e;
  }
  ADD_FAILURE() << "the lookup found a creator";
  throw std::logic_error("no failure");
}

}  // namespace

TEST(CreatorLookup, RegisteredClassesAndTheirDescendantsFindTheNearestCreator) {
  const N::ARuntimeClass* widgetClass = Widget::s_GetARunTimeClass();
  const N::ARuntimeClass* gadgetClass = N::Gadget::s_GetARunTimeClass();
  ASSERT_NE(Map::registeredCreator(widgetClass), nullptr);
  ASSERT_NE(Map::registeredCreator(gadgetClass), nullptr);
  EXPECT_NE(Map::registeredCreator(widgetClass), Map::registeredCreator(gadgetClass));
  EXPECT_EQ(Map::registeredCreator(Sprocket::s_GetARunTimeClass()), nullptr) << "Sprocket has no proxy of its own";

  Widget widget;
  Sprocket sprocket;
  N::BevelGear bevel;
  EXPECT_EQ(Map::getAPIObjectCreator(&widget), Map::registeredCreator(widgetClass));
  EXPECT_EQ(Map::getAPIObjectCreator(&sprocket), Map::registeredCreator(gadgetClass));
  EXPECT_EQ(Map::getAPIObjectCreator(&bevel), Map::registeredCreator(Gear::s_GetARunTimeClass()));
  EXPECT_EQ(Map::getAPIObjectCreator(static_cast<const Widget*>(&sprocket)), Map::registeredCreator(gadgetClass))
      << "the object's class decides, not the declared one";

  // The library's own classes are there too.
  EXPECT_NE(Map::registeredCreator(N::Element::s_GetARunTimeClass()), nullptr);
  EXPECT_NE(Map::registeredCreator(N::ADocument::s_GetARunTimeClass()), nullptr);
  EXPECT_NE(Map::registeredCreator(N::TessaryApplication::s_GetARunTimeClass()), nullptr);
  for (auto type : {Type::of<P::ElementProxy>(), Type::of<P::DocumentProxy>(), Type::of<P::ApplicationProxy>()})
    EXPECT_TRUE(P::InternalAPITypeMap::contains(type)) << type->get_FullName();
}

TEST(CreatorLookup, CreatorsPassTheOwnedFlagThrough) {
  int before = Census::alive;
  auto* heap = new Sprocket(4);
  Ref<System::Object> owning = Map::getAPIObjectCreator(heap)(P::addressOf(heap), true);
  auto gadget = System::dynamic_ref_cast<GadgetProxy>(owning);
  ASSERT_NE(gadget, nullptr);
  EXPECT_TRUE(gadget->ownsNativeObject());
  EXPECT_EQ(gadget->get_Teeth(), 12) << "the creator sees the address as its own class";

  Sprocket stack(5);
  auto referencing =
      System::dynamic_ref_cast<GadgetProxy>(Map::getAPIObjectCreator(&stack)(P::addressOf(&stack), false));
  EXPECT_FALSE(referencing->ownsNativeObject());
  EXPECT_EQ(referencing->get_Value(), 5);

  gadget->Dispose();
  referencing->Dispose();
  EXPECT_EQ(Census::alive, before + 1) << "only the owned object went";
}

TEST(CreatorLookup, AMissNamesTheObjectsOwnClassAndLeavesEmptyEntries) {
  const std::size_t registered = Map::size();
  N::OrphanChild child;
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto e = lookupFailure(&child);
    EXPECT_EQ(e.get_Message(), noMatch("OrphanChild").c_str()) << "attempt " << attempt;
    EXPECT_EQ(e.get_FunctionId().get_File(), kTypeMapSource);
    EXPECT_EQ(e.get_FunctionId().get_Line(), 49);
    EXPECT_EQ(e.get_FunctionId().get_Name(), kLookup);
  }
  for (const N::ARuntimeClass* walked :
       {N::OrphanChild::s_GetARunTimeClass(), Orphan::s_GetARunTimeClass(), N::AObject::s_GetARunTimeClass()}) {
    EXPECT_TRUE(Map::hasEntry(walked)) << walked->getClassPersistentName();
    EXPECT_EQ(Map::registeredCreator(walked), nullptr);
  }
  EXPECT_EQ(Map::size(), registered) << "empty entries are no creators";

  Orphan parent;
  EXPECT_EQ(lookupFailure(&parent).get_Message(), noMatch("Orphan").c_str());
  Widget widget;
  EXPECT_NE(Map::getAPIObjectCreator(&widget), nullptr) << "an empty AObject entry changes no later result";
}

TEST(CreatorLookup, NoRuntimeClassOrAChainWithoutAObjectRaiseTheOtherText) {
  N::NamelessGear nameless;
  N::StrayGear stray;
  for (const N::AObject* object : {static_cast<const N::AObject*>(&nameless), static_cast<const N::AObject*>(&stray)}) {
    auto e = lookupFailure(object);
    EXPECT_EQ(e.get_Message(), kNoRuntimeClass);
    EXPECT_EQ(e.get_FunctionId().get_File(), kTypeMapSource);
    EXPECT_EQ(e.get_FunctionId().get_Line(), 53);
    EXPECT_EQ(e.get_FunctionId().get_Name(), kLookup);
  }
  EXPECT_TRUE(Map::hasEntry(N::StrayGear::s_GetARunTimeClass()));
  EXPECT_TRUE(Map::hasEntry(N::StrayGear::s_GetARunTimeClass()->getBaseClass())) << "every class walked";
  EXPECT_EQ(lookupFailure(&stray).get_Message(), kNoRuntimeClass) << "a second lookup raises the same";
}

namespace {
template <std::size_t... I>
std::vector<std::unique_ptr<N::AObject>> freshObjects(std::index_sequence<I...>) {
  std::vector<std::unique_ptr<N::AObject>> objects;
  (objects.push_back(std::make_unique<N::Foundling<I>>()), ...);
  (objects.push_back(std::make_unique<N::Cog<I>>()), ...);
  return objects;
}
}  // namespace

TEST(CreatorLookup, LookupsFromSeveralThreadsAtOnceAgree) {
  constexpr std::size_t kFresh = 12;
  const auto objects = freshObjects(std::make_index_sequence<kFresh>());
  const P::Creator gadget = Map::registeredCreator(N::Gadget::s_GetARunTimeClass());
  constexpr int kThreads = 8;
  std::latch start(kThreads);
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (std::size_t round = 0; round < 3 * objects.size(); ++round) {
        std::size_t i = (round + t * 5) % objects.size();
        const N::AObject* object = objects[i].get();
        if (i < kFresh) {
          try {
            Map::getAPIObjectCreator(object);
            ++wrong;
          } catch (const P::InternalExceptionProxy& e) {
            if (e.get_Message() != noMatch("Foundling").c_str()) ++wrong;
          }
        } else if (Map::getAPIObjectCreator(object) != gadget) {
          ++wrong;
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
  for (const auto& object : objects) EXPECT_TRUE(Map::hasEntry(object->getRuntimeClass()));
}

TEST(TypeMap, ProxyTypesAndRuntimeClassesMapBothWays) {
  using Converter = P::APIARuntimeClassProxyTypeConverter;
  const N::ARuntimeClass* native = nullptr;
  Converter::ManagedToNative(Type::of<GearProxy>(), native, nullptr);
  EXPECT_EQ(native, Gear::s_GetARunTimeClass());
  Ref<Type> managed;
  Converter::NativeToManaged(N::Gadget::s_GetARunTimeClass(), managed);
  EXPECT_EQ(managed, Type::of<GadgetProxy>());
  Converter::NativeToManaged(Sprocket::s_GetARunTimeClass(), managed);
  EXPECT_EQ(managed, nullptr) << "only classes registered themselves have a type";
  Converter::NativeToManaged(nullptr, managed = Type::of<GearProxy>());
  EXPECT_EQ(managed, nullptr);
  Converter::ManagedToNative(Type::of<int>(), native, nullptr);
  EXPECT_EQ(native, nullptr) << "a type that is not registered";

  // Type-only entries: a type with its class but no creator, and a type without a class.
  Converter::NativeToManaged(Pattern::s_GetARunTimeClass(), managed);
  EXPECT_EQ(managed, Type::of<PatternProxy>());
  EXPECT_FALSE(Map::hasEntry(Pattern::s_GetARunTimeClass()));
  EXPECT_TRUE(P::InternalAPITypeMap::contains(Type::of<SettingProxy>()));
  native = Gear::s_GetARunTimeClass();
  Converter::ManagedToNative(Type::of<SettingProxy>(), native, nullptr);
  EXPECT_EQ(native, nullptr);
}

TEST(TypeMap, ANullTypeFollowsThePointerRule) {
  const P::Descriptor forbidden(P::at("Members.cpp", 1, "Member"), "type",
                                P::ManagedProxyToNativeOption::NullForbidden);
  const P::Descriptor allowed(P::at("Members.cpp", 1, "Member"), "type", P::ManagedProxyToNativeOption::NullAllowed);
  const N::ARuntimeClass* native = Gear::s_GetARunTimeClass();
  P::InternalAPITypeConverter::ManagedToNative(Ref<Type>(), native, nullptr);
  EXPECT_EQ(native, Gear::s_GetARunTimeClass());
  try {
    P::InternalAPITypeConverter::ManagedToNative(Ref<Type>(), native, &forbidden);
    ADD_FAILURE() << "a forbidden null passed";
  } catch (const P::ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(e.get_FunctionId().get_File(), "Foundation/FundilAPI/Source/APIARuntimeClassProxyTypeConverter");
    EXPECT_EQ(e.get_FunctionId().get_Line(), 40);
    EXPECT_EQ(e.get_FunctionId().get_Name(), "APIARuntimeClassProxyTypeConverter::ManagedToNative");
    EXPECT_EQ(e.get_ParamName(), "type");
  }
  EXPECT_EQ(native, Gear::s_GetARunTimeClass());
  P::InternalAPITypeConverter::ManagedToNative(Ref<Type>(), native, &allowed);
  EXPECT_EQ(native, nullptr);
}
