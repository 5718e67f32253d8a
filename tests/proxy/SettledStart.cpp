// Every proxy test starts once what earlier tests dropped has been finalized. Finalizers run on their own
// thread, so without this an object an earlier test let go could be freed, or handed to this test's
// application, in the middle of a test that counts live objects; with it, each test counts only its own.
#include <gtest/gtest.h>

#include "tessary/runtime/Object.h"

namespace {

class SettleFinalizers final : public ::testing::EmptyTestEventListener {
  // Runs before the test's fixture is made, so a count its constructor or SetUp takes is settled too.
  void OnTestStart(const ::testing::TestInfo&) override { System::GC::WaitForPendingFinalizers(); }
};

[[maybe_unused]] const bool settling = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SettleFinalizers);  // the listeners own it
  return true;
}();

}  // namespace
