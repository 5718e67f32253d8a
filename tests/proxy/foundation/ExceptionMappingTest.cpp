// Every native failure class reaches an add-in as exactly its own exception proxy: not as a base of it, and
// with the native message and place.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <typeinfo>

#include "proxy/DynamicType.h"
#include "proxy/Widgets.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

using namespace Widgets;
namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;

namespace {

// A line number unlike any in this test, so finding it in the arriving exception shows that the
// native place was carried over.
constexpr int kLine = 4242;

// A native operation that fails with E, as the model database raises it.
template <class E>
int failsWith() {
  throw E(N::FunctionId{"src/tessary/native/database/model/Stand-in.cpp", kLine, "StandIn::operate"},
          "refused by the stand-in");
}

// What a member over that operation throws, caught at the root of every exception an add-in sees.
const std::type_info& arrivingType(int (*operation)(), std::string& message, int& line) {
  try {
    (void)P::shell<WidgetProxy>("Operate").call(operation);
  } catch (const System::Exception& e) {
    message = e.get_Message().toUtf8();
    if (const auto* proxy = dynamic_cast<const P::ApplicationExceptionProxy*>(&e))
      line = proxy->get_FunctionId().get_Line();
    return dynamicType(e);
  }
  // Reached only if the operation returns normally. The type of void equals none of the expected
  // classes, so the caller's comparison fails as well.
  ADD_FAILURE() << "nothing thrown";
  return typeid(void);
}

}  // namespace

TEST(ExceptionMapping, EachNativeFailureArrivesAsExactlyItsProxyClass) {
  struct Case {
    const char* native;
    int (*operation)();
    // A reference is enough, since type_info objects live until the program ends.
    const std::type_info& proxy;
  } cases[] = {
      {"ApplicationException", &failsWith<N::ApplicationException>, typeid(P::ApplicationExceptionProxy)},
      {"ArgumentException", &failsWith<N::ArgumentException>, typeid(P::ArgumentExceptionProxy)},
      {"ArgumentOutOfRangeException", &failsWith<N::ArgumentOutOfRangeException>,
       typeid(P::ArgumentOutOfRangeExceptionProxy)},
      {"InvalidOperationException", &failsWith<N::InvalidOperationException>,
       typeid(P::InvalidOperationExceptionProxy)},
      {"InvalidObjectException", &failsWith<N::InvalidObjectException>, typeid(P::InvalidObjectExceptionProxy)},
      {"ModificationOutsideTransactionException", &failsWith<N::ModificationOutsideTransactionException>,
       typeid(P::ModificationOutsideTransactionExceptionProxy)},
      {"ForbiddenForDynamicUpdateException", &failsWith<N::ForbiddenForDynamicUpdateException>,
       typeid(P::ForbiddenForDynamicUpdateExceptionProxy)},
      {"ExternalApplicationException", &failsWith<N::ExternalApplicationException>,
       typeid(P::ExternalApplicationExceptionProxy)},
      // No proxy of its own: the nearest base's.
      {"InvalidExternalObjectException", &failsWith<N::InvalidExternalObjectException>,
       typeid(P::InvalidOperationExceptionProxy)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.native);
    std::string message;
    int line = 0;
    const std::type_info& arrived = arrivingType(c.operation, message, line);
    // Comparing type_info is exact: a proxy derived from the expected class, or a base of it,
    // would fail here although a catch clause might accept it.
    EXPECT_EQ(arrived, c.proxy) << "arrived as " << arrived.name();
    EXPECT_EQ(message, "refused by the stand-in");
    EXPECT_EQ(line, kLine) << "the native place, not the member's";
  }
}

TEST(ExceptionMapping, AnyOtherNativeFailureArrivesAsTheInternalProxy) {
  struct Case {
    const char* native;
    // The lambdas capture nothing, so they convert to the plain function pointer that arrivingType
    // takes.
    int (*operation)();
  } cases[] = {
      {"std::bad_alloc", []() -> int { throw std::bad_alloc(); }},
      {"std::logic_error", []() -> int { throw std::logic_error("not one of ours"); }},
      {"an int", []() -> int { throw 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.native);
    std::string message;
    int line = 0;
    EXPECT_EQ(arrivingType(c.operation, message, line), typeid(P::InternalExceptionProxy));
    // The original text is not passed on: "not one of ours" is replaced by this fixed message, the
    // same one a thrown int gets.
    EXPECT_EQ(message, "An unidentified native exception was thrown by internal Tessary code.");
  }
}
