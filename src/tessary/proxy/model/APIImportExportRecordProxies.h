// The proxies of an import record and of exporter options, as the import and export servers receive them.
#pragma once

#include "tessary/native/database/model/ImportExportRecords.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

// Lent to an importer for one import: it reads as invalid once native code destroys the record.
class KVXImporterServiceDataProxy
    : public WeakOrOwnedProxy<KVXImporterServiceDataProxy, Native::KVXImporterServiceData> {
  // Outside the DB namespace, so its names are written out.
 public:
  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::KVXImporterServiceDataProxy", "KVXImporterServiceData",
                                       __FILE__, __LINE__,
                                       "APIKVXImporterServiceDataProxyTypeConverter::ManagedToNative"};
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

struct APIKVXImporterServiceDataProxyTypeConverter
    : ObjectConverter<KVXImporterServiceDataProxy, Native::KVXImporterServiceData, NewProxy> {};
struct APIVistamodExportOptionsProxyTypeConverter
    : ObjectConverter<VistamodExportOptionsProxy, Native::VistamodExportOptions, Clone> {};
TESSARY_CONVERTER(KVXImporterServiceData, APIKVXImporterServiceDataProxyTypeConverter)
TESSARY_CONVERTER(VistamodExportOptions, APIVistamodExportOptionsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
