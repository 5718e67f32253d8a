/*
 * Keeps one process-wide table of updaters with the documents and triggers they serve, and runs
 * the matching ones while a transaction commits. Registration takes over the updater object, and
 * triggers added afterwards decide which changes reach it. A run sorts the registrations for the
 * document, filters the transaction's current net changes through each one's triggers and calls
 * the updater only if something is left. Updaters may register, unregister or close things while
 * they run, so a run holds ids rather than pointers between turns, and removed registrations are
 * retired instead of being freed on the spot.
 */
#include "tessary/native/database/model/UpdaterRegistry.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/containers/AddedInOrder.h"
#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {
namespace {

// One condition under which an updater runs. An updater's triggers are alternatives: a change
// needs to satisfy just one of them.
struct Trigger {
  std::int32_t documentId;  // 0: every document
  bool anyElement;
  std::set<ElementId> elements;
  ChangeType::Kind change;

  // A trigger with documentId 0, elements {5} and ElementAddition selects the addition of 5 in
  // every document, but not its modification. With anyElement false and an empty set it selects
  // nothing.
  bool selects(std::int32_t document, ElementId id, ChangeType::Kind kind) const {
    return change == kind && (documentId == 0 || documentId == document) && (anyElement || elements.count(id) != 0);
  }
};

// An updater together with everything the registry knows about it. The documents set counts only
// while allDocuments is false.
struct Registration {
  UpdaterId id;
  std::unique_ptr<IUpdater> updater;
  ChangePriority::Enum priority;
  // Taken from a counter that only goes up. It breaks ties between equal priorities and tells a
  // registration from a later one under the same id.
  std::uint64_t order;
  bool allDocuments;
  std::set<std::int32_t> documents;
  bool optional;
  bool enabled = true;
  std::vector<Trigger> triggers;

  bool isFor(std::int32_t document) const { return allDocuments || documents.count(document) != 0; }
};

// Updaters by the pair of GUIDs that makes their id, in registration order.
using Key = std::pair<GUIDvalue, GUIDvalue>;
Key keyOf(const UpdaterId& id) { return {id.getAddInId(), id.getGUID()}; }

struct Registry {
  AddedInOrder<Key, std::unique_ptr<Registration>> registrations;
  std::uint64_t nextOrder = 0;
};

// Never destroyed: statics that hold updaters may unregister them at exit.
Registry& registry() {
  static auto* const instance = new Registry;
  return *instance;
}

// The pointer stays good while the registration is in the table, because each one is allocated on
// its own. Code that calls an updater has to look it up again afterwards.
Registration* find(const UpdaterId& id) {
  const std::unique_ptr<Registration>* registration = registry().registrations.find(keyOf(id));
  return registration ? registration->get() : nullptr;
}

Registration& require(const UpdaterId& id) {
  Registration* registration = find(id);
  if (registration == nullptr) throw ArgumentException(here(), "The updater is not registered.");
  return *registration;
}

// The registration leaves the table at once, so find() no longer sees it, while its ownership
// passes to retireAfterOperation(). Callers must not use the reference after this.
void remove(Registration& registration) {
  reserveAfterOperation();  // before anything changes: a run may still be inside its updater
  retireAfterOperation(std::move(*registry().registrations.take(keyOf(registration.id))));
}

// A null document means every document. The holder gives up its updater only on success; when this
// throws, the caller still owns it.
void add(Owner<IUpdater>& holder, const ADocument* document, bool isOptional) {
  if (!holder) throw ArgumentException(here(), "The updater is null.");
  // The updater is asked first; it may close the document meanwhile, so only the document's id is kept.
  const std::int32_t documentId = document ? document->getDocumentId() : 0;
  CallOut call(document);
  UpdaterId id = holder->getUpdaterId();
  call.requireOpen();  // an updater that closed the document is asked nothing more
  ChangePriority::Enum priority = holder->getChangePriority();
  call.requireOpen();
  // Looked up only after the updater's own calls, since those may have changed the registry.
  if (Registration* existing = find(id)) {
    if (document == nullptr || existing->isFor(documentId))
      throw InvalidOperationException(here(), "An updater with this id is already registered.");
    // One updater serves several documents: registering the same id for document 1 and then 2
    // leaves documents {1, 2} and the first updater object. The second object is destroyed, and
    // its priority and isOptional are not used.
    existing->documents.insert(documentId);
    holder.destroy();
    return;
  }
  auto registration = std::make_unique<Registration>();
  registration->id = id;
  registration->priority = priority;
  registration->order = registry().nextOrder++;
  registration->allDocuments = document == nullptr;
  if (document != nullptr) registration->documents.insert(documentId);
  registration->optional = isOptional;
  registry().registrations.add(keyOf(id), std::move(registration));
  // Ownership moves last, so a throw while the table grows leaves the updater with the holder. It
  // is found by id because the local pointer has been moved from.
  find(id)->updater.reset(holder.relinquish());
}

// Keeps the ids that at least one trigger selects for this document and kind of change; the first
// match settles an id.
crs_impl::Set<ElementId> selected(const Registration& registration, std::int32_t document,
                                  const crs_impl::Set<ElementId>& ids, ChangeType::Kind kind) {
  crs_impl::Set<ElementId> chosen;
  for (ElementId id : ids)
    for (const Trigger& trigger : registration.triggers)
      if (trigger.selects(document, id, kind)) {
        chosen.insert(id);
        break;
      }
  return chosen;
}

}  // namespace

