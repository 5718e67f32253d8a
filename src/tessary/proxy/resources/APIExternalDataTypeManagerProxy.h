// The external data of documents, managed through the servers that bring it in.
//
//   Ref<ElementIdProxy> typeId = ExternalDataTypeManagerProxy::AddExternalDataType(document, serverGuid, data, true);
//   auto types = ExternalDataTypeManagerProxy::GetExternalDataTypes(document, serverGuid);   // copies, by id
//   ExternalDataTypeManagerProxy::UnloadExternalDataType(document, typeId);
//
// Data types come back as copies that the caller owns. AddLink, EndUpdateLinkToLatestExternalData,
// UpdateExternalDataTypeForLink and ReloadExternalDataType hand native code the proxy's own data, so whatever
// native code changes in it shows through the proxy afterwards; AddExternalDataType hands over a copy.
#pragma once

#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/resources/APIIExternalDataTypeServerProxy.h"
#include "tessary/proxy/values/APIReferenceProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/HashSet.h"

namespace Norvale::Tessary::Proxy {

class ExternalDataTypeManagerProxy final {
 public:
  using Doc = Ref<DocumentProxy>;
  using Id = Ref<ElementIdProxy>;
  using Data = Ref<ExternalDataTypeProxy>;
  using DataById = System::IDictionary<Id, Data>;

  ExternalDataTypeManagerProxy() = delete;

  static Id AddLink(Doc doc, Data edt);
  static void RemoveLink(Doc doc, Id handleId);
  static void RemoveLinkType(Doc doc, Id handleTypeId);
  static bool UpdateLinkToLatestExternalData(Doc doc, Id handleTypeId);
  static void UnloadLink(Doc doc, Id handleTypeId);
  static void ReloadLink(Doc doc, Id handleTypeId, bool bChangeSource);
  static void BeginUpdateLinkToLatestExternalData(Doc doc, Id handleTypeId);
  static bool EndUpdateLinkToLatestExternalData(Doc doc, Id handleTypeId, Data edt);
  static Ref<DataById> GetExternalDataTypeInstances(Doc doc, System::Guid serverId);
  static void FixExternalParameters(Doc doc);
  static Ref<IExternalDataTypeServerBase> GetExternalDataTypeServer(System::Guid id);
  static void UpdateExternalDataTypeForLink(Doc doc, Id handleTypeId, Data edt);
  static String GetOriginalExternalId(Doc doc, Ref<ReferenceProxy> pick);
  static Ref<ReferenceProxy> GetReferenceOfExternalObject(Doc doc, String originalExternalId, String itemId);
  static Ref<System::ISet<Id>> GetInstancesOfExternalDataType(Doc doc, Data edt);
  static Ref<DataById> GetExternalDataTypes(Doc doc, System::Guid serverId);
  static Data GetExternalDataType(Doc doc, Id typeId);
  static bool IsPrimaryProcess();
  static Id OnAddLink_Click(Doc doc, System::Guid serverId, bool isLocal);
  static Id AddExternalDataType(Doc doc, System::Guid serverId, Data newEdt,
                                bool automaticallyAddNewInstanceIfTypeAlreadyExists);
  static bool ReloadExternalDataType(Doc doc, Id handleTypeId, bool bChangeSource, Data newEdt);
  static bool UnloadExternalDataType(Doc doc, Id handleTypeId);

  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::DB::ExternalDataTypeManagerProxy",
                                       "ExternalDataTypeManager", __FILE__, __LINE__, ""};
};

}  // namespace Norvale::Tessary::Proxy
