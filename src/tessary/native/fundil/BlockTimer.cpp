#include "tessary/native/fundil/BlockTimer.h"

#include <cstdio>

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {
namespace {

std::string seconds(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return buffer;
}

std::string escapeXml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

BlockTimer::BlockTimer(std::string_view text, bool enabled, int sequence, BlockTimer* parent, bool addToParent,
                       double minimumSeconds, bool includeProcessorTime)
    : text_(text),
      enabled_(enabled),
      sequence_(sequence),
      parent_(parent),
      addToParent_(addToParent),
      minimumSeconds_(minimumSeconds),
      includeProcessorTime_(includeProcessorTime),
      // A timer that reports nothing and counts towards no parent reads no clock: reading one costs more than
      // the blocks that such timers usually surround.
      measures_(enabled || (parent != nullptr && addToParent)),
      start_(measures_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point()),
      processorStart_(measures_ && includeProcessorTime ? std::clock() : 0) {}

double BlockTimer::elapsedSeconds() const noexcept {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool BlockTimer::finish(Figures& figures) {
  if (reported_) return false;
  reported_ = true;
  if (!measures_) return false;
  figures.seconds = elapsedSeconds();
  figures.processorSeconds =
      includeProcessorTime_ ? static_cast<double>(std::clock() - processorStart_) / CLOCKS_PER_SEC : 0.0;
  if (parent_ != nullptr && addToParent_) parent_->childSeconds_ += figures.seconds;
  return enabled_ && figures.seconds >= minimumSeconds_;
}

BlockTimerToJournal::BlockTimerToJournal(std::string_view text, bool enabled, int sequence, BlockTimer* parent,
                                         bool addToParent, double minimumSeconds, bool includeProcessorTime,
                                         bool journalFirst, bool journalSecond)
    : BlockTimer(text, enabled, sequence, parent, addToParent, minimumSeconds, includeProcessorTime),
      journalFirst_(journalFirst),
      journalSecond_(journalSecond) {}

void BlockTimerToJournal::report(const BlockTimerCondition& condition) {
  Figures figures{};
  if (!finish(figures)) return;
  std::string line;
  if (sequence() >= 0) line += "[" + std::to_string(sequence()) + "] ";
  line += text();
  line += condition.separator;
  line += seconds(figures.seconds) + " s";
  if (includesProcessorTime()) line += " (processor " + seconds(figures.processorSeconds) + " s)";
  JournalData::fyiComment(line, journalFirst_, journalSecond_);
}

BlockTimerToXml::BlockTimerToXml(std::string_view text, bool enabled, int sequence, BlockTimer* parent,
                                 bool addToParent, double minimumSeconds, bool includeProcessorTime)
    : BlockTimer(text, enabled, sequence, parent, addToParent, minimumSeconds, includeProcessorTime) {}

void BlockTimerToXml::report(const BlockTimerCondition& condition) {
  Figures figures{};
  if (!finish(figures)) return;
  std::string line = "<BlockTimer";
  if (sequence() >= 0) line += " sequence=\"" + std::to_string(sequence()) + "\"";
  line += " text=\"" + escapeXml(text()) + "\" condition=\"" + escapeXml(std::string_view(&condition.separator, 1)) +
          "\" seconds=\"" + seconds(figures.seconds) + "\"";
  if (includesProcessorTime()) line += " processorSeconds=\"" + seconds(figures.processorSeconds) + "\"";
  line += "/>";
  JournalData::fyiComment(line, false, false);
}

}  // namespace Norvale::Tessary::Native
