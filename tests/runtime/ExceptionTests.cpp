/*
 * Checks where exceptions say they came from. An exception takes its function and file from the
 * place that constructs it, keeps them when cloned, and lets a caller replace them. Failures
 * raised inside the runtime report a path relative to the source tree instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tessary/runtime/DateTime.h"
#include "tessary/runtime/Exception.h"
#include "tessary/runtime/Guid.h"
#include "tessary/runtime/String.h"

using namespace System;

namespace {

// The function that builds an exception, as an add-in's member would.
std::unique_ptr<Exception> refuseWalls(const std::function<std::unique_ptr<Exception>()>& build) { return build(); }

// The first test expects this function's name as the target site, so renaming it means changing
// that test. The six branches build through different constructors, each of which has to record
// the place itself.
std::unique_ptr<Exception> builtHere(int which) {
  switch (which) {
    case 0:
      return Exception("plain").clone();
    case 1:
      return InvalidOperationException().clone();
    case 2:
      return ArgumentNullException("document").clone();
    case 3:
      return ArgumentOutOfRangeException("index", "too far").clone();
    case 4:
      return ArgumentException("bad", "name").clone();
    default:
      return NotSupportedException("no").clone();
  }
}

}  // namespace

TEST(Exceptions, NameTheFunctionAndFileThatBuiltThem) {
  for (int which = 0; which < 6; ++which) {
    auto e = builtHere(which);
    EXPECT_EQ(e->get_TargetSite(), "builtHere") << e->GetTypeName();
    EXPECT_EQ(e->get_Source(), __FILE__) << e->GetTypeName();
  }
  auto fromLambda = refuseWalls([] { return InvalidOperationException("no walls").clone(); });
  // The lambda's own call operator is named, not refuseWalls, which only calls it.
  EXPECT_EQ(fromLambda->get_TargetSite(), "operator()");

  Exception told("told");
  told.set_Source("Numbering");
  told.set_TargetSite("Execute");
  EXPECT_EQ(told.get_Source(), "Numbering");
  EXPECT_EQ(told.get_TargetSite(), "Execute");
  // A null set on purpose must not fall back to the file recorded at construction.
  told.set_Source(nullptr);
  EXPECT_EQ(told.get_Source(), nullptr) << "a text set in its place is kept, null too";
}

// The runtime's own failures name their source by its place in the tree, whichever machine built it and from
// whichever directory.
TEST(Exceptions, TheRuntimesOwnNameTheirSourceInTheTree) {
  struct Case {
    std::function<void()> fail;
    const char* source;
  } cases[] = {
      {[] { (void)DateTime(-1); }, "src/tessary/runtime/DateTime.cpp"},
      {[] { (void)String("ab")[2]; }, "src/tessary/runtime/String.cpp"},
      {[] { (void)Guid(String("not a guid")); }, "src/tessary/runtime/Guid.cpp"},
  };
  for (const Case& c : cases) {
    try {
      c.fail();
      // Reached only if the call did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.source;
    } catch (const Exception& e) {
      EXPECT_EQ(e.get_Source(), c.source);
    }
  }
}
