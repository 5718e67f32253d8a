/*
 * Checks the managed and unmanaged utility helpers against tables of inputs and expected outcomes.
 * The plain tests cover status codes, name checks, number comparison and casting, downcasts and
 * curve loops; the fixture tests run helpers against a project that ModelTest supplies, adding
 * elements inside a transaction. Some helpers throw, some return a null or false result, and some
 * record a warning and carry on, so the tests tell these outcomes apart. Warnings go to one shared
 * record that a new WarningLog empties, so the log has to be made before the call whose warnings
 * are read.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <typeinfo>

#include "native/database/ModelTestSupport.h"
#include "proxy/model/ModelFixture.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APICategoryNameMapProxy.h"
#include "tessary/proxy/model/APICurveArrayProxy.h"
#include "tessary/proxy/model/APIElementSetProxy.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityManaged.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityUnmanaged.h"

using namespace ModelTests;
namespace U = P::TessaryDBAPIUtilityManaged;
namespace UU = P::TessaryDBAPIUtilityUnmanaged;

namespace {

// Holds no warnings of its own: making one clears the shared record, and reading goes back to that
// record. Two logs alive together therefore see the same entries, and the second one wipes what
// the first was waiting for.
struct WarningLog {
  WarningLog() { N::clearRecordedWarnings(); }
  // Looks for the text anywhere in a message, so callers pass a telling fragment such as "too
  // large for int". An empty record gives false.
  bool has(const std::string& text) const {
    for (const auto& w : N::recordedWarnings())
      if (w.message.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

// The helper returns the exception and doesn't throw it, so the result is examined directly.
TEST(UtilityHelpers, StatusCodesBecomeTheirExceptions) {
  struct Case {
    N::Err status;
    const char* type;  // null: no exception
    // Compared in full, down to the two spaces in "a  plane". Codes 1 and -42 get an internal
    // error whose text carries the number with its sign.
    const char* message;
  } cases[] = {
      {0, nullptr, nullptr},
      {5, "Norvale.Tessary.Proxy.ArgumentExceptionProxy",
       "One of the conditions for the inputs was not satisfied. Consult the documentation for requirements for each "
       "argument."},
      {7, "Norvale.Tessary.Proxy.ArgumentExceptionProxy", "The input curve loop does not lie in a  plane."},
      {95, "Norvale.Tessary.Proxy.InvalidOperationExceptionProxy",
       "The attempted operation is not permitted in this type of family."},
      {1, "Norvale.Tessary.Proxy.InternalExceptionProxy", "Unexpected internal error: code 1."},
      {-42, "Norvale.Tessary.Proxy.InternalExceptionProxy", "Unexpected internal error: code -42."},
  };
  for (const Case& c : cases) {
    auto e = U::errToExceptionHandler(c.status);
    if (!c.type) {
      // Status 0 means success and yields null; the row ends here because the checks below
      // dereference the exception.
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr) << c.status;
    // Both sides are C strings, so the characters are compared; EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(e->GetTypeName(), c.type);
    EXPECT_EQ(e->get_Message(), c.message);
    EXPECT_EQ(e->get_FunctionId().get_Name(), "TessaryDBAPIUtilityManaged::errToExceptionHandler");
    // Only the rows for 5 and 7 give an argument exception. A status code doesn't say which
    // argument was at fault, so the parameter name is expected to be empty.
    if (auto* argument = dynamic_cast<P::ArgumentExceptionProxy*>(e.get())) {
      EXPECT_EQ(argument->get_ParamName(), "");
    }
  }
}

TEST(UtilityHelpers, NameValidation) {
  // One message serves the rows with a colon, a brace and a backslash: it lists the whole set and
  // doesn't single out the character that was found.
  const String prohibited = "The name cannot contain these prohibited chars-\"\\ : { } [ ] | ; < > ? ` ~\".";
  struct Case {
    // A String and not a C string, because one row has a NUL inside. That row passes a view with
    // its length, 6: space, soft hyphen, word joiner, NUL, zero-width joiner, space. Without the
    // length the text would end at the NUL. The tag character in another row takes two UTF-16
    // units, so it has to be judged as a pair.
    String name;
    const char* type;
    String message;
    // The function the exception must name. Null and blank names are refused by the verifying
    // helper, forbidden characters by validateNameString itself, so this shows which of the two
    // checks stopped the name.
    const char* helper;
  } cases[] = {
      {"Hidden Lines", nullptr, nullptr, nullptr},
      {nullptr, "Norvale.Tessary.Proxy.ArgumentNullExceptionProxy", "Value cannot be null.",
       "TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"},
      {"", "Norvale.Tessary.Proxy.ArgumentExceptionProxy", "The value cannot be empty.",
       "TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"},
      {" \t  ", "Norvale.Tessary.Proxy.ArgumentExceptionProxy", "The value cannot be empty.",
       "TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"},
      {String(u"\u2003\u00A0\u2029"), "Norvale.Tessary.Proxy.ArgumentExceptionProxy", "The value cannot be empty.",
       "TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"},  // blanks beyond ASCII
      // Only characters a culture's comparison ignores, among blanks or not: empty there, so empty here.
      {String(u"\u200B\uFEFF"), "Norvale.Tessary.Proxy.ArgumentExceptionProxy", "The value cannot be empty.",
       "TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"},
      {String(std::u16string_view(u" \u00AD\u2060\0\u200D ", 6)), "Norvale.Tessary.Proxy.ArgumentExceptionProxy",
       "The value cannot be empty.", "TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"},
      {String(u"\U000E0041\u061C"), "Norvale.Tessary.Proxy.ArgumentExceptionProxy", "The value cannot be empty.",
       "TessaryDBAPIUtilityManaged::verifyStringArgumentIsNotNullOrEmpty"},  // a tag character beyond the plane
      {String("\xC0\x80"), nullptr, nullptr, nullptr},                       // an overlong NUL is no NUL but two U+FFFD
      {String(u"\u200BA\u200B"), nullptr, nullptr, nullptr},
      {String(u"\u00AC"), nullptr, nullptr, nullptr},  // beside the soft hyphen, not ignored
      {String(u"\xD800"), nullptr, nullptr, nullptr},  // a lone surrogate is no format character
      {"Level: 1", "Norvale.Tessary.Proxy.ArgumentExceptionProxy", prohibited,
       "TessaryDBAPIUtilityManaged::validateNameString"},
      {"a{b", "Norvale.Tessary.Proxy.ArgumentExceptionProxy", prohibited,
       "TessaryDBAPIUtilityManaged::validateNameString"},
      {"back\\slash", "Norvale.Tessary.Proxy.ArgumentExceptionProxy", prohibited,
       "TessaryDBAPIUtilityManaged::validateNameString"},
  };
  for (const Case& c : cases) {
    if (!c.type) {
      EXPECT_NO_THROW(U::validateNameString(c.name, "name"));
      continue;
    }
    try {
      U::validateNameString(c.name, "name");
      // Reached when the helper lets a bad name through; without this the row would pass with
      // nothing checked.
      ADD_FAILURE() << "accepted";
    } catch (const P::ArgumentExceptionProxy& e) {  // by reference: the null case is a derived class
      // The handler takes the base class and the derived one alike, so the type name is what
      // separates a null name from an empty one.
      EXPECT_STREQ(e.GetTypeName(), c.type) << c.name.toUtf8();
      EXPECT_EQ(e.get_Message(), c.message);
      EXPECT_EQ(e.get_ParamName(), "name");
      EXPECT_EQ(e.get_FunctionId().get_Name(), c.helper);
    }
  }
}

TEST(UtilityHelpers, NameValidationWithoutArgumentNameOnlyWarns) {
  // A name with a colon, a null and a blank one: kinds of name that are refused in the table
  // above. With no argument name to report, the helper records a warning and returns.
  for (String name : {String("bad:name"), String(nullptr), String("  ")}) {
    // Made anew in each round, since the warning from the first name would otherwise satisfy the
    // check for the other two.
    WarningLog log;
    EXPECT_NO_THROW(U::validateNameString(name, nullptr));
    EXPECT_TRUE(log.has("The argument name is NULL"));
  }
}

TEST(UtilityHelpers, AlmostEqual) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const double huge = std::numeric_limits<double>::max();
  struct Case {
    // The tolerance is neither purely absolute nor purely relative. 1e9 and 1e9 + 1 differ by 1
    // but only by a billionth of their size, and are equal; 1 and 1.00001 differ by far less but
    // fail. 0 and 1e-10 are equal although their relative difference is total. Infinity doesn't
    // equal even itself, and huge minus -huge overflows to infinity, which must still come out as
    // unequal.
    double a, b;
    bool equal;
  } cases[] = {
      {0, 1e-10, true},     {1e9, 1e9 + 1, true},
      {1, 1.00001, false},  {-5, -5, true},
      {inf, 1, false},      {1, -inf, false},
      {inf, -inf, false},   {inf, inf, false},
      {nan, nan, false},    {nan, 1, false},
      {huge, -huge, false}, {huge, huge / 2, false},
      {huge, huge, true},   {huge, huge * (1 - 1e-12), true},
  };
  for (const Case& c : cases) EXPECT_EQ(U::almostEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(UtilityHelpers, LimitCastWarnsAndGivesZeroOutsideTheRange) {
  {
    WarningLog log;
    // 3000000000 is above the int maximum of 2147483647. A plain cast would typically wrap to
    // -1294967296; the helper gives 0. The extra parentheses keep the macro from splitting the
    // template arguments at their comma.
    EXPECT_EQ((U::limit_cast<int, unsigned int>(3000000000u, "int", __FILE__, __LINE__)), 0);
    EXPECT_TRUE(log.has("too large for int"));
  }
  {
    WarningLog log;
    // The source type is long long, as the value lies below the int minimum of -2147483648.
    EXPECT_EQ((U::limit_cast<int, long long>(-3000000000LL, "int", __FILE__, __LINE__)), 0);
    EXPECT_TRUE(log.has("too small for int"));
  }
  // Clears what the two blocks above recorded and then covers both calls below, so the empty
  // record at the end speaks for the pair of them.
  WarningLog log;
  EXPECT_EQ((U::limit_cast<int, unsigned int>(2147483647u, "int", __FILE__, __LINE__)), 2147483647);
  // The minimum is written as a subtraction because 2147483648 doesn't fit an int literal. Both
  // ends of the range pass through unchanged.
  EXPECT_EQ((U::limit_cast<int, int>(-2147483647 - 1, "int", __FILE__, __LINE__)), -2147483647 - 1);
  EXPECT_TRUE(N::recordedWarnings().empty());
}

TEST(UtilityHelpers, DowncastFollowsTheRuntimeClass) {
  N::ADocument document(N::AString(L"Casts"));
  // Declared after the document and therefore destroyed before it. It is started before the
  // elements are added.
  N::Transaction transaction(&document, N::AString(L"Make"));
  transaction.start();
  N::Element* plain = document.newElement(N::AString(L"Plain"));
  // Kept as an Element pointer, so the static type says nothing of the drawing and the cast has to
  // go by the object itself.
  N::Element* drawing = document.newElement<N::DBDrawing>(N::AString(L"Sheet"));
  // The cast gives the null a pointer type. A null goes in and a null comes out.
  EXPECT_EQ(U::downcast<N::DividedSurface>(static_cast<N::AObject*>(nullptr)), nullptr);
  // An object of another class gives null, not an exception, so callers have to test the result.
  EXPECT_EQ(U::downcast<N::Family>(plain), nullptr);
  // The const pointer form has to find the same object.
  EXPECT_EQ(U::downcast<N::DBDrawing>(static_cast<const N::AObject*>(drawing)), drawing);
  EXPECT_EQ(U::downcast<N::DBView>(drawing), drawing);  // a derived class is a kind of its base
}

class NativeUtilities : public ModelTest {};

TEST_F(NativeUtilities, ElementNameIsThePromptAfterItsFirstColon) {
  // Added before any element refers to it; its name is the "Walls" that stands before the colon in
  // the first row's prompt.
  project->getCategoryTable().addCategory(N::ElementId(-2000011), N::AString(L"Walls"), N::CategoryType::Model);
  struct Case {
    const wchar_t* name;
    bool withCategory;
    // The expected text, traced for "A: B : C": the first colon is at index 1, what follows is " B
    // : C", and trimming leaves "B : C". In ":Lead" the colon is at index 0 and nothing is cut.
    const wchar_t* shown;
  } cases[] = {
      {L"Basic Wall", true, L"Basic Wall"},         // "Walls : Basic Wall"
      {L"  Door  ", false, L"Door"},                // no colon: the whole prompt, trimmed
      {L"\u00A0Gate\u2003\u3000", false, L"Gate"},  // of every blank the runtime knows
      {L":Lead", false, L":Lead"},                  // the colon first: kept
      {L"A: B : C", false, L"B : C"},               // after the first colon only
  };
  inTransaction(project, [&] {
    for (const Case& c : cases) {
      N::Element* element = project->newElement(N::AString(c.name));
      // Without a category the prompt is the name alone, so any colon that gets cut at is one from
      // the name itself.
      if (c.withCategory) element->setCategoryId(N::ElementId(-2000011));
      EXPECT_EQ(UU::Element::getElementName(element), N::AString(c.shown)) << N::AString(c.name).toUtf8();
    }
  });
}

TEST_F(NativeUtilities, HasParameter) {
  // noDefinition is not among the ids defined below, so the project knows nothing of it.
  const N::ElementId noDefinition(-9999999), noStorage(-7000001), declared(-7000002), undeclared(-7000003),
      withError(-7000004);
  project->defineParameter(noStorage, N::AString(L"Nothing"), N::StorageType::None);
  project->defineParameter(declared, N::AString(L"Declared"), N::StorageType::Double);
  project->defineParameter(undeclared, N::AString(L"Undeclared"), N::StorageType::Integer);
  project->defineParameter(withError, N::AString(L"Failing"), N::StorageType::String);
  N::Element* element = nullptr;
  inTransaction(project, [&] {
    element = project->newElement(N::AString(L"Pump"));
    // Declaring lists the parameter on this element without giving it a value. undeclared is
    // defined in the project but never listed here, which is the whole difference between those
    // two rows.
    element->declareParameter(declared);
    element->declareParameter(noStorage);
    // The mark gets a value without being declared, so its row shows that holding a value is
    // enough.
    element->setParameterValue(N::ElementId(static_cast<std::int64_t>(N::BuiltInParameter::ElementMark)),
                               N::ParameterValue::ofString(N::AString(L"P1")));
  });
  struct Case {
    N::ElementId id;
    bool has;
  } cases[] = {
      {noDefinition, false},
      {noStorage, false},   // declared, but a definition that holds no value
      {declared, true},     // no value (status 11), and listed
      {undeclared, false},  // no value, not listed
      {N::ElementId(static_cast<std::int64_t>(N::BuiltInParameter::ElementMark)), true},
  };
  for (const Case& c : cases) EXPECT_EQ(UU::Element::hasParameter(element, &c.id), c.has) << c.id.value();
}

TEST_F(NativeUtilities, CategoryVisibility) {
  auto& table = project->getCategoryTable();
  struct Case {
    std::int64_t id;
    N::CategoryType type;
    // bindable alone decides nothing: rows -4 and -6 have it and stay hidden, while -2 and -3 lack
    // it and are shown. What counts is bound, a parameter actually attached.
    bool visibleToUser, bindable, bound, visible;
  } cases[] = {
      {-1, N::CategoryType::Model, true, true, false, true},
      {-2, N::CategoryType::Annotation, true, false, false, true},
      {-3, N::CategoryType::AnalyticalModel, true, false, false, true},
      {-4, N::CategoryType::Internal, true, true, false, false},  // type 4 shows only with bound parameters
      {-5, N::CategoryType::Internal, false, true, true, true},   // bound parameters win, even hidden
      {-6, N::CategoryType::Model, false, true, false, false},    // hidden from users
      {-7, N::CategoryType::Invalid, true, true, true, false},    // type 0 never
  };
  for (const Case& c : cases) {
    // The one flag visibleToUser fills two arguments of addCategory. All categories share the name
    // "C", as the check finds them by id.
    table.addCategory(N::ElementId(c.id), N::AString(L"C"), c.type, c.visibleToUser, c.visibleToUser, c.bindable);
    // Binding follows the adding of the category it refers to. The table is filled completely
    // before the second loop asks about any row.
    if (c.bound) table.bindParameter(N::ElementId(c.id), N::ElementId(-7000009));
  }
  for (const Case& c : cases) {
    N::ElementId id(c.id);
    EXPECT_EQ(UU::Category::isCategoryVisibleToAPI(project, &table, &id), c.visible) << c.id;
  }
  // An id the table doesn't hold gives false and no exception.
  N::ElementId missing(-100);
  EXPECT_FALSE(UU::Category::isCategoryVisibleToAPI(project, &table, &missing));
}

TEST_F(NativeUtilities, CategoryMapFromIdsKeepsTheFirstVisibleIdOfEachName) {
  auto& table = project->getCategoryTable();
  table.addCategory(N::ElementId(-11), N::AString(L"Doors"), N::CategoryType::Model, false, false, false);  // hidden
  table.addCategory(N::ElementId(-12), N::AString(L"Doors"), N::CategoryType::Model);
  table.addCategory(N::ElementId(-13), N::AString(L"Doors"), N::CategoryType::Model);
  table.addCategory(N::ElementId(-14), N::AString(L"Windows"), N::CategoryType::Model);
  N::Arr<N::ElementId> ids;
  // The order decides the outcome: -11 is hidden and passed over, -12 takes "Doors", -13 finds the
  // name taken, and -14 adds "Windows". Four ids leave two entries.
  for (std::int64_t id : {-11, -12, -13, -14}) ids.appendOne(N::ElementId(id));

  auto map = gcnew<P::CategoryNameMapProxy>();
  U::getValidCategoriesFromCategoryIds(map, &table, ids, project);
  EXPECT_EQ(map->get_Size(), 2);
  EXPECT_EQ(map->get_Item("Doors")->get_Id()->get_Value(), -12);
  EXPECT_EQ(map->get_Item("Windows")->get_Id()->get_Value(), -14);

  // The same map is passed again: the helper adds to it and doesn't clear it first, so a caller
  // who wants a fresh result has to bring a new map.
  U::getValidCategoriesFromCategoryIds(map, &table, N::Arr<N::ElementId>(), project);
  EXPECT_EQ(map->get_Size(), 2);  // no ids: the map as it was
}

TEST(UtilityHelpers, CurveLoopsFromCurveArrays) {
  auto point = [](double x, double y) { return gcnew<P::XYZProxy>(x, y, 0); };
  auto square = gcnew<P::CurveArrayProxy>();
  // Two lines that don't return to their start, so an open chain is accepted here as well.
  square->Append(P::CurveProxy::CreateLine(point(0, 0), point(1, 0)));
  square->Append(P::CurveProxy::CreateLine(point(1, 0), point(1, 1)));
  auto circle = gcnew<P::CurveArrayProxy>();
  circle->Append(P::CurveProxy::CreateCircle(point(5, 5), 1));
  auto profile = gcnew<P::CurveArrArrayProxy>();
  profile->Append(square);
  profile->Append(gcnew<P::CurveArrayProxy>());  // an empty loop is skipped
  profile->Append(circle);

  // Starts with one loop so that replacing can be told from appending: three arrays less the empty
  // one give 2, and appending would give 3.
  N::OwnerArr<N::CurveLoop> loops;
  loops.appendOne(N::Owner<N::CurveLoop>(new N::CurveLoop(false)));  // what was there goes
  ASSERT_TRUE(U::getCurveLoopsByCurveArrArray(profile, loops));
  ASSERT_EQ(loops.size(), 2);
  EXPECT_EQ(loops[0]->size(), 2u);
  ASSERT_EQ(loops[1]->size(), 1u);
  EXPECT_TRUE((*loops[1])[0].isBound());  // the unbound circle's copy is bound to one period
  // The end parameter is an angle, a full turn of 2 pi, and not the length of the curve.
  EXPECT_DOUBLE_EQ((*loops[1])[0].endParameter(), 2 * std::numbers::pi);
  EXPECT_FALSE(circle->get_Item(0)->get_IsBound());  // the original is untouched

  // A null profile and one with no arrays are treated alike: the result is false and the two loops
  // from before stay, so a caller must look at the result before using them.
  for (const auto& outer : {Ref<P::CurveArrArrayProxy>(), gcnew<P::CurveArrArrayProxy>()}) {
    EXPECT_FALSE(U::getCurveLoopsByCurveArrArray(outer, loops));
    EXPECT_EQ(loops.size(), 2);  // left as it was
  }
}

// Lines and arcs are kinds of the one GCurve: their proxies are curve proxies whatever made them, and loops
// hold any of them.
TEST(UtilityHelpers, LinesArcsAndPlainCurvesShareOneHierarchy) {
  auto point = [](double x, double y) { return gcnew<P::XYZProxy>(x, y, 0); };
  auto line = P::CurveProxy::CreateLine(point(0, 0), point(3, 4));
  // The sides 3 and 4 give a length of 5; the circle of radius 2 below gives 2 * pi * 2 = 4 pi.
  EXPECT_DOUBLE_EQ(line->get_Length(), 5);
  EXPECT_DOUBLE_EQ(line->GetEndPoint(1)->get_Y(), 4);
  auto circle = P::CurveProxy::CreateCircle(point(1, 1), 2);
  EXPECT_DOUBLE_EQ(circle->get_Length(), 4 * std::numbers::pi);
  EXPECT_FALSE(circle->get_IsBound());
  EXPECT_THROW(circle->GetEndPoint(0), P::InvalidOperationExceptionProxy);  // an unbound curve has no ends

  // A native arc, met as a geometry node, comes back as a curve proxy that refers to it.
  N::GArc arc(N::XYZ{0, 0, 0}, 1, 0, std::numbers::pi);
  Ref<P::GeometryObjectProxy> node;
  // The cast hides that the node is an arc, so the converter has to find the class from the
  // object.
  P::InternalAPITypeConverter::NativeToManaged(static_cast<N::GNode*>(&arc), node);
  ASSERT_NE(node, nullptr);
  // A named reference, so that typeid gets the object and reports its dynamic class; applied to
  // the Ref it would report the handle. The class must be CurveProxy exactly, not merely something
  // derived from it.
  const P::GeometryObjectProxy& created = *node;
  EXPECT_EQ(typeid(created), typeid(P::CurveProxy));
  Ref<P::CurveProxy> curve;
  P::InternalAPITypeConverter::NativeToManaged(static_cast<N::GCurve*>(&arc), curve);
  ASSERT_NE(curve, nullptr);
  // The arc has radius 1 about the origin and ends at the angle pi, so X is cos(pi) = -1.
  EXPECT_DOUBLE_EQ(curve->GetEndPoint(1)->get_X(), -1);
  // The same address, not a copy: the arc has to outlive the proxy.
  EXPECT_EQ(curve->getNativeObjectAsGCurve(), &arc);

  // A checked loop refuses a break in the chain; an unchecked one, as profiles are gathered, takes it.
  N::CurveLoop checked;
  // Taken from the arc and not written as (-1, 0, 0), because the sine of pi isn't exactly zero in
  // doubles and the next line should start just where the arc ends.
  N::XYZ far = arc.getEndPoint(1);
  checked.append(arc);  // from (1, 0) round to (-1, 0)
  checked.append(new N::GLine(far, N::XYZ{0, 0, 0}));
  // Leads from the origin back to (1, 0, 0), where the arc began, which closes the loop.
  checked.append(N::GCurve(N::XYZ{0, 0, 0}, N::XYZ{1, 0, 0}));
  EXPECT_FALSE(checked.isOpen());
  EXPECT_EQ(checked.numberOfCurves(), 3);
  // Half a circle of radius 1 is pi long, and the two straight pieces add 1 each.
  EXPECT_NEAR(checked.length(), std::numbers::pi + 2, 1e-12);
  EXPECT_TRUE(checked.isHorizontal());
  // The chain ends at (1, 0, 0) and the new line starts at (5, 5, 0), so it is refused; the size
  // checked next shows that the loop kept its three curves.
  EXPECT_THROW(checked.append(new N::GLine(N::XYZ{5, 5, 0}, N::XYZ{6, 5, 0})), N::ArgumentException);
  EXPECT_EQ(checked.size(), 3u);
  N::CurveLoop unchecked(false);
  unchecked.append(new N::GLine(N::XYZ{5, 5, 0}, N::XYZ{6, 5, 0}));
  // The line ended at (6, 5, 0) and the arc starts at (1, 0, 0). With checking turned off the gap
  // is taken, and isOpen still reports it.
  unchecked.append(arc);
  EXPECT_TRUE(unchecked.isOpen());
}

class DocumentHelpers : public ModelTest {};

TEST_F(DocumentHelpers, DynamicUpdateIsRefusedByName) {
  EXPECT_NO_THROW(U::DocumentUtil::validateNotInDynamicUpdate(proxyOf(project), "Regenerate"));
  // A null document is reported as an internal error and not as a null argument.
  auto none = caught<P::InternalExceptionProxy>([] { U::DocumentUtil::validateNotInDynamicUpdate(nullptr, "X"); });
  EXPECT_EQ(none.get_Message(), "Pointer to the document object is null.");

  N::Testing::UpdaterCleanup cleanup;
  // The check has to happen while an updater is running, so the updater writes what it saw here
  // and the test judges it after the transaction. method goes in; message and warned come out.
  struct Seen {
    String method;
    std::string message;
    bool warned = false;
  };
  std::vector<Seen> runs = {{"Regenerate", {}, false}, {"", {}, false}};
  for (Seen& run : runs) {
    // The id comes from the position in the vector, 1 for the first run and 2 for the second, so
    // the two updaters don't share one.
    N::UpdaterId id = N::Testing::updaterIdOf(static_cast<std::uint8_t>(&run - runs.data() + 1));
    N::Owner<N::IUpdater> updater(new N::Testing::FunctionUpdater(id, N::ChangePriority::Masses, [&](N::UpdaterData*) {
      // Made inside the updater, right before the call, so that warnings from starting the
      // transaction aren't counted.
      WarningLog log;
      try {
        U::DocumentUtil::validateNotInDynamicUpdate(proxyOf(project), run.method);
      } catch (const P::ForbiddenForDynamicUpdateExceptionProxy& e) {
        // Caught here so that the refusal doesn't escape into the update that called the updater;
        // the text is copied because the exception ends with the handler.
        run.message = e.get_Message().toUtf8();
      }
      run.warned = log.has("The method name should not be empty.");
    }));
    // The order matters: register, add the trigger, then make the element whose addition fires the
    // updater. Unregistering at the end of the round leaves the second round to its own updater.
    N::UpdaterRegistry::registerUpdater(updater, project);
    N::UpdaterRegistry::addTrigger(id, project, N::ChangeType::getChangeTypeElementAddition());
    inTransaction(project, [&] { project->newElement(N::AString(L"Trigger")); });
    N::UpdaterRegistry::unregisterUpdater(id);
  }
  EXPECT_EQ(runs[0].message, "Regenerate may not be called during dynamic update.");
  EXPECT_FALSE(runs[0].warned);
  // The method name is put in front of a fixed text, so an empty name leaves the leading space.
  // The call is still refused; the warning comes in addition.
  EXPECT_EQ(runs[1].message, " may not be called during dynamic update.");
  EXPECT_TRUE(runs[1].warned);
  EXPECT_FALSE(project->isInDynamicUpdate());
}

TEST_F(DocumentHelpers, ParameterValuesAreCheckedByTheirDefinition) {
  const N::ControlledConstDocAccess access(project);
  struct Case {
    P::BuiltInParameterProxy parameter;
    double value;
    bool acceptable;
  } cases[] = {
      {P::BuiltInParameterProxy::ConnectorWidth, 0.25, true},
      {P::BuiltInParameterProxy::ConnectorWidth, 0, false},  // a size must be above zero
      {P::BuiltInParameterProxy::ConnectorRadius, -1, false},
      {P::BuiltInParameterProxy::ConnectorHeight, std::numeric_limits<double>::infinity(), false},
      {P::BuiltInParameterProxy::ElementComments, -3, true},  // any text is a comment
  };
  for (const Case& c : cases)
    EXPECT_EQ(U::Element::checkParamForElementProperty(&access, c.parameter, c.value), c.acceptable) << c.value;
  // Text goes through the same check: "1x" begins with a digit but isn't a number as a whole, and
  // gives false rather than an exception.
  EXPECT_FALSE(
      U::Element::checkParamForElementProperty(&access, P::BuiltInParameterProxy::ConnectorWidth, String("1x")));
  // An invalid parameter id throws, unlike an unacceptable value, which is answered with false.
  auto e = caught<P::ArgumentExceptionProxy>(
      [&] { U::Element::checkParamForElementProperty(&access, P::BuiltInParameterProxy::Invalid, 1.0); });
  EXPECT_EQ(e.get_Message(), "invalid paramId");
  EXPECT_EQ(e.get_ParamName(), "");
  EXPECT_EQ(e.get_FunctionId().get_Name(), "TessaryDBAPIUtilityManaged::Element::checkParamForElementProperty");
}

TEST_F(DocumentHelpers, FindElementByNameIgnoresCase) {
  auto set = gcnew<P::ElementSetProxy>();
  inTransaction(project, [&] {
    for (const wchar_t* name : {L"Pump", L"Valve", L"VALVE", L"\u00C4rger", L"\u041D\u0430\u0441\u043E\u0441",
                                L"\u0391\u03BD\u03C4\u03BB\u03AF\u03B1"}) {
      // The set takes proxies, so each new native element is converted before it is inserted.
      Ref<P::ElementProxy> element;
      P::APIElementProxyTypeConverter::NativeToManaged(project->newElement(N::AString(name)), element);
      set->Insert(element);
    }
  });
  EXPECT_EQ(U::Element::findElementByName(set, "valve")->get_Name(), "Valve");  // the first, in id order
  EXPECT_EQ(U::Element::findElementByName(set, "Pipe"), nullptr);
  // Latin, Cyrillic and Greek words, sought in another mix of cases. Folding ASCII letters alone
  // would miss them all; the Greek one also needs the accented capital iota U+038A to match the
  // small U+03AF.
  struct Case {
    String sought;
    String found;
  } letters[] = {
      {u"\u00E4RGER", u"\u00C4rger"},
      {u"\u041D\u0410\u0421\u041E\u0421", u"\u041D\u0430\u0441\u043E\u0441"},
      {u"\u0391\u039D\u03A4\u039B\u038A\u0391", u"\u0391\u03BD\u03C4\u03BB\u03AF\u03B1"},
  };
  for (const Case& c : letters) {
    auto found = U::Element::findElementByName(set, c.sought);
    ASSERT_NE(found, nullptr) << c.sought;
    // What comes back is the element with its own spelling, not the text that was sought.
    EXPECT_EQ(found->get_Name(), c.found);
  }
}
