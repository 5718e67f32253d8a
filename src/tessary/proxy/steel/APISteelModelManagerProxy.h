// The steel model manager and the geometry that travels between it, the engine's bridges and the engine.
//
//   Ref<SteelModelManagerProxy> manager = SteelModelManagerProxy::GetInstance();   // null without a manager
//   manager->RegisterExtModelCallback(gcnew<MyEngine>());    // native code owns the engine's bridge from now on
//   manager->EnqueueTask(document, taskId, "mesh", "beam 4");
//   manager->ExecuteTask(document, taskId);
//
// None of these proxies owns its object: the manager is native code's singleton, and containers, geometry
// data and history data belong to the manager's per-document state. Each reads as dead once its object is
// gone. History blocks cross by address and size only; the caller owns them and the layer never reads them.
#pragma once

#include <cstdint>

#include "tessary/native/database/steel/SteelModelManager.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/values/APIGeometryProxies.h"
#include "tessary/proxy/values/APITransformProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

class DocumentProxy;
class ISteelModelCallbackBase;
class ISteelModelLibraryBase;

enum class GeomObjectTypeProxy : int32_t {
  Other = 0,
  Beam = 1,
  Plate = 2,
  Bolt = 3,
  Anchor = 4,
  ShearStud = 5,
  Connection = 6,
  Weld = 7,
  Hole = 8,
  BeamShortening = 9,
  PlateShortening = 10,
  PlateFillet = 11,
  BeamCope = 12,
  BeamMultiContourNotch = 13,
  PlateContourNotch = 14,
  PlateFeatContour = 15,
  AutoJoint = 16,
  CustomJoint = 17,
};

enum class SteelElementParamTypeProxy : int32_t {
  ParamBoltStandard = 0,
  ParamBoltGrade = 1,
  ParamBoltAssembly = 2,
  ParamBoltDiameter = 3,
  ParamCoating = 4,
  ParamMaterial = 5,
  ParamAnchorStandard = 6,
  ParamAnchorGrade = 7,
  ParamAnchorAssembly = 8,
  ParamAnchorDiameter = 9,
  ParamShearStudStandard = 10,
  ParamShearStudGrade = 11,
  ParamShearStudDiameter = 12,
  ParamBoltCoating = 13,
  ParamAnchorLength = 14,
  ParamMainWeldType = 15,
  ParamWeldLocation = 16,
  ParamMainWeldSurfaceType = 17,
  ParamMainWeldPrep = 18,
  ParamDoubleWeldType = 19,
  ParamDoubleWeldSurfaceType = 20,
  ParamDoubleWeldPrep = 21,
  ParamHoleType = 22,
  ParamHoleAngle = 23,
  ParamWeldTextModule = 24,
  ParamCutType = 25,
  ParamZClipType = 26,
  ParamBoltLocation = 27,
  ParamBoltModelRole = 28,
  ParamBeamModelRole = 29,
  ParamAnchorOrientation = 30,
  ParamAnchorModelRole = 31,
  ParamShearStudModelRole = 32,
  ParamPlateModelRole = 33,
};

using GeometryObjectList = System::IList<Ref<GeometryObjectProxy>>;

class SteelElementGeometryDataProxy
    : public WeakOrOwnedProxy<SteelElementGeometryDataProxy, Native::SteelElementGeometryData> {
  TESSARY_PROXY_CLASS("DB::Steel", SteelElementGeometryDataProxy, SteelElementGeometryData)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  System::Guid GetGuid();
  // A null list leaves its level without graphics; the nodes passed are the proxies' own, not copies.
  void SetGraphics(Ref<GeometryObjectList> fineGraphics, Ref<GeometryObjectList> mediumGraphics,
                   Ref<GeometryObjectList> coarseGraphics, Ref<TransformProxy> transform);
};

class SteelElementGeometryHistoryDataProxy
    : public WeakOrOwnedProxy<SteelElementGeometryHistoryDataProxy, Native::SteelElementGeometryHistoryData> {
  TESSARY_PROXY_CLASS("DB::Steel", SteelElementGeometryHistoryDataProxy, SteelElementGeometryHistoryData)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  void SetGeometryGenerationHistory(void* geometryGenerationHistory, int32_t geometryGenerationHistorySize);
  System::Guid GetGuid();
  // The block must hold GetGeometryGenerationHistorySize() bytes.
  void GetGeometryGenerationHistory(void* geometryGenerationHistory);
  int32_t GetGeometryGenerationHistorySize();
};

class SteelElementTempGeometryContainerProxy
    : public WeakOrOwnedProxy<SteelElementTempGeometryContainerProxy, Native::SteelElementTempGeometryContainer> {
  TESSARY_PROXY_CLASS("DB::Steel", SteelElementTempGeometryContainerProxy, SteelElementTempGeometryContainer)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  Ref<SteelElementGeometryDataProxy> AddGeometryData(System::Guid id);
  Ref<SteelElementGeometryHistoryDataProxy> AddGeometryHistoryData(System::Guid id);
  void Reset();
};

