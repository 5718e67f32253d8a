// The member shell: the one body of every proxy member.
//
//   bool ExternalResourceReferenceProxy::IsValidReference(Ref<ExternalResourceTypeProxy> resourceType) {
//     return shell(this).call(&Native::ExternalResourceReference::isValidReference,
//                             required("resourceType", resourceType));
//   }
//
// A call checks the receiver (a null one is reported as a null argument named after the public class),
// converts each argument left to right into a native temporary of the type the native operation declares,
// fetches the receiver's native object, calls the operation, writes out-arguments back, and converts the
// result into whatever the member returns. The shell holds the receiver from its making to its end, so the
// receiver outlives the conversion of the result. Failures pass three handlers, in this order: a native
// ApplicationException becomes its exception proxy, a managed exception passes unchanged, and anything else
// becomes InternalExceptionProxy. Descriptors are a few pointers on the stack, and a function id's words are
// constants that only the handlers and the failure paths read; no text is built unless something fails.
// A member without arguments doesn't test for the null receiver apart: the null receiver has no object, so
// the read of the receiver's object finds it, and only then is it told apart from the other failures.
//
// Static members use shell<Class>(), construction functions constructorShell(); both skip the receiver.
// Hand-written members that want only the handlers use guarded(here(classInfo.name), [&] { ... }).
//
// A shell is a native operation from its making to the end of the member's return statement, so the result is
// converted before the thread can reach a quiet point (APICallDepth.h), where the hospice may free objects.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

// --- Arguments ---------------------------------------------------------------------------------------------

template <class V>
struct InArg {
  const V& value;
  const char* name = nullptr;
  ManagedProxyToNativeOption option{};
  int line = 0;
  bool handedOver = false;  // a callback's bridge that the native operation keeps
};
template <class V>
struct OutArg {
  V& value;
  const char* name;
  int line;
};

// An argument that may not be null, and one that may.
template <class V>
InArg<V> required(const char* name, const V& value, int line = __builtin_LINE()) {
  return {value, name, ManagedProxyToNativeOption::NullForbidden, line};
}
template <class V>
InArg<V> optional(const char* name, const V& value, int line = __builtin_LINE()) {
  return {value, name, ManagedProxyToNativeOption::NullAllowed, line};
}
// A callback whose bridge the native operation keeps (an options object that stores the raw pointer).
template <class V>
InArg<V> handedOver(InArg<V> arg) {
  arg.handedOver = true;
  return arg;
}
// A managed variable that receives what the native operation writes into its parameter.
template <class V>
OutArg<V> out(const char* name, V& value, int line = __builtin_LINE()) {
  return {value, name, line};
}

// Picks one overload of a native operation: select<const AString&>(&Element::setName).
template <class... P>
struct select_t {
  template <class R, class C>
  constexpr auto operator()(R (C::*op)(P...)) const noexcept {
    return op;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*op)(P...) const) const noexcept {
    return op;
  }
  template <class R>
  constexpr auto operator()(R (*op)(P...)) const noexcept {
    return op;
  }
};
template <class... P>
inline constexpr select_t<P...> select{};

