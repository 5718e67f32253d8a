// The model's elements; the document that owns them is in Document.h.
//
//   ADocument doc(L"Project1");
//   Transaction transaction(&doc, AString(L"Add wall"));
//   transaction.start();
//   Element* wall = doc.newElement(AString(L"Wall"));
//   doc.deleteElement(wall->getId());   // proxies of the wall now read dead
//   transaction.rollBack();             // no wall again
//
// A document owns its elements and deletes them when it is closed (destroyed). Every change (adding,
// renaming, deleting) needs an open transaction and is recorded in it, so a rollback undoes it: an added
// element is destroyed, a name reverts, and a deleted element comes back with its id as a new object, a copy
// taken when it was deleted (links to the deleted object stay dead). Everything here belongs to the thread
// that uses the document.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "tessary/native/database/model/Categories.h"
#include "tessary/native/database/model/Parameters.h"
#include "tessary/native/database/resources/ExternalResourceReference.h"

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/native/fundil/events/ObserverTable.h"

namespace Norvale::Tessary::Native {

class ADocument;
class APIEventFirewall;
class ITransientElementMaker;
class TessaryApplication;
class TransactionScope;
class ScopeState;
class TransactionState;
class Transaction;
class SubTransaction;
class UpdaterRegistry;
class PrintManager;
class Pick;

// One part of an element that can be addressed on its own, named by the element and a key of the element's.
class Subelement : public AObject {
  TESSARY_NATIVE_CLASS(Subelement, AObject)

 public:
  Subelement(ElementId element, int key) noexcept : element_(element), key_(key) {}
  ElementId getElementId() const noexcept { return element_; }
  int getSubelementKey() const noexcept { return key_; }

 private:
  ElementId element_;
  int key_;
};

class Element : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Element, AObject)

 public:
  Element(ADocument* document, ElementId id, AString name) : document_(document), id_(id), name_(std::move(name)) {}

  ElementId getId() const noexcept { return id_; }
  ADocument* getDocument() const noexcept { return document_; }
  const AString& getName() const noexcept { return name_; }
  // A change: outside a transaction raises ModificationOutsideTransactionException.
  void setName(const AString& name);

  // The element's category; invalid for elements without one.
  ElementId getCategoryId() const noexcept { return categoryId_; }
  void setCategoryId(ElementId category);  // a change

  // Parameters. An element carries those it declares and those it holds a value of.
  // Declares a parameter that the element's class carries, with no value yet: part of the element's make-up,
  // not a change.
  void declareParameter(ElementId parameter) { declared_.insert(parameter); }
  // A copy of the value, or a value with status ParameterNotFound when the element holds none.
  Owner<ParameterValue> getParameterValue(ElementId parameter) const;
  // A change: BadInput when the document has no such definition or it doesn't accept the value.
  Err setParameterValue(ElementId parameter, const ParameterValue& value);
  // Appends the ids of the element's parameters in id order.
  Err listParameters(Arr<ElementId>& parameters) const;

  // The external resources the element refers to, by type: its own reference first, then those it reaches
  // through it (the nested links of a linked model). The pointers stay valid until the next change.
  crs::Map<ExternalResourceType, ExternalResourceReference> getExternalResourceReferences() const;
  crs::Map<ExternalResourceType, Arr<const ExternalResourceReference*>> getExternalResourceReferencesExpanded() const;
  // Null when the element refers to no resource of the type.
  const ExternalResourceReference* getExternalResourceReference(ExternalResourceType resourceType) const;
  Arr<const ExternalResourceReference*> getExternalResourceReferenceExpanded(ExternalResourceType resourceType) const;
  bool refersToExternalResourceReference() const noexcept { return !externalResources_.empty(); }
  // A change: the element's references of the type, its own first; an empty list removes the type.
  void setExternalResourceReferences(ExternalResourceType resourceType,
                                     std::vector<ExternalResourceReference> references);
  // Subelements. Adding one is part of the element's make-up, not a change.
  void addSubelement(int key) { subelementKeys_.insert(key); }
  bool hasSubelement(int key) const noexcept { return subelementKeys_.count(key) != 0; }
  // A change: removes each of the given subelements from the element. ArgumentException, removing none, when one
  // is missing or belongs to another element. The objects stay with the caller.
  void deleteSubelements(const OwnerArr<Subelement>& subelements);

 protected:
  // The copy that a deletion keeps for a rollback; it starts without links.
  Element(const Element&) = default;

 private:
  friend class ADocument;
  using Copier = Element* (*)(const Element&);

  ADocument* document_;
  ElementId id_;
  AString name_;
  ElementId categoryId_;
  std::set<ElementId> declared_;
  std::map<ElementId, ParameterValue> values_;
  std::map<ExternalResourceType, std::vector<ExternalResourceReference>> externalResources_;
  std::set<int> subelementKeys_;
  Copier copier_ = nullptr;
};

// The read-only access object of a document that a document proxy keeps once asked for it. Proxies keep it
// longer than the document may live, so it holds the document weakly: once the document is closed it reads a
// null document and no definitions.
class ControlledConstDocAccess {
 public:
  explicit ControlledConstDocAccess(const ADocument* document) noexcept;
  ControlledConstDocAccess(const ControlledConstDocAccess&) = delete;
  ControlledConstDocAccess& operator=(const ControlledConstDocAccess&) = delete;
  const ADocument* getDocument() const noexcept;
  const ParamDef* getParamDef(ElementId parameter) const;

 private:
  ProxyLink document_;
};

enum class DocumentKind : std::int32_t { Project = 0, Family = 1, InPlaceFamily = 2 };

// Whether the document is a family document of its own, not one edited in place inside a project.
bool isNonInplaceFamDoc(const ControlledConstDocAccess& access) noexcept;

// The element's name as the status bar prompts it: its category's name and its own, as "Walls : Basic Wall", or
// only its own for an element without category. The flag asks for the short form; a pick is not needed.
void getShortStatusPromptElemName(AString& prompt, const Element* element, bool shortForm, const Pick* pick);

}  // namespace Norvale::Tessary::Native
