// A running application with the external resource service, and an add-in resource server that a test
// configures and that remembers what it was given.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "proxy/model/ModelFixture.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/resources/Resources.h"
#include "tessary/proxy/services/Services.h"

namespace ResourceTests {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Guid;
using System::Ref;
using System::String;

inline N::GUIDvalue native(const Guid& guid) {
  N::GUIDvalue value;
  P::APIGUIDvalueProxyTypeConverter::ManagedToNative(guid, value, nullptr);
  return value;
}
inline Guid managed(const N::GUIDvalue& guid) {
  Guid value;
  P::InternalAPITypeConverter::NativeToManaged(guid, value);
  return value;
}
inline Ref<P::ExternalResourceTypeProxy> typeProxy(const N::ExternalResourceType& type) {
  return gcnew<P::ExternalResourceTypeProxy>(managed(type.getGUID()));
}
// Every test adds servers of its own: the service lives as long as the process.
inline Guid freshServerId() {
  // The counter is shared by the whole program because the function is inline. It is eight bits
  // wide: the first id ends in 1, the 255th in 255, the 256th in 0, and the 257th repeats the
  // first. Only 256 servers can thus have ids of their own in one process.
  static uint8_t next = 0;
  return Guid(0x7E50C1A5, 0, 0, 0, 0, 0, 0, 0, 0, 0, ++next);
}
inline N::ExternalResourceInformation information(
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> items) {
  N::ExternalResourceInformation map;
  for (auto [key, value] : items) map[N::AString(key)] = N::AString(value);
  return map;
}
inline Ref<System::Dictionary<String, String>> dictionary(
    std::initializer_list<std::pair<const char*, const char*>> items) {
  auto map = gcnew<System::Dictionary<String, String>>();
  for (auto [key, value] : items) map->Add(key, value);
  return map;
}

// Serves keynote tables and linked models from a small in-memory catalogue: "/" holds the folder "standards",
// which holds "keynotes.txt". What it receives it keeps, so that tests can look at it after the call.
template <class Base>
class ServerOf : public virtual Base {
 public:
  Guid GetServerId() override { return id; }
  Ref<P::ExternalServiceIdProxy> GetServiceId() override {
    return gcnew<P::ExternalServiceIdProxy>(managed(N::ExternalResourceServiceUtils::serviceGuid));
  }
  String GetName() override { return "Standards"; }
  String GetVendorId() override { return "ACME"; }
  String GetDescription() override { return "Keynotes and links from the office standards"; }

  bool SupportsExternalResourceType(Ref<P::ExternalResourceTypeProxy> type) override {
    // Each query is appended, including repeated ones, so a test can see how often and for which
    // types the server was asked.
    types.push_back(type);
    return type == typeProxy(N::ExternalResourceTypes::KeynoteTable) ||
           type == typeProxy(N::ExternalResourceTypes::TessaryLink);
  }
  void LoadResource(Guid loadRequestId, Ref<P::ExternalResourceTypeProxy> resourceType,
                    Ref<P::ExternalResourceReferenceProxy> desiredResource,
                    Ref<P::ExternalResourceLoadContextProxy> loadContext,
                    Ref<P::ExternalResourceLoadContentProxy> loadResults) override {
    // The arguments are recorded before anything can return, so they are there for onLoad and for
    // tests even when no content was passed.
    requestId = loadRequestId;
    loadedType = resourceType;
    desired = desiredResource;
    context = loadContext;
    content = loadResults;
    // A hook replaces the default load entirely: no version, status or entries are set unless the
    // hook does it.
    if (onLoad) return onLoad();
    if (!loadResults) return;
    loadResults->set_Version("7");
    loadResults->set_LoadStatus(P::ExternalResourceLoadStatusProxy::Success);
    // The content's class decides what is filled in. A content that is neither a keynote table nor
    // a link gets only the version and the status set above.
    if (auto table = System::dynamic_ref_cast<P::KeyBasedTreeEntriesLoadContentProxy>(loadResults)) {
      table->AddEntry(gcnew<P::KeynoteEntryProxy>("09", "", "Finishes"));
      table->AddEntry(gcnew<P::KeynoteEntryProxy>("09.10", "09", "Plaster"));
      // The parent key "08" is not among the entries, which gives tests a table with one entry
      // that has no parent beside a proper pair, "09" and "09.10".
      table->AddEntry(gcnew<P::KeynoteEntryProxy>("09.20", "08", "Orphan"));
    }
    if (auto link = System::dynamic_ref_cast<P::LinkLoadContentProxy>(loadResults))
      link->SetLinkDataPath(gcnew<P::FilePathProxy>(new N::FilePath(N::AString(L"/cache/Tower.tsy")), true));
  }
  bool IsResourceWellFormed(Ref<P::ExternalResourceReferenceProxy> extRef) override {
    checked = extRef;
    // Looks only for the key Path; its value is not examined, so an empty path counts as well
    // formed too.
    return extRef->GetReferenceInformation()->ContainsKey("Path");
  }
  String GetInSessionPath(Ref<P::ExternalResourceReferenceProxy> reference, String originalDisplayPath) override {
    // Both arguments are only recorded; the answer is the inSessionPath field whatever was passed
    // in.
    desired = reference;
    displayPath = originalDisplayPath;
    return inSessionPath;
  }
  P::ResourceVersionStatusProxy GetResourceVersionStatus(Ref<P::ExternalResourceReferenceProxy> reference) override {
    desired = reference;
    return P::ResourceVersionStatusProxy::OutOfDate;
  }
  bool AreSameResources(Ref<P::ResourceInformationMap> reference1, Ref<P::ResourceInformationMap> reference2) override {
    String first, second;
    // Without a Path on both sides the references count as different, even when neither has one.
    // The result is worked out first because the lines after it change both dictionaries.
    const bool same =
        reference1->TryGetValue("Path", first) && reference2->TryGetValue("Path", second) && first == second;
    reference1->Clear();  // the add-in's own dictionaries
    reference2->Add("Scribble", "x");
    return same;
  }
  void SetupBrowserData(Ref<P::ExternalResourceBrowserDataProxy> browseData) override {
    browsed = browseData;
    // Only "/" and "/standards" have contents. For another folder nothing is added, so the browser
    // data stays as it came.
    if (browseData->get_FolderPath() == "/") {
      browseData->AddSubFolder("standards", "/icons/folder.png");
    } else if (browseData->get_FolderPath() == "/standards") {
      browseData->AddResource("keynotes.txt", "7", dictionary({{"Path", "/standards/keynotes.txt"}}));
    }
  }
  String GetIconPath() override { return iconPath; }
  String GetShortName() override { return shortName; }
  void GetTypeSpecificServerOperations(Ref<P::ExternalResourceServerExtensionsProxy> extensions) override {
    // The parameter hides the field of the same name, so this-> is needed to store it.
    this->extensions = extensions;
    linkOperations = extensions->GetTessaryLinkOperations();
  }
  String GetInformationLink() override { return informationLink; }

