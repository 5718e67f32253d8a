// SpacingRuleProxy: how one direction of a divided surface is cut into parts; DividedSurfaceProxy: the surface.
//
//   Ref<SpacingRuleProxy> u = surface->get_USpacingRule();
//   u->SetLayoutFixedNumber(12, SpacingRuleJustificationProxy::Center, 0.0, 0.0);   // in a transaction
//
// The members are written by hand: they translate failures like every member but check no receiver. Each of
// the eleven that change the rule runs in a sub-transaction of its own, opened first, rolled back before a
// failure is reported (so a half-made change never stays) and committed after success. The proxy refers to
// its rule weakly: it reads as invalid once the surface is deleted or its document closed.
#pragma once

#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

class SubTransactionProxy;

enum class SpacingRuleLayoutProxy : std::int32_t {
  None = 0,
  FixedNumber = 1,
  FixedDistance = 2,
  MaximumSpacing = 3,
  MinimumSpacing = 4
};
enum class SpacingRuleJustificationProxy : std::int32_t { Beginning = 0, Center = 1, End = 2 };

class SpacingRuleProxy final : public APIObjectProxy {
 public:
  using NativeClass = Native::SpacingRule;
  TESSARY_PROXY_CLASS("DB", SpacingRuleProxy, SpacingRule)

 public:
  explicit SpacingRuleProxy(Native::SpacingRule* rule) : APIObjectProxy(rule, false) {}
  explicit SpacingRuleProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}
  Native::SpacingRule* nativeObject() const { return nativeAs<Native::SpacingRule>(); }

  SpacingRuleLayoutProxy get_Layout();
  double get_Distance();
  void set_Distance(double distance);
  int32_t get_Number();
  void set_Number(int32_t number);
  SpacingRuleJustificationProxy get_Justification();
  void set_Justification(SpacingRuleJustificationProxy justification);
  double get_GridlinesRotation();
  void set_GridlinesRotation(double gridlinesRotation);
  double get_Offset();
  void set_Offset(double offset);
  bool get_HasBeltMeasurement();
  double get_BeltMeasurement();
  void set_BeltMeasurement(double beltMeasurement);

  void SetLayoutFixedDistance(double distance, SpacingRuleJustificationProxy justification, double gridlinesRotation,
                              double offset);
  void SetLayoutFixedNumber(int32_t number, SpacingRuleJustificationProxy justification, double gridlinesRotation,
                            double offset);
  void SetLayoutMaximumSpacing(double distance, double gridlinesRotation, double offset);
  void SetLayoutMinimumSpacing(double distance, double gridlinesRotation, double offset);
  void SetLayoutNone();

 private:
  // A started sub-transaction on the rule's document.
  System::Ref<SubTransactionProxy> openEdit();
};

// Divided surfaces have no creator: converted as elements they arrive as ElementProxy, so this proxy is built on
// the surface directly.
class DividedSurfaceProxy final : public DerivedProxy<DividedSurfaceProxy, Native::DividedSurface, ElementProxy> {
  TESSARY_PROXY_CLASS("DB", DividedSurfaceProxy, DividedSurface)

 public:
  using DerivedProxy::DerivedProxy;
  Native::DividedSurface* nativeObject() const;
  System::Ref<SpacingRuleProxy> get_USpacingRule();
  System::Ref<SpacingRuleProxy> get_VSpacingRule();
};

}  // namespace Norvale::Tessary::Proxy
