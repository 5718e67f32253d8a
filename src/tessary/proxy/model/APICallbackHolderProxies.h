// The proxies that hand callbacks to native code, or take them back, and the argument proxies the callbacks
// receive. Their members that concern a callback are defined beside its bridge.
//
//   auto options = gcnew<FailureHandlingOptionsProxy>();
//   options->SetFailuresPreprocessor(gcnew<KeepWarnings>());   // the options own a bridge now
//   options->GetFailuresPreprocessor();                        // the very same KeepWarnings
//
// Options are values that the proxy owns; the others refer to native objects and read dead once those go. The
// central-transaction and geometry-serialization options have creators, so like the others they may also
// refer to options that native code holds.
#pragma once

#include "tessary/native/database/callbacks/ClientCallbacks.h"
#include "tessary/native/database/callbacks/DocumentCallbacks.h"
#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/database/callbacks/LinkCallbacks.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/foundation/Bridges.h"
#include "tessary/proxy/model/APIElementProxy.h"
#include "tessary/proxy/model/ElementFamily.h"
#include "tessary/proxy/values/APIBlobProxy.h"
#include "tessary/proxy/values/APIGeometryProxies.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;
using System::String;

class DocumentProxy;
class IFailuresPreprocessorBase;
class ITransactionFinalizerBase;
class ICentralLockedCallbackBase;
class IGetLocalPathForOpenCallbackBase;
class IOnLocalLinkSharedCoordinatesSavedCallbackBase;
class ISaveSharedCoordinatesCallbackBase;
class ISaveSharedCoordinatesCallbackForUnloadLocallyBase;
class IDuplicateTypeNamesHandlerBase;
class IQTXGeometrySerializationIdConverterBase;
class IPDFParametersProviderBase;
class IPerformanceAdviserRuleBase;

// --- Failures -----------------------------------------------------------------------------------------

class FailuresAccessorProxy : public WeakOrOwnedProxy<FailuresAccessorProxy, Native::FailuresAccessor> {
  TESSARY_PROXY_CLASS("DB", FailuresAccessorProxy, FailuresAccessor)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  Ref<DocumentProxy> GetDocument();
  String GetTransactionName();
  int32_t GetNumberOfErrors();
  void DeleteAllWarnings();
};

class FailureHandlingOptionsProxy : public OwnedOnlyProxy<FailureHandlingOptionsProxy, Native::FailureHandlingOptions> {
  TESSARY_PROXY_CLASS("DB", FailureHandlingOptionsProxy, FailureHandlingOptions)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  FailureHandlingOptionsProxy();
  Ref<FailureHandlingOptionsProxy> SetFailuresPreprocessor(Ref<IFailuresPreprocessorBase> preprocessor);
  Ref<FailureHandlingOptionsProxy> SetTransactionFinalizer(Ref<ITransactionFinalizerBase> finalizer);
  Ref<IFailuresPreprocessorBase> GetFailuresPreprocessor();
  Ref<ITransactionFinalizerBase> GetTransactionFinalizer();
};

class EditScopeProxy : public WeakOrOwnedProxy<EditScopeProxy, Native::EditScope> {
  TESSARY_PROXY_CLASS("DB", EditScopeProxy, EditScope)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  void Commit(Ref<IFailuresPreprocessorBase> failurePreprocessor);
};

// --- Central models, links and cloud models ---------------------------------------------------------------

class TransactWithCentralOptionsProxy
    : public WeakOrOwnedProxy<TransactWithCentralOptionsProxy, Native::TransactWithCentralOptions> {
  TESSARY_PROXY_CLASS("DB", TransactWithCentralOptionsProxy, TransactWithCentralOptions)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  TransactWithCentralOptionsProxy();
  void SetLockCallback(Ref<ICentralLockedCallbackBase> lockCallback);
  Ref<ICentralLockedCallbackBase> GetLockCallback();
};

class LinkOperationsProxy : public WeakOrOwnedProxy<LinkOperationsProxy, Native::LinkOperations> {
  TESSARY_PROXY_CLASS("DB", LinkOperationsProxy, LinkOperations)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  void SetOnLocalLinkSharedCoordinatesSavedCallback(
      Ref<IOnLocalLinkSharedCoordinatesSavedCallbackBase> onLocalLinkSharedCoordinatesSaved);
};

