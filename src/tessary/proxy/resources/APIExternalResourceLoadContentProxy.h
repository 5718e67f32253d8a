// The load of one external resource as a server sees it: the context of the request, the content it fills and
// the load data of a pending request.
//
//   void LoadResource(Guid, Ref<ExternalResourceTypeProxy>, Ref<ExternalResourceReferenceProxy> desired,
//                     Ref<ExternalResourceLoadContextProxy> context,
//                     Ref<ExternalResourceLoadContentProxy> content) override {
//     content->set_Version("4");
//     content->set_LoadStatus(ExternalResourceLoadStatusProxy::Success);
//   }
//
// Contexts and references are the add-in's own copies. Contents and load data are borrowed from native code:
// they read as dead once native code destroys them, normally when the call that lent them returns. A content
// arrives as the proxy of its most derived registered class (a link's or a keyed table's).
#pragma once

#include <cstdint>

#include "tessary/native/database/resources/ExternalResourceLoad.h"
#include "tessary/proxy/model/ModelFamily.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"

namespace Norvale::Tessary::Proxy {

enum class LoadOperationTypeProxy : int32_t { Automatic = 0, Explicit = 1 };
enum class ExternalResourceLoadStatusProxy : int32_t {
  Uninitialized = -1,
  Success = 0,
  ResourceAlreadyCurrent = 1,
  Failure = 2
};

class ExternalResourceLoadContextProxy
    : public OwnedOnlyProxy<ExternalResourceLoadContextProxy, Native::ExternalResourceLoadContext> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceLoadContextProxy, ExternalResourceLoadContext)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  LoadOperationTypeProxy get_LoadOperationType();
  // Null when nothing is loaded yet.
  Ref<ExternalResourceReferenceProxy> GetCurrentlyLoadedReference();
  // Null when the document that asked has no path.
  Ref<ModelPathProxy> GetCallingDocumentModelPath();
  bool CallingDocumentHasModelPath();
};

class ExternalResourceLoadContentProxy
    : public WeakOrOwnedProxy<ExternalResourceLoadContentProxy, Native::ExternalResourceLoadContent> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceLoadContentProxy, ExternalResourceLoadContent)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  String get_Version();
  void set_Version(String version);
  ExternalResourceLoadStatusProxy get_LoadStatus();
  void set_LoadStatus(ExternalResourceLoadStatusProxy loadStatus);
  // Takes over what other loaded.
  void Sync(Ref<ExternalResourceLoadContentProxy> other);
  void SetIsDownloaded(bool isDownloaded);
};

class ExternalResourceLoadDataProxy
    : public WeakOrOwnedProxy<ExternalResourceLoadDataProxy, Native::ExternalResourceLoadData> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceLoadDataProxy, ExternalResourceLoadData)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  // A load data of its own, with a copy of other's content; it outlives other's native object.
  explicit ExternalResourceLoadDataProxy(const Ref<ExternalResourceLoadDataProxy>& other);

  bool get_ErrorsReported();
  void set_ErrorsReported(bool errorsReported);
  Ref<ExternalResourceTypeProxy> get_ExternalResourceType();
  ExternalResourceLoadStatusProxy get_LoadStatus();
  Ref<ExternalResourceReferenceProxy> GetExternalResourceReference();
  // Null while native code has made no content.
  Ref<ExternalResourceLoadContentProxy> GetLoadContent();
  System::Guid GetLoadRequestId();
  Ref<ExternalResourceLoadContextProxy> GetLoadContext();
  void SetExternalResourceReference(Ref<ExternalResourceReferenceProxy> resourceRef);
};

class ExternalResourceReferenceUpdatedDataForWorksharingProxy
    : public OwnedOnlyProxy<ExternalResourceReferenceUpdatedDataForWorksharingProxy,
                            Native::ExternalResourceReferenceUpdatedDataForWorksharing> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceReferenceUpdatedDataForWorksharingProxy,
                      ExternalResourceReferenceUpdatedDataForWorksharing)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  explicit ExternalResourceReferenceUpdatedDataForWorksharingProxy(
      const Ref<ExternalResourceReferenceProxy>& updatedReference);
  explicit ExternalResourceReferenceUpdatedDataForWorksharingProxy(const Ref<FailureDefinitionIdProxy>& failureId);
};

using ResourceLoadDataList = System::IList<Ref<ExternalResourceLoadDataProxy>>;

struct APIExternalResourceLoadContextProxyTypeConverter
    : ObjectConverter<ExternalResourceLoadContextProxy, Native::ExternalResourceLoadContext, Clone, ValueReference> {};
