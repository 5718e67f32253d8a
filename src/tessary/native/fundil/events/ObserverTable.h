#pragma once
// The observers of one owner (the application or a document), one per name, owned by the table.
//
//   Owner<EventObserver<MutableEventPolicy>> observer(new DocumentSavingEventDocumentObserver(document, handle));
//   document->setObserver(observer);          // the table owns it now; observer is empty
//   document->getObserver(AString(L"DocumentSavingEventDocumentObserver"));
//   document->releaseObserver(AString(L"DocumentSavingEventDocumentObserver"));   // destroys it
//
// Releasing an observer, or destroying the table, while any raise runs on this thread marks the observer
// released at once (dispatchers skip it from then on) and destroys it when the thread's outermost raise
// ends; otherwise it is destroyed on the spot. Threading: the owner's thread only.

#include <cstddef>
#include <map>
#include <memory>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/events/EventDispatcher.h"

namespace Norvale::Tessary::Native {

class ObserverTable {
 public:
  using Observer = EventObserver<MutableEventPolicy>;

  ObserverTable() = default;
  ~ObserverTable();
  ObserverTable(const ObserverTable&) = delete;
  ObserverTable& operator=(const ObserverTable&) = delete;

  // Takes the observer out of holder and files it under its getName(); one already filed under that name is
  // released. An empty holder changes nothing.
  void setObserver(Owner<Observer>& holder);
  Observer* getObserver(const AString& name) const noexcept;
  // Releases the observer filed under name; returns whether there was one.
  bool releaseObserver(const AString& name);
  void releaseAll();
  std::size_t size() const noexcept { return observers_.size(); }

  // Destroys the observer now, or marks it and defers that while a raise runs on this thread.
  static void retire(std::unique_ptr<Observer> observer);

 private:
  std::map<AString, std::unique_ptr<Observer>> observers_;
};

namespace detail {
void destroyRetiredObservers() noexcept;
}

}  // namespace Norvale::Tessary::Native
