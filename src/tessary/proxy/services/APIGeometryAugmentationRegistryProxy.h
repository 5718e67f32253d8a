// Geometry augmentation: which elements a server draws extra geometry for, the transforms and coordinate
// system kept for that geometry, and the settings through which a server says how the geometry may move.
//
//   GeometryAugmentationRegistryProxy::RegisterToServer(wall, serverId);
//   GeometryAugmentationRegistryProxy::SetAugmentedGeometryTransform(wall, serverId, boltId, move);
//
// MoveConstraintSettingsProxy never owns its settings: native code lends them to one GetMoveConstraints call,
// and the proxy reads as invalid once they are destroyed.
#pragma once

#include "tessary/native/database/services/GeometryAugmentationRegistry.h"
#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIElementProxy.h"
#include "tessary/proxy/values/APIExternalGeometryProxies.h"
#include "tessary/proxy/values/APITransformProxy.h"

namespace Norvale::Tessary::Proxy {

enum class LineConstraintOptionsProxy : int32_t { Unset = 0, Fixed = 1, ShiftConstrains = 2, ShiftUnConstrains = 3 };
enum class PlaneConstraintOptionsProxy : int32_t {
  Unset = 0,
  UseViewPlane = 1,
  UseWorkPlane = 2,
  UseNorm = 3,
  UseNormOrViewPlane = 4,
};

class MoveConstraintSettingsProxy
    : public WeakOrOwnedProxy<MoveConstraintSettingsProxy, Native::MoveConstraintSettings> {
  TESSARY_PROXY_CLASS("DB", MoveConstraintSettingsProxy, MoveConstraintSettings)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  void SetLineDir(Ref<XYZProxy> lineDirection, LineConstraintOptionsProxy lineConstraintOption);
  void SetPlaneNorm(Ref<XYZProxy> planeNorm, PlaneConstraintOptionsProxy planeConstraintOption);
};

// A static class over the native registry.
class GeometryAugmentationRegistryProxy final {
 public:
  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::DB::GeometryAugmentationRegistryProxy",
                                       "GeometryAugmentationRegistry", __FILE__, __LINE__, ""};
  GeometryAugmentationRegistryProxy() = delete;

  static void RegisterToServer(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID);
  static void UnregisterFromServer(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID);
  static Ref<TransformProxy> GetAugmentedGeometryTransform(Ref<ElementProxy> targetElement,
                                                           System::Guid drawingServerGUID,
                                                           Ref<ExternalGeometryIdProxy> externalGeometryId);
  static void SetAugmentedGeometryTransform(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                            Ref<ExternalGeometryIdProxy> externalGeometryId,
                                            Ref<TransformProxy> transform);
  static void ResetAllAugmentedGeometryTransforms(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID);
  static bool HasMovedGeometry(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID);
  static void SetAugmentedGeometryCoordinateSystem(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                                   Ref<TransformProxy> coordinateSystemTransform);
  static Ref<TransformProxy> GetAugmentedGeometryCoordinateSystem(Ref<ElementProxy> targetElement,
                                                                  System::Guid drawingServerGUID);
  static void ResetAugmentedGeometryCoordinateSystem(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID);
  static bool ValidateServer(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID);
  static bool ValidateServerCanBeDetached(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID);
  static bool ValidateElement(Ref<ElementProxy> targetElement);
  static bool ValidateExternalGeometryIdExistance(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                                  Ref<ExternalGeometryIdProxy> externalGeometryId);
  static bool ValidateExternalGeometryIdMovable(Ref<ElementProxy> targetElement, System::Guid drawingServerGUID,
                                                Ref<ExternalGeometryIdProxy> externalGeometryId);
};

struct APIMoveConstraintSettingsProxyTypeConverter
    : ObjectConverter<MoveConstraintSettingsProxy, Native::MoveConstraintSettings, NewProxy> {};
TESSARY_CONVERTER(MoveConstraintSettings, APIMoveConstraintSettingsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
