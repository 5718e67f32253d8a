#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "proxy/Caught.h"
#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/events/ApplicationEventArgs.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/events/ExchangeEventArgs.h"
#include "tessary/native/database/events/UIEventArgs.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/Exceptions.h"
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
  N::FailuresAccessor accessor(document, N::AString(L"Join"), {});
  N::InSessionPrintSetting setting(document);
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
#define SUBSCRIBE(Owner, Event)                                                                              \
  [](EventArguments& f, int& count) {                                                                        \
    return subscribeCounting<P::Owner##Proxy, P::Event##EventArgsProxy>(                                     \
        f.owner<P::Owner##Proxy>(), &P::Owner##Proxy::add_##Event, &P::Owner##Proxy::remove_##Event, count); \
  }
#define APP(Event, ...)                                                                                    \
  {                                                                                                        \
#Event, SUBSCRIBE(Application, Event), nullptr, [&] { N::Event##EventArgs(__VA_ARGS__).raiseEvent(); } \
  }
#define DOC(Event, ...)                                                \
  {                                                                    \
#Event, SUBSCRIBE(Application, Event), SUBSCRIBE(Document, Event), \
        [&] { N::Event##EventArgs(__VA_ARGS__).raiseEvent(); }         \
  }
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

TEST_F(EventArguments, AProgressRaiseArrivesAsItsMostDerivedClassAndOnlyACopyOutlivesIt) {
  Ref<P::WorksharedOperationProgressChangedEventArgsProxy> kept;
  Ref<P::DocumentSaveToCentralProgressChangedEventArgsProxy> copy;
  Ref<P::FailuresAccessorProxy> accessorView;
  Ref<P::SynchronizeWithCentralOptionsProxy> optionsView;
  application->add_WorksharedOperationProgressChanged(
      {[&](Ref<Object>, Ref<P::WorksharedOperationProgressChangedEventArgsProxy> args) {
        kept = args;
        auto central = System::dynamic_ref_cast<P::DocumentSaveToCentralProgressChangedEventArgsProxy>(args);
        ASSERT_NE(central, nullptr);
        copy = gcnew<P::DocumentSaveToCentralProgressChangedEventArgsProxy>(central);
      }});
  application->add_FailuresProcessing({[&](Ref<Object>, Ref<P::FailuresProcessingEventArgsProxy> args) {
    accessorView = args->GetFailuresAccessor();
    EXPECT_TRUE(accessorView->GetDocument()->Equals(documentProxy));
  }});
  application->add_DocumentSynchronizingWithCentral(
      {[&](Ref<Object>, Ref<P::DocumentSynchronizingWithCentralEventArgsProxy> args) {
        optionsView = args->get_Options();
        optionsView->set_Comment("nightly");
        EXPECT_EQ(args->get_Options()->get_Comment(), "nightly") << "a live view of the arguments' options";
      }});
  {
    N::DocumentSaveToCentralProgressChangedEventArgs(
        setup(), N::AString(L"/central/Tower.model"), N::TessaryAPIEventStatus::Succeeded,
        {.mode = N::DataTransferMode::Upload, .totalSize = 80}, 3, true, false)
        .raiseEvent();
    auto accessor =
        std::make_unique<N::FailuresAccessor>(document, N::AString(L"Join"), std::vector<N::FailureMessage>{});
    N::FailuresProcessingEventArgs(setup(), accessor.get()).raiseEvent();
    N::DocumentSynchronizingWithCentralEventArgs(setup(), N::AString(L"/central"), N::AString(L""),
                                                 N::SynchronizeWithCentralOptions())
        .raiseEvent();
  }
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(kept->get_IsValidObject());
  EXPECT_THROW(kept->get_Location(), P::InvalidObjectExceptionProxy);
  EXPECT_THROW(accessorView->GetDocument(), P::InvalidObjectExceptionProxy);
  EXPECT_THROW(optionsView->get_Comment(), P::InvalidObjectExceptionProxy);

  EXPECT_TRUE(copy->get_IsValidObject());
  EXPECT_EQ(copy->get_RetryTimes(), 3);
  EXPECT_TRUE(copy->get_SaveToCentralFinished());
  EXPECT_EQ(copy->get_TransferMode(), P::DataTransferModeProxy::Upload);
  EXPECT_EQ(copy->get_TotalSize(), 80);
  EXPECT_EQ(copy->get_Location(), "/central/Tower.model");
  EXPECT_EQ(copy->get_Status(), P::TessaryAPIEventStatusProxy::Succeeded);

  auto copyOf = [](Ref<P::DocumentSaveToCentralProgressChangedEventArgsProxy> other) {
    gcnew<P::DocumentSaveToCentralProgressChangedEventArgsProxy>(other);
  };
  try {
    copyOf(nullptr);
    ADD_FAILURE() << "a null original";
  } catch (const P::ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(e.get_ParamName(), "other");
  }
  auto deadCentral = System::dynamic_ref_cast<P::DocumentSaveToCentralProgressChangedEventArgsProxy>(kept);
  EXPECT_THROW(copyOf(deadCentral), P::InvalidObjectExceptionProxy);
  copy->Dispose();
  EXPECT_FALSE(copy->get_IsValidObject());
}

TEST_F(EventArguments, WhatAHandlerSetsIsWhatTheRaiserReadsBack) {
  application->add_FailuresProcessing({[](Ref<Object>, Ref<P::FailuresProcessingEventArgsProxy> args) {
    args->SetProcessingResult(P::FailureProcessingResultProxy::ProceedWithRollBack);
  }});
  application->add_ProjectBrowserDataChanged({[](Ref<Object>, Ref<P::ProjectBrowserDataChangedEventArgsProxy> args) {
    args->set_ShouldScroll(true);
    args->set_IsStatusChanged(true);
  }});
  application->add_DocumentReloadedLatest(
      {[](Ref<Object>, Ref<P::DocumentReloadedLatestEventArgsProxy> args) { args->set_Location("/central/B.model"); }});
  application->add_GetFolderContentsRequested({[](Ref<Object>, Ref<P::GetFolderContentsRequestedEventArgsProxy> args) {
    auto folders = gcnew<System::List<Ref<P::CloudFolderProxy>>>();
    folders->Add(gcnew<P::CloudFolderProxy>("f-1", "Drawings"));
    args->SetFolders(folders);
    auto models = gcnew<System::List<Ref<P::CloudModelProxy>>>();
    models->Add(gcnew<P::CloudModelProxy>("m-1", "Tower"));
    args->SetModels(models);
    args->set_FolderId("f-1");
    args->GetFolders()->Clear();  // a new list: changing it changes nothing
  }});

  N::FailuresAccessor accessor(document, N::AString(L"Join"), {});
  N::FailuresProcessingEventArgs failures(setup(), &accessor);
  failures.raiseEvent();
  EXPECT_EQ(failures.getProcessingResult(), N::FailureProcessingResult::ProceedWithRollBack);

  N::ProjectBrowserDataChangedEventArgs browser(setup());
  browser.raiseEvent();
  EXPECT_TRUE(browser.getShouldScroll() && browser.getIsStatusChanged());

  N::DocumentReloadedLatestEventArgs reloaded(setup(), N::TessaryAPIEventStatus::Succeeded, N::AString(L"/a"));
  reloaded.raiseEvent();
  EXPECT_EQ(reloaded.getLocation(), N::AString(L"/central/B.model"));

  N::GetFolderContentsRequestedEventArgs contents(N::AString(L"h"), N::AString(L"EU"), N::AString(L"p"),
                                                  N::AString(L"root"));
  contents.raiseEvent();
  ASSERT_EQ(contents.getFolders().size(), 1);
  EXPECT_EQ(contents.getFolders()[0].getName(), N::AString(L"Drawings"));
  ASSERT_EQ(contents.getModels().size(), 1);
  EXPECT_EQ(contents.getModels()[0].getId(), N::AString(L"m-1"));
  EXPECT_EQ(contents.getFolderId(), N::AString(L"f-1"));

  // The user interface's classes have no observers here; a proxy on the native arguments stands in for one.
  N::ExternalItems items;
  items.insert({N::GUIDvalue{1}, N::AString(L"Wall types")});
  N::TransferringProjectStandardsEventArgs transferring(setup(), document, document, items);
  auto transfer = gcnew<P::TransferringProjectStandardsEventArgsProxy>(&transferring, false);
  auto chosen = transfer->GetExternalItems();
  EXPECT_EQ(chosen->get_Count(), 1);
  chosen->Add(System::Guid::NewGuid(), "Line styles");
  EXPECT_EQ(transferring.getExternalItems().size(), 1u) << "only the setter changes the arguments";
  transfer->SetExternalItems(chosen);
  EXPECT_EQ(transferring.getExternalItems().size(), 2u);
  EXPECT_THROW(transfer->SetExternalItems(nullptr), P::ArgumentNullExceptionProxy);
}

TEST_F(EventArguments, AnAddInsOwnCloudRequestRunsTheSubscribedHandlers) {
  application->add_GetHubsRequested({[](Ref<Object>, Ref<P::GetHubsRequestedEventArgsProxy> args) {
    auto hubs = gcnew<System::List<Ref<P::CloudHubProxy>>>();
    hubs->Add(gcnew<P::CloudHubProxy>("hub-7", "Studio"));
    args->SetHubs(hubs);
  }});
  std::string asked;
  application->add_GetProjectsRequested({[&](Ref<Object>, Ref<P::GetProjectsRequestedEventArgsProxy> args) {
    asked = (args->get_HubId() + "/" + args->get_Region()).toUtf8();
  }});
  auto hubs = gcnew<P::GetHubsRequestedEventArgsProxy>();
  hubs->RaiseEvent();
  ASSERT_EQ(hubs->GetHubs()->get_Count(), 1);
  EXPECT_EQ(hubs->GetHubs()->get_Item(0)->get_Name(), "Studio");
  auto projects = gcnew<P::GetProjectsRequestedEventArgsProxy>("hub-7", "EMEA");
  projects->RaiseEvent();
  EXPECT_EQ(asked, "hub-7/EMEA");
  EXPECT_THROW(gcnew<P::GetProjectsRequestedEventArgsProxy>("hub-7", System::String()), P::ArgumentNullExceptionProxy);
  EXPECT_THROW(hubs->SetHubs(nullptr), P::ArgumentNullExceptionProxy);
  hubs->Dispose();
  EXPECT_FALSE(hubs->get_IsValidObject());
}

TEST_F(EventArguments, ChangesAreReportedOnCommitAndRollbackAndFilteredOnRequest) {
  const N::ElementId wall = addElement(L"Wall");
  std::vector<std::string> seen;
  Ref<P::ElementFilterProxy> walls = gcnew<P::ElementFilterProxy>(new NameFilter(L"Wall"), true);
  application->add_DocumentChanged({[&](Ref<Object>, Ref<P::DocumentChangedEventArgsProxy> args) {
    std::string line = std::to_string(static_cast<int>(args->get_Operation())) + ":";
    line += std::to_string(args->GetAddedElementIds()->get_Count()) + "/" +
            std::to_string(args->GetAddedElementIds(walls)->get_Count()) + "/" +
            std::to_string(args->GetModifiedElementIds(walls)->get_Count()) + "/" +
            std::to_string(args->GetDeletedElementIds()->get_Count());
    seen.push_back(line + " " + args->GetTransactionNames()->get_Item(0).toUtf8());
    try {
      args->GetAddedElementIds(nullptr);
      ADD_FAILURE() << "a null filter";
    } catch (const P::ArgumentNullExceptionProxy& e) {
      EXPECT_EQ(e.get_ParamName(), "filter");
    }
  }});
  N::Transaction edit(document, N::AString(L"Edit"));
  edit.start();
  document->newElement(N::AString(L"Wall"));
  document->newElement(N::AString(L"Door"));
  document->getElement(wall)->setName(N::AString(L"Wall"));
  edit.commit();
  N::Transaction undone(document, N::AString(L"Undone"));
  undone.start();
  document->newElement(N::AString(L"Door"));
  document->deleteElement(wall);
  undone.rollBack();
  // Undoing reports the restored wall as added and the door as deleted again.
  EXPECT_EQ(seen, (std::vector<std::string>{"0:2/1/1/0 Edit", "1:1/1/0/1 Undone"}));
}

TEST_F(EventArguments, ACancelledPreEventStopsTheOperationAndItsPostEventSaysSo) {
  std::vector<P::TessaryAPIEventStatusProxy> outcomes;
  std::vector<int32_t> closedIds;
  bool cancel = true;
  application->add_DocumentCreating({[&](Ref<Object>, Ref<P::DocumentCreatingEventArgsProxy> args) {
    EXPECT_EQ(args->get_DocumentType(), P::DocumentTypeProxy::Project);
    if (cancel) args->Cancel();
  }});
  application->add_DocumentCreated({[&](Ref<Object>, Ref<P::DocumentCreatedEventArgsProxy> args) {
    outcomes.push_back(args->get_Status());
    EXPECT_EQ(args->get_Document() == nullptr, args->get_Status() != P::TessaryAPIEventStatusProxy::Succeeded);
  }});
  application->add_DocumentOpening({[&](Ref<Object>, Ref<P::DocumentOpeningEventArgsProxy> args) {
    EXPECT_EQ(args->get_PathName(), "/projects/Tower.model");
    if (cancel) args->Cancel();
  }});
  application->add_DocumentOpened(
      {[&](Ref<Object>, Ref<P::DocumentOpenedEventArgsProxy> args) { outcomes.push_back(args->get_Status()); }});
  documentProxy->add_DocumentClosing({[&](Ref<Object>, Ref<P::DocumentClosingEventArgsProxy> args) {
    EXPECT_EQ(args->get_DocumentId(), document->getDocumentId());
    if (cancel) args->Cancel();
  }});
  application->add_DocumentClosed({[&](Ref<Object>, Ref<P::DocumentClosedEventArgsProxy> args) {
    outcomes.push_back(args->get_Status());
    closedIds.push_back(args->get_DocumentId());
  }});
  app.saveDocumentAs(document, N::AString(L"/projects/Tower.model"));
  const int32_t id = document->getDocumentId();
  const auto documents = app.getDocuments().size();

  EXPECT_EQ(app.createDocument(N::AString(L"Annex")), nullptr);
  EXPECT_EQ(app.openDocument(N::AString(L"/projects/Tower.model")), nullptr);
  EXPECT_FALSE(app.closeDocument(document));
  EXPECT_EQ(app.getDocuments().size(), documents) << "nothing made, opened or closed";

  cancel = false;
  N::ADocument* opened = app.openDocument(N::AString(L"/projects/Tower.model"));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->getTitle(), N::AString(L"Tower"));
  EXPECT_TRUE(app.closeDocument(document));
  EXPECT_THROW(app.openDocument(N::AString(L"/never/saved.model")), N::ArgumentException);

  using S = P::TessaryAPIEventStatusProxy;
  EXPECT_EQ(outcomes, (std::vector<S>{S::Cancelled, S::Cancelled, S::Cancelled, S::Succeeded, S::Succeeded}));
  EXPECT_EQ(closedIds, (std::vector<int32_t>{id, id}));
}

