#include "tessary/proxy/model/APICurveArrayProxy.h"

#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

namespace {
constexpr const char* kCurve = "Norvale::Tessary::Proxy::DB::CurveProxy";
Native::XYZ pointOf(const System::Ref<XYZProxy>& point, const char* name) {
  if (point == nullptr) throw ArgumentNullExceptionProxy(here(kCurve), name);
  return {point->get_X(), point->get_Y(), point->get_Z()};
}
}  // namespace

System::Ref<CurveProxy> CurveProxy::CreateLine(const System::Ref<XYZProxy>& start, const System::Ref<XYZProxy>& end) {
  Native::XYZ from = pointOf(start, "start"), to = pointOf(end, "end");
  return System::gcnew<CurveProxy>(new Native::GLine(from, to));
}

System::Ref<CurveProxy> CurveProxy::CreateCircle(const System::Ref<XYZProxy>& center, double radius) {
  Native::XYZ at = pointOf(center, "center");
  if (!(radius > 0)) throw ArgumentOutOfRangeExceptionProxy(here(kCurve), "radius", "The radius must be positive.");
  return System::gcnew<CurveProxy>(new Native::GArc(at, radius));
}

bool CurveProxy::get_IsBound() { return getValidObject()->isBound(); }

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
