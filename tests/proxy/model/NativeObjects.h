// Native objects of exactly a given class, for tests that walk many proxy classes at once.
//
//   World world;
//   N::DBView* view = make<N::DBView>(world);   // an element of world's document
//   unmake(world, view);
//
// Elements are made in the world's document, inside its open transaction; everything else is the caller's.
#pragma once

#include <type_traits>
#include <vector>

#include "tessary/native/database/callbacks/DocumentCallbacks.h"
#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/database/events/ApplicationEventArgs.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/events/ExchangeEventArgs.h"
#include "tessary/native/database/events/UIEventArgs.h"
#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/Updater.h"
#include "tessary/native/database/services/ExternalService.h"
#include "tessary/native/database/steel/SteelGeometryData.h"
#include "tessary/native/database/steel/SteelModelInfo.h"
#include "tessary/native/database/values/RenderingAsset.h"
#include "tessary/native/geometry/ExternalGeometry.h"
#include "tessary/native/geometry/GeometryObjects.h"
#include "tessary/native/geometry/Plane.h"

namespace N = Norvale::Tessary::Native;

namespace NativeObjects {

// A document with an open transaction, where element classes are made.
struct World {
  // The document is declared before the transaction because members are built in that order and
  // destroyed in reverse. The transaction is handed a pointer to the document, so the document
  // must exist first and outlive it. Swapping the two lines would break both.
  N::ADocument document{N::AString(L"Catalogue")};
  // Started in the constructor body, after both members exist. World itself never commits it, so
  // it is still open while a test makes and deletes elements.
  N::Transaction transaction{&document, N::AString(L"Catalogue")};
  World() { transaction.start(); }
};

// Holds for N::Element itself as well as for classes derived from it. make, makeLoose and unmake
// all branch on this constant, which keeps the way an object is made in step with the way it is
// disposed of.
template <class T>
constexpr bool kIsElement = std::is_base_of_v<N::Element, T>;

// An arguments object whose runtime class is Base's own: the kinds of event arguments (single, pre, post...)
// are abstract, and this is the least that makes one.
template <class Base>
class RaisedExactly final : public N::RaisedAs<RaisedExactly<Base>, Base> {
 public:
  using N::RaisedAs<RaisedExactly<Base>, Base>::RaisedAs;
};

// Event arguments of exactly class T, raised by the world's document about itself.
template <class T>
T* makeEventArgs(World& world) {
  using Status = N::TessaryAPIEventStatus;
  // The world must outlive the returned arguments, since they are given this pointer both as the
  // raiser and as the subject of the event.
  N::ADocument* document = &world.document;
  // Most of the branches below start from this one setup. Where a class takes the document pointer
  // instead, as DocumentChangedEventArgs does, the setup goes unused for that class.
  const N::EventSetup s{.raiser = document, .document = document, .cancellable = true};
  const N::AString text(L"catalogued");
  // An arbitrary id, not taken from an element made in the world, so a test should not expect to
  // find an element behind it.
  const N::ElementId id(7);
  // Arguments that keep a reference to what they are given.
  static N::crs_impl::Set<N::ElementId> added, modified, deleted;
  // These locals are static because the returned object outlives this call and would otherwise
  // refer to destroyed variables. Statics of a function template exist once per T, so two objects
  // of the same class share them, while objects of different classes do not.
  static N::Arr<N::AString> names;
  static const N::Arr<N::ElementId> ids;
  static const N::SynchronizeWithCentralOptions options;
  static const N::ExternalItems items;
  // The empty braces value-initialise the state, so the progress classes that take it start from
  // its defaults and not from indeterminate values.
  const N::DataTransferState transfer{};
  const auto dwg = N::ImportExportFileFormat::DWG;

  // Post-events state how the operation ended; the kinds are abstract.
  constexpr bool post = std::is_base_of_v<N::TessaryAPIPostEventArgs, T>;
  // The first matching branch wins and the others are discarded for that T, so each class needs
  // only the constructor its own branch names. Abstract kinds come first because new T cannot
  // compile for them. The requires tests then pick up concrete classes with a common constructor,
  // and the named branches serve those that need more. For example, DocumentClosedEventArgs gets
  // the document, a status and 3. The final assertion depends on T, so it stops the build only
  // when a class that no branch covers is asked for.
  if constexpr (std::is_abstract_v<T> && post)
    return new RaisedExactly<T>(s, Status::Succeeded);
  else if constexpr (std::is_abstract_v<T>)
    return new RaisedExactly<T>(s);
  else if constexpr (post && requires { new T(s, Status::Succeeded); })
    return new T(s, Status::Succeeded);
  else if constexpr (!post && requires { new T(s); })
    return new T(s);
  else if constexpr (requires { new T(document); })  // saving, closing
    return new T(document);
  else if constexpr (std::is_same_v<T, N::DocumentChangedEventArgs>)
    return new T(document, N::UndoOperation::TransactionCommitted, added, modified, deleted, names);
  else if constexpr (std::is_same_v<T, N::DocumentSavedEventArgs>)
    return new T(document, document, Status::Succeeded);
  else if constexpr (std::is_same_v<T, N::DocumentSavingAsEventArgs>)
    return new T(document, text, false);
  else if constexpr (std::is_same_v<T, N::DocumentSavedAsEventArgs>)
    return new T(document, document, Status::Succeeded, text, false);
  else if constexpr (std::is_same_v<T, N::DocumentClosedEventArgs>)
    return new T(document, Status::Succeeded, 3);
  else if constexpr (std::is_same_v<T, N::DocumentCreatingEventArgs> || std::is_same_v<T, N::DocumentOpeningEventArgs>)
    return new T(document, text, N::DocumentType::Project);
  else if constexpr (std::is_same_v<T, N::DocumentSynchronizingWithCentralEventArgs>)
    return new T(s, text, text, options);
  else if constexpr (std::is_same_v<T, N::ExtendedApiToConfigureEventArgs>)
    return new T(s, nullptr);
  else if constexpr (std::is_same_v<T, N::FailuresProcessingEventArgs>)
    return new T(s, nullptr);
  else if constexpr (std::is_same_v<T, N::ProgressChangedEventArgs>)
    return new T(s, N::ProgressState{});
  else if constexpr (std::is_same_v<T, N::WorksharedOperationProgressChangedEventArgs>)
    return new T(s, text, Status::Succeeded);
  else if constexpr (std::is_same_v<T, N::DataTransferProgressChangedEventArgs>)
    return new T(s, text, Status::Succeeded, transfer);
  else if constexpr (std::is_same_v<T, N::DocumentSaveToLocalProgressChangedEventArgs>)
    return new T(s, text, Status::Succeeded, false, 1, 2, false);
  else if constexpr (std::is_same_v<T, N::DocumentReloadLatestProgressChangedEventArgs> ||
                     std::is_same_v<T, N::DocumentSaveToCentralProgressChangedEventArgs> ||
                     std::is_same_v<T, N::CreateRelatedFileProgressChangedEventArgs>)
    return new T(s, text, Status::Succeeded, transfer, 1, false, false);
  else if constexpr (std::is_same_v<T, N::GetProjectsRequestedEventArgs>)
    return new T(text, text, s);
  else if constexpr (std::is_same_v<T, N::GetFolderContentsRequestedEventArgs>)
    return new T(text, text, text, text, s);
  else if constexpr (std::is_same_v<T, N::DocumentReloadedLatestEventArgs>)
    return new T(s, Status::Succeeded, text);
  else if constexpr (std::is_same_v<T, N::PositionsSavedEventArgs>)
    return new T(s, Status::Succeeded, text, text, 1.0);
  else if constexpr (std::is_same_v<T, N::ElementTypeDuplicatingEventArgs> ||
                     std::is_same_v<T, N::ViewExportingEventArgs>)
    return new T(s, id);
  else if constexpr (std::is_same_v<T, N::ElementTypeDuplicatedEventArgs>)
    return new T(s, Status::Succeeded, id, text, id);
  else if constexpr (std::is_same_v<T, N::FamilyLoadingIntoDocumentEventArgs>)
    return new T(s, text, text);
  else if constexpr (std::is_same_v<T, N::FamilyLoadedIntoDocumentEventArgs>)
    return new T(s, Status::Succeeded, text, text, id, id);
  else if constexpr (std::is_same_v<T, N::DocumentPrintingEventArgs>)
    return new T(s, ids, nullptr);
  else if constexpr (std::is_same_v<T, N::DocumentPrintedEventArgs>)
    return new T(s, Status::Succeeded, ids, ids);
  else if constexpr (std::is_same_v<T, N::ViewPrintingEventArgs>)
    return new T(s, 1, 2, nullptr, nullptr);
  else if constexpr (std::is_same_v<T, N::ViewPrintedEventArgs>)
    return new T(s, Status::Succeeded, 1, 2, nullptr);
  else if constexpr (std::is_same_v<T, N::FileImportingEventArgs>)
    return new T(s, text, dwg);
  else if constexpr (std::is_same_v<T, N::FileImportedEventArgs>)
    return new T(s, Status::Succeeded, text, dwg, id);
  else if constexpr (std::is_same_v<T, N::FileExportingEventArgs>)
    return new T(s, text, dwg, false);
  else if constexpr (std::is_same_v<T, N::FileExportedEventArgs>)
    return new T(s, Status::Succeeded, text, dwg, false);
  else if constexpr (std::is_same_v<T, N::ViewExportedEventArgs>)
    return new T(s, Status::Succeeded, id);
  else if constexpr (std::is_same_v<T, N::ViewsExportingByContextEventArgs>)
    return new T(s, ids);
  else if constexpr (std::is_same_v<T, N::ViewsExportedByContextEventArgs>)
    return new T(s, Status::Succeeded, ids);
  else if constexpr (std::is_same_v<T, N::LinkedResourceOpeningEventArgs>)
    return new T(s, N::ExternalResourceType(), text);
  else if constexpr (std::is_same_v<T, N::LinkedResourceOpenedEventArgs>)
    return new T(s, Status::Succeeded, N::ExternalResourceType(), id, text);
  else if constexpr (std::is_same_v<T, N::ExternalDataInstanceAddingIntoDocumentEventArgs> ||
                     std::is_same_v<T, N::ExternalDataTypeUpdatingDataSourceIntoDocumentEventArgs>)
    return new T(s, id);
  else if constexpr (std::is_same_v<T, N::ExternalDataInstanceRemovedFromDocumentEventArgs>)
    return new T(s, Status::Succeeded, id);
  else if constexpr (std::is_same_v<T, N::ExternalDataInstanceAddedIntoDocumentEventArgs>)
    return new T(s, Status::Succeeded, id, text, text, id);
  else if constexpr (std::is_same_v<T, N::ExternalDataInstanceRemovingFromDocumentEventArgs>)
    return new T(s, id, id);
  else if constexpr (std::is_same_v<T, N::ExternalDataTypeUpdatedDataSourceIntoDocumentEventArgs>)
    return new T(s, Status::Succeeded, id, text, text);
  else if constexpr (std::is_same_v<T, N::FormulaEditingEventArgs>)
    return new T(s, document, id, text);
  else if constexpr (std::is_same_v<T, N::TransferringProjectStandardsEventArgs> ||
                     std::is_same_v<T, N::TransferredProjectStandardsEventArgs>)
    return new T(s, document, document, items);
  else if constexpr (std::is_same_v<T, N::ViewActivatingEventArgs>)
    return new T(s, nullptr, nullptr);
  else if constexpr (std::is_same_v<T, N::ViewActivatedEventArgs>)
    return new T(s, Status::Succeeded, nullptr, nullptr);
  else
    static_assert(sizeof(T) == 0, "say how to make these arguments");
}

// A service that does nothing, to be registered: services are made only by the service registry.
template <class Interface>
class QuietService : public Interface {
 public:
  // The id is fixed here for the life of the service. registeredService passes the same value to
  // the registry lookup, so the two must stay equal.
  explicit QuietService(N::ExternalServiceId id) : id_(id) {}

