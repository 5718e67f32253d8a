#pragma once
// External data: data kept outside the model (a coordination model in a file or in the cloud) that a server
// brings into a document as types and placed instances.
//
//   ExternalDataType data(typeGuid, serverGuid, properties);
//   ElementId typeId = ExternalDataTypeManager::addExternalDataType(document, serverGuid, data, true);
//   ExternalDataTypeManager::unloadLink(document, typeId);   // the server hears dataUnloaded
//
// The manager keeps, per document, the types (by handle type id) and their instances (by handle id); every
// operation finds the type's server among the servers of the registered external services and calls it. An
// unknown document entry or server raises ArgumentException and changes nothing. Values of ExternalDataType
// are copies: the manager never keeps a caller's object. Threading: the model's thread.

#include <cstdint>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/TransactionFamily.h"
#include "tessary/native/database/model/WorksharingFamily.h"
#include "tessary/native/database/services/ExternalService.h"
#include "tessary/native/database/services/ServiceNeighbours.h"
#include "tessary/native/fundil/Boxes.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/Trf.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/native/geometry/Pick.h"

namespace Norvale::Tessary::Native {

class DBView;

struct ExternalDataTypeStatus {
  enum Enum : std::int32_t { Unknown = 0, Loaded = 1, NotLoaded = 2, NotFound = 3, ErrorOpening = 4 };
};

class ExternalDataType : public AObject {
  TESSARY_NATIVE_CLASS(ExternalDataType, AObject)

 public:
  ExternalDataType() = default;
  ExternalDataType(GUIDvalue id, GUIDvalue serverId, crs::Map<AString, AString> properties)
      : id_(id), serverId_(serverId), properties_(std::move(properties)) {}
  ExternalDataType(const ExternalDataType&) = default;
  ExternalDataType& operator=(const ExternalDataType&) = default;
  ExternalDataType* __cloneForAPIOnly() const { return new ExternalDataType(*this); }

  GUIDvalue getId() const noexcept { return id_; }
  void setId(GUIDvalue id) noexcept { id_ = id; }
  GUIDvalue getServerId() const noexcept { return serverId_; }
  void setServerId(GUIDvalue serverId) noexcept { serverId_ = serverId; }
  AString getDataSource() const { return dataSource_; }
  void setDataSource(AString dataSource) { dataSource_ = std::move(dataSource); }
  AString getDisplayName() const { return displayName_; }
  void setDisplayName(AString displayName) { displayName_ = std::move(displayName); }
  bool getIsDrawable() const noexcept { return isDrawable_; }
  void setIsDrawable(bool isDrawable) noexcept { isDrawable_ = isDrawable; }
  bool getAutoUpdate() const noexcept { return autoUpdate_; }
  void setAutoUpdate(bool autoUpdate) noexcept { autoUpdate_ = autoUpdate; }

  const crs::Map<AString, AString>& getPropertiesInformation() const noexcept { return properties_; }
  void setProperty(AString name, AString value) { properties_[name] = std::move(value); }
  // The empty string for a name without a value.
  AString getProperty(AString name) const;
  bool hasProperty(const AString& name) const { return properties_.find(name) != properties_.end(); }

  void setInitialTransform(Trf transform) noexcept { initialTransform_ = transform; }
  const Trf& getInitialTransform() const noexcept { return initialTransform_; }
  const Arr<AString>& getObjectCategories() const noexcept { return categories_; }
  void setObjectCategories(Arr<AString> categories) { categories_ = std::move(categories); }

 private:
  GUIDvalue id_;
  GUIDvalue serverId_;
  AString dataSource_;
  AString displayName_;
  bool isDrawable_ = true;
  bool autoUpdate_ = false;
  crs::Map<AString, AString> properties_;
  Arr<AString> categories_;
  Trf initialTransform_;
};

// What a server says about one property of its data.
class ExternalDataPropertyInfo : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ExternalDataPropertyInfo, AObject)

 public:
  ExternalDataPropertyInfo() = default;
  ExternalDataPropertyInfo(AString keyName, AString displayName, AString categoryName, AString categoryDisplayName)
      : keyName_(std::move(keyName)),
        displayName_(std::move(displayName)),
        categoryName_(std::move(categoryName)),
        categoryDisplayName_(std::move(categoryDisplayName)) {}

  AString getKeyName() const { return keyName_; }
  void setKeyName(AString keyName) { keyName_ = std::move(keyName); }
  AString getDisplayName() const { return displayName_; }
  void setDisplayName(AString displayName) { displayName_ = std::move(displayName); }
  AString getCategoryName() const { return categoryName_; }
  void setCategoryName(AString categoryName) { categoryName_ = std::move(categoryName); }
  AString getCategoryDisplayName() const { return categoryDisplayName_; }
  void setCategoryDisplayName(AString categoryDisplayName) { categoryDisplayName_ = std::move(categoryDisplayName); }

 private:
  AString keyName_;
  AString displayName_;
  AString categoryName_;
  AString categoryDisplayName_;
};

