// The host's side of the resources example: it runs the native model and its external resource service,
// browses the add-in's server for a keynote table, loads it and keeps a reference to it on the model's
// keynote table. It exits non-zero when something the example shows didn't happen.
#include <iostream>

#include "addin.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/resources/ExternalResourceServer.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace N = Norvale::Tessary::Native;
using namespace Norvale::Tessary::Proxy;

int main() {
  N::TessaryApplication application;
  N::ADocument* document = application.createDocument(N::AString(L"Tower"));
  N::ExternalResourceServiceUtils::registerService();
  const N::ExternalResourceType keynotes = N::ExternalResourceTypes::KeynoteTable;

  std::cout << "The add-in starts: it adds its keynote server to the external resource service.\n";
  System::Guid keynoteType;
  InternalAPITypeConverter::NativeToManaged(keynotes.getGUID(), keynoteType);
  {
    N::IncrementAPICallDepth insideTheAPI;
    Example::start(keynoteType);
  }
  N::GUIDvalue serverId;
  InternalAPITypeConverter::ManagedToNative(Example::serverId(), serverId, nullptr);

  std::cout << "The host browses the server.\n";
  N::Owner<N::ExternalResourceBrowserData> root =
      N::ExternalResourceLoader::browse(document, serverId, N::AString(L"/"), keynotes);
  for (const N::ExternalResourceSubFolder* folder : root->getSubFoldersData())
    std::cout << "  folder: " << folder->getFolderName().toUtf8() << "\n";
  N::Owner<N::ExternalResourceBrowserData> standards =
      N::ExternalResourceLoader::browse(document, serverId, N::AString(L"/standards"), keynotes);
  N::Arr<const N::ExternalResourceReference*> found = standards->getResources();
  for (const N::ExternalResourceReference* resource : found)
    std::cout << "  resource: " << resource->getInSessionPath().toUtf8() << " (version "
              << resource->getVersion().toUtf8() << ")\n";
  if (found.size() != 1) {
    std::cout << "Something did not happen as it should!\n";
    return 1;
  }
  const N::ExternalResourceReference reference = *found[0];

  std::cout << "The host loads the keynote table it found.\n";
  N::Owner<N::KeyBasedTreeEntriesLoadContent> content =
      N::ExternalResourceLoader::loadKeyBasedTreeEntries(document, keynotes, reference);
  const N::KeyBasedTreeEntries* entries = content->getEntries();
  entries->forEach([](const N::KeyBasedTreeEntry& entry) {
    const auto& keynote = static_cast<const N::KeynoteEntry&>(entry);
    std::cout << "  " << keynote.getKey().toUtf8() << "  " << keynote.getKeynoteText().toUtf8() << "\n";
  });

  std::cout << "The host keeps the reference on the document's keynote table.\n";
  N::KeynoteTable* table = nullptr;
  {
    N::Transaction transaction(document, N::AString(L"Load keynotes"));
    transaction.start();
    table = document->newElement<N::KeynoteTable>(N::AString(L"Keynotes"));
    table->setExternalResourceReferences(keynotes, {reference});
    transaction.commit();
  }
  System::Ref<ElementProxy> tableProxy;
  InternalAPITypeConverter::NativeToManaged(table, tableProxy);
  System::Ref<ExternalResourceReferenceProxy> kept =
      tableProxy->GetExternalResourceReference(System::gcnew<ExternalResourceTypeProxy>(keynoteType));
  std::cout << "  the table refers to " << (kept ? kept->get_InSessionPath() : String("nothing")) << ", which is "
            << (kept && kept->GetResourceVersionStatus() == ResourceVersionStatusProxy::Current ? "current"
                                                                                                : "not current")
            << "\n";

  bool ok = root->getSubFoldersData().size() == 1 &&
            content->getLoadStatus() == N::ExternalResourceLoadStatus::Success && entries && entries->getCount() == 3 &&
            content->getLoadResults().size() == 0 && kept && kept->get_Version() == "2026.1" &&
            kept->GetResourceVersionStatus() == ResourceVersionStatusProxy::Current && Example::ownServersListed() == 1;
  std::cout << (ok ? "Everything happened as it should.\n" : "Something did not happen as it should!\n");
  return ok ? 0 : 1;
}