UpdaterData::UpdaterData(ADocument* document, const UpdaterId& updaterId, crs_impl::Set<ElementId>& added,
                         crs_impl::Set<ElementId>& modified, crs_impl::Set<ElementId>& deleted)
    : document_(document), updaterId_(updaterId), added_(added), modified_(modified), deleted_(deleted) {}

ADocument* UpdaterData::getDocument() const noexcept { return document_.ptr(); }

// Looks in the sets already filtered by the triggers, so a change that really happened but that no
// trigger selected gives false.
bool UpdaterData::isChangeTriggered(ElementId id, const ChangeType& type) const {
  const crs_impl::Set<ElementId>* ids = nullptr;
  switch (type.getKind()) {
    case ChangeType::ElementAddition:
      ids = &added_;
      break;
    case ChangeType::ElementModification:
      ids = &modified_;
      break;
    case ChangeType::ElementDeletion:
      ids = &deleted_;
      break;
  }
  return ids != nullptr && ids->find(id) != ids->end();
}

void UpdaterRegistry::registerUpdater(Owner<IUpdater>& updater) { add(updater, nullptr, false); }
void UpdaterRegistry::registerUpdater(Owner<IUpdater>& updater, bool isOptional) { add(updater, nullptr, isOptional); }
// The document goes through requireDocument() first, because add() would take null to mean every
// document.
void UpdaterRegistry::registerUpdater(Owner<IUpdater>& updater, const ADocument* document) {
  add(updater, &requireDocument(document), false);
}
void UpdaterRegistry::registerUpdater(Owner<IUpdater>& updater, const ADocument* document, bool isOptional) {
  add(updater, &requireDocument(document), isOptional);
}

void UpdaterRegistry::unregisterUpdater(const UpdaterId& id) { remove(require(id)); }

void UpdaterRegistry::unregisterUpdater(const UpdaterId& id, const ADocument* document) {
  Registration& registration = require(id);
  std::int32_t documentId = requireDocument(document).getDocumentId();
  // An updater registered for every document cannot be withdrawn from a single one. The test on
  // allDocuments comes first, so nothing is erased in that case.
  if (registration.allDocuments || registration.documents.erase(documentId) == 0)
    throw ArgumentException(here(), "The updater is not registered for this document.");
  // Triggers with documentId 0 stay, as they still serve the updater's other documents.
  std::erase_if(registration.triggers, [&](const Trigger& trigger) { return trigger.documentId == documentId; });
  // An updater left without documents is dropped entirely, and its id can then be registered
  // again.
  if (registration.documents.empty()) remove(registration);
}

bool UpdaterRegistry::isUpdaterRegistered(const UpdaterId& id) { return find(id) != nullptr; }

bool UpdaterRegistry::isUpdaterRegistered(const UpdaterId& id, const ADocument* document) {
  Registration* registration = find(id);
  return registration != nullptr && registration->isFor(requireDocument(document).getDocumentId());
}

bool UpdaterRegistry::isUpdaterOptional(const UpdaterId& id) { return require(id).optional; }
// The updater keeps its registration and triggers; runUpdaters() just passes over it.
void UpdaterRegistry::disableUpdater(const UpdaterId& id) { require(id).enabled = false; }
bool UpdaterRegistry::isUpdaterEnabled(const UpdaterId& id) { return require(id).enabled; }

Arr<UpdaterId> UpdaterRegistry::getRegisteredUpdaters() {
  Arr<UpdaterId> ids;
  registry().registrations.forEach(
      [&](const Key&, const auto& registration) { ids.appendOne(std::as_const(registration->id)); });
  return ids;
}

// Adds to the triggers already there and replaces none. A null document is stored as 0, which
// selects in every document.
void UpdaterRegistry::addTrigger(const UpdaterId& id, const ADocument* document,
                                 const crs_impl::Set<ElementId>& elements, const ChangeType& change) {
  Registration& registration = require(id);
  Trigger trigger{document ? document->getDocumentId() : 0, false, {}, change.getKind()};
  for (ElementId element : elements) trigger.elements.insert(element);
  registration.triggers.push_back(std::move(trigger));
}

void UpdaterRegistry::addTrigger(const UpdaterId& id, const ADocument* document, const ChangeType& change) {
  require(id).triggers.push_back({document ? document->getDocumentId() : 0, true, {}, change.getKind()});
}

