#pragma once
// Element classes beyond the plain element: views, divided surfaces and their spacing rules, tile patterns,
// connectors, extrusions, link instances and project locations, with the factory that makes extrusions.
//
//   auto* surface = document.newElement<DividedSurface>(AString(L"Roof grid"), 100.0, 40.0);
//   SpacingRule* u = surface->getSpacingRule(SpacingRule::U);
//   u->setLayoutFixedNumber(12, SpacingRuleJustification::Center, 0.0, 0.0);   // a change, in a transaction
//
// Every change is recorded in the open transaction, so a rollback undoes it. A change that leaves the element
// in a state it can't regenerate raises and leaves the change in place: the caller rolls back. The document
// owns all elements; a divided surface owns its two rules, an extrusion its connectors. Threading: the document's.

#include <memory>
#include <vector>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/ElementFamily.h"
#include "tessary/native/fundil/NativeFamily.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/geometry/Curves.h"

namespace Norvale::Tessary::Native {

// A view of the model: an element of its document, which event arguments name when a view is printed,
// exported or activated.
class DBView : public Element {
  TESSARY_NATIVE_CLASS(DBView, Element)

 public:
  using Element::Element;
  DBView(const DBView&) = default;  // the copy that a deletion keeps
};
TESSARY_NATIVE_SUBCLASS(TableView, DBView)

// --- Divided surfaces --------------------------------------------------------------------------------------

enum class SpacingRuleLayout : std::int32_t {
  None = 0,
  FixedNumber = 1,
  FixedDistance = 2,
  MaximumSpacing = 3,
  MinimumSpacing = 4
};
enum class SpacingRuleJustification : std::int32_t { Beginning = 0, Center = 1, End = 2 };

class DividedSurface;

// How one direction of a divided surface is cut into parts.
class SpacingRule : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(SpacingRule, AObject)

 public:
  enum Direction : std::int32_t { U = 0, V = 1 };
  struct State {
    SpacingRuleLayout layout = SpacingRuleLayout::None;
    double distance = 1;
    std::int32_t number = 1;
    SpacingRuleJustification justification = SpacingRuleJustification::Center;
    double gridlinesRotation = 0;
    double offset = 0;
    double beltMeasurement = 0;
    bool hasBeltMeasurement = false;
  };
  // The most parts a direction may be cut into.
  static constexpr std::int32_t kMaxParts = 5000;

  SpacingRule(DividedSurface* surface, Direction direction) noexcept : surface_(surface), direction_(direction) {}
  const State& state() const noexcept { return state_; }
  DividedSurface* getSurface() const noexcept { return surface_; }
  Direction getDirection() const noexcept { return direction_; }
  ADocument* getDocument() const noexcept;

  SpacingRuleLayout getLayout() const noexcept { return state_.layout; }
  double getDistance() const;      // InvalidOperationException for layouts without a distance
  std::int32_t getNumber() const;  // InvalidOperationException unless the layout is FixedNumber
  SpacingRuleJustification getJustification() const;
  double getGridlinesRotation() const noexcept { return state_.gridlinesRotation; }
  double getOffset() const noexcept { return state_.offset; }
  bool hasBeltMeasurement() const noexcept { return state_.hasBeltMeasurement; }
  double getBeltMeasurement() const;  // InvalidOperationException without one

  // Changes. Each applies what it is given in order, checks each value as it goes, then regenerates the surface;
  // a value out of range raises ArgumentOutOfRangeException, too many parts InvalidOperationException.
  void setDistance(double distance);
  void setNumber(std::int32_t number);
  void setJustification(SpacingRuleJustification justification);
  void setGridlinesRotation(double rotation);
  void setOffset(double offset);
  void setBeltMeasurement(double measurement);
  void setLayoutFixedDistance(double distance, SpacingRuleJustification justification, double rotation, double offset);
  void setLayoutFixedNumber(std::int32_t number, SpacingRuleJustification justification, double rotation,
                            double offset);
  void setLayoutMaximumSpacing(double distance, double rotation, double offset);
  void setLayoutMinimumSpacing(double distance, double rotation, double offset);
  void setLayoutNone();

