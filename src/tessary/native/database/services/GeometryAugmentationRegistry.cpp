#include "tessary/native/database/services/GeometryAugmentationRegistry.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {
namespace {

// Documents number themselves uniquely for the whole process, so a binding never outlives its meaning.
using Key = std::tuple<std::int32_t, std::int64_t, GUIDvalue>;

struct Binding {
  std::vector<std::pair<ExternalGeometryId, Trf>> transforms;
  std::optional<Trf> coordinateSystem;
};

std::map<Key, Binding>& bindings() {
  static auto* const instance = new std::map<Key, Binding>;
  return *instance;
}

Key keyOf(const Element* element, const GUIDvalue& serverId) {
  if (!element) throw ArgumentException(here(), "The element is null.");
  return {element->getDocument() ? element->getDocument()->getDocumentId() : 0, element->getId().value(), serverId};
}

Binding* find(const Element* element, const GUIDvalue& serverId) {
  auto found = bindings().find(keyOf(element, serverId));
  return found == bindings().end() ? nullptr : &found->second;
}

Binding& require(const Element* element, const GUIDvalue& serverId) {
  if (Binding* binding = find(element, serverId)) return *binding;
  throw ArgumentException(here(), "The element is not registered to the geometry augmentation server.");
}

IGeometryAugmentationServer& requireServer(const GUIDvalue& serverId) {
  if (auto* server = GeometryAugmentationRegistry::findServer(serverId)) return *server;
  throw ArgumentException(here(), "No geometry augmentation server has this id.");
}

// Servers are add-ins: while one runs it may unregister bindings, remove servers (itself too), delete the
// element or close its document. So each operation reads what it needs before a call, calls inside a CallOut,
// and finds the server again by id for every call; nothing of the element is read after one.
bool accepts(IGeometryAugmentationServer& server, ADocument* document, ElementId elementId) {
  CallOut call(document);
  return document && server.validateElement(document, elementId) && !call.cutShort();
}

bool accepts(IGeometryAugmentationServer& server, const Element* element) {
  return accepts(server, element->getDocument(), element->getId());
}

bool offered(const Arr<ExternalGeometryId>& ids, const ExternalGeometryId& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

IGeometryAugmentationServer* GeometryAugmentationRegistry::findServer(const GUIDvalue& serverId) {
  return dynamic_cast<IGeometryAugmentationServer*>(ExternalServiceRegistry::findServer(serverId));
}

void GeometryAugmentationRegistry::registerToServer(Element* element, const GUIDvalue& serverId) {
  Key key = keyOf(element, serverId);
  CallOut call(element->getDocument());
  const bool accepted = accepts(requireServer(serverId), element);
  call.requireOpen();  // the server closed the document while it was asked: nothing is left to bind
  if (!accepted) throw ArgumentException(here(), "The geometry augmentation server does not accept the element.");
  if (!bindings().emplace(key, Binding{}).second)
    throw InvalidOperationException(here(), "The element is already registered to the geometry augmentation server.");
}

void GeometryAugmentationRegistry::unregisterFromServer(Element* element, const GUIDvalue& serverId) {
  require(element, serverId);
  bindings().erase(keyOf(element, serverId));
}

Trf GeometryAugmentationRegistry::getAugmentedGeometryTransform(Element* element, const GUIDvalue& serverId,
                                                                const ExternalGeometryId& geometryId) {
  for (const auto& [id, transform] : require(element, serverId).transforms)
    if (id == geometryId) return transform;
  return Trf();
}

void GeometryAugmentationRegistry::setAugmentedGeometryTransform(Element* element, const GUIDvalue& serverId,
                                                                 const ExternalGeometryId& geometryId,
                                                                 const Trf& transform) {
  Binding& binding = require(element, serverId);
  for (auto& [id, kept] : binding.transforms)
    if (id == geometryId) return void(kept = transform);
  binding.transforms.emplace_back(geometryId, transform);
}

void GeometryAugmentationRegistry::resetAllAugmentedGeometryTransforms(Element* element, const GUIDvalue& serverId) {
  require(element, serverId).transforms.clear();
}

bool GeometryAugmentationRegistry::hasMovedGeometry(const Element* element, const GUIDvalue& serverId) {
  const auto& transforms = require(element, serverId).transforms;
  return std::any_of(transforms.begin(), transforms.end(),
                     [](const auto& entry) { return !entry.second.isIdentity(); });
}

void GeometryAugmentationRegistry::setAugmentedGeometryCoordinateSystem(Element* element, const GUIDvalue& serverId,
                                                                        const Trf& system) {
  require(element, serverId).coordinateSystem = system;
}

Trf GeometryAugmentationRegistry::getAugmentedGeometryCoordinateSystem(Element* element, const GUIDvalue& serverId) {
  Binding& binding = require(element, serverId);
  if (binding.coordinateSystem) return *binding.coordinateSystem;
  CallOut call;
  return requireServer(serverId).getCoordinateSystem(element->getDocument(), element->getId());
}

void GeometryAugmentationRegistry::resetAugmentedGeometryCoordinateSystem(Element* element, const GUIDvalue& serverId) {
  require(element, serverId).coordinateSystem.reset();
}

bool GeometryAugmentationRegistry::validateServer(Element* element, const GUIDvalue& serverId) {
  CallOut call;
  IGeometryAugmentationServer* server = findServer(serverId);
  return server && element && accepts(*server, element);
}

bool GeometryAugmentationRegistry::validateServerCanBeDetached(const Element* element, const GUIDvalue& serverId) {
  return find(element, serverId) && !hasMovedGeometry(element, serverId);
}

bool GeometryAugmentationRegistry::validateElement(const Element* element) {
  if (!element || !element->getDocument()) return false;
  ADocument* document = element->getDocument();
  const std::int32_t documentId = document->getDocumentId();
  const ElementId elementId = element->getId();
  // The servers the element is bound to, by id: a server may unregister bindings (its own too) while it runs.
  std::vector<GUIDvalue> bound;
  for (const auto& [key, binding] : bindings())
    if (std::get<0>(key) == documentId && std::get<1>(key) == elementId.value()) bound.push_back(std::get<2>(key));
  CallOut call(document);
  for (const GUIDvalue& serverId : bound) {
    if (call.cutShort()) return false;
    if (!bindings().count({documentId, elementId.value(), serverId})) continue;  // unregistered meanwhile
    if (IGeometryAugmentationServer* server = findServer(serverId); server && accepts(*server, document, elementId))
      return true;
  }
  return false;
}

bool GeometryAugmentationRegistry::validateExternalGeometryIdExistance(const Element* element,
                                                                       const GUIDvalue& serverId,
                                                                       const ExternalGeometryId& geometryId) {
  CallOut call;
  IGeometryAugmentationServer* server = findServer(serverId);
  return server && element && element->getDocument() &&
         offered(server->getAllUsableReferences(element->getDocument(), element->getId()), geometryId);
}

bool GeometryAugmentationRegistry::validateExternalGeometryIdMovable(const Element* element, const GUIDvalue& serverId,
                                                                     const ExternalGeometryId& geometryId) {
  CallOut call;
  IGeometryAugmentationServer* server = findServer(serverId);
  return server && element && element->getDocument() &&
         offered(server->getMovableReferences(element->getDocument(), element->getId()), geometryId);
}

}  // namespace Norvale::Tessary::Native