TEST_F(EventArguments, AFamilyDocumentIsCreatedThroughTheSameEvents) {
  std::vector<std::string> seen;
  bool cancel = true;
  application->add_DocumentCreating({[&](Ref<Object>, Ref<P::DocumentCreatingEventArgsProxy> args) {
    seen.push_back(args->get_Template().toUtf8() +
                   (args->get_DocumentType() == P::DocumentTypeProxy::Family ? " family" : " other"));
    if (cancel) args->Cancel();
  }});
  application->add_DocumentCreated({[&](Ref<Object>, Ref<P::DocumentCreatedEventArgsProxy> args) {
    seen.push_back(args->get_Status() == P::TessaryAPIEventStatusProxy::Succeeded ? "made" : "cancelled");
  }});
  const auto documents = app.getDocuments().size();
  EXPECT_EQ(app.newFamilyDocument(N::AString(L"/templates/Door.ftmpl")), nullptr);
  EXPECT_EQ(app.getDocuments().size(), documents);
  cancel = false;
  N::ADocument* family = app.newFamilyDocument(N::AString(L"/templates/Door.ftmpl"));
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(app.getDocuments().size(), documents + 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"/templates/Door.ftmpl family", "cancelled", "/templates/Door.ftmpl family",
                                            "made"}));
}

