// The holder of one weak link from a proxy to its native object.
//
//   TessaryDBAPIManagedWeakPointer<Element> holder(element);
//   holder.getValidPtr();   // element, or InvalidObjectExceptionProxy once element is destroyed
//   holder.Dispose();       // no link any more: getValidPtr now says the managed object is not valid
//
// The holder owns its link alone and is one pointer wide. It takes no lock: it belongs to its proxy, and
// its link is deleted on the thread that disposes or destroys the proxy. Links come from the global heap, as
// the proxies do.
#pragma once

#include <utility>

#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Proxy {

// The two checks that every holder shares; both raise InvalidObjectExceptionProxy.
void validateManagedInstance(const void* link);   // the holder has no link
void validateNativeInstance(const void* target);  // the link's target is gone

template <class T>
class TessaryDBAPIManagedWeakPointer {
 public:
  TessaryDBAPIManagedWeakPointer() noexcept = default;
  // A null pointer gives a link without target, not a holder without link.
  explicit TessaryDBAPIManagedWeakPointer(T* object) : m_weakPtr(makeLink(object)) {}
  TessaryDBAPIManagedWeakPointer(const TessaryDBAPIManagedWeakPointer&) = delete;
  TessaryDBAPIManagedWeakPointer& operator=(const TessaryDBAPIManagedWeakPointer&) = delete;
  ~TessaryDBAPIManagedWeakPointer() { deleteWeakPointer(); }

  // Links the holder to another object; the old link goes first.
  void assign(T* object) {
    deleteWeakPointer();
    m_weakPtr = makeLink(object);
  }
  bool isValid() const noexcept { return ptr() != nullptr; }
  // The target, or null where getValidPtr would fail.
  T* get() const noexcept { return ptr(); }
  // Every member call of a weak proxy passes here: the checks are inline, and only a failure leaves it.
  T* getValidPtr() const {
    if (!m_weakPtr) [[unlikely]]
      validateManagedInstance(m_weakPtr);
    T* target = m_weakPtr->ptr();
    if (!target) [[unlikely]]
      validateNativeInstance(target);
    return target;
  }
  bool hasLink() const noexcept { return m_weakPtr != nullptr; }
  void Dispose() noexcept { deleteWeakPointer(); }

 private:
  T* ptr() const noexcept { return m_weakPtr ? m_weakPtr->ptr() : nullptr; }
  using Link = Native::WeakPointer<T>;
  // A link whose construction fails (the first link to an object makes the object's block) gives its
  // storage back before the failure goes on, as every new-expression does.
  static Link* makeLink(T* object) { return new Link(object); }
  void deleteWeakPointer() noexcept { delete std::exchange(m_weakPtr, nullptr); }

  Link* m_weakPtr = nullptr;
};

}  // namespace Norvale::Tessary::Proxy
