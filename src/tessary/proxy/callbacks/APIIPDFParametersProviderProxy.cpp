// The bridges of the document, export and serialization callbacks, and the members that hand them over.
#include "tessary/proxy/callbacks/APIIPDFParametersProviderProxy.h"

#include "tessary/proxy/callbacks/APIDuplicateTypeNamesHandlerProxy.h"
#include "tessary/proxy/callbacks/APIITransientElementMakerProxy.h"
#include "tessary/proxy/callbacks/APIQTXGeometrySerializationOptionsProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IDuplicateTypeNamesHandler)
TESSARY_REGISTER_BRIDGE(ITransientElementMaker)
TESSARY_REGISTER_BRIDGE(IQTXGeometrySerializationIdConverter)
TESSARY_REGISTER_BRIDGE(IPDFParametersProvider)

DuplicateTypeActionProxy IDuplicateTypeNamesHandlerNativeWrapper::OnDuplicateTypeNamesFound(
    Ref<DuplicateTypeNamesHandlerArgsProxy> args) {
  return shell(this).call(&Native::IDuplicateTypeNamesHandler::onDuplicateTypeNamesFound, required("args", args));
}
void ITransientElementMakerNativeWrapper::Execute() { shell(this).call(&Native::ITransientElementMaker::Execute); }
String IQTXGeometrySerializationIdConverterNativeWrapper::GetExternalId(Ref<ElementIdProxy> id) {
  return shell(this).call(&Native::IQTXGeometrySerializationIdConverter::getExternalId, required("id", id));
}

Ref<PDFParameterProxy> IPDFParametersProviderNativeWrapper::ProvideParameter(Ref<DocumentProxy> document,
                                                                             Ref<ElementIdProxy> viewId,
                                                                             int32_t viewRegionIndex,
                                                                             Ref<ElementIdProxy> viewportId,
                                                                             Ref<TransformProxy> viewRegionTransform) {
  return shell(this).call(select<Native::ADocument*, Native::ElementId, int, Native::ElementId, const Native::Trf&>(
                              &Native::IPDFParametersProvider::provideParameter),
                          required("document", document), required("viewId", viewId),
                          optional("viewRegionIndex", viewRegionIndex), required("viewportId", viewportId),
                          required("viewRegionTransform", viewRegionTransform));
}
Ref<PDFParameterProxy> IPDFParametersProviderNativeWrapper::ProvideParameter(Ref<DocumentProxy> document,
                                                                             Ref<ElementIdProxy> elemId,
                                                                             Ref<ElementIdProxy> linkInstanceId,
                                                                             Ref<ElementIdProxy> viewId) {
  return shell(this).call(select<Native::ADocument*, Native::ElementId, Native::ElementId, Native::ElementId>(
                              &Native::IPDFParametersProvider::provideParameter),
                          required("document", document), required("elemId", elemId),
                          required("linkInstanceId", linkInstanceId), required("viewId", viewId));
}
void IPDFParametersProviderNativeWrapper::OnPageSize(Ref<ElementIdProxy> viewId, Ref<BoundingBoxUVProxy> mediaBox) {
  shell(this).call(&Native::IPDFParametersProvider::onPageSize, required("viewId", viewId),
                   required("mediaBox", mediaBox));
}

void CopyPasteOptionsProxy::SetDuplicateTypeNamesHandler(Ref<IDuplicateTypeNamesHandlerBase> handler) {
  shell(this).call(&Native::CopyPasteOptions::setDuplicateTypeNamesHandler, handedOver(required("handler", handler)));
}
Ref<IDuplicateTypeNamesHandlerBase> CopyPasteOptionsProxy::GetDuplicateTypeNamesHandler() {
  return shell(this).call(&Native::CopyPasteOptions::getDuplicateTypeNamesHandler);
}

void DocumentProxy::MakeTransientElements(Ref<ITransientElementMakerBase> maker) {
  shell(this).call(&Native::ADocument::makeTransientElements, required("maker", maker));
}

Ref<IQTXGeometrySerializationIdConverterBase> QTXGeometrySerializationOptionsProxy::GetIdConverter() {
  return shell(this).call(&Native::QTXGeometrySerializationOptions::getIdConverter);
}

Ref<System::IList<Ref<BlobProxy>>> GeometrySerializationUtilsProxy::SerializeGeometryAsBinaries(
    Ref<DocumentProxy> document, Ref<ElementIdProxy> elementId, Ref<System::IList<Ref<GeometryObjectProxy>>> geometry,
    Ref<IQTXGeometrySerializationIdConverterBase> idConverter) {
  return shell<GeometrySerializationUtilsProxy>().call(
      &Native::GeometrySerializationUtils::serializeGeometryAsBinaries, required("document", document),
      required("elementId", elementId), required("geometry", geometry), required("idConverter", idConverter));
}

void PDFExportOptionsProxy::SetPdfParameterProvider(Ref<IPDFParametersProviderBase> pParameterProvider) {
  shell(this).call(&Native::PDFExportOptions::setPdfParameterProvider,
                   handedOver(optional("pParameterProvider", pParameterProvider)));
}
Ref<IPDFParametersProviderBase> PDFExportOptionsProxy::GetPdfParameterProvider() {
  return shell(this).call(&Native::PDFExportOptions::getPdfParameterProvider);
}

}  // namespace Norvale::Tessary::Proxy