TEST_F(EventArguments, APrintSettingThatDiesReadsNullFromTheArgumentsThatNameIt) {
  auto setting = std::make_unique<N::InSessionPrintSetting>(document);
  N::DocumentPrintingEventArgs printing(setup(), N::Arr<N::ElementId>(), setting.get());
  EXPECT_EQ(printing.getSettings(), setting.get());
  setting.reset();
  EXPECT_EQ(printing.getSettings(), nullptr);
}

TEST_F(EventArguments, NullsAreReportedUnderTheClassThatDeclaresTheMember) {
  auto none = caught<P::ArgumentNullExceptionProxy>([] { gcnew<P::DocumentSavingEventArgsProxy>(nullptr); });
  EXPECT_EQ(none.get_ParamName(), "object");
  EXPECT_EQ(none.get_FunctionId().get_Name(),
            "Norvale::Tessary::Proxy::DB::Events::TessaryAPIEventArgsProxy::TessaryAPIEventArgsProxy");
  Ref<P::DocumentSavingEventArgsProxy> saving;
  Ref<P::DocumentChangedEventArgsProxy> changed;
  struct Case {
    std::function<void()> call;
    std::string receiver;
  } cases[] = {
      {[&] { saving->IsCancelled(); }, "TessaryAPIEventArgs"},
      {[&] { saving->Cancel(); }, "TessaryAPIPreEventArgs"},
      {[&] { saving->get_Document(); }, "TessaryAPIPreDocEventArgs"},
      {[&] { changed->get_Operation(); }, "DocumentChangedEventArgs"},
  };
  for (const Case& c : cases) EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(c.call).get_ParamName(), c.receiver);
}
