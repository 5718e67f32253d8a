// Geometry tagged with an id from outside the model, so that an importer can find it again.
//
//   ExternallyTaggedGeometryObjects tagged(ExternalGeometryId(L"door-7"));
//   tagged.add(GCurve(a, b));
//   auto* mine = tagged.__cloneForAPIOnly();   // the caller owns the copy and its geometry
#pragma once

#include <memory>
#include <vector>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/containers/Relocatable.h"
#include "tessary/native/geometry/GeometryObjects.h"

namespace Norvale::Tessary::Native {

class ExternalGeometryId {
 public:
  explicit ExternalGeometryId(AString id = {}) : id_(std::move(id)) {}
  ExternalGeometryId* copy() const { return new ExternalGeometryId(*this); }

  const AString& getId() const noexcept { return id_; }
  friend bool operator==(const ExternalGeometryId&, const ExternalGeometryId&) = default;

 private:
  AString id_;
};
// Only an AString, which may be moved bitwise, so arrays may hold ids by value.
template <>
struct is_relocatable<ExternalGeometryId> : std::true_type {};

// What every kind of tagged geometry has: its tag.
class ExternallyTaggedGeometryBase : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ExternallyTaggedGeometryBase, AObject)

 public:
  explicit ExternallyTaggedGeometryBase(ExternalGeometryId id) : id_(std::move(id)) {}
  const ExternalGeometryId& getExternalId() const noexcept { return id_; }

 private:
  ExternalGeometryId id_;
};

// Tagged geometry objects other than solids: curves, points and the like, owned as copies.
class ExternallyTaggedGeometryObjects : public ExternallyTaggedGeometryBase {
  TESSARY_NATIVE_CLASS(ExternallyTaggedGeometryObjects, ExternallyTaggedGeometryBase)

 public:
  using ExternallyTaggedGeometryBase::ExternallyTaggedGeometryBase;
  ExternallyTaggedGeometryObjects(const ExternallyTaggedGeometryObjects& other);

  ExternallyTaggedGeometryObjects* __cloneForAPIOnly() const { return new ExternallyTaggedGeometryObjects(*this); }
  void add(const GNode& object) { objects_.emplace_back(object.clone()); }
  int size() const noexcept { return static_cast<int>(objects_.size()); }
  const GNode* get(int index) const { return objects_.at(static_cast<std::size_t>(index)).get(); }

 private:
  std::vector<std::unique_ptr<GNode>> objects_;
};

}  // namespace Norvale::Tessary::Native
