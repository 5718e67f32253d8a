#pragma once
// The observers of one owner (the application or a document), one per name, owned by the table.
//
//   Owner<EventObserver<MutableEventPolicy>> observer(new DocumentSavingEventDocumentObserver(document, handle));
//   document->setObserver(observer);          // the table owns it now; observer is empty
//   document->getObserver(AString(L"DocumentSavingEventDocumentObserver"));
//   document->releaseObserver(AString(L"DocumentSavingEventDocumentObserver"));   // destroys it
//
// Releasing an observer, or destroying the table, marks the observer released at once (dispatchers skip it from
// then on); inside a native operation (a raise is one) it is destroyed when the thread's outermost operation ends,
// otherwise on the spot. Threading: the owner's thread only.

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

  // Marks the observer released and destroys it now, or after this thread's native operations.
  static void retire(std::unique_ptr<Observer> observer);

 private:
  std::map<AString, std::unique_ptr<Observer>> observers_;
};

}  // namespace Norvale::Tessary::Native