  // The number of parts the rule cuts a length of that size into.
  std::int32_t partsOver(double length) const noexcept;

 private:
  friend class DividedSurface;
  void record();  // remembers the state for a rollback, once per change
  void checkDistance(double distance) const;
  // The rotation and offset that every layout takes, then the gridlines again.
  void placeGridlines(double rotation, double offset);
  // A layout by the greatest or least spacing, which both check and keep one distance.
  void setSpacingLayout(SpacingRuleLayout layout, double distance, double rotation, double offset);
  void regenerate() const;

  DividedSurface* surface_;
  Direction direction_;
  State state_;
};

class DividedSurface : public Element {
  TESSARY_NATIVE_CLASS(DividedSurface, Element)

 public:
  DividedSurface(ADocument* document, ElementId id, AString name, double lengthU, double lengthV);
  DividedSurface(const DividedSurface& other);  // the copy gets rules of its own, with the same state
  SpacingRule* getSpacingRule(SpacingRule::Direction direction) const noexcept { return rules_[direction].get(); }
  double getLength(SpacingRule::Direction direction) const noexcept { return lengths_[direction]; }

 private:
  double lengths_[2];
  std::unique_ptr<SpacingRule> rules_[2];
};

// --- Tile patterns ------------------------------------------------------------------------------------------

enum class TilePatternKind : std::int32_t {
  None = 0,
  Rectangle = 1,
  Rhomboid = 2,
  Hexagon = 3,
  Triangle = 4,
  Octagon = 5
};

class TilePatternType : public Element {
  TESSARY_NATIVE_CLASS(TilePatternType, Element)

 public:
  TilePatternType(ADocument* document, ElementId id, AString name, TilePatternKind kind)
      : Element(document, id, std::move(name)), kind_(kind) {}
  TilePatternKind getTilePatternType() const noexcept { return kind_; }
  // How many tiles meet at a seed node; InvalidOperationException for a pattern of no kind.
  std::int32_t getTilesPerSeedNode() const;

 private:
  TilePatternKind kind_;
};

// --- Connectors ---------------------------------------------------------------------------------------------

enum class ConnectorShape : std::int32_t { Round = 0, Rectangular = 1, Oval = 2 };

// Where a duct or pipe joins a family item. A connector is no element: the item holds its connectors, which go
// when it goes; one may also stand alone, kept by whoever made it (its document must outlive it).
class Connector : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Connector, AObject)

 public:
  explicit Connector(ADocument* document, ConnectorShape shape = ConnectorShape::Round) noexcept
      : document_(document), shape_(shape) {}
  ADocument* getDocument() const noexcept { return document_; }
  // The item that holds the connector and its place among the item's connectors; invalid for one standing alone.
  ElementId getOwnerId() const noexcept { return owner_; }
  std::size_t getIndex() const noexcept { return index_; }

  ConnectorShape getShape() const noexcept { return shape_; }
  double getWidth() const;   // InvalidOperationException for a round connector
  double getHeight() const;  // the same
  double getRadius() const;  // InvalidOperationException unless round
  // Changes, with the same rules as the getters; a size must be above zero.
  void setWidth(double width);
  void setHeight(double height);
  void setRadius(double radius);

 private:
  friend class Extrusion;
  Connector(const Connector&) = default;  // for the item's copy, which holds it at the same place
  void setSize(double Connector::*size, double value, bool round, const char* what);

  ADocument* document_;
  ElementId owner_;
  std::size_t index_ = 0;
  ConnectorShape shape_;
  double width_ = 1, height_ = 1, radius_ = 0.5;
};

// --- Extrusions and the factory that makes them --------------------------------------------------------------

// A family item made by extruding profile loops; connectors are placed on it.
class Extrusion : public Element {
  TESSARY_NATIVE_CLASS(Extrusion, Element)

