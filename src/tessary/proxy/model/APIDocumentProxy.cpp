/*
 * Fronts a native document: exports images, moves shared coordinates, pairs event handlers and
 * hands out a cached read-only access object. Calls that report failure by a status run through
 * the member shell, and a status other than 0 is then turned into an exception. Equality, hashing
 * and handler pairing all go by the native document, so separate proxies of one document act
 * alike. Disposal releases the document first and the access object after it.
 */
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/foundation/Scopes.h"

#include <functional>

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(DocumentProxy, ADocument)

System::Ref<DocumentProxy> documentProxyOf(Native::ADocument* document) {
  System::Ref<DocumentProxy> proxy;
  APIADocumentProxyTypeConverter::NativeToManaged(document, proxy);
  return proxy;
}

// --- Image export options ---------------------------------------------------------------------------------------

namespace {
// Runs while the base class is still being initialized, before there is a finished proxy to make a
// member shell from, hence a free function with the constructor shell.
Native::ImageExportOptions* ImageExportOptions_constructor() {
  return constructorShell().call(construct<Native::ImageExportOptions>);
}
}  // namespace

ImageExportOptionsProxy::ImageExportOptionsProxy() : WeakOrOwnedProxy(Owning{}, ImageExportOptions_constructor()) {}

String ImageExportOptionsProxy::get_FilePath() {
  String path;
  APIAStringProxyTypeConverter::NativeToManaged(getValidObject()->filePath, path);
  return path;
}
void ImageExportOptionsProxy::set_FilePath(const String& filePath) {
  // Converted into a local first, so a conversion that throws leaves the stored path as it was.
  Native::AString path;
  InternalAPITypeConverter::ManagedToNative(filePath, path, nullptr);
  getValidObject()->filePath = path;
}
int32_t ImageExportOptionsProxy::get_PixelSize() { return getValidObject()->pixelSize; }
void ImageExportOptionsProxy::set_PixelSize(int32_t pixelSize) { getValidObject()->pixelSize = pixelSize; }
System::Ref<ElementIdProxy> ImageExportOptionsProxy::get_ViewId() {
  return System::gcnew<ElementIdProxy>(getValidObject()->viewId.value());
}
void ImageExportOptionsProxy::set_ViewId(const System::Ref<ElementIdProxy>& viewId) {
  // Null is stored as a default ElementId, so get_ViewId afterwards returns a proxy of that id and
  // not null.
  getValidObject()->viewId = viewId == nullptr ? Native::ElementId() : Native::ElementId(viewId->get_Value());
}

// --- Members whose native status becomes an exception ------------------------------------------------------------

void DocumentProxy::ExportImage(const System::Ref<ImageExportOptionsProxy>& options) {
  Native::Err status = shell(this).call(&Native::ADocument::exportImage, required("options", options));
  if (status == 0) return;
  if (status == 1)
    throw InvalidOperationExceptionProxy(here(classInfo.name),
                                         "Failed to export image due to an error with the inputs.");
  if (status == 114)
    throw InvalidOperationExceptionProxy(here(classInfo.name),
                                         "Failed to export image due to an issue where the DirectX Device was lost.");
  // Reached by any status except 0, 1 and 114; a status of 7, for example, ends here without its
  // number in the message.
  throw InternalExceptionProxy(here(classInfo.name), "Internal error");
}

void DocumentProxy::AcquireCoordinates(const System::Ref<ElementIdProxy>& linkInstanceId) {
  Native::Err status =
      shell(this).call(&Native::ADocument::acquireCoordinates, required("linkInstanceId", linkInstanceId));
  // Every status other than 0 gives this one message; the code itself is not passed on.
  if (status != 0)
    throw InvalidOperationExceptionProxy(here(classInfo.name), "Failed to acquire coordinates from the link instance.");
}

void DocumentProxy::PublishCoordinates(const System::Ref<LinkElementIdProxy>& locationId) {
  Native::Err status = shell(this).call(&Native::ADocument::publishCoordinates, required("locationId", locationId));
  if (status != 0)
    throw InvalidOperationExceptionProxy(
        here(classInfo.name), "Failed to publish coordinates to the specified ProjectLocation of the link instance.");
}

bool DocumentProxy::Equals(const System::Ref<System::Object>& other) const {
  auto* document = dynamic_cast<const DocumentProxy*>(other.get());
  // Comparing exact types keeps equality symmetric: a proxy of a derived class never equals a
  // plain one, whichever side is asked.
  if (!document || typeid(*document) != typeid(*this)) return false;
  // Identity is tested first, so a proxy equals itself without its document having to be valid.
  return document == this || document->getValidObject() == getValidObject();
}

// Hashes the same pointer that Equals compares, so equal proxies get equal codes. The cast to 32
// bits may give different documents the same code, which a hash allows.
int32_t DocumentProxy::GetHashCode() const { return static_cast<int32_t>(std::hash<const void*>{}(getValidObject())); }

// The access is made once, but the document is checked on every request: a closed document's access is never
// handed out.
const Native::ControlledConstDocAccess* DocumentProxy::getConstDocAccess() {
  Native::ADocument* document = getValidObject();
  if (!m_pCCDA) {
    m_pCCDA = new Native::ControlledConstDocAccess(document);
    System::GC::ReRegisterForFinalize(this);  // the access object must be released even if nothing else is
  }
  return m_pCCDA;
}

void DocumentProxy::Dispose(bool disposing) {
  // A local whose destructor does the release, so it runs after the base Dispose below has
  // returned or thrown. The member is set to null as the pointer is taken, so a second Dispose
  // finds nothing left to release.
  struct ReleaseAccess {
    DocumentProxy& proxy;
    bool disposing;
    ~ReleaseAccess() {
      if (proxy.m_pCCDA)
        releaseOwnedObject(std::exchange(proxy.m_pCCDA, nullptr), disposing,
                           releaserOf<Native::ControlledConstDocAccess>);
    }
  } after{*this, disposing};
  WeakOrOwnedProxy::Dispose(disposing);
}

// One map shared by all document proxies. Callers pass the native document and not the proxy, so a
// pair added through one proxy can be found or removed through another of the same document.
EventHandlerPairs DocumentProxy::m_eventHandlersMap;

void DocumentProxy::addEventHandlers(System::Ref<System::Delegate> proxyHandler,
                                     System::Ref<System::Delegate> publicHandler) {
  m_eventHandlersMap.add(getValidObject(), proxyHandler, publicHandler);
}
void DocumentProxy::removeEventHandlers(System::Ref<System::Delegate> proxyHandler) {
  m_eventHandlersMap.remove(getValidObject(), proxyHandler);
}
System::Ref<System::Delegate> DocumentProxy::getProxyEventHandler(System::Ref<System::Delegate> publicHandler) {
  return m_eventHandlersMap.proxyHandlerOf(getValidObject(), publicHandler);
}
System::Ref<System::Delegate> DocumentProxy::getCurrentPublicEventHandler() {
  // The proxy handler is taken from the top of AddInDataScope and not from the caller, so the
  // answer depends on the scope that is open at the time of the call.
  return m_eventHandlersMap.publicHandlerOf(
      getValidObject(), System::dynamic_ref_cast<System::Delegate>(AddInDataScope::getTopManagedObject()));
}

}  // namespace Norvale::Tessary::Proxy
