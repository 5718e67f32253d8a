#include "tessary/native/database/steel/SteelGeometryData.h"

#include <cstring>

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void SteelElementGeometryData::setGraphics(Arr<GNode*>* fine, Arr<GNode*>* medium, Arr<GNode*>* coarse,
                                           Trf* transform) {
  auto copyLevel = [](Arr<GNode*>* nodes) -> std::optional<std::vector<std::unique_ptr<GNode>>> {
    if (!nodes) return std::nullopt;
    std::vector<std::unique_ptr<GNode>> copies;
    for (GNode* node : *nodes)
      if (node) copies.emplace_back(node->clone());
    return copies;
  };
  // Copy everything first, so that a failed copy leaves the graphics as they were.
  auto newFine = copyLevel(fine);
  auto newMedium = copyLevel(medium);
  auto newCoarse = copyLevel(coarse);
  levels_[index(SteelGraphicsLevel::Fine)] = std::move(newFine);
  levels_[index(SteelGraphicsLevel::Medium)] = std::move(newMedium);
  levels_[index(SteelGraphicsLevel::Coarse)] = std::move(newCoarse);
  transform_ = transform ? std::optional<Trf>(*transform) : std::nullopt;
}

std::vector<const GNode*> SteelElementGeometryData::getGraphics(SteelGraphicsLevel level) const {
  std::vector<const GNode*> nodes;
  if (const auto& copies = levels_[index(level)])
    for (const auto& node : *copies) nodes.push_back(node.get());
  return nodes;
}

void SteelElementGeometryHistoryData::setGeometryGenerationHistory(void* history, int size) {
  if (size < 0 || (!history && size > 0))
    throw ArgumentException(here(), "The history block is null or its size is negative.");
  const auto* first = static_cast<const std::byte*>(history);
  bytes_.assign(first, first + size);
}

void SteelElementGeometryHistoryData::getGeometryGenerationHistory(void* history) const {
  if (bytes_.empty()) return;
  if (!history) throw ArgumentException(here(), "The history block is null.");
  std::memcpy(history, bytes_.data(), bytes_.size());
}

namespace {
template <class T>
T* findById(const OwnerArr<T>& objects, const GUIDvalue& id) noexcept {
  for (const Owner<T>& object : objects)
    if (object->getGuid() == id) return object.get();
  return nullptr;
}
template <class T>
T* addById(OwnerArr<T>& objects, const GUIDvalue& id) {
  if (T* found = findById(objects, id)) return found;
  Owner<T> added(new T(id));
  return objects.appendOne(added)->get();
}
}  // namespace

SteelElementGeometryData* SteelElementTempGeometryContainer::addGeometryData(const GUIDvalue& id) {
  return addById(data_, id);
}
SteelElementGeometryHistoryData* SteelElementTempGeometryContainer::addGeometryHistoryData(const GUIDvalue& id) {
  return addById(history_, id);
}
void SteelElementTempGeometryContainer::reset() {
  data_.clear();
  history_.clear();
}
SteelElementGeometryData* SteelElementTempGeometryContainer::findGeometryData(const GUIDvalue& id) const noexcept {
  return findById(data_, id);
}

}  // namespace Norvale::Tessary::Native