 public:
  Extrusion(ADocument* document, ElementId id, AString name, bool solid, double end, std::size_t profileCurves)
      : Element(document, id, std::move(name)), solid_(solid), end_(end), profileCurves_(profileCurves) {}
  Extrusion(const Extrusion& other);  // the copy holds connectors of its own, with the same state
  bool isSolid() const noexcept { return solid_; }
  double getExtrusionEnd() const noexcept { return end_; }
  std::size_t getProfileCurveCount() const noexcept { return profileCurves_; }

  // Places a connector on the item: part of its make-up, not a change. The item keeps it.
  Connector* addConnector(ConnectorShape shape);
  std::size_t getConnectorCount() const noexcept { return connectors_.size(); }
  Connector* getConnector(std::size_t index) const noexcept {
    return index < connectors_.size() ? connectors_[index].get() : nullptr;
  }

 private:
  bool solid_;
  double end_;
  std::size_t profileCurves_;
  std::vector<std::unique_ptr<Connector>> connectors_;
};

class FamilyItemFactory {
 public:
  explicit FamilyItemFactory(ADocument* document) noexcept : document_(document) {}
  ADocument* getDocument() const noexcept { return document_; }
  // A change: an extrusion of the loops (which it takes) up to end. NotInThisFamily outside a family
  // document, BadInput for no loops or a zero end, NotPlanar for loops that don't lie at one height.
  Err newExtrusion(bool isSolid, OwnerArr<CurveLoop>& profile, double end, Extrusion*& created);

 private:
  ADocument* document_;
};

// --- Links and locations -----------------------------------------------------------------------------------

// Where a document's shared coordinates are published to.
class ProjectLocation : public Element {
  TESSARY_NATIVE_CLASS(ProjectLocation, Element)

 public:
  using Element::Element;
  const SharedCoordinates& getCoordinates() const noexcept { return coordinates_; }
  void setCoordinates(const SharedCoordinates& coordinates);  // a change

 private:
  SharedCoordinates coordinates_;
};

// An instance of another document placed in this one, moved by an offset.
class LinkInstance : public Element {
  TESSARY_NATIVE_CLASS(LinkInstance, Element)

 public:
  LinkInstance(ADocument* document, ElementId id, AString name, ADocument* linked, XYZ offset);
  LinkInstance(const LinkInstance& other);
  ADocument* getLinkedDocument() const noexcept { return linked_.ptr(); }  // null once it is closed
  const XYZ& getOffset() const noexcept { return offset_; }

 private:
  WeakPointer<ADocument> linked_;
  XYZ offset_;
};

// --- Classes known by their runtime class only; the catalogue's proxies derive from them --------------------

class GStyleElem : public Element {
  TESSARY_NATIVE_CLASS(GStyleElem, Element)
 public:
  using Element::Element;
};
class ParamElem : public Element {
  TESSARY_NATIVE_CLASS(ParamElem, Element)
 public:
  using Element::Element;
};
class ParamElemExternal : public ParamElem {
  TESSARY_NATIVE_CLASS(ParamElemExternal, ParamElem)
 public:
  using ParamElem::ParamElem;
};
TESSARY_NATIVE_SUBCLASS(ParamElemGlobal, ParamElem)
class Family : public Element {
  TESSARY_NATIVE_CLASS(Family, Element)
 public:
  using Element::Element;
};
class DBDrawing : public DBView {
  TESSARY_NATIVE_CLASS(DBDrawing, DBView)
 public:
  using DBView::DBView;
};
// A symbol of an imported drawing: an element type.
class PrimaryImportSymbol : public ElementType {
  TESSARY_NATIVE_CLASS(PrimaryImportSymbol, ElementType)
 public:
  using ElementType::ElementType;
};
class MEPConnectorDataModifier : public Element {
  TESSARY_NATIVE_CLASS(MEPConnectorDataModifier, Element)
 public:
  using Element::Element;
};
class MEPFamilyConnectorDataModifier : public MEPConnectorDataModifier {
  TESSARY_NATIVE_CLASS(MEPFamilyConnectorDataModifier, MEPConnectorDataModifier)
 public:
  using MEPConnectorDataModifier::MEPConnectorDataModifier;
};

}  // namespace Norvale::Tessary::Native
