/*
 * Calls from proxy code into a native steel model library, plus the manager members that register,
 * unregister and return one. Each method opens a shell on its proxy, names the native member and
 * passes the arguments under their own names; converting arguments and results is left to that
 * shell.
 */
#include "tessary/proxy/steel/APIISteelModelLibraryProxy.h"

#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(ISteelModelLibrary)

using Library = Native::ISteelModelLibrary;
using ParamType = Native::SteelElementParamType::Enum;

Ref<System::IList<String>> ISteelModelLibraryNativeWrapper::GetKeys(SteelElementParamTypeProxy paramType,
                                                                    Ref<DocumentProxy> doc, Ref<KeyGuidList> arr) {
  return shell(this).call(&Library::getKeys, optional("paramType", paramType), required("doc", doc),
                          required("arr", arr));
}
Ref<System::IList<int32_t>> ISteelModelLibraryNativeWrapper::GetIntKeys(SteelElementParamTypeProxy paramType,
                                                                        Ref<DocumentProxy> doc, Ref<KeyGuidList> arr) {
  return shell(this).call(&Library::getIntKeys, optional("paramType", paramType), required("doc", doc),
                          required("arr", arr));
}
// The native method is overloaded on the key, so select spells out the parameter types; the bare
// member address would be ambiguous. The integer key goes through optional, the string key below
// through required.
String ISteelModelLibraryNativeWrapper::GetParamDescription(SteelElementParamTypeProxy paramType, int32_t key) {
  return shell(this).call(select<const ParamType&, int>(&Library::getParamDescription),
                          optional("paramType", paramType), optional("key", key));
}
String ISteelModelLibraryNativeWrapper::GetParamDescription(SteelElementParamTypeProxy paramType, String key) {
  return shell(this).call(select<const ParamType&, const Native::AString&>(&Library::getParamDescription),
                          optional("paramType", paramType), required("key", key));
}

// The manager's library members are defined in this source because it sees the library header,
// which itself includes the manager's header.
void SteelModelManagerProxy::RegisterExtModelLibrary(Ref<ISteelModelLibraryBase> extModelLibrary) {
  shell(this).call(&Native::SteelModelManager::registerExtModelLibrary, required("extModelLibrary", extModelLibrary));
}
void SteelModelManagerProxy::UnregisterExtModelLibrary() {
  shell(this).call(&Native::SteelModelManager::unregisterExtModelLibrary);
}
Ref<ISteelModelLibraryBase> SteelModelManagerProxy::GetExtModelLibrary() {
  return shell(this).call(&Native::SteelModelManager::getExtModelLibrary);
}

}  // namespace Norvale::Tessary::Proxy
