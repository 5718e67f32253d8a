// The hub between the model and the steel-fabrication engine: one per process, made by the host.
//
//   SteelModelManager manager;                                  // SteelModelManager::getInstance() == &manager
//   manager.registerExtModelCallback(engine);                   // takes the engine's callback
//   manager.enqueueTask(doc, uid, AString(L"mesh"), AString(L"beam 4"));
//   manager.executeTask(doc, uid);   // the engine runs it, hears that it ran, and gets its answer block back
//
// The manager owns the engine's callback and library, and per document: a task queue, the temporary geometry
// container, the undo and redo stacks of steel changes, the subelement cache and the reports the engine made.
// It also keeps one geometry-generation history for the process. The engine is an add-in, which may replace
// itself or close the document from inside any call: a callback let go during a call is deleted once the
// outermost call into the engine returns, and no per-document state is held across a call. Everything runs on
// the model's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "tessary/native/database/callbacks/CallbackHolder.h"
#include "tessary/native/database/model/PerDocument.h"
#include "tessary/native/database/steel/SteelCallbacks.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

// A status code: 0 is success.
using Err = std::int32_t;
inline constexpr Err kErrNone = 0;
inline constexpr Err kErrHistoryRecording = 1;     // a history is being recorded already
inline constexpr Err kErrHistoryNotRecording = 2;  // no history is being recorded

struct SteelModelSettings {
  bool primaryProcess = true;
  bool awaitModeEnforced = false;
};

