/*
 * Carries out the checks, the edits and their undo for spacing rules, connectors, extrusions,
 * project locations and link instances. A setter hands the document an edit that captures the old
 * value, then assigns the new one; the edit finds its target again when it runs instead of
 * trusting an old pointer. Spacing rules record first and check as they assign, so a refused value
 * can leave a partly changed rule for the rollback to restore. Connectors check first and record
 * only a change that will be made. Copied surfaces and extrusions build their own rules and
 * connectors, so a copy never shares mutable parts with its source.
 */
#include "tessary/native/database/model/FamilyItems.h"

#include <cmath>

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

// --- SpacingRule --------------------------------------------------------------------------------------------

ADocument* SpacingRule::getDocument() const noexcept { return surface_->getDocument(); }

double SpacingRule::getDistance() const {
  if (state_.layout == SpacingRuleLayout::None || state_.layout == SpacingRuleLayout::FixedNumber)
    throw InvalidOperationException(here(), "The layout of the spacing rule has no distance.");
  return state_.distance;
}

std::int32_t SpacingRule::getNumber() const {
  if (state_.layout != SpacingRuleLayout::FixedNumber)
    throw InvalidOperationException(here(), "The layout of the spacing rule has no fixed number.");
  return state_.number;
}

// Only the two fixed layouts use a justification. Under maximum or minimum spacing the stored one
// is kept but refused here.
SpacingRuleJustification SpacingRule::getJustification() const {
  if (state_.layout != SpacingRuleLayout::FixedNumber && state_.layout != SpacingRuleLayout::FixedDistance)
    throw InvalidOperationException(here(), "The layout of the spacing rule has no justification.");
  return state_.justification;
}

double SpacingRule::getBeltMeasurement() const {
  if (!state_.hasBeltMeasurement) throw InvalidOperationException(here(), "The spacing rule has no belt measurement.");
  return state_.beltMeasurement;
}

// Must run before the first assignment of a change, because it captures the whole state as it
// stands. One call therefore covers a setter that alters several fields.
void SpacingRule::record() {
  ADocument* document = getDocument();
  document->recordEdit(surface_->getId(),
                       [id = surface_->getId(), direction = direction_, old = state_](ADocument& owner) {
                         // The rule is reached through the surface's id and its direction, so the
                         // edit does nothing if the surface no longer exists.
                         if (auto* surface = nativeDowncast<DividedSurface>(owner.getElement(id)))
                           surface->getSpacingRule(direction)->state_ = old;
                       });
}

void SpacingRule::checkDistance(double distance) const {
  if (!std::isfinite(distance) || distance <= 0)
    throw ArgumentOutOfRangeException(here(), "The distance must be greater than zero.");
}

// Works from the layout alone and reads just the field that layout uses. The distance is a safe
// divisor because it starts at 1 and the setters call regenerate() only after checkDistance() has
// passed.
std::int32_t SpacingRule::partsOver(double length) const noexcept {
  switch (state_.layout) {
    case SpacingRuleLayout::None:
      return 1;
    case SpacingRuleLayout::FixedNumber:
      return state_.number;
    case SpacingRuleLayout::FixedDistance:
    case SpacingRuleLayout::MaximumSpacing: {
      // Rounding up counts a remainder as a part of its own: a length of 100 at a distance of 30
      // gives 3.33, so 4 parts. For maximum spacing, 4 equal parts of 25 stay within the 30.
      double parts = std::ceil(length / state_.distance);
      // Compared while still a double, since a tiny distance can give a count too large for an
      // int32 cast. Any excess becomes 5001, which is enough for regenerate() to refuse it.
      return parts > kMaxParts ? kMaxParts + 1 : static_cast<std::int32_t>(parts);
    }
    case SpacingRuleLayout::MinimumSpacing: {
      // Rounding down keeps equal parts at least as long as the distance: 100 over 30 gives 3
      // parts of 33.3. A length of 20 would give 0, so the result is raised to 1.
      double parts = std::floor(length / state_.distance);
      return parts > kMaxParts ? kMaxParts + 1 : std::max(1, static_cast<std::int32_t>(parts));
    }
  }
  return 1;
}

