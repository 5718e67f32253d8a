// The bridge shell: how native code calls an add-in object through a native callback interface.
//
//   class IUpdaterBridge : public BridgeOf<IUpdaterBridge, Native::IUpdater, IUpdaterBase, IUpdaterNativeWrapper> {
//     TESSARY_BRIDGE_CLASS("DB", IUpdater)
//    protected:
//     void execute_(Native::UpdaterData* data) override {
//       slot(__PRETTY_FUNCTION__).call(&IUpdaterBase::Execute, data);
//     }
//     AString getUpdaterName_() const override {
//       return slot(__PRETTY_FUNCTION__).call<AString>(&IUpdaterBase::GetUpdaterName);
//     }
//   };
//   TESSARY_REGISTER_BRIDGE(IUpdater)   // in the .cpp: the creator, registered at load
//
// A slot finds its add-in object (refusing at once, unjournaled, when it is gone), raises the API call depth,
// opens the add-in data scope, converts each native argument into what the add-in's member takes, calls it,
// and converts the result back under a "ret" descriptor that allows null. An add-in's exception is journaled
// and reaches native code as ExternalApplicationException with its message; anything else as
// ExternalApplicationException "An exception was thrown in the managed object.". A bridge runs on the thread
// that calls it; its creator, converter and wrapper are written once here for all interfaces.
//
// A slot hands the shell the compiler's text of its own signature: the refusal of a gone add-in object names the
// slot by it, as the bridge's class and the slot's full native signature. Nothing else reads it.
//
// An add-in may delete the very bridge that calls it (it replaces itself on the options that own the bridge,
// or removes itself from its service). A slot therefore holds the add-in object itself for the call, and
// reaches the bridge after the call only through a weak link to it: a result that the bridge would have kept
// alive is refused with InvalidExternalObjectException once the bridge is gone.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/foundation/Bridges.h"
#include "tessary/proxy/foundation/Scopes.h"

namespace Norvale::Tessary::Proxy {

// What a bridge's messages need.
struct BridgeInfo {
  const char* name;           // "Norvale::Tessary::Proxy::DB::IUpdaterBridge"
  const char* interfaceName;  // "IUpdater"
  const char* file;
  const char* converterName;  // "APIIUpdaterProxyTypeConverter::ManagedToNative"
  const char* converterFile;  // "TessaryDBAPI/inc/APIIUpdaterProxyTypeConverter"
};

namespace detail {

[[noreturn]] void throwInvalidExternalObject(const BridgeInfo& bridge, const char* slot, const char* signature,
                                             int line);
// The slot's full signature, from the compiler's text of it (__PRETTY_FUNCTION__), named as a slot of the bridge
// itself: a slot written once in a class template of shared slots is named there as a member of the template.
std::string slotSignature(const BridgeInfo& bridge, const char* slot, std::string_view compilerText);
[[noreturn]] void reportManagedFailure(const System::Exception& failure);
[[noreturn]] void reportOtherFailure();
[[noreturn]] void throwNullCopyResult(const char* nativeClass);
// A bridge that the registry made but that isn't of the requested native interface.
void discardBridge(Native::InterfaceBase* bridge) noexcept;

// The two handlers of a bridge slot: the one place where failures on the way back to native code are told apart.
template <class F>
decltype(auto) bridgeGuarded(F&& body) {
  try {
    return body();
  } catch (const System::Exception& failure) {
    reportManagedFailure(failure);
  } catch (...) {
    reportOtherFailure();
  }
}

template <class R>
struct IsArrOfObjectPointers : std::false_type {};
template <class T>
struct IsArrOfObjectPointers<Native::Arr<T*>>
    : std::bool_constant<!IsCallbackInterface<std::remove_cv_t<T>>::value && !std::is_void_v<T>> {};
// Results that point at objects of the add-in's proxies, which the bridge keeps alive for native code.
template <class R>
concept KeptByBridge = (std::is_pointer_v<R> &&
                        !IsCallbackInterface<std::remove_cv_t<std::remove_pointer_t<R>>>::value) ||
                       IsArrOfObjectPointers<R>::value;

template <class Tuple>
struct ManagedTemps;
template <class... P>
struct ManagedTemps<std::tuple<P...>> {
  using type = std::tuple<std::remove_cvref_t<P>...>;
};

template <class Chain, class I>
void appendInterfaceChain(Chain& chain) {
  if constexpr (!std::is_void_v<I>) {
    chain.push_back(System::Type::of<I>());
    appendInterfaceChain<Chain, typename I::ManagedBase>(chain);
  }
}

}  // namespace detail

// A native out-parameter that the add-in fills: its managed value goes back under a descriptor named
// "<parameter>_toPublic" that allows null, so that a null leaves the native target as it was.
// A native caller may also pass no target at all, by a null pointer (toPublicIfGiven): then nothing is written.
template <class V>
struct ToPublic {
  V* native;
  const char* name;  // "exceptionMessage_toPublic"
  int line;
};
template <class V>
ToPublic<V> toPublic(const char* name, V& native, int line = __builtin_LINE()) {
  return {&native, name, line};
}
template <class V>
ToPublic<V> toPublicIfGiven(const char* name, V* native, int line = __builtin_LINE()) {
  return {native, name, line};
}

template <class Bridge>
class BridgeSlot {
  using ManagedI = typename Bridge::ManagedInterface;

