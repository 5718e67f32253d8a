#include "tessary/native/database/resources/ExternalData.h"

#include <atomic>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tessary/native/database/model/PerDocument.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Native {

AString ExternalDataType::getProperty(AString name) const {
  auto found = properties_.find(name);
  return found == properties_.end() ? AString() : found->second;
}

FailureResolution* ExternalDataTypeServerFailureResolution::create(GUIDvalue uid) {
  // Never destroyed: proxies may still refer to a resolution while static objects go at exit.
  static auto* const resolutions = new std::map<GUIDvalue, std::unique_ptr<ExternalDataTypeServerFailureResolution>>;
  static Platform::ForkSafeMutex lock;
  std::lock_guard guard(lock);
  auto& resolution = (*resolutions)[uid];
  if (!resolution) resolution = std::make_unique<ExternalDataTypeServerFailureResolution>(uid);
  return resolution.get();
}

// Servers are add-ins, which may change a document's external data, remove servers (themselves too) or close
// the document while they run: every operation that calls a server calls inside a CallOut, and nothing found
// before the call (the type's entry, the server, the document) is used after it without being found again.
namespace {

struct TypeEntry {
  ExternalDataType data;
  bool loaded = true;
  bool updating = false;
};

// What the manager keeps for one document.
struct ExternalDataState {
  std::map<ElementId, TypeEntry> types;      // by handle type id
  std::map<ElementId, ElementId> instances;  // handle id to handle type id
};

PerDocument<ExternalDataState>& states() {
  static auto* const all = new PerDocument<ExternalDataState>;  // outlives static objects that use it at exit
  return *all;
}

std::atomic<bool> s_primaryProcess{true};
std::atomic<std::uint32_t> s_nextDataId{0};

[[noreturn]] void throwUnknown(const char* what, ElementId id, FunctionId where) {
  throw ArgumentException(std::move(where), std::string("The document has no external data ") + what + " with id " +
                                                std::to_string(id.value()) + ".");
}

TypeEntry* findType(ADocument* doc, ElementId handleTypeId) {
  if (ExternalDataState* state = states().find(&requireDocument(doc)))
    if (auto found = state->types.find(handleTypeId); found != state->types.end()) return &found->second;
  return nullptr;
}

TypeEntry& requireType(ADocument* doc, ElementId handleTypeId, FunctionId where = here()) {
  if (TypeEntry* entry = findType(doc, handleTypeId)) return *entry;
  throwUnknown("type", handleTypeId, std::move(where));
}

IExternalDataTypeServer& requireServer(GUIDvalue serverId, FunctionId where = here()) {
  IExternalDataTypeServer* server = ExternalDataTypeManager::getExternalDataTypeServer(serverId);
  if (!server) throw ArgumentException(std::move(where), "No external data server is registered with that id.");
  return *server;
}

ElementId addType(ADocument& doc, const ExternalDataType& data) {
  ElementId typeId = doc.allocateId();
  states().getOrCreate(&doc).types.emplace(typeId, TypeEntry{data});
  return typeId;
}

ElementId addInstance(ADocument& doc, ElementId typeId) {
  ElementId handleId = doc.allocateId();
  states().getOrCreate(&doc).instances.emplace(handleId, typeId);
  return handleId;
}

ElementId findTypeOfData(ADocument& doc, const GUIDvalue& dataId) {
  if (ExternalDataState* state = states().find(&doc))
    for (const auto& [typeId, entry] : state->types)
      if (entry.data.getId() == dataId) return typeId;
  return ElementId::invalid();
}

// New data for a type stays the same data of the same server.
void keepIdentity(const ExternalDataType& type, ExternalDataType& data) {
  data.setId(type.getId());
  data.setServerId(type.getServerId());
}

crs::Map<ElementId, ExternalDataType> collect(ADocument* doc, GUIDvalue serverId, bool instances) {
  crs::Map<ElementId, ExternalDataType> result;
  ExternalDataState* state = states().find(&requireDocument(doc));
  if (!state) return result;
  auto fits = [&](const TypeEntry& entry) { return serverId == GUIDvalue{} || entry.data.getServerId() == serverId; };
  if (instances) {
    for (const auto& [handleId, typeId] : state->instances)
      if (const TypeEntry& entry = state->types.at(typeId); fits(entry)) result.insert({handleId, entry.data});
  } else {
    for (const auto& [typeId, entry] : state->types)
      if (fits(entry)) result.insert({typeId, entry.data});
  }
  return result;
}

}  // namespace

