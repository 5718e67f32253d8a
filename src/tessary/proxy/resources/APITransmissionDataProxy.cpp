#include "tessary/proxy/resources/APITransmissionDataProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using T = Native::TransmissionData;
using P = TransmissionDataProxy;

namespace {

T* TransmissionData_constructor(const Ref<TransmissionDataProxy>& other) {
  return constructorShell().call(construct<T, const T&>, required("other", other));
}

}  // namespace

P::TransmissionDataProxy(Ref<TransmissionDataProxy> other)
    : WeakOrOwnedProxy(Owning{}, TransmissionData_constructor(other)) {}

bool P::get_IsTransmitted() { return shell(this).call(&T::getIsTransmitted); }
void P::set_IsTransmitted(bool isTransmitted) {
  shell(this).call(&T::setIsTransmitted, optional("isTransmitted", isTransmitted));
}
String P::get_UserData() { return shell(this).call(&T::getUserData); }
void P::set_UserData(String userData) { shell(this).call(&T::setUserData, required("userData", userData)); }
int32_t P::get_Version() { return shell(this).call(&T::getVersion); }

Ref<System::IList<Ref<ElementIdProxy>>> P::GetAllExternalFileReferenceIds() {
  return shell(this).call(&T::getAllExternalFileReferenceIds);
}
Ref<ExternalFileReferenceProxy> P::GetLastSavedReferenceData(Ref<ElementIdProxy> elemId) {
  return shell(this).call(&T::getLastSavedReferenceData, required("elemId", elemId));
}
Ref<ExternalFileReferenceProxy> P::GetDesiredReferenceData(Ref<ElementIdProxy> elemId) {
  return shell(this).call(&T::getDesiredReferenceData, required("elemId", elemId));
}
void P::SetDesiredReferenceData(Ref<ElementIdProxy> elemId, Ref<ModelPathProxy> path, PathTypeProxy pathType,
                                bool shouldLoad) {
  shell(this).call(&T::setDesiredReferenceData, required("elemId", elemId), required("path", path),
                   optional("pathType", pathType), optional("shouldLoad", shouldLoad));
}

Ref<TransmissionDataProxy> P::ReadTransmissionData(Ref<ModelPathProxy> path) {
  return shell<P>().call(&T::readTransmissionData, required("path", path));
}
void P::WriteTransmissionData(Ref<ModelPathProxy> path, Ref<TransmissionDataProxy> data) {
  shell<P>().call(&T::writeTransmissionData, required("path", path), required("data", data));
}
bool P::IsDocumentTransmitted(Ref<ModelPathProxy> filePath) {
  return shell<P>().call(&T::isDocumentTransmitted, required("filePath", filePath));
}
bool P::DocumentIsNotTransmitted(Ref<ModelPathProxy> filePath) {
  return shell<P>().call(&T::documentIsNotTransmitted, required("filePath", filePath));
}

}  // namespace Norvale::Tessary::Proxy
