// Start-up registrations: each proxy class says, in one line of its source, which native class it wraps.
//
//   TESSARY_REGISTER_PROXY(ElementProxy, Element)     // creator, runtime-map and type-map entries
//   TESSARY_REGISTER_TYPE(SubelementProxy, Subelement) // type-map entry only
//   TESSARY_REGISTER_OWNED_ONLY_PROXY(NumericRevisionSettingsProxy, NumericRevisionSettings)
//                                                      // as the first, for an owned-only class: its creator
//                                                      // refuses owned false, the object not being referenceable
//
// The statics run while the library loads, so the registries are full before any member can run. The macro
// pastes the names the registries know them by: ElementProxy_Element_Creator,
// init_runtime_map_ElementProxy_Element_Creator and init_type_map_ElementProxy_Element.
#pragma once

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/foundation/Registries.h"

namespace Norvale::Tessary::Proxy {

// Creators agree on the AObject subobject as the address they receive. Flattened: every level's constructor is
// inlined here, where the class being made is known (see ProxyObject.h).
template <class Proxy, class NativeT>
[[gnu::flatten]] System::Ref<ProxyObject> createProxy(void* object, bool owned) {
  return System::gcnew<Proxy>(static_cast<NativeT*>(static_cast<Native::AObject*>(object)), owned);
}

// Raises InternalExceptionProxy for a creator of an owned-only class asked for a proxy that doesn't own.
[[noreturn]] void throwOwnedOnlyCreator(const ClassInfo& cls, const char* creatorName);

template <class Proxy, class NativeT>
System::Ref<ProxyObject> createOwningProxy(void* object, bool owned, const char* creatorName) {
  if (!owned) throwOwnedOnlyCreator(Proxy::classInfo, creatorName);
  return createProxy<Proxy, NativeT>(object, true);
}

template <class Proxy>
TypeBox typeBoxOf() {
  return TypeBox(System::Type::of<Proxy>());
}

}  // namespace Norvale::Tessary::Proxy

#define TESSARY_REGISTER_PROXY(ProxyClass, NativeName)                                                                \
  ::System::Ref<::Norvale::Tessary::Proxy::ProxyObject> ProxyClass##_##NativeName##_Creator(void* object,             \
                                                                                            bool owned) {             \
    return ::Norvale::Tessary::Proxy::createProxy<ProxyClass, ::Norvale::Tessary::Native::NativeName>(object, owned); \
  }                                                                                                                   \
  static const ::Norvale::Tessary::Proxy::InternalAPIMapsInitializer                                                  \
      init_runtime_map_##ProxyClass##_##NativeName##_Creator(                                                         \
          ::Norvale::Tessary::Native::NativeName::s_GetARunTimeClass(), &ProxyClass##_##NativeName##_Creator);        \
  static const ::Norvale::Tessary::Proxy::InternalAPIMapsInitializer init_type_map_##ProxyClass##_##NativeName(       \
      ::Norvale::Tessary::Proxy::typeBoxOf<ProxyClass>(),                                                             \
      ::Norvale::Tessary::Native::NativeName::s_GetARunTimeClass());

#define TESSARY_REGISTER_OWNED_ONLY_PROXY(ProxyClass, NativeName)                                               \
  ::System::Ref<::Norvale::Tessary::Proxy::ProxyObject> ProxyClass##_##NativeName##_Creator(void* object,       \
                                                                                            bool owned) {       \
    return ::Norvale::Tessary::Proxy::createOwningProxy<ProxyClass, ::Norvale::Tessary::Native::NativeName>(    \
        object, owned, #ProxyClass "_" #NativeName "_Creator");                                                 \
  }                                                                                                             \
  static const ::Norvale::Tessary::Proxy::InternalAPIMapsInitializer                                            \
      init_runtime_map_##ProxyClass##_##NativeName##_Creator(                                                   \
          ::Norvale::Tessary::Native::NativeName::s_GetARunTimeClass(), &ProxyClass##_##NativeName##_Creator);  \
  static const ::Norvale::Tessary::Proxy::InternalAPIMapsInitializer init_type_map_##ProxyClass##_##NativeName( \
      ::Norvale::Tessary::Proxy::typeBoxOf<ProxyClass>(),                                                       \
      ::Norvale::Tessary::Native::NativeName::s_GetARunTimeClass());

#define TESSARY_REGISTER_TYPE(ProxyClass, NativeName)                                                           \
  static const ::Norvale::Tessary::Proxy::InternalAPIMapsInitializer init_type_map_##ProxyClass##_##NativeName( \
      ::Norvale::Tessary::Proxy::typeBoxOf<ProxyClass>(),                                                       \
      ::Norvale::Tessary::Native::NativeName::s_GetARunTimeClass());

#define TESSARY_REGISTER_TYPE_ONLY(ProxyClass)                                                   \
  static const ::Norvale::Tessary::Proxy::InternalAPIMapsInitializer init_type_map_##ProxyClass( \
      ::Norvale::Tessary::Proxy::typeBoxOf<ProxyClass>());
