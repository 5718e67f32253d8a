// CategoryProxy: a category of a document, by id; CategoriesProxy: the document's categories by name.
//
//   auto categories = gcnew<CategoriesProxy>(document);
//   Ref<CategoryProxy> walls = categories->get_Item("Walls");
//   Ref<CategoryProxy> hidden = categories->NewSubcategory(walls, "Hidden");   // inside a transaction
//
// A category proxy keeps its own copy of the id and looks the category up again on every call; it reads as
// invalid once its document is closed (or the category is gone). Two proxies of one category are equal and
// hash alike. Hand-written: native failures pass untranslated.
#pragma once

#include "tessary/native/database/model/Document.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

class CategoryNameMapProxy;
class DocumentProxy;

enum class CategoryTypeProxy : std::int32_t {
  Invalid = 0,
  Model = 1,
  Annotation = 2,
  Internal = 4,
  AnalyticalModel = 5
};

class CategoryProxy final : public APIObjectProxy {
 public:
  CategoryProxy(Native::ADocument* document, Native::ElementId id);
  explicit CategoryProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag), m_pDocument(nullptr) {}

  String get_Name();
  System::Ref<ElementIdProxy> get_Id();
  CategoryTypeProxy get_CategoryType();
  // The parent of a subcategory; null for a top-level category.
  System::Ref<CategoryProxy> get_Parent();
  // The visible subcategories by name, read-only.
  System::Ref<CategoryNameMapProxy> get_SubCategories();
  // Whether parameters can be bound to the category.
  bool get_AllowsBoundParameters();

  bool Equals(const System::Ref<System::Object>& other) const override;
  int32_t GetHashCode() const override;

  const Native::Category& category() const;
  Native::ADocument* document() const;

 private:
  Native::ADocument* m_pDocument;
};

class CategoriesProxy final : public APIObjectProxy {
 public:
  explicit CategoriesProxy(const System::Ref<DocumentProxy>& document);
  explicit CategoriesProxy(NullReceiverTag tag) noexcept;
  ~CategoriesProxy() override;

  int32_t get_Size();
  bool Contains(const String& name);
  // The visible top-level category of that name, or null.
  System::Ref<CategoryProxy> get_Item(const String& name);
  // The visible category of that id, or null.
  System::Ref<CategoryProxy> get_Item(const System::Ref<ElementIdProxy>& id);
  // A new subcategory, made in a sub-transaction of the open transaction: rolled back when the model refuses.
  System::Ref<CategoryProxy> NewSubcategory(const System::Ref<CategoryProxy>& parentCategory, const String& name);

 private:
  Native::ADocument* document() const;
  System::Ref<CategoryNameMapProxy> names();

  Native::ADocument* m_pDocument;
  System::Ref<CategoryNameMapProxy> m_names;
};

}  // namespace Norvale::Tessary::Proxy
