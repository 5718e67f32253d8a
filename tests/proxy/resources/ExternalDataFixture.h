// A document with an add-in external data server registered under a service of its own, for the external data
// tests. The server writes down each call with its arguments as text and answers with what a test set.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "proxy/model/ModelFixture.h"
#include "support/AcceptingService.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIViewProxy.h"
#include "tessary/proxy/resources/ExternalData.h"
#include "tessary/proxy/services/Services.h"

namespace ExternalDataTesting {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Guid;
using System::Ref;
using System::String;
using Data = Ref<P::ExternalDataTypeProxy>;
using Doc = Ref<P::DocumentProxy>;
using View = Ref<P::ViewProxy>;
using Id = Ref<P::ElementIdProxy>;

// Every test registers a service and servers of its own: the registry lives as long as the process.
inline Guid freshGuid() {
  static uint8_t next = 0;
  return Guid(0xDA7A5E, 0, 0, 0, 0, 0, 0, 0, 0, 0, ++next);
}
inline N::GUIDvalue native(const Guid& guid) {
  N::GUIDvalue value;
  P::APIGUIDvalueProxyTypeConverter::ManagedToNative(guid, value, nullptr);
  return value;
}

inline Data dataNamed(const char* name, Guid id = Guid()) {
  auto data = gcnew<P::ExternalDataTypeProxy>(id, Guid(), gcnew<System::Dictionary<String, String>>());
  data->set_DisplayName(name);
  return data;
}
inline Ref<P::ExternalDataPropertyInfoProxy> infoKeyed(const char* key) {
  auto info = gcnew<P::ExternalDataPropertyInfoProxy>();
  info->set_KeyName(key);
  return info;
}
template <class T>
Ref<System::List<T>> listOf(std::initializer_list<T> items) {
  return gcnew<System::List<T>>(items);
}

inline String numbered(const char* prefix, int32_t n) { return String(std::string_view(prefix + std::to_string(n))); }
inline std::string text(const String& s) { return s.IsNull() ? "null" : "'" + s.toUtf8() + "'"; }
inline std::string text(const Data& d) { return d ? d->get_DisplayName().toUtf8() : "null"; }
inline std::string text(const Doc& d) { return d ? d->getNativeObjectAsADocument()->getTitle().toUtf8() : "null"; }
inline std::string text(const View& v) { return v ? v->getNativeObjectAsDBView()->getName().toUtf8() : "null"; }
inline std::string text(const Id& id) { return id ? std::to_string(id->get_Value()) : "null"; }
inline std::string text(const Ref<System::IList<int32_t>>& ids) {
  if (!ids) return "null";
  std::string out;
  ids->ForEach([&](int32_t n) { out += (out.empty() ? "" : ",") + std::to_string(n); });
  return "[" + out + "]";
}

class ServiceHolder : public Support::AcceptingService {
 public:
  ServiceHolder() : AcceptingService(freshGuid(), "External data") {}
};

template <class Base>
class ServerOf : public virtual Base {
 public:
  explicit ServerOf(Ref<P::ExternalServiceIdProxy> service) : service(std::move(service)) {}
  Guid GetServerId() override { return id; }
  Ref<P::ExternalServiceIdProxy> GetServiceId() override { return service; }
  String GetName() override { return "Site models"; }
  String GetVendorId() override { return "ACME"; }
  String GetDescription() override { return nullptr; }

  Guid id = freshGuid();
  Ref<P::ExternalServiceIdProxy> service;
  std::vector<std::string> calls;
};

class SiteModels : public ServerOf<P::IExternalDataTypeServerBase> {
 public:
  using ServerOf::ServerOf;
  using Infos = Ref<P::PropertyInfoList>;
  using Ints = Ref<P::ObjectIdList>;

