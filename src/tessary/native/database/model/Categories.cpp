/*
 * Keeps categories in one map by id and the information for parameter binding in another. Parent
 * and child are linked both ways, the child by its parent's id and the parent by a list of child
 * ids, so adding or removing a subcategory must update both sides. Only newSubcategory records an
 * undo, which runs removeCategory; addCategory and bindParameter act at once and no rollback
 * reverts them.
 */
#include "tessary/native/database/model/Categories.h"

#include <algorithm>

#include "tessary/native/database/model/Document.h"

namespace Norvale::Tessary::Native {

const Category* CategoryTable::lookup(ElementId id) const {
  auto found = categories_.find(id);
  return found == categories_.end() ? nullptr : found->second.get();
}

// Subcategories are skipped, since their names are unique only among siblings. If two top-level
// categories share a name, the first in id order is returned.
const Category* CategoryTable::lookupByName(const AString& name) const {
  for (const auto& [id, category] : categories_)
    if (!category->getParentId().isValid() && category->getName() == name) return category.get();
  return nullptr;
}

Arr<ElementId> CategoryTable::getTopLevelIds() const {
  Arr<ElementId> ids;
  for (const auto& [id, category] : categories_)
    if (!category->getParentId().isValid()) ids.appendOne(id);
  return ids;
}

// An id already in the table gets a new category, and pointers to the former one become invalid.
Category* CategoryTable::addCategory(ElementId id, AString name, CategoryType type, bool visibleInProjects,
                                     bool visibleInFamilies, bool bindable) {
  auto& slot = categories_[id];
  slot = std::make_unique<Category>(id, std::move(name), type, ElementId(), visibleInProjects, visibleInFamilies);
  // The subscript alone creates the empty entry, or leaves existing bindings as they are.
  if (bindable) info_[id];
  return slot.get();
}

const CategoryInfo* CategoryTable::getCategoryInfo(ElementId id) const {
  auto found = info_.find(id);
  return found == info_.end() ? nullptr : &found->second;
}

bool CategoryTable::bindParameter(ElementId category, ElementId parameter) {
  auto found = info_.find(category);
  if (found == info_.end()) return false;
  found->second.bound_.insert(parameter);
  return true;
}

Err CategoryTable::newSubcategory(ElementId parentId, const AString& name, ElementId& created) {
  auto found = categories_.find(parentId);
  // Refusing a parent that has a parent itself keeps the table two levels deep.
  if (found == categories_.end() || found->second->getParentId().isValid()) return ErrCode::BadInput;
  Category& parent = *found->second;
  // The lookup result is used without a null check: every listed child must be in the map, which
  // removeCategory preserves by unlisting the id it erases.
  for (ElementId sibling : parent.subcategories_)
    if (lookup(sibling)->getName() == name) return ErrCode::BadInput;
  if (document_->getDocumentKind() == DocumentKind::InPlaceFamily) return ErrCode::NotInThisFamily;
  ElementId id = document_->allocateId();
  // Everything that can fail for memory comes before the table changes, so a failure adds nothing.
  auto category = std::make_unique<Category>(id, name, parent.getCategoryType(), parentId, parent.visibleInProjects_,
                                             parent.visibleInFamilies_);
  // With room reserved here, the push_back after the insertion cannot fail.
  parent.subcategories_.reserve(parent.subcategories_.size() + 1);
  document_->recordEdit(ElementId(), [id](ADocument& document) { document.getCategoryTable().removeCategory(id); });
  categories_[id] = std::move(category);  // the undo above removes it again, and a failed insertion leaves nothing
  parent.subcategories_.push_back(id);
  created = id;
  return ErrCode::None;
}

// An absent id is ignored, because the undo is recorded before the insertion and may run without
// it.
void CategoryTable::removeCategory(ElementId id) {
  auto found = categories_.find(id);
  if (found == categories_.end()) return;
  if (auto parent = categories_.find(found->second->getParentId()); parent != categories_.end())
    std::erase(parent->second->subcategories_, id);
  categories_.erase(found);
}

}  // namespace Norvale::Tessary::Native
