// DocumentProxy: the front of one native document. Two document proxies are equal when they wrap the same
// document.
//
// Beside the document it may own the document's read-only access object, made on first request and
// released by the same rule as an owned document, after it.
#pragma once

#include "tessary/native/database/model/Document.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/EventCatalogue.h"
#include "tessary/proxy/model/EventHandlerPairs.h"
#include "tessary/runtime/Delegate.h"

#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

TESSARY_DOCUMENT_EVENTS(TESSARY_DECLARE_EVENT_ARGS)

// The options of an image export: which file, how many pixels, from which view.
class ImageExportOptionsProxy : public WeakOrOwnedProxy<ImageExportOptionsProxy, Native::ImageExportOptions> {
  TESSARY_PROXY_CLASS("DB", ImageExportOptionsProxy, ImageExportOptions)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  ImageExportOptionsProxy();

  String get_FilePath();
  void set_FilePath(const String& filePath);
  int32_t get_PixelSize();
  void set_PixelSize(int32_t pixelSize);
  System::Ref<ElementIdProxy> get_ViewId();
  void set_ViewId(const System::Ref<ElementIdProxy>& viewId);
};

class ITransientElementMakerBase;

class DocumentProxy : public WeakOrOwnedProxy<DocumentProxy, Native::ADocument> {
  TESSARY_PROXY_CLASS("DB", DocumentProxy, ADocument)

 public:
  using WeakOrOwnedProxy::Dispose;
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  // Events; defined with the observers.
  TESSARY_DOCUMENT_EVENTS(TESSARY_DECLARE_EVENT_ACCESSORS)

  // Runs the add-in's maker through a bridge made for this call; defined with the bridge.
  void MakeTransientElements(System::Ref<ITransientElementMakerBase> maker);

  // The handler pairing map, for friend code.
  void addEventHandlers(System::Ref<System::Delegate> proxyHandler, System::Ref<System::Delegate> publicHandler);
  void removeEventHandlers(System::Ref<System::Delegate> proxyHandler);
  System::Ref<System::Delegate> getProxyEventHandler(System::Ref<System::Delegate> publicHandler);
  System::Ref<System::Delegate> getCurrentPublicEventHandler();

  bool Equals(const System::Ref<System::Object>& other) const override;
  int32_t GetHashCode() const override;

  void setADocument(Native::ADocument* document) { linkTo(document); }

  // Renders a view into an image file. InvalidOperationExceptionProxy for unusable options or a lost graphics
  // device, InternalExceptionProxy for any other failure.
  void ExportImage(const System::Ref<ImageExportOptionsProxy>& options);
  // Takes over the shared coordinates of a linked model through one of its link instances.
  void AcquireCoordinates(const System::Ref<ElementIdProxy>& linkInstanceId);
  // Gives this document's shared coordinates to a project location of a linked model.
  void PublishCoordinates(const System::Ref<LinkElementIdProxy>& locationId);
  // The document's access object, made on first request; the proxy owns it.
  const Native::ControlledConstDocAccess* getConstDocAccess();

 protected:
  void Dispose(bool disposing) override;

 private:
  static EventHandlerPairs m_eventHandlersMap;
  Native::ControlledConstDocAccess* m_pCCDA = nullptr;
};

struct APIADocumentProxyTypeConverter : ObjectConverter<DocumentProxy, Native::ADocument, Registry> {};
TESSARY_CONVERTER(ADocument, APIADocumentProxyTypeConverter)
struct APIImageExportOptionsProxyTypeConverter : ObjectConverter<ImageExportOptionsProxy, Native::ImageExportOptions> {
};
TESSARY_CONVERTER(ImageExportOptions, APIImageExportOptionsProxyTypeConverter)

// A new, non-owning proxy of a native document (null for null), as the registry makes them.
System::Ref<DocumentProxy> documentProxyOf(Native::ADocument* document);

}  // namespace Norvale::Tessary::Proxy
