// Native run-time classes: every model class names itself and its base, so code that receives an AObject
// can find out what it really is.
//
//   class Wall : public Element {
//     TESSARY_NATIVE_CLASS(Wall, Element)
//   };
//   wall->getRuntimeClass() == Wall::s_GetARunTimeClass();   // and getBaseClass() is Element's
//
// Runtime classes are constants, made before any code runs and never destroyed: reading one needs neither a
// lock nor a test of whether it is made yet.
#pragma once

#include <atomic>
#include <cstdint>

namespace Norvale::Tessary::Native {

class ARuntimeClass {
 public:
  constexpr ARuntimeClass(const char* persistentName, const ARuntimeClass* base) noexcept
      : name_(persistentName), base_(base) {}
  const char* getClassPersistentName() const noexcept { return name_; }
  const ARuntimeClass* getBaseClass() const noexcept { return base_; }
  bool isDerivedFrom(const ARuntimeClass* other) const noexcept {
    for (const ARuntimeClass* c = this; c; c = c->base_)
      if (c == other) return true;
    return false;
  }

 private:
  const char* name_;
  const ARuntimeClass* base_;
};

// The root of every native model class. Creators receive the address of this subobject, so every class
// that proxies see must have it as a non-virtual base.
class AObject {
 public:
  AObject() noexcept { s_live.fetch_add(1, std::memory_order_relaxed); }
  AObject(const AObject&) noexcept : AObject() {}
  AObject& operator=(const AObject&) noexcept = default;
  virtual ~AObject() { s_live.fetch_sub(1, std::memory_order_relaxed); }
  // Native objects alive in the process, for the host's bookkeeping and leak tests. A relaxed count: read it
  // once the threads that make and free objects are quiet.
  static std::int64_t liveCount() noexcept { return s_live.load(std::memory_order_relaxed); }
  static constexpr ARuntimeClass s_runtimeClass{"AObject", nullptr};
  static const ARuntimeClass* s_GetARunTimeClass() noexcept { return &s_runtimeClass; }
  virtual const ARuntimeClass* getRuntimeClass() const noexcept { return &s_runtimeClass; }
  // Whether the object is of that class or one derived from it.
  bool isKindOf(const ARuntimeClass* runtimeClass) const noexcept {
    return getRuntimeClass()->isDerivedFrom(runtimeClass);
  }

 private:
  static std::atomic<std::int64_t> s_live;
};

// The object seen as a T, or null when it is not one. Classes that declare their runtime class are tested by
// it, which is cheaper than the language's cast; every class that proxies see must declare its own. Inline
// wherever it is used: every member call on a derived proxy narrows its object so.
template <class T, class B>
[[gnu::always_inline]] inline T* nativeDowncast(B* object) noexcept {
  if constexpr (requires {
                  T::s_GetARunTimeClass();
                  static_cast<T*>(object);
                }) {
    return object && object->getRuntimeClass()->isDerivedFrom(T::s_GetARunTimeClass()) ? static_cast<T*>(object)
                                                                                       : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

}  // namespace Norvale::Tessary::Native

// Declares a class's runtime class and its override; Base must itself be declared this way.
#define TESSARY_NATIVE_CLASS(Class, Base)                                                                           \
 public:                                                                                                            \
  static constexpr ::Norvale::Tessary::Native::ARuntimeClass s_runtimeClass{#Class, &Base::s_runtimeClass};         \
  static const ::Norvale::Tessary::Native::ARuntimeClass* s_GetARunTimeClass() noexcept { return &s_runtimeClass; } \
  const ::Norvale::Tessary::Native::ARuntimeClass* getRuntimeClass() const noexcept override {                      \
    return &s_runtimeClass;                                                                                         \
  }                                                                                                                 \
                                                                                                                    \
 private:
