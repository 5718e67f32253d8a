/*
 * Copies the steel engine's opaque blocks into an object kept per document and hands them back
 * byte for byte. create gives that object to the document and records a link to it in a
 * PerDocument table, through which instance finds it later. Blocks come in through bytesOf, which
 * raises on a bad block, and go out through copyOut, which returns false instead. A change
 * increment is first held as the single local one and joins the external list only by promotion.
 * Element warnings use a second per-document table, which must be started before it accepts
 * anything.
 */
#include "tessary/native/database/steel/SteelModelInfo.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/PerDocument.h"
#include "tessary/native/database/steel/SteelModelManager.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

namespace {

// The document owns its information; this only finds it, and reads null once the document has destroyed it.
struct InfoHolder {
  // Null until create assigns it, which is after the holder itself exists, so instance tests both.
  std::unique_ptr<ProxyLink> link;
};
PerDocument<InfoHolder>& infos() {
  static PerDocument<InfoHolder> table;
  return table;
}

// A null pointer with size 0 counts as an empty block; a null pointer with size 5, or any pointer
// with size -1, does not.
bool validBlock(const void* data, int size) noexcept { return size >= 0 && (data || size == 0); }

std::vector<std::byte> bytesOf(const void* data, int size) {
  if (!validBlock(data, size)) throw ArgumentException(here(), "The block is null or its size is negative.");
  const auto* first = static_cast<const std::byte*>(data);
  return std::vector<std::byte>(first, first + size);
}

// Fills the caller's block when it is there and big enough.
bool copyOut(const std::vector<std::byte>& bytes, void* data, int size) noexcept {
  // The sign is tested before the cast, since -1 as std::size_t would be huge and pass as big
  // enough. With 5 bytes stored, a size of 4 fails, while a size of 8 receives the 5 bytes and
  // keeps its last 3 as they were. A null pointer fails even when nothing is stored.
  if (!data || size < 0 || static_cast<std::size_t>(size) < bytes.size()) return false;
  // An empty vector may have a null data(), which memcpy does not accept even for zero bytes.
  if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
  return true;
}

}  // namespace

SteelModelInfo* SteelModelInfo::instance(ADocument* doc) {
  requireDocument(doc);
  InfoHolder* holder = infos().find(doc);
  return holder && holder->link ? static_cast<SteelModelInfo*>(holder->link->ptr()) : nullptr;
}
SteelModelInfo* SteelModelInfo::create(ADocument* doc) {
  if (SteelModelInfo* existing = instance(doc)) return existing;
  auto info = std::make_unique<SteelModelInfo>(doc);
  // Taken while info still owns the object, because info is null after the move into addCompanion.
  SteelModelInfo* made = info.get();
  InfoHolder& holder = infos().getOrCreate(doc);
  holder.link = std::make_unique<ProxyLink>(made);
  doc->addCompanion(std::move(info));
  return made;
}

// The one place that maps a flavour to its storage. A value outside the enum gives null, which the
// readers turn into -1 or false and setExtModelData into an exception.
const SteelModelInfo::Flavoured* SteelModelInfo::flavoured(SteelModelFlavour::Enum flavour) const noexcept {
  switch (flavour) {
    case SteelModelFlavour::Latest:
      return &latest_;
    case SteelModelFlavour::LastSTC:
      return &lastSTC_;
  }
  return nullptr;
}

int SteelModelInfo::getExtModelDataSize(SteelModelFlavour::Enum flavour) const {
  const Flavoured* f = flavoured(flavour);
  return f ? static_cast<int>(f->bytes.size()) : -1;
}
bool SteelModelInfo::getExtModelData(SteelModelFlavour::Enum flavour, void* data, int nDataSize) const {
  const Flavoured* f = flavoured(flavour);
  return f && copyOut(f->bytes, data, nDataSize);
}
bool SteelModelInfo::getExtModelDataHash(SteelModelFlavour::Enum flavour, AString* hash) const {
  const Flavoured* f = flavoured(flavour);
  if (!f || !hash) return false;
  *hash = f->hash;
  return !f->hash.empty();
}
void SteelModelInfo::setExtModelData(SteelModelFlavour::Enum flavour, void* data, int nDataSize,
                                     const AString datahash) {
  // The cast is sound because this method is not const and the pointer names a member of this very
  // object.
  auto* f = const_cast<Flavoured*>(flavoured(flavour));
  if (!f) throw ArgumentException(here(), "The steel model flavour is unknown.");
  // bytesOf completes or throws before the assignment, so a rejected block leaves the flavour's
  // old bytes and hash in place.
  f->bytes = bytesOf(data, nDataSize);
  f->hash = datahash;
}

bool SteelModelInfo::promoteLocalChangesToCentral() {
  // Refusing an id that is already listed keeps ids unique, so a lookup by id has one answer.
  // After a refusal the local increment stays until it is reset or replaced.
  if (!local_.present || increment(local_.id)) return false;
  increments_.push_back(std::move(local_));
  // Moving a bool only copies it, so local_ would still claim to be present without this reset.
  local_ = {};
  return true;
}

int SteelModelInfo::getExtModelLocalChangesIncrementSize() const noexcept {
  // An absent local increment reads 0 here, not -1, and so does a present but empty one.
  // getExtModelLocalChangesIncrement tells them apart when given a non-null block: false for the
  // first, true for the second.
  return local_.present ? static_cast<int>(local_.bytes.size()) : 0;
}
bool SteelModelInfo::getExtModelLocalChangesIncrement(void* data, int nDataSize) const {
  return local_.present && copyOut(local_.bytes, data, nDataSize);
}
void SteelModelInfo::setExtModelLocalChangesIncrement(GUIDvalue strIncrementId, void* incrementalChangesData,
                                                      int nIncrementalChangesDataSize) {
  // Copied before local_ is touched, so a bad block keeps the earlier local increment. A good one
  // replaces it whole.
  std::vector<std::byte> bytes = bytesOf(incrementalChangesData, nIncrementalChangesDataSize);
  local_ = {true, strIncrementId, std::move(bytes)};
}

