// State that belongs to one document but is kept by another subsystem: the document owns it and destroys it
// when it closes, and the state's entry leaves this index then, so a lookup costs O(log n) in the open documents
// and never sweeps for closed ones. Documents are keyed by their process-wide id, which is never reused.
//
//   PerDocument<std::map<ElementId, ImportFileData>> references;
//   references.getOrCreate(doc)[id] = data;
//   references.find(doc);   // the same map; null once doc has closed
//
// Threading: the thread that uses the documents. The index may die before the documents (a subsystem's
// member): then a closing document finds no index and leaves nothing behind.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "tessary/native/database/model/Document.h"

namespace Norvale::Tessary::Native {

template <class State>
class PerDocument {
  struct Held;
  using Index = std::map<std::int32_t, Held*>;

 public:
  PerDocument() = default;
  PerDocument(const PerDocument&) = delete;
  PerDocument& operator=(const PerDocument&) = delete;

  // The document's state, or null.
  State* find(const ADocument* document) const {
    if (!document) return nullptr;
    auto found = index_->find(document->getDocumentId());
    return found == index_->end() ? nullptr : &found->second->state;
  }
  State& getOrCreate(ADocument* document) {
    if (State* state = find(document)) return *state;
    auto held = std::make_unique<Held>(index_, document->getDocumentId());
    Held* made = held.get();
    index_->emplace(made->documentId, made);
    document->addCompanion(std::move(held));
    return made->state;
  }

 private:
  // The document's companion: it takes its entry out of the index as the document closes.
  struct Held : AObject {
    Held(const std::shared_ptr<Index>& index, std::int32_t id) : owner(index), documentId(id) {}
    ~Held() override {
      if (auto index = owner.lock()) index->erase(documentId);
    }
    std::weak_ptr<Index> owner;
    std::int32_t documentId;
    State state{};
  };
  std::shared_ptr<Index> index_ = std::make_shared<Index>();
};

}  // namespace Norvale::Tessary::Native
