#include "tessary/proxy/model/APIFamilyItemFactoryProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/model/APICurveArrayProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityManaged.h"

namespace Norvale::Tessary::Proxy {

namespace {
constexpr const char* kFactory = "Norvale::Tessary::Proxy::Creation::FamilyItemFactoryProxy";

Native::ADocument* documentOf(const System::Ref<DocumentProxy>& document) {
  if (document == nullptr) throw ArgumentNullExceptionProxy(here(kFactory), "document");
  return document->getValidObject();
}
}  // namespace

bool ExtrusionProxy::get_IsSolid() { return shell(this).call(&Native::Extrusion::isSolid); }
double ExtrusionProxy::get_ExtrusionEnd() { return shell(this).call(&Native::Extrusion::getExtrusionEnd); }

FamilyItemFactoryProxy::FamilyItemFactoryProxy(const System::Ref<DocumentProxy>& document)
    : APIObjectProxy(new Native::FamilyItemFactory(documentOf(document)), /*autoDestruct*/ true,
                     document->getValidObject()) {}

System::Ref<ExtrusionProxy> FamilyItemFactoryProxy::NewExtrusion(bool isSolid,
                                                                 const System::Ref<CurveArrArrayProxy>& profile,
                                                                 double extrusionEnd) {
  Native::FamilyItemFactory* factory = nativeAs<Native::FamilyItemFactory>();
  if (profile == nullptr) throw ArgumentNullExceptionProxy(here(kFactory), "profile");
  Native::OwnerArr<Native::CurveLoop> loops;
  if (!TessaryDBAPIUtilityManaged::getCurveLoopsByCurveArrArray(profile, loops))
    throw ArgumentExceptionProxy(here(kFactory), "The profile has no curve loops.", "profile");

  Native::Extrusion* created = nullptr;
  System::Ref<ExtrusionProxy> extrusion;
  TessaryDBAPIUtilityManaged::editInSubTransaction(
      factory->getDocument(), [&] { return factory->newExtrusion(isSolid, loops, extrusionEnd, created); },
      [&] {
        // Extrusions have no creator of their own, so the proxy is built on the new element directly.
        if (created) extrusion = System::gcnew<ExtrusionProxy>(created, false);
      });
  return extrusion;
}

}  // namespace Norvale::Tessary::Proxy
