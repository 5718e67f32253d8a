/*
 * Holds the helpers that proxy members share when they cross into native code: they check
 * arguments, turn native status codes into exceptions and convert between managed collections and
 * native ones. The helpers build on one another: editInSubTransaction raises what
 * errToExceptionHandler makes of a status, validateNameString starts with the null and empty
 * check, and the loop-array conversion calls the single-loop one for each item. Refused arguments
 * are thrown as exception proxies that carry the place of the throw, whereas the curve conversions
 * answer false for null or empty input.
 */
#include "tessary/proxy/model/TessaryDBAPIUtilityManaged.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/fundil/Letters.h"
#include "tessary/native/fundil/StringValidationUtility.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/model/APICategoryNameMapProxy.h"
#include "tessary/proxy/model/APICurveArrayProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityUnmanaged.h"

namespace Norvale::Tessary::Proxy::TessaryDBAPIUtilityManaged {

namespace N = Native;

namespace {

// As a default argument, __builtin_LINE() yields the line of the call, so each exception records
// where it was made and not this line.
constexpr FunctionId helper(const char* name, int line = __builtin_LINE()) { return at(__FILE__, line, name); }

// The characters that a culture's string comparison passes over as if they weren't there: NUL and the format
// characters (Unicode's general category Cf: soft hyphen, zero-width spaces and joiners, direction marks, the
// byte-order mark, invisible operators, tags). Sorted, as closed ranges.
constexpr std::pair<char32_t, char32_t> kIgnoredByCultureComparison[] = {
    {0x0000, 0x0000},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool ignoredByCultureComparison(char32_t c) {
  // The search finds the first range that starts after c, so only the range before it can hold c;
  // this relies on the table being sorted and free of overlaps. For U+200D it stops at 202A, and
  // the range before, 200B to 200F, holds it. For U+0041 the range before is 0000 alone, so the
  // answer is false.
  const auto* range = std::upper_bound(std::begin(kIgnoredByCultureComparison), std::end(kIgnoredByCultureComparison),
                                       c, [](char32_t x, const auto& r) { return x < r.first; });
  return range != std::begin(kIgnoredByCultureComparison) && c <= std::prev(range)->second;
}

// Whether the text compares equal to the empty string under a culture's comparison: it holds nothing but
// characters that comparison ignores. A surrogate pair is one character; a lone surrogate is not ignored.
bool equalsEmptyUnderCulture(std::u16string_view text) {
  // Empty text never enters the loop and so counts as equal.
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // Joins a surrogate pair and steps over its second half. DB40 DC41 gives 10000 + D0000 + 41 =
    // E0041 (hexadecimal), which lies in the last ignored range; taken singly, neither half would
    // be ignored.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (!ignoredByCultureComparison(c)) return false;
  }
  return true;
}

// What errToExceptionHandler answers when it can't build the exception of a status: made while the library
// loads, when memory is there, and never freed, so that it outlives every caller.
ApplicationExceptionProxy* const kOutOfMemory =
    new InternalExceptionProxy(helper("TessaryDBAPIUtilityManaged::errToExceptionHandler"),
                               "An unidentified native exception was thrown by internal Tessary code.");

template <class E, class... A>
StatusException make(A&&... args) {
  return StatusException(new E(std::forward<A>(args)...));
}

}  // namespace

void StatusExceptionDeleter::operator()(ApplicationExceptionProxy* exception) const noexcept {
  // The spare exception is shared by every caller that got it, so deleting it here would leave the
  // others with a dangling pointer.
  if (exception != kOutOfMemory) delete exception;
}

// Null means success, so callers must test the result before raising it. The function can be
// noexcept because everything that allocates stands inside the try.
StatusException errToExceptionHandler(N::Err status) noexcept {
  try {
    switch (status) {
      case 0:
        return nullptr;
      case 5:
        return make<ArgumentExceptionProxy>(
            helper("TessaryDBAPIUtilityManaged::errToExceptionHandler"),
            "One of the conditions for the inputs was not satisfied. Consult the documentation for requirements for "
            "each argument.",
            "");
      case 7:
        return make<ArgumentExceptionProxy>(helper("TessaryDBAPIUtilityManaged::errToExceptionHandler"),
                                            "The input curve loop does not lie in a  plane.", "");
      case 95:
        return make<InvalidOperationExceptionProxy>(helper("TessaryDBAPIUtilityManaged::errToExceptionHandler"),
                                                    "The attempted operation is not permitted in this type of family.");
      default: {
        // Keeps the number in the message, as nothing else tells these statuses apart: 12 gives
        // "Unexpected internal error: code 12."
        std::string message = "Unexpected internal error: code " + std::to_string(status) + ".";
        return make<InternalExceptionProxy>(helper("TessaryDBAPIUtilityManaged::errToExceptionHandler"),
                                            String(std::string_view(message)));
      }
    }
  } catch (...) {
    return StatusException(kOutOfMemory);  // a failure stays one, even when it can't be described
  }
}

void editInSubTransaction(N::ADocument* document, System::FunctionRef<N::Err()> edit,
                          System::FunctionRef<void()> finish) {
  auto scope = System::gcnew<SubTransactionProxy>(documentProxyOf(document));
  // Start stands before the try, so a sub-transaction that failed to start isn't rolled back.
  scope->Start();
  try {
    // The commit is reached only when edit reports 0 and finish returns normally. Both run inside
    // the sub-transaction, so a failure in finish undoes the edit as well.
    if (auto failure = errToExceptionHandler(edit())) failure->raise();
    finish();
    scope->Commit();
  } catch (...) {
    // A roll-back that fails too leaves the sub-transaction to its proxy's release, which rolls it back.
    detail::runUndo([](void* started) { static_cast<SubTransactionProxy*>(started)->RollBack(); }, scope.get());
    // Passes on the original exception, so the caller learns why the edit failed.
    throw;
  }
}

void verifyStringArgumentIsNotNullOrEmpty(const String& value, const String& argumentName) {
  if (value.IsNull())
    throw ArgumentNullExceptionProxy(helper("TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"),
                                     argumentName);
  // A name made up solely of zero-width spaces is refused as empty too, though its length isn't 0.
  if (equalsEmptyUnderCulture(N::trimBlanks(value.view())))
    throw ArgumentExceptionProxy(helper("TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"),
                                 "The value cannot be empty.", argumentName);
}

void validateNameString(const String& name, const String& argumentName) {
  // A null argument name ends the check with a debug warning; the name itself is then not
  // examined.
  if (argumentName.IsNull()) {
    N::dbgWarn(__LINE__, __FILE__, "The argument name is NULL", "Caller", "20080716", 8, N::getDbgWarnDontSuppress());
    return;
  }
  verifyStringArgumentIsNotNullOrEmpty(name, argumentName);
  N::AString native;
  APIAStringProxyTypeConverter::ManagedToNative(name, native, nullptr);
  if (N::StringValidationUtility(1).hasProhibitedChars(native))
    throw ArgumentExceptionProxy(helper("TessaryDBAPIUtilityManaged::validateNameString"),
                                 "The name cannot contain these prohibited chars-\"\\ : { } [ ] | ; < > ? ` ~\".",
                                 argumentName);
}

// Adds one category per distinct name, built from the first visible id that carries it. With ids
// 10 "Walls", 20 "Doors" and 30 "Walls", the target receives categories for 10 and 20, in that
// order.
void getValidCategoriesFromCategoryIds(const System::Ref<CategoryNameMapProxy>& target,
                                       const N::CategoryTableInterface* table, const N::Arr<N::ElementId>& ids,
                                       N::ADocument* document) {
  // Names in the order they first occur, each with the ids that carry it.
  std::vector<std::pair<N::AString, std::vector<std::int64_t>>> byName;
  for (const N::ElementId& id : ids) {
    if (!TessaryDBAPIUtilityUnmanaged::Category::isCategoryVisibleToAPI(document, table, &id)) continue;
    // The lookup's result is used without a null test, so an id that passes the visibility check
    // must be in the table.
    const N::AString& name = table->lookup(id)->getName();
    auto entry = std::find_if(byName.begin(), byName.end(), [&](const auto& e) { return e.first == name; });
    if (entry == byName.end())
      byName.push_back({name, {id.value()}});
    else
      entry->second.push_back(id.value());
  }
  for (const auto& [name, idsOfName] : byName) {
    auto category = System::gcnew<CategoryProxy>(document, N::ElementId(idsOfName.front()));
    target->Insert(category->get_Name(), category);
  }
}

// Appends to the loop that the caller has already created. On false the loop is untouched.
bool getCurveLoopByCurveArray(const System::Ref<CurveArrayProxy>& curves, N::Owner<N::CurveLoop>& loop) {
  if (curves == nullptr || curves->get_IsEmpty()) return false;
  for (int32_t i = 0; i < curves->get_Size(); ++i) {
    const N::GCurve* curve = curves->get_Item(i)->getNativeObjectAsGCurve();
    // The loop takes ownership of what is appended, so it gets a copy and the proxy keeps its own
    // curve.
    N::Owner<N::GCurve> copy(curve->copy());
    // An unbounded periodic curve, such as a full circle, is bounded to one period starting at 0;
    // an unbounded curve without a period stays as it is.
    if (!copy->isBound() && curve->getPeriod() != 0) copy->boundCurve(0, curve->getPeriod());
    loop->append(copy.relinquish());
  }
  return true;
}

bool getCurveLoopsByCurveArrArray(const System::Ref<CurveArrArrayProxy>& curves, N::OwnerArr<N::CurveLoop>& loops) {
  if (curves == nullptr || curves->get_IsEmpty()) return false;
  // Cleared only after the check above, so a false result leaves the caller's earlier loops in
  // place.
  loops.clear();
  for (int32_t i = 0; i < curves->get_Size(); ++i) {
    N::Owner<N::CurveLoop> loop(new N::CurveLoop(false));
    // Empty inner arrays are skipped, so positions may shift: three arrays with an empty middle
    // one give two loops, and arrays that are all empty give true with no loops.
    if (getCurveLoopByCurveArray(curves->get_Item(i), loop)) loops.appendOne(loop);  // the array takes it
  }
  return true;
}

// The tolerance is relative to the sum of the magnitudes. For 1000 and 1000.000001 the difference
// of 1e-6 is within about 2e-6, so they're equal; 1000.00001 is not. NaN and infinities equal
// nothing, not even themselves.
bool almostEqual(double a, double b) noexcept {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  double sum = std::fabs(a) + std::fabs(b);
  // Near zero the relative test is too strict: 3e-10 and -4e-10 differ by 7e-10, against a
  // tolerance of 7e-19.
  if (sum < 1e-9) return true;
  // Two finite values can overflow the sum, and an infinite tolerance would then accept any pair,
  // even 1.5e308 and -1.5e308. Halving first keeps each term finite.
  if (std::isinf(sum)) return std::fabs(a / 2 - b / 2) <= (std::fabs(a) / 2 + std::fabs(b) / 2) * 1e-9;
  return std::fabs(a - b) <= sum * 1e-9;
}

// Explicit instantiations, one per target type and constness; ParamElemExternal and
// MEPConnectorDataModifier are needed both ways and so appear twice.
template N::GStyleElem* downcast<N::GStyleElem>(N::AObject*) noexcept;
template N::ParamElemExternal* downcast<N::ParamElemExternal>(N::AObject*) noexcept;
template N::ParamElem* downcast<N::ParamElem>(N::AObject*) noexcept;
template N::Family* downcast<N::Family>(N::AObject*) noexcept;
template N::DividedSurface* downcast<N::DividedSurface>(N::AObject*) noexcept;
template N::TilePatternType* downcast<N::TilePatternType>(N::AObject*) noexcept;
template N::MEPConnectorDataModifier* downcast<N::MEPConnectorDataModifier>(N::AObject*) noexcept;
template const N::GArc* downcast<N::GArc>(const N::AObject*) noexcept;
template const N::DBDrawing* downcast<N::DBDrawing>(const N::AObject*) noexcept;
template const N::ParamElemExternal* downcast<N::ParamElemExternal>(const N::AObject*) noexcept;
template const N::PrimaryImportSymbol* downcast<N::PrimaryImportSymbol>(const N::AObject*) noexcept;
template const N::MEPConnectorDataModifier* downcast<N::MEPConnectorDataModifier>(const N::AObject*) noexcept;
template const N::MEPFamilyConnectorDataModifier* downcast<N::MEPFamilyConnectorDataModifier>(
    const N::AObject*) noexcept;

void DocumentUtil::validateNotInDynamicUpdate(const System::Ref<DocumentProxy>& document, const String& methodName) {
  if (document == nullptr)
    throw InternalExceptionProxy(helper("TessaryDBAPIUtilityManaged::DocumentUtil::validateNotInDynamicUpdate"),
                                 "Pointer to the document object is null.");
  N::ADocument* native = document->getNativeObjectAsADocument();
  // An empty method name only draws a warning; the check for a running update still follows.
  if (!methodName.IsNull() && methodName.get_Length() == 0)
    N::dbgWarn(__LINE__, __FILE__, "The method name should not be empty.", "DocumentUtil", "20100304", 8,
               N::getDbgWarnDontSuppress());
  if (native->isInDynamicUpdate())
    throw ForbiddenForDynamicUpdateExceptionProxy(
        helper("TessaryDBAPIUtilityManaged::DocumentUtil::validateNotInDynamicUpdate"),
        methodName + String(" may not be called during dynamic update."));
}

bool Element::checkParamForElementProperty(const N::ControlledConstDocAccess* access, BuiltInParameterProxy parameter,
                                           double value, N::AString* error) {
  char text[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // with a point in every locale. That always fits in 64 characters, so the error code isn't
  // looked at.
  auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general);
  return checkParamForElementProperty(access, parameter, String(std::string_view(text, written.ptr - text)), error);
}

bool Element::checkParamForElementProperty(const N::ControlledConstDocAccess* access, BuiltInParameterProxy parameter,
                                           const String& value, N::AString* error) {
  const N::ParamDef* definition = access->getParamDef(N::ElementId(static_cast<std::int64_t>(parameter)));
  // An unknown parameter throws, which keeps false for text that scanString refuses.
  if (!definition)
    throw ArgumentExceptionProxy(helper("TessaryDBAPIUtilityManaged::Element::checkParamForElementProperty"),
                                 "invalid paramId", "");
  // The holder only receives the parsed value in the parameter's storage type and is dropped on
  // return; nothing is written to the element.
  N::ParamStorage holder(definition->getStorageType());
  N::FormatOptions options;
  N::AString text;
  APIAStringProxyTypeConverter::ManagedToNative(value, text, nullptr);
  return definition->scanString(*access, text, holder, error, options);
}

System::Ref<ElementProxy> Element::findElementByName(const System::Ref<System::IEnumerable>& elements,
                                                     const String& name) {
  if (elements == nullptr) return nullptr;
  auto walk = elements->GetEnumerator();
  while (walk->MoveNext()) {
    // Null items and objects that aren't elements are passed over; the first match in enumeration
    // order wins.
    auto element = System::dynamic_ref_cast<ElementProxy>(walk->currentObject());
    if (element != nullptr && N::equalFolded(element->get_Name().view(), name.view())) return element;
  }
  return nullptr;
}

}  // namespace Norvale::Tessary::Proxy::TessaryDBAPIUtilityManaged
