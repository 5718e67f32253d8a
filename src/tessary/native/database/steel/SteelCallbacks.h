// The three interfaces through which the model reaches the steel-fabrication engine, an add-in.
//
//   ISteelModelCallback  the engine itself: element objects, deletions, copy and paste, worksharing, tasks, undo
//   ISteelElement        one of the engine's objects (a beam, a plate, a bolt, ...), owned by whoever asked for it
//   ISteelModelLibrary   the engine's parameter keys and their descriptions
//
// Each follows the non-virtual-interface idiom: native code calls the public members, implementations override
// the protected ones with a trailing underscore. Native code calls the protected slots by position, so their
// order here is fixed. Blocks of engine data cross as an address and a byte count; a block the engine hands out
// is given back to it through freeBuffer, since only the engine knows how it was allocated.
#pragma once

#include <cstdint>

#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/steel/SteelGeometryData.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/ParameterValue.h"
#include "tessary/native/fundil/Trf.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/native/geometry/CurveLoop.h"
#include "tessary/native/geometry/Pick.h"
#include "tessary/native/geometry/Plane.h"

namespace Norvale::Tessary::Native {

// Only pointers to the document appear in this header, so a declaration is enough; an
// implementation that calls into the document includes its header itself.
class ADocument;

// The kinds of parameter the engine's library describes.
struct SteelElementParamType {
  // The values are written out, 0 to 33 without a gap, so moving a line changes no number. Related
  // kinds do not lie together: the bolt kinds are 0 to 3, 13, 27 and 28, and the anchor kinds 6 to
  // 9, 14, 30 and 31. A range test would therefore miss some of them or take in others; compare
  // with the names.
  enum Enum : std::int32_t {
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
};

using IdSet = crs_impl::Set<ElementId>;
using IdToIdMap = crs::Map<ElementId, ElementId>;
using IdToGuidMap = crs::Map<ElementId, GUIDvalue>;
using GuidToGuidMap = crs::Map<GUIDvalue, GUIDvalue>;
using GuidToPointMap = crs::Map<GUIDvalue, XYZ>;
// Planes carry weak links, which a bitwise move would break, so lists of them hold each plane by its Owner.
using PlaneList = OwnerArr<Plane>;
using PickList = OwnerArr<Pick>;
using HistoryDataList = OwnerArr<SteelElementGeometryHistoryData>;

// Answers for a single engine object: its graphics, parameters, subelements and connections. The
// wrappers forward without asking isValid first, so a caller that needs to know asks it
// separately. Through a const pointer getDriverId or getParameterValue can be called, but isValid,
// isEditable and getNormal cannot, since they are not const.
class ISteelElement : public ReferenceableClass, public InterfaceBase {
 public:
  // Public and virtual, so a caller that deletes the object it got from
  // ISteelModelCallback::getObject through this type runs the engine's own destructor.
  ~ISteelElement() override = default;

