/*
 * Checks the converters for values, which are copied across instead of being wrapped: ids, points,
 * colours, strings, GUIDs and times. Tables of cases drive the larger tests, and std::function
 * members hide the differing native and managed types so that one loop can serve several
 * converters. Expected failures are compared down to the reported file, line and function name, so
 * moving a converter's reported position means updating the tables here. The time tests change the
 * process's time zone through ScopedTimeZone, which puts it back when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "proxy/core/convert/ConvertTestSupport.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/values/APIValueProxies.h"

using namespace ConvertTests;
using System::DateTime;
using System::DateTimeKind;
using System::gcnew;
using System::Guid;
using System::Ref;
using System::String;
namespace N = Norvale::Tessary::Native;
using Convert = P::InternalAPITypeConverter;

namespace {

// Converts a null managed value into a target that already holds preset; true when the target kept it.
template <class M, class NativeT>
std::function<bool(const P::Descriptor*)> nullInto(NativeT preset) {
  // preset is captured by value because the returned function outlives this call. Each run starts
  // from a fresh target, so one NullCase can be used with several descriptors.
  return [preset](const P::Descriptor* descriptor) {
    NativeT target = preset;
    // M{} is the null: an empty Ref or a null String, depending on the case.
    Convert::ManagedToNative(M{}, target, descriptor);
    return target == preset;
  };
}

// One converter and the place it must report when it refuses a null. convertNull returns true if
// the target was left alone, and lets the converter's exception through.
struct NullCase {
  const char* converter;
  const char* file;
  int line;
  std::function<bool(const P::Descriptor*)> convertNull;
};

}  // namespace

TEST(ValueConverters, ANullValueLeavesItsTargetOrIsRefusedByName) {
  // The presets are recognisable values, so a converter that reset its target would be caught: a
  // default PartitionId reads as -1, for example, and not as the 7 used here.
  const NullCase cases[] = {
      {"APIElementIdProxyTypeConverter", "Foundation/FundilAPI/Source/APIElementIdProxyTypeConverter", 41,
       nullInto<Ref<P::ElementIdProxy>>(N::ElementId(5))},
      {"APIXYZProxyTypeConverter", "Foundation/FundilAPI/Source/APIXYZProxyTypeConverter", 44,
       nullInto<Ref<P::XYZProxy>>(N::XYZ{1, 2, 3})},
      {"APIAColorProxyTypeConverter", "Foundation/FundilAPI/Source/APIAColorProxyTypeConverter", 40,
       nullInto<Ref<P::ColorProxy>>(N::AColor{0x123456})},
      {"APIPartitionIdProxyTypeConverter", "TessaryDBAPI/Source/APIPartitionIdProxyTypeConverter", 40,
       nullInto<Ref<P::WorksetIdProxy>>(N::PartitionId(7))},
      {"APIHostOrLinkElementIdProxyTypeConverter",
       "Foundation/FundilAPI/Source/APIHostOrLinkElementIdProxyTypeConverter", 38,
       nullInto<Ref<P::LinkElementIdProxy>>(N::HostOrLinkElementId{9, N::ForeignElemRef(2)})},
      {"APIAStringProxyTypeConverter", "API/TessaryAPIFoundation/Source/APIAStringProxyTypeConverter", 47,
       nullInto<String>(N::AString(L"kept"))},
  };
  for (const NullCase& c : cases) {
    EXPECT_TRUE(c.convertNull(nullptr)) << c.converter << ", no descriptor";
    EXPECT_TRUE(c.convertNull(&kAllowed)) << c.converter << ", null allowed";
    // The returned bool is ignored, since the conversion is expected to throw before there is
    // anything to compare.
    expectNullRefused([&] { c.convertNull(&kForbidden); }, c.file, c.line,
                      std::string(c.converter) + "::ManagedToNative");
  }
}

TEST(ValueConverters, ValuesCrossBothWaysByCopy) {
  N::ElementId id;
  Convert::ManagedToNative(gcnew<P::ElementIdProxy>(-42), id, &kForbidden);
  EXPECT_EQ(id, N::ElementId(-42));
  Ref<P::ElementIdProxy> idProxy;
  // Needs more than 32 bits: cut down to 32, this id would become 0.
  Convert::NativeToManaged(N::ElementId(1LL << 40), idProxy);
  EXPECT_EQ(idProxy->get_Value(), 1LL << 40);

  N::XYZ point;
  Convert::ManagedToNative(gcnew<P::XYZProxy>(1.5, -2, 3), point, &kForbidden);
  EXPECT_EQ(point, (N::XYZ{1.5, -2, 3}));
  Ref<P::XYZProxy> pointProxy;
  Convert::NativeToManaged(N::XYZ{4, 5, 6}, pointProxy);
  // Puts each coordinate in its own decimal digit, so 4, 5 and 6 give 456 and swapping X and Y
  // would give 546.
  EXPECT_EQ(pointProxy->get_X() * 100 + pointProxy->get_Y() * 10 + pointProxy->get_Z(), 456);

  N::AColor color;
  Convert::ManagedToNative(gcnew<P::ColorProxy>(uint8_t{1}, uint8_t{2}, uint8_t{3}), color, &kForbidden);
  // The first component lands in the lowest byte: 1 + (2 << 8) + (3 << 16) is 0x030201. The
  // reverse order would give 0x010203.
  EXPECT_EQ(color.value, 0x030201u);

  N::PartitionId workset;
  Convert::ManagedToNative(gcnew<P::WorksetIdProxy>(12), workset, &kForbidden);
  EXPECT_EQ(workset.asInteger(), 12);
  Ref<P::WorksetIdProxy> worksetProxy;
  // A default native id still becomes a proxy, one that holds -1, and not a null reference.
  Convert::NativeToManaged(N::PartitionId(), worksetProxy);
  EXPECT_EQ(worksetProxy->get_IntegerValue(), -1);

  N::HostOrLinkElementId link;
  N::HostOrLinkElementId linked{77, N::ForeignElemRef(3)};
  Convert::ManagedToNative(gcnew<P::LinkElementIdProxy>(linked), link, &kForbidden);
  EXPECT_EQ(link, linked);
}

TEST(ValueConverters, StringsEndAtTheFirstNulAndOwnersKeepTheirs) {
  String managed;
  // The explicit length of 5 keeps the embedded nul and "cd" in the native string, so it is the
  // conversion that stops after "ab".
  Convert::NativeToManaged(N::AString(L"ab\0cd", 5), managed);
  EXPECT_EQ(managed, "ab");

  N::Owner<N::AString> owner(new N::AString(L"held"));
  // Called on the string converter itself with a non-const Owner. Unlike an Owner of a Gear, it is
  // read and not emptied, because the managed string is a copy.
  P::APIAStringProxyTypeConverter::NativeToManaged(owner, managed);
  EXPECT_EQ(managed, "held");
  EXPECT_TRUE(owner) << "the Owner keeps its string";
  N::Owner<N::AString> empty;
  P::APIAStringProxyTypeConverter::NativeToManaged(empty, managed);
  EXPECT_TRUE(managed.IsNull());
  // The assignment inside the call refills managed, already null from the step before, so that the
  // null checked next must come from this conversion.
  P::APIAStringProxyTypeConverter::NativeToManaged(static_cast<const N::AString*>(nullptr), managed = "x");
  EXPECT_TRUE(managed.IsNull());

  N::AString native(L"old");
  Convert::ManagedToNative(String(u"H\u00f6he"), native, &kForbidden);
  EXPECT_EQ(native, N::AString(L"H\u00f6he"));
  // native holds text at this point and has to be overwritten. A null String would have been
  // refused under kForbidden; an empty one is an ordinary value.
  Convert::ManagedToNative(String(""), native, &kForbidden);
  EXPECT_EQ(native.size(), 0u) << "empty is not null";
}

TEST(ValueConverters, GuidsKeepTheirFieldOrderBothWays) {
  // All sixteen bytes differ, so any swapped field or byte changes the result.
  const Guid guid(0x12345678, 0x9abc, 0xdef0, 0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef);
  N::GUIDvalue native;
  Convert::ManagedToNative(guid, native, nullptr);
  EXPECT_EQ(native, (N::GUIDvalue{0x12345678, 0x9abc, 0xdef0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef}}));
  Guid back;
  Convert::NativeToManaged(native, back);
  EXPECT_EQ(back, guid);
  // A mistake made the same way in both directions would cancel out in these round trips; the
  // comparison with literal fields above is what rules that out.
  for (int i = 0; i < 20; ++i) {
    Guid random = Guid::NewGuid();
    Convert::ManagedToNative(random, native, nullptr);
    Convert::NativeToManaged(native, back);
    EXPECT_EQ(back, random);
  }
}

namespace {

// One of the four GUID-identified ids: converts an id there and back, and a null into a preset id.
struct GuidIdCase {
  const char* converter;
  const char* file;
  // Goes through both conversions and returns the Guid read from the final proxy, so the native id
  // type stays hidden from the table.
  std::function<Guid(Guid)> roundTrip;
  std::function<bool(const P::Descriptor*)> convertNull;
};

template <class Id, class IdProxy>
GuidIdCase guidIdCase(const char* converter, const char* file) {
  // Bytes not listed are zero. The lambda below copies the preset, since this local is gone by the
  // time the lambda runs.
  const N::GUIDvalue preset{1, 2, 3, {4}};
  return {converter, file,
          [](Guid guid) {
            Id native;
            Convert::ManagedToNative(gcnew<IdProxy>(guid), native, &kForbidden);
            Ref<IdProxy> back;
            Convert::NativeToManaged(native, back);
            return back->get_Guid();
          },
          [preset](const P::Descriptor* descriptor) {
            Id native(preset);
            // Without a descriptor this call throws, so the comparison below is reached only when
            // a null is allowed.
            Convert::ManagedToNative(Ref<IdProxy>(), native, descriptor);
            return native.getGUID() == preset;
          }};
}

}  // namespace

TEST(ValueConverters, GuidIdentifiedIdsRoundTripAndRefuseANullWithoutDescriptor) {
  const GuidIdCase cases[] = {
      guidIdCase<N::FailureDefinitionId, P::FailureDefinitionIdProxy>(
          "APIFailureDefinitionIdProxyTypeConverter", "TessaryDBCoreAPI/inc/APIFailureDefinitionIdProxyTypeConverter"),
      guidIdCase<N::ExternalResourceType, P::ExternalResourceTypeProxy>(
          "APIExternalResourceTypeProxyTypeConverter", "TessaryDBAPI/inc/APIExternalResourceTypeProxyTypeConverter"),
      guidIdCase<N::ExternalServiceId, P::ExternalServiceIdProxy>(
          "APIExternalServiceIdProxyTypeConverter", "TessaryDBAPI/inc/APIExternalServiceIdProxyTypeConverter"),
      guidIdCase<N::PerformanceAdviserRuleId, P::PerformanceAdviserRuleIdProxy>(
          "APIPerformanceAdviserRuleIdProxyTypeConverter",
          "TessaryDBAPI/inc/APIPerformanceAdviserRuleIdProxyTypeConverter"),
  };
  const Guid guid(0xfedcba98, 0x7654, 0x3210, 1, 2, 3, 4, 5, 6, 7, 8);
  for (const GuidIdCase& c : cases) {
    const std::string name = std::string(c.converter) + "::ManagedToNative";
    EXPECT_EQ(c.roundTrip(guid), guid) << c.converter;
    EXPECT_TRUE(c.convertNull(&kAllowed)) << c.converter;
    expectNullRefused([&] { c.convertNull(&kForbidden); }, c.file, 39, name);
    // Here the four part from the converters in the first test, which leave the target as it was
    // when there is no descriptor.
    auto internal = caught<P::InternalExceptionProxy>([&] { c.convertNull(nullptr); });
    EXPECT_EQ(internal.get_FunctionId().get_File(), c.file);
    EXPECT_EQ(internal.get_FunctionId().get_Line(), 42) << c.converter;
    EXPECT_EQ(internal.get_FunctionId().get_Name(), name.c_str());
  }
}

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
// Subtracting its ticks and dividing by kTicksPerSecond turns a date-time into seconds since 1970,
// which is how the expected values below are worked out.
const DateTime kEpochUtc(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);

// Sets the process's time zone for one scope.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied into a string before setenv runs, because the pointer from getenv may not survive a
    // change to the variable.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; the destructor does the same after restoring it.
    tzset();
  }
  ~ScopedTimeZone() {
    // An unset TZ and an empty one mean different things to the C library, so a variable that was
    // not there before is removed and not set to "".
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was not set on entry.
  std::optional<std::string> old_;
};

}  // namespace

TEST(ValueConverters, DateTimesBecomeWholeSecondsSince1970Utc) {
  // POSIX zone strings count westward, so -3 means three hours ahead of UTC. Local 03:00:00 on 1
  // January 1970 is therefore second 0, and 02:59:59 falls one second before the epoch and is
  // refused.
  ScopedTimeZone plusThree("<+03>-3");
  struct Case {
    const char* what;
    DateTime managed;
    std::optional<int64_t> seconds;  // none: refused
    // The line the converter reports on refusal: 50 for an unspecified kind, 59 for a time before
    // 1970. Accepted cases leave it at 0 and never look at it.
    int line = 0;
  } cases[] = {
      {"the epoch", kEpochUtc, 0},
      {"a fraction of a second is dropped", DateTime(1970, 1, 1, 0, 0, 0, 900, DateTimeKind::Utc), 0},
      {"one second later", DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc), 1},
      {"the last second", DateTime(DateTime::kMaxTicks, DateTimeKind::Utc),
       (DateTime::kMaxTicks - kEpochUtc.get_Ticks()) / kTicksPerSecond},
      {"local time counts from UTC", DateTime(1970, 1, 1, 3, 0, 0, DateTimeKind::Local), 0},
      {"the second before 1970", DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc), std::nullopt, 59},
      {"before 1970 in UTC, after it locally", DateTime(1970, 1, 1, 2, 59, 59, DateTimeKind::Local), std::nullopt, 59},
      {"unspecified kind", DateTime(2020, 6, 1, 0, 0, 0, DateTimeKind::Unspecified), std::nullopt, 50},
      {"unspecified, even at the epoch", DateTime(1970, 1, 1), std::nullopt, 50},
  };
  for (const Case& c : cases) {
    // No accepted case can produce -5, as accepted times start at 0, so it shows both that a
    // success writes and that a refusal doesn't.
    N::ATime native(-5);
    if (c.seconds) {
      Convert::ManagedToNative(c.managed, native, nullptr);
      EXPECT_EQ(native, N::ATime(*c.seconds)) << c.what;
      continue;
    }
    auto e = caught<P::ArgumentExceptionProxy>([&] { Convert::ManagedToNative(c.managed, native, nullptr); });
    EXPECT_EQ(e.get_ParamName(), "dateTime") << c.what;
    EXPECT_EQ(e.get_FunctionId().get_Line(), c.line) << c.what;
    EXPECT_EQ(e.get_FunctionId().get_File(), "API/TessaryAPIFoundation/Source/APIATimeProxyTypeConverter");
    EXPECT_EQ(e.get_FunctionId().get_Name(), "APIATimeProxyTypeConverter::ManagedToNative");
    EXPECT_EQ(e.get_Message(),
              c.line == 50
                  ? "Tessary does not accept input DateTime objects if they are of kind DateTypeKind.Unspecified"
                  : "Tessary does not accept input DateTime objects before January 1, 1970 Utc")
        << c.what;
    EXPECT_EQ(native, N::ATime(-5)) << c.what << ": a refused time writes nothing";
  }
}

TEST(ValueConverters, ALocalHourThatRepeatsIsOneTime) {
  // One hour ahead of UTC in winter and two in summer. On 27 October 2024 clocks go back from
  // 03:00 to 02:00, so 02:30 happens twice: at 00:30 UTC and at 01:30 UTC.
  ScopedTimeZone central("CET-1CEST,M3.5.0,M10.5.0/3");
  const DateTime repeated(2024, 10, 27, 2, 30, 0, DateTimeKind::Local);
  // The second occurrence, in standard time, is the expected one: 02:30 minus one hour is 01:30
  // UTC.
  const int64_t standard =
      (DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc).get_Ticks() - kEpochUtc.get_Ticks()) / kTicksPerSecond;
  // Converts a July date first (two hours ahead), then a January one (one hour ahead), since the
  // reading of the repeated hour must not depend on the offset used just before.
  for (const DateTime& before :
       {DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local), DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local)}) {
    N::ATime ignored, native;
    Convert::ManagedToNative(before, ignored, nullptr);
    Convert::ManagedToNative(repeated, native, nullptr);
    EXPECT_EQ(native, N::ATime(standard)) << "after " << before.ToString().toUtf8();
  }
}

TEST(ValueConverters, NativeTimesComeBackInUtcExceptTheDefault) {
  // Integer division drops the fraction of the final second, so one second more would pass
  // kMaxTicks.
  const int64_t lastSecond = (DateTime::kMaxTicks - kEpochUtc.get_Ticks()) / kTicksPerSecond;
  // Tick 0 expressed in seconds since 1970, hence negative. The epoch falls on a whole second, so
  // the division is exact.
  const int64_t firstSecond = -kEpochUtc.get_Ticks() / kTicksPerSecond;
  struct Case {
    const char* what;
    N::ATime native;
    std::optional<DateTime> managed;  // none: out of range
  } cases[] = {
      {"no time", N::ATime(), DateTime(1970, 1, 1)},
      {"the epoch itself", N::ATime(0), kEpochUtc},
      {"a day later", N::ATime(86'400), DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc)},
      {"before 1970", N::ATime(-1), DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)},
      {"the last second a date-time holds", N::ATime(lastSecond),
       DateTime(lastSecond * kTicksPerSecond + kEpochUtc.get_Ticks(), DateTimeKind::Utc)},
      {"the first", N::ATime(firstSecond), DateTime(0, DateTimeKind::Utc)},
      {"past the last", N::ATime(lastSecond + 1), std::nullopt},
      {"before the first", N::ATime(firstSecond - 1), std::nullopt},
      {"the largest time", N::ATime(std::numeric_limits<int64_t>::max()), std::nullopt},
      {"the smallest time", N::ATime(std::numeric_limits<int64_t>::min()), std::nullopt},
  };
  for (const Case& c : cases) {
    DateTime managed;
    if (!c.managed) {
      // Includes the int64 limits: multiplied by ten million they overflow 64 bits, and a wrapped
      // product could pass for a valid date. They must be refused like times just outside the
      // range.
      caught<P::ArgumentOutOfRangeExceptionProxy>([&] { Convert::NativeToManaged(c.native, managed); });
      continue;
    }
    Convert::NativeToManaged(c.native, managed);
    EXPECT_EQ(managed.get_Ticks(), c.managed->get_Ticks()) << c.what;
    // Compared separately because the default time and second 0 have equal ticks and differ only
    // in kind: the first is unspecified, the second UTC.
    EXPECT_EQ(managed.get_Kind(), c.managed->get_Kind()) << c.what;
  }

  // The default time comes back unspecified, which the way in refuses; any other time survives the round trip.
  DateTime none;
  Convert::NativeToManaged(N::ATime(), none);
  N::ATime native;
  EXPECT_THROW(Convert::ManagedToNative(none, native, nullptr), P::ArgumentExceptionProxy);
  DateTime saved;
  Convert::NativeToManaged(N::ATime(1'767'225'600), saved);
  // Accepted because saved came back as UTC, and unchanged because a whole number of seconds has
  // no fraction to lose.
  Convert::ManagedToNative(saved, native, nullptr);
  EXPECT_EQ(native, N::ATime(1'767'225'600));
}