class TessaryLinkOperationsProxy
    : public DerivedProxy<TessaryLinkOperationsProxy, Native::TessaryLinkOperations, LinkOperationsProxy> {
  TESSARY_PROXY_CLASS("DB", TessaryLinkOperationsProxy, TessaryLinkOperations)

 public:
  using DerivedProxy::DerivedProxy;
  void SetGetLocalPathForOpenCallback(Ref<IGetLocalPathForOpenCallbackBase> makeLocalCopyForOpen);
};

class TessaryLinkTypeProxy : public DerivedProxy<TessaryLinkTypeProxy, Native::TsyLinkSymbol, ElementTypeProxy> {
  TESSARY_PROXY_CLASS("DB", TessaryLinkTypeProxy, TsyLinkSymbol)

 public:
  using DerivedProxy::DerivedProxy;
  void Unload(Ref<ISaveSharedCoordinatesCallbackBase> callback);
  bool SavePositions(Ref<ISaveSharedCoordinatesCallbackBase> callback);
  bool UnloadLocally(Ref<ISaveSharedCoordinatesCallbackForUnloadLocallyBase> callback);
};

class OpenOptionsProxy : public OwnedOnlyProxy<OpenOptionsProxy, Native::OpenOptions> {
  TESSARY_PROXY_CLASS("DB", OpenOptionsProxy, OpenOptions)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  OpenOptionsProxy();
};

// --- Document operations ---------------------------------------------------------------------------------

class DuplicateTypeNamesHandlerArgsProxy
    : public WeakOrOwnedProxy<DuplicateTypeNamesHandlerArgsProxy, Native::DuplicateTypeNamesHandlerArgs> {
  TESSARY_PROXY_CLASS("DB", DuplicateTypeNamesHandlerArgsProxy, DuplicateTypeNamesHandlerArgs)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  Ref<DocumentProxy> get_Document();
  Ref<System::ICollection<Ref<ElementIdProxy>>> GetTypeIds();
};

class CopyPasteOptionsProxy : public WeakOrOwnedProxy<CopyPasteOptionsProxy, Native::CopyPasteOptions> {
  TESSARY_PROXY_CLASS("DB", CopyPasteOptionsProxy, CopyPasteOptions)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  CopyPasteOptionsProxy();
  void SetDuplicateTypeNamesHandler(Ref<IDuplicateTypeNamesHandlerBase> handler);
  Ref<IDuplicateTypeNamesHandlerBase> GetDuplicateTypeNamesHandler();
};

class QTXGeometrySerializationOptionsProxy
    : public WeakOrOwnedProxy<QTXGeometrySerializationOptionsProxy, Native::QTXGeometrySerializationOptions> {
  TESSARY_PROXY_CLASS("DB", QTXGeometrySerializationOptionsProxy, QTXGeometrySerializationOptions)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  Ref<IQTXGeometrySerializationIdConverterBase> GetIdConverter();
};

class GeometrySerializationUtilsProxy {
 public:
  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::DB::GeometrySerializationUtilsProxy",
                                       "GeometrySerializationUtils", __FILE__, __LINE__, ""};
  static Ref<System::IList<Ref<BlobProxy>>> SerializeGeometryAsBinaries(
      Ref<DocumentProxy> document, Ref<ElementIdProxy> elementId, Ref<System::IList<Ref<GeometryObjectProxy>>> geometry,
      Ref<IQTXGeometrySerializationIdConverterBase> idConverter);
};

class PDFParameterProxy : public WeakOrOwnedProxy<PDFParameterProxy, Native::PDFParameter> {
  TESSARY_PROXY_CLASS("DB", PDFParameterProxy, PDFParameter)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  explicit PDFParameterProxy(String value);
  String get_Value();
};

class PDFExportOptionsProxy : public WeakOrOwnedProxy<PDFExportOptionsProxy, Native::PDFExportOptions> {
  TESSARY_PROXY_CLASS("DB", PDFExportOptionsProxy, PDFExportOptions)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  PDFExportOptionsProxy();
  void SetPdfParameterProvider(Ref<IPDFParametersProviderBase> pParameterProvider);
  Ref<IPDFParametersProviderBase> GetPdfParameterProvider();
};

// --- The performance adviser ---------------------------------------------------------------------------

class ElementFilterProxy : public WeakOrOwnedProxy<ElementFilterProxy, Native::ElementFilter> {
  TESSARY_PROXY_CLASS("DB", ElementFilterProxy, ElementFilter)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
};

class PerformanceAdviserProxy : public WeakOrOwnedProxy<PerformanceAdviserProxy, Native::PerformanceAdviser> {
  TESSARY_PROXY_CLASS("DB", PerformanceAdviserProxy, PerformanceAdviser)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  static Ref<PerformanceAdviserProxy> GetPerformanceAdviser();
  void AddRule(Ref<PerformanceAdviserRuleIdProxy> id, Ref<IPerformanceAdviserRuleBase> rule);
};

