#include "tessary/proxy/model/APIFamilyItemFactoryProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/model/APICurveArrayProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"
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

  auto edit = System::gcnew<SubTransactionProxy>(documentProxyOf(factory->getDocument()));
  edit->Start();
  Native::Extrusion* created = nullptr;
  Native::Err status = factory->newExtrusion(isSolid, loops, extrusionEnd, created);
  if (auto failure = TessaryDBAPIUtilityManaged::errToExceptionHandler(status)) {
    edit->RollBack();
    failure->raise();
  }
  edit->Commit();
  // Extrusions have no creator of their own, so the proxy is built on the new element directly.
  return created ? System::gcnew<ExtrusionProxy>(created, false) : nullptr;
}

}  // namespace Norvale::Tessary::Proxy