namespace detail {

// What a native operation takes and gives.
template <class Op>
struct Signature : Signature<decltype(&Op::operator())> {  // a lambda or function object
  static constexpr bool member = false;
  using Class = void;
};
template <class R, class... P>
struct Signature<R (*)(P...)> {
  static constexpr bool member = false;
  using Class = void;
  using Result = R;
  using Params = std::tuple<P...>;
};
template <class R, class... P>
struct Signature<R (*)(P...) noexcept> : Signature<R (*)(P...)> {};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...)> {
  static constexpr bool member = true;
  using Class = C;
  using Result = R;
  using Params = std::tuple<P...>;
};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) const> : Signature<R (C::*)(P...)> {
  using Class = const C;
};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) noexcept> : Signature<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) const noexcept> : Signature<R (C::*)(P...) const> {};
// The temporary a native parameter is converted into, and how the temporary is passed.
template <class P>
struct Slot {
  using Temp = std::remove_cvref_t<P>;
  static P pass(Temp& temp) {
    if constexpr (std::is_lvalue_reference_v<P>)
      return temp;
    else
      return std::move(temp);
  }
};
// A value class held by proxies arrives as the proxy's own object.
template <class V>
requires StoredByCopy<V>
struct Slot<const V&> {
  using Temp = const V*;
  static const V& pass(Temp& temp) {
    if (!temp) throwNullStoredCopy(nullptr);
    return *temp;
  }
};
// So does one passed by value (the operation gets a copy of it) or by non-const reference.
template <class V>
requires StoredByCopy<V>
struct Slot<V> {
  using Temp = const V*;
  static V pass(Temp& temp) {
    if (!temp) throwNullStoredCopy(nullptr);
    return *temp;
  }
};
template <class V>
requires StoredByCopy<V>
struct Slot<V&> {
  using Temp = const V*;
  static V& pass(Temp& temp) {
    if (!temp) throwNullStoredCopy(nullptr);
    return const_cast<V&>(*temp);
  }
};
// A managed list for an optional native array: a null list passes a null pointer, any other list a pointer to
// a temporary array of what it holds.
template <class E>
struct OptionalArr {
  Native::Arr<E> arr;
  bool given = false;
};
template <class E>
struct Slot<Native::Arr<E>*> {
  using Temp = OptionalArr<E>;
  static Native::Arr<E>* pass(Temp& temp) { return temp.given ? &temp.arr : nullptr; }
};
// A native string that the operation fills through a pointer: the temporary is a fresh empty string.
template <>
struct Slot<Native::AString*> {
  using Temp = Native::AString;
  static Native::AString* pass(Temp& temp) { return &temp; }
};
// A managed list of proxies is lent as an array of owned objects that nobody deletes.
template <class T>
struct Slot<const Native::OwnerArr<T>&> {
  using Temp = Native::OwnerArrRef<T>;
  static const Native::OwnerArr<T>& pass(Temp& temp) { return temp.getRef(); }
};

// A bridge made for one native call: deleted when the member ends, also when the call or a later argument
// failed. An argument marked handedOver instead leaves its bridge to the native object that keeps it, from
// the moment it is passed to the native operation; a member that fails before that still deletes it.
template <class I>
class BridgeForOneCall {
 public:
  BridgeForOneCall() noexcept = default;
  BridgeForOneCall(const BridgeForOneCall&) = delete;
  BridgeForOneCall& operator=(const BridgeForOneCall&) = delete;
  ~BridgeForOneCall() {
    if (!handedOver_) delete bridge_;
  }
  I*& pointer() noexcept { return bridge_; }
  void handOverWhenPassed() noexcept { handOver_ = true; }
  I* pass() noexcept {
    handedOver_ = handOver_;
    return bridge_;
  }

 private:
  I* bridge_ = nullptr;
  bool handOver_ = false;
  bool handedOver_ = false;
};
template <class I>
requires IsCallbackInterface<std::remove_const_t<I>>::value struct Slot<I*> {
  using Temp = BridgeForOneCall<I>;
  static I* pass(Temp& temp) { return temp.pass(); }
};

template <class A>
struct IsOut : std::false_type {};
template <class V>
struct IsOut<OutArg<V>> : std::true_type {};

// The slot of one argument: by the native parameter, except that an out-argument for a pointer parameter is
// a temporary the shell owns, whose address the operation writes through.
template <class P, class A>
struct ArgSlot : Slot<P> {};
template <class T, class V>
requires(!IsCallbackInterface<std::remove_const_t<T>>::value) struct ArgSlot<T*, OutArg<V>> {
  using Temp = T;
  static T* pass(Temp& temp) { return &temp; }
};

template <class Params, class Args>
struct TempsOf;
template <class... P, class... A>
struct TempsOf<std::tuple<P...>, std::tuple<A...>> {
  using type = std::tuple<typename ArgSlot<P, A>::Temp...>;
};

inline FunctionId argumentId(const FunctionId& member, int line) noexcept {
  return {member.file, line, member.scope, member.member};
}

template <class Temp, class V>
void convertIn(Temp& temp, const InArg<V>& arg, const FunctionId& member) {
  const ManagedProxyToNativeParameter descriptor(argumentId(member, arg.line), arg.name, arg.option);
  InternalAPITypeConverter::ManagedToNative(arg.value, temp, &descriptor);
}
template <class I, class V>
void convertIn(BridgeForOneCall<I>& temp, const InArg<V>& arg, const FunctionId& member) {
  const ManagedProxyToNativeParameter descriptor(argumentId(member, arg.line), arg.name, arg.option);
  InternalAPITypeConverter::ManagedToNative(arg.value, temp.pointer(), &descriptor);
  if (arg.handedOver) temp.handOverWhenPassed();
}
template <class E, class V>
void convertIn(OptionalArr<E>& temp, const InArg<V>& arg, const FunctionId& member) {
  const ManagedProxyToNativeParameter descriptor(argumentId(member, arg.line), arg.name, arg.option);
  InternalAPITypeConverter::ManagedToNative(arg.value, temp.arr, &descriptor);
  temp.given = arg.value != nullptr;
}
template <class Temp, class V>
void convertIn(Temp&, const OutArg<V>&, const FunctionId&) {}
// A value that can't be null (a flag, a number, an enumeration) is copied without a descriptor.
template <class Temp, class V>
void convertIn(Temp& temp, const V& value, const FunctionId&) {
  InternalAPITypeConverter::ManagedToNative(value, temp, nullptr);
}

