#pragma once
// Categories: the document's table of element categories and their subcategories.
//
//   CategoryTable& table = document.getCategoryTable();
//   table.addCategory(ElementId(-2000011), AString(L"Walls"), CategoryType::Model);   // set-up, not a change
//   ElementId created;
//   Err status = table.newSubcategory(ElementId(-2000011), AString(L"Hidden Lines"), created);  // a change
//
// The document owns its table and the table its categories; a category lives until its document closes or a
// rollback undoes its creation. Threading: the document's.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "tessary/native/database/model/Parameters.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/Arr.h"

namespace Norvale::Tessary::Native {

class ADocument;

// Kinds of category, by the values the model database gives them.
enum class CategoryType : std::int32_t { Invalid = 0, Model = 1, Annotation = 2, Internal = 4, AnalyticalModel = 5 };

class Category {
 public:
  Category(ElementId id, AString name, CategoryType type, ElementId parent, bool visibleInProjects,
           bool visibleInFamilies)
      : id_(id),
        name_(std::move(name)),
        type_(type),
        parent_(parent),
        visibleInProjects_(visibleInProjects),
        visibleInFamilies_(visibleInFamilies) {}

  ElementId getId() const noexcept { return id_; }
  const AString& getName() const noexcept { return name_; }
  CategoryType getCategoryType() const noexcept { return type_; }
  ElementId getParentId() const noexcept { return parent_; }
  const std::vector<ElementId>& getSubcategoryIds() const noexcept { return subcategories_; }
  // Whether users see the category: in family documents that are not in-place, or in the others.
  bool visibleToUserInEnv(bool nonInplaceFamilyDocument) const noexcept {
    return nonInplaceFamilyDocument ? visibleInFamilies_ : visibleInProjects_;
  }

 private:
  friend class CategoryTable;
  ElementId id_;
  AString name_;
  CategoryType type_;
  ElementId parent_;
  bool visibleInProjects_;
  bool visibleInFamilies_;
  std::vector<ElementId> subcategories_;
};

// What the model database knows about a category that parameters can be bound to.
class CategoryInfo {
 public:
  bool hasBoundParams() const noexcept { return !bound_.empty(); }
  const std::set<ElementId>& getBoundParameterIds() const noexcept { return bound_; }

 private:
  friend class CategoryTable;
  std::set<ElementId> bound_;
};

class CategoryTableInterface {
 public:
  virtual ~CategoryTableInterface() = default;
  virtual const Category* lookup(ElementId id) const = 0;
  // The top-level category of that name, or null.
  virtual const Category* lookupByName(const AString& name) const = 0;
  // The top-level categories, in id order.
  virtual Arr<ElementId> getTopLevelIds() const = 0;
};

class CategoryTable final : public CategoryTableInterface {
 public:
  explicit CategoryTable(ADocument* document) noexcept : document_(document) {}
  CategoryTable(const CategoryTable&) = delete;
  CategoryTable& operator=(const CategoryTable&) = delete;

  const Category* lookup(ElementId id) const override;
  const Category* lookupByName(const AString& name) const override;
  Arr<ElementId> getTopLevelIds() const override;

  // Set-up by the host: a top-level category. Categories that parameters can be bound to carry information.
  Category* addCategory(ElementId id, AString name, CategoryType type, bool visibleInProjects = true,
                        bool visibleInFamilies = true, bool bindable = true);
  // Information on a bindable category, or null.
  const CategoryInfo* getCategoryInfo(ElementId id) const;
  // Binds a parameter to a bindable category; false for a category without information.
  bool bindParameter(ElementId category, ElementId parameter);

  // A change: a new subcategory of a top-level category. BadInput for a missing or nested parent or a name
  // its siblings have; NotInThisFamily in an in-place family document.
  Err newSubcategory(ElementId parent, const AString& name, ElementId& created);

 private:
  void removeCategory(ElementId id);  // undoes a creation

  ADocument* document_;
  std::map<ElementId, std::unique_ptr<Category>> categories_;
  std::map<ElementId, CategoryInfo> info_;
};

}  // namespace Norvale::Tessary::Native
