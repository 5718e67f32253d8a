// FamilyItemFactoryProxy: makes the items of a family document; ExtrusionProxy: what NewExtrusion makes.
//
//   auto factory = gcnew<FamilyItemFactoryProxy>(familyDocument);
//   Ref<ExtrusionProxy> slab = factory->NewExtrusion(true, profile, 0.3);   // inside a transaction
//
// The factory refers to its document weakly and reads as invalid once it is closed. Hand-written: the model's
// refusals become exceptions through the status helper; other native failures pass untranslated.
#pragma once

#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

class CurveArrArrayProxy;
class DocumentProxy;

class ExtrusionProxy final : public DerivedProxy<ExtrusionProxy, Native::Extrusion, ElementProxy> {
  TESSARY_PROXY_CLASS("DB", ExtrusionProxy, Extrusion)

 public:
  using DerivedProxy::DerivedProxy;
  bool get_IsSolid();
  double get_ExtrusionEnd();
};

class FamilyItemFactoryProxy final : public APIObjectProxy {
 public:
  explicit FamilyItemFactoryProxy(const System::Ref<DocumentProxy>& document);
  explicit FamilyItemFactoryProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}

  // An extrusion of the profile's loops up to extrusionEnd, made in a sub-transaction that is rolled back
  // when the model refuses it.
  System::Ref<ExtrusionProxy> NewExtrusion(bool isSolid, const System::Ref<CurveArrArrayProxy>& profile,
                                           double extrusionEnd);
};

}  // namespace Norvale::Tessary::Proxy