  bool isValid() { return isValid_(); }
  // The graphics go into the container that the caller provides, while the bool is the engine's
  // separate answer. The wrapper neither creates nor empties the container, so its state before
  // the call is the caller's business.
  bool getGraphics(bool bShowDrivenModifiers, SteelElementGeometryData* pGeometryContainer) {
    return getGraphics_(bShowDrivenModifiers, pGeometryContainer);
  }
  // Valid only while the engine keeps the object; a caller that needs it longer copies it.
  Trf* getTrickTransform() { return getTrickTransform_(); }
  bool transformBy(Trf transform) { return transformBy_(transform); }
  bool setUserDefinedPointPosition(const XYZ& pos) { return setUserDefinedPointPosition_(pos); }
  void updateFrom(ElementId id) { updateFrom_(id); }
  // Modifiers, connection inputs and connected elements are reported as GUIDs, the kind of id that
  // ISteelModelCallback::getObject takes. getDriverId and getDeletionChildrenIds answer with
  // element ids of the model instead, so their results cannot be passed to getObject.
  Arr<GUIDvalue> getModifiers(bool createdByConn) { return getModifiers_(createdByConn); }
  bool isModifierCreatedByConn() { return isModifierCreatedByConn_(); }
  Arr<GUIDvalue> getConnectionInputIds() const { return getConnectionInputIds_(); }
  bool hasNonModifierSubelements() const { return hasNonModifierSubelements_(); }
  // Const although it writes, because the writes go to the caller's three lists and not to the
  // element. There is no return value, so the lists are all that a caller has to judge the outcome
  // by.
  void getSubelementsIds(Arr<GUIDvalue>* subelementsIds, Arr<int>* subelementsKeys,
                         Arr<GUIDvalue>* directParentIds) const {
    getSubelementsIds_(subelementsIds, subelementsKeys, directParentIds);
  }
  ElementId getDriverId() const { return getDriverId_(); }
  // The const covers the element, not the value: the pointer returned allows changes to what it
  // points to. A new value for the element is sent with setParameterValue, which takes the same
  // parameter id and answers with a bool.
  ParameterValue* getParameterValue(ElementId paramId) const { return getParameterValue_(paramId); }
  bool setParameterValue(ElementId paramId, ParameterValue* value) { return setParameterValue_(paramId, value); }
  bool isParameterModifiable(ElementId paramId) { return isParameterModifiable_(paramId); }
  CurveLoop* getCurveLoop() { return getCurveLoop_(); }
  // Two results in one call: the vector through the pointer and a bool beside it. Test the bool
  // before reading the vector, since the wrapper gives the vector no default.
  bool getNormal(XYZ* normal) { return getNormal_(normal); }
  bool isEditable() { return isEditable_(); }
  bool isSketchEditable() { return isSketchEditable_(); }
  bool isSubelementOfCustomConnection(ElementId connId) { return isSubelementOfCustomConnection_(connId); }
  // Has the same shape as listAllParams, so a mix-up of the two compiles. The wrappers do not
  // filter or empty the list; a caller that uses one list for both calls clears it in between if
  // it wants the answers apart.
  void listParams(Arr<ElementId>* paramIds) const { listParams_(paramIds); }
  void listAllParams(Arr<ElementId>* paramIds) const { listAllParams_(paramIds); }
  bool isParameterValid(ElementId paramId) const { return isParameterValid_(paramId); }
  // The kind is given in the enumeration that createExternalElement and modifyExternalObject of
  // ISteelModelCallback take, so a kind read here can be passed to them without translation.
  GeomObjectType::Enum getObjectType() const { return getObjectType_(); }
  int getSubelementKey() const { return getSubelementKey_(); }
  void getDeletionChildrenIds(Arr<ElementId>* idsToDelete) const { getDeletionChildrenIds_(idsToDelete); }
  GUIDvalue getConnectionTypeGuid() const { return getConnectionTypeGuid_(); }
  Arr<GUIDvalue> getConnectedElementsUids() const { return getConnectedElementsUids_(); }
  void elementHardChanged() const { elementHardChanged_(); }
  // Fills the caller's map, one point for each GUID key, so a map that is used again for a second
  // element may still hold points of the first unless the caller empties it.
  void getGripPoints(GuidToPointMap* gripPoints) const { getGripPoints_(gripPoints); }

 protected:
  ISteelElement() = default;

