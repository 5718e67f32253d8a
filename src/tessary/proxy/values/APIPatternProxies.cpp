/*
 * Forwards the pattern properties to the native patterns that the proxies own; a fill pattern can
 * be renamed, a line pattern is read only.
 */
#include "tessary/proxy/values/APIPatternProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"

namespace Norvale::Tessary::Proxy {

String FillPatternProxy::get_Name() { return shell(this).call(&Native::FillPattern::getName); }
void FillPatternProxy::set_Name(String name) {
  // required ties the argument to its parameter name, which must match the one in the signature.
  shell(this).call(&Native::FillPattern::setName, required("name", name));
}
int FillPatternProxy::get_GridCount() { return shell(this).call(&Native::FillPattern::getGridCount); }

String LinePatternProxy::get_Name() { return shell(this).call(&Native::LinePattern::getName); }
int LinePatternProxy::get_SegmentCount() { return shell(this).call(&Native::LinePattern::getSegmentCount); }

}  // namespace Norvale::Tessary::Proxy