template <class Temp, class A>
void convertOut(Temp& temp, A& arg) {
  if constexpr (IsOut<std::remove_cvref_t<A>>::value) InternalAPITypeConverter::NativeToManaged(temp, arg.value);
}

// The failure paths are handed the function id's words one by one, so that no id is built in memory on the way
// to a call that succeeds: the words are constants, which the compiler puts into registers only on failure.
[[noreturn]] void translateFailure(const char* file, int line, const char* scope, const char* member);
[[noreturn, gnu::always_inline]] inline void translateFailure(const FunctionId& id) {
  translateFailure(id.file, id.line, id.scope, id.member);
}

// A native result, held until the member converts it into what it returns.
template <class R>
class NativeResult {
  using Stored = std::conditional_t<std::is_reference_v<R>, std::remove_reference_t<R>*, R>;

 public:
  template <class V>
  NativeResult(const FunctionId& id, V&& value) : id_(id), value_(store(std::forward<V>(value))) {}
  NativeResult(NativeResult&&) noexcept(std::is_nothrow_move_constructible_v<Stored>) = default;

  template <class M>
  operator M() && {
    if constexpr (std::is_same_v<M, std::remove_cvref_t<R>>) {
      return std::move(get());  // the native value itself: what construction functions return
    } else {
      return guarded(id_, [&] {
        M managed{};
        InternalAPITypeConverter::NativeToManaged(get(), managed);
        return managed;
      });
    }
  }
  decltype(auto) get() {
    if constexpr (std::is_reference_v<R>)
      return *value_;
    else
      return (value_);
  }

  template <class F>
  [[gnu::always_inline]] static decltype(auto) guarded(const FunctionId& id, F&& body) {
    try {
      return body();
    } catch (...) {
      translateFailure(id);
    }
  }

 private:
  template <class V>
  static Stored store(V&& value) {
    if constexpr (std::is_reference_v<R>)
      return &value;
    else
      return Stored(std::forward<V>(value));
  }
  FunctionId id_;
  Stored value_;
};

// The three handlers around a body: the one place where failures are classified.
template <class F>
[[gnu::always_inline]] inline decltype(auto) guarded(const FunctionId& id, F&& body) {
  return NativeResult<int>::guarded(id, std::forward<F>(body));
}

struct NoUndo {
  void operator()() const noexcept {}
};
// A failure of the undo itself is dropped: the caller learns of the failure that made it necessary.
void runUndo(void (*undo)(void*), void* context) noexcept;

// The handlers, with undo run first in each of them.
template <class Undo, class F>
[[gnu::always_inline]] inline decltype(auto) guardedUndoing(const FunctionId& id, Undo& undo, F&& body) {
  if constexpr (std::is_same_v<Undo, NoUndo>) {
    return guarded(id, std::forward<F>(body));
  } else {
    try {
      return body();
    } catch (...) {
      runUndo([](void* context) { (*static_cast<Undo*>(context))(); }, &undo);
      translateFailure(id);
    }
  }
}

// The receiver of a static shell: none.
struct NoReceiver {
  static void check() noexcept {}
  static std::nullptr_t get() noexcept { return nullptr; }
};

