// Native helpers of the library: an element's display name, whether a category is visible to add-ins, and
// whether an element has a parameter. Callers are hand-written members, so a native failure inside them
// reaches the caller untranslated.
//
//   AString name = TessaryDBAPIUtilityUnmanaged::Element::getElementName(wall);   // "Basic Wall"
#pragma once

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/containers/IsMemberOf.h"

namespace Norvale::Tessary::Proxy::TessaryDBAPIUtilityUnmanaged {

class Element {
 public:
  // The short prompt name, without what comes before its first colon (unless that is the first character),
  // trimmed.
  static Native::AString getElementName(const Native::Element* element);
  // Whether the element has the parameter: a definition of a storage type that holds values, and a value of it
  // or, where it holds none, the parameter among those it lists.
  static bool hasParameter(const Native::Element* element, const Native::ElementId* parameter);
};

class Category {
 public:
  static bool isCategoryVisibleToAPI(const Native::ADocument* document, const Native::CategoryTableInterface* table,
                                     const Native::ElementId* id);
};

// The status that a value carries.
Native::Err getErrFromParameterValue(const Native::Owner<Native::ParameterValue>& value) noexcept;
// Whether an id is among these: the foundation's membership closure over the array.
Native::Owner<Native::crs::Closure1<Native::ElementId, bool>> isMemberOf(const Native::Arr<Native::ElementId>& ids);

}  // namespace Norvale::Tessary::Proxy::TessaryDBAPIUtilityUnmanaged