// Returns what forEachStillThere() reports, and the commit treats false as a closed document. A
// transaction that merely ended under an updater sets stopped instead, which is why the commit
// also tests hasStarted() afterwards.
bool UpdaterRegistry::runUpdaters(ADocument* document) {
  CallOut call(document);
  const std::int32_t documentId = document->getDocumentId();

  std::vector<const Registration*> sorted;
  registry().registrations.forEach([&](const Key&, const auto& registration) {
    if (registration->isFor(documentId)) sorted.push_back(registration.get());
  });
  // Lower priority values go first, then earlier registrations. Given Views (14) with order 0 and
  // two updaters at Masses (1) with orders 2 and 1, the run goes Masses 1, Masses 2, Views.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Registration* a, const Registration* b) {
    return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
  });
  // Each is found again by its id before its turn; one registered anew under the same id meanwhile waits for
  // the next run, as a registration made during the run does.
  struct Turn {
    UpdaterId id;
    std::uint64_t order;
  };
  std::vector<Turn> order;
  // Ids and order numbers are copied because an updater may unregister others, which would leave
  // the pointers in sorted dangling.
  for (const Registration* registration : sorted) order.push_back({registration->id, registration->order});
  auto registered = [](const Turn& turn) -> Registration* {
    Registration* registration = find(turn.id);
    return registration && registration->order == turn.order ? registration : nullptr;
  };

  bool stopped = false;  // the transaction ended under an updater: the rest don't run
  const bool finished = call.forEachStillThere(order, registered, [&](Registration& found, const Turn& turn) {
    Registration* registration = &found;
    // Disabled by an earlier updater of this run, or unregistered from this document meanwhile.
    if (stopped || !registration->updater || !registration->enabled || !registration->isFor(documentId)) return;
    if (!document->isModifiable()) {
      // Stays set for the rest of the run, so later updaters are skipped even if one would find
      // the document modifiable again.
      stopped = true;
      return;
    }
    // Computed anew for each turn, so an updater also sees what earlier ones changed: if the first
    // adds element 12, a later one with a matching addition trigger gets 12. Each has a single
    // turn, so an earlier updater is not called again for later changes.
    ADocument::NetChanges net = document->netChanges();
    crs_impl::Set<ElementId> added = selected(*registration, documentId, net.added, ChangeType::ElementAddition);
    crs_impl::Set<ElementId> modified =
        selected(*registration, documentId, net.modified, ChangeType::ElementModification);
    crs_impl::Set<ElementId> deleted = selected(*registration, documentId, net.deleted, ChangeType::ElementDeletion);
    if (added.empty() && modified.empty() && deleted.empty()) return;

    UpdaterData data(document, registration->id, added, modified, deleted);
    // Lowers the depth on every way out, exceptions included. It asks the call for the document
    // because the updater may have closed it, and then there is no counter left to touch.
    struct DynamicUpdate {
      const CallOut& call;
      ~DynamicUpdate() {
        if (ADocument* open = call.document()) --open->dynamicUpdateDepth_;
      }
    } inUpdate{call};
    ++document->dynamicUpdateDepth_;
    // Copied before the call, since the updater may unregister itself and the handler below must
    // not depend on the registration.
    const bool optional = registration->optional;
    try {
      registration->updater->execute(&data);
    } catch (const std::exception& failure) {
      // A required updater's exception travels on to the commit, which rolls the transaction back.
      // An optional one's is absorbed only while the call has not been cut short, and only if it
      // derives from std::exception.
      if (!optional || call.cutShort()) throw;
      // The updater may have unregistered itself before it failed: it is found again by its id.
      if (Registration* again = call.findAgain(registered, turn)) again->enabled = false;
      std::string message = "An optional updater failed and was disabled: ";
      message += failure.what();
      dbgWarn(__LINE__, __FILE__, message, "UpdaterRegistry", "2024-05-01", 8, getDbgWarnDontSuppress());
    }
  });
  return finished;
}

// Drops the document's own triggers and its place in each registration. Updaters registered for
// every document stay, as do triggers with documentId 0.
void UpdaterRegistry::forgetDocument(const ADocument* document) noexcept {
  const std::int32_t documentId = document->getDocumentId();
  // Removal waits until the walk is over, because remove() takes entries out of the table being
  // walked.
  std::vector<Registration*> emptied;
  registry().registrations.forEach([&](const Key&, const auto& registration) {
    std::erase_if(registration->triggers, [&](const Trigger& trigger) { return trigger.documentId == documentId; });
    if (!registration->allDocuments && registration->documents.erase(documentId) != 0 &&
        registration->documents.empty())
      emptied.push_back(registration.get());
  });
  for (Registration* registration : emptied) remove(*registration);
}

}  // namespace Norvale::Tessary::Native
