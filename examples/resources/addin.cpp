#include "addin.h"

#include <vector>

namespace Example {
namespace {

const System::Guid kServerId(0x0FF1CE00, 0x5eed, 0x4a11, 0x9c, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01);
const System::Guid kResourceService(0x3f0c9b2e, 0x7a41, 0x4c55, 0x8e, 0x19, 0x20, 0x6d, 0xb4, 0x71, 0x0a, 0x93);

struct Keynote {
  const char* key;
  const char* parent;
  const char* text;
};
// The standards the office keeps: one folder with one keynote table.
const std::vector<Keynote> kKeynotes = {
    {"09", "", "Finishes"}, {"09.10", "09", "Gypsum plaster"}, {"09.20", "09", "Ceramic tile"}};

class OfficeStandards : public IExternalResourceServerBase {
 public:
  explicit OfficeStandards(System::Guid keynoteType) : keynotes_(gcnew<ExternalResourceTypeProxy>(keynoteType)) {}

  System::Guid GetServerId() override { return kServerId; }
  Ref<ExternalServiceIdProxy> GetServiceId() override { return gcnew<ExternalServiceIdProxy>(kResourceService); }
  String GetName() override { return "Office standards"; }
  String GetVendorId() override { return "ACME"; }
  String GetDescription() override { return "The office's keynote tables"; }

  bool SupportsExternalResourceType(Ref<ExternalResourceTypeProxy> type) override { return type == keynotes_; }
  void SetupBrowserData(Ref<ExternalResourceBrowserDataProxy> browseData) override {
    if (browseData->get_FolderPath() == "/")
      browseData->AddSubFolder("standards");
    else if (browseData->get_FolderPath() == "/standards")
      browseData->AddResource("keynotes.txt", "2026.1");
  }
  void LoadResource(System::Guid, Ref<ExternalResourceTypeProxy>, Ref<ExternalResourceReferenceProxy> desired,
                    Ref<ExternalResourceLoadContextProxy>, Ref<ExternalResourceLoadContentProxy> content) override {
    auto table = System::dynamic_ref_cast<KeyBasedTreeEntriesLoadContentProxy>(content);
    if (!table || desired->get_InSessionPath() != "/standards/keynotes.txt") {
      if (content) content->set_LoadStatus(ExternalResourceLoadStatusProxy::Failure);
      return;
    }
    for (const Keynote& keynote : kKeynotes)
      table->AddEntry(gcnew<KeynoteEntryProxy>(keynote.key, keynote.parent, keynote.text));
    table->set_Version(desired->get_Version());
    table->set_LoadStatus(ExternalResourceLoadStatusProxy::Success);
  }
  bool IsResourceWellFormed(Ref<ExternalResourceReferenceProxy> extRef) override {
    return extRef->get_InSessionPath() != nullptr;
  }
  String GetInSessionPath(Ref<ExternalResourceReferenceProxy>, String originalDisplayPath) override {
    return originalDisplayPath;
  }
  ResourceVersionStatusProxy GetResourceVersionStatus(Ref<ExternalResourceReferenceProxy> reference) override {
    return reference->get_Version() == "2026.1" ? ResourceVersionStatusProxy::Current
                                                : ResourceVersionStatusProxy::OutOfDate;
  }
  bool AreSameResources(Ref<ResourceInformationMap>, Ref<ResourceInformationMap>) override { return false; }
  String GetIconPath() override { return nullptr; }
  String GetShortName() override { return "Standards"; }
  void GetTypeSpecificServerOperations(Ref<ExternalResourceServerExtensionsProxy>) override {}
  String GetInformationLink() override { return nullptr; }

 private:
  Ref<ExternalResourceTypeProxy> keynotes_;
};

Ref<IExternalResourceServerBase> g_server;

}  // namespace

void start(System::Guid keynoteType) {
  g_server = gcnew<OfficeStandards>(keynoteType);
  ExternalServiceRegistryProxy::GetService(gcnew<ExternalServiceIdProxy>(kResourceService))->AddServer(g_server);
}

System::Guid serverId() { return kServerId; }

int ownServersListed() {
  int own = 0;
  ExternalResourceServiceUtilsProxy::GetServers()->ForEach(
      [&](const Ref<IExternalResourceServerBase>& server) { own += server.get() == g_server.get(); });
  return own;
}

}  // namespace Example