 public:
  BridgeSlot(const Bridge* bridge, const char* signature, const char* slot, int line) noexcept
      : bridge_(bridge), signature_(signature), slot_(slot), line_(line) {}

  template <class R = void, class Member, class... A>
  R call(Member member, A&&... nativeArgs) const {
    Native::QuietPointHold hold;  // the native caller is in the middle of its operation
    ManagedI* object = bridge_->managedObject();
    if (!object) detail::throwInvalidExternalObject(Bridge::info, slot_, signature_, line_);
    // Held for the whole call: the add-in may delete the bridge meanwhile, and with it the bridge's own hold.
    const Ref<ManagedI> managed = System::ref(object);
    if constexpr (detail::KeptByBridge<R>) {
      // What this slot returns is kept by the bridge, which the add-in may have deleted during the call, by
      // replacing or removing itself. A link to the bridge tells; past the call the bridge is reached only
      // through it, and without a bridge nothing keeps the result, so native code gets none.
      const Native::ProxyLink bridgeLink(static_cast<Native::ReferenceableClass*>(const_cast<Bridge*>(bridge_)));
      bool bridgeGone = false;
      R native = detail::bridgeGuarded([&]() -> R {
        auto result = invokeManaged(*managed, member, nativeArgs...);
        return toNative<R>(result, bridgeLink, bridgeGone);
      });
      if (bridgeGone) detail::throwInvalidExternalObject(Bridge::info, slot_, signature_, line_);
      return native;
    } else {
      return detail::bridgeGuarded([&]() -> R {
        if constexpr (std::is_void_v<R>) {
          invokeManaged(*managed, member, nativeArgs...);
        } else {
          auto result = invokeManaged(*managed, member, nativeArgs...);
          return toNative<R>(result);
        }
      });
    }
  }

 private:
  // The call itself, inside the two scopes: the arguments in, the member, the out-parameters back.
  template <class Member, class... A>
  decltype(auto) invokeManaged(ManagedI& managed, Member member, A&... nativeArgs) const {
    Native::IncrementAPICallDepth depth;
    AddInDataScope scope(static_cast<const System::Object&>(managed));  // the slot's caller holds it
    using Sig = detail::Signature<Member>;
    using Params = typename Sig::Params;
    static_assert(std::tuple_size_v<Params> == sizeof...(A), "one native argument for each managed parameter");
    typename detail::ManagedTemps<Params>::type temps{};
    auto invoke = [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
      (toManaged(std::get<I>(temps), nativeArgs), ...);  // in declaration order
      return std::invoke(member, &managed, std::get<I>(temps)...);
    };
    auto writeBack = [&]<std::size_t... I>(std::index_sequence<I...>) {
      (toPublicBack(std::get<I>(temps), nativeArgs), ...);
    };
    using Indices = std::index_sequence_for<A...>;
    if constexpr (std::is_void_v<decltype(invoke(Indices{}))>) {
      invoke(Indices{});
      writeBack(Indices{});
    } else {
      auto result = invoke(Indices{});
      writeBack(Indices{});
      return result;
    }
  }

