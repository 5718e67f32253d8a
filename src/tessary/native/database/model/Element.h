// The model's elements and the document that owns them.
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
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/native/fundil/events/ObserverTable.h"

namespace Norvale::Tessary::Native {

class ADocument;
class APIEventFirewall;
class ITransientElementMaker;
class TessaryApplication;
class TransactionScope;
class Transaction;
class SubTransaction;
class UpdaterRegistry;

class Element : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Element, AObject)

 public:
  Element(ADocument* document, ElementId id, AString name) : document_(document), id_(id), name_(std::move(name)) {}

  ElementId getId() const noexcept { return id_; }
  ADocument* getDocument() const noexcept { return document_; }
  const AString& getName() const noexcept { return name_; }
  // A change: outside a transaction raises ModificationOutsideTransactionException.
  void setName(const AString& name);

 protected:
  // The copy that a deletion keeps for a rollback; it starts without links.
  Element(const Element&) = default;

 private:
  friend class ADocument;
  using Copier = Element* (*)(const Element&);

  ADocument* document_;
  ElementId id_;
  AString name_;
  Copier copier_ = nullptr;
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
  // A document of its own; TessaryApplication::createDocument makes the ones an application owns.
  explicit ADocument(AString title, TessaryApplication* application = nullptr);
  ~ADocument() override;
  ADocument(const ADocument&) = delete;
  ADocument& operator=(const ADocument&) = delete;

  // Unique among the documents of this process, never reused.
  std::int32_t getDocumentId() const noexcept { return documentId_; }
  TessaryApplication* getApplication() const noexcept { return application_; }
  const AString& getTitle() const noexcept { return title_; }
  // Where the document was last saved; empty until its first save.
  const AString& getPathName() const noexcept { return pathName_; }
  std::int32_t getSavedCount() const noexcept { return savedCount_; }
  // Whether a transaction was committed with changes since the last save.
  bool isModified() const noexcept { return modified_; }

  // Adds an element of class E, built from (document, id, args...), and returns it; the document owns it.
  // E must be copy-constructible: a deletion keeps a copy.
  template <class E = Element, class... Args>
  E* newElement(Args&&... args) {
    requireOpenTransaction();
    ElementId id(nextId_++);
    auto element = std::make_unique<E>(this, id, std::forward<Args>(args)...);
    element->copier_ = [](const Element& original) -> Element* { return new E(static_cast<const E&>(original)); };
    E* raw = element.get();
    insertAdded(std::move(element));
    return raw;
  }
  Element* getElement(ElementId id) const noexcept;
  // Deletes the element; false (and no change) if the document has none with this id.
  bool deleteElement(ElementId id);
  std::size_t elementCount() const noexcept { return elements_.size(); }
  Arr<ElementId> getElementIds() const;

  // Runs the maker; the elements it adds are marked transient (see DocumentCallbacks.h). ArgumentException
  // for a null maker.
  void makeTransientElements(ITransientElementMaker* maker);
  bool isTransient(ElementId id) const noexcept { return transient_.find(id) != transient_.end(); }

  // The open transaction, or null; sub-transactions open inside it don't count.
  Transaction* getOpenTransaction() const noexcept;
  bool isModifiable() const noexcept { return !frames_.empty(); }
  // Open sub-transactions inside the open transaction.
  std::int32_t getSubTransactionDepth() const noexcept;

  // The document's observers (see ObserverTable).
  void setObserver(Owner<EventObserver<MutableEventPolicy>>& observer) { observers_.setObserver(observer); }
  EventObserver<MutableEventPolicy>* getObserver(const AString& name) const noexcept {
    return observers_.getObserver(name);
  }
  bool releaseObserver(const AString& name) { return observers_.releaseObserver(name); }

  // APILimitation bits in force for this document; setting returns the previous ones.
  std::uint32_t getAPILimitation() const noexcept { return limitation_; }
  std::uint32_t setAPILimitation(std::uint32_t limitation) noexcept { return std::exchange(limitation_, limitation); }
  APIEventFirewall* getEventFirewall() const noexcept { return firewall_; }
  APIEventFirewall* setEventFirewall(APIEventFirewall* firewall) noexcept { return std::exchange(firewall_, firewall); }

 private:
  friend class Element;
  friend class TransactionScope;
  friend class Transaction;
  friend class SubTransaction;
  friend class TessaryApplication;
  friend class UpdaterRegistry;

  struct Change {
    enum Kind { Added, Renamed, Deleted };
    Kind kind;
    ElementId id;
    AString oldName;                   // Renamed
    std::unique_ptr<Element> removed;  // Deleted: the copy that a rollback puts back
  };
  struct Frame {
    TransactionScope* scope;
    std::vector<Change> changes;
  };
  struct NetChanges {
    crs_impl::Set<ElementId> added, modified, deleted;
  };

  void requireOpenTransaction() const;
  void insertAdded(std::unique_ptr<Element> element);
  void recordRename(const Element& element);
  // Transactions: frames_[0] is the transaction, the rest its open sub-transactions, innermost last.
  void openFrame(TransactionScope* scope);
  void commitInnermostFrame();
  // Undoes and closes the frames from the innermost out to index; the scopes of inner frames end RolledBack.
  void rollBackFramesDownTo(std::size_t index);
  std::size_t frameIndexOf(const TransactionScope* scope) const noexcept;
  NetChanges netChanges() const;
  void recordSave(const AString& pathName);

  static std::int32_t nextDocumentId();

  std::int32_t documentId_;
  TessaryApplication* application_;
  AString title_;
  AString pathName_;
  std::int32_t savedCount_ = 0;
  bool modified_ = false;
  std::int64_t nextId_ = 1;
  std::map<ElementId, std::unique_ptr<Element>> elements_;
  std::vector<Frame> frames_;
  std::uint32_t limitation_ = 0;
  APIEventFirewall* firewall_ = nullptr;
  crs_impl::Set<ElementId> transient_;
  ObserverTable observers_;  // last: observers are released before the rest of the document goes
};

}  // namespace Norvale::Tessary::Native
