#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/events/ApplicationEventArgs.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/events/ExchangeEventArgs.h"
#include "tessary/native/database/events/UIEventArgs.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::EventHandler;
using System::gcnew;
using System::Object;
using System::Ref;

namespace {

// Subscribes a handler that counts the raises it sees with a sender and arguments; returns its removal.
template <class Owner, class A>
std::function<void()> subscribeCounting(Ref<Owner> owner, void (Owner::*add)(EventHandler<A>),
                                        void (Owner::*remove)(EventHandler<A>), int& count) {
  EventHandler<A> handler{[&count](Ref<Object> sender, Ref<A> args) {
    if (sender && args && args->get_IsValidObject()) ++count;
  }};
  ((*owner).*add)(handler);
  return [owner, remove, handler] { ((*owner).*remove)(handler); };
}

class EventArguments : public ::testing::Test {
 public:
  void SetUp() override {
    N::TessaryAPILinkBinder::setAPIEnabled(true);
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(&app, application);
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
  }
  template <class O>
  Ref<O> owner() {
    if constexpr (std::is_same_v<O, P::ApplicationProxy>)
      return application;
    else
      return documentProxy;
  }
  N::EventSetup setup() const { return {.raiser = document, .document = document, .cancellable = true}; }
  N::ElementId addElement(const wchar_t* name) {
    N::Transaction transaction(document, N::AString(L"Add"));
    transaction.start();
    N::ElementId id = document->newElement(N::AString(name))->getId();
    transaction.commit();
    return id;
  }

  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::ApplicationProxy> application;
  Ref<P::DocumentProxy> documentProxy;
};

class NameFilter : public N::ElementFilter {
 public:
  explicit NameFilter(const wchar_t* name) : name_(name) {}
  bool passes(const N::Element& element) const override { return element.getName() == name_; }

 private:
  N::AString name_;
};

}  // namespace

