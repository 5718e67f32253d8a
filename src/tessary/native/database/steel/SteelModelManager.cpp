/*
 * Connects documents to one registered steel engine and keeps the state that work needs. Most
 * methods fetch the document's DocumentState through state, then read or change one of its lists.
 * Task runs and undo or redo also call the engine, which may queue work, replace itself or close
 * the document meanwhile, so they copy what they need beforehand and fetch the state anew
 * afterwards. The geometry history stands apart: it belongs to the manager, not to a document, and
 * accepts objects only between its start and its end.
 */
#include "tessary/native/database/steel/SteelModelManager.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

namespace {
// Points to the living manager without owning it; the constructor sets it and the destructor
// clears it.
SteelModelManager* s_instance = nullptr;

// Linear search over a vector of pairs, needing only equality of keys. It returns the range's end
// when the key is missing.
template <class Range, class Key>
auto findKey(Range& range, const Key& key) {
  return std::find_if(range.begin(), range.end(), [&](const auto& entry) { return entry.first == key; });
}
}  // namespace

SteelModelManager::SteelModelManager(SteelModelSettings settings) : settings_(settings) {
  // Thrown before s_instance changes. The destructor does not run for an object whose constructor
  // threw, so the first manager stays registered.
  if (s_instance) throw InvalidOperationException(here(), "A steel model manager exists already.");
  s_instance = this;
}

SteelModelManager::~SteelModelManager() {
  if (s_instance == this) s_instance = nullptr;
}

SteelModelManager* SteelModelManager::getInstance() noexcept { return s_instance; }

// The callback goes through its holder because the engine may replace itself from inside a call;
// the old one must outlive that call.
void SteelModelManager::registerExtModelCallback(Owner<ISteelModelCallback>& callback) { callback_.take(callback); }
void SteelModelManager::registerExtModelLibrary(Owner<ISteelModelLibrary>& library) { library_ = library; }

// The state is made on first use, even by a reader, so callers never test for a missing one. The
// reference must not be kept across a call into the engine, which may close the document.
SteelModelManager::DocumentState& SteelModelManager::state(ADocument* doc) {
  requireDocument(doc);
  return documents_.getOrCreate(doc);
}

void SteelModelManager::requestGraphicalUpdateForSteelElements(ADocument* doc, const IdSet& idsToUpdate,
                                                               const IdSet& tessaryLinkIds2Update) {
  DocumentState& s = state(doc);
  for (ElementId id : idsToUpdate) s.awaitingGraphics.insert(id);
  for (ElementId id : tessaryLinkIds2Update) s.linksAwaitingGraphics.insert(id);
}
IdSet SteelModelManager::getElementsAwaitingGraphics(ADocument* doc) {
  return std::as_const(state(doc).awaitingGraphics);
}
IdSet SteelModelManager::getLinksAwaitingGraphics(ADocument* doc) {
  return std::as_const(state(doc).linksAwaitingGraphics);
}

void SteelModelManager::clearSubElementsCacheForExternalEntities(ADocument* doc, const Arr<GUIDvalue>& idsExtEnts) {
  auto& owners = state(doc).subelementOwners;
  for (const GUIDvalue& uid : idsExtEnts) std::erase_if(owners, [&](const auto& entry) { return entry.first == uid; });
}
// Turns the element-to-entity map round into entity-to-element entries and merges them; entities
// not in the set keep theirs. With A owned by 7 cached, a set of 9 to A and 4 to B leaves A owned
// by 9 and B by 4.
void SteelModelManager::rebuildSteelSubelementsGraphicsCache(ADocument* doc, const IdToGuidMap& updateSet) {
  auto& owners = state(doc).subelementOwners;
  for (const auto& [id, uid] : updateSet) {
    auto found = findKey(owners, uid);
    if (found != owners.end())
      found->second = id;
    else
      owners.emplace_back(uid, id);
  }
}
ElementId SteelModelManager::getCachedSubelementOwner(ADocument* doc, const GUIDvalue& uid) {
  auto& owners = state(doc).subelementOwners;
  auto found = findKey(owners, uid);
  return found != owners.end() ? found->second : ElementId::invalid();
}
// A later request replaces the entity's transform; the two are not combined.
void SteelModelManager::requestCacheTransform(ADocument* doc, const GUIDvalue& uid, const Trf& trf) {
  auto& transforms = state(doc).cacheTransforms;
  auto found = findKey(transforms, uid);
  if (found != transforms.end())
    found->second = trf;
  else
    transforms.emplace_back(uid, trf);
}
const Trf* SteelModelManager::getCacheTransform(ADocument* doc, const GUIDvalue& uid) {
  auto& transforms = state(doc).cacheTransforms;
  auto found = findKey(transforms, uid);
  // The pointer leads into the vector, so a later requestCacheTransform for a new entity may
  // invalidate it.
  return found != transforms.end() ? &found->second : nullptr;
}

