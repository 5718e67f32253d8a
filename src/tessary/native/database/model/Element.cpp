#include "tessary/native/database/model/Element.h"

#include <atomic>

#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void Element::setName(const AString& name) {
  document_->recordRename(*this);
  name_ = name;
}

std::int32_t ADocument::nextDocumentId() {
  static std::atomic<std::int32_t> last{0};
  return ++last;
}

ADocument::ADocument(AString title, TessaryApplication* application)
    : documentId_(nextDocumentId()), application_(application), title_(std::move(title)) {}

ADocument::~ADocument() {
  observers_.releaseAll();
  for (Frame& frame : frames_) frame.scope->detach();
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

void ADocument::insertAdded(std::unique_ptr<Element> element) {
  ElementId id = element->getId();
  frames_.back().changes.push_back({Change::Added, id, {}, nullptr});
  elements_.emplace(id, std::move(element));
}

void ADocument::recordRename(const Element& element) {
  requireOpenTransaction();
  frames_.back().changes.push_back({Change::Renamed, element.getId(), element.getName(), nullptr});
}

bool ADocument::deleteElement(ElementId id) {
  requireOpenTransaction();
  auto found = elements_.find(id);
  if (found == elements_.end()) return false;
  const Element& original = *found->second;
  std::unique_ptr<Element> copy(original.copier_(original));
  frames_.back().changes.push_back({Change::Deleted, id, {}, std::move(copy)});
  elements_.erase(found);  // the original dies with its links
  return true;
}

Arr<ElementId> ADocument::getElementIds() const {
  Arr<ElementId> ids;
  ids.reserve(static_cast<std::int32_t>(elements_.size()));
  for (const auto& [id, element] : elements_) ids.appendOne(id);
  return ids;
}

Transaction* ADocument::getOpenTransaction() const noexcept {
  return frames_.empty() ? nullptr : static_cast<Transaction*>(frames_.front().scope);
}

std::int32_t ADocument::getSubTransactionDepth() const noexcept {
  return frames_.empty() ? 0 : static_cast<std::int32_t>(frames_.size() - 1);
}

void ADocument::openFrame(TransactionScope* scope) { frames_.push_back({scope, {}}); }

void ADocument::commitInnermostFrame() {
  Frame innermost = std::move(frames_.back());
  frames_.pop_back();
  if (frames_.empty()) {
    if (!innermost.changes.empty()) modified_ = true;
    return;  // the changes are in; their records go
  }
  auto& outer = frames_.back().changes;
  for (Change& change : innermost.changes) outer.push_back(std::move(change));
}

void ADocument::rollBackFramesDownTo(std::size_t index) {
  while (frames_.size() > index) {
    Frame& frame = frames_.back();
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
      }
    }
    TransactionScope* scope = frame.scope;
    frames_.pop_back();
    scope->status_ = TransactionStatus::RolledBack;
  }
}

std::size_t ADocument::frameIndexOf(const TransactionScope* scope) const noexcept {
  for (std::size_t i = 0; i < frames_.size(); ++i)
    if (frames_[i].scope == scope) return i;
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
          if (net.added.find(change.id) == net.added.end()) net.modified.insert(change.id);
          break;
        case Change::Deleted:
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
  if (dot != std::wstring_view::npos && dot > 0) file = file.substr(0, dot);
  if (!file.empty()) title_ = AString(file);
}

}  // namespace Norvale::Tessary::Native