  // A virtual inserted among these moves the later ones by one slot. getDriverId_, for example, is
  // the twelfth declared here; with a new member ahead of it, a call meant for it would land on
  // getSubelementsIds_ in an implementation built against the earlier order.
  virtual bool isValid_() = 0;
  virtual bool getGraphics_(bool bShowDrivenModifiers, SteelElementGeometryData* pGeometryContainer) = 0;
  virtual Trf* getTrickTransform_() = 0;
  virtual bool transformBy_(Trf transform) = 0;
  virtual bool setUserDefinedPointPosition_(const XYZ& pos) = 0;
  virtual void updateFrom_(ElementId id) = 0;
  virtual Arr<GUIDvalue> getModifiers_(bool createdByConn) = 0;
  virtual bool isModifierCreatedByConn_() = 0;
  // The const is part of the signature. An override written without it is a different function, so
  // the implementing class stays abstract and cannot be created; marking it override turns the
  // slip into an error at the declaration.
  virtual Arr<GUIDvalue> getConnectionInputIds_() const = 0;
  virtual bool hasNonModifierSubelements_() const = 0;
  virtual void getSubelementsIds_(Arr<GUIDvalue>* subelementsIds, Arr<int>* subelementsKeys,
                                  Arr<GUIDvalue>* directParentIds) const = 0;
  virtual ElementId getDriverId_() const = 0;
  virtual ParameterValue* getParameterValue_(ElementId paramId) const = 0;
  virtual bool setParameterValue_(ElementId paramId, ParameterValue* value) = 0;
  virtual bool isParameterModifiable_(ElementId paramId) = 0;
  virtual CurveLoop* getCurveLoop_() = 0;
  virtual bool getNormal_(XYZ* normal) = 0;
  virtual bool isEditable_() = 0;
  virtual bool isSketchEditable_() = 0;
  virtual bool isSubelementOfCustomConnection_(ElementId connId) = 0;
  virtual void listParams_(Arr<ElementId>* paramIds) const = 0;
  virtual void listAllParams_(Arr<ElementId>* paramIds) const = 0;
  virtual bool isParameterValid_(ElementId paramId) const = 0;
  virtual GeomObjectType::Enum getObjectType_() const = 0;
  virtual int getSubelementKey_() const = 0;
  virtual void getDeletionChildrenIds_(Arr<ElementId>* idsToDelete) const = 0;
  virtual GUIDvalue getConnectionTypeGuid_() const = 0;
  virtual Arr<GUIDvalue> getConnectedElementsUids_() const = 0;
  virtual void elementHardChanged_() const = 0;
  virtual void getGripPoints_(GuidToPointMap* gripPoints) const = 0;
};

// Keys come in two forms, text and integer, and each form has its own listing member and its own
// getParamDescription overload. A caller lists the keys for a parameter kind, then asks for the
// description of one of them with the same kind.
class ISteelModelLibrary : public ReferenceableClass, public InterfaceBase {
 public:
  ~ISteelModelLibrary() override = default;

  // The GUID list is a non-const reference, so the engine can change it and the caller needs a
  // named list to pass, not a temporary. The keys themselves come back as the result.
  Arr<AString> getKeys(const SteelElementParamType::Enum& paramType, ADocument* doc, Arr<GUIDvalue>& arr) {
    return getKeys_(paramType, doc, arr);
  }
  Arr<int> getIntKeys(const SteelElementParamType::Enum& paramType, ADocument* doc, Arr<GUIDvalue>& arr) {
    return getIntKeys_(paramType, doc, arr);
  }
  // For keys from getIntKeys; those from getKeys go to the overload below. The type of the key
  // alone selects the overload, so a number held as text is looked up as a text key.
  AString getParamDescription(const SteelElementParamType::Enum& paramType, int key) {
    return getParamDescription_(paramType, key);
  }
  AString getParamDescription(const SteelElementParamType::Enum& paramType, const AString& key) {
    return getParamDescription_(paramType, key);
  }

 protected:
  ISteelModelLibrary() = default;

  virtual Arr<AString> getKeys_(const SteelElementParamType::Enum& paramType, ADocument* doc, Arr<GUIDvalue>& arr) = 0;
  virtual Arr<int> getIntKeys_(const SteelElementParamType::Enum& paramType, ADocument* doc, Arr<GUIDvalue>& arr) = 0;
  // Both overloads are pure, so a concrete library overrides the two of them, even if its keys are
  // all of one form.
  virtual AString getParamDescription_(const SteelElementParamType::Enum& paramType, int key) = 0;
  virtual AString getParamDescription_(const SteelElementParamType::Enum& paramType, const AString& key) = 0;
};

// The calls fall into questions, requests and notices of something that has happened, and the
// notices return nothing. The document is the first argument throughout, except in
// loadSteelEngine, onCutWillBeDestroyed and freeBuffer, which take none. State kept per document
// therefore has to be found from that pointer on each call.
class ISteelModelCallback : public ReferenceableClass, public InterfaceBase {
 public:
  ~ISteelModelCallback() override = default;