// A failure resolution that hands the failure to the external data server named by its id.
class ExternalDataTypeServerFailureResolution : public FailureResolution {
  TESSARY_NATIVE_CLASS(ExternalDataTypeServerFailureResolution, FailureResolution)

 public:
  ExternalDataTypeServerFailureResolution() = default;
  explicit ExternalDataTypeServerFailureResolution(GUIDvalue uid) noexcept : uid_(uid) {}
  // The failure framework keeps one resolution per id for the life of the process and hands out that one.
  static FailureResolution* create(GUIDvalue uid);
  GUIDvalue getUid() const noexcept { return uid_; }

 private:
  GUIDvalue uid_;
};

// A server of external data. Native code calls the public members; a server overrides the underscored ones,
// which stand in the order native code knows them by.
class IExternalDataTypeServer : public IExternalServer {
 public:
  using Data = ExternalDataType;

  Arr<ExternalDataPropertyInfo*> getTypePropertiesNames() { return getTypePropertiesNames_(); }
  ExternalDataType getNewExternalDataType(ADocument* doc, AString filePath, CoordinationModelLinkOptions linkOptions,
                                          Trf* initialTrf) {
    return getNewExternalDataType_(doc, std::move(filePath), std::move(linkOptions), initialTrf);
  }
  // message receives what the server reports, also when it then fails.
  ExternalDataType getNewExternalDataType(ADocument* doc, AString accountId, AString projectId, AString fileId,
                                          AString viewName, CoordinationModelLinkOptions linkOptions, Trf* initialTrf,
                                          AString* message) {
    return getNewExternalDataType_(doc, std::move(accountId), std::move(projectId), std::move(fileId),
                                   std::move(viewName), std::move(linkOptions), initialTrf, message);
  }
  ExternalDataType getNewExternalDataType(ADocument* doc, bool isLocal, ExternalDataType* curData) {
    return getNewExternalDataType_(doc, isLocal, curData);
  }
  void dataRemoved(ADocument* doc, ExternalDataType data) { dataRemoved_(doc, std::move(data)); }
  void draw(ADocument* doc, DBView* view, DisplayStyle::Enum displayStyle, ExternalDataType data,
            ElementId handleInstanceId) {
    draw_(doc, view, displayStyle, std::move(data), handleInstanceId);
  }
  Outline getOutline(ADocument* doc, DBView* view, ExternalDataType data) {
    return getOutline_(doc, view, std::move(data));
  }
  ExternalDataTypeStatus::Enum getStatus(ADocument* doc, const ElementId& handleTypeId, ExternalDataType data) {
    return getStatus_(doc, handleTypeId, std::move(data));
  }
  // The server's own object, valid until the server is asked again.
  ExternalDataType* getLatestExternalData(const ElementId& handleTypeId, ExternalDataType data) {
    return getLatestExternalData_(handleTypeId, std::move(data));
  }
  void requestUpdateToLatestExternalData(ADocument* doc, const ElementId& handleTypeId, ExternalDataType data) {
    requestUpdateToLatestExternalData_(doc, handleTypeId, std::move(data));
  }
  bool updateToLatestExternalData(ADocument* doc, const ElementId& handleTypeId, ExternalDataType data) {
    return updateToLatestExternalData_(doc, handleTypeId, std::move(data));
  }
  void dataUnloaded(ADocument* doc, const ElementId& handleTypeId, ExternalDataType data) {
    dataUnloaded_(doc, handleTypeId, std::move(data));
  }
  void dataReloaded(ADocument* doc, const ElementId& handleTypeId, ExternalDataType curData, ExternalDataType newData) {
    dataReloaded_(doc, handleTypeId, std::move(curData), std::move(newData));
  }
  Arr<std::int32_t> pickPoint(ADocument* doc, DBView* view, ExternalDataType data, const ElementId& handleInstanceId,
                              std::int32_t xCoord, std::int32_t yCoord, double pickEps) {
    return pickPoint_(doc, view, std::move(data), handleInstanceId, xCoord, yCoord, pickEps);
  }
  Arr<std::int32_t> pickBox(ADocument* doc, DBView* view, ExternalDataType data, const ElementId& handleInstanceId,
                            std::int32_t xCoordMin, std::int32_t yCoordMin, std::int32_t xCoordMax,
                            std::int32_t yCoordMax) {
    return pickBox_(doc, view, std::move(data), handleInstanceId, xCoordMin, yCoordMin, xCoordMax, yCoordMax);
  }
  bool overrideGraphicsColor(ADocument* doc, DBView* view, ExternalDataType data, const ElementId& handleInstanceId,
                             Arr<std::int32_t> objectIds, const AColor& color) {
    return overrideGraphicsColor_(doc, view, std::move(data), handleInstanceId, std::move(objectIds), color);
  }
  // The server's own objects, valid until the server is asked again.
  Arr<ExternalDataPropertyInfo*> getAllParameters(ExternalDataType data) { return getAllParameters_(std::move(data)); }
  bool resetGraphicsColorOverride(ADocument* doc, DBView* view, ExternalDataType data,
                                  const ElementId& handleInstanceId, Arr<std::int32_t> objectIds) {
    return resetGraphicsColorOverride_(doc, view, std::move(data), handleInstanceId, std::move(objectIds));
  }
  bool selected(bool isSelected, ADocument* doc, ExternalDataType data, ElementId handleInstanceId,
                Arr<std::int32_t> objectIds) {
    return selected_(isSelected, doc, std::move(data), handleInstanceId, std::move(objectIds));
  }
  bool preselected(bool isPreselected, ADocument* doc, DBView* view, ExternalDataType data, ElementId handleInstanceId,
                   std::int32_t objectId) {
    return preselected_(isPreselected, doc, view, std::move(data), handleInstanceId, objectId);
  }
  Arr<ExternalDataPropertyInfo*> getObjectParameters(ExternalDataType data, std::int32_t objectKey) {
    return getObjectParameters_(std::move(data), objectKey);
  }
  AString getParameterValue(ExternalDataType data, std::int32_t objectKey, AString paramCategory,
                            AString paramInternalName) {
    return getParameterValue_(std::move(data), objectKey, std::move(paramCategory), std::move(paramInternalName));
  }
  AString getExternalObjectId(ExternalDataType data, std::int32_t objectKey) {
    return getExternalObjectId_(std::move(data), objectKey);
  }
  AString getExternalObjectOriginalId(ExternalDataType data, std::int32_t objectKey) {
    return getExternalObjectOriginalId_(std::move(data), objectKey);
  }
  std::int32_t getObjectKey(ExternalDataType data, AString externalObjectId) {
    return getObjectKey_(std::move(data), std::move(externalObjectId));
  }
  void updateOnDocumentOpened(ADocument* doc) { updateOnDocumentOpened_(doc); }
  // The server's own object, valid until the server is asked again.
  ExternalDataType* createExternalDataTypeFromSourceId(ADocument* doc, const AString& sourceId) {
    return createExternalDataTypeFromSourceId_(doc, sourceId);
  }
  AString getTopicId() { return getTopicId_(); }
  // adjustedPoint is left as it is when the server has no point to give.
  bool adjustLocalPointForMirroring(ADocument* doc, DBView* view, ElementId handleInstanceId, XYZ inPoint,
                                    XYZ* adjustedPoint) {
    return adjustLocalPointForMirroring_(doc, view, handleInstanceId, inPoint, adjustedPoint);
  }
  AString getObjectCategory(ExternalDataType data, std::int32_t objectKey) {
    return getObjectCategory_(std::move(data), objectKey);
  }

