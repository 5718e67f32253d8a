// State that belongs to one document but is kept by another subsystem: the document owns it and destroys it
// when it closes; this index finds it by the document's address, and a new document at the same address
// starts afresh.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

template <class State>
class PerDocument {
 public:
  // The document's state, or null.
  State* find(const ADocument* document) {
    purge();
    for (const auto& entry : entries_)
      if (entry->document == document)
        if (Held* held = entry->link.ptr()) return &held->state;
    return nullptr;
  }
  State& getOrCreate(ADocument* document) {
    if (State* state = find(document)) return *state;
    auto held = std::make_unique<Held>();
    Held* made = held.get();
    entries_.push_back(std::make_unique<Entry>(document, made));
    document->addCompanion(std::move(held));
    return made->state;
  }

 private:
  // The document owns the state, as a companion, so that it goes when the document goes and not at some later
  // lookup; the index below only finds it again.
  struct Held : AObject, ReferenceableClass {
    State state;
  };
  struct Entry {
    Entry(const ADocument* doc, Held* held) : document(doc), link(held) {}
    const ADocument* document;  // compared, never read
    WeakPointer<Held> link;
  };
  void purge() {
    std::erase_if(entries_, [](const auto& entry) { return entry->link.ptr() == nullptr; });
  }
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace Norvale::Tessary::Native
