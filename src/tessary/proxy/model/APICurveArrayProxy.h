// Curves for profiles: CurveArrayProxy is an ordered list of curves (CurveProxy, APIGeometryProxies.h) and
// CurveArrArrayProxy a list of such lists, as a profile of several loops is given.
//
//   auto loop = gcnew<CurveArrayProxy>();
//   loop->Append(CurveProxy::CreateLine(gcnew<XYZProxy>(0, 0, 0), gcnew<XYZProxy>(4, 0, 0)));
//   auto profile = gcnew<CurveArrArrayProxy>();
//   profile->Append(loop);
//
// The arrays hold their curves strongly; nothing here refers to a document. Any thread that owns them.
#pragma once

#include "tessary/proxy/values/APIGeometryProxies.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/List.h"

namespace Norvale::Tessary::Proxy {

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
