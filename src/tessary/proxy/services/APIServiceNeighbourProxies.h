// The proxies of views and of import and export classes that the servers' interfaces pass: ViewProxy, the
// display styles, the KVX import record and the Vistamod export options. Only what the servers use.
#pragma once

#include "tessary/native/database/services/ServiceNeighbours.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

class ViewProxy : public DerivedProxy<ViewProxy, Native::DBView, ElementProxy> {
  TESSARY_PROXY_CLASS("DB", ViewProxy, DBView)

 public:
  using DerivedProxy::DerivedProxy;
};

enum class DisplayStyleProxy : int32_t {
  Undefined = 0,
  Wireframe = 1,
  HLR = 2,
  Shading = 3,
  ShadingWithEdges = 4,
  Rendering = 6,
  Realistic = 7,
  FlatColors = 8,
  RealisticWithEdges = 9,
};

// Lent to an importer for one import: it reads as invalid once native code destroys the record.
class KVXImporterServiceDataProxy
    : public WeakOrOwnedProxy<KVXImporterServiceDataProxy, Native::KVXImporterServiceData> {
  // Outside the DB namespace, so its names are written out.
 public:
  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::KVXImporterServiceDataProxy", "KVXImporterServiceData",
                                       __FILE__, "APIKVXImporterServiceDataProxyTypeConverter::ManagedToNative"};
  NativeClass* getNativeObjectAsKVXImporterServiceData() const { return nativeObject(); }
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  Ref<DocumentProxy> get_Document();
  String get_FilePath();
  bool get_ImportLevels();
  bool get_CreateMassFloors();
  bool get_OnlyVisibleLayers();
  void SetOutputPath(String outputPath);
  String GetOutputPath();
};

class VistamodExportOptionsProxy : public OwnedOnlyProxy<VistamodExportOptionsProxy, Native::VistamodExportOptions> {
  TESSARY_PROXY_CLASS("DB", VistamodExportOptionsProxy, VistamodExportOptions)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
};

struct APIDBViewProxyTypeConverter : ObjectConverter<ViewProxy, Native::DBView, Registry> {};
struct APIKVXImporterServiceDataProxyTypeConverter
    : ObjectConverter<KVXImporterServiceDataProxy, Native::KVXImporterServiceData, NewProxy> {};
struct APIVistamodExportOptionsProxyTypeConverter
    : ObjectConverter<VistamodExportOptionsProxy, Native::VistamodExportOptions, Clone> {};
TESSARY_CONVERTER(DBView, APIDBViewProxyTypeConverter)
TESSARY_CONVERTER(KVXImporterServiceData, APIKVXImporterServiceDataProxyTypeConverter)
TESSARY_CONVERTER(VistamodExportOptions, APIVistamodExportOptionsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
