/*
 * Owns the document's elements, parameter definitions and shared coordinates, and keeps the undo
 * log for changes to them. Each open transaction or subtransaction is a frame, and each change
 * adds a record to the innermost one. Committing a frame hands its records to the enclosing frame,
 * or drops them at the outermost; rolling back replays them in reverse. Code that changes the
 * model must therefore record first and modify second, with a frame open. Parameter definitions
 * stay outside the log.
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
void CallOut::throwClosed(FunctionId where) {
  throw InvalidOperationException(std::move(where), "The document was closed by an add-in during the operation.");
}

// The first document gets 1 and the next 2; the atomic counter keeps ids distinct even when
// documents are made on different threads.
std::int32_t ADocument::nextDocumentId() {
  static std::atomic<std::int32_t> last{0};
  return ++last;
}

ADocument::ADocument(AString title, TessaryApplication* application, DocumentKind kind)
    : documentId_(nextDocumentId()), application_(application), title_(std::move(title)), kind_(kind) {
  defineParameter(ElementId(static_cast<std::int64_t>(BuiltInParameter::ElementComments)), AString(L"Comments"),
                  StorageType::String);
  defineParameter(ElementId(static_cast<std::int64_t>(BuiltInParameter::ElementMark)), AString(L"Mark"),
                  StorageType::String);
  // The final true is positiveOnly, set for the three connector sizes and not for the text
  // parameters.
  defineParameter(ElementId(static_cast<std::int64_t>(BuiltInParameter::ConnectorWidth)), AString(L"Width"),
                  StorageType::Double, true);
  defineParameter(ElementId(static_cast<std::int64_t>(BuiltInParameter::ConnectorHeight)), AString(L"Height"),
                  StorageType::Double, true);
  defineParameter(ElementId(static_cast<std::int64_t>(BuiltInParameter::ConnectorRadius)), AString(L"Radius"),
                  StorageType::Double, true);
}

const ParamDef* ADocument::getParamDef(ElementId parameter) const noexcept {
  auto found = paramDefs_.find(parameter);
  return found == paramDefs_.end() ? nullptr : found->second.get();
}

// Scans all definitions; those that are not shared parameters fail the downcast and are skipped.
const ExternalParam* ADocument::findParamDef(const GUIDvalue& guid) const noexcept {
  for (const auto& [id, definition] : paramDefs_)
    if (auto* shared = nativeDowncast<const ExternalParam>(definition.get()); shared && shared->getGUID() == guid)
      return shared;
  return nullptr;
}

// Defining an id again destroys the former definition, so pointers to it must not be kept across
// this call.
ParamDef* ADocument::defineParameter(ElementId id, AString name, StorageType type, bool positiveOnly) {
  auto& slot = paramDefs_[id];
  slot = std::make_unique<ParamDef>(id, std::move(name), type, positiveOnly);
  return slot.get();
}

ExternalParam* ADocument::defineSharedParameter(ElementId id, AString name, StorageType type, GUIDvalue guid) {
  auto definition = std::make_unique<ExternalParam>(id, std::move(name), type, guid);
  ExternalParam* raw = definition.get();
  paramDefs_[id] = std::move(definition);
  return raw;
}

PrintManager* ADocument::getPrintManager() {
  if (!printManager_) printManager_ = std::make_unique<PrintManager>(this);
  return printManager_.get();
}

// Checks for an open transaction before anything else, so without one it throws even when the link
// is bad.
Err ADocument::acquireCoordinates(ElementId linkInstance) {
  requireOpenTransaction();
  auto* link = nativeDowncast<LinkInstance>(getElement(linkInstance));
  if (!link) return ErrCode::BadInput;
  ADocument* linked = link->getLinkedDocument();
  if (!linked) return 3;
  SharedCoordinates acquired = linked->coordinates_;
  const XYZ& offset = link->getOffset();
  // Subtracting the link's offset moves the origin from the linked model's frame to this one: a
  // linked origin x of 10 with an offset of 4 gives 6. publishCoordinates adds the offset, turning
  // 6 back into 10.
  acquired.origin = {acquired.origin.x - offset.x, acquired.origin.y - offset.y, acquired.origin.z - offset.z};
  // The old coordinates are captured by value before the assignment, so a failure to record leaves
  // them unchanged.
  recordEdit(ElementId(), [old = coordinates_](ADocument& document) { document.coordinates_ = old; });
  coordinates_ = acquired;
  return ErrCode::None;
}

// The link is looked up in this document but the location in the linked one, and it is the linked
// one that changes. This document needs no open transaction.
Err ADocument::publishCoordinates(const HostOrLinkElementId& location) {
  auto* link = nativeDowncast<LinkInstance>(getElement(ElementId(location.link.linkInstance())));
  if (!link) return ErrCode::BadInput;
  ADocument* linked = link->getLinkedDocument();
  if (!linked) return 3;
  auto* target = nativeDowncast<ProjectLocation>(linked->getElement(ElementId(location.elementId)));
  if (!target) return ErrCode::BadInput;
  if (!linked->isModifiable()) return 6;  // the linked model takes changes only in a transaction of its own
  SharedCoordinates published = coordinates_;
  const XYZ& offset = link->getOffset();
  published.origin = {published.origin.x + offset.x, published.origin.y + offset.y, published.origin.z + offset.z};
  target->setCoordinates(published);
  return ErrCode::None;
}

Err ADocument::exportImage(const ImageExportOptions& options) {
  if (options.filePath.empty() || options.pixelSize <= 0) return 1;
  if (application_ && application_->isGraphicsDeviceLost()) return ErrCode::DeviceLost;
  const Element* view = nullptr;
  // A valid id that does not name a view fails; the search for some view runs only when no valid
  // id was given.
  if (options.viewId.isValid()) {
    view = nativeDowncast<const DBView>(getElement(options.viewId));
  } else {
    for (const auto& [id, element] : elements_)
      if ((view = nativeDowncast<const DBView>(element.get()))) break;
  }
  if (!view) return 4;
  exportedImages_.push_back(options.filePath);
  return ErrCode::None;
}

// An invalid id marks a change to the document itself rather than to an element, as
// acquireCoordinates does; netChanges leaves such records out.
void ADocument::recordEdit(ElementId id, std::function<void(ADocument&)> undo) {
  requireOpenTransaction();
  frames_.back().changes.push_back({Change::Edited, id, {}, nullptr, std::move(undo)});
}

ADocument::~ADocument() {
  companions_.clear();
  observers_.releaseAll();
  // Scope objects may still share these states, so they are told that their work ended. The
  // records are dropped without being replayed, as the elements are about to go anyway.
  for (Frame& frame : frames_) frame.state->setStatus(TransactionStatus::RolledBack);
  frames_.clear();
  UpdaterRegistry::forgetDocument(this);
  elements_.clear();  // while the document is still whole: elements point at it
}

Element* ADocument::getElement(ElementId id) const noexcept {
  auto found = elements_.find(id);
  return found == elements_.end() ? nullptr : found->second.get();
}

void ADocument::requireOpenTransaction() const {
  if (frames_.empty())
    throw ModificationOutsideTransactionException(
        here(), "Attempt to modify the model outside of a transaction; start a transaction first.");
}

// The caller must have checked for an open frame, since back() on an empty list is undefined, and
// the id must be new, since emplace keeps an element already there.
void ADocument::insertAdded(std::unique_ptr<Element> element) {
  ElementId id = element->getId();
  frames_.back().changes.push_back({Change::Added, id, {}, nullptr, {}});
  elements_.emplace(id, std::move(element));
}

// Call this before the name changes: the record takes the element's current name as the one to
// restore.
void ADocument::recordRename(const Element& element) {
  requireOpenTransaction();
  frames_.back().changes.push_back({Change::Renamed, element.getId(), element.getName(), nullptr, {}});
}

bool ADocument::deleteElement(ElementId id) {
  requireOpenTransaction();
  auto found = elements_.find(id);
  if (found == elements_.end()) return false;
  const Element& original = *found->second;
  // The copy and its record are made before the erase, so a failure there leaves the element in
  // place. A rollback puts the copy back under the same id, but pointers to the original stay
  // invalid and callers must look the element up again.
  std::unique_ptr<Element> copy(original.copier_(original));
  frames_.back().changes.push_back({Change::Deleted, id, {}, std::move(copy), {}});
  elements_.erase(found);  // the original dies with its links
  return true;
}

Arr<ElementId> ADocument::getElementIds() const {
  Arr<ElementId> ids;
  ids.reserve(static_cast<std::int32_t>(elements_.size()));
  for (const auto& [id, element] : elements_) ids.appendOne(id);
  return ids;
}

// An abandoned outermost transaction counts as none, even while its frame is still waiting to be
// rolled back.
std::shared_ptr<TransactionState> ADocument::getOpenTransaction() const noexcept {
  if (frames_.empty() || frames_.front().state->isAbandoned()) return nullptr;
  return std::static_pointer_cast<TransactionState>(frames_.front().state);  // the outermost is one
}

std::int32_t ADocument::getSubTransactionDepth() const noexcept {
  return frames_.empty() ? 0 : static_cast<std::int32_t>(frames_.size() - 1);
}

// The first frame opened must carry a TransactionState, because getOpenTransaction casts the
// outermost state to that type unchecked.
void ADocument::openFrame(std::shared_ptr<ScopeState> scope) { frames_.push_back({std::move(scope), {}}); }

void ADocument::commitInnermostFrame() {
  // The enclosing frame makes room first: a commit that fails for memory leaves the frame open and whole.
  if (frames_.size() > 1) {
    auto& outer = frames_[frames_.size() - 2].changes;
    outer.reserve(outer.size() + frames_.back().changes.size());
  }
  // Needs at least one open frame. The scope's status is not set here, unlike in a rollback.
  Frame innermost = std::move(frames_.back());
  frames_.pop_back();
  if (frames_.empty()) {
    // Only an outermost commit with records marks the document modified; a subtransaction's commit
    // leaves the flag alone.
    if (!innermost.changes.empty()) modified_ = true;
    return;  // the changes are in; their records go
  }
  auto& outer = frames_.back().changes;
  // The inner records go after the outer ones, which keeps the order of events: 3 outer and 2
  // inner records become 5, and a later rollback undoes the inner 2 first.
  for (Change& change : innermost.changes) outer.push_back(std::move(change));
}

// Closes the frames at index and above, innermost first; 0 closes all of them, and the number of
// open frames closes none.
void ADocument::rollBackFramesDownTo(std::size_t index) {
  while (frames_.size() > index) {
    Frame& frame = frames_.back();
    // Reverse order matters: renaming A to B to C leaves the records A and B, and replaying B then
    // A restores A, while forward order would end at B.
    for (auto change = frame.changes.rbegin(); change != frame.changes.rend(); ++change) {
      switch (change->kind) {
        case Change::Added:
          elements_.erase(change->id);
          break;
        case Change::Renamed:
          if (Element* element = getElement(change->id)) element->name_ = change->oldName;
          break;
        case Change::Deleted:
          elements_[change->id] = std::move(change->removed);
          break;
        case Change::Edited:
          // An undo must not record changes itself, since a new record would grow the list being
          // walked and could invalidate the iterator.
          change->undo(*this);
          break;
      }
    }
    // The state is taken out before the pop destroys the frame, and its status changes only when
    // the frame is gone.
    std::shared_ptr<ScopeState> state = std::move(frame.state);
    frames_.pop_back();
    state->setStatus(TransactionStatus::RolledBack);
  }
}

// The search starts at the outermost frame, so one rollback covers every abandoned scope: with
// frames 0, 1 and 2 open and 1 abandoned, 2 and then 1 are undone and 0 stays open.
void ADocument::rollBackAbandonedFrames() {
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    if (frames_[i].state->isAbandoned()) {
      rollBackFramesDownTo(i);
      return;
    }
  }
}

std::size_t ADocument::frameIndexOf(const ScopeState* scope) const noexcept {
  for (std::size_t i = 0; i < frames_.size(); ++i)
    if (frames_[i].state.get() == scope) return i;
  // An unknown scope yields the frame count, an index at which rollBackFramesDownTo does nothing.
  return frames_.size();
}

// Folds the records of every open frame into one id per kind: added then deleted counts as nothing, added then
// renamed as added, renamed then deleted as deleted.
ADocument::NetChanges ADocument::netChanges() const {
  NetChanges net;
  for (const Frame& frame : frames_) {
    for (const Change& change : frame.changes) {
      switch (change.kind) {
        case Change::Added:
          net.added.insert(change.id);
          break;
        case Change::Renamed:
        case Change::Edited:
          if (change.id.isValid() && net.added.find(change.id) == net.added.end()) net.modified.insert(change.id);
          break;
        case Change::Deleted:
          // erase returns 0 when the element was not added within these frames; only then did it
          // exist before and count as deleted.
          if (net.added.erase(change.id) == 0) {
            net.modified.erase(change.id);
            net.deleted.insert(change.id);
          }
          break;
      }
    }
  }
  return net;
}

void ADocument::recordSave(const AString& pathName) {
  takePath(pathName);
  ++savedCount_;
  modified_ = false;
}

void ADocument::takePath(const AString& pathName) {
  pathName_ = pathName;
  std::wstring_view path = pathName.view();
  std::size_t slash = path.find_last_of(L"/\\");
  std::wstring_view file = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = file.find_last_of(L'.');
  // Only the last extension goes: "C:\models\tower.v2.dat" gives the title "tower.v2". A name that
  // starts with its only dot is kept whole.
  if (dot != std::wstring_view::npos && dot > 0) file = file.substr(0, dot);
  // A path ending in a separator has no file name, so the old title stays although the path is
  // taken.
  if (!file.empty()) title_ = AString(file);
}

// Turns a null document into an ArgumentException that carries the caller's function id, so
// callers can use the result as a reference.
ADocument& requireDocument(ADocument* document, FunctionId where) {
  if (!document) throw ArgumentException(std::move(where), "The document is null.");
  return *document;
}
const ADocument& requireDocument(const ADocument* document, FunctionId where) {
  if (!document) throw ArgumentException(std::move(where), "The document is null.");
  return *document;
}

}  // namespace Norvale::Tessary::Native
