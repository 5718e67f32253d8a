// The proxies of other parts of the model that event arguments hand out and that only events need so far:
// synchronisation options, cloud resources and the enumerations of their values. Views,
// element filters and print settings are the model's own (APIViewProxy.h, FilterFamily.h and
// APIPrintManagerProxy.h), included here for the arguments that hand them out.
//
// An accessor and synchronisation options are wrapped directly, without ownership, so they read dead once the
// arguments that hold them are gone. Cloud resources are values: a proxy owns its own copy.
#pragma once

#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/events/ExchangeEventArgs.h"
#include "tessary/native/database/filters/ElementFilter.h"
#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/database/model/Printing.h"
#include "tessary/native/database/worksharing/CloudValues.h"
#include "tessary/native/database/worksharing/SynchronizeWithCentralOptions.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/model/APIElementProxy.h"
#include "tessary/proxy/model/APIPrintManagerProxy.h"
#include "tessary/proxy/model/APIViewProxy.h"
#include "tessary/proxy/model/FilterFamily.h"

namespace Norvale::Tessary::Proxy {

class DocumentProxy;

enum class DocumentTypeProxy : int32_t { Project = 0, ProjectTemplate = 1, Family = 2, FamilyTemplate = 3 };
enum class ImportExportFileFormatProxy : int32_t {
  DWG = 0,
  DXF = 1,
  DGN = 2,
  SAT = 3,
  IFC = 4,
  PDF = 5,
  Image = 6,
  FBX = 7,
  Other = 100,
};
enum class FailureProcessingResultProxy : int32_t {
  Continue = 0,
  ProceedWithCommit = 1,
  ProceedWithRollBack = 2,
  WaitForUserInput = 3,
};

class SynchronizeWithCentralOptionsProxy
    : public WeakOrOwnedProxy<SynchronizeWithCentralOptionsProxy, Native::SynchronizeWithCentralOptions> {
  TESSARY_PROXY_CLASS("DB", SynchronizeWithCentralOptionsProxy, SynchronizeWithCentralOptions)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  String get_Comment();
  void set_Comment(const String& comment);
  bool get_Compact();
  void set_Compact(bool compact);
};
struct APISynchronizeWithCentralOptionsProxyTypeConverter
    : ObjectConverter<SynchronizeWithCentralOptionsProxy, Native::SynchronizeWithCentralOptions, NewProxy> {};
TESSARY_CONVERTER(SynchronizeWithCentralOptions, APISynchronizeWithCentralOptionsProxyTypeConverter)

// A cloud resource: a new proxy owns a copy of the native value. Built from an id and a name, for handlers
// that answer a navigation request.
template <class Self, class N>
class CloudValueProxy : public OwnedOnlyProxy<Self, N> {
 public:
  using OwnedOnlyProxy<Self, N>::OwnedOnlyProxy;
  String get_Id();
  String get_Name();

 protected:
  static N* make(const String& id, const String& name);
};

#define TESSARY_CLOUD_VALUE_PROXY(Name)                                                        \
  class Name##Proxy : public CloudValueProxy<Name##Proxy, Native::Name> {                      \
    TESSARY_PROXY_CLASS("DB::KelmDM", Name##Proxy, Name)                                       \
                                                                                               \
   public:                                                                                     \
    using CloudValueProxy::CloudValueProxy;                                                    \
    Name##Proxy(const String& id, const String& name) : CloudValueProxy(make(id, name)) {}     \
  };                                                                                           \
  struct API##Name##ProxyTypeConverter : ObjectConverter<Name##Proxy, Native::Name, Clone> {}; \
  TESSARY_CONVERTER(Name, API##Name##ProxyTypeConverter)
TESSARY_CLOUD_VALUE_PROXY(CloudHub)
TESSARY_CLOUD_VALUE_PROXY(CloudProject)
TESSARY_CLOUD_VALUE_PROXY(CloudFolder)
TESSARY_CLOUD_VALUE_PROXY(CloudModel)
#undef TESSARY_CLOUD_VALUE_PROXY

}  // namespace Norvale::Tessary::Proxy