  // The caller owns the element object it gets, and deletes it.
  ISteelElement* getObject(ADocument* doc, GUIDvalue uid) { return getObject_(doc, uid); }
  // The deleted elements are named twice, by element id and by GUID, in two separate lists.
  // Nothing here checks that the lists have equal length or matching order, so an implementation
  // should not pair them by index on the strength of this signature.
  void elementsDeleted(ADocument* doc, Arr<ElementId> arrIdsDeleted, Arr<GUIDvalue> arrUidsDeleted) {
    elementsDeleted_(doc, arrIdsDeleted, arrUidsDeleted);
  }
  // Names the source document; initializeTargetDoc and onPasteElements take a cut id too, but with
  // the target document. An engine that keeps copied data between these calls can find it by that
  // id, and onCutWillBeDestroyed, which carries only an id, is where to let it go.
  void onCopyElements(ADocument* SourceDoc, IdSet arrIdsCopied, GUIDvalue cutId) {
    onCopyElements_(SourceDoc, arrIdsCopied, cutId);
  }
  void initializeTargetDoc(ADocument* TargetDoc, GUIDvalue cutId) { initializeTargetDoc_(TargetDoc, cutId); }
  // The map is a non-const reference, so entries that the engine adds or changes are seen by the
  // caller after the paste.
  void onPasteElements(ADocument* TargetDoc, GUIDvalue cutId, IdToIdMap& idsMap) {
    onPasteElements_(TargetDoc, cutId, idsMap);
  }
  // The old and new element ids have the same type, so a swapped pair compiles; the old one comes
  // first. The map is passed by reference and brings the disconnected elements back to the caller.
  bool splitElement(ADocument* Doc, ElementId oldTsyElemId, ElementId newTsyElemId, IdToGuidMap& disconnectedElements) {
    return splitElement_(Doc, oldTsyElemId, newTsyElemId, disconnectedElements);
  }
  bool disconnectFabricationModelElements(ADocument* Doc, ElementId oldTsyElemId, IdToGuidMap* disconnectedElements) {
    return disconnectFabricationModelElements_(Doc, oldTsyElemId, disconnectedElements);
  }
  // Takes the same kind of map that disconnectFabricationModelElements fills, here by reference
  // and there by pointer. The caller keeps the map from the failed attempt and passes it on, since
  // this call returns nothing and has no other record of what was disconnected.
  void rollbackFailedFabricationElementDisconnect(ADocument* Doc, ElementId oldTsyElemId,
                                                  IdToGuidMap& disconnectedElements) {
    rollbackFailedFabricationElementDisconnect_(Doc, oldTsyElemId, disconnectedElements);
  }
  bool setForceSyncExecution(ADocument* Doc, bool newValue) { return setForceSyncExecution_(Doc, newValue); }
  void loadSteelEngine() { loadSteelEngine_(); }
  void onReplaceDummyParents(ADocument* TargetDoc, ElementId elemId, bool bAccepted, GuidToGuidMap& idsMap) {
    onReplaceDummyParents_(TargetDoc, elemId, bAccepted, idsMap);
  }
  void afterReplaceDummyParents(ADocument* TargetDoc) { afterReplaceDummyParents_(TargetDoc); }
  void onCutWillBeDestroyed(GUIDvalue cutd) { onCutWillBeDestroyed_(cutd); }
  void startPasteEditMode(ADocument* Doc) { startPasteEditMode_(Doc); }
  // Announces the start of a drag, which endDragging closes. The wrappers do not count or pair the
  // calls, so the caller has to send the end on every way out, a cancelled drag included.
  void startDragging(ADocument* Doc) { startDragging_(Doc); }
  void endDragging(ADocument* Doc) { endDragging_(Doc); }
  bool reloadLatest(ADocument* doc, AString strCentralExtModelId, int nChangesAlreadySyncd) {
    return reloadLatest_(doc, strCentralExtModelId, nChangesAlreadySyncd);
  }
  bool prepareForCheckin(ADocument* doc) { return prepareForCheckin_(doc); }
  void checkinEnded(ADocument* doc) { checkinEnded_(doc); }
  bool projectBecomesCentral(ADocument* doc) { return projectBecomesCentral_(doc); }
  void updateExternalModel(ADocument* doc) { updateExternalModel_(doc); }
  bool saveModelData(ADocument* doc) { return saveModelData_(doc); }
  // The planes are added to a list that owns them, so they live as long as the caller's list does
  // and need no separate release.
  void getBeamModifiersGeometry(ADocument* doc, ElementId id, PlaneList* planes) {
    getBeamModifiersGeometry_(doc, id, planes);
  }
  // This overload works from picked parents and a point. The three overloads differ from the fifth
  // argument on: a pick list here, curve loops in the next, points in the last. The last one also
  // has no subelement id to fill, so a caller that needs that id uses one of the first two.
  bool createExternalElement(ADocument* doc, ElementId id, GeomObjectType::Enum type, const PickList& parents,
                             const XYZ& pickPoint, int* subelementId) {
    return createExternalElement_(doc, id, type, parents, pickPoint, subelementId);
  }
  // The loops are raw pointers in a list passed by non-const reference, so the call needs a named
  // list. The list does not own the loops as a PickList owns its picks.
  bool createExternalElement(ADocument* doc, ElementId id, GeomObjectType::Enum type, Arr<CurveLoop*>& crvLoop,
                             const PickList& parents, const XYZ& normal, int* subelementId) {
    return createExternalElement_(doc, id, type, crvLoop, parents, normal, subelementId);
  }
  bool createExternalElement(ADocument* doc, ElementId id, GeomObjectType::Enum type, Arr<XYZ> inputPoints,
                             Arr<GUIDvalue> inputPointsUids) {
    return createExternalElement_(doc, id, type, inputPoints, inputPointsUids);
  }
  // The template's bytes come back as an address in templateData and a count in nTemplateDataSize;
  // copy them or finish with them before the address goes to freeBuffer. The hash, the unique id
  // and the rejected positions are written into the caller's own objects and are not released that
  // way.
  bool createUserConnectionTemplate(ADocument* ADoc, ElementId connectionId, const PickList& drivenMembers,
                                    const PickList& removedDrivenMembers, bool creationMode, void** templateData,
                                    int* nTemplateDataSize, AString* templateHash, GUIDvalue* templateUniqueId,
                                    Arr<int>* rejectedDrivenMembersPos) {
    return createUserConnectionTemplate_(ADoc, connectionId, drivenMembers, removedDrivenMembers, creationMode,
                                         templateData, nTemplateDataSize, templateHash, templateUniqueId,
                                         rejectedDrivenMembersPos);
  }
  // Meant for addresses that the engine handed out, such as those from
  // createUserConnectionTemplate or getTaskData. Releasing one with delete or free here could
  // reach a different allocator, and a buffer made by native code does not belong in this call.
  void freeBuffer(void* buffer) { freeBuffer_(buffer); }
  void delayedPropagationStarted(ADocument* doc) { delayedPropagationStarted_(doc); }
  void delayedPropagationEnded(ADocument* doc) { delayedPropagationEnded_(doc); }
  bool addFabricationDataFromUpgrader(ADocument* doc, IdSet ids) { return addFabricationDataFromUpgrader_(doc, ids); }
  // Returns a list of element ids, where addFabricationDataFromUpgrader gives a single bool for
  // the whole set. The input is an Arr here and a Set there, so a caller holding one form converts
  // it for the other.
  Arr<ElementId> addFabricationData(ADocument* doc, Arr<ElementId> ids, bool forceExecutionOfDelayedTasks) {
    return addFabricationData_(doc, ids, forceExecutionOfDelayedTasks);
  }
  bool isInputElementForADetailedConnection(ADocument* doc, ElementId inputElementId) {
    return isInputElementForADetailedConnection_(doc, inputElementId);
  }
  bool breakConnection(ADocument* doc, ElementId id) { return breakConnection_(doc, id); }
  // One entry for two events: bTypeChanged is true when the type changed and false when the input
  // did. The wrapper passes the flag on as it is, so the distinction rests on the caller.
  bool connectionTypeOrInputChanged(ADocument* doc, ElementId id, bool bTypeChanged) {
    return connectionTypeOrInputChanged_(doc, id, bTypeChanged);
  }
  void executeDelayedTask(ADocument* doc) { executeDelayedTask_(doc); }
  void executeConnectionUpdate(ADocument* doc, AString connectionUid, AString strData) {
    executeConnectionUpdate_(doc, connectionUid, strData);
  }
  bool isAnyTaskInProgress(ADocument* document) { return isAnyTaskInProgress_(document); }
  void getElementsToCheckout(ADocument* document, IdSet* ids) { getElementsToCheckout_(document, ids); }
  int getCodeCheckStatus(ADocument* document, ElementId connectionId) {
    return getCodeCheckStatus_(document, connectionId);
  }
  // The committing flag and the transaction status travel as separate arguments and are not
  // checked against each other here; an implementation that relies on both has to handle each
  // combination.
  bool createUndoItemForSteelElementsChanges(ADocument* document, bool bCommitting, TransactionStatus status) {
    return createUndoItemForSteelElementsChanges_(document, bCommitting, status);
  }
  // Identified by a GUID, as are onRedo and clearUndoItemInfo. Once the information for an id has
  // been cleared, the engine can no longer be counted on to undo or redo it, so clearing comes
  // last.
  void onUndo(ADocument* document, GUIDvalue uid) { onUndo_(document, uid); }
  void onRedo(ADocument* document, GUIDvalue uid) { onRedo_(document, uid); }
  bool areChangesRegistered(ADocument* document) { return areChangesRegistered_(document); }
  // Returns nothing, so the two outputs carry the whole answer. Setting them to known values
  // before the call lets the caller recognise a GUID for which the engine wrote nothing.
  void getSubelementInfo(ADocument* document, GUIDvalue uid, ElementId* parendId, int* subelementKey) {
    getSubelementInfo_(document, uid, parendId, subelementKey);
  }
  void clearUndoItemInfo(ADocument* document, GUIDvalue uid) { clearUndoItemInfo_(document, uid); }
  void requestSteelModelUpdateOnUpgrader(ADocument* document, GUIDvalue uidUpgrader) {
    requestSteelModelUpdateOnUpgrader_(document, uidUpgrader);
  }
  bool createPreviewDetailedConnection(ADocument* document, Pick* selection, IdSet* tempElements) {
    return createPreviewDetailedConnection_(document, selection, tempElements);
  }
  bool connectionOverrideParametersChanged(ADocument* document, ElementId id) {
    return connectionOverrideParametersChanged_(document, id);
  }
  // Unlike the other calls that hand out a block, this one gives the size as its int result and
  // the address through params. The address still goes back through freeBuffer.
  int getDetailedParametersBuffer(ADocument* doc, ElementId tempConnectionId, void** params) {
    return getDetailedParametersBuffer_(doc, tempConnectionId, params);
  }
  bool getTaskData(ADocument* document, const GUIDvalue& taskId, void** responseData, int* nResponseDataSize) {
    return getTaskData_(document, taskId, responseData, nResponseDataSize);
  }
  // Two blocks with different owners: taskData and its size come from the caller and stay the
  // caller's, while the response is allocated by the engine and goes back through freeBuffer. With
  // no return value, the response is the one thing the caller gets to see.
  void executeTask(ADocument* document, const GUIDvalue& taskId, void* taskData, int taskDataSize, void** responseData,
                   int* nResponseDataSize) {
    executeTask_(document, taskId, taskData, taskDataSize, responseData, nResponseDataSize);
  }
  // The size stands before the data here, the reverse of executeTask. The types differ, so swapped
  // variables do not compile, but a literal 0 fits either place. The history list is passed by
  // const reference and stays with the caller, so an implementation copies what it needs later.
  void taskExecuted(ADocument* document, const GUIDvalue& taskId, int taskDataSize, void* taskData,
                    IdSet graphicsCalculatedFor, const HistoryDataList& geomData) {
    taskExecuted_(document, taskId, taskDataSize, taskData, graphicsCalculatedFor, geomData);
  }
  // Asks about work under way, while isElementAboutToBeCalculated asks about work still to come. A
  // caller that must wait until an element is settled needs both to be false.
  bool isElementCalculating(ADocument* document, ElementId elemId) { return isElementCalculating_(document, elemId); }
  bool isElementAboutToBeCalculated(ADocument* document, ElementId elemId) {
    return isElementAboutToBeCalculated_(document, elemId);
  }
  bool propagateConnection(ADocument* document, ElementId connectionId) {
    return propagateConnection_(document, connectionId);
  }
  bool taskExists(ADocument* document, const GUIDvalue& taskId) { return taskExists_(document, taskId); }
  // The parents come before the type here, but after it in createExternalElement. The object is
  // named by its GUID and not by an element id, and no subelement id is returned.
  bool modifyExternalObject(ADocument* doc, GUIDvalue extId, const PickList& parents, GeomObjectType::Enum type,
                            Arr<CurveLoop*>& crvLoop, const XYZ& normal) {
    return modifyExternalObject_(doc, extId, parents, type, crvLoop, normal);
  }
  bool addConnectionIdRequiringRefresh(ADocument* doc, ElementId connId) {
    return addConnectionIdRequiringRefresh_(doc, connId);
  }
  void excludeFromConnectionAndCreateTessaryElements(ADocument* doc, ElementId connId,
                                                     const PickList& removedComponents) {
    excludeFromConnectionAndCreateTessaryElements_(doc, connId, removedComponents);
  }
  void materialWasRemoved(ADocument* doc, ElementId materialId) { materialWasRemoved_(doc, materialId); }