const SteelModelInfo::Block* SteelModelInfo::increment(int index) const noexcept {
  // The pointer leads into the vector and holds only until increments_ changes. With 3 increments,
  // 0 to 2 are found, and -1 and 3 give null.
  return index >= 0 && static_cast<std::size_t>(index) < increments_.size() ? &increments_[index] : nullptr;
}
const SteelModelInfo::Block* SteelModelInfo::increment(const GUIDvalue& id) const noexcept {
  auto found = std::find_if(increments_.begin(), increments_.end(), [&](const Block& b) { return b.id == id; });
  return found != increments_.end() ? &*found : nullptr;
}
int SteelModelInfo::getExtModelChangesIncrementSize(int nIncrementIdx) const {
  const Block* b = increment(nIncrementIdx);
  return b ? static_cast<int>(b->bytes.size()) : -1;
}
int SteelModelInfo::getExtModelChangesIncrementSize(GUIDvalue incrementId) const {
  const Block* b = increment(incrementId);
  return b ? static_cast<int>(b->bytes.size()) : -1;
}
bool SteelModelInfo::getExtModelChangesIncrement(int nIncrementIdx, void* data, int nDataSize) const {
  const Block* b = increment(nIncrementIdx);
  return b && copyOut(b->bytes, data, nDataSize);
}
bool SteelModelInfo::getExtModelChangesIncrement(GUIDvalue incrementId, void* data, int nDataSize) const {
  const Block* b = increment(incrementId);
  return b && copyOut(b->bytes, data, nDataSize);
}
void SteelModelInfo::getExtModelChangesIncrementsIds(Arr<GUIDvalue>* increments) const {
  if (!increments) throw ArgumentException(here(), "The array of increment ids is null.");
  // Ids already in the array stay. The order is that of the positions the index overloads take.
  for (const Block& b : increments_) increments->appendOne(b.id);
}

void SteelModelInfo::requireOwnDocument(const ADocument* doc) const {
  if (doc != document_.ptr()) throw ArgumentException(here(), "The document is not the steel model information's own.");
}
void SteelModelInfo::reset(ADocument* pDoc) {
  requireOwnDocument(pDoc);
  extModelId_ = AString();
  latest_ = {};
  lastSTC_ = {};
  local_ = {};
  increments_.clear();
}
void SteelModelInfo::saveSteelModel(ADocument* pDoc) {
  requireOwnDocument(pDoc);
  // Built before lastSTC_ is overwritten. With Latest at hash h2 and LastSTC at h1, a save leaves
  // both at h2 and h1 in the backup; saving again unchanged puts h2 in the backup too.
  Owner<SteelModelSaveBackup> backup(new SteelModelSaveBackup(lastSTC_.bytes, lastSTC_.hash));
  lastSTC_ = latest_;
  saveBackup_ = backup;
}
void SteelModelInfo::updateSteelModel(ADocument* pDoc) {
  requireOwnDocument(pDoc);
  // Without a manager or a registered engine the update does nothing and raises nothing.
  if (SteelModelManager* manager = SteelModelManager::getInstance())
    if (ISteelModelCallback* engine = manager->getModelCallback()) {
      CallOut call(pDoc);
      // No member is used after this call, since the engine may close the document and so destroy
      // this object.
      engine->updateExternalModel(pDoc);
    }
}

namespace {
using WarningTable = std::map<ElementId, std::vector<AString>>;
PerDocument<WarningTable>& warningTables() {
  static PerDocument<WarningTable> tables;
  return tables;
}
}  // namespace

void AsyncWarnings::init(ADocument* doc) {
  requireDocument(doc);
  // The table's existence is what marks the warnings as started; updateWarnings only looks for it.
  warningTables().getOrCreate(doc);
}
bool AsyncWarnings::updateWarnings(ADocument* doc, ElementId elemId, const Arr<const FailureMessage*> warningArr) {
  requireDocument(doc);
  WarningTable* table = warningTables().find(doc);
  if (!table) return false;
  // Gathered apart from the table, so a null message halfway through leaves the element's earlier
  // warnings whole.
  std::vector<AString> texts;
  for (const FailureMessage* message : warningArr) {
    if (!message) throw ArgumentException(here(), "A warning is null.");
    texts.push_back(message->getDescriptionText());
  }
  (*table)[elemId] = std::move(texts);
  return true;
}
std::vector<AString> AsyncWarnings::getWarnings(ADocument* doc, ElementId elemId) {
  WarningTable* table = warningTables().find(doc);
  if (!table) return {};
  auto found = table->find(elemId);
  // The result is empty alike for an element never posted and for one whose last post was an empty
  // array.
  return found != table->end() ? found->second : std::vector<AString>{};
}

namespace {
// Both switches hold for the whole process, not per document, and are off until the host sets
// them.
bool s_allowSubparts = false;
bool s_enablePlimsy = false;
}  // namespace

bool StructuralConnectionBaseUtil::allowSubpartsAsConnectionInputElements() noexcept { return s_allowSubparts; }
bool StructuralConnectionBaseUtil::enablePlimsyForSteelElements() noexcept { return s_enablePlimsy; }
void StructuralConnectionBaseUtil::setAllowSubpartsAsConnectionInputElements(bool allow) noexcept {
  s_allowSubparts = allow;
}
void StructuralConnectionBaseUtil::setEnablePlimsyForSteelElements(bool enable) noexcept { s_enablePlimsy = enable; }

}  // namespace Norvale::Tessary::Native
