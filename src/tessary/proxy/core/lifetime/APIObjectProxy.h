// The base of the hand-written proxies: one native object, deleted by the proxy only when it was told to
// destruct it automatically.
//
//   class PrintSetupProxy : public APIObjectProxy {
//    public:
//     explicit PrintSetupProxy(Native::PrintSetup* setup) : APIObjectProxy(setup, /*autoDestruct*/ true) {}
//     Native::PrintSetup* setup() const { return nativeAs<Native::PrintSetup>(); }
//   };
//
// A proxy may also be read-only (SetReadOnlyInternal), which its own setters check. Derived classes that
// release members of their own do so first and then call this class's Dispose with the same flag.
//
// A proxy that doesn't own its object keeps a weak link to it (or, for objects that can't be linked, to the
// object they live in, such as their document): once that is gone, the proxy reads as invalid instead of
// reaching freed memory.
#pragma once

#include <type_traits>

#include "tessary/native/fundil/WeakLink.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

// Read-only marking, shared by the hand-written proxies and the geometry proxies.
class ReadOnlyMark {
 public:
  bool get_IsReadOnly() const noexcept { return readOnly_; }
  void SetReadOnlyInternal(bool readOnly) noexcept { readOnly_ = readOnly; }

 private:
  bool readOnly_ = false;
};

class APIObjectProxy : public ProxyObject, public ReadOnlyMark {
 public:
  // Released by then, unless a derived constructor threw: the object this base was given is deleted here.
  ~APIObjectProxy() override;
  bool getAutoDestruct() const noexcept { return autoDestruct_; }
  void setAutoDestruct(bool autoDestruct);
  bool get_IsValidObject() const;
  void Dispose() override { disposeOnce(); }

 protected:
  APIObjectProxy() noexcept = default;
  template <class T>
  explicit APIObjectProxy(T* object, bool autoDestruct = false)
      : object_(object), releaser_(&releaserOf<T>), autoDestruct_(autoDestruct) {
    if constexpr (std::is_base_of_v<Native::ReferenceableClass, T>)
      if (!autoDestruct && object) anchorTo(object);
    if (autoDestruct && object) registerForFinalize();
  }
  // An object that lives only as long as anchor does.
  template <class T>
  APIObjectProxy(T* object, bool autoDestruct, Native::ReferenceableClass* anchor)
      : object_(object), releaser_(&releaserOf<T>), autoDestruct_(autoDestruct) {
    anchorTo(anchor);
    if (autoDestruct && object) registerForFinalize();
  }
  explicit APIObjectProxy(NullReceiverTag tag) noexcept : ProxyObject(tag) {}

  // The native object, or InvalidObjectExceptionProxy once released.
  void* getValidPointer() const;
  template <class T>
  T* nativeAs() const {
    return static_cast<T*>(getValidPointer());
  }
  void ReleaseUnmanagedResources(bool disposing);
  void Dispose(bool disposing) override { ReleaseUnmanagedResources(disposing); }

 private:
  // Links the anchor. The link may fail for memory; an object the proxy was to destroy is destroyed then,
  // since no one else will.
  void anchorTo(Native::ReferenceableClass* anchor);

  void* object_ = nullptr;
  const NativeReleaser* releaser_ = nullptr;
  TessaryDBAPIManagedWeakPointer<Native::ReferenceableClass> anchor_;  // no link: nothing to outlive
  bool autoDestruct_ = false;
};

}  // namespace Norvale::Tessary::Proxy
