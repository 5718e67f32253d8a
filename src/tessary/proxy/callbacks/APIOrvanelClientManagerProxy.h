// The client manager: the external client registers its callback and storage helper with it, asks it for
// graphical and schedule updates and highlights, and keeps per-document temporary graphics overrides. The
// client's data lives in per-document local storage of named repositories, each an ordered store of strings
// that is also its own cursor.
//
//   auto manager = OrvanelClientManagerProxy::GetInstance();            // null when there is none
//   manager->RegisterOrvanelClientCallback(gcnew<Client>());
//   auto repo = GenericRepoLocalStorageProxy::GetGenericRepoLocalStorage(doc)->GetRepoData("links");
//   for (repo->Reset(); repo->HasCurrent(); repo->MoveNext()) use(repo->GetKey(), repo->GetValue());
//
// All three proxies refer to native objects and read dead once those go.
#pragma once

#include "tessary/proxy/callbacks/APIIOrvanelClientCallbackProxy.h"
#include "tessary/proxy/values/APIReferenceProxy.h"
#include "tessary/runtime/Dictionary.h"

namespace Norvale::Tessary::Proxy {

class GenericRepoLocalStorageProxy;

class IGenericRepoHelperBase : public ProxyInterfaceBase {
 public:
  virtual void MergeIntoSelf(Ref<DocumentProxy> doc, Ref<GenericRepoLocalStorageProxy> centralData,
                             Ref<IdSet> toDeleteFromOther) = 0;
  virtual void PrepareForSaveToCentral(Ref<DocumentProxy> doc) = 0;
  virtual void SaveToCentralSucceeded(Ref<DocumentProxy> doc) = 0;
  virtual void SaveToCentralFailed(Ref<DocumentProxy> doc) = 0;
};

class IGenericRepoHelperNativeWrapper
    : public NativeWrapperOf<IGenericRepoHelperNativeWrapper, Native::IGenericRepoHelper, IGenericRepoHelperBase> {
  TESSARY_PROXY_CLASS("DB", IGenericRepoHelperNativeWrapper, IGenericRepoHelper)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  void MergeIntoSelf(Ref<DocumentProxy> doc, Ref<GenericRepoLocalStorageProxy> centralData,
                     Ref<IdSet> toDeleteFromOther) override;
  void PrepareForSaveToCentral(Ref<DocumentProxy> doc) override;
  void SaveToCentralSucceeded(Ref<DocumentProxy> doc) override;
  void SaveToCentralFailed(Ref<DocumentProxy> doc) override;
};

class IGenericRepoHelperBridge : public BridgeOf<IGenericRepoHelperBridge, Native::IGenericRepoHelper,
                                                 IGenericRepoHelperBase, IGenericRepoHelperNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IGenericRepoHelper)

  void mergeIntoSelf_(Native::ADocument* document, Native::AppInfoElementsAssociations* centralData,
                      Native::crs_impl::Set<Native::ElementId> toDeleteFromOther) override {
    slot(__PRETTY_FUNCTION__).call(&IGenericRepoHelperBase::MergeIntoSelf, document, centralData, toDeleteFromOther);
  }
  void prepareForSaveToCentral_(Native::ADocument* document) override {
    slot(__PRETTY_FUNCTION__).call(&IGenericRepoHelperBase::PrepareForSaveToCentral, document);
  }
  void saveToCentralSucceeded_(Native::ADocument* document) override {
    slot(__PRETTY_FUNCTION__).call(&IGenericRepoHelperBase::SaveToCentralSucceeded, document);
  }
  void saveToCentralFailed_(Native::ADocument* document) override {
    slot(__PRETTY_FUNCTION__).call(&IGenericRepoHelperBase::SaveToCentralFailed, document);
  }
};

TESSARY_INTERFACE_CONVERTER(IGenericRepoHelper)

