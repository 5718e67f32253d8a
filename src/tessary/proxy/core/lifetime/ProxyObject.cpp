#include "tessary/proxy/core/lifetime/ProxyObject.h"

#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

void releaseOwnedObject(void* object, bool disposing, const NativeReleaser& releaser) {
  if (disposing) {
    // A scope ends when disposed, wherever (endsWhenDisposed). Anything else disposed from inside a native
    // operation (by an add-in that native code called back) may still be in use by that operation, which was lent
    // it: it is deleted when the thread's outermost operation ends, with or without a hospice that has room.
    if (releaser.endsWhenDisposed || !Native::isInNativeOperation()) return releaser.destroy(object);
    // The running application is never deleted under the host that runs it: the host ends it.
    if (object == static_cast<void*>(Native::TessaryApplication::getApplication_())) return;
    return Native::deleteAfterOperation(object, releaser.destroy);
  }
  Native::TessaryApplication::Lease lease;  // the application can't go away during the hand-over
  if (Native::TessaryApplication* application = lease.application()) {
    // The running application can't wait in its own hospice, which frees what it holds while the application
    // uses it: the host that runs the application ends it.
    if (object == static_cast<void*>(application)) return;
    releaser.handOver(application->getDiscardedObjectsHospice(), object);
  } else if (Native::DiscardedObjectsHospice::shouldFreeObjectsAfterHospiceDestroyed()) {
    releaser.destroy(object);
  }
  // Otherwise nobody may free it: it stays allocated.
}

void throwNullObject(const ClassInfo& cls) {
  const char* name = cls.name;
  std::string_view view(name);
  std::string member(view.substr(view.rfind("::") + 2));
  throw ArgumentNullExceptionProxy(FunctionIdProxy(cls.file, cls.line, String(std::string(name) + "::" + member)),
                                   "object");
}

void throwDisposedObject(const ClassInfo& cls) {
  throw InvalidObjectExceptionProxy(
      FunctionId{cls.file, cls.line, cls.name, "getValidObject"},
      String(std::string("Cannot access disposed object of type ") + cls.nativeName + "."));
}

void throwNullReceiverUse() { throw System::NullReferenceException(); }

void ProxyObject::disposeOnce() {
  requireReceiver();
  System::Ref<ProxyObject> keepAlive = System::ref(this);
  Dispose(true);
  System::GC::SuppressFinalize(this);
}

}  // namespace Norvale::Tessary::Proxy
