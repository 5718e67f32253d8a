// The registries that start-up fills and conversions read.
//
// - The runtime map: native runtime class -> creator, the function that wraps a native object of that
//   class in a new proxy. A lookup walks up the class's bases to the nearest class with a creator.
// - The type map: proxy type <-> native runtime class.
//
//   Creator make = InternalAPIObjectRuntimeMap::getAPIObjectCreator(view);   // a DBView gives ViewProxy's
//   Ref<Object> proxy = make(addressOf(view), false);
//
// Both are filled while the library loads, by InternalAPIMapsInitializer statics, and never emptied. They are
// made on first use and never destroyed, so statics that are torn down at exit may still convert. Lookups may
// come from several threads at once: each map is guarded by a reader-writer lock, and a miss (which leaves
// empty entries behind, as the lookup does by design) takes it for writing.
#pragma once

#include <typeinfo>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/proxy/foundation/APIUnmanagedBox.h"
#include "tessary/runtime/Type.h"

namespace Norvale::Tessary::Proxy {

class ProxyObject;

// A creator gets the address of the object's AObject part and whether the proxy is to own the object.
using Creator = System::Ref<ProxyObject> (*)(void* object, bool owned);

// The address creators receive: the object's AObject subobject.
inline void* addressOf(const Native::AObject* object) noexcept { return const_cast<Native::AObject*>(object); }

using TypeBox = APIUnmanagedBoxes::APIUnmanagedBox<System::Type, APIUnmanagedBoxComparators::ByHashCode>;

class InternalAPIObjectRuntimeMap {
 public:
  // The creator for the object's class or its nearest registered base; raises InternalExceptionProxy when
  // the object has no runtime class or no class up to AObject has a creator. The object is not null.
  template <class T>
  static Creator getAPIObjectCreator(const T* object) {
    return getAPIObjectCreator(static_cast<const Native::AObject*>(object));
  }
  static Creator getAPIObjectCreator(const Native::AObject* object);

  static const Native::ARuntimeClass* getAObjectRuntimeClass() noexcept;
  // The map itself, untyped: a crs::Map from runtime class to creator, for code that shares its layout. Reading
  // or writing it directly bypasses the registry's lock.
  static void* getObjectRuntimeMap() noexcept;
  // The creator registered for exactly this class, or null; adds nothing.
  static Creator registeredCreator(const Native::ARuntimeClass* runtimeClass);
  // Whether the map holds an entry for exactly this class, an empty one left by a miss included; adds nothing.
  static bool hasEntry(const Native::ARuntimeClass* runtimeClass);
  static std::size_t size();
};

class InternalAPITypeMap {
 public:
  // Null for a type without a runtime class. Takes the box over.
  static const Native::ARuntimeClass* getNativeType(TypeBox type);
  // The proxy type registered for exactly this class, or null.
  static System::Ref<System::Type> getManagedType(const Native::ARuntimeClass* runtimeClass);
  static bool contains(const System::Ref<System::Type>& type);
  static std::size_t size();
};

// One start-up registration. The constructor adds the entry; the object itself holds nothing.
class InternalAPIMapsInitializer {
 public:
  InternalAPIMapsInitializer(TypeBox type, const Native::ARuntimeClass* runtimeClass);
  explicit InternalAPIMapsInitializer(TypeBox type);
  InternalAPIMapsInitializer(const Native::ARuntimeClass* runtimeClass, Creator creator);
};

// A new proxy taken as the class a conversion expects: null when it is of an unrelated class. A proxy of exactly
// that class is recognised without the language's cast.
template <class P, class Made>
System::Ref<P> proxyAs(System::Ref<Made> made) {
  if (!made) return nullptr;
  if constexpr (requires(Made * m) {
                  static_cast<P*>(m);
                  m->isProxyOf(P::classInfo);
                }) {
    if (!made->isProxyOf(P::classInfo)) return nullptr;
    return System::Ref<P>::adopt(static_cast<P*>(made.detach()));
  } else {
    return System::dynamic_ref_cast<P>(made);
  }
}

// Runs a creator and keeps the result only if it is a P.
template <class P>
System::Ref<P> createAs(Creator creator, const Native::AObject* object, bool owned) {
  return proxyAs<P>(creator(addressOf(object), owned));
}

}  // namespace Norvale::Tessary::Proxy
