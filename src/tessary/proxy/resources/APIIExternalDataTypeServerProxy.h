// External data type servers: add-in servers that bring externally kept data into documents as types and
// instances, and that draw, pick, colour and describe its objects for the external data manager.
//
//   class SiteModels : public IExternalDataTypeServerBase { ... };
//   service->AddServer(gcnew<SiteModels>());   // the manager reaches it by its server id from now on
//
// What the server receives: documents and views are borrowed (they read as dead once native code lets them go);
// data types, link options and transforms are copies it may keep. What it returns: data types that native code
// takes by value are copied, and a null one fails the call. Data types, property infos and lists of them that
// native code takes by address stay the add-in's own: the bridge keeps what a slot returned alive until the same
// slot returns again or the bridge goes, so native code may read them until then, whatever the add-in drops.
#pragma once

#include <cstdint>

#include "tessary/proxy/model/WorksharingFamily.h"
#include "tessary/proxy/resources/APIExternalDataTypeProxy.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/proxy/services/APIServiceNeighbourProxies.h"
#include "tessary/proxy/values/APIBoundingBoxProxies.h"

namespace Norvale::Tessary::Proxy {

using PropertyInfoList = System::IList<Ref<ExternalDataPropertyInfoProxy>>;
using ObjectIdList = System::IList<int32_t>;

class IExternalDataTypeServerBase : public virtual IExternalServerBase {
 public:
  using ManagedBase = IExternalServerBase;
  using Doc = Ref<DocumentProxy>;
  using View = Ref<ViewProxy>;
  using Data = Ref<ExternalDataTypeProxy>;
  using Id = Ref<ElementIdProxy>;

