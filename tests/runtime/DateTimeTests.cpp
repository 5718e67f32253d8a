/*
 * Checks DateTime's calendar arithmetic, range checks, zone conversion and printing, largely by
 * comparing ticks, the 100-nanosecond steps counted from 0001-01-01. Equality ignores the kind, so
 * where the kind matters it is read and checked on its own. Tests whose results depend on a time
 * zone hold an InZone object, which changes TZ for the whole process and puts it back when its
 * scope ends. Since that state is shared, such tests must not run beside other time code on
 * another thread.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "tessary/runtime/DateTime.h"
#include "tessary/runtime/Exception.h"

using namespace System;

namespace {

// Puts the process in a time zone for the test's duration: a POSIX rule, which needs no zone database, or a
// zone of the database (tzdata).
class InZone {
 public:
  // The old value is copied into a string before setenv runs, since the pointer from getenv may
  // not survive the change. tzset makes the C library take up the new zone.
  explicit InZone(const char* tz) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  // A TZ that was unset is removed again, not set to an empty text, which would be a different
  // setting. Without the second tzset the C library could go on using the test's zone.
  ~InZone() {
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

// One hour in ticks: 3600 seconds of 10,000,000 ticks give 36,000,000,000, which does not fit in
// 32 bits.
constexpr int64_t kHour = 3600 * DateTime::kTicksPerSecond;

}  // namespace

TEST(DateTime, CalendarFieldsGiveTheManagedTicks) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
    int64_t ticks;
  };
  // 1 March of year 1 is 31 + 28 = 59 days in. 29 February 2000 is also 59 days after its 1
  // January; 12:30:15.250 then adds 12 hours, 30 * 60 + 15 = 1815 seconds and 2,500,000 ticks. In
  // the last row, 999 milliseconds leave 9,999 ticks to the end of the range.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0},
      {1, 3, 1, 0, 0, 0, 0, 59 * 24 * kHour},
      {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000},
      {2000, 1, 1, 0, 0, 0, 0, 630'822'816'000'000'000},
      {2000, 2, 29, 12, 30, 15, 250,
       630'822'816'000'000'000 + (59 * 24 + 12) * kHour + 1815 * 10'000'000LL + 2'500'000},
      {9999, 12, 31, 23, 59, 59, 999, DateTime::kMaxTicks - 9'999},
  };
  for (const Case& c : cases) {
    DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    EXPECT_EQ(d.get_Ticks(), c.ticks) << c.year << '-' << c.month << '-' << c.day;
    EXPECT_EQ(d.get_Kind(), DateTimeKind::Unspecified);
  }
}

// Walks the whole calendar, so a wrong leap rule or month length shows up as a wrong text, a tick
// count that fails to rise, or a missing exception for the day after the month's end.
TEST(DateTime, EveryMonthsFirstAndLastDayPrintsAsItWasMade) {
  int64_t previous = -1;
  for (int year = 1; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      // The month length is worked out here, without DateTime, so the two can disagree: February
      // has 29 days in 2000 and 2024, but 28 in 1900.
      int last = month == 2 ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : 28)
                 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30
                                                                           : 31;
      for (int day : {1, last}) {
        DateTime d(year, month, day, 23, 59, 59);
        char expected[64];  // room for any int, as the compiler checks
        std::snprintf(expected, sizeof expected, "%04d-%02d-%02dT23:59:59.0000000", year, month, day);
        // ASSERT ends the test at the first mismatch; one fault could otherwise report itself for
        // hundreds of thousands of dates.
        ASSERT_EQ(d.ToString().toUtf8(), expected);
        ASSERT_GT(d.get_Ticks(), previous);
        previous = d.get_Ticks();
      }
      EXPECT_THROW(DateTime(year, month, last + 1), ArgumentOutOfRangeException);
    }
  }
}

TEST(DateTime, OutOfRangeValuesRaise) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
  };
  // Each row has one field outside its range and the rest valid, so a single missing check is
  // enough to fail it. 1900 is divisible by 100 but not by 400, so it has no 29 February.
  const Case fields[] = {
      {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2023, 0, 1, 0, 0, 0, 0},  {2023, 13, 1, 0, 0, 0, 0},
      {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2023, 4, 31, 0, 0, 0, 0}, {2023, 1, 0, 0, 0, 0, 0},
      {2023, 1, 1, 24, 0, 0, 0}, {2023, 1, 1, 0, 60, 0, 0}, {2023, 1, 1, 0, 0, 60, 0}, {2023, 1, 1, 0, 0, 0, 1000},
      {2023, 1, 1, -1, 0, 0, 0},
  };
  for (const Case& c : fields) {
    EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
                 ArgumentOutOfRangeException)
        << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':' << c.second;
  }

  // Both sides of the range and the lowest 64-bit value. A constructor that returns reaches
  // ADD_FAILURE; one that throws must also name its parameter.
  for (int64_t ticks : {int64_t{-1}, DateTime::kMaxTicks + 1, INT64_MIN}) {
    try {
      DateTime d(ticks);
      ADD_FAILURE() << ticks;
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.get_ParamName(), "ticks");
    }
  }
  EXPECT_EQ(DateTime(DateTime::kMaxTicks), DateTime::MaxValue);
  EXPECT_EQ(DateTime(0), DateTime::MinValue);

  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MinValue.AddTicks(-1), ArgumentOutOfRangeException);
  // Half a second is 5,000,000 ticks below zero. 1e300 seconds is beyond any 64-bit tick count, so
  // it has to raise and not turn into some arbitrary integer.
  EXPECT_THROW(DateTime::MinValue.AddSeconds(-0.5), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MinValue.AddSeconds(1e300), ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticKeepsTheKindAndEqualityIgnoresIt) {
  DateTime start(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
  EXPECT_EQ(start.AddSeconds(1.5).get_Ticks(), start.get_Ticks() + 15'000'000);
  // A ten-millionth of a second is exactly one tick, so AddSeconds must not round to whole
  // milliseconds: that would leave the value unchanged.
  EXPECT_EQ(start.AddSeconds(-1e-7).get_Ticks(), start.get_Ticks() - 1);
  EXPECT_EQ(start.AddTicks(7).get_Kind(), DateTimeKind::Utc);
  EXPECT_LT(start, start.AddTicks(1));
  EXPECT_EQ(DateTime::SpecifyKind(start, DateTimeKind::Local), start);
  EXPECT_EQ(DateTime::SpecifyKind(start, DateTimeKind::Local).get_Kind(), DateTimeKind::Local);
  // Values that compare equal must hash alike, or unordered containers would lose them; so the
  // hash has to leave the kind out as well.
  EXPECT_EQ(std::hash<DateTime>{}(DateTime::SpecifyKind(start, DateTimeKind::Local)), std::hash<DateTime>{}(start));
}

TEST(DateTime, ConvertsThroughTheProcessTimeZone) {
  InZone zone("XST-3");  // three hours east of UTC, no summer time
  // POSIX zone texts count hours west of UTC, which is why -3 means east: 12:00 here is 09:00 UTC.
  // The 5 milliseconds check that the part below a second survives the conversion.
  DateTime local(2024, 1, 1, 12, 0, 0, 5, DateTimeKind::Local);
  DateTime utc = local.ToUniversalTime();
  EXPECT_EQ(utc.get_Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.get_Ticks(), local.get_Ticks() - 3 * kHour);
  EXPECT_EQ(utc.ToUniversalTime().get_Ticks(), utc.get_Ticks());
  EXPECT_EQ(utc.ToLocalTime().get_Ticks(), local.get_Ticks());
  EXPECT_EQ(utc.ToLocalTime().get_Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToLocalTime().get_Ticks(), local.get_Ticks());

  // Unspecified reads as local going to UTC, and as UTC going to local.
  DateTime unspecified = DateTime::SpecifyKind(local, DateTimeKind::Unspecified);
  // The same 12:00 becomes 09:00 going to UTC and 15:00 going to local time.
  EXPECT_EQ(unspecified.ToUniversalTime().get_Ticks(), local.get_Ticks() - 3 * kHour);
  EXPECT_EQ(unspecified.ToLocalTime().get_Ticks(), local.get_Ticks() + 3 * kHour);

  // Results past either end are clamped to it.
  EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime().get_Ticks(), 0);
  // Conversion stops at the boundary where AddTicks would raise: three hours before tick 0 stays
  // 0, and three hours after the last tick stays the last tick.
  EXPECT_EQ(DateTime(DateTime::kMaxTicks, DateTimeKind::Utc).ToLocalTime().get_Ticks(), DateTime::kMaxTicks);
}

TEST(DateTime, ConvertsWithSummerTime) {
  // Standard time is UTC+1 and summer time UTC+2. Summer time runs from the last Sunday of March
  // at 02:00, the default hour, to the last Sunday of October at 03:00 local time.
  InZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
  DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(winter.ToLocalTime().get_Ticks() - winter.get_Ticks(), 1 * kHour);
  EXPECT_EQ(summer.ToLocalTime().get_Ticks() - summer.get_Ticks(), 2 * kHour);
  EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
}

// A local reading, the universal time it converts to and how it prints; `what` names the case, or the zone.
namespace {
struct LocalReading {
  const char* what;
  DateTime local;
  DateTime utc;
  const char* printed;
};
}  // namespace

// The night summer time ends shows 02:00 to 03:00 twice, the night it starts skips that hour. Each reading
// converts the same way every time, whatever was converted before it.
TEST(DateTime, ReadsTheHoursAroundSummerTimeOneWayOnly) {
  InZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Local);
  const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Local);
  // 02:30 on 27 October could be 00:30 UTC at +02:00 or 01:30 UTC at +01:00; the second is
  // expected. 02:30 on 31 March is not shown by any clock; read at +01:00 it gives 01:30 UTC,
  // which a local clock shows as 03:30, so this reading does not survive a round trip.
  const LocalReading cases[] = {
      {"the repeated hour, as standard time", DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local),
       DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc), "2024-10-27T02:30:00.0000000+01:00"},
      {"the hour before it, in summer time", DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Local),
       DateTime(2024, 10, 26, 23, 30, 0, DateTimeKind::Utc), "2024-10-27T01:30:00.0000000+02:00"},
      {"the hour after it", DateTime(2024, 10, 27, 3, 0, 0, DateTimeKind::Local),
       DateTime(2024, 10, 27, 2, 0, 0, DateTimeKind::Utc), "2024-10-27T03:00:00.0000000+01:00"},
      {"the skipped hour, by the offset before it", DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Local),
       DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc), "2024-03-31T02:30:00.0000000+01:00"},
      {"the first hour of summer time", DateTime(2024, 3, 31, 3, 0, 0, DateTimeKind::Local),
       DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc), "2024-03-31T03:00:00.0000000+02:00"},
  };
  for (const LocalReading& c : cases) {
    // An offset remembered from an earlier call could decide an ambiguous reading. Each case is
    // therefore converted after a summer date, after a winter date and after itself.
    for (const DateTime& earlier : {summer, winter, c.local}) {
      // Besides checking the kind, this call is the earlier conversion itself, so it has to stay
      // ahead of the two checks below.
      EXPECT_EQ(earlier.ToUniversalTime().get_Kind(), DateTimeKind::Utc);
      EXPECT_EQ(c.local.ToUniversalTime().get_Ticks(), c.utc.get_Ticks())
          << c.what << ", after " << earlier.ToString().toUtf8();
      EXPECT_EQ(c.local.ToString(), c.printed) << c.what << ", after " << earlier.ToString().toUtf8();
    }
  }
}

// Zones from the zone database, where the summer-time flag can't be trusted to tell which side of a change
// is standard time: Moscow moved its base offset from +04:00 to +03:00 with both sides standard time, and
// Dublin's tzdata marks winter as the summer-time side. A repeated reading takes the offset in force after
// the change there too.
TEST(DateTime, ReadsARepeatedHourByTheOffsetsAroundTheChange) {
  // Moscow's 01:30 comes twice, at 21:30 UTC by +04:00 and at 22:30 UTC by +03:00; the later one
  // is expected. 00:59 lies just before the repeated hour and still takes +04:00.
  const LocalReading cases[] = {
      {"Europe/Moscow", DateTime(2014, 10, 26, 1, 30, 0, DateTimeKind::Local),
       DateTime(2014, 10, 25, 22, 30, 0, DateTimeKind::Utc), "2014-10-26T01:30:00.0000000+03:00"},
      {"Europe/Moscow", DateTime(2014, 10, 26, 0, 59, 0, DateTimeKind::Local),
       DateTime(2014, 10, 25, 20, 59, 0, DateTimeKind::Utc), "2014-10-26T00:59:00.0000000+04:00"},
      {"Europe/Dublin", DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Local),
       DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc), "2024-10-27T01:30:00.0000000+00:00"},
      {"Europe/Dublin", DateTime(2024, 10, 27, 0, 30, 0, DateTimeKind::Local),
       DateTime(2024, 10, 26, 23, 30, 0, DateTimeKind::Utc), "2024-10-27T00:30:00.0000000+01:00"},
      {"Europe/Dublin", DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Local),
       DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc), "2024-01-15T12:00:00.0000000+00:00"},
  };
  for (const LocalReading& c : cases) {
    // The table was built before any zone was set, which works because a DateTime holds the
    // reading and not an offset. Each pass restores TZ before the next one sets it. The names
    // resolve only where the zone database is installed.
    InZone zone(c.what);
    EXPECT_EQ(c.local.ToUniversalTime().get_Ticks(), c.utc.get_Ticks()) << c.printed << " in " << c.what;
    EXPECT_EQ(c.local.ToString(), c.printed) << c.what;
  }
}

// At either end of the range the universal time is clamped, but the printed offset is still the zone's.
TEST(DateTime, PrintsTheZonesOffsetAtEitherEnd) {
  // At tick 0 in UTC+3 the universal time is clamped to 0 too. An offset taken as local minus
  // clamped UTC would print +00:00, so it must come from the zone. The second row is the same at
  // the upper end.
  struct Case {
    const char* zone;
    DateTime local;
    const char* printed;
  } cases[] = {
      {"XST-3", DateTime(0, DateTimeKind::Local), "0001-01-01T00:00:00.0000000+03:00"},
      {"XST+5", DateTime(DateTime::kMaxTicks, DateTimeKind::Local), "9999-12-31T23:59:59.9999999-05:00"},
  };
  for (const Case& c : cases) {
    InZone zone(c.zone);
    EXPECT_EQ(c.local.ToString(), c.printed);
  }
}

TEST(DateTime, PrintsIsoLikeWithTheKind) {
  // Only the Local text depends on this zone; Unspecified prints no suffix and Utc prints Z.
  InZone zone("XST-3");
  DateTime t(2024, 3, 5, 14, 7, 9, 123);
  EXPECT_EQ(t.ToString(), "2024-03-05T14:07:09.1230000");
  EXPECT_EQ(DateTime::SpecifyKind(t, DateTimeKind::Utc).ToString(), "2024-03-05T14:07:09.1230000Z");
  EXPECT_EQ(DateTime::SpecifyKind(t, DateTimeKind::Local).ToString(), "2024-03-05T14:07:09.1230000+03:00");
  EXPECT_EQ(DateTime::MinValue.ToString(), "0001-01-01T00:00:00.0000000");
  EXPECT_EQ(DateTime::MaxValue.ToString(), "9999-12-31T23:59:59.9999999");
  // The seventh decimal is a single tick, so the text loses nothing of the value.
  EXPECT_EQ(DateTime(2024, 2, 29).AddTicks(1).ToString(), "2024-02-29T00:00:00.0000001");
}
