#pragma once
// The document: it owns its elements, records every change in its open transaction, and raises the model's
// events through its observers. Its watch tells native code that hands a document to add-in code whether the
// add-in closed it meanwhile.
//
//   ADocument doc(AString(L"Project1"));
//   DocumentWatch watch(&doc);
//   watch.closed();   // false while doc lives
//
// Everything here belongs to the thread that uses the document.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "tessary/native/database/model/Element.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace Norvale::Tessary::Native {

// The shared coordinates of a document: where its origin lies and how far it turns.
struct SharedCoordinates {
  XYZ origin;
  double angle = 0;
  friend bool operator==(const SharedCoordinates&, const SharedCoordinates&) = default;
};

// What an image export writes and from which view. A value that its proxy owns.
struct ImageExportOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ImageExportOptions, AObject)

 public:
  AString filePath;
  std::int32_t pixelSize = 512;
  ElementId viewId;  // invalid: the document's first view
};

class ADocument : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ADocument, AObject)

 public:
  // A document of its own; TessaryApplication::createDocument makes the ones an application owns.
  explicit ADocument(AString title, TessaryApplication* application = nullptr,
                     DocumentKind kind = DocumentKind::Project);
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
  DocumentKind getDocumentKind() const noexcept { return kind_; }
  bool isFamilyDocument() const noexcept { return kind_ != DocumentKind::Project; }
  // Whether updaters are running on this document's changes right now.
  bool isInDynamicUpdate() const noexcept { return dynamicUpdateDepth_ > 0; }

  // Parameter definitions. The built-in ones exist from the start; set-up adds others.
  const ParamDef* getParamDef(ElementId parameter) const noexcept;
  const ExternalParam* findParamDef(const GUIDvalue& guid) const noexcept;
  ParamDef* defineParameter(ElementId id, AString name, StorageType type, bool positiveOnly = false);
  ExternalParam* defineSharedParameter(ElementId id, AString name, StorageType type, GUIDvalue guid);

  CategoryTable& getCategoryTable() noexcept { return categories_; }
  const CategoryTable& getCategoryTable() const noexcept { return categories_; }
  const CategoryInfo* getCategoryInfo(ElementId category) const { return categories_.getCategoryInfo(category); }

  // The document's printing state, made on first request.
  PrintManager* getPrintManager();

  const SharedCoordinates& getSharedCoordinates() const noexcept { return coordinates_; }
  // Takes over the coordinates of the document that a link instance shows, moved by the instance's offset;
  // 0, or a non-zero status when the id is no link instance or its model is not loaded.
  Err acquireCoordinates(ElementId linkInstance);
  // Gives this document's coordinates to a project location in a linked model (the link instance and the
  // location within it); 0, or a non-zero status when either is not what it should be.
  Err publishCoordinates(const HostOrLinkElementId& location);
  // Renders a view into an image file of the application: 1 for unusable options, 114 when the application's
  // graphics device is lost, 4 when there is no such view; 0 on success.
  Err exportImage(const ImageExportOptions& options);
  const std::vector<AString>& getExportedImages() const noexcept { return exportedImages_; }

  // A new id from the document's range, for things that are not elements (subcategories).
  ElementId allocateId() noexcept { return ElementId(nextId_++); }
  // Records a change that a rollback undoes by calling undo; the element id (if valid) counts as modified.
  void recordEdit(ElementId id, std::function<void(ADocument&)> undo);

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
  // Keeps an object that belongs to the document, such as another subsystem's per-document information, and
  // destroys it with the document, before the elements.
  void addCompanion(std::unique_ptr<AObject> companion) { companions_.push_back(std::move(companion)); }

  Element* getElement(ElementId id) const noexcept;
  // Deletes the element; false (and no change) if the document has none with this id.
  bool deleteElement(ElementId id);
  std::size_t elementCount() const noexcept { return elements_.size(); }
  Arr<ElementId> getElementIds() const;

  // Runs the maker; the elements it adds are marked transient (see DocumentCallbacks.h). ArgumentException
  // for a null maker; InvalidOperationException when the maker closed the document (CallOut::requireOpen).
  void makeTransientElements(ITransientElementMaker* maker);
  bool isTransient(ElementId id) const noexcept { return transient_.find(id) != transient_.end(); }

  // The state of the open transaction, or null; sub-transactions open inside it don't count. Shared, so it
  // stays usable when its transaction object is destroyed meanwhile, on whatever thread.
  std::shared_ptr<TransactionState> getOpenTransaction() const noexcept;
  // Rolls back, from the innermost out, down to the outermost open scope whose object was destroyed on another
  // thread than the one that started it (see Transaction.h).
  void rollBackAbandonedFrames();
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
  friend class ScopeState;
  friend class TransactionState;
  friend class TessaryApplication;
  friend class UpdaterRegistry;

  struct Change {
    enum Kind { Added, Renamed, Deleted, Edited };
    Kind kind;
    ElementId id;
    AString oldName;                         // Renamed
    std::unique_ptr<Element> removed;        // Deleted: the copy that a rollback puts back
    std::function<void(ADocument&)> undo{};  // Edited
  };
  struct Frame {
    std::shared_ptr<ScopeState> state;  // never the scope object, which may die on any thread
    std::vector<Change> changes;
  };
  struct NetChanges {
    crs_impl::Set<ElementId> added, modified, deleted;
  };

  std::vector<std::unique_ptr<AObject>> companions_;

  void requireOpenTransaction() const;
  void insertAdded(std::unique_ptr<Element> element);
  void recordRename(const Element& element);
  // Transactions: frames_[0] is the transaction, the rest its open sub-transactions, innermost last.
  void openFrame(std::shared_ptr<ScopeState> scope);
  void commitInnermostFrame();
  // Undoes and closes the frames from the innermost out to index; the scopes of inner frames end RolledBack.
  void rollBackFramesDownTo(std::size_t index);
  std::size_t frameIndexOf(const ScopeState* scope) const noexcept;
  NetChanges netChanges() const;
  void recordSave(const AString& pathName);
  // The path becomes the document's, and its file name without extension the title.
  void takePath(const AString& pathName);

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
  DocumentKind kind_;
  std::int32_t dynamicUpdateDepth_ = 0;
  std::map<ElementId, std::unique_ptr<ParamDef>> paramDefs_;
  CategoryTable categories_{this};
  std::unique_ptr<PrintManager> printManager_;
  SharedCoordinates coordinates_;
  std::vector<AString> exportedImages_;
  crs_impl::Set<ElementId> transient_;
  ObserverTable observers_;  // last: observers are released before the rest of the document goes
};

