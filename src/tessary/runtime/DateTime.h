// An instant as the managed DateTime holds it: 100 ns ticks since 0001-01-01 00:00:00, and a kind.
//
//   DateTime saved(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
//   DateTime local = saved.ToLocalTime();          // through the process's time zone (TZ, the C library)
//   saved.AddSeconds(1.5) < saved.AddTicks(20'000'000);
//
// Comparison looks at the ticks only, never the kind, as managed code does. A plain value: copy it freely
// between threads. The time-zone conversions read the C library's zone, which a change of TZ while
// they run may race with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "tessary/runtime/String.h"

namespace System {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() noexcept = default;  // MinValue
  // ArgumentOutOfRangeException ("ticks") outside [0, MaxValue.Ticks].
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // ArgumentOutOfRangeException for a field out of its range, or a day the month doesn't have.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
      : DateTime(year, month, day, hour, minute, second, 0, kind) {}

  static const DateTime MinValue;
  static const DateTime MaxValue;

  int64_t get_Ticks() const noexcept { return ticks_; }
  DateTimeKind get_Kind() const noexcept { return kind_; }
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) noexcept {
    value.kind_ = kind;
    return value;
  }

  // Local and Unspecified are read as local time; a result past either end is clamped to it. The answer
  // depends on the zone's offsets alone: an hour the clock shows twice is read with the offset in force after
  // the change, and one it skips with the offset in force before it.
  DateTime ToUniversalTime() const;
  // Utc and Unspecified are read as universal time; a result past either end is clamped to it.
  DateTime ToLocalTime() const;

  DateTime AddTicks(int64_t ticks) const;     // ArgumentOutOfRangeException past either end
  DateTime AddSeconds(double seconds) const;  // rounded to the nearest tick

  // "2024-03-05T14:07:09.0000000", then "Z" for Utc or, for Local, the offset ("+01:00") by which
  // ToUniversalTime reads it.
  String ToString() const;
  int32_t GetHashCode() const noexcept { return static_cast<int32_t>(ticks_ ^ (ticks_ >> 32)); }

  friend constexpr bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ == b.ticks_; }
  friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ <=> b.ticks_; }

 private:
  constexpr DateTime(int64_t ticks, DateTimeKind kind, std::nullptr_t) noexcept : ticks_(ticks), kind_(kind) {}
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, nullptr};
inline constexpr DateTime DateTime::MaxValue{DateTime::kMaxTicks, DateTimeKind::Unspecified, nullptr};

}  // namespace System

template <>
struct std::hash<System::DateTime> {
  std::size_t operator()(const System::DateTime& d) const noexcept { return std::hash<int64_t>{}(d.get_Ticks()); }
};