// Changes nothing; it only tests the part count that the new state leads to. Call it after the
// layout and its distance or number are stored, as it reads them through partsOver().
void SpacingRule::regenerate() const {
  if (partsOver(surface_->getLength(direction_)) > kMaxParts)
    throw InvalidOperationException(here(), "The spacing rule would cut the surface into more than 5000 parts.");
}

namespace {
void checkFinite(double value, const char* message) {
  if (!std::isfinite(value)) throw ArgumentOutOfRangeException(here(), message);
}
void checkJustification(SpacingRuleJustification justification) {
  // An enum variable can hold a number that none of its names stand for, so the range is tested on
  // the integer.
  auto value = static_cast<std::int32_t>(justification);
  if (value < 0 || value > 2) throw ArgumentOutOfRangeException(here(), "The justification is not a valid value.");
}
void checkNumber(std::int32_t number) {
  if (number < 1) throw ArgumentOutOfRangeException(here(), "The number of parts must be at least 1.");
}
}  // namespace

void SpacingRule::setDistance(double distance) {
  // Called for its exception alone. It comes before record(), so a change refused because of the
  // layout records no edit.
  getDistance();  // a layout without a distance refuses one
  record();
  checkDistance(distance);
  state_.distance = distance;
  regenerate();
}

void SpacingRule::setNumber(std::int32_t number) {
  getNumber();
  record();
  // Checks the lower bound only. A number of 5001 passes here, is stored, and is then refused by
  // regenerate().
  checkNumber(number);
  state_.number = number;
  regenerate();
}

void SpacingRule::setJustification(SpacingRuleJustification justification) {
  getJustification();
  record();
  checkJustification(justification);
  state_.justification = justification;
}

void SpacingRule::setGridlinesRotation(double rotation) {
  record();
  checkFinite(rotation, "The rotation must be a finite angle.");
  state_.gridlinesRotation = rotation;
}

void SpacingRule::setOffset(double offset) {
  record();
  checkFinite(offset, "The offset must be finite.");
  state_.offset = offset;
}

// Zero is a valid measurement, which is why a separate flag tells whether one has been set.
void SpacingRule::setBeltMeasurement(double measurement) {
  record();
  if (!std::isfinite(measurement) || measurement < 0)
    throw ArgumentOutOfRangeException(here(), "The belt measurement must not be negative.");
  state_.beltMeasurement = measurement;
  state_.hasBeltMeasurement = true;
}

// Last step of the setters that choose a layout with parts. It doesn't record, so the caller must
// have done so, and must already have stored the distance or number that regenerate() counts with.
void SpacingRule::placeGridlines(double rotation, double offset) {
  checkFinite(rotation, "The rotation must be a finite angle.");
  state_.gridlinesRotation = rotation;
  checkFinite(offset, "The offset must be finite.");
  state_.offset = offset;
  regenerate();
}

void SpacingRule::setLayoutFixedDistance(double distance, SpacingRuleJustification justification, double rotation,
                                         double offset) {
  record();
  state_.layout = SpacingRuleLayout::FixedDistance;
  checkDistance(distance);
  state_.distance = distance;
  checkJustification(justification);
  state_.justification = justification;
  placeGridlines(rotation, offset);
}

void SpacingRule::setLayoutFixedNumber(std::int32_t number, SpacingRuleJustification justification, double rotation,
                                       double offset) {
  record();
  state_.layout = SpacingRuleLayout::FixedNumber;
  checkNumber(number);
  state_.number = number;
  checkJustification(justification);
  state_.justification = justification;
  placeGridlines(rotation, offset);
}

void SpacingRule::setLayoutMaximumSpacing(double distance, double rotation, double offset) {
  setSpacingLayout(SpacingRuleLayout::MaximumSpacing, distance, rotation, offset);
}

