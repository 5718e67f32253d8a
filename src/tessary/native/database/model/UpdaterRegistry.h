#pragma once
// The process's updaters and their triggers. A registration takes the updater over; the registry deletes it
// when it is unregistered or when the last document it was registered for closes.
//
//   Owner<IUpdater> updater(new WallNumberer);
//   UpdaterRegistry::registerUpdater(updater);                     // updater is empty now
//   UpdaterRegistry::addTrigger(id, nullptr, ChangeType::getChangeTypeElementAddition());
//   ... transaction.commit();                                      // WallNumberer::execute_ runs
//   UpdaterRegistry::unregisterUpdater(id);                        // deletes it
//
// At a commit the document runs every enabled updater that is registered for it and whose triggers match a
// change, ordered by change priority and then by registration; each sees the transaction's changes as they
// stand when its turn comes, including those of updaters before it. Updaters may register and unregister
// during a run: a new one waits for the next commit, and one unregistered is not run again and is deleted
// when the run ends. A failing updater that is optional is disabled, with a warning, and the run goes on; any
// other failure ends the run and the commit rolls back.
//
// Threading: the model's thread. The registry is never destroyed, so static objects may unregister at exit.

#include <cstddef>

#include "tessary/native/database/model/Updater.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

class TransactionState;

// The registry is one per process and reached through static members; the class is referenceable only so that
// proxies of it have the usual shape.
class UpdaterRegistry : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(UpdaterRegistry, AObject)

 public:
  // For every document. Raises ArgumentException for an empty holder and InvalidOperationException when an
  // updater with this id is registered already; the holder keeps the updater when anything fails.
  static void registerUpdater(Owner<IUpdater>& updater);
  static void registerUpdater(Owner<IUpdater>& updater, bool isOptional);
  // For one document. Registering an id again for another document adds that document to the first
  // registration and deletes the updater given the second time.
  static void registerUpdater(Owner<IUpdater>& updater, const ADocument* document);
  static void registerUpdater(Owner<IUpdater>& updater, const ADocument* document, bool isOptional);

  // Unregisters everywhere and deletes the updater. ArgumentException when it is not registered.
  static void unregisterUpdater(const UpdaterId& id);
  // Unregisters for one document; an updater left with no document is deleted.
  static void unregisterUpdater(const UpdaterId& id, const ADocument* document);

  static bool isUpdaterRegistered(const UpdaterId& id);
  static bool isUpdaterRegistered(const UpdaterId& id, const ADocument* document);
  static bool isUpdaterOptional(const UpdaterId& id);
  static void disableUpdater(const UpdaterId& id);
  static bool isUpdaterEnabled(const UpdaterId& id);
  static Arr<UpdaterId> getRegisteredUpdaters();

  // A trigger on the given elements, or on any element; a null document means every document.
  static void addTrigger(const UpdaterId& id, const ADocument* document, const crs_impl::Set<ElementId>& elements,
                         const ChangeType& change);
  static void addTrigger(const UpdaterId& id, const ADocument* document, const ChangeType& change);

 private:
  friend class TransactionState;
  friend class ADocument;
  // Runs the updaters for the open transaction of document; false if the document was closed meanwhile.
  static bool runUpdaters(ADocument* document);
  static void forgetDocument(const ADocument* document) noexcept;
};

}  // namespace Norvale::Tessary::Native
