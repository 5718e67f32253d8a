/*
 * Appends curves to a list and such lists to an outer list, refusing null before the list is
 * touched, so a failed Append changes nothing and no entry is ever null.
 */
#include "tessary/proxy/model/APICurveArrayProxy.h"

#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

void CurveArrayProxy::Append(const System::Ref<CurveProxy>& curve) {
  if (curve == nullptr) throw ArgumentNullExceptionProxy(here("Norvale::Tessary::Proxy::DB::CurveArrayProxy"), "curve");
  curves_->Add(curve);
}

void CurveArrArrayProxy::Append(const System::Ref<CurveArrayProxy>& curves) {
  if (curves == nullptr)
    throw ArgumentNullExceptionProxy(here("Norvale::Tessary::Proxy::DB::CurveArrArrayProxy"), "curves");
  arrays_->Add(curves);
}

}  // namespace Norvale::Tessary::Proxy
