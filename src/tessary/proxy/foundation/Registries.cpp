#include "tessary/proxy/foundation/Registries.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

#include "tessary/native/fundil/containers/Map.h"
#include "tessary/platform/ForkSafety.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {
namespace {

constexpr const char* kTypeMapSource = "API/TessaryAPIFoundation/Source/InternalAPITypeMap";
constexpr int kNoMatchLine = 49;
constexpr int kNoRuntimeClassLine = 53;
constexpr const char* kLookupName = "InternalAPIObjectRuntimeMap::getAPIObjectCreator";

// Made on first use and never destroyed: statics torn down at exit may still convert.
template <class T>
T& leaked() {
  static T* const object = new T;
  return *object;
}

struct RuntimeMap {
  Platform::ForkSafeSharedMutex lock;
  Native::crs::Map<const Native::ARuntimeClass*, Creator> creators;
};
// Raised by every registration of a creator: answers remembered before it may be out of date. Kept beside
// the map rather than in it, so that a remembered answer is found without reaching the map at all.
constinit std::atomic<uint32_t> creatorGeneration{1};

// Each thread remembers its latest answers, so that the common lookup takes no lock. An answer stays right
// until the next registration, which may give a nearer base a creator of its own.
struct RememberedCreator {
  const Native::ARuntimeClass* runtimeClass = nullptr;
  Creator creator = nullptr;
  uint32_t generation = 0;
};
constexpr std::size_t kRemembered = 16;
thread_local RememberedCreator remembered[kRemembered];

RememberedCreator& rememberedFor(const Native::ARuntimeClass* runtimeClass) {
  auto bits = reinterpret_cast<std::uintptr_t>(runtimeClass);
  return remembered[(bits >> 4 ^ bits >> 9) % kRemembered];
}

struct TypeMap {
  Platform::ForkSafeSharedMutex lock;
  Native::crs::Map<TypeBox, const Native::ARuntimeClass*> classes;
  Native::crs::Map<const Native::ARuntimeClass*, System::Ref<System::Type>> types;
};

[[noreturn]] void throwNoRuntimeClass() {
  throw InternalExceptionProxy(at(kTypeMapSource, kNoRuntimeClassLine, kLookupName),
                               "Error converting native object to API.  Unable to obtain ARuntimeClass.");
}

Creator lookUp(RuntimeMap& map, const Native::ARuntimeClass* own) {
  {
    // The common case: the class or a near base is registered, and nothing is written.
    std::shared_lock reading(map.lock);
    for (const Native::ARuntimeClass* c = own; c; c = c->getBaseClass()) {
      auto found = map.creators.find(c);
      if (found == map.creators.end()) break;  // a class never looked up: the walk below records it
      if (found->second) return found->second;
    }
  }
  std::unique_lock writing(map.lock);
  for (const Native::ARuntimeClass* c = own;;) {
    if (Creator creator = map.creators[c]) return creator;  // a miss leaves an empty entry
    if (c == InternalAPIObjectRuntimeMap::getAObjectRuntimeClass())
      throw InternalExceptionProxy(at(kTypeMapSource, kNoMatchLine, kLookupName),
                                   String(std::string("Error converting native object to API. No match found for ") +
                                          own->getClassPersistentName() + " or any of its parents."));
    c = c->getBaseClass();
    if (!c) throwNoRuntimeClass();
  }
}

}  // namespace

namespace {
// The walk and the remembering, out of line, so that the common answer is a few loads.
[[gnu::noinline]] Creator lookUpAndRemember(const Native::ARuntimeClass* own, RememberedCreator& answer,
                                            uint32_t generation) {
  Creator creator = lookUp(leaked<RuntimeMap>(), own);
  answer = {own, creator, generation};
  return creator;
}
}  // namespace

Creator InternalAPIObjectRuntimeMap::getAPIObjectCreator(const Native::AObject* object) {
  const Native::ARuntimeClass* own = object->getRuntimeClass();
  if (!own) throwNoRuntimeClass();
  const uint32_t generation = creatorGeneration.load(std::memory_order_acquire);
  RememberedCreator& answer = rememberedFor(own);
  if (answer.runtimeClass == own && answer.generation == generation) return answer.creator;
  return lookUpAndRemember(own, answer, generation);
}

void* InternalAPIObjectRuntimeMap::getObjectRuntimeMap() noexcept { return &leaked<RuntimeMap>().creators; }

const Native::ARuntimeClass* InternalAPIObjectRuntimeMap::getAObjectRuntimeClass() noexcept {
  return Native::AObject::s_GetARunTimeClass();
}

Creator InternalAPIObjectRuntimeMap::registeredCreator(const Native::ARuntimeClass* runtimeClass) {
  RuntimeMap& map = leaked<RuntimeMap>();
  std::shared_lock reading(map.lock);
  auto found = map.creators.find(runtimeClass);
  return found == map.creators.end() ? nullptr : found->second;
}

bool InternalAPIObjectRuntimeMap::hasEntry(const Native::ARuntimeClass* runtimeClass) {
  RuntimeMap& map = leaked<RuntimeMap>();
  std::shared_lock reading(map.lock);
  return map.creators.find(runtimeClass) != map.creators.end();
}

std::size_t InternalAPIObjectRuntimeMap::size() {
  RuntimeMap& map = leaked<RuntimeMap>();
  std::shared_lock reading(map.lock);
  std::size_t registered = 0;
  for (const auto& entry : map.creators) registered += entry.second != nullptr;
  return registered;
}

const Native::ARuntimeClass* InternalAPITypeMap::getNativeType(TypeBox type) {
  TypeMap& map = leaked<TypeMap>();
  std::shared_lock reading(map.lock);
  auto found = map.classes.find(type);
  return found == map.classes.end() ? nullptr : found->second;
}

System::Ref<System::Type> InternalAPITypeMap::getManagedType(const Native::ARuntimeClass* runtimeClass) {
  TypeMap& map = leaked<TypeMap>();
  std::shared_lock reading(map.lock);
  auto found = map.types.find(runtimeClass);
  return found == map.types.end() ? nullptr : found->second;
}

bool InternalAPITypeMap::contains(const System::Ref<System::Type>& type) {
  TypeMap& map = leaked<TypeMap>();
  std::shared_lock reading(map.lock);
  return map.classes.find(TypeBox(type)) != map.classes.end();
}

std::size_t InternalAPITypeMap::size() {
  TypeMap& map = leaked<TypeMap>();
  std::shared_lock reading(map.lock);
  return map.classes.size();
}

InternalAPIMapsInitializer::InternalAPIMapsInitializer(TypeBox type, const Native::ARuntimeClass* runtimeClass) {
  TypeMap& map = leaked<TypeMap>();
  std::unique_lock writing(map.lock);
  map.classes.insert({type, runtimeClass});
  if (runtimeClass) map.types.insert({runtimeClass, type.object()});
}

InternalAPIMapsInitializer::InternalAPIMapsInitializer(TypeBox type)
    : InternalAPIMapsInitializer(std::move(type), nullptr) {}

InternalAPIMapsInitializer::InternalAPIMapsInitializer(const Native::ARuntimeClass* runtimeClass, Creator creator) {
  RuntimeMap& map = leaked<RuntimeMap>();
  std::unique_lock writing(map.lock);
  map.creators[runtimeClass] = creator;
  creatorGeneration.fetch_add(1, std::memory_order_release);
}

}  // namespace Norvale::Tessary::Proxy
