/*
 * Ties a proxy's native pointer to its finalization. Once ReleaseUnmanagedResources has cleared
 * the pointer, get_IsValidObject returns false and getValidPointer throws.
 */
#include "tessary/proxy/foundation/APIObjectProxy.h"

#include <utility>

#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

void APIObjectProxy::setAutoDestruct(bool autoDestruct) {
  autoDestruct_ = autoDestruct;
  if (autoDestruct && object_)
    System::GC::ReRegisterForFinalize(this);
  else
    System::GC::SuppressFinalize(this);
}

bool APIObjectProxy::get_IsValidObject() const {
  requireReceiver();
  return object_ != nullptr;
}

void* APIObjectProxy::getValidPointer() const {
  requireReceiver();
  if (!object_)
    throw InvalidObjectExceptionProxy(
        FunctionId{__FILE__, __LINE__, "Norvale::Tessary::Proxy::APIObjectProxy", "getValidPointer"},
        "The managed object is not valid.");
  return object_;
}

void APIObjectProxy::ReleaseUnmanagedResources(bool disposing) {
  // Cleared before the release, so a second call finds null and does nothing. With autoDestruct_
  // false the pointer is dropped and the native object left alone.
  void* object = std::exchange(object_, nullptr);
  if (object && autoDestruct_) releaseOwnedObject(object, disposing, *releaser_);
}

}  // namespace Norvale::Tessary::Proxy