TEST_F(EventArguments, EveryEventReachesItsHandlersAtEveryLevelUntilTheyAreRemoved) {
  const N::AString path(L"/projects/Tower.model");
  const N::TessaryAPIEventStatus ok = N::TessaryAPIEventStatus::Succeeded;
  const N::ElementId id(7);
  const auto format = N::ImportExportFileFormat::DWG;
  const N::ExternalResourceType resourceType;
  N::Arr<N::ElementId> ids;
  ids.appendOne(id);
  N::crs_impl::Set<N::ElementId> added, modified, deleted;
  N::Arr<N::AString> names;
  N::FailuresAccessor accessor(document);
  N::IPrintSetting setting(document, N::AString(L"A3"));
  N::SynchronizeWithCentralOptions options;
  N::Transaction transaction(document, N::AString(L"View"));
  transaction.start();
  auto* view = document->newElement<N::DBView>(N::AString(L"Level 1"));
  transaction.commit();
  const N::EventSetup s = setup();

  struct Row {
    const char* event;
    std::function<std::function<void()>(EventArguments&, int&)> subscribeApplication;
    std::function<std::function<void()>(EventArguments&, int&)> subscribeDocument;  // empty: no document level
    std::function<void()> raise;
  };
#define SUBSCRIBE(Owner, Event)                                                                                   \
  [](EventArguments& f, int& count) {                                                                            \
    return subscribeCounting<P::Owner##Proxy, P::Event##EventArgsProxy>(f.owner<P::Owner##Proxy>(), &P::Owner##Proxy::add_##Event, \
                                                                         &P::Owner##Proxy::remove_##Event, count);  \
  }
#define APP(Event, ...) {#Event, SUBSCRIBE(Application, Event), nullptr, [&] { N::Event##EventArgs(__VA_ARGS__).raiseEvent(); }}
#define DOC(Event, ...) \
  {#Event, SUBSCRIBE(Application, Event), SUBSCRIBE(Document, Event), [&] { N::Event##EventArgs(__VA_ARGS__).raiseEvent(); }}
  const Row rows[] = {
      APP(ApplicationInitialized, s),
      APP(ExtendedApiToConfigure, s, &app),
      APP(DocumentChanged, document, N::UndoOperation::TransactionCommitted, added, modified, deleted, names),
      APP(FailuresProcessing, s, &accessor),
      DOC(DocumentSaving, document),
      DOC(DocumentSaved, document, document, ok),
      DOC(DocumentSavingAs, document, path, false),
      DOC(DocumentSavedAs, document, document, ok, path, false),
      DOC(DocumentPrinting, s, ids, &setting),
      DOC(DocumentPrinted, s, ok, ids, ids),
      DOC(ViewPrinting, s, 1, 2, view, &setting),
      DOC(ViewPrinted, s, ok, 1, 2, view),
      DOC(DocumentClosing, document),
      APP(DocumentClosed, &app, ok, 3),
      APP(DocumentCreating, &app, path, N::DocumentType::Project),
      APP(DocumentCreated, s, ok),
      APP(FileImporting, s, path, format),
      APP(FileImported, s, ok, path, format, id),
      APP(FileExporting, s, path, format, false),
      APP(FileExported, s, ok, path, format, false),
      APP(ViewExporting, s, id),
      APP(ViewExported, s, ok, id),
      APP(ViewsExportingByContext, s, ids),
      APP(ViewsExportedByContext, s, ok, ids),
      APP(DocumentOpening, &app, path, N::DocumentType::Project),
      APP(DocumentOpened, s, ok),
      APP(DocumentSynchronizingWithCentral, s, path, path, options),
      APP(DocumentSynchronizedWithCentral, s, ok),
      APP(LinkedResourceOpening, s, resourceType, path),
      APP(LinkedResourceOpened, s, ok, resourceType, id, path),
      APP(WorksharedOperationProgressChanged, s, path, ok),
      APP(ProgressChanged, s, N::ProgressState{}),
      APP(DocumentWorksharingEnabled, s),
      APP(FamilyLoadingIntoDocument, s, path, path),
      APP(FamilyLoadedIntoDocument, s, ok, path, path, id, id),
      APP(ElementTypeDuplicating, s, id),
      APP(ElementTypeDuplicated, s, ok, id, path, id),
      APP(PositionsSaved, s, ok, path, path, 1.0),
      APP(GetHubsRequested, s),
      APP(GetProjectsRequested, path, path, s),
      APP(GetFolderContentsRequested, path, path, path, path, s),
      APP(DocumentReloadingLatest, s),
      APP(DocumentReloadedLatest, s, ok, path),
      APP(ExternalDataInstanceAddingIntoDocument, s, id),
      APP(ExternalDataInstanceAddedIntoDocument, s, ok, id, path, path, id),
      APP(ExternalDataInstanceRemovingFromDocument, s, id, id),
      APP(ExternalDataInstanceRemovedFromDocument, s, ok, id),
      APP(ExternalDataTypeServerFailureResolutionExecuting, s),
      APP(ProjectBrowserDataChanged, s),
      APP(ExternalDataTypeUpdatingDataSourceIntoDocument, s, id),
      APP(ExternalDataTypeUpdatedDataSourceIntoDocument, s, ok, id, path, path),
  };
#undef APP
#undef DOC
#undef SUBSCRIBE
  ASSERT_EQ(std::size(rows), 51u);
  int documentLevels = 0;
  for (const Row& row : rows) {
    int count = 0;
    std::vector<std::function<void()>> removals{row.subscribeApplication(*this, count)};
    if (row.subscribeDocument) {
      removals.push_back(row.subscribeDocument(*this, count));
      ++documentLevels;
    }
    row.raise();
    EXPECT_EQ(count, static_cast<int>(removals.size())) << row.event;
    for (auto& remove : removals) remove();
    row.raise();
    EXPECT_EQ(count, static_cast<int>(removals.size())) << row.event << " after removal";
  }
  EXPECT_EQ(documentLevels, 9);
}
