// Parameters of a PDF export: one for each region of a view on a sheet and for each element shown, and the
// size of each page. A parameter the provider returns stays its own: native code only reads it, until the
// provider is asked again or goes. The provider belongs to the PDFExportOptions it was set on.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/values/APIBoundingBoxProxies.h"
#include "tessary/proxy/values/APITransformProxy.h"

namespace Norvale::Tessary::Proxy {

class IPDFParametersProviderBase : public ProxyInterfaceBase {
 public:
  virtual Ref<PDFParameterProxy> ProvideParameter(Ref<DocumentProxy> document, Ref<ElementIdProxy> viewId,
                                                  int32_t viewRegionIndex, Ref<ElementIdProxy> viewportId,
                                                  Ref<TransformProxy> viewRegionTransform) = 0;
  virtual Ref<PDFParameterProxy> ProvideParameter(Ref<DocumentProxy> document, Ref<ElementIdProxy> elemId,
                                                  Ref<ElementIdProxy> linkInstanceId, Ref<ElementIdProxy> viewId) = 0;
  virtual void OnPageSize(Ref<ElementIdProxy> viewId, Ref<BoundingBoxUVProxy> mediaBox) = 0;
};

class IPDFParametersProviderNativeWrapper
    : public NativeWrapperOf<IPDFParametersProviderNativeWrapper, Native::IPDFParametersProvider,
                             IPDFParametersProviderBase> {
  TESSARY_PROXY_CLASS("DB", IPDFParametersProviderNativeWrapper, IPDFParametersProvider)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  Ref<PDFParameterProxy> ProvideParameter(Ref<DocumentProxy> document, Ref<ElementIdProxy> viewId,
                                          int32_t viewRegionIndex, Ref<ElementIdProxy> viewportId,
                                          Ref<TransformProxy> viewRegionTransform) override;
  Ref<PDFParameterProxy> ProvideParameter(Ref<DocumentProxy> document, Ref<ElementIdProxy> elemId,
                                          Ref<ElementIdProxy> linkInstanceId, Ref<ElementIdProxy> viewId) override;
  void OnPageSize(Ref<ElementIdProxy> viewId, Ref<BoundingBoxUVProxy> mediaBox) override;
};

class IPDFParametersProviderBridge : public BridgeOf<IPDFParametersProviderBridge, Native::IPDFParametersProvider,
                                                     IPDFParametersProviderBase, IPDFParametersProviderNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IPDFParametersProvider)

  using RegionParameter = Ref<PDFParameterProxy> (IPDFParametersProviderBase::*)(Ref<DocumentProxy>,
                                                                                 Ref<ElementIdProxy>, int32_t,
                                                                                 Ref<ElementIdProxy>,
                                                                                 Ref<TransformProxy>);
  using ElementParameter = Ref<PDFParameterProxy> (IPDFParametersProviderBase::*)(Ref<DocumentProxy>,
                                                                                  Ref<ElementIdProxy>,
                                                                                  Ref<ElementIdProxy>,
                                                                                  Ref<ElementIdProxy>);

  Native::PDFParameter* provideParameter_(Native::ADocument* document, Native::ElementId viewId, int viewRegionIndex,
                                          Native::ElementId viewportId, const Native::Trf& transform) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::PDFParameter*>(RegionParameter(&IPDFParametersProviderBase::ProvideParameter), document, viewId,
                                     viewRegionIndex, viewportId, transform);
  }
  Native::PDFParameter* provideParameter_(Native::ADocument* document, Native::ElementId elemId,
                                          Native::ElementId linkInstanceId, Native::ElementId viewId) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::PDFParameter*>(ElementParameter(&IPDFParametersProviderBase::ProvideParameter), document, elemId,
                                     linkInstanceId, viewId);
  }
  // The add-in sees the page's box itself, which goes when the slot returns.
  void onPageSize_(Native::ElementId viewId, Native::Envelope mediaBox) override {
    slot(__PRETTY_FUNCTION__).call(&IPDFParametersProviderBase::OnPageSize, viewId, &mediaBox);
  }
};

TESSARY_INTERFACE_CONVERTER(IPDFParametersProvider)

}  // namespace Norvale::Tessary::Proxy
