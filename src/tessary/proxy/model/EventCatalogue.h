// The events that proxies forward to managed handlers: one row each, (name, kind). The rows drive the
// accessors of ApplicationProxy and DocumentProxy, the observers, the argument proxies' converters and their
// registrations. Kinds: Single, Pre, Post, PreDoc, PostDoc.
#pragma once

// Every application-level event, in the order of ApplicationProxy's accessors.
#define TESSARY_APPLICATION_EVENTS(X)                         \
  X(ApplicationInitialized, Single)                           \
  X(ExtendedApiToConfigure, Single)                           \
  X(DocumentChanged, Single)                                  \
  X(FailuresProcessing, Single)                               \
  X(DocumentSaving, PreDoc)                                   \
  X(DocumentSaved, PostDoc)                                   \
  X(DocumentSavingAs, PreDoc)                                 \
  X(DocumentSavedAs, PostDoc)                                 \
  X(DocumentPrinting, PreDoc)                                 \
  X(DocumentPrinted, PostDoc)                                 \
  X(ViewPrinting, PreDoc)                                     \
  X(ViewPrinted, PostDoc)                                     \
  X(DocumentClosing, PreDoc)                                  \
  X(DocumentClosed, Post)                                     \
  X(DocumentCreating, Pre)                                    \
  X(DocumentCreated, PostDoc)                                 \
  X(FileImporting, PreDoc)                                    \
  X(FileImported, PostDoc)                                    \
  X(FileExporting, PreDoc)                                    \
  X(FileExported, PostDoc)                                    \
  X(ViewExporting, PreDoc)                                    \
  X(ViewExported, PostDoc)                                    \
  X(ViewsExportingByContext, PreDoc)                          \
  X(ViewsExportedByContext, PostDoc)                          \
  X(DocumentOpening, Pre)                                     \
  X(DocumentOpened, PostDoc)                                  \
  X(DocumentSynchronizingWithCentral, PreDoc)                 \
  X(DocumentSynchronizedWithCentral, PostDoc)                 \
  X(LinkedResourceOpening, Pre)                               \
  X(LinkedResourceOpened, PostDoc)                            \
  X(WorksharedOperationProgressChanged, Single)               \
  X(ProgressChanged, Single)                                  \
  X(DocumentWorksharingEnabled, Single)                       \
  X(FamilyLoadingIntoDocument, PreDoc)                        \
  X(FamilyLoadedIntoDocument, PostDoc)                        \
  X(ElementTypeDuplicating, PreDoc)                           \
  X(ElementTypeDuplicated, PostDoc)                           \
  X(PositionsSaved, PostDoc)                                  \
  X(GetHubsRequested, Single)                                 \
  X(GetProjectsRequested, Single)                             \
  X(GetFolderContentsRequested, Single)                       \
  X(DocumentReloadingLatest, PreDoc)                          \
  X(DocumentReloadedLatest, PostDoc)                          \
  X(ExternalDataInstanceAddingIntoDocument, PreDoc)           \
  X(ExternalDataInstanceAddedIntoDocument, PostDoc)           \
  X(ExternalDataInstanceRemovingFromDocument, PreDoc)         \
  X(ExternalDataInstanceRemovedFromDocument, PostDoc)         \
  X(ExternalDataTypeServerFailureResolutionExecuting, PreDoc) \
  X(ProjectBrowserDataChanged, Single)                        \
  X(ExternalDataTypeUpdatingDataSourceIntoDocument, PreDoc)   \
  X(ExternalDataTypeUpdatedDataSourceIntoDocument, PostDoc)

// The events that DocumentProxy offers per document, in its order.
#define TESSARY_DOCUMENT_EVENTS(X) \
  X(DocumentSaving, PreDoc)        \
  X(DocumentSaved, PostDoc)        \
  X(DocumentSavingAs, PreDoc)      \
  X(DocumentSavedAs, PostDoc)      \
  X(DocumentPrinting, PreDoc)      \
  X(DocumentPrinted, PostDoc)      \
  X(ViewPrinting, PreDoc)          \
  X(ViewPrinted, PostDoc)          \
  X(DocumentClosing, PreDoc)

// Takes the Kind of its row only because the list macros hand each row's two values to X; the
// expansion leaves it out. TESSARY_APPLICATION_EVENTS(TESSARY_DECLARE_EVENT_ARGS) turns the row
// (DocumentSaving, PreDoc) into "class DocumentSavingEventArgsProxy;". The semicolon is part of
// the macro, as the rows follow one another with nothing between them. The nine document events
// are also rows of the application list, so expanding that list alone declares the argument
// classes of both; expanding both is harmless, since a class may be declared repeatedly. Expand it
// in the namespace in which the argument proxies are defined, or it declares different classes.
#define TESSARY_DECLARE_EVENT_ARGS(Event, Kind) class Event##EventArgsProxy;
// Expands inside a class body, where the row (DocumentSaving, PreDoc) becomes the two members
// add_DocumentSaving and remove_DocumentSaving, each taking an EventHandler of
// DocumentSavingEventArgsProxy by value. The argument class must be declared before this point,
// but needn't be complete, because these are only declarations. Each row added to a list thus
// gives the class two more members to define, and a name repeated within one list fails to compile
// as a redeclared member. The leading :: looks System up from the global namespace, whatever the
// enclosing namespaces hold.
#define TESSARY_DECLARE_EVENT_ACCESSORS(Event, Kind)                       \
  void add_##Event(::System::EventHandler<Event##EventArgsProxy> handler); \
  void remove_##Event(::System::EventHandler<Event##EventArgsProxy> handler);
