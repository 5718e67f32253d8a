// State that belongs to one document but lives outside it: found by the document's address, and forgotten
// once the document is gone (its weak link reads null), so a new document at the same address starts afresh.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tessary/native/database/model/Element.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

template <class State>
class PerDocument {
 public:
  // The document's state, or null.
  State* find(const ADocument* document) {
    purge();
    for (auto& entry : entries_)
      if (entry->document == document) return entry->state.get();
    return nullptr;
  }
  State& getOrCreate(ADocument* document) {
    if (State* state = find(document)) return *state;
    entries_.push_back(std::make_unique<Entry>(document));
    return *entries_.back()->state;
  }
  bool erase(const ADocument* document) {
    purge();
    return std::erase_if(entries_, [&](const auto& entry) { return entry->document == document; }) != 0;
  }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    explicit Entry(ADocument* doc) : document(doc), link(doc), state(std::make_unique<State>()) {}
    const ADocument* document;
    ProxyLink link;
    std::unique_ptr<State> state;
  };
  void purge() {
    std::erase_if(entries_, [](const auto& entry) { return entry->link.ptr() == nullptr; });
  }
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace Norvale::Tessary::Native
