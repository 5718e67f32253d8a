#include "tessary/proxy/values/APICurveLoopProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(CurveLoopProxy, CurveLoop)

int CurveLoopProxy::NumberOfCurves() { return shell(this).call(&Native::CurveLoop::numberOfCurves); }
double CurveLoopProxy::GetExactLength() { return shell(this).call(&Native::CurveLoop::length); }
bool CurveLoopProxy::IsOpen() { return shell(this).call(&Native::CurveLoop::isOpen); }

}  // namespace Norvale::Tessary::Proxy
