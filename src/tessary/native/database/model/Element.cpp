/*
 * Changes an element's name, category, parameter values, external references and subelements so
 * that a rollback can reverse them, and answers queries about them. The setters share one order:
 * check the input, hand the document the old state, and only then write the new state. Except for
 * a rename, that old state travels in an undo function that finds the element again by id and
 * writes its fields directly. The rest reads a document through a weak link and builds the status
 * prompt for an element.
 */
#include "tessary/native/database/model/Document.h"

#include <atomic>
#include <optional>
#include <string>

#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/database/model/Printing.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void Element::setName(const AString& name) {
  // Must come before the assignment: the document gets the element itself, which has to carry the
  // old name still.
  document_->recordRename(*this);
  name_ = name;
}

void Element::setCategoryId(ElementId category) {
  // The undo captures the id, not this, because a deletion that was rolled back leaves a new
  // object under the same id. It sets the field directly, since going through the setter would
  // record another change.
  document_->recordEdit(id_, [id = id_, old = categoryId_](ADocument& document) {
    if (Element* element = document.getElement(id)) element->categoryId_ = old;
  });
  categoryId_ = category;
}

crs::Map<ExternalResourceType, ExternalResourceReference> Element::getExternalResourceReferences() const {
  crs::Map<ExternalResourceType, ExternalResourceReference> own;
  // front() is valid because setExternalResourceReferences erases a type rather than storing an
  // empty list for it.
  for (const auto& [type, references] : externalResources_) own.insert({type, references.front()});
  return own;
}

crs::Map<ExternalResourceType, Arr<const ExternalResourceReference*>> Element::getExternalResourceReferencesExpanded()
    const {
  crs::Map<ExternalResourceType, Arr<const ExternalResourceReference*>> all;
  for (const auto& [type, references] : externalResources_) all[type] = getExternalResourceReferenceExpanded(type);
  return all;
}

const ExternalResourceReference* Element::getExternalResourceReference(ExternalResourceType resourceType) const {
  auto found = externalResources_.find(resourceType);
  return found == externalResources_.end() ? nullptr : &found->second.front();
}

Arr<const ExternalResourceReference*> Element::getExternalResourceReferenceExpanded(
    ExternalResourceType resourceType) const {
  Arr<const ExternalResourceReference*> all;
  auto found = externalResources_.find(resourceType);
  if (found == externalResources_.end()) return all;
  // The addresses point into the element's own list, so replacing or erasing that list leaves them
  // dangling.
  for (const ExternalResourceReference& reference : found->second) all.appendOne(&reference);
  return all;
}

void Element::setExternalResourceReferences(ExternalResourceType resourceType,
                                            std::vector<ExternalResourceReference> references) {
  auto found = externalResources_.find(resourceType);
  std::vector<ExternalResourceReference> old;
  // Copied, not moved out, so the element keeps its references if recording the edit raises.
  if (found != externalResources_.end()) old = found->second;
  document_->recordEdit(id_, [id = id_, resourceType, old = std::move(old)](ADocument& document) {
    Element* element = document.getElement(id);
    if (!element) return;
    // An empty old list means the type was absent, so undoing erases the key again and no empty
    // list is ever stored.
    if (old.empty())
      element->externalResources_.erase(resourceType);
    else
      element->externalResources_[resourceType] = old;
  });
  if (references.empty())
    externalResources_.erase(resourceType);
  else
    externalResources_[resourceType] = std::move(references);
}

Owner<ParameterValue> Element::getParameterValue(ElementId parameter) const {
  auto found = values_.find(parameter);
  return Owner<ParameterValue>(
      new ParameterValue(found == values_.end() ? ParameterValue::special(ErrCode::ParameterNotFound) : found->second));
}

Err Element::setParameterValue(ElementId parameter, const ParameterValue& value) {
  const ParamDef* definition = document_->getParamDef(parameter);
  // Rejected input returns before anything is recorded, leaving both the element and the
  // transaction as they were.
  if (!definition || !definition->accepts(value)) return ErrCode::BadInput;
  auto found = values_.find(parameter);
  // Empty when the element held no value, in which case the undo removes the entry instead of
  // restoring one.
  std::optional<ParameterValue> old;
  if (found != values_.end()) old = found->second;
  document_->recordEdit(id_, [id = id_, parameter, old](ADocument& document) {
    Element* element = document.getElement(id);
    if (!element) return;
    if (old)
      element->values_[parameter] = *old;
    else
      element->values_.erase(parameter);
  });
  values_[parameter] = value;
  return ErrCode::None;
}

void Element::deleteSubelements(const OwnerArr<Subelement>& subelements) {
  document_->requireOpenTransaction();
  // Works on a copy, so a throw halfway through changes nothing. With keys 1, 2, 3, passing 1 and
  // 3 leaves 2; passing 1 twice throws, because the second erase finds nothing.
  std::set<int> remaining = subelementKeys_;
  for (int32_t i = 0; i < subelements.size(); ++i) {
    const Subelement* subelement = subelements[i].get();
    if (!subelement || subelement->getElementId() != id_ || remaining.erase(subelement->getSubelementKey()) == 0)
      throw ArgumentException(here(), "One of the subelements is not a subelement of this element.");
  }
  document_->recordEdit(id_, [id = id_, old = subelementKeys_](ADocument& document) {
    if (Element* element = document.getElement(id)) element->subelementKeys_ = old;
  });
  subelementKeys_ = std::move(remaining);
}

Err Element::listParameters(Arr<ElementId>& parameters) const {
  // The set merges declared parameters with those holding a value, so one that is both is listed
  // once, and it yields id order. The caller's array is appended to, not cleared.
  std::set<ElementId> all = declared_;
  for (const auto& [id, value] : values_) all.insert(id);
  for (ElementId id : all) parameters.appendOne(id);
  return ErrCode::None;
}

ControlledConstDocAccess::ControlledConstDocAccess(const ADocument* document) noexcept
    : document_(const_cast<ADocument*>(document)) {}  // the link only reads whether the document lives

const ADocument* ControlledConstDocAccess::getDocument() const noexcept {
  return static_cast<const ADocument*>(document_.ptr());
}

const ParamDef* ControlledConstDocAccess::getParamDef(ElementId parameter) const {
  const ADocument* document = getDocument();
  return document ? document->getParamDef(parameter) : nullptr;
}

bool isNonInplaceFamDoc(const ControlledConstDocAccess& access) noexcept {
  const ADocument* document = access.getDocument();
  // False for an in-place family, a project, and a document that has been closed.
  return document && document->getDocumentKind() == DocumentKind::Family;
}

void getShortStatusPromptElemName(AString& prompt, const Element* element, bool, const Pick*) {
  const Category* category = element->getDocument()->getCategoryTable().lookup(element->getCategoryId());
  // An id that the category table doesn't find gives the bare name, without the separator.
  if (!category) {
    prompt = element->getName();
    return;
  }
  std::wstring text(category->getName().view());
  text += L" : ";
  text += element->getName().view();
  prompt = AString(std::wstring_view(text));
}

}  // namespace Norvale::Tessary::Native
