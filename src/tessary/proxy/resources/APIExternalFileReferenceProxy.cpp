#include "tessary/proxy/resources/APIExternalFileReferenceProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ExternalFileReferenceProxy, ImportFileData)

using F = Native::ImportFileData;
using U = Native::ExternalFileUtils;
using R = ExternalFileReferenceProxy;

PathTypeProxy R::get_PathType() { return shell(this).call(&F::getPathType); }
ExternalFileReferenceTypeProxy R::get_ExternalFileReferenceType() {
  return shell(this).call(&F::getExternalFileReferenceType);
}
Ref<ModelPathProxy> R::GetPath() { return shell(this).call(&F::getPath); }
Ref<ModelPathProxy> R::GetAbsolutePath() { return shell(this).call(&F::getAbsolutePath); }
LinkedFileStatusProxy R::GetLinkedFileStatus() { return shell(this).call(&F::getLinkedFileStatus); }
Ref<ElementIdProxy> R::GetReferencingId() { return shell(this).call(&F::getReferencingId); }
bool R::IsValidPathTypeForExternalFileReference(PathTypeProxy pathType) {
  return shell(this).call(&F::isValidPathTypeForExternalFileReference, optional("pathType", pathType));
}
bool R::IsValidExternalFileReference(Ref<ExternalFileReferenceProxy> data) {
  return shell<R>().call(&F::isValidExternalFileReference, required("data", data));
}

using X = ExternalFileUtilsProxy;

bool X::IsExternalFileReference(Ref<DocumentProxy> aDoc, Ref<ElementIdProxy> elemId) {
  return shell<X>().call(&U::isExternalFileReference, required("aDoc", aDoc), required("elemId", elemId));
}
Ref<ExternalFileReferenceProxy> X::GetExternalFileReference(Ref<DocumentProxy> aDoc, Ref<ElementIdProxy> elemId) {
  return shell<X>().call(&U::getExternalFileReference, required("aDoc", aDoc), required("elemId", elemId));
}
Ref<System::IList<Ref<ElementIdProxy>>> X::GetAllExternalFileReferences(Ref<DocumentProxy> aDoc) {
  return shell<X>().call(&U::getAllExternalFileReferences, required("aDoc", aDoc));
}
String X::GetFileBasedTempFolder(String filename) {
  return shell<X>().call(&U::getFileBasedTempFolder, required("filename", filename));
}
String X::GetBaseForRelativePathFromDocument(Ref<DocumentProxy> aDoc) {
  return shell<X>().call(&U::getBaseForRelativePathFromDocument, required("aDoc", aDoc));
}

}  // namespace Norvale::Tessary::Proxy
