#pragma once
// Which elements a geometry augmentation server draws extra geometry for, and what was done to that geometry:
// per element and server, a transform for each moved piece (by its external geometry id) and one coordinate
// system. The servers are found among the servers of the registered external services by their id.
//
//   GeometryAugmentationRegistry::registerToServer(wall, serverId);
//   GeometryAugmentationRegistry::setAugmentedGeometryTransform(wall, serverId, ExternalGeometryId(L"bolt"), move);
//   GeometryAugmentationRegistry::hasMovedGeometry(wall, serverId);   // true
//
// An operation on a binding that does not exist raises ArgumentException and changes nothing. Threading: the
// model's thread; the registry is never destroyed.

#include "tessary/native/database/model/Element.h"
#include "tessary/native/fundil/Trf.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/geometry/ExternalGeometry.h"

namespace Norvale::Tessary::Native {

class IGeometryAugmentationServer;

class GeometryAugmentationRegistry {
 public:
  // ArgumentException when the server is no augmentation server of a registered service, or refuses the element;
  // InvalidOperationException when the element is bound to it already.
  static void registerToServer(Element* element, const GUIDvalue& serverId);
  static void unregisterFromServer(Element* element, const GUIDvalue& serverId);

  // The identity until a transform is set.
  static Trf getAugmentedGeometryTransform(Element* element, const GUIDvalue& serverId,
                                           const ExternalGeometryId& geometryId);
  static void setAugmentedGeometryTransform(Element* element, const GUIDvalue& serverId,
                                            const ExternalGeometryId& geometryId, const Trf& transform);
  static void resetAllAugmentedGeometryTransforms(Element* element, const GUIDvalue& serverId);
  // Whether some piece has a transform other than the identity.
  static bool hasMovedGeometry(const Element* element, const GUIDvalue& serverId);

  static void setAugmentedGeometryCoordinateSystem(Element* element, const GUIDvalue& serverId, const Trf& system);
  // The one set, else the server's own for the element.
  static Trf getAugmentedGeometryCoordinateSystem(Element* element, const GUIDvalue& serverId);
  static void resetAugmentedGeometryCoordinateSystem(Element* element, const GUIDvalue& serverId);

  // Whether the server exists and accepts the element.
  static bool validateServer(Element* element, const GUIDvalue& serverId);
  // Whether the element is bound to the server and none of its pieces was moved.
  static bool validateServerCanBeDetached(const Element* element, const GUIDvalue& serverId);
  // Whether the element belongs to a document and is bound to a server that accepts it.
  static bool validateElement(const Element* element);
  // Whether the server offers the piece for the element, or offers it as movable.
  static bool validateExternalGeometryIdExistance(const Element* element, const GUIDvalue& serverId,
                                                  const ExternalGeometryId& geometryId);
  static bool validateExternalGeometryIdMovable(const Element* element, const GUIDvalue& serverId,
                                                const ExternalGeometryId& geometryId);

  // The augmentation server with this id among the registered services' servers, or null.
  static IGeometryAugmentationServer* findServer(const GUIDvalue& serverId);
};

}  // namespace Norvale::Tessary::Native
