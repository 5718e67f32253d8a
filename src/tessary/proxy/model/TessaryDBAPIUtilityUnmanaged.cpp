/*
 * Answers read-only questions about native elements and categories: the display name, whether a
 * parameter is present, whether add-ins may see a category. The pointers are dereferenced
 * unchecked, so callers pass non-null ones. The two free functions at the end forward to their
 * native namesakes, and the parameter test uses both, first for the value's status and then for
 * the listed ids.
 */
#include "tessary/proxy/model/TessaryDBAPIUtilityUnmanaged.h"

#include <string_view>

#include "tessary/native/fundil/Letters.h"

namespace Norvale::Tessary::Proxy::TessaryDBAPIUtilityUnmanaged {

namespace N = Native;

N::AString Element::getElementName(const N::Element* element) {
  N::AString prompt;
  N::getShortStatusPromptElemName(prompt, element, true, nullptr);
  std::wstring_view text = prompt.view();
  // Only the first colon counts: "A: B:C" gives "B:C", while ":A" stays whole.
  if (std::size_t colon = text.find(L':'); colon != std::wstring_view::npos && colon > 0) text.remove_prefix(colon + 1);
  return N::AString(N::trimBlanks(text));
}

bool Element::hasParameter(const N::Element* element, const N::ElementId* parameter) {
  const N::ControlledConstDocAccess access(element->getDocument());
  const N::ParamDef* definition = access.getParamDef(*parameter);
  if (!definition) return false;
  switch (definition->getStorageType()) {
    case N::StorageType::Integer:
    case N::StorageType::Double:
    case N::StorageType::String:
    case N::StorageType::ElementId:
      break;
    default:
      return false;
  }
  // The status outlives the block, but the value is freed at its end, before the parameters are
  // listed.
  N::Err status;
  {
    N::Owner<N::ParameterValue> value = element->getParameterValue(*parameter);
    status = getErrFromParameterValue(value);
  }
  // Any other status, a different failure included, counts as having the parameter.
  if (status != N::ErrCode::ParameterNotFound) return true;
  N::Arr<N::ElementId> listed;
  if (element->listParameters(listed) != N::ErrCode::None) return false;
  return (*TessaryDBAPIUtilityUnmanaged::isMemberOf(listed))(*parameter);
}

bool Category::isCategoryVisibleToAPI(const N::ADocument* document, const N::CategoryTableInterface* table,
                                      const N::ElementId* id) {
  const bool familyDocument = N::isNonInplaceFamDoc(N::ControlledConstDocAccess(document));
  const N::Category* category = table->lookup(*id);
  if (!category) return false;
  const auto type = static_cast<std::int32_t>(category->getCategoryType());
  if (type == 0) return false;
  // Bound parameters decide before user visibility and type: a type 3 category is visible with
  // them and hidden without.
  if (const N::CategoryInfo* info = document->getCategoryInfo(*id); info && info->hasBoundParams()) return true;
  if (!category->visibleToUserInEnv(familyDocument)) return false;
  return type == 1 || type == 2 || type == 5;
}

N::Err getErrFromParameterValue(const N::Owner<N::ParameterValue>& value) noexcept {
  return N::getErrFromParameterValue(value.get());
}

N::Owner<N::crs::Closure1<N::ElementId, bool>> isMemberOf(const N::Arr<N::ElementId>& ids) {
  return N::isMemberOf(ids);
}

}  // namespace Norvale::Tessary::Proxy::TessaryDBAPIUtilityUnmanaged