struct APIExternalResourceLoadContentProxyTypeConverter
    : ObjectConverter<ExternalResourceLoadContentProxy, Native::ExternalResourceLoadContent, Registry> {};
struct APIExternalResourceLoadDataProxyTypeConverter
    : ObjectConverter<ExternalResourceLoadDataProxy, Native::ExternalResourceLoadData, ConstOwner> {
  using ObjectConverter::NativeToManaged;
  // Load data is only ever lent by the Owner that keeps it; no form takes it over.
  template <class P>
  static void NativeToManaged(Native::Owner<Native::ExternalResourceLoadData>&, Ref<P>&) = delete;
};
struct APIExternalResourceReferenceUpdatedDataForWorksharingProxyTypeConverter
    : ObjectConverter<ExternalResourceReferenceUpdatedDataForWorksharingProxy,
                      Native::ExternalResourceReferenceUpdatedDataForWorksharing, Clone, ValueReference> {};
TESSARY_CONVERTER(ExternalResourceLoadContext, APIExternalResourceLoadContextProxyTypeConverter)
TESSARY_CONVERTER(ExternalResourceLoadContent, APIExternalResourceLoadContentProxyTypeConverter)
TESSARY_CONVERTER(ExternalResourceLoadData, APIExternalResourceLoadDataProxyTypeConverter)
TESSARY_CONVERTER(ExternalResourceReferenceUpdatedDataForWorksharing,
                  APIExternalResourceReferenceUpdatedDataForWorksharingProxyTypeConverter)

// --- The contents of links and keyed tables --------------------------------------------------------------

enum class LinkLoadResultTypeProxy : int32_t { LinkLoaded = 0, LinkNotFound = 1, LinkOpenFailed = 2 };

// How opening a linked model went.
class LinkLoadResultProxy : public OwnedOnlyProxy<LinkLoadResultProxy, Native::LinkLoadResult> {
  TESSARY_PROXY_CLASS("DB", LinkLoadResultProxy, LinkLoadResult)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  LinkLoadResultTypeProxy get_LoadResult();
};

class LinkLoadContentProxy
    : public DerivedProxy<LinkLoadContentProxy, Native::LinkLoadContent, ExternalResourceLoadContentProxy> {
  TESSARY_PROXY_CLASS("DB", LinkLoadContentProxy, LinkLoadContent)

 public:
  using DerivedProxy::DerivedProxy;
  // A new owning copy of the path, or null before one is set.
  Ref<ModelPathProxy> GetLinkDataPath();
  void SetLinkDataPath(Ref<ModelPathProxy> path);
  // A copy, or null before the host opened the model.
  Ref<LinkLoadResultProxy> GetLinkLoadResult();
};

class KeyBasedTreeEntriesLoadContentProxy
    : public DerivedProxy<KeyBasedTreeEntriesLoadContentProxy, Native::KeyBasedTreeEntriesLoadContent,
                          ExternalResourceLoadContentProxy> {
  TESSARY_PROXY_CLASS("DB", KeyBasedTreeEntriesLoadContentProxy, KeyBasedTreeEntriesLoadContent)

 public:
  using DerivedProxy::DerivedProxy;
  // The entry is copied; false, with the reason in the load results, when it can't be added.
  bool AddEntry(Ref<KeyBasedTreeEntryProxy> entry);
  bool CanAddEntry(Ref<KeyBasedTreeEntryProxy> entry);
  void BuildEntries();
  // The built table, borrowed; null before BuildEntries.
  Ref<KeyBasedTreeEntriesProxy> GetEntries();
  Ref<System::IList<Ref<KeyBasedTreeEntryErrorProxy>>> GetLoadResults();
  void Reset();
  static bool IsEntriesBuilt(Ref<KeyBasedTreeEntriesLoadContentProxy> content);
};

struct APILinkLoadResultProxyTypeConverter
    : ObjectConverter<LinkLoadResultProxy, Native::LinkLoadResult, Clone, OwnerNewProxy> {};
struct APILinkLoadContentProxyTypeConverter : ObjectConverter<LinkLoadContentProxy, Native::LinkLoadContent, Registry> {
};
struct APIKeyBasedTreeEntriesLoadContentProxyTypeConverter
    : ObjectConverter<KeyBasedTreeEntriesLoadContentProxy, Native::KeyBasedTreeEntriesLoadContent, Registry> {};
TESSARY_CONVERTER(LinkLoadResult, APILinkLoadResultProxyTypeConverter)
TESSARY_CONVERTER(LinkLoadContent, APILinkLoadContentProxyTypeConverter)
TESSARY_CONVERTER(KeyBasedTreeEntriesLoadContent, APIKeyBasedTreeEntriesLoadContentProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
