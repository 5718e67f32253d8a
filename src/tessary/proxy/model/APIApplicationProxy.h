// ApplicationProxy: the front of the running native application.
#pragma once

#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/EventCatalogue.h"
#include "tessary/proxy/model/EventHandlerPairs.h"
#include "tessary/runtime/Delegate.h"

namespace Norvale::Tessary::Proxy {

class DocumentProxy;

TESSARY_APPLICATION_EVENTS(TESSARY_DECLARE_EVENT_ARGS)

class DocumentProxy;
class IFailuresProcessorBase;
class IOpenFromCloudCallbackBase;
class ModelPathProxy;
class OpenOptionsProxy;

class ApplicationProxy : public WeakOrOwnedProxy<ApplicationProxy, Native::TessaryApplication> {
  TESSARY_PROXY_CLASS("ApplicationServices", ApplicationProxy, TessaryApplication)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  // Events; defined with the observers.
  TESSARY_APPLICATION_EVENTS(TESSARY_DECLARE_EVENT_ACCESSORS)

  // Callbacks handed to native code; defined with their bridges.
  static void RegisterFailuresProcessor(System::Ref<IFailuresProcessorBase> processor);
  System::Ref<DocumentProxy> OpenDocumentFile(System::Ref<ModelPathProxy> modelPath,
                                              System::Ref<OpenOptionsProxy> openOptions,
                                              System::Ref<IOpenFromCloudCallbackBase> openFromCloudCallback);

  // The handler pairing map, for friend code.
  void addEventHandlers(System::Ref<System::Delegate> proxyHandler, System::Ref<System::Delegate> publicHandler);
  void removeEventHandlers(System::Ref<System::Delegate> proxyHandler);
  System::Ref<System::Delegate> getProxyEventHandler(System::Ref<System::Delegate> publicHandler);
  System::Ref<System::Delegate> getCurrentPublicEventHandler();

  // Points the proxy at another application; warns when that leaves it without a live one.
  void setTessaryApplication(Native::TessaryApplication* application);

  // Written by hand: failures are translated as in every member, but no receiver is checked.
  // A new family document made from a template.
  System::Ref<DocumentProxy> NewFamilyDocument(const String& templateFileName);
  // Posts a debug warning, or an informational journal comment, for the people who build the product.
  void PostInHouseDbgWarn(const String& message);
  void PostInHouseDbgInfo(const String& message);

 private:
  static EventHandlerPairs m_eventHandlersMap;
};

struct APITessaryApplicationProxyTypeConverter
    : ObjectConverter<ApplicationProxy, Native::TessaryApplication, Registry> {};
TESSARY_CONVERTER(TessaryApplication, APITessaryApplicationProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
