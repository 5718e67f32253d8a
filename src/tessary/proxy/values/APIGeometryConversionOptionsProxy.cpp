#include "tessary/proxy/values/APIGeometryConversionOptionsProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using Options = Native::QTXTessaryConsumerGeometryConversionOptions;

double GeometryConversionOptionsProxy::get_Tolerance() { return shell(this).call(&Options::getTolerance); }
void GeometryConversionOptionsProxy::set_Tolerance(double tolerance) {
  shell(this).call(&Options::setTolerance, tolerance);
}
bool GeometryConversionOptionsProxy::get_IncludeInvisible() { return shell(this).call(&Options::getIncludeInvisible); }

}  // namespace Norvale::Tessary::Proxy