  ManagedProxyToNativeParameter descriptor(const char* name, int line) const noexcept {
    return {FunctionId{Bridge::info.file, line, Bridge::info.name, slot_}, name,
            ManagedProxyToNativeOption::NullAllowed};
  }

  template <class M, class A>
  static void toManaged(M& managed, const A& native) {
    using N = std::remove_cvref_t<A>;
    if constexpr (detail::StoredByCopy<N>)
      InternalAPITypeConverter::NativeToManaged(static_cast<const N*>(&native), managed);  // the add-in gets a copy
    else
      InternalAPITypeConverter::NativeToManaged(native, managed);
  }
  template <class M, class V>
  static void toManaged(M&, const ToPublic<V>&) {}
  template <class M, class A>
  void toPublicBack(M&, const A&) const {}
  template <class M, class V>
  void toPublicBack(M& managed, const ToPublic<V>& out) const {
    if (!out.native) return;
    const ManagedProxyToNativeParameter toPublicDescriptor = descriptor(out.name, out.line);
    InternalAPITypeConverter::ManagedToNative(managed, *out.native, &toPublicDescriptor);
  }

  // A result that native code takes as it is: a value, a copy, or a callback's new bridge, which holds its
  // object itself and goes when the caller that owns it decides.
  template <class R, class M>
  R toNative(const M& managed) const {
    const ManagedProxyToNativeParameter ret = descriptor("ret", line_);
    if constexpr (detail::StoredByCopy<R>) {
      const R* object = nullptr;
      InternalAPITypeConverter::ManagedToNative(managed, object, &ret);
      if (!object) detail::throwNullCopyResult(ConverterFor<R>::ProxyClass::classInfo.nativeName);
      return *object;
    } else {
      R native{};
      InternalAPITypeConverter::ManagedToNative(managed, native, &ret);
      return native;
    }
  }

  // A result that points into the add-in's proxies: the bridge keeps them until this slot returns again, or
  // the bridge goes. The bridge is asked for only once the conversion is done.
  template <class R, class M>
  R toNative(const M& managed, const Native::ProxyLink& bridgeLink, bool& bridgeGone) const {
    const ManagedProxyToNativeParameter ret = descriptor("ret", line_);
    R native{};
    InternalAPITypeConverter::ManagedToNative(managed, native, &ret);
    // For an array of addresses the proxies themselves are kept, in a list of the bridge's own, so that an
    // add-in that empties or reuses its list later frees nothing that native code reads.
    Ref<System::Object> kept;
    if constexpr (detail::IsArrOfObjectPointers<R>::value)
      kept = snapshot(managed);
    else
      kept = managed;
    bridgeGone = bridgeLink.ptr() == nullptr;
    if (bridgeGone) return R{};
    bridge_->keepUntilSlotReturnsAgain(slot_, line_, kept);
    return native;
  }

  template <class C>
  static Ref<System::Object> snapshot(const Ref<C>& list) {
    if (!list) return nullptr;
    auto kept = System::gcnew<System::List<detail::CollectionElement<C>>>(list->get_Count());
    list->ForEach([&](const detail::CollectionElement<C>& item) { kept->Add(item); });
    return kept;
  }

  const Bridge* bridge_;
  const char* signature_;
  const char* slot_;
  int line_;
};

// The base of every bridge: the native interface and the strong hold on the add-in object.
template <class Self, class NativeI, class ManagedI, class Wrapper>
class BridgeOf : public NativeI, public InterfaceBridge {
 public:
  using NativeInterface = NativeI;
  using ManagedInterface = ManagedI;
  using NativeWrapper = Wrapper;
  // The direct base whose constructor a bridge inherits; a class template of shared slots redefines it.
  using BridgeBase = BridgeOf;

