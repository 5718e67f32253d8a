#include "tessary/native/database/services/GeometryAugmentationRegistry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/PerDocument.h"
#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {
namespace {

struct Binding {
  std::vector<std::pair<ExternalGeometryId, Trf>> transforms;
  std::optional<Trf> coordinateSystem;
};

using BindingMap = std::map<std::pair<std::int64_t, GUIDvalue>, Binding>;

// Ends the bindings of every element that a change takes out of its document: a deletion committed, or an
// addition rolled back. It hears only its own document's changes.
class ElementsLeaving final : public SelfRegisteringEventObserver<DocumentChangedEventArgs> {
 public:
  ElementsLeaving(const ADocument* document, BindingMap& map) : SelfRegisteringEventObserver(document), map_(map) {}
  AString getName() const override { return AString(L"GeometryAugmentationBindings"); }
  void handleEvent(DocumentChangedEventArgs& changed) override {
    for (const ElementId& id : changed.getDeletedElementIds())
      for (auto at = map_.lower_bound({id.value(), GUIDvalue()}); at != map_.end() && at->first.first == id.value();)
        at = map_.erase(at);
  }

 private:
  BindingMap& map_;
};

// The bindings of one document, by element and then server, so that those of one element lie together. The
// document owns them, so they go when it closes; a binding goes with its element.
struct Bindings {
  BindingMap map;
  std::unique_ptr<ElementsLeaving> leaving;  // made with the first binding; gone before the map
};

PerDocument<Bindings>& bindings() {
  static auto* const instance = new PerDocument<Bindings>;
  return *instance;
}

void requireElement(const Element* element) {
  if (!element) throw ArgumentException(here(), "The element is null.");
}

Binding* find(const ADocument* document, ElementId elementId, const GUIDvalue& serverId) {
  Bindings* ofDocument = bindings().find(document);
  if (!ofDocument) return nullptr;
  auto found = ofDocument->map.find({elementId.value(), serverId});
  return found == ofDocument->map.end() ? nullptr : &found->second;
}

Binding* find(const Element* element, const GUIDvalue& serverId) {
  requireElement(element);
  return find(element->getDocument(), element->getId(), serverId);
}

// The servers that the element with this id is bound to, in the order of their ids.
std::vector<GUIDvalue> serversBoundTo(const ADocument* document, ElementId elementId) {
  std::vector<GUIDvalue> servers;
  if (const Bindings* ofDocument = bindings().find(document))
    for (auto at = ofDocument->map.lower_bound({elementId.value(), GUIDvalue()});
         at != ofDocument->map.end() && at->first.first == elementId.value(); ++at)
      servers.push_back(at->first.second);
  return servers;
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
  requireElement(element);
  const ElementId elementId = element->getId();
  CallOut call(element->getDocument());
  const bool accepted = accepts(requireServer(serverId), element);
  call.requireOpen();  // the server closed the document while it was asked: nothing is left to bind
  if (!accepted) throw ArgumentException(here(), "The geometry augmentation server does not accept the element.");
  Bindings& ofDocument = bindings().getOrCreate(call.document());
  if (!ofDocument.leaving) ofDocument.leaving = std::make_unique<ElementsLeaving>(call.document(), ofDocument.map);
  if (!ofDocument.map.try_emplace({elementId.value(), serverId}).second)
    throw InvalidOperationException(here(), "The element is already registered to the geometry augmentation server.");
}

void GeometryAugmentationRegistry::unregisterFromServer(Element* element, const GUIDvalue& serverId) {
  require(element, serverId);
  bindings().find(element->getDocument())->map.erase({element->getId().value(), serverId});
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
  const ElementId elementId = element->getId();
  // Read before any server runs: a server may unregister bindings (its own too), delete the element or close
  // the document while it runs.
  const std::vector<GUIDvalue> bound = serversBoundTo(document, elementId);
  CallOut call(document);
  for (const GUIDvalue& serverId : bound) {
    if (call.cutShort()) return false;
    if (!find(document, elementId, serverId)) continue;  // unregistered meanwhile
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
