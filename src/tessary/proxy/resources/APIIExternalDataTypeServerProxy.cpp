#include "tessary/proxy/resources/APIIExternalDataTypeServerProxy.h"

#include "tessary/proxy/model/APIViewProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IExternalDataTypeServer)

using S = Native::IExternalDataTypeServer;
using W = IExternalDataTypeServerNativeWrapper;
using Doc = W::Doc;
using View = W::View;
using Data = W::Data;
using Id = W::Id;
using Options = Ref<CoordinationModelLinkOptionsProxy>;

Ref<PropertyInfoList> W::GetTypePropertiesNames() { return shell(this).call(&S::getTypePropertiesNames); }
Data W::GetNewExternalDataType(Doc doc, String filePath, Options linkOptions, Ref<TransformProxy> initialTrf) {
  return shell(this).call(
      select<Native::ADocument*, Native::AString, Native::CoordinationModelLinkOptions, Native::Trf*>(
          &S::getNewExternalDataType),
      required("doc", doc), required("filePath", filePath), required("linkOptions", linkOptions),
      optional("initialTrf", initialTrf));
}
Data W::GetNewExternalDataType(Doc doc, String accountId, String projectId, String fileId, String viewName,
                               Options linkOptions, Ref<TransformProxy> initialTrf, String& exceptionMessage) {
  using T = Native::AString;
  return shell(this).call(
      select<Native::ADocument*, T, T, T, T, Native::CoordinationModelLinkOptions, Native::Trf*, T*>(
          &S::getNewExternalDataType),
      required("doc", doc), required("accountId", accountId), required("projectId", projectId),
      required("fileId", fileId), required("viewName", viewName), required("linkOptions", linkOptions),
      optional("initialTrf", initialTrf), out("exceptionMessage", exceptionMessage));
}
Data W::GetNewExternalDataType(Doc doc, bool isLocal, Data curData) {
  return shell(this).call(select<Native::ADocument*, bool, Native::ExternalDataType*>(&S::getNewExternalDataType),
                          required("doc", doc), optional("isLocal", isLocal), optional("curData", curData));
}
void W::DataRemoved(Doc doc, Data data) {
  shell(this).call(&S::dataRemoved, required("doc", doc), required("data", data));
}
void W::Draw(Doc doc, View view, DisplayStyleProxy displayStyle, Data data, Id handleInstanceId) {
  shell(this).call(&S::draw, required("doc", doc), optional("view", view), optional("displayStyle", displayStyle),
                   required("data", data), required("handleInstanceId", handleInstanceId));
}
Ref<OutlineProxy> W::GetOutline(Doc doc, View view, Data data) {
  return shell(this).call(&S::getOutline, required("doc", doc), optional("view", view), required("data", data));
}
ExternalDataTypeStatusProxy W::GetStatus(Doc doc, Id handleTypeId, Data data) {
  return shell(this).call(&S::getStatus, required("doc", doc), required("handleTypeId", handleTypeId),
                          required("data", data));
}
Data W::GetLatestExternalData(Id handleTypeId, Data data) {
  return shell(this).call(&S::getLatestExternalData, required("handleTypeId", handleTypeId), required("data", data));
}
void W::RequestUpdateToLatestExternalData(Doc doc, Id handleTypeId, Data data) {
  shell(this).call(&S::requestUpdateToLatestExternalData, required("doc", doc), required("handleTypeId", handleTypeId),
                   required("data", data));
}
bool W::UpdateToLatestExternalData(Doc doc, Id handleTypeId, Data data) {
  return shell(this).call(&S::updateToLatestExternalData, required("doc", doc), required("handleTypeId", handleTypeId),
                          required("data", data));
}
void W::DataUnloaded(Doc doc, Id handleTypeId, Data data) {
  shell(this).call(&S::dataUnloaded, required("doc", doc), required("handleTypeId", handleTypeId),
                   required("data", data));
}
void W::DataReloaded(Doc doc, Id handleTypeId, Data curData, Data newData) {
  shell(this).call(&S::dataReloaded, required("doc", doc), required("handleTypeId", handleTypeId),
                   required("curData", curData), required("newData", newData));
}
Ref<ObjectIdList> W::PickPoint(Doc doc, View view, Data data, Id handleInstanceId, int32_t xCoord, int32_t yCoord,
                               double pickEps) {
  return shell(this).call(&S::pickPoint, required("doc", doc), optional("view", view), required("data", data),
                          required("handleInstanceId", handleInstanceId), optional("xCoord", xCoord),
                          optional("yCoord", yCoord), optional("pickEps", pickEps));
}
Ref<ObjectIdList> W::PickBox(Doc doc, View view, Data data, Id handleInstanceId, int32_t xCoordMin, int32_t yCoordMin,
                             int32_t xCoordMax, int32_t yCoordMax) {
  return shell(this).call(&S::pickBox, required("doc", doc), optional("view", view), required("data", data),
                          required("handleInstanceId", handleInstanceId), optional("xCoordMin", xCoordMin),
                          optional("yCoordMin", yCoordMin), optional("xCoordMax", xCoordMax),
                          optional("yCoordMax", yCoordMax));
}
bool W::OverrideGraphicsColor(Doc doc, View view, Data data, Id handleInstanceId, Ref<ObjectIdList> objectIds,
                              Ref<ColorProxy> color) {
  return shell(this).call(&S::overrideGraphicsColor, required("doc", doc), optional("view", view),
                          required("data", data), required("handleInstanceId", handleInstanceId),
                          required("objectIds", objectIds), required("color", color));
}
Ref<PropertyInfoList> W::GetAllParameters(Data data) {
  return shell(this).call(&S::getAllParameters, required("data", data));
}
bool W::ResetGraphicsColorOverride(Doc doc, View view, Data data, Id handleInstanceId, Ref<ObjectIdList> objectIds) {
  return shell(this).call(&S::resetGraphicsColorOverride, required("doc", doc), optional("view", view),
                          required("data", data), required("handleInstanceId", handleInstanceId),
                          required("objectIds", objectIds));
}
bool W::Selected(bool selected, Doc doc, Data data, Id handleInstanceId, Ref<ObjectIdList> objectIds) {
  return shell(this).call(&S::selected, optional("selected", selected), required("doc", doc), required("data", data),
                          required("handleInstanceId", handleInstanceId), required("objectIds", objectIds));
}
bool W::Preselected(bool preselected, Doc doc, View view, Data data, Id handleInstanceId, int32_t objectId) {
  return shell(this).call(&S::preselected, optional("preselected", preselected), required("doc", doc),
                          required("view", view), required("data", data),
                          required("handleInstanceId", handleInstanceId), optional("objectId", objectId));
}
Ref<PropertyInfoList> W::GetObjectParameters(Data data, int32_t objectKey) {
  return shell(this).call(&S::getObjectParameters, required("data", data), optional("objectKey", objectKey));
}
String W::GetParameterValue(Data data, int32_t objectKey, String paramCategory, String paramInternalName) {
  return shell(this).call(&S::getParameterValue, required("data", data), optional("objectKey", objectKey),
                          required("paramCategory", paramCategory), required("paramInternalName", paramInternalName));
}
String W::GetExternalObjectId(Data data, int32_t objectKey) {
  return shell(this).call(&S::getExternalObjectId, required("data", data), optional("objectKey", objectKey));
}
String W::GetExternalObjectOriginalId(Data data, int32_t objectKey) {
  return shell(this).call(&S::getExternalObjectOriginalId, required("data", data), optional("objectKey", objectKey));
}
int32_t W::GetObjectKey(Data data, String externalObjectId) {
  return shell(this).call(&S::getObjectKey, required("data", data), required("externalObjectId", externalObjectId));
}
void W::UpdateOnDocumentOpened(Doc doc) { shell(this).call(&S::updateOnDocumentOpened, required("doc", doc)); }
Data W::CreateExternalDataTypeFromSourceId(Doc doc, String sourceId) {
  return shell(this).call(&S::createExternalDataTypeFromSourceId, required("doc", doc), required("sourceId", sourceId));
}
String W::GetObjectCategory(Data data, int32_t objectKey) {
  return shell(this).call(&S::getObjectCategory, required("data", data), optional("objectKey", objectKey));
}
String W::GetTopicId() { return shell(this).call(&S::getTopicId); }
bool W::AdjustLocalPointForMirroring(Doc doc, View view, Id handleInstanceId, Ref<XYZProxy> inPoint,
                                     Ref<XYZProxy>& adjustedPoint) {
  return shell(this).call(&S::adjustLocalPointForMirroring, required("doc", doc), required("view", view),
                          required("handleInstanceId", handleInstanceId), required("inPoint", inPoint),
                          out("adjustedPoint", adjustedPoint));
}

}  // namespace Norvale::Tessary::Proxy