// Checks the receiver, converts the arguments, gets the receiver's object, runs the operation and writes the
// out-arguments back.
template <class Op, class Receiver, class Undo = NoUndo, class... A>
[[gnu::always_inline]] inline auto run(const FunctionId& id, Op op, const Receiver& receiver, Undo undo, A&&... args) {
  using Sig = Signature<Op>;
  using R = typename Sig::Result;
  using Params = typename Sig::Params;
  static_assert(std::tuple_size_v<Params> == sizeof...(A), "one argument for each native parameter");
  return guardedUndoing(
      id, undo, [&]() __attribute__((always_inline)) {
        receiver.check();
        using Args = std::tuple<std::remove_cvref_t<A>...>;
        typename TempsOf<Params, Args>::type temps{};
        auto invoke = [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline))->decltype(auto) {
          (convertIn(std::get<I>(temps), args, id), ...);  // left to right, before the receiver
          if constexpr (Sig::member) {
            auto* object = receiver.get();  // fetched before any argument is passed on
            return std::invoke(
                op, object,
                ArgSlot<std::tuple_element_t<I, Params>, std::tuple_element_t<I, Args>>::pass(std::get<I>(temps))...);
          } else {
            // A static native operation behind an instance member still needs a live receiver.
            receiver.get();
            return std::invoke(op, ArgSlot<std::tuple_element_t<I, Params>, std::tuple_element_t<I, Args>>::pass(
                                       std::get<I>(temps))...);
          }
        };
        auto writeBack = [&]<std::size_t... I>(std::index_sequence<I...>) {
          (convertOut(std::get<I>(temps), args), ...);
        };
        using Indices = std::index_sequence_for<A...>;
        if constexpr (std::is_void_v<R>) {
          invoke(Indices{});
          writeBack(Indices{});
        } else {
          NativeResult<R> result(id, invoke(Indices{}));
          writeBack(Indices{});
          return result;
        }
      });
}

[[noreturn]] void throwNullReceiver(const char* file, int line, const char* scope, const char* member,
                                    const char* declaringClass);

// The class a null receiver is reported under: its own, unless it names another (nullReceiverName), as a
// proxy that implements a public interface does.
template <class T>
constexpr const char* receiverClassName() noexcept {
  if constexpr (requires { T::nullReceiverName; })
    return T::nullReceiverName;
  else
    return T::classInfo.name;
}
[[noreturn]] void throwReceiverOfAnotherClass();

// A null receiver found inside the handlers, which make it into the member's ArgumentNullExceptionProxy
// (translateFailure): the function id is then needed in the handlers alone, and no succeeding call holds it.
struct NullReceiverFailure {
  const char* declaringClass;
};
template <class T>
[[noreturn, gnu::noinline, gnu::cold]] void throwNullReceiverFailure() {
  throw NullReceiverFailure{receiverClassName<T>()};
}

}  // namespace detail

using detail::guarded;

template <class T>
class MemberShell {
 public:
  // The receiver is held from here to the shell's end, which is the end of the member's return statement.
  [[gnu::always_inline]] MemberShell(const T* self, FunctionId id) noexcept
      : self_(self), id_(id), hold_(self->runtimeObject()) {}
  // Inline on the failure paths too, so that the shell itself never has to be in memory.
  [[gnu::always_inline]] ~MemberShell() = default;
  MemberShell(const MemberShell&) = delete;
  MemberShell& operator=(const MemberShell&) = delete;

  // A member with arguments checks the receiver first, so that its failure comes before any argument's; one
  // without finds a null receiver as it reads the receiver's object.
  template <class Op, class... A>
  [[gnu::always_inline]] auto call(Op op, A&&... args) const {
    return detail::run(id_, op, Receiver<Op, true, (sizeof...(A) > 0)>{*this}, detail::NoUndo{},
                       std::forward<A>(args)...);
  }
  // The call without the receiver check, for the hand-written members that have none.
  template <class Op, class... A>
  [[gnu::always_inline]] auto uncheckedCall(Op op, A&&... args) const {
    return detail::run(id_, op, Receiver<Op, false, false>{*this}, detail::NoUndo{}, std::forward<A>(args)...);
  }
  // An edit inside scope, which has already started: scope->RollBack() runs first in each handler, and
  // scope->Commit() after the edit succeeded. No receiver check.
  template <class Scope, class Op, class... A>
  void callInScope(const System::Ref<Scope>& scope, Op op, A&&... args) const {
    static_assert(std::is_void_v<typename detail::Signature<Op>::Result>, "an edit returns nothing");
    detail::run(
        id_, op, Receiver<Op, false, false>{*this}, [&scope] { scope->RollBack(); }, std::forward<A>(args)...);
    scope->Commit();
  }
  // Raises the null-receiver failure for a null receiver; for members that check something before calling.
  void checkReceiver() const {
    if (self_->isNullReceiver())
      detail::throwNullReceiver(id_.file, id_.line, id_.scope, id_.member, detail::receiverClassName<T>());
  }

