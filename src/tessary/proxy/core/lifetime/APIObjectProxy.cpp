#include "tessary/proxy/core/lifetime/APIObjectProxy.h"

#include <utility>

#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

void APIObjectProxy::setAutoDestruct(bool autoDestruct) {
  autoDestruct_ = autoDestruct;
  // With no object of its own here, a derived layer holds the object and keeps its own finalization.
  if (!object_) return;
  if (autoDestruct)
    System::GC::ReRegisterForFinalize(this);
  else
    System::GC::SuppressFinalize(this);
}

void APIObjectProxy::anchorTo(Native::ReferenceableClass* anchor) {
  try {
    anchor_.assign(anchor);
  } catch (...) {
    if (void* object = std::exchange(object_, nullptr); object && autoDestruct_) releaser_->destroy(object);
    throw;
  }
}

bool APIObjectProxy::get_IsValidObject() const {
  requireReceiver();
  return object_ != nullptr && (!anchor_.hasLink() || anchor_.isValid());
}

void* APIObjectProxy::getValidPointer() const {
  requireReceiver();
  if (!object_)
    throw InvalidObjectExceptionProxy(
        FunctionId{__FILE__, __LINE__, "Norvale::Tessary::Proxy::APIObjectProxy", "getValidPointer"},
        "The managed object is not valid.");
  if (anchor_.hasLink()) anchor_.getValidPtr();  // the anchor's own texts when it is gone
  return object_;
}

APIObjectProxy::~APIObjectProxy() {
  if (object_ && autoDestruct_) releaseOwnedObject(std::exchange(object_, nullptr), true, *releaser_);
}

void APIObjectProxy::ReleaseUnmanagedResources(bool disposing) {
  void* object = std::exchange(object_, nullptr);
  if (disposing) anchor_.Dispose();  // otherwise the link goes with the proxy
  if (object && autoDestruct_) releaseOwnedObject(object, disposing, *releaser_);
}

}  // namespace Norvale::Tessary::Proxy
