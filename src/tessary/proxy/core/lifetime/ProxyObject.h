// The three proxy shapes. A proxy holds one native object, which it owns or refers to weakly.
//
//   class ElementProxy : public WeakOrOwnedProxy<ElementProxy, Native::Element> {
//     TESSARY_PROXY_CLASS("DB", ElementProxy, Element)
//    public:
//     using WeakOrOwnedProxy::WeakOrOwnedProxy;
//   };
//   class ViewProxy : public DerivedProxy<ViewProxy, Native::DBView, ElementProxy> {
//     TESSARY_PROXY_CLASS("DB", ViewProxy, DBView)
//    public:
//     using DerivedProxy::DerivedProxy;
//   };
//   class SaveOptionsProxy : public OwnedOnlyProxy<SaveOptionsProxy, Native::SaveOptions> { ... };
//
// - A weak-or-owned proxy owns its object (built with owned true, or from managed arguments) or refers to it
//   through a weak link, which reads dead once native code destroys the object.
// - An owned-only proxy always owns its object, a value that it keeps as its own copy.
// - A derived proxy adds nothing native: it sees its root's object as its own native class.
//
// Release. Dispose deletes an owned object on the calling thread. A proxy collected without Dispose hands its
// owned object over from the finalizer thread: to the running application's hospice, or straight to delete
// when no application runs and the hospice allows it, or to nobody. A proxy that owns nothing has nothing to
// finalize and is freed where its last reference drops; its weak link goes with it. An add-in class derived
// from a proxy whose own constructor throws is never finalized: the completed base still owns its object,
// and deletes it as it is destroyed, on the constructing thread.
//
// Construction and destruction are inline down to Object. With virtual bases, each level built or destroyed
// out of line sets every vtable pointer of the object anew, from a table passed down to it; inline into the
// creator (createProxy) and into the destructor of the class that is actually destroyed, the compiler knows
// that class and sets each pointer once. So every level declares its destructor inline, the classes that
// TESSARY_PROXY_CLASS names too.
//
// Each class has one null receiver, the object that -> on a null Ref<Class> reaches. The member shell
// reports it as a null argument; any other use raises NullReferenceException.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "tessary/native/database/model/DiscardedObjectsHospice.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/proxy/core/lifetime/TessaryDBAPIManagedWeakPointer.h"
#include "tessary/proxy/foundation/FunctionId.h"
#include "tessary/runtime/IDisposable.h"

namespace Norvale::Tessary::Native {
class UndoCommitPhaseCore;
class EditScope;
}  // namespace Norvale::Tessary::Native

namespace Norvale::Tessary::Proxy {

// What the messages of a class need: its qualified name, its native class's name and its source. The file and
// line are where the class names itself; its converter, constructor and disposed-object failures report them.
struct ClassInfo {
  const char* name;        // "Norvale::Tessary::Proxy::DB::ElementProxy"
  const char* nativeName;  // "Element"
  const char* file;
  int line;
  const char* converterName;  // "APIElementProxyTypeConverter::ManagedToNative"
};

struct NullReceiverTag {};

// Objects whose destruction is itself an act on the model: a transaction, sub-transaction, group or edit scope
// rolls back what it still has open. Disposed, they end at once, even inside a native operation; native code
// working on them holds their state on its own, so it is never left with a freed one.
template <class T>
inline constexpr bool endsWhenDisposed =
    std::is_base_of_v<Native::UndoCommitPhaseCore, T> || std::is_base_of_v<Native::EditScope, T>;

// How to delete, or hand over, an owned object of one native class.
struct NativeReleaser {
  void (*destroy)(void* object);
  void (*handOver)(Native::DiscardedObjectsHospice& hospice, void* object);
  bool endsWhenDisposed;
};

template <class T>
inline constexpr NativeReleaser releaserOf{
    [](void* object) { delete static_cast<T*>(object); },
    [](Native::DiscardedObjectsHospice& hospice, void* object) { hospice.addOne(static_cast<T*>(object)); },
    endsWhenDisposed<T>};

// Releases an owned object by the rule above; the caller has already forgotten it. Compiled once.
void releaseOwnedObject(void* object, bool disposing, const NativeReleaser& releaser);

[[noreturn]] void throwNullObject(const ClassInfo& cls);      // a constructor got no native object
[[noreturn]] void throwDisposedObject(const ClassInfo& cls);  // an owned-only proxy was released
[[noreturn]] void throwNullReceiverUse();                     // a null receiver used outside a shell

// The non-template part of every proxy.
class ProxyObject : public virtual System::IDisposable {
 public:
  using System::IDisposable::Dispose;  // not hidden by Dispose(bool) below
  [[gnu::always_inline]] ~ProxyObject() override = default;
  bool isNullReceiver() const noexcept { return nullReceiver_; }
  // The proxy's runtime object, found without its virtual base's entry in the class table: the member shell
  // counts it on every call.
  const System::Object& runtimeObject() const noexcept {
    return *reinterpret_cast<const System::Object*>(reinterpret_cast<const char*>(this) + objectOffset_);
  }
  // Whether this proxy is of the named class or one derived from it; cheaper than the language's cast.
  virtual bool isProxyOf(const ClassInfo&) const noexcept { return false; }