// Tells native code that hands a document to add-in code whether the add-in closed it meanwhile. Nothing of a
// closed document may be touched, and no add-in may be handed it again. A null document is never closed.
class DocumentWatch {
 public:
  explicit DocumentWatch(const ADocument* document) noexcept
      : given_(document != nullptr), link_(const_cast<ADocument*>(document)) {}
  DocumentWatch(const DocumentWatch&) = delete;
  DocumentWatch& operator=(const DocumentWatch&) = delete;
  bool closed() const noexcept { return given_ && link_.ptr() == nullptr; }
  // The document while it is open; null for a closed or a null one.
  ADocument* get() const noexcept { return link_.ptr(); }

 private:
  bool given_;
  WeakPointer<ADocument> link_;
};

// A native operation that calls out to add-in code: the one way native code enters add-in code. It is a native
// operation scope (APICallDepth.h), so what the add-ins remove, unregister, dispose or delete meanwhile is freed
// only when the thread's outermost operation ends, and it may watch the document that it hands them.
//
//   CallOut call(document);
//   for (const GUIDvalue& id : chosen) {
//     IExternalServer* server = call.findAgain(serverLookup, id);  // null once removed, or once closed
//     if (!server) continue;
//     server->run(document);
//   }
//   if (call.cutShort()) return ExternalServiceResult::Failed;  // an add-in closed the document
//
// An operation that an add-in cut short by closing the document says so: through its failure value where it
// has one (cutShort), and otherwise by requireOpen's exception, the same everywhere. Nothing is found through a
// pointer kept across an add-in call: findAgain looks it up again by its id.
class CallOut {
 public:
  CallOut() noexcept : watch_(nullptr) {}
  explicit CallOut(const ADocument* watched) noexcept : watch_(watched) {}
  CallOut(const CallOut&) = delete;
  CallOut& operator=(const CallOut&) = delete;

  // Whether an add-in closed the watched document.
  bool cutShort() const noexcept { return watch_.closed(); }
  // The watched document while it is open; null for a closed one or none.
  ADocument* document() const noexcept { return watch_.get(); }
  // Raises InvalidOperationException "The document was closed by an add-in during the operation." once the
  // watched document is closed.
  void requireOpen(FunctionId where = here()) const {
    if (cutShort()) [[unlikely]]
      throwClosed(std::move(where));
  }
  // The object that lookup finds by id now; null when it is gone, and always once the document is closed.
  template <class Lookup, class Id>
  auto findAgain(Lookup&& lookup, const Id& id) const -> decltype(lookup(id)) {
    if (cutShort()) return nullptr;
    return lookup(id);
  }
  // Calls call(object, id) on each object that lookup still finds by its id, in the order of ids, while the
  // document stays open: the rule for an operation that calls several add-ins in turn. Returns false when it was
  // cut short.
  template <class Ids, class Lookup, class Call>
  bool forEachStillThere(const Ids& ids, Lookup&& lookup, Call&& call) const {
    for (const auto& id : ids) {
      if (cutShort()) return false;
      if (auto* found = lookup(id)) call(*found, id);
    }
    return !cutShort();
  }

 private:
  [[noreturn, gnu::cold]] static void throwClosed(FunctionId where);
  NativeOperationScope operation_;  // first in, last out: the watch is gone before a quiet point frees anything
  DocumentWatch watch_;
};

// The document a pointer names; a null pointer raises ArgumentException "The document is null." with the
// caller's place.
ADocument& requireDocument(ADocument* document, FunctionId where = here());
const ADocument& requireDocument(const ADocument* document, FunctionId where = here());

}  // namespace Norvale::Tessary::Native