SteelElementTempGeometryContainer* SteelModelManager::getSteelElementTempGeometryContainer(ADocument* doc) {
  return state(doc).container.get();
}
SteelElementTempGeometryContainer& SteelModelManager::createSteelElementTempGeometryContainer(ADocument* doc) {
  DocumentState& s = state(doc);
  // Made once; later calls return the same container, and the getter above stops returning null.
  if (!s.container) s.container.acquire(new SteelElementTempGeometryContainer);
  return *s.container;
}

void SteelModelManager::delayedTaskExecuted(ADocument* doc, int objs, AString strMoreInfo) {
  state(doc).delayedReports.push_back({objs, std::move(strMoreInfo)});
}
void SteelModelManager::connectionUpdateRequested(ADocument* doc, AString strUid, AString strUpdateInfo) {
  state(doc).connectionRequests.push_back({std::move(strUid), std::move(strUpdateInfo)});
}
std::vector<SteelModelManager::DelayedTaskReport> SteelModelManager::getDelayedTaskReports(ADocument* doc) {
  return state(doc).delayedReports;
}
std::vector<SteelModelManager::ConnectionUpdateRequest> SteelModelManager::getConnectionUpdateRequests(ADocument* doc) {
  return state(doc).connectionRequests;
}

void SteelModelManager::createSteelElementsUndoItem(ADocument* doc, GUIDvalue uid) {
  DocumentState& s = state(doc);
  s.undo.push_back(uid);
  // The undone items no longer follow from the current model once a new change is made.
  s.redo.clear();
}
void SteelModelManager::clearRedoStack(ADocument* doc) { state(doc).redo.clear(); }
void SteelModelManager::clearUndoStack(ADocument* doc) { state(doc).undo.clear(); }
bool SteelModelManager::undo(ADocument* doc) { return moveLatest(doc, true); }
bool SteelModelManager::redo(ADocument* doc) { return moveLatest(doc, false); }

// With no engine registered the item simply changes stacks. Otherwise the engine is told first,
// and an exception from it passes through before either stack is altered.
bool SteelModelManager::moveLatest(ADocument* doc, bool undo) {
  const DocumentState& before = state(doc);
  const std::vector<GUIDvalue>& from = undo ? before.undo : before.redo;
  if (from.empty()) return false;
  const GUIDvalue uid = from.back();  // nothing of the state is held across the engine's call
  if (callback_) {                    // a failing engine leaves the item where it was
    CallOut call(doc);
    if (undo)
      callback_->onUndo(doc, uid);
    else
      callback_->onRedo(doc, uid);
    // Must come before the next state call, which would make a fresh state for a document that has
    // closed.
    if (call.cutShort()) return false;  // the stacks went with the document: the item moved nowhere
  }
  // The engine may have changed the stacks meanwhile: the item moves if it is still there.
  DocumentState& s = state(doc);
  std::vector<GUIDvalue>& source = undo ? s.undo : s.redo;
  std::vector<GUIDvalue>& target = undo ? s.redo : s.undo;
  // The search runs from the back, so the latest of several equal ids is taken. If the engine adds
  // B while A is being undone, the undo stack is A, B; A is then taken from under B and put on the
  // redo stack.
  if (auto found = std::find(source.rbegin(), source.rend(), uid); found != source.rend()) {
    // A reverse iterator's base lies one past its element, so stepping on once first gives the
    // forward iterator to that element.
    source.erase(std::next(found).base());
    target.push_back(uid);
  }
  // Also true when the engine had already removed the item from its stack and nothing was moved.
  return true;
}

Err SteelModelManager::startSteelGeometryGenerationHistory() {
  if (recording_) return kErrHistoryRecording;
  recording_ = true;
  // Cleared at the start rather than at the end, so the last recording stays readable after it
  // stops.
  historyObjects_.clear();
  return kErrNone;
}
Err SteelModelManager::endSteelGeometryGenerationHistory() {
  if (!recording_) return kErrHistoryNotRecording;
  recording_ = false;
  return kErrNone;
}
void SteelModelManager::setHistory(const void* history, int historyBufferSize) {
  if (historyBufferSize < 0 || (!history && historyBufferSize > 0))
    throw ArgumentException(here(), "The history block is null or its size is negative.");
  const auto* first = static_cast<const std::byte*>(history);
  // A size of 0 empties the history, with a null pointer or not. The block is separate from the
  // recorded objects and needs no recording.
  history_.assign(first, first + historyBufferSize);
}
int SteelModelManager::getHistory(void* history, int historyBufferSize) const {
  // A null block gives -1 even when the history is empty. With 12 bytes kept, a size of 16 returns
  // 12 and a size of 8 returns -1.
  if (!history || historyBufferSize < getHistoryBufferSize()) return -1;
  if (!history_.empty()) std::memcpy(history, history_.data(), history_.size());
  return getHistoryBufferSize();
}
void SteelModelManager::referenceAndAddGeometryObjectToHistory(GNode& geometryObject, const Arr<int>& extraKeys) {
  if (!recording_) throw InvalidOperationException(here(), "No geometry generation history is being recorded.");
  // Each entry has its own heap allocation, so growing the vector moves pointers and leaves the
  // ProxyLink where it is.
  auto entry = std::make_unique<HistoryEntry>(geometryObject);
  entry->keys.assign(extraKeys.begin(), extraKeys.end());
  historyObjects_.push_back(std::move(entry));
}
std::vector<const GNode*> SteelModelManager::getHistoryObjects() const {
  std::vector<const GNode*> objects;
  // A destroyed object keeps its place as null, so positions here match the index getHistoryKeys
  // takes.
  for (const auto& entry : historyObjects_) objects.push_back(static_cast<const GNode*>(entry->link.ptr()));
  return objects;
}
std::vector<int> SteelModelManager::getHistoryKeys(std::size_t index) const {
  return index < historyObjects_.size() ? historyObjects_[index]->keys : std::vector<int>{};
}