 protected:
  ISteelModelCallback() = default;

  // Returns a new object for each caller to delete, so an implementation must not hand out one
  // that it keeps or shares, or the caller's delete would destroy it while still in use.
  virtual ISteelElement* getObject_(ADocument* doc, GUIDvalue uid) = 0;
  virtual void elementsDeleted_(ADocument* doc, Arr<ElementId> arrIdsDeleted, Arr<GUIDvalue> arrUidsDeleted) = 0;
  virtual void onCopyElements_(ADocument* SourceDoc, IdSet arrIdsCopied, GUIDvalue cutId) = 0;
  virtual void initializeTargetDoc_(ADocument* TargetDoc, GUIDvalue cutId) = 0;
  virtual void onPasteElements_(ADocument* TargetDoc, GUIDvalue cutId, IdToIdMap& idsMap) = 0;
  virtual bool splitElement_(ADocument* Doc, ElementId oldTsyElemId, ElementId newTsyElemId,
                             IdToGuidMap& disconnectedElements) = 0;
  virtual bool disconnectFabricationModelElements_(ADocument* Doc, ElementId oldTsyElemId,
                                                   IdToGuidMap* disconnectedElements) = 0;
  virtual void rollbackFailedFabricationElementDisconnect_(ADocument* Doc, ElementId oldTsyElemId,
                                                           IdToGuidMap& disconnectedElements) = 0;
  virtual bool setForceSyncExecution_(ADocument* Doc, bool newValue) = 0;
  virtual void loadSteelEngine_() = 0;
  virtual void onReplaceDummyParents_(ADocument* TargetDoc, ElementId elemId, bool bAccepted,
                                      GuidToGuidMap& idsMap) = 0;
  virtual void afterReplaceDummyParents_(ADocument* TargetDoc) = 0;
  virtual void onCutWillBeDestroyed_(GUIDvalue cutd) = 0;
  virtual void startPasteEditMode_(ADocument* Doc) = 0;
  virtual void startDragging_(ADocument* Doc) = 0;
  virtual void endDragging_(ADocument* Doc) = 0;
  virtual bool reloadLatest_(ADocument* doc, AString strCentralExtModelId, int nChangesAlreadySyncd) = 0;
  virtual bool prepareForCheckin_(ADocument* doc) = 0;
  virtual void checkinEnded_(ADocument* doc) = 0;
  virtual bool projectBecomesCentral_(ADocument* doc) = 0;
  virtual void updateExternalModel_(ADocument* doc) = 0;
  virtual bool saveModelData_(ADocument* doc) = 0;
  virtual void getBeamModifiersGeometry_(ADocument* doc, ElementId id, PlaneList* planes) = 0;
  // The three overloads share one name, so an implementation overrides them all; leaving one out
  // keeps the class abstract. Their parameter lists must match exactly, down to the const on the
  // pick list and its absence on the curve loops.
  virtual bool createExternalElement_(ADocument* doc, ElementId id, GeomObjectType::Enum type, const PickList& parents,
                                      const XYZ& pickPoint, int* subelementId) = 0;
  virtual bool createExternalElement_(ADocument* doc, ElementId id, GeomObjectType::Enum type, Arr<CurveLoop*>& crvLoop,
                                      const PickList& parents, const XYZ& normal, int* subelementId) = 0;
  virtual bool createExternalElement_(ADocument* doc, ElementId id, GeomObjectType::Enum type, Arr<XYZ> inputPoints,
                                      Arr<GUIDvalue> inputPointsUids) = 0;
  virtual bool createUserConnectionTemplate_(ADocument* ADoc, ElementId connectionId, const PickList& drivenMembers,
                                             const PickList& removedDrivenMembers, bool creationMode,
                                             void** templateData, int* nTemplateDataSize, AString* templateHash,
                                             GUIDvalue* templateUniqueId, Arr<int>* rejectedDrivenMembersPos) = 0;
  // Has to release with whatever allocated the block. If createUserConnectionTemplate_,
  // getDetailedParametersBuffer_, getTaskData_ and executeTask_ use different allocators, this
  // member must tell their blocks apart by the address alone, so one allocator for all four is
  // simplest.
  virtual void freeBuffer_(void* buffer) = 0;
  virtual void delayedPropagationStarted_(ADocument* doc) = 0;
  virtual void delayedPropagationEnded_(ADocument* doc) = 0;
  virtual bool addFabricationDataFromUpgrader_(ADocument* doc, IdSet ids) = 0;
  virtual Arr<ElementId> addFabricationData_(ADocument* doc, Arr<ElementId> ids, bool forceExecutionOfDelayedTasks) = 0;
  virtual bool isInputElementForADetailedConnection_(ADocument* doc, ElementId inputElementId) = 0;
  virtual bool breakConnection_(ADocument* doc, ElementId id) = 0;
  virtual bool connectionTypeOrInputChanged_(ADocument* doc, ElementId id, bool bTypeChanged) = 0;
  virtual void executeDelayedTask_(ADocument* doc) = 0;
  virtual void executeConnectionUpdate_(ADocument* doc, AString connectionUid, AString strData) = 0;
  virtual bool isAnyTaskInProgress_(ADocument* document) = 0;
  virtual void getElementsToCheckout_(ADocument* document, IdSet* ids) = 0;
  virtual int getCodeCheckStatus_(ADocument* document, ElementId connectionId) = 0;
  virtual bool createUndoItemForSteelElementsChanges_(ADocument* document, bool bCommitting,
                                                      TransactionStatus status) = 0;
  virtual void onUndo_(ADocument* document, GUIDvalue uid) = 0;
  virtual void onRedo_(ADocument* document, GUIDvalue uid) = 0;
  virtual bool areChangesRegistered_(ADocument* document) = 0;
  virtual void getSubelementInfo_(ADocument* document, GUIDvalue uid, ElementId* parendId, int* subelementKey) = 0;
  virtual void clearUndoItemInfo_(ADocument* document, GUIDvalue uid) = 0;
  virtual void requestSteelModelUpdateOnUpgrader_(ADocument* document, GUIDvalue uidUpgrader) = 0;
  virtual bool createPreviewDetailedConnection_(ADocument* document, Pick* selection, IdSet* tempElements) = 0;
  virtual bool connectionOverrideParametersChanged_(ADocument* document, ElementId id) = 0;
  virtual int getDetailedParametersBuffer_(ADocument* doc, ElementId tempConnectionId, void** params) = 0;
  // Sets both outputs together: the count is what lets the caller read the block, since a void
  // pointer tells nothing about its length.
  virtual bool getTaskData_(ADocument* document, const GUIDvalue& taskId, void** responseData,
                            int* nResponseDataSize) = 0;
  virtual void executeTask_(ADocument* document, const GUIDvalue& taskId, void* taskData, int taskDataSize,
                            void** responseData, int* nResponseDataSize) = 0;
  virtual void taskExecuted_(ADocument* document, const GUIDvalue& taskId, int taskDataSize, void* taskData,
                             IdSet graphicsCalculatedFor, const HistoryDataList& geomData) = 0;
  virtual bool isElementCalculating_(ADocument* document, ElementId elemId) = 0;
  virtual bool isElementAboutToBeCalculated_(ADocument* document, ElementId elemId) = 0;
  virtual bool propagateConnection_(ADocument* document, ElementId connectionId) = 0;
  virtual bool taskExists_(ADocument* document, const GUIDvalue& taskId) = 0;
  virtual bool modifyExternalObject_(ADocument* doc, GUIDvalue extId, const PickList& parents,
                                     GeomObjectType::Enum type, Arr<CurveLoop*>& crvLoop, const XYZ& normal) = 0;
  virtual bool addConnectionIdRequiringRefresh_(ADocument* doc, ElementId connId) = 0;
  virtual void excludeFromConnectionAndCreateTessaryElements_(ADocument* doc, ElementId connId,
                                                              const PickList& removedComponents) = 0;
  // New members go after this one, which leaves the slots above where they are.
  virtual void materialWasRemoved_(ADocument* doc, ElementId materialId) = 0;
};

}  // namespace Norvale::Tessary::Native
