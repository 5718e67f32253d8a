/*
 * Reads a native connector's shape and size and changes its size in a fixed order: the receiver is
 * checked, then the value, and only then does the native setter run. Each size setter names its
 * own built-in parameter, and requireAcceptable tests the value against it in the connector's
 * document, so a refused value leaves the connector as it was.
 */
#include "tessary/proxy/model/APIConnectorProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityManaged.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ConnectorProxy, Connector)

void ConnectorProxy::requireAcceptable(BuiltInParameterProxy parameter, double value, const char* name,
                                       const FunctionId& member) {
  const Native::ControlledConstDocAccess access(getValidObject()->getDocument());
  Native::AString reason;
  if (!TessaryDBAPIUtilityManaged::Element::checkParamForElementProperty(&access, parameter, value, &reason)) {
    String message;
    InternalAPITypeConverter::NativeToManaged(reason, message);
    // The message is the native check's own reason, while the id and name are the calling
    // setter's, so the error points at that setter and its argument and not at this helper.
    throw ArgumentExceptionProxy(member, message, name);
  }
}

ConnectorShapeProxy ConnectorProxy::get_Shape() { return shell(this).call(&Native::Connector::getShape); }
double ConnectorProxy::get_Width() { return shell(this).call(&Native::Connector::getWidth); }
double ConnectorProxy::get_Height() { return shell(this).call(&Native::Connector::getHeight); }
double ConnectorProxy::get_Radius() { return shell(this).call(&Native::Connector::getRadius); }

void ConnectorProxy::set_Width(double width) {
  auto member = shell(this);
  // Comes before the value check because requireAcceptable already needs the native object to
  // reach its document.
  member.checkReceiver();
  requireAcceptable(BuiltInParameterProxy::ConnectorWidth, width, "width", member.id());
  member.call(&Native::Connector::setWidth, width);
}

void ConnectorProxy::set_Height(double height) {
  auto member = shell(this);
  member.checkReceiver();
  requireAcceptable(BuiltInParameterProxy::ConnectorHeight, height, "height", member.id());
  member.call(&Native::Connector::setHeight, height);
}

void ConnectorProxy::set_Radius(double radius) {
  auto member = shell(this);
  member.checkReceiver();
  requireAcceptable(BuiltInParameterProxy::ConnectorRadius, radius, "radius", member.id());
  member.call(&Native::Connector::setRadius, radius);
}

}  // namespace Norvale::Tessary::Proxy
