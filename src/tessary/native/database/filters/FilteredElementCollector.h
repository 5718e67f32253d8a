// Where a search for elements looks: a whole document, what one view shows, what a view of a linked model shows,
// or a given set of ids. Filtering what it finds belongs to the filters; the collector only keeps its scope.
//
//   FilteredElementCollector inView(document, viewId);   // inView.getScope() holds viewId
#pragma once

#include <vector>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/containers/Arr.h"

namespace Norvale::Tessary::Native {

class FilteredElementCollector : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(FilteredElementCollector, AObject)

 public:
  enum class Scope { Nothing, Document, View, LinkedView, Ids };

  FilteredElementCollector() = default;
  explicit FilteredElementCollector(ADocument* document) : document_(document), scope_(Scope::Document) {}
  FilteredElementCollector(ADocument* document, ElementId viewId)
      : document_(document), scope_(Scope::View), ids_{viewId} {}
  FilteredElementCollector(ADocument* document, ElementId viewId, ElementId linkId)
      : document_(document), scope_(Scope::LinkedView), ids_{viewId, linkId} {}
  FilteredElementCollector(ADocument* document, const Arr<ElementId>& ids)
      : document_(document), scope_(Scope::Ids), ids_(ids.begin(), ids.end()) {}

  ADocument* getDocument() const noexcept { return document_; }
  Scope getScope() const noexcept { return scope_; }
  // The view, the view and link, or the ids that the search is limited to, in the order given.
  const std::vector<ElementId>& getScopeIds() const noexcept { return ids_; }

 private:
  ADocument* document_ = nullptr;
  Scope scope_ = Scope::Nothing;
  std::vector<ElementId> ids_;
};

}  // namespace Norvale::Tessary::Native
