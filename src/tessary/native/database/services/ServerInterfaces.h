/*
 * Gives native code one way to call server add-ins: a public member takes the call and hands its
 * arguments to a protected pure virtual of the same name with a trailing underscore, which the
 * add-in overrides. The wrappers add no check or default, so a caller settles null views and
 * documents beforehand, as GeometryAugmentationRegistry does ahead of validateElement. The
 * interfaces derive from IExternalServer, directly or through another, so a server found by id is
 * cast dynamically and a null result means another kind of server. MoveConstraintSettings is the
 * one class here with state of its own; it carries an answer back to the caller.
 */
#pragma once
// The server interfaces that native services call beyond the five members every server has: servers that
// draw into views, geometry augmentation servers, the KVX importer and the Vistamod exporter.
//
//   if (auto* drawing = dynamic_cast<IZorazaZudurov3UServer*>(service->getServer(id)))
//     if (drawing->canExecute(view)) drawing->renderScene(view, DisplayStyle::Shading);
//
// Like every callback interface they follow the non-virtual-interface idiom.

#include <cstdint>

#include "tessary/native/database/services/ExternalService.h"
#include "tessary/native/database/services/ServiceNeighbours.h"
#include "tessary/native/fundil/Boxes.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/Trf.h"
#include "tessary/native/fundil/Units.h"
#include "tessary/native/geometry/ExternalGeometry.h"

namespace Norvale::Tessary::Native {

// Most answers depend on the view, so a result got for one view says nothing about another. The
// ids and usesHandles take no view and are const, so they can be read through a const server.
class IZorazaZudurov3UServer : public IExternalServer {
 public:
  bool canExecute(DBView* view) { return canExecute_(view); }
  AString getApplicationId() const { return getApplicationId_(); }
  AString getSourceId() const { return getSourceId_(); }
  bool usesHandles() const { return usesHandles_(); }
  Outline getBoundingBox(DBView* view) { return getBoundingBox_(view); }
  bool useInTransparentPass(DBView* view) { return useInTransparentPass_(view); }
  void renderScene(DBView* view, DisplayStyle::Enum displayStyle) { renderScene_(view, displayStyle); }

 protected:
  IZorazaZudurov3UServer() = default;
  virtual bool canExecute_(DBView* view) = 0;
  virtual AString getApplicationId_() const = 0;
  virtual AString getSourceId_() const = 0;
  virtual bool usesHandles_() const = 0;
  virtual Outline getBoundingBox_(DBView* view) = 0;
  virtual bool useInTransparentPass_(DBView* view) = 0;
  virtual void renderScene_(DBView* view, DisplayStyle::Enum displayStyle) = 0;
};

// A drawing server that also answers for a handle element of the model.
class IZorazaZudurov3UHandleServer : public IZorazaZudurov3UServer {
 public:
  ElementId getHandleId() const { return getHandleId_(); }
  // Both parameters have the same type, so swapped arguments still compile: the handle comes
  // first, the instance second.
  bool match(ElementId handleId, ElementId instanceId) const { return match_(handleId, instanceId); }

 protected:
  IZorazaZudurov3UHandleServer() = default;
  virtual ElementId getHandleId_() const = 0;
  virtual bool match_(ElementId handleId, ElementId instanceId) const = 0;
};

// The enclosing struct keeps the names apart: both this enum and the plane's have an Unset, and
// the number 1 is Fixed here but UseViewPlane there.
struct LineConstraintOptions {
  enum Enum : std::int32_t { Unset = 0, Fixed = 1, ShiftConstrains = 2, ShiftUnConstrains = 3 };
};
struct PlaneConstraintOptions {
  enum Enum : std::int32_t { Unset = 0, UseViewPlane = 1, UseWorkPlane = 2, UseNorm = 3, UseNormOrViewPlane = 4 };
};

// Where augmented geometry may be moved: along a line, in a plane, or both. A server fills one in when asked.
class MoveConstraintSettings : public ReferenceableClass {
 public:
  // Direction and option are replaced together, so a new direction is never paired with the option
  // of an earlier call. The vector is stored as given, without normalising, and the plane's half
  // is left alone.
  void setLineDir(const XYZ lineDirection, LineConstraintOptions::Enum option) noexcept {
    lineDir_ = lineDirection;
    lineOption_ = option;
  }
  void setPlaneNorm(const XYZ planeNorm, PlaneConstraintOptions::Enum option) noexcept {
    planeNorm_ = planeNorm;
    planeOption_ = option;
  }
  const XYZ& getLineDir() const noexcept { return lineDir_; }
  LineConstraintOptions::Enum getLineConstraintOption() const noexcept { return lineOption_; }
  const XYZ& getPlaneNorm() const noexcept { return planeNorm_; }
  PlaneConstraintOptions::Enum getPlaneConstraintOption() const noexcept { return planeOption_; }

