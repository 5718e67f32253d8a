// Object converters: how one native class and its proxy cross, stated as a list of forms.
//
//   struct APIDBViewProxyTypeConverter : ObjectConverter<ViewProxy, Native::DBView, Registry> {};
//   struct APITrfProxyTypeConverter : ObjectConverter<TransformProxy, Native::Trf, Copy, OwnerNewProxy> {};
//   TESSARY_CONVERTER(DBView, APIDBViewProxyTypeConverter)
//
// Managed to native is the same for every class: the proxy's own object, never a copy, under the null rule.
// Native to managed has one form per source: a plain pointer, a pointer to const, an Owner, a reference to a
// const Owner, or a reference to a value. The result is taken as the class the caller asked for; a proxy of
// an unrelated class gives null.
#pragma once

#include <type_traits>

#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/foundation/Registries.h"

namespace Norvale::Tessary::Proxy {

namespace detail {

template <class Proxy, class N>
System::Ref<Proxy> newOwningProxy(N* object) {
  return System::gcnew<Proxy>(object, true);
}

// Wraps a copy that an Owner holds; the Owner lets go only once a proxy owns the object, so a failure on the
// way frees the copy instead of leaking it.
template <class P, class Make, class N>
System::Ref<P> adoptFrom(Native::Owner<N>& owner, Make make) {
  auto made = make(owner.get());
  (void)owner.relinquish();  // the proxy owns the object now
  return proxyAs<P>(std::move(made));
}

template <class N>
Creator creatorOf(const N* object) {
  return InternalAPIObjectRuntimeMap::getAPIObjectCreator(object);
}

}  // namespace detail

// A plain pointer through the creator registry; the proxy does not own the object.
struct Registry {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(N* object, System::Ref<P>& managed) {
      managed = object ? createAs<P>(detail::creatorOf(object), object, false) : nullptr;
    }
  };
};

// A plain pointer into a new proxy of the converter's class, without the registry.
struct NewProxy {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(N* object, System::Ref<P>& managed) {
      managed = object ? proxyAs<P>(System::gcnew<Proxy>(object, false)) : nullptr;
    }
  };
};

// A reference to a native singleton: a new proxy of the converter's class that does not own it.
struct NewProxyFromReference {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(N& object, System::Ref<P>& managed) {
      managed = proxyAs<P>(System::gcnew<Proxy>(&object, false));
    }
  };
};

// A plain pointer to a clone class: the proxy owns the object's __cloneForAPIOnly copy.
struct Clone {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(const N* object, System::Ref<P>& managed) {
      if (!object) return void(managed = nullptr);
      Native::Owner<N> copy(object->__cloneForAPIOnly());
      managed = detail::adoptFrom<P>(copy, [](N* c) { return detail::newOwningProxy<Proxy>(c); });
    }
  };
};

// A pointer to const: the proxy owns a copy (copy, or copyPlane for planes), made into a new proxy or, with
// CopyThroughCreator, through the registry.
template <bool throughCreator>
struct CopyForm {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(const N* object, System::Ref<P>& managed) {
      if (!object) return void(managed = nullptr);
      Native::Owner<N> copy(detail::copyOf(*object));
      managed = detail::adoptFrom<P>(copy, [](N* c) -> System::Ref<ProxyObject> {
        if constexpr (throughCreator) return detail::creatorOf(c)(addressOf(c), true);
        return detail::newOwningProxy<Proxy>(c);
      });
    }
  };
};
using Copy = CopyForm<false>;
using CopyThroughCreator = CopyForm<true>;

// A pointer to const geometry: a proxy through the registry that does not own it and is marked read-only.
struct ReadOnly {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(const N* object, System::Ref<P>& managed) {
      Registry::Side<Self, Proxy, N>::NativeToManaged(const_cast<N*>(object), managed);
      if (managed) managed->SetReadOnlyInternal(true);
    }
  };
};

// An Owner: the object leaves it for a proxy that owns it. The creator is found before anything moves, so a
// failed lookup leaves the object with the Owner.
struct OwnerThroughCreator {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(Native::Owner<N>& owner, System::Ref<P>& managed) {
      if (!owner) return void(managed = nullptr);
      Creator creator = detail::creatorOf(owner.get());
      managed = detail::adoptFrom<P>(owner, [creator](N* object) { return creator(addressOf(object), true); });
    }
  };
};
struct OwnerNewProxy {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(Native::Owner<N>& owner, System::Ref<P>& managed) {
      if (!owner) return void(managed = nullptr);
      managed = detail::adoptFrom<P>(owner, [](N* object) { return detail::newOwningProxy<Proxy>(object); });
    }
  };
};

// A reference to a const Owner: the Owner keeps the object; the proxy only refers to it.
template <bool throughCreator>
struct ConstOwnerForm {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(const Native::Owner<N>& owner, System::Ref<P>& managed) {
      if constexpr (throughCreator)
        Registry::Side<Self, Proxy, N>::NativeToManaged(owner.get(), managed);
      else
        NewProxy::Side<Self, Proxy, N>::NativeToManaged(owner.get(), managed);
    }
  };
};
using ConstOwner = ConstOwnerForm<false>;
using ConstOwnerThroughCreator = ConstOwnerForm<true>;

// A reference to a const value: as its pointer-to-const form.
struct ValueReference {
  template <class Self, class Proxy, class N>
  struct Side {
    template <class P>
    static void NativeToManaged(const N& value, System::Ref<P>& managed) {
      Self::NativeToManaged(&value, managed);
    }
  };
};

// The id of an object converter's null check.
FunctionId objectConverterId(const ClassInfo& cls) noexcept;

template <class Proxy, class N, class... Forms>
struct ObjectConverter : Forms::template Side<ObjectConverter<Proxy, N, Forms...>, Proxy, N>... {
  using ProxyClass = Proxy;
  using Forms::template Side<ObjectConverter, Proxy, N>::NativeToManaged...;

  // The proxy's own object, with the pointer rule for null: untouched without a descriptor, null when allowed.
  template <class P, class Target>
  requires std::is_same_v<Target, N> || std::is_same_v<Target, const N>
  static void ManagedToNative(const System::Ref<P>& proxy, Target*& target, const Descriptor* descriptor) {
    static_assert(std::is_base_of_v<Proxy, P>, "a proxy of another class");
    switch (applyNullRule(proxy == nullptr, descriptor, objectConverterId(Proxy::classInfo))) {
      case NullOutcome::Convert:
        target = static_cast<const Proxy*>(proxy.get())->nativeObject();
        break;
      case NullOutcome::SetNull:
        target = nullptr;
        break;
      case NullOutcome::Leave:
        break;
    }
  }
};

}  // namespace Norvale::Tessary::Proxy