 protected:
  ProxyObject() noexcept : objectOffset_(offsetOfObject()) {}
  explicit ProxyObject(NullReceiverTag) noexcept : objectOffset_(offsetOfObject()), nullReceiver_(true) {}
  void requireReceiver() const {
    if (nullReceiver_) throwNullReceiverUse();
  }
  // Dispose without argument: Dispose(true), then no finalizer; the proxy stays alive until it returns.
  void disposeOnce();
  virtual void Dispose(bool disposing) = 0;
  void Finalize() override { Dispose(false); }

 private:
  // Where the runtime object stands from this part, in the complete object: a constructor already sees it
  // through the table of the class being made, which places the virtual base as the complete object does.
  std::int32_t offsetOfObject() const noexcept {
    return static_cast<std::int32_t>(reinterpret_cast<const char*>(static_cast<const System::Object*>(this)) -
                                     reinterpret_cast<const char*>(this));
  }

  // The offset first, so that the parts that follow a proxy's base may still fill its last bytes.
  std::int32_t objectOffset_;
  bool nullReceiver_ = false;
};

namespace detail {
template <class M>
struct ReaderClass {};
template <class R, class C>
struct ReaderClass<R (C::*)() const> {
  using type = C;
};
template <class R, class C>
struct ReaderClass<R (C::*)() const noexcept> {
  using type = C;
};
}  // namespace detail

// A proxy class whose object can be read quickly: nativeObjectOrNull() gives what nativeObject() would return,
// and null wherever nativeObject() would fail or the proxy is its class's null receiver, which has no object.
// It holds only where both are declared by the same class, so that a class that reads its object its own way
// (declaring nativeObject() anew) is never read past.
template <class T>
concept QuickRead = requires {
  &T::nativeObjectOrNull;
}
&&std::is_same_v<typename detail::ReaderClass<decltype(&T::nativeObject)>::type,
                 typename detail::ReaderClass<decltype(&T::nativeObjectOrNull)>::type>;

// The null receiver of a proxy class: made on first use, never destroyed.
template <class T>
requires std::derived_from<T, ProxyObject> &&(!std::is_abstract_v<T>)T& nullReceiverFor(T*) {
  static T* const instance = new T(NullReceiverTag{});
  return *instance;
}

// Shape 1: weak-or-owned. Base is ProxyObject, or a class derived from it (the event-argument base).
template <class Self, class NativeT, class Base = ProxyObject>
class WeakOrOwnedProxy : public Base {
 public:
  using NativeClass = NativeT;

  // Inline into each creator: every wrap of a native object runs it. An owning proxy leaves its holder
  // without a link, which reads as a link without target does: nothing can fail once it has the object.
  [[gnu::always_inline]] WeakOrOwnedProxy(NativeT* object, bool owned) : m_pOwnedObject(owned ? object : nullptr) {
    if (!object) throwNullObject(Self::classInfo);
    if (owned)
      this->registerForFinalize();
    else
      m_wpRefObject.assign(object);  // may fail for memory, before the proxy owns anything
  }
  explicit WeakOrOwnedProxy(NativeT* object) : WeakOrOwnedProxy(object, false) {}
  explicit WeakOrOwnedProxy(NullReceiverTag tag) noexcept : Base(tag), m_pOwnedObject(nullptr) {}
  // Released by then, unless a derived constructor threw (see Release above).
  [[gnu::always_inline]] ~WeakOrOwnedProxy() override { ReleaseUnmanagedResources(true); }

  bool isProxyOf(const ClassInfo& cls) const noexcept override {
    return &cls == &Self::classInfo || Base::isProxyOf(cls);
  }
  bool get_IsValidObject() const {
    this->requireReceiver();
    return m_pOwnedObject || m_wpRefObject.isValid();
  }
  void Dispose() override { this->disposeOnce(); }

  NativeT* getValidObject() const {
    this->requireReceiver();
    return m_pOwnedObject ? m_pOwnedObject : m_wpRefObject.getValidPtr();
  }
  NativeT* nativeObject() const { return getValidObject(); }
  // An owning proxy has no link (linkTo), so the link is read first: most proxies refer to their object.
  NativeT* nativeObjectOrNull() const noexcept {
    return m_wpRefObject.hasLink() ? m_wpRefObject.get() : m_pOwnedObject;
  }
  bool ownsNativeObject() const noexcept { return m_pOwnedObject != nullptr; }