class OrvanelClientManagerProxy : public WeakOrOwnedProxy<OrvanelClientManagerProxy, Native::OrvanelClientManager> {
  TESSARY_PROXY_CLASS("DB", OrvanelClientManagerProxy, OrvanelClientManager)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  static Ref<OrvanelClientManagerProxy> GetInstance();
  Ref<IOrvanelClientCallbackBase> GetOrvanelClientCallback();
  void RegisterOrvanelClientCallback(Ref<IOrvanelClientCallbackBase> callback);
  void DeregisterOrvnelClientCallback();
  void RegisterStorageHelper(Ref<IGenericRepoHelperBase> helper);
  void DeregisterStorageHelper();
  void RequestGraphicalUpdateForElements(Ref<DocumentProxy> doc, Ref<IdSet> idsToUpdate);
  void RequestSchedulesUpdateAfterDocumentOpen(Ref<DocumentProxy> doc);
  void HighlightReferences(Ref<DocumentProxy> doc, Ref<System::IList<Ref<ReferenceProxy>>> references);
  void AssociationsRepoChanged(Ref<DocumentProxy> doc);
  bool HasAnyTemporaryGraphicsOverrides(Ref<DocumentProxy> doc);
  bool HasTemporaryGraphicsOverrides(Ref<DocumentProxy> doc, Ref<ElementIdProxy> elemId);
  void AddTemporaryGraphicsOverrides(Ref<DocumentProxy> doc, Ref<IdSet> elemId);
  void RemoveTemporaryGraphicsOverrides(Ref<DocumentProxy> doc, Ref<IdSet> elemId);
  Ref<IdSet> GetTemporaryGraphicsOverrides(Ref<DocumentProxy> doc);
  void ChangesRequestForElementExecuted(Ref<DocumentProxy> doc, Ref<ElementIdProxy> elemId, String changeType);
};

class GenericRepoProxy;

class GenericRepoLocalStorageProxy
    : public WeakOrOwnedProxy<GenericRepoLocalStorageProxy, Native::AppInfoElementsAssociations> {
  TESSARY_PROXY_CLASS("DB", GenericRepoLocalStorageProxy, AppInfoElementsAssociations)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  static Ref<GenericRepoLocalStorageProxy> GetGenericRepoLocalStorage(Ref<DocumentProxy> doc);
  Ref<GenericRepoProxy> GetRepoData(String repoName);
  void SetRepoData(String repoName, Ref<System::IDictionary<String, String>> repoData);
  void RemoveRepo(String repoName);
  void RegisterUndoInfo(System::Guid undoInfoId);
  void RequestWorkSharingProtectionOfSensitiveData();
};

class GenericRepoProxy : public WeakOrOwnedProxy<GenericRepoProxy, Native::GenericRepo> {
  TESSARY_PROXY_CLASS("DB", GenericRepoProxy, GenericRepo)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  int32_t Count();
  Ref<GenericRepoProxy> GetGenericRepoIterator();
  bool Add(String key, String value);
  bool AddOrUpdate(String key, String value);
  bool Remove(String data);
  bool Find(String key, String& data);
  bool MoveNext();
  bool IsDone();
  void Reset();
  bool HasCurrent();
  String GetKey();
  String GetValue();
};

struct APIOrvanelClientManagerProxyTypeConverter
    : ObjectConverter<OrvanelClientManagerProxy, Native::OrvanelClientManager, NewProxy> {};
struct APIAppInfoElementsAssociationsProxyTypeConverter
    : ObjectConverter<GenericRepoLocalStorageProxy, Native::AppInfoElementsAssociations, Registry> {};
struct APIGenericRepoProxyTypeConverter : ObjectConverter<GenericRepoProxy, Native::GenericRepo, Registry> {};
TESSARY_CONVERTER(OrvanelClientManager, APIOrvanelClientManagerProxyTypeConverter)
TESSARY_CONVERTER(AppInfoElementsAssociations, APIAppInfoElementsAssociationsProxyTypeConverter)
TESSARY_CONVERTER(GenericRepo, APIGenericRepoProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