ElementId ExternalDataTypeManager::addLink(ADocument* doc, ExternalDataType* edt) {
  ADocument& document = requireDocument(doc);
  if (!edt) throw ArgumentException(here(), "The external data is null.");
  requireServer(edt->getServerId());
  if (edt->getId() == GUIDvalue{}) edt->setId(GUIDvalue{++s_nextDataId, 0x0ed7, 0x0001, {}});
  ElementId typeId = findTypeOfData(document, edt->getId());
  if (!typeId.isValid()) typeId = addType(document, *edt);
  return addInstance(document, typeId);
}

void ExternalDataTypeManager::removeLink(ADocument* doc, ElementId handleId) {
  ExternalDataState* state = states().find(&requireDocument(doc));
  if (!state || state->instances.erase(handleId) == 0) throwUnknown("instance", handleId, here());
}

void ExternalDataTypeManager::removeLinkType(ADocument* doc, ElementId handleTypeId) {
  const ExternalDataType data = requireType(doc, handleTypeId).data;
  CallOut call(doc);
  requireServer(data.getServerId()).dataRemoved(doc, data);
  call.requireOpen();
  if (ExternalDataState* state = states().find(doc)) {
    std::erase_if(state->instances, [&](const auto& instance) { return instance.second == handleTypeId; });
    state->types.erase(handleTypeId);
  }
}

bool ExternalDataTypeManager::updateLinkToLatestExternalData(ADocument* doc, ElementId handleTypeId) {
  const ExternalDataType current = requireType(doc, handleTypeId).data;
  CallOut call(doc);  // keeps the server's answer alive even if it removed itself
  ExternalDataType* latest = requireServer(current.getServerId()).getLatestExternalData(handleTypeId, current);
  if (!latest || call.cutShort()) return false;
  ExternalDataType copy = *latest;  // the server keeps its object
  TypeEntry* entry = findType(doc, handleTypeId);
  if (!entry) return false;  // the server removed it meanwhile
  keepIdentity(entry->data, copy);
  entry->data = std::move(copy);
  return true;
}

void ExternalDataTypeManager::unloadLink(ADocument* doc, ElementId handleTypeId) {
  unloadExternalDataType(doc, handleTypeId);
}

void ExternalDataTypeManager::reloadLink(ADocument* doc, ElementId handleTypeId, bool bChangeSource) {
  reloadExternalDataType(doc, handleTypeId, bChangeSource, nullptr);
}

void ExternalDataTypeManager::beginUpdateLinkToLatestExternalData(ADocument* doc, ElementId handleTypeId) {
  const ExternalDataType current = requireType(doc, handleTypeId).data;
  CallOut call(doc);
  requireServer(current.getServerId()).requestUpdateToLatestExternalData(doc, handleTypeId, current);
  call.requireOpen();
  if (TypeEntry* entry = findType(doc, handleTypeId)) entry->updating = true;
}

bool ExternalDataTypeManager::endUpdateLinkToLatestExternalData(ADocument* doc, ElementId handleTypeId,
                                                                ExternalDataType* edt) {
  TypeEntry& entry = requireType(doc, handleTypeId);
  if (!edt) throw ArgumentException(here(), "The external data is null.");
  if (!entry.updating) return false;
  keepIdentity(entry.data, *edt);
  entry.data = *edt;
  entry.updating = false;
  return true;
}