 protected:
  IExternalDataTypeServer() = default;
  virtual Arr<ExternalDataPropertyInfo*> getTypePropertiesNames_() = 0;
  virtual ExternalDataType getNewExternalDataType_(ADocument* doc, AString filePath,
                                                   CoordinationModelLinkOptions linkOptions, Trf* initialTrf) = 0;
  virtual ExternalDataType getNewExternalDataType_(ADocument* doc, AString accountId, AString projectId, AString fileId,
                                                   AString viewName, CoordinationModelLinkOptions linkOptions,
                                                   Trf* initialTrf, AString* message) = 0;
  virtual ExternalDataType getNewExternalDataType_(ADocument* doc, bool isLocal, ExternalDataType* curData) = 0;
  virtual void dataRemoved_(ADocument* doc, ExternalDataType data) = 0;
  virtual void draw_(ADocument* doc, DBView* view, DisplayStyle::Enum displayStyle, ExternalDataType data,
                     ElementId handleInstanceId) = 0;
  virtual Outline getOutline_(ADocument* doc, DBView* view, ExternalDataType data) = 0;
  virtual ExternalDataTypeStatus::Enum getStatus_(ADocument* doc, const ElementId& handleTypeId,
                                                  ExternalDataType data) = 0;
  virtual ExternalDataType* getLatestExternalData_(const ElementId& handleTypeId, ExternalDataType data) = 0;
  virtual void requestUpdateToLatestExternalData_(ADocument* doc, const ElementId& handleTypeId,
                                                  ExternalDataType data) = 0;
  virtual bool updateToLatestExternalData_(ADocument* doc, const ElementId& handleTypeId, ExternalDataType data) = 0;
  virtual void dataUnloaded_(ADocument* doc, const ElementId& handleTypeId, ExternalDataType data) = 0;
  virtual void dataReloaded_(ADocument* doc, const ElementId& handleTypeId, ExternalDataType curData,
                             ExternalDataType newData) = 0;
  virtual Arr<std::int32_t> pickPoint_(ADocument* doc, DBView* view, ExternalDataType data,
                                       const ElementId& handleInstanceId, std::int32_t xCoord, std::int32_t yCoord,
                                       double pickEps) = 0;
  virtual Arr<std::int32_t> pickBox_(ADocument* doc, DBView* view, ExternalDataType data,
                                     const ElementId& handleInstanceId, std::int32_t xCoordMin, std::int32_t yCoordMin,
                                     std::int32_t xCoordMax, std::int32_t yCoordMax) = 0;
  virtual bool overrideGraphicsColor_(ADocument* doc, DBView* view, ExternalDataType data,
                                      const ElementId& handleInstanceId, Arr<std::int32_t> objectIds,
                                      const AColor& color) = 0;
  virtual Arr<ExternalDataPropertyInfo*> getAllParameters_(ExternalDataType data) = 0;
  virtual bool resetGraphicsColorOverride_(ADocument* doc, DBView* view, ExternalDataType data,
                                           const ElementId& handleInstanceId, Arr<std::int32_t> objectIds) = 0;
  virtual bool selected_(bool isSelected, ADocument* doc, ExternalDataType data, ElementId handleInstanceId,
                         Arr<std::int32_t> objectIds) = 0;
  virtual bool preselected_(bool isPreselected, ADocument* doc, DBView* view, ExternalDataType data,
                            ElementId handleInstanceId, std::int32_t objectId) = 0;
  virtual Arr<ExternalDataPropertyInfo*> getObjectParameters_(ExternalDataType data, std::int32_t objectKey) = 0;
  virtual AString getParameterValue_(ExternalDataType data, std::int32_t objectKey, AString paramCategory,
                                     AString paramInternalName) = 0;
  virtual AString getExternalObjectId_(ExternalDataType data, std::int32_t objectKey) = 0;
  virtual AString getExternalObjectOriginalId_(ExternalDataType data, std::int32_t objectKey) = 0;
  virtual std::int32_t getObjectKey_(ExternalDataType data, AString externalObjectId) = 0;
  virtual void updateOnDocumentOpened_(ADocument* doc) = 0;
  virtual ExternalDataType* createExternalDataTypeFromSourceId_(ADocument* doc, const AString& sourceId) = 0;
  virtual AString getTopicId_() = 0;
  virtual bool adjustLocalPointForMirroring_(ADocument* doc, DBView* view, ElementId handleInstanceId, XYZ inPoint,
                                             XYZ* adjustedPoint) = 0;
  virtual AString getObjectCategory_(ExternalDataType data, std::int32_t objectKey) = 0;
};

