// ConnectorProxy: a connector of a family. The size setters check the value against the size parameter's
// definition (as a user typing it would be) before anything changes.
#pragma once

#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

enum class ConnectorShapeProxy : std::int32_t { Round = 0, Rectangular = 1, Oval = 2 };

class ConnectorProxy final : public DerivedProxy<ConnectorProxy, Native::Connector, ElementProxy> {
  TESSARY_PROXY_CLASS("DB", ConnectorProxy, Connector)

 public:
  using DerivedProxy::DerivedProxy;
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