void SpacingRule::setLayoutMinimumSpacing(double distance, double rotation, double offset) {
  setSpacingLayout(SpacingRuleLayout::MinimumSpacing, distance, rotation, offset);
}

void SpacingRule::setSpacingLayout(SpacingRuleLayout layout, double distance, double rotation, double offset) {
  record();
  state_.layout = layout;
  checkDistance(distance);
  state_.distance = distance;
  placeGridlines(rotation, offset);
}

void SpacingRule::setLayoutNone() {
  record();
  // Distance, number and justification keep their values, but their getters refuse them under this
  // layout. No count check is needed, as the surface is then one part.
  state_.layout = SpacingRuleLayout::None;
}

DividedSurface::DividedSurface(ADocument* document, ElementId id, AString name, double lengthU, double lengthV)
    : Element(document, id, std::move(name)),
      lengths_{lengthU, lengthV},
      rules_{std::make_unique<SpacingRule>(this, SpacingRule::U), std::make_unique<SpacingRule>(this, SpacingRule::V)} {
}

// Each rule points back to its surface, so the copy makes new rules bound to itself and takes over
// only their state. Sharing or moving the old rules would leave them measuring the other surface.
DividedSurface::DividedSurface(const DividedSurface& other)
    : Element(other),
      lengths_{other.lengths_[0], other.lengths_[1]},
      rules_{std::make_unique<SpacingRule>(this, SpacingRule::U), std::make_unique<SpacingRule>(this, SpacingRule::V)} {
  rules_[0]->state_ = other.rules_[0]->state_;
  rules_[1]->state_ = other.rules_[1]->state_;
}

// --- Tile patterns, connectors --------------------------------------------------------------------------------

std::int32_t TilePatternType::getTilesPerSeedNode() const {
  // The counts follow from the corner angles around a node: four of 90 degrees, three of 120 or
  // six of 60 fill 360. Two octagon corners of 135 make 270, which leaves a 90 degree gap.
  switch (kind_) {
    case TilePatternKind::Rectangle:
    case TilePatternKind::Rhomboid:
      return 4;
    case TilePatternKind::Hexagon:
      return 3;
    case TilePatternKind::Triangle:
      return 6;
    case TilePatternKind::Octagon:
      return 2;
    case TilePatternKind::None:
      break;
  }
  throw InvalidOperationException(here(), "A tile pattern of no kind has no seed nodes.");
}

double Connector::getWidth() const {
  if (shape_ == ConnectorShape::Round) throw InvalidOperationException(here(), "A round connector has no width.");
  return width_;
}
double Connector::getHeight() const {
  if (shape_ == ConnectorShape::Round) throw InvalidOperationException(here(), "A round connector has no height.");
  return height_;
}
double Connector::getRadius() const {
  if (shape_ != ConnectorShape::Round) throw InvalidOperationException(here(), "Only a round connector has a radius.");
  return radius_;
}

// Shared by the three size setters: the member pointer picks the field, round tells whether that
// field belongs to round connectors, and what is the message when the shape doesn't match. Both
// checks come before the edit is recorded, so a refused size leaves no trace.
void Connector::setSize(double Connector::*size, double value, bool round, const char* what) {
  if ((shape_ == ConnectorShape::Round) != round) throw InvalidOperationException(here(), what);
  if (!std::isfinite(value) || value <= 0)
    throw ArgumentOutOfRangeException(here(), "A connector size must be greater than zero.");
  // A held connector is found again through its item, which a rollback may have put back as a copy; one standing
  // alone is followed weakly, in case it is gone by then.
  auto alone = std::make_shared<WeakPointer<Connector>>(owner_.isValid() ? nullptr : this);
  // The old size is captured here, ahead of the assignment below. The index is stable enough to
  // find the connector by, because a copied item keeps its connectors in the same order.
  document_->recordEdit(owner_, [owner = owner_, index = index_, alone, size, old = this->*size](ADocument& document) {
    Connector* connector = alone->ptr();
    if (auto* item = nativeDowncast<Extrusion>(document.getElement(owner))) connector = item->getConnector(index);
    if (connector) connector->*size = old;
  });
  this->*size = value;
}
void Connector::setWidth(double width) { setSize(&Connector::width_, width, false, "A round connector has no width."); }
void Connector::setHeight(double height) {
  setSize(&Connector::height_, height, false, "A round connector has no height.");
}
void Connector::setRadius(double radius) {
  setSize(&Connector::radius_, radius, true, "Only a round connector has a radius.");
}

