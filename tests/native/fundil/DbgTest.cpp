/*
 * Checks the two ways of reporting in dbg.h: crashes, which must not return to the caller, and
 * warnings and journal comments, which are either recorded or handed to a sink. Crash texts are
 * caught with crashTextOf, while the default behaviour needs a child process that may die. Sinks,
 * records and the suppression flag outlive a single test, so each test has to put back what it
 * changes.
 */
#include "tessary/native/fundil/dbg.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "TestSupport.h"

namespace Norvale::Tessary::Native {
namespace {

using Testing::crashTextOf;

TEST(DbgCrash, FormatsTheAssertionTextForTheInstalledSink) {
  EXPECT_EQ(crashTextOf([] { dbgAssertFailed(609, "Foundation/Fundil/Arr"); }),
            "Assertion failed: line 609 of Foundation/Fundil/Arr");
  EXPECT_EQ(crashTextOf([] { dbgCrash("Assertion failed: line %d of %s", 74, "X"); }),
            "Assertion failed: line 74 of X");
}

TEST(DbgCrashDeathTest, DefaultSinkPrintsAndAbortsAndSoDoesASinkThatReturns) {
  // In this style the child starts the test program afresh instead of only forking, which stays
  // reliable when other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(dbgAssertFailed(99, "Foundation/Fundil/RefPtr"),
               "Assertion failed: line 99 of Foundation/Fundil/RefPtr");
  // The sink is replaced inside the statement, which runs in the child, so this process keeps its
  // own. That sink prints nothing, so the expected text must come from the fallback after it
  // returns.
  EXPECT_DEATH(
      {
        setCrashSink([](const std::string&) {});
        dbgAssertFailed(1, "H");
      },
      "Assertion failed: line 1 of H");
}

class DbgWarnTest : public ::testing::Test {
 protected:
  void SetUp() override { clearRecordedWarnings(); }
  void TearDown() override {
    // Left on, suppression would swallow the warnings that later tests count.
    setWarningsSuppressed(false);
    clearRecordedWarnings();
  }
};

TEST_F(DbgWarnTest, RecordsEveryArgumentAndTakesMessagesAsPlainText) {
  // The percent signs must come back untouched: if the message were used as a format, %s and %n
  // would reach for arguments that were never meant for them.
  dbgWarn(12, "Observer.cpp", "100% sure: %s %n", "Caller", "20080716", 8, getDbgWarnDontSuppress(), -1, false, "");
  const auto warnings = recordedWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  const DbgWarning& w = warnings[0];
  EXPECT_EQ(w.line, 12);
  EXPECT_EQ(w.file, "Observer.cpp");
  EXPECT_EQ(w.message, "100% sure: %s %n");
  EXPECT_EQ(w.owner, "Caller");
  EXPECT_EQ(w.date, "20080716");
  EXPECT_EQ(w.severity, 8);
  EXPECT_EQ(w.key, getDbgWarnDontSuppress());
  EXPECT_EQ(w.count, -1);
}

TEST_F(DbgWarnTest, SuppressionLetsOnlyTheNeverSuppressKeyThrough) {
  setWarningsSuppressed(true);
  // The two calls differ in their key, and key 0 gives no protection from suppression.
  dbgWarn(1, "f", "dropped", "o", "d", 8, 0);
  dbgWarn(2, "f", "kept", "o", "d", 8, getDbgWarnDontSuppress());
  const auto warnings = recordedWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].message, "kept");
}

TEST_F(DbgWarnTest, AnInstalledSinkReceivesWarningsUntilRemoved) {
  std::vector<std::string> seen;
  setWarningSink([&](const DbgWarning& w) { seen.push_back(w.message); });
  dbgWarn(1, "f", "to the sink", "o", "d", 8, 0);
  // An empty sink brings back recording. It also has to be removed before the test ends, because
  // the lambda refers to the local vector seen.
  setWarningSink({});
  dbgWarn(1, "f", "to the log", "o", "d", 8, 0);
  EXPECT_EQ(seen, std::vector<std::string>{"to the sink"});
  // One record, not two: a warning handed to the sink is not recorded as well.
  ASSERT_EQ(recordedWarnings().size(), 1u);
  EXPECT_EQ(recordedWarnings()[0].message, "to the log");
}

TEST_F(DbgWarnTest, WarningsAndJournalLinesFromManyThreadsAreAllKept) {
  // The fixture clears warnings but not journal comments, so this test does that itself at both
  // ends.
  JournalData::clearComments();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 50; ++i) {
        dbgWarn(i, "f", "w", "o", "d", 8, 0);
        JournalData::fyiComment("c", false, false);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // Four threads with 50 calls each make 200; an unguarded append would lose some. The counts are
  // read only after every thread has been joined.
  EXPECT_EQ(recordedWarnings().size(), 200u);
  EXPECT_EQ(JournalData::comments().size(), 200u);
  JournalData::clearComments();
}

TEST(JournalData, KeepsCommentsWithTheirFlagsOrHandsThemToTheSink) {
  JournalData::clearComments();
  JournalData::fyiComment("Exception caught from managed method A::B <c> <d>", false, true);
  const auto comments = JournalData::comments();
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0].text, "Exception caught from managed method A::B <c> <d>");
  EXPECT_FALSE(comments[0].first);
  EXPECT_TRUE(comments[0].second);

  std::string seen;
  // setSink returns the sink it replaces, which is put back before seen goes out of scope.
  auto previous = JournalData::setSink([&](const JournalComment& c) { seen = c.text; });
  JournalData::fyiComment("%s", false, false);
  JournalData::setSink(std::move(previous));
  EXPECT_EQ(seen, "%s");
  // Still the one comment from before: the text handed to the sink was not kept too.
  EXPECT_EQ(JournalData::comments().size(), 1u);
  JournalData::clearComments();
}

}  // namespace
}  // namespace Norvale::Tessary::Native