  Infos GetTypePropertiesNames() override {
    if (onPropertiesListed) onPropertiesListed();
    return noted("GetTypePropertiesNames", infos);
  }
  Data GetNewExternalDataType(Doc doc, String filePath, Ref<P::CoordinationModelLinkOptionsProxy> linkOptions,
                              Ref<P::TransformProxy> initialTrf) override {
    options = linkOptions;
    transform = initialTrf;
    return noted("New file " + text(doc) + " " + text(filePath) + (initialTrf ? " trf" : " null"), answer);
  }
  Data GetNewExternalDataType(Doc doc, String accountId, String projectId, String fileId, String viewName,
                              Ref<P::CoordinationModelLinkOptionsProxy>, Ref<P::TransformProxy>,
                              String& exceptionMessage) override {
    note("New cloud " + text(doc) + " " + text(accountId) + " " + text(projectId) + " " + text(fileId) + " " +
         text(viewName) + " " + text(exceptionMessage));
    exceptionMessage = message;
    return answer;
  }
  Data GetNewExternalDataType(Doc doc, bool isLocal, Data curData) override {
    return noted("New from " + text(doc) + " " + (isLocal ? "local " : "remote ") + text(keep(curData)), answer);
  }
  void DataRemoved(Doc doc, Data data) override { note("DataRemoved " + text(doc) + " " + text(keep(data))); }
  void Draw(Doc doc, View view, P::DisplayStyleProxy displayStyle, Data data, Id handleInstanceId) override {
    document = doc;
    this->view = view;
    note("Draw " + text(doc) + " " + text(view) + " " + std::to_string(int(displayStyle)) + " " + text(keep(data)) +
         " " + text(handleInstanceId));
  }
  Ref<P::OutlineProxy> GetOutline(Doc doc, View view, Data data) override {
    return noted("GetOutline " + text(doc) + " " + text(view) + " " + text(data), outline);
  }
  P::ExternalDataTypeStatusProxy GetStatus(Doc, Id handleTypeId, Data data) override {
    note("GetStatus " + text(handleTypeId) + " " + text(data));
    return P::ExternalDataTypeStatusProxy::NotFound;
  }
  Data GetLatestExternalData(Id handleTypeId, Data data) override {
    return noted("GetLatest " + text(handleTypeId) + " " + text(data), answer);
  }
  void RequestUpdateToLatestExternalData(Doc, Id handleTypeId, Data data) override {
    note("RequestUpdate " + text(handleTypeId) + " " + text(data));
  }
  bool UpdateToLatestExternalData(Doc, Id handleTypeId, Data) override {
    return noted("Update " + text(handleTypeId), true);
  }
  void DataUnloaded(Doc, Id handleTypeId, Data data) override {
    note("DataUnloaded " + text(handleTypeId) + " " + text(keep(data)));
    if (onUnloaded) onUnloaded();
  }
  void DataReloaded(Doc, Id handleTypeId, Data curData, Data newData) override {
    note("DataReloaded " + text(handleTypeId) + " " + text(curData) + " " + text(newData));
  }
  Ints PickPoint(Doc, View, Data, Id handleInstanceId, int32_t xCoord, int32_t yCoord, double pickEps) override {
    note("PickPoint " + text(handleInstanceId) + " " + std::to_string(xCoord) + " " + std::to_string(yCoord) + " " +
         std::to_string(pickEps));
    return picks;
  }
  Ints PickBox(Doc, View, Data, Id, int32_t xCoordMin, int32_t yCoordMin, int32_t xCoordMax,
               int32_t yCoordMax) override {
    note("PickBox " + std::to_string(xCoordMin) + " " + std::to_string(yCoordMin) + " " + std::to_string(xCoordMax) +
         " " + std::to_string(yCoordMax));
    return picks;
  }
  bool OverrideGraphicsColor(Doc, View, Data, Id, Ints objectIds, Ref<P::ColorProxy> color) override {
    return noted("Override " + text(objectIds) + " " + std::to_string(color->getAColor()), true);
  }
  Infos GetAllParameters(Data data) override { return noted("GetAllParameters " + text(data), infos); }
  bool ResetGraphicsColorOverride(Doc, View, Data, Id, Ints objectIds) override {
    return noted("Reset " + text(objectIds), false);
  }
  bool Selected(bool selected, Doc, Data, Id handleInstanceId, Ints objectIds) override {
    return noted(std::string("Selected ") + (selected ? "t " : "f ") + text(handleInstanceId) + " " + text(objectIds),
                 selected);
  }
  bool Preselected(bool preselected, Doc, View view, Data, Id, int32_t objectId) override {
    note(std::string("Preselected ") + (preselected ? "t " : "f ") + text(view) + " " + std::to_string(objectId));
    return !preselected;
  }
  Infos GetObjectParameters(Data, int32_t objectKey) override {
    return noted("GetObjectParameters " + std::to_string(objectKey), infos);
  }
  String GetParameterValue(Data, int32_t objectKey, String paramCategory, String paramInternalName) override {
    note("GetParameterValue " + std::to_string(objectKey) + " " + text(paramCategory) + " " + text(paramInternalName));
    return value;
  }
  String GetExternalObjectId(Data, int32_t objectKey) override { return numbered("ext-", objectKey); }
  String GetExternalObjectOriginalId(Data, int32_t objectKey) override { return numbered("orig-", objectKey); }
  int32_t GetObjectKey(Data, String externalObjectId) override {
    note("GetObjectKey " + text(externalObjectId));
    return externalObjectId == "wall-7" ? 7 : -1;
  }
  void UpdateOnDocumentOpened(Doc doc) override { note("Opened " + text(doc)); }
  Data CreateExternalDataTypeFromSourceId(Doc, String sourceId) override {
    return noted("FromSource " + text(sourceId), answer);
  }
  String GetObjectCategory(Data, int32_t objectKey) override { return numbered("category-", objectKey); }
  String GetTopicId() override { return value; }
  bool AdjustLocalPointForMirroring(Doc, View, Id, Ref<P::XYZProxy> inPoint, Ref<P::XYZProxy>& adjustedPoint) override {
    note("Adjust " + std::to_string(int(inPoint->get_X())));
    adjustedPoint = adjusted;
    return true;
  }

