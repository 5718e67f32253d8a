// Helpers that the hand-written proxy members share: native statuses as exception proxies, name checks,
// category maps from category ids, curve loops from curve arrays, a relative comparison of doubles, a
// range-checked integer cast and a run-time-checked native downcast; and DocumentUtil and Element, two classes
// of static members for callers outside the library.
//
//   if (auto failure = TessaryDBAPIUtilityManaged::errToExceptionHandler(status)) { rollBack(); failure->raise(); }
//   TessaryDBAPIUtilityManaged::validateNameString(name, "name");
//
// None keeps state; all run on the caller's thread. The exceptions they raise carry function ids named after
// the helper, as "TessaryDBAPIUtilityManaged::validateNameString".
#pragma once

#include <cstdint>
#include <memory>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/geometry/Curves.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIBuiltInParameterProxy.h"
#include "tessary/runtime/Enumerable.h"
#include "tessary/runtime/FunctionRef.h"

namespace Norvale::Tessary::Proxy {

class CategoryNameMapProxy;
class CurveArrArrayProxy;
class CurveArrayProxy;
class DocumentProxy;
class ElementProxy;

namespace TessaryDBAPIUtilityManaged {

// Frees an exception that errToExceptionHandler built; the one it keeps for want of memory stays.
struct StatusExceptionDeleter {
  void operator()(ApplicationExceptionProxy* exception) const noexcept;
};
using StatusException = std::unique_ptr<ApplicationExceptionProxy, StatusExceptionDeleter>;

// The exception a native status stands for, or null for 0. Never throws, and never answers null for a
// failure: when there is no memory to build the exception, it gives an InternalExceptionProxy made in advance.
StatusException errToExceptionHandler(Native::Err status) noexcept;

// Runs a native edit of the document in a new sub-transaction. When its status stands for an exception, the
// edit is rolled back and the exception raised; otherwise finish runs (it builds what the caller returns) and
// the sub-transaction commits. Any failure on the way rolls the edit back too, so the edit either stands and
// is reported done or is undone and reported failed.
void editInSubTransaction(Native::ADocument* document, System::FunctionRef<Native::Err()> edit,
                          System::FunctionRef<void()> finish);

// Raises for a null, blank or badly formed name; with a null argument name it only warns.
void validateNameString(const String& name, const String& argumentName);
// Raises ArgumentNullExceptionProxy for null, ArgumentExceptionProxy for a value that is blank once trimmed.
void verifyStringArgumentIsNotNullOrEmpty(const String& value, const String& argumentName);

// Fills target with a category for each name among the visible categories of ids (the first id of a name wins).
void getValidCategoriesFromCategoryIds(const System::Ref<CategoryNameMapProxy>& target,
                                       const Native::CategoryTableInterface* table,
                                       const Native::Arr<Native::ElementId>& ids, Native::ADocument* document);

// A loop for each inner array that gives one; false (and output untouched) for a null or empty outer array.
bool getCurveLoopsByCurveArrArray(const System::Ref<CurveArrArrayProxy>& curves,
                                  Native::OwnerArr<Native::CurveLoop>& loops);
// Fills loop with copies of the curves; false for a null or empty array.
bool getCurveLoopByCurveArray(const System::Ref<CurveArrayProxy>& curves, Native::Owner<Native::CurveLoop>& loop);

// Whether a and b agree to a relative 1e-9 (both tiny counts as equal). A NaN or an infinity equals nothing;
// two huge numbers are compared without letting their sum overflow.
bool almostEqual(double a, double b) noexcept;

// The value as To, or 0 (with a warning naming typeName, file and line) when it falls outside the signed 32-bit
// range.
template <class To, class From>
To limit_cast(From value, const char* typeName, const char* file, int line) {
  double wide = static_cast<double>(value);
  if (wide > 2147483647.0) {
    Native::limit_cast_warning(wide, true, typeName, file, line);
    return 0;
  }
  if (wide < -2147483648.0) {
    Native::limit_cast_warning(wide, false, typeName, file, line);
    return 0;
  }
  return static_cast<To>(value);
}

// The object as a T when its runtime class is T's or derives from it; otherwise, and for null, null.
template <class T>
T* downcast(Native::AObject* object) noexcept {
  return object && object->isKindOf(T::s_GetARunTimeClass()) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* downcast(const Native::AObject* object) noexcept {
  return object && object->isKindOf(T::s_GetARunTimeClass()) ? static_cast<const T*>(object) : nullptr;
}

class DocumentUtil {
 public:
  // Raises ForbiddenForDynamicUpdateExceptionProxy while updaters run on the document's changes.
  static void validateNotInDynamicUpdate(const System::Ref<DocumentProxy>& document, const String& methodName);
};

class Element {
 public:
  // Whether value is acceptable for the built-in parameter in that document; the reason goes to error.
  static bool checkParamForElementProperty(const Native::ControlledConstDocAccess* access,
                                           BuiltInParameterProxy parameter, double value,
                                           Native::AString* error = nullptr);
  static bool checkParamForElementProperty(const Native::ControlledConstDocAccess* access,
                                           BuiltInParameterProxy parameter, const String& value,
                                           Native::AString* error = nullptr);
  // The first element of the enumeration whose name equals name, ignoring case; null when none does.
  static System::Ref<ElementProxy> findElementByName(const System::Ref<System::IEnumerable>& elements,
                                                     const String& name);
};

}  // namespace TessaryDBAPIUtilityManaged
}  // namespace Norvale::Tessary::Proxy