  // Chosen when the object is built, so the id is already fixed when the service asks for it on
  // adding the server.
  Guid id = freshServerId();
  String iconPath = "/icons/standards.png", shortName = "Standards", informationLink;
  String inSessionPath = "session/keynotes.txt", displayPath;
  std::function<void()> onLoad;
  std::vector<Ref<P::ExternalResourceTypeProxy>> types;
  Guid requestId;
  Ref<P::ExternalResourceTypeProxy> loadedType;
  // Loading, the in-session path and the version status all write desired, so check it right after
  // the call of interest.
  Ref<P::ExternalResourceReferenceProxy> desired, checked;
  Ref<P::ExternalResourceLoadContextProxy> context;
  Ref<P::ExternalResourceLoadContentProxy> content;
  Ref<P::ExternalResourceBrowserDataProxy> browsed;
  Ref<P::ExternalResourceServerExtensionsProxy> extensions;
  Ref<P::TessaryLinkOperationsProxy> linkOperations;
};
using Server = ServerOf<P::IExternalResourceServerBase>;

class Resources : public ::testing::Test {
 protected:
  // Registers the service anew for each test although it lives as long as the process, then
  // creates the document that the tests load into.
  Resources() {
    N::ExternalResourceServiceUtils::registerService();
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
  }
  ~Resources() override {
    // A server left in the service would still be there for later tests. This body runs before the
    // members are destroyed, so app is still alive. A test that removes a server itself must also
    // take its id out of added.
    for (const Guid& id : added) service()->RemoveServer(id);
  }
  static Ref<P::ExternalServiceProxy> service() {
    return P::ExternalServiceRegistryProxy::GetService(
        gcnew<P::ExternalServiceIdProxy>(managed(N::ExternalResourceServiceUtils::serviceGuid)));
  }
  template <class S = Server>
  Ref<S> addedServer() {
    auto server = gcnew<S>();
    service()->AddServer(server);
    // Noted only after AddServer has returned, so that when adding throws, the destructor does not
    // try to remove an id that was not registered.
    added.push_back(server->id);
    return server;
  }
  N::IExternalResourceServer* nativeServer(const Guid& id) {
    return N::ExternalResourceServiceUtils::findServer(native(id));
  }
  // The version "7" is the one LoadResource reports, and the information map holds the single key
  // Path.
  N::ExternalResourceReference referenceFor(const Guid& server, const wchar_t* path = L"/standards/keynotes.txt") {
    return N::ExternalResourceReference(native(server), information({{L"Path", path}}), N::AString(L"7"),
                                        N::AString(L"keynotes.txt"));
  }
  void inTransaction(const std::function<void()>& body) {
    N::Transaction transaction(document, N::AString(L"Resources"));
    transaction.start();
    // The commit is reached only if body returns normally. A fatal assertion inside body merely
    // returns from body, so the transaction is still committed after one.
    body();
    transaction.commit();
  }

  // Declared first, so it is built before the other members and destroyed after them. The API
  // depth guard, the document proxy and the Refs behind it thus end while the application still
  // exists.
  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::DocumentProxy> documentProxy;
  std::vector<Guid> added;
};

using ModelTests::caught;

struct NullArgument {
  const char* name;
  std::function<void()> call;
};
// Each call raises ArgumentNullExceptionProxy naming its argument.
inline void expectNullArguments(std::initializer_list<NullArgument> calls) {
  for (const NullArgument& c : calls) {
    // The calls all fail on the same source line, so the trace adds the argument's name to tell
    // them apart.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(c.call).get_ParamName(), c.name);
  }
}

}  // namespace ResourceTests
