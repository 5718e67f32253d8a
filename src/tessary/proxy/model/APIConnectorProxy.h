// ConnectorProxy: a connector of a family item. The size setters check the value against the size parameter's
// definition (as a user typing it would be) before anything changes. A connector is no element: the proxy refers
// to it weakly and reads as invalid once its item is deleted.
#pragma once

#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIBuiltInParameterProxy.h"

namespace Norvale::Tessary::Proxy {

enum class ConnectorShapeProxy : std::int32_t { Round = 0, Rectangular = 1, Oval = 2 };

class ConnectorProxy final : public WeakOrOwnedProxy<ConnectorProxy, Native::Connector> {
  TESSARY_PROXY_CLASS("DB", ConnectorProxy, Connector)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  ConnectorShapeProxy get_Shape();
  double get_Width();
  void set_Width(double width);
  double get_Height();
  void set_Height(double height);
  double get_Radius();
  void set_Radius(double radius);

 private:
  void requireAcceptable(BuiltInParameterProxy parameter, double value, const char* name, const FunctionId& member);
};

struct APIConnectorProxyTypeConverter : ObjectConverter<ConnectorProxy, Native::Connector, Registry> {};
TESSARY_CONVERTER(Connector, APIConnectorProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