 private:
  // The overrides are private, so they are reached through the interface and not by calling them
  // on a QuietService.
  N::ExternalServiceId getServiceId_() const override { return id_; }
  N::AString getName_() const override { return N::AString(L"Quiet"); }
  N::AString getVendorId_() const override { return N::AString(L"NVL"); }
  N::AString getDescription_() const override { return N::AString(L"does nothing"); }
  // Accepts every server, a null one included, because the pointer is not looked at.
  bool isValidServer_(N::IExternalServer*) override { return true; }
  // Reports false without touching its arguments, so null pointers do no harm here.
  bool execute_(N::IExternalServer*, N::ADocument*, N::IExternalData*) override { return false; }
  N::DisparityResponse::Enum onServersDisparity_(N::ADocument*, N::Arr<N::GUIDvalue>&) override {
    // The array of server ids comes in by reference and is left as it was.
    return N::DisparityResponse::DoNothing;
  }
  void onServersChanged_(N::ADocument*, N::ServerChangeCause::Enum, N::Arr<N::GUIDvalue>&) override {}
  N::ExternalServiceId id_;
};

// The multi-server interface also asks for canExecute_, which QuietService does not supply, so
// that interface needs this class of its own. The single-server one is served by QuietService
// directly.
class QuietMultiServerService final : public QuietService<N::IMultiServerService> {
 public:
  using QuietService::QuietService;