crs::Map<ElementId, ExternalDataType> ExternalDataTypeManager::getExternalDataTypeInstances(ADocument* doc,
                                                                                            GUIDvalue serverId) {
  return collect(doc, serverId, true);
}

void ExternalDataTypeManager::fixExternalParameters(ADocument* doc) {
  ExternalDataState* state = states().find(&requireDocument(doc));
  if (!state) return;
  std::vector<std::pair<ElementId, GUIDvalue>> types;
  for (const auto& [typeId, entry] : state->types) types.emplace_back(typeId, entry.data.getServerId());
  for (const auto& [typeId, serverId] : types) requireServer(serverId);  // every server is known before any is asked
  // The names are the server's own objects: the CallOut keeps them alive until the loop is done, even
  // when the server removed itself while it gave them.
  CallOut call(doc);
  for (const auto& [typeId, serverId] : types) {
    IExternalDataTypeServer* server = getExternalDataTypeServer(serverId);
    if (!server) continue;  // removed by the server of an earlier type
    Arr<ExternalDataPropertyInfo*> names = server->getTypePropertiesNames();
    call.requireOpen();
    TypeEntry* entry = findType(doc, typeId);
    if (!entry) continue;  // the server removed it meanwhile
    for (ExternalDataPropertyInfo* info : names)
      if (info && !entry->data.hasProperty(info->getKeyName())) entry->data.setProperty(info->getKeyName(), AString());
  }
}

IExternalDataTypeServer* ExternalDataTypeManager::getExternalDataTypeServer(GUIDvalue serverId) {
  return dynamic_cast<IExternalDataTypeServer*>(ExternalServiceRegistry::findServer(serverId));
}

void ExternalDataTypeManager::updateExternalDataTypeForLink(ADocument* doc, ElementId handleTypeId,
                                                            ExternalDataType* edt) {
  TypeEntry& entry = requireType(doc, handleTypeId);
  if (!edt) throw ArgumentException(here(), "The external data is null.");
  keepIdentity(entry.data, *edt);
  entry.data = *edt;
}

AString ExternalDataTypeManager::getOriginalExternalId(ADocument* doc, const Pick& pick) {
  ExternalDataState* state = states().find(&requireDocument(doc));
  const auto* object = dynamic_cast<const ExternalObjectPick*>(&pick);
  if (!state || !object) return AString();
  auto instance = state->instances.find(pick.getElementId());
  if (instance == state->instances.end()) return AString();
  const ExternalDataType data = state->types.at(instance->second).data;  // the server may remove the type
  CallOut call;
  return requireServer(data.getServerId()).getExternalObjectOriginalId(data, object->getObjectKey());
}

Owner<Pick> ExternalDataTypeManager::getReferenceOfExternalObject(ADocument* doc, AString originalExternalId,
                                                                  AString itemId) {
  ExternalDataState* state = states().find(&requireDocument(doc));
  const std::string text = itemId.toUtf8();
  std::int64_t handle = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), handle);
  if (!state || error != std::errc() || end != text.data() + text.size()) return Owner<Pick>();
  auto instance = state->instances.find(ElementId(handle));
  if (instance == state->instances.end()) return Owner<Pick>();
  const ElementId handleId = instance->first;
  const ExternalDataType data = state->types.at(instance->second).data;
  CallOut call;
  std::int32_t key = requireServer(data.getServerId()).getObjectKey(data, std::move(originalExternalId));
  if (key < 0) return Owner<Pick>();
  return Owner<Pick>(new ExternalObjectPick(handleId, key));
}

crs_impl::Set<ElementId> ExternalDataTypeManager::getInstancesOfExternalDataType(ADocument* doc,
                                                                                 const ExternalDataType& edt) {
  crs_impl::Set<ElementId> result;
  ExternalDataState* state = states().find(&requireDocument(doc));
  if (!state) return result;
  for (const auto& [handleId, typeId] : state->instances)
    if (state->types.at(typeId).data.getId() == edt.getId()) result.insert(handleId);
  return result;
}