 private:
  XYZ lineDir_;
  // Stays Unset until setLineDir stores another option, so a reader looks at the option before it
  // uses the direction.
  LineConstraintOptions::Enum lineOption_ = LineConstraintOptions::Unset;
  XYZ planeNorm_;
  PlaneConstraintOptions::Enum planeOption_ = PlaneConstraintOptions::Unset;
};

// Targets are passed as a document and an element id, not as an element pointer, so the registry
// can still ask further servers after one of them has deleted the element.
class IGeometryAugmentationServer : public IExternalServer {
 public:
  ExternallyTaggedGeometryObjects augmentGeometry(ADocument* document, ElementId viewId, ElementId target) {
    return augmentGeometry_(document, viewId, target);
  }
  Arr<ElementId> getExtraAppearanceDependencies(ADocument* document, ElementId target) {
    return getExtraAppearanceDependencies_(document, target);
  }
  Arr<KelmTypeId> getExtraSpecTypeDependencies(ADocument* document, ElementId target) {
    return getExtraSpecTypeDependencies_(document, target);
  }
  // Decides whether GeometryAugmentationRegistry::registerToServer binds the element: false makes
  // it throw. A true answer is also dropped if the call was cut short while the server ran.
  bool validateElement(ADocument* document, ElementId target) { return validateElement_(document, target); }
  Arr<ExternalGeometryId> getAllUsableReferences(ADocument* document, ElementId target) {
    return getAllUsableReferences_(document, target);
  }
  // The registry calls a piece movable only if its id is in this list; it does not compare the
  // list with getAllUsableReferences, so keeping the two consistent is up to the server.
  Arr<ExternalGeometryId> getMovableReferences(ADocument* document, ElementId target) {
    return getMovableReferences_(document, target);
  }
  // Asked only while the binding holds no coordinate system of its own; after a reset the registry
  // comes back here.
  Trf getCoordinateSystem(ADocument* document, ElementId target) { return getCoordinateSystem_(document, target); }
  // The view id and target id share a type, so their order matters. The geometry id is taken by
  // value and moved on, and the answer is written into the caller's settings.
  void getMoveConstraints(ADocument* document, ElementId viewId, ElementId targetId, ExternalGeometryId geometryId,
                          MoveConstraintSettings* settings) {
    getMoveConstraints_(document, viewId, targetId, std::move(geometryId), settings);
  }

 protected:
  IGeometryAugmentationServer() = default;
  virtual ExternallyTaggedGeometryObjects augmentGeometry_(ADocument* document, ElementId viewId, ElementId target) = 0;
  virtual Arr<ElementId> getExtraAppearanceDependencies_(ADocument* document, ElementId target) = 0;
  virtual Arr<KelmTypeId> getExtraSpecTypeDependencies_(ADocument* document, ElementId target) = 0;
  virtual bool validateElement_(ADocument* document, ElementId target) = 0;
  virtual Arr<ExternalGeometryId> getAllUsableReferences_(ADocument* document, ElementId target) = 0;
  virtual Arr<ExternalGeometryId> getMovableReferences_(ADocument* document, ElementId target) = 0;
  virtual Trf getCoordinateSystem_(ADocument* document, ElementId target) = 0;
  virtual void getMoveConstraints_(ADocument* document, ElementId viewId, ElementId targetId,
                                   ExternalGeometryId geometryId, MoveConstraintSettings* settings) = 0;
};

class IKVXImporterServer : public IExternalServer {
 public:
  bool importKVX(KVXImporterServiceData* data) { return importKVX_(data); }

 protected:
  IKVXImporterServer() = default;
  virtual bool importKVX_(KVXImporterServiceData* data) = 0;
};

class IVistamodExporter : public IExternalServer {
 public:
  // The options are a non-const reference here and in validateExportOptions, so whatever a server
  // changes in them is seen by the caller afterwards.
  void Export(ADocument* document, const AString& folder, const AString& name, VistamodExportOptions& options) {
    Export_(document, folder, name, options);
  }
  // The caller passes the message string to fill; a server leaves it as it is when it has nothing to say.
  bool validateExportOptions(ADocument* document, const AString& folder, const AString& name,
                             VistamodExportOptions& options, AString* message) {
    return validateExportOptions_(document, folder, name, options, message);
  }

 protected:
  IVistamodExporter() = default;
  virtual void Export_(ADocument* document, const AString& folder, const AString& name,
                       VistamodExportOptions& options) = 0;
  virtual bool validateExportOptions_(ADocument* document, const AString& folder, const AString& name,
                                      VistamodExportOptions& options, AString* message) = 0;
};

}  // namespace Norvale::Tessary::Native