  explicit BridgeOf(const Ref<ManagedI>& managed)
      : InterfaceBridge(Ref<System::Object>(managed)), typed_(managed.get()) {}

  // The add-in object, or null once nothing of it is left to call.
  Ref<ManagedI> getManagedObject() const { return hasManagedObject() ? System::ref(typed_) : nullptr; }
  ManagedI* managedObject() const noexcept { return hasManagedObject() ? typed_ : nullptr; }
  bool isInterfaceValid() const override { return managedObject() != nullptr; }

  // A proxy whose native object a slot handed out stays alive until that slot returns again, or the bridge goes.
  // Overloads share a name, so a slot is told apart by its line too.
  template <class P>
  void keepUntilSlotReturnsAgain(const char* slot, int line, const Ref<P>& proxy) const {
    Ref<System::Object> previous;  // let go last: freeing it may run add-in code that deletes this bridge
    for (Kept& kept : kept_)
      if (kept.slot == slot && kept.line == line) return void(previous = std::exchange(kept.object, proxy));
    kept_.push_back({slot, line, proxy});
  }

 protected:
  // signature: __PRETTY_FUNCTION__ of the slot.
  BridgeSlot<Self> slot(const char* signature, const char* name = __builtin_FUNCTION(),
                        int line = __builtin_LINE()) const noexcept {
    return BridgeSlot<Self>(static_cast<const Self*>(this), signature, name, line);
  }

 private:
  struct Kept {
    const char* slot = nullptr;
    int line = 0;
    Ref<System::Object> object;
  };
  ManagedI* typed_;
  mutable std::vector<Kept> kept_;
};

// A new bridge of NativeI for an add-in object, from whichever creator serves ManagedI, under the pointer rule
// for null; the caller holds the only pointer to it. A bridge that isn't a NativeI is deleted.
template <class NativeI, class ManagedI, class M>
void bridgeFor(const Ref<M>& object, NativeI*& result, const Descriptor* descriptor, const FunctionId& converter) {
  switch (applyNullRule(object == nullptr, descriptor, converter)) {
    case NullOutcome::Leave:
      return;
    case NullOutcome::SetNull:
      result = nullptr;
      return;
    case NullOutcome::Convert:
      break;
  }
  OwnerInterfaceBase holder;
  MapOfBridgeCreators::createBridge(&holder, Ref<System::Object>(object), System::Type::of<ManagedI>());
  Native::InterfaceBase* bridge = holder.release();
  result = dynamic_cast<NativeI*>(bridge);
  if (bridge && !result) detail::discardBridge(bridge);
}

// The converter of a callback interface: a new bridge for an add-in object, and the add-in object itself, or a
// wrapper, for a native pointer.
template <class Bridge>
struct InterfaceConverter {
  using NativeI = typename Bridge::NativeInterface;
  using ManagedI = typename Bridge::ManagedInterface;

  template <class M>
  static void ManagedToNative(const Ref<M>& object, NativeI*& result, const Descriptor* descriptor) {
    bridgeFor<NativeI, ManagedI>(object, result, descriptor,
                                 at(Bridge::info.converterFile, __LINE__, Bridge::info.converterName));
  }

  static void NativeToManaged(NativeI* native, Ref<ManagedI>& result) {
    result = nullptr;
    if (!native || !native->isInterfaceValid()) return;
    if (auto* bridge = dynamic_cast<InterfaceBridge*>(native)) {
      result = System::dynamic_ref_cast<ManagedI>(bridge->getManagedInterface());  // the very same add-in object
      return;
    }
    result = System::gcnew<typename Bridge::NativeWrapper>(native);
  }
};

template <class Bridge>
class BridgeCreatorOf : public InterfaceBridgeCreator {
  using ManagedI = typename Bridge::ManagedInterface;