struct APIFailuresAccessorProxyTypeConverter
    : ObjectConverter<FailuresAccessorProxy, Native::FailuresAccessor, NewProxy> {};
struct APIFailureHandlingOptionsProxyTypeConverter
    : ObjectConverter<FailureHandlingOptionsProxy, Native::FailureHandlingOptions, Clone> {};
struct APIEditScopeProxyTypeConverter : ObjectConverter<EditScopeProxy, Native::EditScope, NewProxy> {};
struct APITransactWithCentralOptionsProxyTypeConverter
    : ObjectConverter<TransactWithCentralOptionsProxy, Native::TransactWithCentralOptions, Registry> {};
struct APILinkOperationsProxyTypeConverter : ObjectConverter<LinkOperationsProxy, Native::LinkOperations, Registry> {};
struct APITessaryLinkOperationsProxyTypeConverter
    : ObjectConverter<TessaryLinkOperationsProxy, Native::TessaryLinkOperations, Registry> {};
struct APITsyLinkSymbolProxyTypeConverter : ObjectConverter<TessaryLinkTypeProxy, Native::TsyLinkSymbol, Registry> {};
struct APIOpenOptionsProxyTypeConverter : ObjectConverter<OpenOptionsProxy, Native::OpenOptions, Copy> {};
struct APIDuplicateTypeNamesHandlerArgsProxyTypeConverter
    : ObjectConverter<DuplicateTypeNamesHandlerArgsProxy, Native::DuplicateTypeNamesHandlerArgs, NewProxy> {};
struct APICopyPasteOptionsProxyTypeConverter : ObjectConverter<CopyPasteOptionsProxy, Native::CopyPasteOptions, Copy> {
};
struct APIQTXGeometrySerializationOptionsProxyTypeConverter
    : ObjectConverter<QTXGeometrySerializationOptionsProxy, Native::QTXGeometrySerializationOptions, Registry> {};
struct APIPDFParameterProxyTypeConverter : ObjectConverter<PDFParameterProxy, Native::PDFParameter, NewProxy> {};
struct APIPDFExportOptionsProxyTypeConverter
    : ObjectConverter<PDFExportOptionsProxy, Native::PDFExportOptions, Copy, OwnerNewProxy> {};
struct APIElementFilterProxyTypeConverter
    : ObjectConverter<ElementFilterProxy, Native::ElementFilter, Registry, OwnerThroughCreator> {};
struct APIPerformanceAdviserProxyTypeConverter
    : ObjectConverter<PerformanceAdviserProxy, Native::PerformanceAdviser, NewProxy, NewProxyFromReference> {};
TESSARY_CONVERTER(FailuresAccessor, APIFailuresAccessorProxyTypeConverter)
TESSARY_CONVERTER(FailureHandlingOptions, APIFailureHandlingOptionsProxyTypeConverter)
TESSARY_CONVERTER(EditScope, APIEditScopeProxyTypeConverter)
TESSARY_CONVERTER(TransactWithCentralOptions, APITransactWithCentralOptionsProxyTypeConverter)
TESSARY_CONVERTER(LinkOperations, APILinkOperationsProxyTypeConverter)
TESSARY_CONVERTER(TessaryLinkOperations, APITessaryLinkOperationsProxyTypeConverter)
TESSARY_CONVERTER(TsyLinkSymbol, APITsyLinkSymbolProxyTypeConverter)
TESSARY_CONVERTER(OpenOptions, APIOpenOptionsProxyTypeConverter)
TESSARY_CONVERTER(DuplicateTypeNamesHandlerArgs, APIDuplicateTypeNamesHandlerArgsProxyTypeConverter)
TESSARY_CONVERTER(CopyPasteOptions, APICopyPasteOptionsProxyTypeConverter)
TESSARY_CONVERTER(QTXGeometrySerializationOptions, APIQTXGeometrySerializationOptionsProxyTypeConverter)
TESSARY_CONVERTER(PDFParameter, APIPDFParameterProxyTypeConverter)
TESSARY_CONVERTER(PDFExportOptions, APIPDFExportOptionsProxyTypeConverter)
TESSARY_CONVERTER(ElementFilter, APIElementFilterProxyTypeConverter)
TESSARY_CONVERTER(PerformanceAdviser, APIPerformanceAdviserProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
