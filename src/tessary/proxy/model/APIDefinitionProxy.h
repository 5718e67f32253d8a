// Parameter definitions: DefinitionProxy is the abstract base; InternalDefinitionProxy stands for a definition
// of the document, ExternalDefinitionProxy for a shared one known by its GUID.
//
// The base holds nothing native; each derived class refers to its definition weakly (or owns it), so a
// definition proxy reads as invalid once its document is closed. Definitions order by name (CompareTo), which
// is how definition maps key them. Hand-written: native failures pass untranslated.
#pragma once

#include "tessary/native/database/model/Parameters.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIBuiltInParameterProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Native {
class ADocument;
}

namespace Norvale::Tessary::Proxy {

class DefinitionProxy : public APIObjectProxy {
 public:
  virtual String get_Name() = 0;
  virtual StorageTypeProxy get_StorageType() = 0;
  // Negative, zero or positive as this definition's name sorts before, with or after other's (ordinal);
  // a null other sorts first.
  int32_t CompareTo(const System::Ref<DefinitionProxy>& other);
  // The id of the parameter this definition has in the document, or an invalid id.
  virtual Native::ElementId parameterIdIn(const Native::ADocument& document) = 0;

 protected:
  DefinitionProxy() noexcept = default;
  explicit DefinitionProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}
};

class InternalDefinitionProxy : public WeakOrOwnedProxy<InternalDefinitionProxy, Native::ParamDef, DefinitionProxy> {
  TESSARY_PROXY_CLASS("DB", InternalDefinitionProxy, ParamDef)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  String get_Name() override;
  StorageTypeProxy get_StorageType() override;
  System::Ref<ElementIdProxy> get_Id();
  Native::ElementId parameterIdIn(const Native::ADocument& document) override;
};

// Shared definitions have no creator of their own: this proxy is built on the definition directly.
class ExternalDefinitionProxy
    : public WeakOrOwnedProxy<ExternalDefinitionProxy, Native::ExternalParam, DefinitionProxy> {
  TESSARY_PROXY_CLASS("DB", ExternalDefinitionProxy, ExternalParam)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  String get_Name() override;
  StorageTypeProxy get_StorageType() override;
  System::Guid get_GUID();
  Native::ElementId parameterIdIn(const Native::ADocument& document) override;
};

struct APIParamDefProxyTypeConverter : ObjectConverter<InternalDefinitionProxy, Native::ParamDef, Registry> {};
// A shared definition handed over in an Owner becomes a proxy that owns it.
struct APIExternalParamProxyTypeConverter
    : ObjectConverter<ExternalDefinitionProxy, Native::ExternalParam, OwnerNewProxy> {};
TESSARY_CONVERTER(ParamDef, APIParamDefProxyTypeConverter)
TESSARY_CONVERTER(ExternalParam, APIExternalParamProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