 public:
  static inline BridgeCreatorOf* s_bridgeCreator = nullptr;
  static void create() { s_bridgeCreator = new BridgeCreatorOf; }  // lives until the process ends
  BridgeCreatorOf(const BridgeCreatorOf&) = delete;
  BridgeCreatorOf& operator=(const BridgeCreatorOf&) = delete;

  OwnerInterfaceBase* createBridge(OwnerInterfaceBase* result, const Ref<System::Object>& object) override {
    if (auto managed = System::dynamic_ref_cast<ManagedI>(object))
      result->reset(static_cast<Native::InterfaceBase*>(new Bridge(managed)));
    else
      result->reset();
    return result;
  }
  bool implementedBy(const System::Object* object) const override {
    return dynamic_cast<const ManagedI*>(object) != nullptr;
  }
  const std::vector<Ref<System::Type>>& interfaceChain() const override { return chain_; }

 protected:
  BridgeCreatorOf() {
    detail::appendInterfaceChain<std::vector<Ref<System::Type>>, ManagedI>(chain_);
    MapOfBridgeCreators::add(System::Type::of<ManagedI>(), this);
  }

 private:
  std::vector<Ref<System::Type>> chain_;
};

// The managed face of a native implementation of a callback interface. Add-ins see only the interface, so the
// wrapper doesn't offer IsValidObject.
template <class Self, class NativeI, class ManagedI>
class NativeWrapperOf : public WeakOrOwnedProxy<Self, NativeI>, public virtual ManagedI {
 public:
  using WeakOrOwnedProxy<Self, NativeI>::WeakOrOwnedProxy;

 private:
  // A wrapper shows only its interface's members; a dead one says so when one of them is called.
  using WeakOrOwnedProxy<Self, NativeI>::get_IsValidObject;
};

}  // namespace Norvale::Tessary::Proxy

// Names a bridge: its info, whose file is the generated source named after the bridge's own file, and getManaged
// followed by the native interface name.
#define TESSARY_BRIDGE_CLASS(ns, Interface)                                                                            \
 public:                                                                                                               \
  static constexpr auto generatedSourceName = ::Norvale::Tessary::Proxy::generatedSource(__FILE__);                    \
  static constexpr ::Norvale::Tessary::Proxy::BridgeInfo info{                                                         \
      "Norvale::Tessary::Proxy::" ns "::" #Interface "Bridge", #Interface, generatedSourceName.text,                   \
      "API" #Interface "ProxyTypeConverter::ManagedToNative", "TessaryDBAPI/inc/API" #Interface "ProxyTypeConverter"}; \
  using BridgeBase::BridgeBase;                                                                                        \
  ::System::Ref<ManagedInterface> getManaged##Interface() const { return getManagedObject(); }                         \
                                                                                                                       \
 protected:

// Declares an interface's converter and marks its native interface as a callback interface.
#define TESSARY_INTERFACE_CONVERTER(Interface)                                           \
  using API##Interface##ProxyTypeConverter = InterfaceConverter<Interface##Bridge>;      \
  template <>                                                                            \
  struct IsCallbackInterface<::Norvale::Tessary::Native::Interface> : std::true_type {}; \
  TESSARY_CONVERTER(Interface, API##Interface##ProxyTypeConverter)

// Declares an interface's bridge creator and registers it at load.
#define TESSARY_REGISTER_BRIDGE(Interface)                                                                      \
  class Interface##BridgeCreator final : public ::Norvale::Tessary::Proxy::BridgeCreatorOf<Interface##Bridge> { \
   public:                                                                                                      \
    static inline Interface##BridgeCreator* s_bridgeCreator = nullptr;                                          \
    static void create() { s_bridgeCreator = new Interface##BridgeCreator; }                                    \
  };                                                                                                            \
  namespace {                                                                                                   \
  struct Interface##BridgeCreatorConstructor {                                                                  \
    Interface##BridgeCreatorConstructor() { Interface##BridgeCreator::create(); }                               \
  } s_##Interface##BridgeCreatorConstructor;                                                                    \
  }