// --- Extrusions, locations, links -----------------------------------------------------------------------------

Extrusion::Extrusion(const Extrusion& other)
    : Element(other), solid_(other.solid_), end_(other.end_), profileCurves_(other.profileCurves_) {
  connectors_.reserve(other.connectors_.size());
  // Copied one by one in order, with owner id and index carried along, so each index still matches
  // its position. The copy constructor is private to Connector and its friend, hence new instead
  // of make_unique.
  for (const auto& connector : other.connectors_)
    connectors_.push_back(std::unique_ptr<Connector>(new Connector(*connector)));
}

Connector* Extrusion::addConnector(ConnectorShape shape) {
  auto connector = std::make_unique<Connector>(getDocument(), shape);
  connector->owner_ = getId();
  // Taken before the insertion, so it equals the position the connector is about to get: 0 for the
  // first. The returned pointer survives later additions, since the vector moves its owning
  // pointers and not the connectors.
  connector->index_ = connectors_.size();
  return connectors_.emplace_back(std::move(connector)).get();
}

// On an error the loops stay with the caller and created is not assigned. A negative end is
// accepted; only zero or a non-finite one is refused.
Err FamilyItemFactory::newExtrusion(bool isSolid, OwnerArr<CurveLoop>& profile, double end, Extrusion*& created) {
  if (!document_->isFamilyDocument()) return ErrCode::NotInThisFamily;
  if (profile.empty() || !std::isfinite(end) || end == 0) return ErrCode::BadInput;
  std::size_t curves = 0;
  // The start of the first loop's first curve sets the height that the other loops must share.
  double height = profile[0]->operator[](0).evaluate(profile[0]->operator[](0).startParameter()).z;
  for (const Owner<CurveLoop>& loop : profile) {
    // Once a loop is known to be horizontal, its first curve speaks for the whole loop. Two flat
    // loops at heights 0 and 3 fail on the second.
    if (!loop->isHorizontal() || !loop->operator[](0).liesAtHeight(height)) return ErrCode::NotPlanar;
    curves += loop->size();
  }
  // The extrusion keeps just the total number of curves, not the loops: loops of 4 and 1 curves
  // give 5.
  created = document_->newElement<Extrusion>(AString(L"Extrusion"), isSolid, end, curves);
  profile.clear();
  return ErrCode::None;
}

void ProjectLocation::setCoordinates(const SharedCoordinates& coordinates) {
  // The old coordinates are captured before the assignment below, and the location is looked up by
  // id when the edit is undone.
  getDocument()->recordEdit(getId(), [id = getId(), old = coordinates_](ADocument& document) {
    if (auto* location = nativeDowncast<ProjectLocation>(document.getElement(id))) location->coordinates_ = old;
  });
  coordinates_ = coordinates;
}

LinkInstance::LinkInstance(ADocument* document, ElementId id, AString name, ADocument* linked, XYZ offset)
    : Element(document, id, std::move(name)), linked_(linked), offset_(offset) {}

// The copy makes its own weak link from the current pointer, so copying an instance whose linked
// document has closed gives one with a null link.
LinkInstance::LinkInstance(const LinkInstance& other)
    : Element(other), linked_(other.linked_.ptr()), offset_(other.offset_) {}

}  // namespace Norvale::Tessary::Native
