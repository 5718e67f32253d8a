// Geometry that the steel engine computes for its elements, kept per document until native code has drawn it.
//
//   SteelElementTempGeometryContainer& temp = manager.createSteelElementTempGeometryContainer(doc);
//   SteelElementGeometryData* data = temp.addGeometryData(uid);   // the same object for the same uid
//   data->setGraphics(&fine, nullptr, nullptr, &placement);       // copies the nodes; coarse and medium: none
//
// The container owns its data objects; reset destroys them, and proxies of them read dead from then on.
// History blocks are opaque bytes: they are copied in and out whole, never interpreted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Trf.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/geometry/GeometryObjects.h"

namespace Norvale::Tessary::Native {

// The kinds of object the engine models.
struct GeomObjectType {
  enum Enum : std::int32_t {
    Other = 0,
    Beam = 1,
    Plate = 2,
    Bolt = 3,
    Anchor = 4,
    ShearStud = 5,
    Connection = 6,
    Weld = 7,
    Hole = 8,
    BeamShortening = 9,
    PlateShortening = 10,
    PlateFillet = 11,
    BeamCope = 12,
    BeamMultiContourNotch = 13,
    PlateContourNotch = 14,
    PlateFeatContour = 15,
    AutoJoint = 16,
    CustomJoint = 17,
  };
};

// The detail levels of an element's graphics.
enum class SteelGraphicsLevel : std::int32_t { Fine = 0, Medium = 1, Coarse = 2 };

class SteelElementGeometryData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(SteelElementGeometryData, AObject)

 public:
  explicit SteelElementGeometryData(const GUIDvalue& id) noexcept : id_(id) {}
  SteelElementGeometryData(const SteelElementGeometryData&) = delete;
  SteelElementGeometryData& operator=(const SteelElementGeometryData&) = delete;

  const GUIDvalue& getGuid() const noexcept { return id_; }
  // Replaces all three levels and the transform with copies of what is given; a null level has no graphics,
  // an empty one has empty graphics. The given nodes are only read.
  void setGraphics(Arr<GNode*>* fine, Arr<GNode*>* medium, Arr<GNode*>* coarse, Trf* transform);

  bool hasGraphics(SteelGraphicsLevel level) const noexcept { return levels_[index(level)].has_value(); }
  // The level's copies, in the order given; empty when the level has none.
  std::vector<const GNode*> getGraphics(SteelGraphicsLevel level) const;
  const Trf* getTransform() const noexcept { return transform_ ? &*transform_ : nullptr; }

 private:
  static std::size_t index(SteelGraphicsLevel level) noexcept { return static_cast<std::size_t>(level); }
  GUIDvalue id_;
  std::optional<std::vector<std::unique_ptr<GNode>>> levels_[3];
  std::optional<Trf> transform_;
};

class SteelElementGeometryHistoryData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(SteelElementGeometryHistoryData, AObject)

 public:
  explicit SteelElementGeometryHistoryData(const GUIDvalue& id) noexcept : id_(id) {}
  SteelElementGeometryHistoryData(const SteelElementGeometryHistoryData&) = delete;
  SteelElementGeometryHistoryData& operator=(const SteelElementGeometryHistoryData&) = delete;

  const GUIDvalue& getGuid() const noexcept { return id_; }
  // Copies size bytes from history. A negative size, or a null block with a positive size, raises
  // ArgumentException and keeps the history as it was.
  void setGeometryGenerationHistory(void* history, int size);
  // Copies the whole history into the block, which must hold getGeometryGenerationHistorySize() bytes; a null
  // block raises ArgumentException unless the history is empty.
  void getGeometryGenerationHistory(void* history) const;
  int getGeometryGenerationHistorySize() const noexcept { return static_cast<int>(bytes_.size()); }

 private:
  GUIDvalue id_;
  std::vector<std::byte> bytes_;
};

// The geometry of one document's steel elements while it is being generated.
class SteelElementTempGeometryContainer : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(SteelElementTempGeometryContainer, AObject)

 public:
  SteelElementTempGeometryContainer() = default;
  SteelElementTempGeometryContainer(const SteelElementTempGeometryContainer&) = delete;
  SteelElementTempGeometryContainer& operator=(const SteelElementTempGeometryContainer&) = delete;

  // The data of the element with that id, made on first request.
  SteelElementGeometryData* addGeometryData(const GUIDvalue& id);
  SteelElementGeometryHistoryData* addGeometryHistoryData(const GUIDvalue& id);
  // Destroys every data object.
  void reset();

  SteelElementGeometryData* findGeometryData(const GUIDvalue& id) const noexcept;
  const OwnerArr<SteelElementGeometryHistoryData>& getGeometryHistoryData() const noexcept { return history_; }

 private:
  OwnerArr<SteelElementGeometryData> data_;
  OwnerArr<SteelElementGeometryHistoryData> history_;
};

}  // namespace Norvale::Tessary::Native
