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

double BlockTimer::elapsedSeconds() const noexcept {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool BlockTimer::finishMeasuring(Figures& figures) {
  figures.seconds = elapsedSeconds();
  figures.processorSeconds =
      includeProcessorTime_ ? static_cast<double>(std::clock() - processorStart_) / CLOCKS_PER_SEC : 0.0;
  if (parent_ != nullptr && addToParent_) parent_->childSeconds_ += figures.seconds;
  return enabled_ && figures.seconds >= minimumSeconds_;
}

void BlockTimerToJournal::write(const BlockTimerCondition& condition, const Figures& figures) const {
  std::string line;
  if (sequence() >= 0) line += "[" + std::to_string(sequence()) + "] ";
  line += text();
  line += condition.separator;
  line += seconds(figures.seconds) + " s";
  if (includesProcessorTime()) line += " (processor " + seconds(figures.processorSeconds) + " s)";
  JournalData::fyiComment(line, journalFirst_, journalSecond_);
}

void BlockTimerToXml::write(const BlockTimerCondition& condition, const Figures& figures) const {
  std::string line = "<BlockTimer";
  if (sequence() >= 0) line += " sequence=\"" + std::to_string(sequence()) + "\"";
  line += " text=\"" + escapeXml(text()) + "\" condition=\"" + escapeXml(std::string_view(&condition.separator, 1)) +
          "\" seconds=\"" + seconds(figures.seconds) + "\"";
  if (includesProcessorTime()) line += " processorSeconds=\"" + seconds(figures.processorSeconds) + "\"";
  line += "/>";
  JournalData::fyiComment(line, false, false);
}

}  // namespace Norvale::Tessary::Native
