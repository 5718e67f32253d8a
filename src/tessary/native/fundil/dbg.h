#pragma once
// The foundation's three diagnostic channels: broken preconditions (dbgCrash), debug warnings (dbgWarn) and
// the journal (JournalData::fyiComment). The host reads them or redirects them by installing a sink.
//
//   Native::setCrashSink([](const std::string& text) { throw MyTestFailure(text); });
//   Native::dbgWarn(__LINE__, __FILE__, "The argument name is NULL", "Caller", "20080716", 8,
//                   Native::getDbgWarnDontSuppress());
//
// Threading: every entry may be called from any thread (warnings also come from the finalizer thread). Sinks
// are swapped under a lock and called outside it, so a sink may itself warn or write to the journal.
//
// Text from add-ins is never a format: dbgCrash takes only a compile-time format, the others take plain text.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Tessary::Native {

// A format that is known at compile time; it keeps run-time text out of dbgCrash's format argument.
struct CrashFormat {
  consteval CrashFormat(const char* format) : text(format) {}  // NOLINT(google-explicit-constructor)
  const char* text;
};

// Reports a broken precondition. The sink receives the formatted text; if it returns (instead of throwing), the
// process aborts. The default sink writes the text to stderr.
[[noreturn]] void dbgCrash(CrashFormat format, ...);

// The one assertion text of the foundation, with the line and header that report it.
[[noreturn]] void dbgAssertFailed(int line, const char* header);

using CrashSink = std::function<void(const std::string& message)>;
// Installs the crash sink and returns the previous one; an empty sink restores the default.
CrashSink setCrashSink(CrashSink sink);

// Warnings that carry this key pass even while the host suppresses warnings.
using DbgWarnKey = int;
DbgWarnKey getDbgWarnDontSuppress();

struct DbgWarning {
  int line = 0;
  std::string file;
  std::string message;
  std::string owner;
  std::string date;
  int severity = 0;
  DbgWarnKey key = 0;
  int count = -1;  // the last three are carried to the sink as given
  bool flag = false;
  std::string extra;
};

// Posts a debug warning. All texts are plain UTF-8 text, never formats.
void dbgWarn(int line, std::string_view file, std::string_view message, std::string_view owner, std::string_view date,
             int severity, DbgWarnKey key, int count = -1, bool flag = false, std::string_view extra = {});

// Reports a value that a range-checked cast could not represent in typeName: tooLarge says on which side it
// fell. Posted as a never-suppressed warning.
void limit_cast_warning(double value, bool tooLarge, const char* typeName, const char* file, int line);

using WarningSink = std::function<void(const DbgWarning&)>;
// Installs the warning sink and returns the previous one; an empty sink restores the default, which keeps the
// most recent warnings in memory for recordedWarnings().
WarningSink setWarningSink(WarningSink sink);
// While suppressed, only warnings with the key of getDbgWarnDontSuppress() reach the sink.
void setWarningsSuppressed(bool suppressed);
std::vector<DbgWarning> recordedWarnings();
void clearRecordedWarnings();

struct JournalComment {
  std::string text;
  bool first = false;  // the two flags, carried to the sink as given
  bool second = false;
};

class JournalData {
 public:
  // Writes an informational comment to the journal.
  static void fyiComment(std::string_view text, bool first, bool second);

  using Sink = std::function<void(const JournalComment&)>;
  // Installs the journal sink and returns the previous one; an empty sink restores the default, which keeps the
  // most recent comments in memory for comments().
  static Sink setSink(Sink sink);
  static std::vector<JournalComment> comments();
  static void clearComments();
};

}  // namespace Norvale::Tessary::Native