class SteelModelManagerProxy : public WeakOrOwnedProxy<SteelModelManagerProxy, Native::SteelModelManager> {
  TESSARY_PROXY_CLASS("DB::Steel", SteelModelManagerProxy, SteelModelManager)

 public:
  using IdSet = System::ISet<Ref<ElementIdProxy>>;
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  // A new proxy on every call.
  static Ref<SteelModelManagerProxy> GetInstance();

  // The engine; these are defined with its bridges.
  void RegisterExtModelCallback(Ref<ISteelModelCallbackBase> callback);
  Ref<ISteelModelCallbackBase> GetModelCallback();
  void RegisterExtModelLibrary(Ref<ISteelModelLibraryBase> extModelLibrary);
  void UnregisterExtModelLibrary();
  Ref<ISteelModelLibraryBase> GetExtModelLibrary();

  void RequestGraphicalUpdateForSteelElements(Ref<DocumentProxy> doc, Ref<IdSet> idsToUpdate,
                                              Ref<IdSet> tessaryLinkIds2Update);
  void ClearSubElementsCacheForExternalEntities(Ref<DocumentProxy> doc, Ref<System::IList<System::Guid>> idsExtEnts);
  void RebuildSteelSubelementsGraphicsCache(Ref<DocumentProxy> doc,
                                            Ref<System::IDictionary<Ref<ElementIdProxy>, System::Guid>> updateSet);
  void RequestCacheTransform(Ref<DocumentProxy> doc, System::Guid uid, Ref<TransformProxy> trf);
  Ref<SteelElementTempGeometryContainerProxy> GetSteelElementTempGeometryContainer(Ref<DocumentProxy> doc);
  void DelayedTaskExecuted(Ref<DocumentProxy> doc, int32_t objs, String strMoreInfo);
  void ConnectionUpdateRequested(Ref<DocumentProxy> doc, String strUid, String strUpdateInfo);
  void CreateSteelElementsUndoItem(Ref<DocumentProxy> doc, System::Guid uid);
  void ClearRedoStack(Ref<DocumentProxy> doc);
  void ClearUndoStack(Ref<DocumentProxy> doc);

  // A non-zero native status raises InvalidOperationExceptionProxy "this operation failed.".
  void StartSteelGeometryGenerationHistory();
  void EndSteelGeometryGenerationHistory();
  void SetHistory(void* history, int32_t historyBufferSize);
  int32_t GetHistory(void* history, int32_t historyBufferSize);
  int32_t GetHistoryBufferSize();
  void ReferenceAndAddGeometryObjectToHistory(Ref<GeometryObjectProxy> geometryObject,
                                              Ref<System::IList<int32_t>> extraKeys);

  void EnqueueTask(Ref<DocumentProxy> doc, System::Guid extUid, String taskDescription, String taskAdditionalInfo);
  void ExecuteTask(Ref<DocumentProxy> doc, System::Guid extUid);
  void CancelTask(Ref<DocumentProxy> doc, System::Guid extUid);
  bool IsAnySteelTaskSecondaryData(Ref<DocumentProxy> doc);
  bool IsPrimaryProcess();
  bool IsAwaitModeEnforced();
};

struct APISteelModelManagerProxyTypeConverter
    : ObjectConverter<SteelModelManagerProxy, Native::SteelModelManager, NewProxy> {};
struct APISteelElementTempGeometryContainerProxyTypeConverter
    : ObjectConverter<SteelElementTempGeometryContainerProxy, Native::SteelElementTempGeometryContainer, NewProxy> {};
struct APISteelElementGeometryDataProxyTypeConverter
    : ObjectConverter<SteelElementGeometryDataProxy, Native::SteelElementGeometryData, Registry> {};
// From a const Owner the proxy only refers to the object, which the Owner keeps.
struct APISteelElementGeometryHistoryDataProxyTypeConverter
    : ObjectConverter<SteelElementGeometryHistoryDataProxy, Native::SteelElementGeometryHistoryData, Registry,
                      ConstOwnerThroughCreator> {};
TESSARY_CONVERTER(SteelModelManager, APISteelModelManagerProxyTypeConverter)
TESSARY_CONVERTER(SteelElementTempGeometryContainer, APISteelElementTempGeometryContainerProxyTypeConverter)
TESSARY_CONVERTER(SteelElementGeometryData, APISteelElementGeometryDataProxyTypeConverter)
TESSARY_CONVERTER(SteelElementGeometryHistoryData, APISteelElementGeometryHistoryDataProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
