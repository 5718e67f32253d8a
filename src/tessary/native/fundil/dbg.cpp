/*
 * Routes crashes, warnings and journal comments to replaceable sinks kept in one process-wide
 * record behind a single mutex. A warning or comment is first copied into an owning record; under
 * the lock it then goes into a bounded log when no sink is installed, or the sink is copied out
 * and called once the lock is released. A crash copies its sink out the same way, but ends in an
 * abort unless the sink throws.
 */
#include "tessary/native/fundil/dbg.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Native {
namespace {

// The default sinks keep this many of the latest entries; older ones are dropped.
constexpr std::size_t kKeptEntries = 1024;
constexpr DbgWarnKey kDontSuppress = 1;

// Immortal, so that static objects destroyed late can still warn.
struct Channels {
  Platform::ForkSafeMutex mutex;
  CrashSink crash;
  WarningSink warning;
  JournalData::Sink journal;
  bool suppressed = false;
  std::deque<DbgWarning> warnings;
  std::deque<JournalComment> comments;
};

Channels& channels() {
  static auto* const instance = new Channels;
  return *instance;
}

template <class Entry>
void keep(std::deque<Entry>& log, const Entry& entry) {
  // The caller holds the channel lock. Evicting before appending caps the log at 1024: the 1025th
  // entry pushes out the first.
  if (log.size() == kKeptEntries) log.pop_front();
  log.push_back(entry);
}

std::string formatted(const char* format, va_list args) {
  va_list copy;
  // The measuring pass consumes its argument list, so it gets a copy and leaves args intact for
  // the writing pass.
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative length is a formatting error and 0 an empty result; both give back the unexpanded
  // format.
  if (length <= 0) return format;
  std::string text(static_cast<std::size_t>(length), '\0');
  // The size includes the terminating null, which lands on the string's own terminator; without
  // the + 1 the last character would be cut.
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

}  // namespace

void dbgCrash(CrashFormat format, ...) {
  va_list args;
  va_start(args, format);
  const std::string message = formatted(format.text, args);
  va_end(args);

  CrashSink sink;
  {
    std::lock_guard lock(channels().mutex);
    sink = channels().crash;
  }
  if (sink) sink(message);
  // Reached with no sink or after one has returned, so stderr gets the text in both cases.
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

void dbgAssertFailed(int line, const char* header) { dbgCrash("Assertion failed: line %d of %s", line, header); }

CrashSink setCrashSink(CrashSink sink) {
  std::lock_guard lock(channels().mutex);
  std::swap(channels().crash, sink);
  return sink;
}

DbgWarnKey getDbgWarnDontSuppress() { return kDontSuppress; }

void dbgWarn(int line, std::string_view file, std::string_view message, std::string_view owner, std::string_view date,
             int severity, DbgWarnKey key, int count, bool flag, std::string_view extra) {
  DbgWarning warning{
      line, std::string(file), std::string(message), std::string(owner), std::string(date), severity, key, count,
      flag, std::string(extra)};
  WarningSink sink;
  {
    std::lock_guard lock(channels().mutex);
    // Tested before the sink is looked at, so a suppressed warning is not kept in the log either.
    if (channels().suppressed && key != kDontSuppress) return;
    if (!channels().warning) {
      keep(channels().warnings, warning);
      return;
    }
    sink = channels().warning;
  }
  sink(warning);
}

WarningSink setWarningSink(WarningSink sink) {
  std::lock_guard lock(channels().mutex);
  std::swap(channels().warning, sink);
  return sink;
}

void setWarningsSuppressed(bool suppressed) {
  std::lock_guard lock(channels().mutex);
  channels().suppressed = suppressed;
}

std::vector<DbgWarning> recordedWarnings() {
  std::lock_guard lock(channels().mutex);
  return {channels().warnings.begin(), channels().warnings.end()};
}

void clearRecordedWarnings() {
  std::lock_guard lock(channels().mutex);
  channels().warnings.clear();
}

void JournalData::fyiComment(std::string_view text, bool first, bool second) {
  JournalComment comment{std::string(text), first, second};
  Sink sink;
  {
    std::lock_guard lock(channels().mutex);
    if (!channels().journal) {
      keep(channels().comments, comment);
      return;
    }
    sink = channels().journal;
  }
  sink(comment);
}

JournalData::Sink JournalData::setSink(Sink sink) {
  std::lock_guard lock(channels().mutex);
  std::swap(channels().journal, sink);
  return sink;
}

std::vector<JournalComment> JournalData::comments() {
  std::lock_guard lock(channels().mutex);
  return {channels().comments.begin(), channels().comments.end()};
}

void JournalData::clearComments() {
  std::lock_guard lock(channels().mutex);
  channels().comments.clear();
}

// std::to_string prints six decimals: 300 with tooLarge set and typeName "signed char" gives "The
// value 300.000000 is too large for signed char."
void limit_cast_warning(double value, bool tooLarge, const char* typeName, const char* file, int line) {
  std::string message =
      "The value " + std::to_string(value) + (tooLarge ? " is too large" : " is too small") + " for " + typeName + ".";
  dbgWarn(line, file, message, "limit_cast", "20090515", 8, getDbgWarnDontSuppress());
}

}  // namespace Norvale::Tessary::Native