  virtual Ref<PropertyInfoList> GetTypePropertiesNames() = 0;
  virtual Data GetNewExternalDataType(Doc doc, String filePath, Ref<CoordinationModelLinkOptionsProxy> linkOptions,
                                      Ref<TransformProxy> initialTrf) = 0;
  virtual Data GetNewExternalDataType(Doc doc, String accountId, String projectId, String fileId, String viewName,
                                      Ref<CoordinationModelLinkOptionsProxy> linkOptions,
                                      Ref<TransformProxy> initialTrf, String& exceptionMessage) = 0;
  virtual Data GetNewExternalDataType(Doc doc, bool isLocal, Data curData) = 0;
  virtual void DataRemoved(Doc doc, Data data) = 0;
  virtual void Draw(Doc doc, View view, DisplayStyleProxy displayStyle, Data data, Id handleInstanceId) = 0;
  virtual Ref<OutlineProxy> GetOutline(Doc doc, View view, Data data) = 0;
  virtual ExternalDataTypeStatusProxy GetStatus(Doc doc, Id handleTypeId, Data data) = 0;
  virtual Data GetLatestExternalData(Id handleTypeId, Data data) = 0;
  virtual void RequestUpdateToLatestExternalData(Doc doc, Id handleTypeId, Data data) = 0;
  virtual bool UpdateToLatestExternalData(Doc doc, Id handleTypeId, Data data) = 0;
  virtual void DataUnloaded(Doc doc, Id handleTypeId, Data data) = 0;
  virtual void DataReloaded(Doc doc, Id handleTypeId, Data curData, Data newData) = 0;
  virtual Ref<ObjectIdList> PickPoint(Doc doc, View view, Data data, Id handleInstanceId, int32_t xCoord,
                                      int32_t yCoord, double pickEps) = 0;
  virtual Ref<ObjectIdList> PickBox(Doc doc, View view, Data data, Id handleInstanceId, int32_t xCoordMin,
                                    int32_t yCoordMin, int32_t xCoordMax, int32_t yCoordMax) = 0;
  virtual bool OverrideGraphicsColor(Doc doc, View view, Data data, Id handleInstanceId, Ref<ObjectIdList> objectIds,
                                     Ref<ColorProxy> color) = 0;
  virtual Ref<PropertyInfoList> GetAllParameters(Data data) = 0;
  virtual bool ResetGraphicsColorOverride(Doc doc, View view, Data data, Id handleInstanceId,
                                          Ref<ObjectIdList> objectIds) = 0;
  virtual bool Selected(bool selected, Doc doc, Data data, Id handleInstanceId, Ref<ObjectIdList> objectIds) = 0;
  virtual bool Preselected(bool preselected, Doc doc, View view, Data data, Id handleInstanceId, int32_t objectId) = 0;
  virtual Ref<PropertyInfoList> GetObjectParameters(Data data, int32_t objectKey) = 0;
  virtual String GetParameterValue(Data data, int32_t objectKey, String paramCategory, String paramInternalName) = 0;
  virtual String GetExternalObjectId(Data data, int32_t objectKey) = 0;
  virtual String GetExternalObjectOriginalId(Data data, int32_t objectKey) = 0;
  virtual int32_t GetObjectKey(Data data, String externalObjectId) = 0;
  virtual void UpdateOnDocumentOpened(Doc doc) = 0;
  virtual Data CreateExternalDataTypeFromSourceId(Doc doc, String sourceId) = 0;
  virtual String GetObjectCategory(Data data, int32_t objectKey) = 0;
  virtual String GetTopicId() = 0;
  virtual bool AdjustLocalPointForMirroring(Doc doc, View view, Id handleInstanceId, Ref<XYZProxy> inPoint,
                                            Ref<XYZProxy>& adjustedPoint) = 0;
};

class IExternalDataTypeServerNativeWrapper
    : public DerivedProxy<IExternalDataTypeServerNativeWrapper, Native::IExternalDataTypeServer,
                          IExternalServerNativeWrapper>,
      public virtual IExternalDataTypeServerBase {
  TESSARY_PROXY_CLASS("DB", IExternalDataTypeServerNativeWrapper, IExternalDataTypeServer)

 public:
  using DerivedProxy::DerivedProxy;
  Ref<PropertyInfoList> GetTypePropertiesNames() override;
  Data GetNewExternalDataType(Doc doc, String filePath, Ref<CoordinationModelLinkOptionsProxy> linkOptions,
                              Ref<TransformProxy> initialTrf) override;
  Data GetNewExternalDataType(Doc doc, String accountId, String projectId, String fileId, String viewName,
                              Ref<CoordinationModelLinkOptionsProxy> linkOptions, Ref<TransformProxy> initialTrf,
                              String& exceptionMessage) override;
  Data GetNewExternalDataType(Doc doc, bool isLocal, Data curData) override;
  void DataRemoved(Doc doc, Data data) override;
  void Draw(Doc doc, View view, DisplayStyleProxy displayStyle, Data data, Id handleInstanceId) override;
  Ref<OutlineProxy> GetOutline(Doc doc, View view, Data data) override;
  ExternalDataTypeStatusProxy GetStatus(Doc doc, Id handleTypeId, Data data) override;
  Data GetLatestExternalData(Id handleTypeId, Data data) override;
  void RequestUpdateToLatestExternalData(Doc doc, Id handleTypeId, Data data) override;
  bool UpdateToLatestExternalData(Doc doc, Id handleTypeId, Data data) override;
  void DataUnloaded(Doc doc, Id handleTypeId, Data data) override;
  void DataReloaded(Doc doc, Id handleTypeId, Data curData, Data newData) override;
  Ref<ObjectIdList> PickPoint(Doc doc, View view, Data data, Id handleInstanceId, int32_t xCoord, int32_t yCoord,
                              double pickEps) override;
  Ref<ObjectIdList> PickBox(Doc doc, View view, Data data, Id handleInstanceId, int32_t xCoordMin, int32_t yCoordMin,
                            int32_t xCoordMax, int32_t yCoordMax) override;
  bool OverrideGraphicsColor(Doc doc, View view, Data data, Id handleInstanceId, Ref<ObjectIdList> objectIds,
                             Ref<ColorProxy> color) override;
  Ref<PropertyInfoList> GetAllParameters(Data data) override;
  bool ResetGraphicsColorOverride(Doc doc, View view, Data data, Id handleInstanceId,
                                  Ref<ObjectIdList> objectIds) override;
  bool Selected(bool selected, Doc doc, Data data, Id handleInstanceId, Ref<ObjectIdList> objectIds) override;
  bool Preselected(bool preselected, Doc doc, View view, Data data, Id handleInstanceId, int32_t objectId) override;
  Ref<PropertyInfoList> GetObjectParameters(Data data, int32_t objectKey) override;
  String GetParameterValue(Data data, int32_t objectKey, String paramCategory, String paramInternalName) override;
  String GetExternalObjectId(Data data, int32_t objectKey) override;
  String GetExternalObjectOriginalId(Data data, int32_t objectKey) override;
  int32_t GetObjectKey(Data data, String externalObjectId) override;
  void UpdateOnDocumentOpened(Doc doc) override;
  Data CreateExternalDataTypeFromSourceId(Doc doc, String sourceId) override;
  String GetObjectCategory(Data data, int32_t objectKey) override;
  String GetTopicId() override;
  bool AdjustLocalPointForMirroring(Doc doc, View view, Id handleInstanceId, Ref<XYZProxy> inPoint,
                                    Ref<XYZProxy>& adjustedPoint) override;
};

class IExternalDataTypeServerBridge
    : public ServerBridgeOf<IExternalDataTypeServerBridge, Native::IExternalDataTypeServer, IExternalDataTypeServerBase,
                            IExternalDataTypeServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IExternalDataTypeServer)

  using Base = IExternalDataTypeServerBase;
  using Doc = Native::ADocument*;
  using View = Native::DBView*;
  using Data = Native::ExternalDataType;
  using Id = Native::ElementId;
  using Options = Native::CoordinationModelLinkOptions;
  using Infos = Native::Arr<Native::ExternalDataPropertyInfo*>;
  using Ints = Native::Arr<int32_t>;
  using Text = Native::AString;
  // The three forms of GetNewExternalDataType, told apart by what follows the document.
  template <class... P>
  using Form = Ref<ExternalDataTypeProxy> (Base::*)(Ref<DocumentProxy>, P...);

  Infos getTypePropertiesNames_() override {
    return slot(__PRETTY_FUNCTION__).call<Infos>(&Base::GetTypePropertiesNames);
  }
  Data getNewExternalDataType_(Doc doc, Text filePath, Options linkOptions, Native::Trf* initialTrf) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Data>(static_cast<Form<String, Ref<CoordinationModelLinkOptionsProxy>, Ref<TransformProxy>>>(
                        &Base::GetNewExternalDataType),
                    doc, filePath, linkOptions, initialTrf);
  }
  Data getNewExternalDataType_(Doc doc, Text accountId, Text projectId, Text fileId, Text viewName, Options linkOptions,
                               Native::Trf* initialTrf, Text* message) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Data>(static_cast<Form<String, String, String, String, Ref<CoordinationModelLinkOptionsProxy>,
                                     Ref<TransformProxy>, String&>>(&Base::GetNewExternalDataType),
                    doc, accountId, projectId, fileId, viewName, linkOptions, initialTrf,
                    toPublicIfGiven("exceptionMessage_toPublic", message));
  }
  Data getNewExternalDataType_(Doc doc, bool isLocal, Data* curData) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Data>(static_cast<Form<bool, Ref<ExternalDataTypeProxy>>>(&Base::GetNewExternalDataType), doc, isLocal,
                    curData);
  }
  void dataRemoved_(Doc doc, Data data) override { slot(__PRETTY_FUNCTION__).call(&Base::DataRemoved, doc, data); }
  void draw_(Doc doc, View view, Native::DisplayStyle::Enum displayStyle, Data data, Id handleInstanceId) override {
    slot(__PRETTY_FUNCTION__).call(&Base::Draw, doc, view, displayStyle, data, handleInstanceId);
  }
  Native::Outline getOutline_(Doc doc, View view, Data data) override {
    return slot(__PRETTY_FUNCTION__).call<Native::Outline>(&Base::GetOutline, doc, view, data);
  }
  Native::ExternalDataTypeStatus::Enum getStatus_(Doc doc, const Id& handleTypeId, Data data) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::ExternalDataTypeStatus::Enum>(&Base::GetStatus, doc, handleTypeId, data);
  }
  Data* getLatestExternalData_(const Id& handleTypeId, Data data) override {
    return slot(__PRETTY_FUNCTION__).call<Data*>(&Base::GetLatestExternalData, handleTypeId, data);
  }
  void requestUpdateToLatestExternalData_(Doc doc, const Id& handleTypeId, Data data) override {
    slot(__PRETTY_FUNCTION__).call(&Base::RequestUpdateToLatestExternalData, doc, handleTypeId, data);
  }
  bool updateToLatestExternalData_(Doc doc, const Id& handleTypeId, Data data) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::UpdateToLatestExternalData, doc, handleTypeId, data);
  }
  void dataUnloaded_(Doc doc, const Id& handleTypeId, Data data) override {
    slot(__PRETTY_FUNCTION__).call(&Base::DataUnloaded, doc, handleTypeId, data);
  }
  void dataReloaded_(Doc doc, const Id& handleTypeId, Data curData, Data newData) override {
    slot(__PRETTY_FUNCTION__).call(&Base::DataReloaded, doc, handleTypeId, curData, newData);
  }
  Ints pickPoint_(Doc doc, View view, Data data, const Id& handleInstanceId, int32_t xCoord, int32_t yCoord,
                  double pickEps) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Ints>(&Base::PickPoint, doc, view, data, handleInstanceId, xCoord, yCoord, pickEps);
  }
  Ints pickBox_(Doc doc, View view, Data data, const Id& handleInstanceId, int32_t xCoordMin, int32_t yCoordMin,
                int32_t xCoordMax, int32_t yCoordMax) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Ints>(&Base::PickBox, doc, view, data, handleInstanceId, xCoordMin, yCoordMin, xCoordMax, yCoordMax);
  }
  bool overrideGraphicsColor_(Doc doc, View view, Data data, const Id& handleInstanceId, Ints objectIds,
                              const Native::AColor& color) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::OverrideGraphicsColor, doc, view, data, handleInstanceId, objectIds, color);
  }
  Infos getAllParameters_(Data data) override {
    return slot(__PRETTY_FUNCTION__).call<Infos>(&Base::GetAllParameters, data);
  }
  bool resetGraphicsColorOverride_(Doc doc, View view, Data data, const Id& handleInstanceId, Ints objectIds) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::ResetGraphicsColorOverride, doc, view, data, handleInstanceId, objectIds);
  }
  bool selected_(bool isSelected, Doc doc, Data data, Id handleInstanceId, Ints objectIds) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::Selected, isSelected, doc, data, handleInstanceId, objectIds);
  }
  bool preselected_(bool isPreselected, Doc doc, View view, Data data, Id handleInstanceId, int32_t objectId) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::Preselected, isPreselected, doc, view, data, handleInstanceId, objectId);
  }
  Infos getObjectParameters_(Data data, int32_t objectKey) override {
    return slot(__PRETTY_FUNCTION__).call<Infos>(&Base::GetObjectParameters, data, objectKey);
  }
  Text getParameterValue_(Data data, int32_t objectKey, Text paramCategory, Text paramInternalName) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Text>(&Base::GetParameterValue, data, objectKey, paramCategory, paramInternalName);
  }
  Text getExternalObjectId_(Data data, int32_t objectKey) override {
    return slot(__PRETTY_FUNCTION__).call<Text>(&Base::GetExternalObjectId, data, objectKey);
  }
  Text getExternalObjectOriginalId_(Data data, int32_t objectKey) override {
    return slot(__PRETTY_FUNCTION__).call<Text>(&Base::GetExternalObjectOriginalId, data, objectKey);
  }
  int32_t getObjectKey_(Data data, Text externalObjectId) override {
    return slot(__PRETTY_FUNCTION__).call<int32_t>(&Base::GetObjectKey, data, externalObjectId);
  }
  void updateOnDocumentOpened_(Doc doc) override { slot(__PRETTY_FUNCTION__).call(&Base::UpdateOnDocumentOpened, doc); }
  Data* createExternalDataTypeFromSourceId_(Doc doc, const Text& sourceId) override {
    return slot(__PRETTY_FUNCTION__).call<Data*>(&Base::CreateExternalDataTypeFromSourceId, doc, sourceId);
  }
  Text getTopicId_() override { return slot(__PRETTY_FUNCTION__).call<Text>(&Base::GetTopicId); }
  bool adjustLocalPointForMirroring_(Doc doc, View view, Id handleInstanceId, Native::XYZ inPoint,
                                     Native::XYZ* adjustedPoint) override {
    return slot(__PRETTY_FUNCTION__)
        .call<bool>(&Base::AdjustLocalPointForMirroring, doc, view, handleInstanceId, inPoint,
                    toPublicIfGiven("adjustedPoint_toPublic", adjustedPoint));
  }
  Text getObjectCategory_(Data data, int32_t objectKey) override {
    return slot(__PRETTY_FUNCTION__).call<Text>(&Base::GetObjectCategory, data, objectKey);
  }
};

TESSARY_INTERFACE_CONVERTER(IExternalDataTypeServer)

}  // namespace Norvale::Tessary::Proxy