  void note(std::string call) { calls.push_back(std::move(call)); }
  template <class V>
  V noted(std::string call, V result) {
    note(std::move(call));
    return result;
  }
  Data keep(Data data) {
    received.push_back(data);
    return data;
  }

  std::function<void()> onUnloaded;
  std::function<void()> onPropertiesListed;
  Data answer;
  Infos infos;
  Ints picks;
  Ref<P::OutlineProxy> outline;
  String message;
  String value;
  Ref<P::XYZProxy> adjusted;
  std::vector<Data> received;
  Ref<P::CoordinationModelLinkOptionsProxy> options;
  Ref<P::TransformProxy> transform;
  Doc document;
  View view;
};

class ExternalDataTest : public ::testing::Test {
 protected:
  ExternalDataTest() {
    document = app.createDocument(N::AString(L"Tower"));
    doc = P::documentProxyOf(document);
    P::ExternalServiceRegistryProxy::RegisterService(holder, nullptr);
    P::ExternalServiceRegistryProxy::GetService(holder->id)->AddServer(server);
    bridge = N::ExternalDataTypeManager::getExternalDataTypeServer(native(server->id));
  }

  N::DBView* newView(const wchar_t* name) {
    N::Transaction transaction(document, N::AString(L"View"));
    transaction.start();
    N::DBView* view = document->newElement<N::DBView>(N::AString(name));
    transaction.commit();
    return view;
  }
  std::string lastCall() const { return server->calls.empty() ? "none" : server->calls.back(); }

  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::IncrementAPICallDepth insideTheAPI;
  N::ADocument* document = nullptr;
  Doc doc;
  Ref<ServiceHolder> holder = gcnew<ServiceHolder>();
  Ref<SiteModels> server = gcnew<SiteModels>(holder->id);
  N::IExternalDataTypeServer* bridge = nullptr;  // the service owns it
};

using ModelTests::caught;

}  // namespace ExternalDataTesting