 protected:
  // For the constructors that build their object from managed arguments: owned, with no link.
  struct Owning {};
  WeakOrOwnedProxy(Owning, NativeT* object) : m_pOwnedObject(object) {
    if (!object) throwNullObject(Self::classInfo);
    this->registerForFinalize();
  }
  // Refers to another object, for a proxy that owns none: one that owns its object reads only that, and keeps
  // no link beside it.
  void linkTo(NativeT* object) {
    this->requireReceiver();
    if (!m_pOwnedObject) m_wpRefObject.assign(object);
  }

  [[gnu::always_inline]] void ReleaseUnmanagedResources(bool disposing) {
    if (m_pOwnedObject) releaseOwnedObject(std::exchange(m_pOwnedObject, nullptr), disposing, releaserOf<NativeT>);
  }
  void Dispose(bool disposing) override {
    if (!disposing) return ReleaseUnmanagedResources(false);  // the holder's link goes with the proxy
    struct DisposeHolder {
      TessaryDBAPIManagedWeakPointer<NativeT>& holder;
      ~DisposeHolder() { holder.Dispose(); }
    } last{m_wpRefObject};
    ReleaseUnmanagedResources(true);
  }

  TessaryDBAPIManagedWeakPointer<NativeT> m_wpRefObject;
  NativeT* m_pOwnedObject;
};

// Shape 2: owned-only.
template <class Self, class NativeT, class Base = ProxyObject>
class OwnedOnlyProxy : public Base {
 public:
  using NativeClass = NativeT;

  explicit OwnedOnlyProxy(NativeT* object) : OwnedOnlyProxy(object, true) {}
  // With owned false the proxy holds nothing and reads as released from the start.
  OwnedOnlyProxy(NativeT* object, bool owned) : m_pOwnedObject(owned ? object : nullptr) {
    if (!object) throwNullObject(Self::classInfo);
    if (owned) this->registerForFinalize();
  }
  explicit OwnedOnlyProxy(NullReceiverTag tag) noexcept : Base(tag), m_pOwnedObject(nullptr) {}
  [[gnu::always_inline]] ~OwnedOnlyProxy() override { ReleaseUnmanagedResources(true); }

  bool isProxyOf(const ClassInfo& cls) const noexcept override {
    return &cls == &Self::classInfo || Base::isProxyOf(cls);
  }
  bool get_IsValidObject() const {
    this->requireReceiver();
    return m_pOwnedObject != nullptr;
  }
  void Dispose() override { this->disposeOnce(); }

  NativeT* getValidObject() const {
    this->requireReceiver();
    if (!m_pOwnedObject) throwDisposedObject(Self::classInfo);
    return m_pOwnedObject;
  }
  NativeT* nativeObject() const { return getValidObject(); }
  NativeT* nativeObjectOrNull() const noexcept { return m_pOwnedObject; }

 protected:
  [[gnu::always_inline]] void ReleaseUnmanagedResources(bool disposing) {
    if (m_pOwnedObject) releaseOwnedObject(std::exchange(m_pOwnedObject, nullptr), disposing, releaserOf<NativeT>);
  }
  void Dispose(bool disposing) override { ReleaseUnmanagedResources(disposing); }

  NativeT* m_pOwnedObject;
};

// Shape 3: derived. Sees the parent's object as NativeT; null when the object is of another class.
template <class Self, class NativeT, class Parent>
class DerivedProxy : public Parent {
 public:
  using NativeClass = NativeT;

  DerivedProxy(NativeT* object, bool owned) : Parent(object, owned) {}
  explicit DerivedProxy(NativeT* object) : Parent(object) {}
  explicit DerivedProxy(NullReceiverTag tag) noexcept : Parent(tag) {}
  [[gnu::always_inline]] ~DerivedProxy() override = default;

  bool isProxyOf(const ClassInfo& cls) const noexcept override {
    return &cls == &Self::classInfo || Parent::isProxyOf(cls);
  }
  NativeT* nativeObject() const { return Native::nativeDowncast<NativeT>(Parent::nativeObject()); }
  NativeT* nativeObjectOrNull() const noexcept requires QuickRead<Parent> {
    return Native::nativeDowncast<NativeT>(Parent::nativeObjectOrNull());
  }
};

}  // namespace Norvale::Tessary::Proxy

// Names a proxy class and pastes its accessor, getNativeObjectAs followed by the native class name.
#define TESSARY_PROXY_CLASS(ns, Class, NativeName) TESSARY_PROXY_CLASS_IN(__FILE__, ns, Class, NativeName)
// The same for a class whose source the system names itself: its failures name that source.
#define TESSARY_PROXY_CLASS_IN(source, ns, Class, NativeName)                         \
 public:                                                                              \
  static constexpr ::Norvale::Tessary::Proxy::ClassInfo classInfo{                    \
      "Norvale::Tessary::Proxy::" ns "::" #Class, #NativeName, source, __LINE__,      \
      "API" #NativeName "ProxyTypeConverter::ManagedToNative"};                       \
  NativeClass* getNativeObjectAs##NativeName() const { return this->nativeObject(); } \
  [[gnu::always_inline]] ~Class() override = default;                                 \
                                                                                      \
 private:
