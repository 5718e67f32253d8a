/*
 * Reads and writes the external steel model kept for a document, and fronts a few static steel
 * helpers. Callers obtain the information object through Instance and then work on it; whole-model
 * data is addressed by flavour, stored increments by position or id. Data leaves in two steps, a
 * size query followed by a copy into a block the caller has allocated. The methods keep no state
 * of their own: each one forwards to a single native member through a shell.
 */
#include "tessary/proxy/steel/APISteelModelInfoProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(SteelModelInfoProxy, SteelModelInfo)
TESSARY_REGISTER_PROXY(SteelModelSaveBackupProxy, SteelModelSaveBackup)

using Info = Native::SteelModelInfo;
using Flavour = Native::SteelModelFlavour::Enum;

// No object exists yet, so the shell is opened on the class instead of on this; the other
// SteelModelInfoProxy methods need the proxy returned here.
Ref<SteelModelInfoProxy> SteelModelInfoProxy::Instance(Ref<DocumentProxy> aDoc) {
  return shell<SteelModelInfoProxy>().call(&Info::instance, required("aDoc", aDoc));
}
String SteelModelInfoProxy::get_ExtModelId() { return shell(this).call(&Info::getExtModelId); }
void SteelModelInfoProxy::set_ExtModelId(String strModelId) {
  shell(this).call(&Info::setExtModelId, required("strModelId", strModelId));
}

// Call this before GetExtModelData with the same flavour: a result of 4096 means allocating a
// block of 4096 and passing 4096 as nDataSize. The size of Latest says nothing about that of
// LastSTC.
int32_t SteelModelInfoProxy::GetExtModelDataSize(SteelModelFlavourProxy flavour) {
  return shell(this).call(&Info::getExtModelDataSize, optional("flavour", flavour));
}
// The block's address and its size travel as two separate arguments, so nDataSize must not exceed
// what the caller really allocated. The bool is the native result, passed on without raising an
// exception here.
bool SteelModelInfoProxy::GetExtModelData(SteelModelFlavourProxy flavour, void* data, int32_t nDataSize) {
  return shell(this).call(&Info::getExtModelData, optional("flavour", flavour), optional("data", data),
                          optional("nDataSize", nDataSize));
}
// The out wrapper writes the converted native string back into the caller's variable, so the hash
// arrives there and the return value stays free for the native bool.
bool SteelModelInfoProxy::GetExtModelDataHash(SteelModelFlavourProxy flavour, String& hash) {
  return shell(this).call(&Info::getExtModelDataHash, optional("flavour", flavour), out("hash", hash));
}
// The hash is supplied by the caller and is not computed here from the block. It goes through
// required, while the address and size go through optional.
void SteelModelInfoProxy::SetExtModelData(SteelModelFlavourProxy flavour, void* data, int32_t nDataSize,
                                          String datahash) {
  shell(this).call(&Info::setExtModelData, optional("flavour", flavour), optional("data", data),
                   optional("nDataSize", nDataSize), required("datahash", datahash));
}

// Local changes and external model increments are reset by separate native calls; resetting one
// does not call the other.
void SteelModelInfoProxy::ResetLocalIncrementalChanges() { shell(this).call(&Info::resetLocalIncrementalChanges); }
void SteelModelInfoProxy::ResetExtModelIncrementalChanges() {
  shell(this).call(&Info::resetExtModelIncrementalChanges);
}
bool SteelModelInfoProxy::PromoteLocalChangesToCentral() {
  return shell(this).call(&Info::promoteLocalChangesToCentral);
}
// Gives the size for the block passed to GetExtModelLocalChangesIncrement. There is one local
// increment to ask for, so neither call takes a position or an id.
int32_t SteelModelInfoProxy::GetExtModelLocalChangesIncrementSize() {
  return shell(this).call(&Info::getExtModelLocalChangesIncrementSize);
}
bool SteelModelInfoProxy::GetExtModelLocalChangesIncrement(void* data, int32_t nDataSize) {
  return shell(this).call(&Info::getExtModelLocalChangesIncrement, optional("data", data),
                          optional("nDataSize", nDataSize));
}
// Despite its prefix, strIncrementId is a Guid and not text, and so goes through optional like the
// other value types here.
void SteelModelInfoProxy::SetExtModelLocalChangesIncrement(System::Guid strIncrementId, void* incrementalChangesData,
                                                           int32_t nIncrementalChangesDataSize) {
  shell(this).call(&Info::setExtModelLocalChangesIncrement, optional("strIncrementId", strIncrementId),
                   optional("incrementalChangesData", incrementalChangesData),
                   optional("nIncrementalChangesDataSize", nIncrementalChangesDataSize));
}
// The native member is overloaded for position and id, and select<int> picks the one by position.
// The list in select has to match the native parameter types exactly, so a change to the native
// signature must be repeated here.
int32_t SteelModelInfoProxy::GetExtModelChangesIncrementSize(int32_t nIncrementIdx) {
  return shell(this).call(select<int>(&Info::getExtModelChangesIncrementSize),
                          optional("nIncrementIdx", nIncrementIdx));
}
// select names Native::GUIDvalue, the native counterpart of the System::Guid that the caller
// passes.
int32_t SteelModelInfoProxy::GetExtModelChangesIncrementSize(System::Guid incrementId) {
  return shell(this).call(select<Native::GUIDvalue>(&Info::getExtModelChangesIncrementSize),
                          optional("incrementId", incrementId));
}
// All three native parameter types are listed because the overloads differ in the first alone.
// Size the block with GetExtModelChangesIncrementSize for the same position.
bool SteelModelInfoProxy::GetExtModelChangesIncrement(int32_t nIncrementIdx, void* data, int32_t nDataSize) {
  return shell(this).call(select<int, void*, int>(&Info::getExtModelChangesIncrement),
                          optional("nIncrementIdx", nIncrementIdx), optional("data", data),
                          optional("nDataSize", nDataSize));
}
bool SteelModelInfoProxy::GetExtModelChangesIncrement(System::Guid incrementId, void* data, int32_t nDataSize) {
  return shell(this).call(select<Native::GUIDvalue, void*, int>(&Info::getExtModelChangesIncrement),
                          optional("incrementId", incrementId), optional("data", data),
                          optional("nDataSize", nDataSize));
}
int32_t SteelModelInfoProxy::GetExtModelChangesIncrementsCount() {
  return shell(this).call(&Info::getExtModelChangesIncrementsCount);
}
// The list comes back through the reference parameter, so the caller's own variable is assigned.
// Its ids serve the Guid overloads above, as the count serves those by position.
void SteelModelInfoProxy::GetExtModelChangesIncrementsIds(Ref<System::IList<System::Guid>>& increments) {
  shell(this).call(&Info::getExtModelChangesIncrementsIds, out("increments", increments));
}

// This method and the two after it take the document explicitly, even though the proxy was itself
// obtained for a document.
void SteelModelInfoProxy::Reset(Ref<DocumentProxy> pDoc) { shell(this).call(&Info::reset, required("pDoc", pDoc)); }
void SteelModelInfoProxy::SaveSteelModel(Ref<DocumentProxy> pDoc) {
  shell(this).call(&Info::saveSteelModel, required("pDoc", pDoc));
}
void SteelModelInfoProxy::UpdateSteelModel(Ref<DocumentProxy> pDoc) {
  shell(this).call(&Info::updateSteelModel, required("pDoc", pDoc));
}

// The AsyncWarnings calls are static on both sides, so no instance is fetched first; the document
// is passed to each call instead.
void AsyncWarningsProxy::Init(Ref<DocumentProxy> doc) {
  shell<AsyncWarningsProxy>().call(&Native::AsyncWarnings::init, required("doc", doc));
}
bool AsyncWarningsProxy::UpdateWarnings(Ref<DocumentProxy> doc, Ref<ElementIdProxy> elemId,
                                        Ref<System::IList<Ref<FailureMessageProxy>>> warningArr) {
  return shell<AsyncWarningsProxy>().call(&Native::AsyncWarnings::updateWarnings, required("doc", doc),
                                          required("elemId", elemId), required("warningArr", warningArr));
}

// The class cannot be constructed, so its methods can only use the shell opened on the type. It
// also declares its classInfo by hand rather than through the proxy class macro.
bool StructuralConnectionBaseUtilProxy::AllowSubpartsAsConnectionInputElements() {
  return shell<StructuralConnectionBaseUtilProxy>().call(
      &Native::StructuralConnectionBaseUtil::allowSubpartsAsConnectionInputElements);
}
bool StructuralConnectionBaseUtilProxy::EnablePlimsyForSteelElements() {
  return shell<StructuralConnectionBaseUtilProxy>().call(
      &Native::StructuralConnectionBaseUtil::enablePlimsyForSteelElements);
}

}  // namespace Norvale::Tessary::Proxy