// A server that shows the management window of its external data.
class IExternalUIServer : public IExternalServer {
 public:
  void showExternalDataManagementWindow(ADocument* doc, const GUIDvalue& serverId, void* hWnd) {
    showExternalDataManagementWindow_(doc, serverId, hWnd);
  }

 protected:
  IExternalUIServer() = default;
  virtual void showExternalDataManagementWindow_(ADocument* doc, const GUIDvalue& serverId, void* hWnd) = 0;
};

// A reference to one object inside an instance of external data: the instance's handle id and the object's key.
class ExternalObjectPick : public Pick {
  TESSARY_NATIVE_CLASS(ExternalObjectPick, Pick)

 public:
  ExternalObjectPick(ElementId handleInstanceId, std::int32_t objectKey) noexcept
      : Pick(handleInstanceId), objectKey_(objectKey) {}
  std::int32_t getObjectKey() const noexcept { return objectKey_; }

 private:
  std::int32_t objectKey_;
};

class ExternalDataTypeManager {
 public:
  ExternalDataTypeManager() = delete;

  // A new type and one instance of it, for data whose id and server it reads from edt. A null id is replaced by a
  // fresh one, in edt itself. Returns the instance's handle id.
  static ElementId addLink(ADocument* doc, ExternalDataType* edt);
  // The instance goes; its type stays.
  static void removeLink(ADocument* doc, ElementId handleId);
  // The type and its instances go, and the server hears dataRemoved.
  static void removeLinkType(ADocument* doc, ElementId handleTypeId);
  // Replaces the type's data with what the server reports as latest; false when it reports none.
  static bool updateLinkToLatestExternalData(ADocument* doc, ElementId handleTypeId);
  static void unloadLink(ADocument* doc, ElementId handleTypeId);
  // Loads the type again; with bChangeSource the server is first asked for new data from the current.
  static void reloadLink(ADocument* doc, ElementId handleTypeId, bool bChangeSource);
  // Asks the server to prepare an update, which endUpdateLinkToLatestExternalData then takes in.
  static void beginUpdateLinkToLatestExternalData(ADocument* doc, ElementId handleTypeId);
  // False without a begun update. The type takes edt's data; edt gets the type's id and server id.
  static bool endUpdateLinkToLatestExternalData(ADocument* doc, ElementId handleTypeId, ExternalDataType* edt);
  // Each instance's data, by handle id; the null GUID lists every server's.
  static crs::Map<ElementId, ExternalDataType> getExternalDataTypeInstances(ADocument* doc, GUIDvalue serverId);
  // Every type gets each property its server names, with an empty value where it had none.
  static void fixExternalParameters(ADocument* doc);
  // The server of that id among the servers of the registered services, or null.
  static IExternalDataTypeServer* getExternalDataTypeServer(GUIDvalue serverId);
  // The type takes edt's data; edt gets the type's id and server id.
  static void updateExternalDataTypeForLink(ADocument* doc, ElementId handleTypeId, ExternalDataType* edt);
  // The original id of the external object a pick points at; empty for a pick of no external object.
  static AString getOriginalExternalId(ADocument* doc, const Pick& pick);
  // itemId is the decimal handle id of an instance. Empty when there is no such instance or object.
  static Owner<Pick> getReferenceOfExternalObject(ADocument* doc, AString originalExternalId, AString itemId);
  static crs_impl::Set<ElementId> getInstancesOfExternalDataType(ADocument* doc, const ExternalDataType& edt);
  static crs::Map<ElementId, ExternalDataType> getExternalDataTypes(ADocument* doc, GUIDvalue serverId);
  // The document's own data of the type, or null.
  static ExternalDataType* getExternalDataType(ADocument* doc, ElementId typeId);
  static bool isPrimaryProcess() noexcept;
  // For the host: whether this process is the one that owns the external data.
  static void setPrimaryProcess(bool primary) noexcept;
  // Asks the server for new data, as the add-link command does, and adds it as a link; the instance's handle id.
  static ElementId onAddLink_Click(ADocument* doc, GUIDvalue serverId, bool isLocal);
  // Adds newEdt, stamped with the server id, as a type; an existing type of the same data id gets a new instance
  // when automaticallyAddNewInstanceIfTypeAlreadyExists, and is returned unchanged otherwise. Returns the type's
  // handle id.
  static ElementId addExternalDataType(ADocument* doc, GUIDvalue serverId, ExternalDataType newEdt,
                                       bool automaticallyAddNewInstanceIfTypeAlreadyExists);
  // Loads the type again, from newEdt when given, else (with bChangeSource) from what the server gives for the
  // current data. False when the type is loaded and nothing new is asked for.
  static bool reloadExternalDataType(ADocument* doc, ElementId handleTypeId, bool bChangeSource,
                                     ExternalDataType* newEdt);
  // False when the type is unloaded already.
  static bool unloadExternalDataType(ADocument* doc, ElementId handleTypeId);
  // Whether the type is loaded.
  static bool isLoaded(ADocument* doc, ElementId handleTypeId);
};

}  // namespace Norvale::Tessary::Native