class SteelModelManager : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(SteelModelManager, AObject)

 public:
  // Becomes the process's manager; a second one while the first lives raises InvalidOperationException.
  explicit SteelModelManager(SteelModelSettings settings = {});
  ~SteelModelManager() override;
  SteelModelManager(const SteelModelManager&) = delete;
  SteelModelManager& operator=(const SteelModelManager&) = delete;

  static SteelModelManager* getInstance() noexcept;

  // The engine. A new callback or library replaces (and deletes) the one before; a callback replaced while
  // the engine runs is deleted when the thread's outermost native operation ends.
  void registerExtModelCallback(Owner<ISteelModelCallback>& callback);
  ISteelModelCallback* getModelCallback() const noexcept { return callback_.get(); }
  void registerExtModelLibrary(Owner<ISteelModelLibrary>& library);
  void unregisterExtModelLibrary() noexcept { library_.destroy(); }
  ISteelModelLibrary* getExtModelLibrary() const noexcept { return library_.get(); }

  // Elements and linked elements whose graphics the next executed task recalculates.
  void requestGraphicalUpdateForSteelElements(ADocument* doc, const IdSet& idsToUpdate,
                                              const IdSet& tessaryLinkIds2Update);
  IdSet getElementsAwaitingGraphics(ADocument* doc);
  IdSet getLinksAwaitingGraphics(ADocument* doc);

  // The subelement cache: which element each external entity's subelements belong to.
  void clearSubElementsCacheForExternalEntities(ADocument* doc, const Arr<GUIDvalue>& idsExtEnts);
  void rebuildSteelSubelementsGraphicsCache(ADocument* doc, const IdToGuidMap& updateSet);
  // The element cached for the entity, or the invalid id.
  ElementId getCachedSubelementOwner(ADocument* doc, const GUIDvalue& uid);
  void requestCacheTransform(ADocument* doc, const GUIDvalue& uid, const Trf& trf);
  // The transform last requested for the entity, or null.
  const Trf* getCacheTransform(ADocument* doc, const GUIDvalue& uid);

  // Null until the host makes the document's container.
  SteelElementTempGeometryContainer* getSteelElementTempGeometryContainer(ADocument* doc);
  SteelElementTempGeometryContainer& createSteelElementTempGeometryContainer(ADocument* doc);

  // What the engine reported.
  struct DelayedTaskReport {
    int objects;
    AString moreInfo;
  };
  struct ConnectionUpdateRequest {
    AString uid;
    AString updateInfo;
  };
  void delayedTaskExecuted(ADocument* doc, int objs, AString strMoreInfo);
  void connectionUpdateRequested(ADocument* doc, AString strUid, AString strUpdateInfo);
  std::vector<DelayedTaskReport> getDelayedTaskReports(ADocument* doc);
  std::vector<ConnectionUpdateRequest> getConnectionUpdateRequests(ADocument* doc);

  // Undo items of steel changes. A new item clears the redo stack; undo and redo move the latest item across
  // and tell the engine, returning false when there is nothing to move or the engine closed the document.
  void createSteelElementsUndoItem(ADocument* doc, GUIDvalue uid);
  void clearRedoStack(ADocument* doc);
  void clearUndoStack(ADocument* doc);
  bool undo(ADocument* doc);
  bool redo(ADocument* doc);

  // The geometry-generation history. Recording collects the geometry objects referenced until it ends; the
  // history block is opaque bytes, set and read whole.
  Err startSteelGeometryGenerationHistory();
  Err endSteelGeometryGenerationHistory();
  bool isRecordingHistory() const noexcept { return recording_; }
  // Copies size bytes; a negative size, or a null block with a positive size, raises ArgumentException and
  // keeps the history.
  void setHistory(const void* history, int historyBufferSize);
  // Copies the history into the block and returns its size; returns -1 and writes nothing when the block is
  // null or smaller than the history.
  int getHistory(void* history, int historyBufferSize) const;
  int getHistoryBufferSize() const noexcept { return static_cast<int>(history_.size()); }
  // Outside a recording raises InvalidOperationException. The object is referenced, not copied.
  void referenceAndAddGeometryObjectToHistory(GNode& geometryObject, const Arr<int>& extraKeys);
  // The objects referenced by the last recording, in order; a destroyed one reads null.
  std::vector<const GNode*> getHistoryObjects() const;
  std::vector<int> getHistoryKeys(std::size_t index) const;

  // Tasks, by the engine's id. Executing hands the task's data to the engine (its description and its
  // additional information, as wide characters with a NUL between them), then reports the run with the
  // graphics that were awaited and the container's history data, then frees the engine's answer through
  // freeBuffer. Executing or cancelling an unknown task raises ArgumentException; a task whose run failed
  // stays queued. The whole run belongs to the engine that started it: one that replaced itself meanwhile
  // still hears of its task and gets its own block back, and its successor hears nothing. A document closed
  // during the run takes its queue along: the engine only gets its block back, and the run raises
  // InvalidOperationException (CallOut::requireOpen).
  void enqueueTask(ADocument* doc, const GUIDvalue& extUid, AString taskDescription, AString taskAdditionalInfo);
  void executeTask(ADocument* doc, const GUIDvalue& extUid);
  void cancelTask(ADocument* doc, const GUIDvalue& extUid);
  // Whether tasks wait in the document's queue.
  bool isAnySteelTaskSecondaryData(ADocument* doc);

  bool isPrimaryProcess() const noexcept { return settings_.primaryProcess; }
  bool isAwaitModeEnforced() const noexcept { return settings_.awaitModeEnforced; }

 private:
  struct Task {
    GUIDvalue id;
    AString description;
    AString additionalInfo;
  };
  struct DocumentState {
    IdSet awaitingGraphics;
    IdSet linksAwaitingGraphics;
    std::vector<std::pair<GUIDvalue, ElementId>> subelementOwners;
    std::vector<std::pair<GUIDvalue, Trf>> cacheTransforms;
    Owner<SteelElementTempGeometryContainer> container;
    std::vector<DelayedTaskReport> delayedReports;
    std::vector<ConnectionUpdateRequest> connectionRequests;
    std::vector<GUIDvalue> undo, redo;
    std::vector<Task> tasks;
  };
  struct HistoryEntry {
    explicit HistoryEntry(GNode& node) : link(&node) {}
    ProxyLink link;
    std::vector<int> keys;
  };
  DocumentState& state(ADocument* doc);
  std::vector<Task>::iterator findTask(DocumentState& state, const GUIDvalue& id);
  // Tells the engine that the latest item of one stack moves to the other, then moves it.
  bool moveLatest(ADocument* doc, bool undo);

  SteelModelSettings settings_;
  CallbackHolder<ISteelModelCallback> callback_;
  Owner<ISteelModelLibrary> library_;
  PerDocument<DocumentState> documents_;
  bool recording_ = false;
  std::vector<std::byte> history_;
  std::vector<std::unique_ptr<HistoryEntry>> historyObjects_;
};

}  // namespace Norvale::Tessary::Native
