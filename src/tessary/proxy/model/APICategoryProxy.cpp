#include "tessary/proxy/model/APICategoryProxy.h"

#include <functional>

#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/model/APICategoryNameMapProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityManaged.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityUnmanaged.h"

namespace Norvale::Tessary::Proxy {

namespace {
constexpr const char* kCategory = "Norvale::Tessary::Proxy::DB::CategoryProxy";
constexpr const char* kCategories = "Norvale::Tessary::Proxy::DB::CategoriesProxy";
}  // namespace

CategoryProxy::CategoryProxy(Native::ADocument* document, Native::ElementId id)
    : APIObjectProxy(new Native::ElementId(id), /*autoDestruct*/ true, document), m_pDocument(document) {}

Native::ADocument* CategoryProxy::document() const {
  getValidPointer();  // the document is alive
  return m_pDocument;
}

const Native::Category& CategoryProxy::category() const {
  Native::ElementId id = *nativeAs<Native::ElementId>();
  const Native::Category* category = m_pDocument->getCategoryTable().lookup(id);
  if (!category) throw InvalidObjectExceptionProxy(here(kCategory), "The category no longer exists.");
  return *category;
}

String CategoryProxy::get_Name() {
  String name;
  APIAStringProxyTypeConverter::NativeToManaged(category().getName(), name);
  return name;
}

System::Ref<ElementIdProxy> CategoryProxy::get_Id() {
  return System::gcnew<ElementIdProxy>(nativeAs<Native::ElementId>()->value());
}

CategoryTypeProxy CategoryProxy::get_CategoryType() {
  return static_cast<CategoryTypeProxy>(category().getCategoryType());
}

System::Ref<CategoryProxy> CategoryProxy::get_Parent() {
  Native::ElementId parent = category().getParentId();
  return parent.isValid() ? System::gcnew<CategoryProxy>(m_pDocument, parent) : nullptr;
}

System::Ref<CategoryNameMapProxy> CategoryProxy::get_SubCategories() {
  const Native::Category& parent = category();
  Native::Arr<Native::ElementId> ids;
  for (Native::ElementId id : parent.getSubcategoryIds()) ids.appendOne(id);
  auto map = System::gcnew<CategoryNameMapProxy>();
  TessaryDBAPIUtilityManaged::getValidCategoriesFromCategoryIds(map, &m_pDocument->getCategoryTable(), ids,
                                                                m_pDocument);
  map->SetReadOnlyInternal(true);
  return map;
}

bool CategoryProxy::get_AllowsBoundParameters() { return m_pDocument->getCategoryInfo(category().getId()) != nullptr; }

bool CategoryProxy::Equals(const System::Ref<System::Object>& other) const {
  auto* that = dynamic_cast<const CategoryProxy*>(other.get());
  if (!that) return false;
  return that == this ||
         (document() == that->document() && *nativeAs<Native::ElementId>() == *that->nativeAs<Native::ElementId>());
}

int32_t CategoryProxy::GetHashCode() const {
  return static_cast<int32_t>(std::hash<std::int64_t>{}(nativeAs<Native::ElementId>()->value()));
}

// --- CategoriesProxy --------------------------------------------------------------------------------------------

CategoriesProxy::CategoriesProxy(const System::Ref<DocumentProxy>& document)
    : APIObjectProxy(document == nullptr ? nullptr : document->getValidObject(), false),
      m_pDocument(document == nullptr ? nullptr : document->getValidObject()) {
  if (document == nullptr) throw ArgumentNullExceptionProxy(here(kCategories), "document");
}

CategoriesProxy::CategoriesProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag), m_pDocument(nullptr) {}
CategoriesProxy::~CategoriesProxy() = default;

Native::ADocument* CategoriesProxy::document() const { return nativeAs<Native::ADocument>(); }

System::Ref<CategoryNameMapProxy> CategoriesProxy::names() {
  Native::ADocument* doc = document();
  if (m_names == nullptr) {
    auto map = System::gcnew<CategoryNameMapProxy>();
    TessaryDBAPIUtilityManaged::getValidCategoriesFromCategoryIds(map, &doc->getCategoryTable(),
                                                                  doc->getCategoryTable().getTopLevelIds(), doc);
    map->SetReadOnlyInternal(true);
    m_names = map;
  }
  return m_names;
}

int32_t CategoriesProxy::get_Size() { return names()->get_Size(); }

bool CategoriesProxy::Contains(const String& name) { return get_Item(name) != nullptr; }

System::Ref<CategoryProxy> CategoriesProxy::get_Item(const String& name) {
  if (name.IsNull()) throw ArgumentNullExceptionProxy(here(kCategories), "name");
  Native::ADocument* doc = document();
  Native::AString nativeName;
  APIAStringProxyTypeConverter::ManagedToNative(name, nativeName, nullptr);
  const Native::Category* category = doc->getCategoryTable().lookupByName(nativeName);
  if (!category) return nullptr;
  Native::ElementId id = category->getId();
  if (!TessaryDBAPIUtilityUnmanaged::Category::isCategoryVisibleToAPI(doc, &doc->getCategoryTable(), &id))
    return nullptr;
  return System::gcnew<CategoryProxy>(doc, id);
}

System::Ref<CategoryProxy> CategoriesProxy::get_Item(const System::Ref<ElementIdProxy>& id) {
  if (id == nullptr) throw ArgumentNullExceptionProxy(here(kCategories), "id");
  Native::ADocument* doc = document();
  Native::ElementId nativeId(id->get_Value());
  if (!TessaryDBAPIUtilityUnmanaged::Category::isCategoryVisibleToAPI(doc, &doc->getCategoryTable(), &nativeId))
    return nullptr;
  return System::gcnew<CategoryProxy>(doc, nativeId);
}

System::Ref<CategoryProxy> CategoriesProxy::NewSubcategory(const System::Ref<CategoryProxy>& parentCategory,
                                                           const String& name) {
  if (parentCategory == nullptr) throw ArgumentNullExceptionProxy(here(kCategories), "parentCategory");
  TessaryDBAPIUtilityManaged::validateNameString(name, "name");
  Native::ADocument* doc = document();
  Native::ElementId parent = parentCategory->category().getId();
  Native::AString nativeName;
  APIAStringProxyTypeConverter::ManagedToNative(name, nativeName, nullptr);

  Native::ElementId created;
  System::Ref<CategoryProxy> subcategory;
  TessaryDBAPIUtilityManaged::editInSubTransaction(
      doc, [&] { return doc->getCategoryTable().newSubcategory(parent, nativeName, created); },
      [&] { subcategory = System::gcnew<CategoryProxy>(doc, created); });
  return subcategory;
}

}  // namespace Norvale::Tessary::Proxy
