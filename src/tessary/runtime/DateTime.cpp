#include "tessary/runtime/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "tessary/runtime/Exception.h"

namespace System {
namespace {

constexpr int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

bool isLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 in the proleptic Gregorian calendar, by shifting the year to start in March.
int64_t daysFromCivil(int year, int month, int day) {
  int64_t y = month <= 2 ? year - 1 : year;
  int64_t era = y / 400;  // y >= 0 here, so no floor correction
  int64_t yearOfEra = y - era * 400;
  int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 306;  // 306: from 0000-03-01 to 0001-01-01
}

struct Civil {
  int year, month, day, hour, minute, second;
  int64_t fraction;  // ticks within the second
};

Civil toCivil(int64_t ticks) {
  int64_t days = ticks / kTicksPerDay + 306;
  int64_t inDay = ticks % kTicksPerDay;
  int64_t era = days / 146097;
  int64_t dayOfEra = days - era * 146097;
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t mp = (5 * dayOfYear + 2) / 153;
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  int64_t seconds = inDay / DateTime::kTicksPerSecond;
  return {year,
          month,
          static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1),
          static_cast<int>(seconds / 3600),
          static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60),
          inDay % DateTime::kTicksPerSecond};
}

int64_t clampTicks(long double ticks) {
  if (ticks < 0) return 0;
  if (ticks > static_cast<long double>(DateTime::kMaxTicks)) return DateTime::kMaxTicks;
  return static_cast<int64_t>(ticks);
}

// The zone's offset from UTC at an instant, in seconds; false where the C library can't place the instant.
bool offsetAt(int64_t secondsSinceEpoch, int64_t& offset) {
  const auto t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  if (!localtime_r(&t, &local)) return false;
  offset = local.tm_gmtoff;
  return true;
}

// The offset by which the zone's clock reads `wall` (seconds since the epoch, counted as if it were UTC).
// An instant t shows this reading when t plus the zone's offset at t gives it. Every offset that can apply is
// in force within a day of the reading, so those a day before and after (and at the reading itself) are the
// candidates; each that holds at its instant is one reading of the clock. A reading the clock shows twice is
// taken with the offset in force after the change, which is the one that gives the later instant; one it skips
// with the offset in force before. Only offsets decide, never the zone's summer-time flag, which tzdata sets
// differently from one build to another. Zero where the C library can't place the reading.
int64_t offsetOfReading(int64_t wall) {
  constexpr int64_t kDay = 86'400;
  int64_t before = 0;
  int64_t at = 0;
  int64_t after = 0;
  if (!offsetAt(wall - kDay, before) || !offsetAt(wall, at) || !offsetAt(wall + kDay, after)) return 0;
  std::optional<int64_t> chosen;
  for (const int64_t candidate : {before, at, after}) {
    int64_t actual = 0;
    if (!offsetAt(wall - candidate, actual) || actual != candidate) continue;
    if (!chosen || candidate < *chosen) chosen = candidate;
  }
  return chosen.value_or(before);
}

// The whole seconds from the epoch to a tick count, rounded down.
int64_t epochSeconds(int64_t ticks) {
  const int64_t sinceEpoch = ticks - kUnixEpochTicks;
  return sinceEpoch / DateTime::kTicksPerSecond - (sinceEpoch % DateTime::kTicksPerSecond < 0 ? 1 : 0);
}

void checkField(bool valid, const char* name) {
  if (!valid) throw ArgumentOutOfRangeException(name, "The parameters describe an un-representable DateTime.");
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks)
    throw ArgumentOutOfRangeException("ticks",
                                      "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  checkField(year >= 1 && year <= 9999, "year");
  checkField(month >= 1 && month <= 12, "month");
  checkField(day >= 1 && day <= daysInMonth(year, month), "day");
  checkField(hour >= 0 && hour < 24, "hour");
  checkField(minute >= 0 && minute < 60, "minute");
  checkField(second >= 0 && second < 60, "second");
  checkField(millisecond >= 0 && millisecond < 1000, "millisecond");
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): set only once every field has passed
  ticks_ = daysFromCivil(year, month, day) * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
           millisecond * int64_t{10'000};
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const long double offset = static_cast<long double>(offsetOfReading(epochSeconds(ticks_))) * kTicksPerSecond;
  return DateTime(clampTicks(static_cast<long double>(ticks_) - offset), DateTimeKind::Utc, nullptr);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t offset = 0;
  if (!offsetAt(epochSeconds(ticks_), offset)) return DateTime(ticks_, DateTimeKind::Local, nullptr);
  long double ticks = static_cast<long double>(ticks_) + static_cast<long double>(offset) * kTicksPerSecond;
  return DateTime(clampTicks(ticks), DateTimeKind::Local, nullptr);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  if ((ticks > 0 && ticks > kMaxTicks - ticks_) || (ticks < 0 && ticks < -ticks_))
    throw ArgumentOutOfRangeException("value",
                                      "The added or subtracted value results in an un-representable DateTime.");
  return DateTime(ticks_ + ticks, kind_, nullptr);
}

DateTime DateTime::AddSeconds(double seconds) const {
  double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
  if (!(std::fabs(ticks) <= static_cast<double>(kMaxTicks)))
    throw ArgumentOutOfRangeException("value",
                                      "The added or subtracted value results in an un-representable DateTime.");
  return AddTicks(static_cast<int64_t>(ticks));
}

String DateTime::ToString() const {
  Civil c = toCivil(ticks_);
  char text[40];
  int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, c.hour,
                        c.minute, c.second, static_cast<long long>(c.fraction));
  if (kind_ == DateTimeKind::Utc) {
    std::snprintf(text + n, sizeof text - n, "Z");
  } else if (kind_ == DateTimeKind::Local) {
    // The zone's own offset, not the difference from ToUniversalTime, which is clamped at either end.
    int64_t offsetMinutes = offsetOfReading(epochSeconds(ticks_)) / 60;
    int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::snprintf(text + n, sizeof text - n, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                  static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
  }
  return String(text);
}

}  // namespace System
