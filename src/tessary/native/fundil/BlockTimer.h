#pragma once
// Timers that measure a block of code and report how long it took, to the journal or as an XML line.
//
//   BlockTimerToJournal timer("Executing handlers of api event-DocumentSaving ", enabled, -1, nullptr, true, 0.1,
//                             false, false, false);
//   ...
//   timer.report(BlockTimerCondition{' '});   // "Executing handlers of api event-DocumentSaving  0.153 s"
//
// A disabled timer, or one that ran for less than its minimum, reports nothing. A timer with a parent adds its
// time to the parent's child time when it reports. Threading: a timer belongs to the thread that made it.

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace Norvale::Tessary::Native {

// What a report puts between the timer's text and its figures.
struct BlockTimerCondition {
  char separator = ' ';
};

class BlockTimer {
 public:
  // sequence: when 0 or more, the report starts with "[sequence] ". addToParent: whether the parent, if any,
  // counts this timer's time as child time. includeProcessorTime: the report also gives the process's CPU time
  // spent meanwhile.
  // Inline, as is a report that has nothing to say: raises start and stop a timer each, mostly disabled.
  BlockTimer(std::string_view text, bool enabled, int sequence, BlockTimer* parent, bool addToParent,
             double minimumSeconds, bool includeProcessorTime)
      : text_(enabled ? text : std::string_view()),  // only a report reads it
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
  BlockTimer(const BlockTimer&) = delete;
  BlockTimer& operator=(const BlockTimer&) = delete;

  bool isEnabled() const noexcept { return enabled_; }
  double elapsedSeconds() const noexcept;
  double childSeconds() const noexcept { return childSeconds_; }
  bool hasReported() const noexcept { return reported_; }

 protected:
  ~BlockTimer() = default;
  // Ends the measurement once; returns the figures to report, or false when there is nothing to report.
  struct Figures {
    double seconds;
    double processorSeconds;
  };
  bool finish(Figures& figures) {
    if (reported_) return false;
    reported_ = true;
    return measures_ && finishMeasuring(figures);
  }
  const std::string& text() const noexcept { return text_; }
  int sequence() const noexcept { return sequence_; }
  bool includesProcessorTime() const noexcept { return includeProcessorTime_; }

 private:
  bool finishMeasuring(Figures& figures);

  std::string text_;
  bool enabled_;
  int sequence_;
  BlockTimer* parent_;
  bool addToParent_;
  double minimumSeconds_;
  bool includeProcessorTime_;
  bool measures_;
  bool reported_ = false;
  double childSeconds_ = 0;
  std::chrono::steady_clock::time_point start_;
  std::clock_t processorStart_;
};

class BlockTimerToJournal : public BlockTimer {
 public:
  // The last two flags are passed to JournalData::fyiComment with the report.
  BlockTimerToJournal(std::string_view text, bool enabled, int sequence, BlockTimer* parent, bool addToParent,
                      double minimumSeconds, bool includeProcessorTime, bool journalFirst, bool journalSecond)
      : BlockTimer(text, enabled, sequence, parent, addToParent, minimumSeconds, includeProcessorTime),
        journalFirst_(journalFirst),
        journalSecond_(journalSecond) {}
  // Writes the report line to the journal; later calls report nothing.
  void report(const BlockTimerCondition& condition) {
    Figures figures{};
    if (finish(figures)) write(condition, figures);
  }

 private:
  void write(const BlockTimerCondition& condition, const Figures& figures) const;
  bool journalFirst_;
  bool journalSecond_;
};

class BlockTimerToXml : public BlockTimer {
 public:
  BlockTimerToXml(std::string_view text, bool enabled, int sequence, BlockTimer* parent, bool addToParent,
                  double minimumSeconds, bool includeProcessorTime)
      : BlockTimer(text, enabled, sequence, parent, addToParent, minimumSeconds, includeProcessorTime) {}
  // Writes the report as one XML element to the journal, the text escaped; later calls report nothing.
  void report(const BlockTimerCondition& condition) {
    Figures figures{};
    if (finish(figures)) write(condition, figures);
  }

 private:
  void write(const BlockTimerCondition& condition, const Figures& figures) const;
};

}  // namespace Norvale::Tessary::Native