  // A fluent setter: the receiver itself when the native operation returns the receiver's own object,
  // otherwise a new proxy of what it returns.
  template <class Op, class... A>
  System::Ref<T> fluent(Op op, A&&... args) const {
    const void* own = nullptr;
    auto result =
        detail::run(id_, op, Receiver<Op, true, true>{*this, &own}, detail::NoUndo{}, std::forward<A>(args)...);
    if (static_cast<const void*>(result.get()) == own) return System::ref(const_cast<T*>(self_));
    return static_cast<System::Ref<T>>(std::move(result));
  }

  const FunctionId& id() const noexcept { return id_; }

 private:
  // What run() asks of the receiver, inside the handlers: check() before the arguments are converted, get()
  // for its native object after them. A shell that reports the null receiver raises NullReceiverFailure for
  // it; one that doesn't leaves it to the proxy's own read (NullReferenceException).
  template <class Op, bool reportNullReceiver, bool checkFirst>
  struct Receiver {
    using C = typename detail::Signature<Op>::Class;
    const MemberShell& shell;
    const void** seen = nullptr;  // where fluent() learns which object the operation works on

    [[gnu::always_inline]] void check() const {
      if constexpr (checkFirst)
        if (shell.self_->isNullReceiver()) detail::throwNullReceiverFailure<T>();
    }
    [[gnu::always_inline]] C* get() const {
      C* object = read(shell.self_);
      if (seen) *seen = object;
      return object;
    }
    // A proxy with a quick read (QuickRead) is read that way; null there stands for every failure, the null
    // receiver's included, and only then is the proxy read the full way, out of line, to raise the failure.
    [[gnu::always_inline]] static C* read(const T* self) {
      if constexpr (QuickRead<T>) {
        if (C* object = self->nativeObjectOrNull()) [[likely]]
          return object;
        return readAgain(self);
      } else {
        return readFully(self);
      }
    }
    [[gnu::always_inline]] static C* readFully(const T* self) {
      if (reportNullReceiver && self->isNullReceiver()) detail::throwNullReceiverFailure<T>();
      C* object = self->nativeObject();
      if (!object) detail::throwReceiverOfAnotherClass();  // a derived proxy whose object is of another class
      return object;
    }
    [[gnu::noinline, gnu::cold]] static C* readAgain(const T* self) { return readFully(self); }
  };

  const T* self_;
  FunctionId id_;
  Native::NativeOperationScope operation_;
  System::Hold hold_;  // let go before the operation ends, which may be a quiet point
};

class StaticShell {
 public:
  explicit StaticShell(FunctionId id) noexcept : id_(id) {}
  template <class Op, class... A>
  auto call(Op op, A&&... args) const {
    return detail::run(id_, op, detail::NoReceiver{}, detail::NoUndo{}, std::forward<A>(args)...);
  }
  const FunctionId& id() const noexcept { return id_; }

 private:
  FunctionId id_;
  Native::NativeOperationScope operation_;
};

template <class T>
MemberShell<T> shell(const T* self, const char* member = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                     int line = __builtin_LINE()) noexcept {
  return MemberShell<T>(self, FunctionId{file, line, T::classInfo.name, member});
}
template <class T>
StaticShell shell(const char* member = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) noexcept {
  return StaticShell(FunctionId{file, line, T::classInfo.name, member});
}
// For construction functions, which are file-local and carry the name of that scope.
inline StaticShell constructorShell(const char* member = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE()) noexcept {
  return StaticShell(FunctionId{file, line, "`anonymous-namespace'", member});
}

// The name of the construction function of a proxy's native class, "FailureHandlingOptions_constructor", for the
// construction functions that a template writes once for several classes.
template <class Proxy>
struct ConstructionFunctionName {
  static constexpr std::size_t kSuffix = sizeof("_constructor");  // with its terminating null
  static constexpr std::size_t kLength = std::char_traits<char>::length(Proxy::classInfo.nativeName);
  static constexpr auto text = [] {
    std::array<char, kLength + kSuffix> name{};
    std::copy_n(Proxy::classInfo.nativeName, kLength, name.begin());
    std::copy_n("_constructor", kSuffix, name.begin() + kLength);
    return name;
  }();
};
template <class Proxy>
StaticShell constructorShellOf(const char* file = __builtin_FILE(), int line = __builtin_LINE()) noexcept {
  return constructorShell(ConstructionFunctionName<Proxy>::text.data(), file, line);
}

// Builds a native object from converted arguments: constructorShell().call(construct<SubTransaction, ADocument&>, ...).
template <class N, class... P>
N* construct(P... args) {
  return new N(std::forward<P>(args)...);
}

}  // namespace Norvale::Tessary::Proxy