std::vector<SteelModelManager::Task>::iterator SteelModelManager::findTask(DocumentState& s, const GUIDvalue& id) {
  auto found = std::find_if(s.tasks.begin(), s.tasks.end(), [&](const Task& task) { return task.id == id; });
  // Raising here lets callers use the iterator without a test. If an id was queued twice, the
  // earliest task is found.
  if (found == s.tasks.end()) throw ArgumentException(here(), "There is no such steel task in the document.");
  return found;
}

void SteelModelManager::enqueueTask(ADocument* doc, const GUIDvalue& extUid, AString taskDescription,
                                    AString taskAdditionalInfo) {
  state(doc).tasks.push_back({extUid, std::move(taskDescription), std::move(taskAdditionalInfo)});
}

void SteelModelManager::executeTask(ADocument* doc, const GUIDvalue& extUid) {
  DocumentState& s = state(doc);
  auto task = findTask(s, extUid);
  // The whole run belongs to the engine that starts it, kept until the run ends even if it replaces itself.
  // Neither the state nor the task found here is used once the engine has run.
  CallOut call(doc);
  // Kept apart from callback_, which may name another engine by the time the answer is reported
  // and freed.
  ISteelModelCallback* const engine = callback_.get();
  if (!callback_) throw InvalidOperationException(here(), "No steel engine is registered.");
  // The task's data block: its description, a NUL, then its additional information, as the engine queued them.
  std::wstring data(task->description.view());
  // For "mesh" and "beam 4" the block is 4 + 1 + 6 = 11 wide characters. Its size is passed in
  // bytes, and the string's own closing NUL is not counted.
  data.push_back(L'\0');
  data.append(task->additionalInfo.view());
  void* response = nullptr;
  int responseSize = 0;
  try {
    callback_->executeTask(doc, extUid, data.data(), static_cast<int>(data.size() * sizeof(wchar_t)), &response,
                           &responseSize);
  } catch (...) {
    call.requireOpen();  // an engine that closed the document cut the run short, whatever failed after
    throw;
  }
  // Passed when the document has no geometry container; static, so the reference stays good.
  static const HistoryDataList noHistory;
  try {
    if (!call.cutShort()) {
      DocumentState& now = state(doc);
      // A local copy, since the engine may request more updates or close the document while it
      // reads the set.
      const IdSet awaited = std::as_const(now.awaitingGraphics);
      engine->taskExecuted(doc, extUid, responseSize, response, awaited,
                           now.container ? now.container->getGeometryHistoryData() : noHistory);
    }
  } catch (...) {
    if (response) engine->freeBuffer(response);  // the answer goes back to the engine either way
    throw;
  }
  // Freed before requireOpen, which raises for a closed document and would otherwise keep the
  // block from going back.
  if (response) engine->freeBuffer(response);
  call.requireOpen();  // the engine closed the document: the task never finished
  // The engine may have queued, cancelled or run tasks meanwhile: only this one leaves the queue.
  DocumentState& now = state(doc);
  // Reached only by a run that finished; after a failed one the elements still await the next
  // execution.
  now.awaitingGraphics = IdSet();
  // Searched directly rather than with findTask, because a task the engine cancelled during its
  // own run is no error here.
  if (auto ran = std::find_if(now.tasks.begin(), now.tasks.end(), [&](const Task& t) { return t.id == extUid; });
      ran != now.tasks.end())
    now.tasks.erase(ran);
}

void SteelModelManager::cancelTask(ADocument* doc, const GUIDvalue& extUid) {
  DocumentState& s = state(doc);
  s.tasks.erase(findTask(s, extUid));
}
// A running task still counts, as it leaves the queue only after the engine has finished with it.
bool SteelModelManager::isAnySteelTaskSecondaryData(ADocument* doc) { return !state(doc).tasks.empty(); }

}  // namespace Norvale::Tessary::Native
