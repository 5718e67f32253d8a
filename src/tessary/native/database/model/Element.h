// The model's elements and the document that owns them.
//
//   ADocument doc(L"Project1");
//   Element* wall = doc.newElement(AString(L"Wall"));
//   doc.deleteElement(wall->getId());   // proxies of the wall now read dead
//
// A document owns its elements and deletes them when it is closed (destroyed). Everything here belongs to
// the thread that uses the document.
#pragma once

#include <map>
#include <memory>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class ADocument;

class Element : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Element, AObject)

 public:
  Element(ADocument* document, ElementId id, AString name) : document_(document), id_(id), name_(std::move(name)) {}

  ElementId getId() const noexcept { return id_; }
  ADocument* getDocument() const noexcept { return document_; }
  const AString& getName() const noexcept { return name_; }
  void setName(const AString& name) { name_ = name; }

 private:
  ADocument* document_;
  ElementId id_;
  AString name_;
};

// The read-only access object of a document that a document proxy keeps once asked for it.
class ControlledConstDocAccess {
 public:
  explicit ControlledConstDocAccess(const ADocument* document) noexcept : document_(document) {}
  const ADocument* getDocument() const noexcept { return document_; }

 private:
  const ADocument* document_;
};

class ADocument : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ADocument, AObject)

 public:
  explicit ADocument(AString title) : title_(std::move(title)) {}
  ~ADocument() override = default;

  const AString& getTitle() const noexcept { return title_; }

  // Adds an element of class E, built from (document, id, args...), and returns it; the document owns it.
  template <class E = Element, class... Args>
  E* newElement(Args&&... args) {
    ElementId id(nextId_++);
    auto element = std::make_unique<E>(this, id, std::forward<Args>(args)...);
    E* raw = element.get();
    elements_.emplace(id, std::move(element));
    return raw;
  }
  Element* getElement(ElementId id) const noexcept;
  bool deleteElement(ElementId id);
  std::size_t elementCount() const noexcept { return elements_.size(); }

 private:
  AString title_;
  std::int64_t nextId_ = 1;
  std::map<ElementId, std::unique_ptr<Element>> elements_;
};

}  // namespace Norvale::Tessary::Native
