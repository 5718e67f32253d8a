// Curves for profiles: CurveProxy owns one native curve; CurveArrayProxy is an ordered list of curves and
// CurveArrArrayProxy a list of such lists, as a profile of several loops is given.
//
//   auto loop = gcnew<CurveArrayProxy>();
//   loop->Append(CurveProxy::CreateLine(gcnew<XYZProxy>(0, 0, 0), gcnew<XYZProxy>(4, 0, 0)));
//   auto profile = gcnew<CurveArrArrayProxy>();
//   profile->Append(loop);
//
// The arrays hold their curves strongly; nothing here refers to a document. Any thread that owns them.
#pragma once

#include "tessary/native/geometry/Curves.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/List.h"

namespace Norvale::Tessary::Proxy {

class CurveProxy final : public OwnedOnlyProxy<CurveProxy, Native::GCurve> {
  TESSARY_PROXY_CLASS("DB", CurveProxy, GCurve)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  static System::Ref<CurveProxy> CreateLine(const System::Ref<XYZProxy>& start, const System::Ref<XYZProxy>& end);
  // A full circle in a horizontal plane: unbound, with period 2 pi.
  static System::Ref<CurveProxy> CreateCircle(const System::Ref<XYZProxy>& center, double radius);
  bool get_IsBound();
};

class CurveArrayProxy final : public virtual System::Object {
 public:
  void Append(const System::Ref<CurveProxy>& curve);
  int32_t get_Size() const { return curves_->get_Count(); }
  bool get_IsEmpty() const { return curves_->get_Count() == 0; }
  System::Ref<CurveProxy> get_Item(int32_t index) const { return curves_->get_Item(index); }

 private:
  System::Ref<System::List<System::Ref<CurveProxy>>> curves_ = System::gcnew<System::List<System::Ref<CurveProxy>>>();
};

class CurveArrArrayProxy final : public virtual System::Object {
 public:
  void Append(const System::Ref<CurveArrayProxy>& curves);
  int32_t get_Size() const { return arrays_->get_Count(); }
  bool get_IsEmpty() const { return arrays_->get_Count() == 0; }
  System::Ref<CurveArrayProxy> get_Item(int32_t index) const { return arrays_->get_Item(index); }

 private:
  System::Ref<System::List<System::Ref<CurveArrayProxy>>> arrays_ =
      System::gcnew<System::List<System::Ref<CurveArrayProxy>>>();
};

}  // namespace Norvale::Tessary::Proxy