crs::Map<ElementId, ExternalDataType> ExternalDataTypeManager::getExternalDataTypes(ADocument* doc,
                                                                                    GUIDvalue serverId) {
  return collect(doc, serverId, false);
}

ExternalDataType* ExternalDataTypeManager::getExternalDataType(ADocument* doc, ElementId typeId) {
  TypeEntry* entry = findType(doc, typeId);
  return entry ? &entry->data : nullptr;
}

bool ExternalDataTypeManager::isPrimaryProcess() noexcept { return s_primaryProcess; }
void ExternalDataTypeManager::setPrimaryProcess(bool primary) noexcept { s_primaryProcess = primary; }

ElementId ExternalDataTypeManager::onAddLink_Click(ADocument* doc, GUIDvalue serverId, bool isLocal) {
  requireDocument(doc);
  CallOut call(doc);
  ExternalDataType data = requireServer(serverId).getNewExternalDataType(doc, isLocal, nullptr);
  call.requireOpen();
  data.setServerId(serverId);
  return addLink(doc, &data);
}

ElementId ExternalDataTypeManager::addExternalDataType(ADocument* doc, GUIDvalue serverId, ExternalDataType newEdt,
                                                       bool automaticallyAddNewInstanceIfTypeAlreadyExists) {
  ADocument& document = requireDocument(doc);
  requireServer(serverId);
  newEdt.setServerId(serverId);
  if (newEdt.getId() == GUIDvalue{}) newEdt.setId(GUIDvalue{++s_nextDataId, 0x0ed7, 0x0002, {}});
  ElementId typeId = findTypeOfData(document, newEdt.getId());
  if (typeId.isValid()) {
    if (automaticallyAddNewInstanceIfTypeAlreadyExists) addInstance(document, typeId);
    return typeId;
  }
  typeId = addType(document, newEdt);
  addInstance(document, typeId);
  return typeId;
}

bool ExternalDataTypeManager::reloadExternalDataType(ADocument* doc, ElementId handleTypeId, bool bChangeSource,
                                                     ExternalDataType* newEdt) {
  const TypeEntry& found = requireType(doc, handleTypeId);
  if (found.loaded && !newEdt && !bChangeSource) return false;  // nothing to load
  ExternalDataType current = found.data;
  const GUIDvalue serverId = current.getServerId();
  requireServer(serverId);
  ExternalDataType next = newEdt ? *newEdt : current;
  CallOut call(doc);
  if (!newEdt && bChangeSource) {
    next = requireServer(serverId).getNewExternalDataType(doc, false, &current);
    if (call.cutShort()) return false;
  }
  keepIdentity(current, next);
  // The server may have removed itself while it found the new data; then nobody is left to tell.
  if (IExternalDataTypeServer* server = getExternalDataTypeServer(serverId))
    server->dataReloaded(doc, handleTypeId, current, next);
  if (call.cutShort()) return false;
  TypeEntry* entry = findType(doc, handleTypeId);
  if (!entry) return false;  // the server removed it meanwhile
  entry->data = std::move(next);
  entry->loaded = true;
  return true;
}

bool ExternalDataTypeManager::unloadExternalDataType(ADocument* doc, ElementId handleTypeId) {
  const TypeEntry& found = requireType(doc, handleTypeId);
  if (!found.loaded) return false;
  const ExternalDataType current = found.data;
  CallOut call(doc);
  requireServer(current.getServerId()).dataUnloaded(doc, handleTypeId, current);
  if (call.cutShort()) return false;  // nothing is left that reads as unloaded
  if (TypeEntry* entry = findType(doc, handleTypeId)) entry->loaded = false;
  return true;
}

bool ExternalDataTypeManager::isLoaded(ADocument* doc, ElementId handleTypeId) {
  return requireType(doc, handleTypeId).loaded;
}

}  // namespace Norvale::Tessary::Native