 private:
  // Turns down every server, whereas isValidServer_ in the base accepts every one.
  bool canExecute_(N::IExternalServer*, N::ADocument*, N::IExternalData*) override { return false; }
};

// A service of the base class itself: its runtime class is ExternalService's.
class BareService final : public N::ExternalService {
 public:
  // The inner service and the ExternalService base receive the same id, so both answer to one
  // identity. make does not register the object, which is why ExternalService is absent from
  // kHostOwned and unmake deletes it.
  explicit BareService(N::ExternalServiceId id)
      : ExternalService(new QuietService<N::ISingleServerService>(id), id, nullptr, N::GUIDvalue{}) {}

 private:
  // An empty list: this service has no server to fall back on.
  std::vector<N::GUIDvalue> defaultChoice() const override { return {}; }
  N::ExternalServiceResult::Enum run(N::ADocument*, N::IExternalData*) override {
    // The result is the same for any document and data, so running the service has no effect on
    // the world.
    return N::ExternalServiceResult::Unhandled;
  }
  N::ExternalServiceResult::Enum runOn(const N::GUIDvalue&, N::ADocument*, N::IExternalData*) override {
    // Same answer as run, whichever server id is named.
    return N::ExternalServiceResult::Unhandled;
  }
};

// A service id that no other call gives.
inline N::ExternalServiceId newServiceId() {
  // The counter is raised before use, so the first id has data1 equal to 0x5e7c0001 and the next
  // 0x5e7c0002. The function is inline, so all source files of a program that include this header
  // share one counter and cannot hand out the same id twice by each starting afresh.
  static std::uint32_t last = 0x5e7c0000;
  return N::ExternalServiceId(N::GUIDvalue{.data1 = ++last});
}

// A registered service of class T, which the registry owns for the rest of the process. Each call registers
// another.
template <class T>
T* registeredService() {
  // Taken once and kept, because the service is built with this id and looked up by it below. A
  // second call to newServiceId would give an id that was never registered.
  const N::ExternalServiceId id = newServiceId();
  if constexpr (std::is_same_v<T, N::SingleServerService>) {
    // The Owner holds the new service while it is passed to the registry. The interface type
    // chosen here decides which kind of service the registry sets up.
    N::Owner<N::ISingleServerService> service(new QuietService<N::ISingleServerService>(id));
    N::ExternalServiceRegistry::registerService(service, nullptr);
  } else {
    // Reached for every T other than SingleServerService. make calls this function only for
    // classes in kHostOwned, so in practice T is MultiServerService here.
    N::Owner<N::IMultiServerService> service(new QuietMultiServerService(id));
    // The multi-server form also needs a policy saying which servers take part when the service is
    // executed.
    N::ExternalServiceRegistry::registerService(service, nullptr, N::ExecutionPolicy::AllApplicableServers);
  }
  // The cast is not checked at run time. It relies on the branch above having registered the kind
  // that matches T, so a new service class needs its own branch there.
  return static_cast<T*>(N::ExternalServiceRegistry::getService(id));
}

// Whether objects of class T belong to a registry of the host, so that no proxy may be given one to own.
template <class T>
constexpr bool kHostOwned = std::is_same_v<T, N::SingleServerService> || std::is_same_v<T, N::MultiServerService>;

// A native object of exactly class T. The document owns elements; the caller owns everything else.
template <class T>
T* make(World& world) {
  const N::XYZ origin{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0};
  // Tested ahead of the general element branch because that one passes only a name, while this
  // class also needs a kind. makeLoose keeps the same order for the same reason.
  if constexpr (std::is_same_v<T, N::TilePatternType>) {
    return world.document.newElement<T>(N::AString(L"catalogued"), N::TilePatternKind::Rectangle);
  } else if constexpr (kIsElement<T>) {
    // The element is created through the document, which keeps ownership. The returned pointer is
    // for use only and must not be deleted directly; unmake goes through the document instead.
    return world.document.newElement<T>(N::AString(L"catalogued"));
  } else if constexpr (std::is_base_of_v<N::TessaryAPIEventArgs, T>) {
    return makeEventArgs<T>(world);
  } else if constexpr (kHostOwned<T>) {
    return registeredService<T>();
  } else if constexpr (std::is_same_v<T, N::ExternalService>) {
    return new BareService(newServiceId());
  } else if constexpr (std::is_same_v<T, N::GCurve> || std::is_same_v<T, N::Geometry>) {
    return new T(origin, x);
  } else if constexpr (std::is_same_v<T, N::GFace>) {
    return new T(origin, x, y);
  } else if constexpr (std::is_same_v<T, N::GPoint>) {
    return new T(x);
  } else if constexpr (std::is_same_v<T, N::GPolyLine>) {
    // The three points (0,0,0), (1,0,0) and (0,1,0) are distinct and do not lie on one line, so no
    // segment has zero length.
    return new T(std::vector<N::XYZ>{origin, x, y});
  } else if constexpr (std::is_same_v<T, N::Plane>) {
    return new T(origin, y);
  } else if constexpr (std::is_same_v<T, N::ExternallyTaggedGeometryBase>) {
    return new T(N::ExternalGeometryId(N::AString(L"tag")));
  } else if constexpr (std::is_same_v<T, N::RenderingAsset>) {
    return new T(N::AString(L"catalogued"));
  } else if constexpr (std::is_same_v<T, N::ParamDef>) {
    return new T(N::ElementId(-1000), N::AString(L"catalogued"), N::StorageType::Integer);
  } else if constexpr (std::is_same_v<T, N::SteelElementGeometryData> ||
                       std::is_same_v<T, N::SteelElementGeometryHistoryData>) {
    // The id is the same on every call, unlike those of newServiceId, so two such objects made in
    // one test carry equal ids.
    return new T(N::GUIDvalue{.data1 = 5});
  } else if constexpr (std::is_same_v<T, N::Connector>) {
    return new T(&world.document, N::ConnectorShape::Rectangular);  // standing alone, the caller's
  } else if constexpr (std::is_same_v<T, N::SteelModelInfo>) {
    return new T(&world.document);
  } else if constexpr (std::is_same_v<T, N::SteelModelSaveBackup>) {
    // The parentheses give a vector of three bytes, each zero.
    return new T(std::vector<std::byte>(3), N::AString(L"hash"));
  } else if constexpr (std::is_same_v<T, N::ADocument>) {
    // A second document, separate from the world's and with no transaction started on it here.
    return new T(N::AString(L"Other"));
  } else if constexpr (std::is_same_v<T, N::Transaction>) {
    // Only constructed, not started: the world's own transaction is already open on this document.
    return new T(&world.document, N::AString(L"Other"));
  } else if constexpr (std::is_same_v<T, N::SubTransaction>) {
    return new T(&world.document);
  } else if constexpr (std::is_same_v<T, N::ChangeType>) {
    // The value is put into a new heap object so that the caller has something of its own to
    // delete.
    return new T(N::ChangeType::getChangeTypeAny());
  } else if constexpr (std::is_same_v<T, N::UpdaterData>) {
    // All three sets are empty, so the data reports no element as added, modified or deleted.
    N::crs_impl::Set<N::ElementId> added, modified, deleted;
    return new T(&world.document, N::UpdaterId(), added, modified, deleted);
  } else if constexpr (std::is_same_v<T, N::DuplicateTypeNamesHandlerArgs>) {
    N::crs_impl::Set<N::ElementId> typeIds;
    return new T(&world.document, typeIds);
  } else if constexpr (std::is_same_v<T, N::EditScope>) {
    return new T(&world.document, N::AString(L"Other"));
  } else if constexpr (std::is_same_v<T, N::FailuresAccessor>) {
    return new T(&world.document, N::AString(L"Other"), {});
  } else if constexpr (std::is_same_v<T, N::PDFParameter>) {
    return new T(N::AString(L"catalogued"));
  } else if constexpr (std::is_same_v<T, N::Subelement>) {
    return new T(N::ElementId(1), 1);
  } else {
    // The fallback needs a default constructor. A class without one fails to compile on this line,
    // which is the sign that it needs a branch above.
    return new T();
  }
}

// An object that nobody but its proxy will own: elements outside the document.
template <class T>
T* makeLoose(World& world) {
  // Elements are built with new instead of newElement, so the document does not come to own them.
  // Their id is 1 << 30, or 1073741824, far above the small ids used elsewhere here, and every
  // loose element gets that same id. Do not pass one to unmake, which would ask the document to
  // delete by id and leave the object itself alone. Other classes come from make, so those in
  // kHostOwned still belong to the registry.
  if constexpr (std::is_same_v<T, N::TilePatternType>)
    return new T(&world.document, N::ElementId(1 << 30), N::AString(L"loose"), N::TilePatternKind::Rectangle);
  else if constexpr (kIsElement<T>)
    return new T(&world.document, N::ElementId(1 << 30), N::AString(L"loose"));
  else
    return make<T>(world);
}

// Undoes make, and must be given the same World and the same T, since T alone decides how the
// object is disposed of. The pointer is dead afterwards, except for registered services.
template <class T>
void unmake(World& world, T* object) {
  // An element is deleted by its id through the document, so the object must not be null and the
  // world must still be alive. Anything else the caller owns is deleted directly. For a registered
  // service neither branch applies and the call does nothing, because deleting it would leave the
  // registry holding a dead pointer.
  if constexpr (kIsElement<T>)
    world.document.deleteElement(object->getId());
  else if constexpr (!kHostOwned<T>)
    delete object;
}

}  // namespace NativeObjects
