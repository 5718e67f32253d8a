#include "tessary/proxy/core/convert/ValueConverters.h"

#include <cwchar>

#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/foundation/Registries.h"

namespace Norvale::Tessary::Proxy {
namespace {

constexpr const char* kAStringSource = "API/TessaryAPIFoundation/Source/APIAStringProxyTypeConverter";
constexpr int kAStringNullLine = 47;
constexpr const char* kATimeSource = "API/TessaryAPIFoundation/Source/APIATimeProxyTypeConverter";
constexpr int kUnspecifiedKindLine = 50;
constexpr int kBefore1970Line = 59;
constexpr const char* kRuntimeClassSource = "Foundation/FundilAPI/Source/APIARuntimeClassProxyTypeConverter";
constexpr int kRuntimeClassNullLine = 40;

constexpr int64_t kTicksPerSecond = 10'000'000;
const System::DateTime kEpoch(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Unspecified);

}  // namespace

void APIAStringProxyTypeConverter::NativeToManaged(const Native::AString& native, String& managed) {
  const wchar_t* text = native.c_str();
  managed = String::fromWide(std::wstring_view(text, std::wcslen(text)));
}
void APIAStringProxyTypeConverter::NativeToManaged(const Native::AString* native, String& managed) {
  if (native)
    NativeToManaged(*native, managed);
  else
    managed = nullptr;
}
void APIAStringProxyTypeConverter::NativeToManaged(const Native::Owner<Native::AString>& native, String& managed) {
  NativeToManaged(native.get(), managed);
}
void APIAStringProxyTypeConverter::ManagedToNative(const String& managed, Native::AString& native,
                                                   const Descriptor* descriptor) {
  if (applyNullRule(managed.IsNull(), descriptor,
                    at(kAStringSource, kAStringNullLine, "APIAStringProxyTypeConverter::ManagedToNative")) ==
      NullOutcome::Convert) {
    std::wstring wide = managed.toWide();
    native = Native::AString(wide.data(), wide.size());
  }
}

void APIGUIDvalueProxyTypeConverter::NativeToManaged(const Native::GUIDvalue& native, System::Guid& managed) {
  const auto& d = native.data4;
  managed = System::Guid(native.data1, native.data2, native.data3, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
}
void APIGUIDvalueProxyTypeConverter::ManagedToNative(const System::Guid& managed, Native::GUIDvalue& native,
                                                     const Descriptor*) {
  auto bytes = managed.ToByteArray();  // the first three fields little-endian, then eight bytes in order
  native.data1 = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                 static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  native.data2 = static_cast<uint16_t>(bytes[4] | bytes[5] << 8);
  native.data3 = static_cast<uint16_t>(bytes[6] | bytes[7] << 8);
  for (int i = 0; i < 8; ++i) native.data4[i] = bytes[8 + i];
}

void APIATimeProxyTypeConverter::NativeToManaged(const Native::ATime& native, System::DateTime& managed) {
  if (native == Native::ATime()) return void(managed = kEpoch);
  // Times a date-time can't hold are refused rather than wrapped around.
  const int64_t kMaxSeconds = (System::DateTime::MaxValue.get_Ticks() - 621355968000000000) / kTicksPerSecond;
  constexpr int64_t kMinSeconds = -621355968000000000 / kTicksPerSecond;
  if (native.seconds() > kMaxSeconds || native.seconds() < kMinSeconds)
    throw ArgumentOutOfRangeExceptionProxy(at(kATimeSource, __LINE__, "APIATimeProxyTypeConverter::NativeToManaged"),
                                           "time", "The native time lies outside the range of a DateTime.");
  managed = System::DateTime(kEpoch.get_Ticks() + native.seconds() * kTicksPerSecond, System::DateTimeKind::Utc);
}

void APIATimeProxyTypeConverter::ManagedToNative(const System::DateTime& managed, Native::ATime& native,
                                                 const Descriptor*) {
  if (managed.get_Kind() == System::DateTimeKind::Unspecified)
    throw ArgumentExceptionProxy(
        at(kATimeSource, kUnspecifiedKindLine, "APIATimeProxyTypeConverter::ManagedToNative"),
        "Tessary does not accept input DateTime objects if they are of kind DateTypeKind.Unspecified", "dateTime");
  System::DateTime utc = managed.get_Kind() == System::DateTimeKind::Local ? managed.ToUniversalTime() : managed;
  int64_t ticks = utc.get_Ticks() - kEpoch.get_Ticks();
  if (ticks < 0)
    throw ArgumentExceptionProxy(at(kATimeSource, kBefore1970Line, "APIATimeProxyTypeConverter::ManagedToNative"),
                                 "Tessary does not accept input DateTime objects before January 1, 1970 Utc",
                                 "dateTime");
  native = Native::ATime(ticks / kTicksPerSecond);
}

void APIARuntimeClassProxyTypeConverter::NativeToManaged(const Native::ARuntimeClass* native,
                                                         System::Ref<System::Type>& managed) {
  managed = native ? InternalAPITypeMap::getManagedType(native) : nullptr;
}

void APIARuntimeClassProxyTypeConverter::ManagedToNative(const System::Ref<System::Type>& managed,
                                                         const Native::ARuntimeClass*& native,
                                                         const Descriptor* descriptor) {
  switch (applyNullRule(
      managed == nullptr, descriptor,
      at(kRuntimeClassSource, kRuntimeClassNullLine, "APIARuntimeClassProxyTypeConverter::ManagedToNative"))) {
    case NullOutcome::Convert:
      native = InternalAPITypeMap::getNativeType(TypeBox(managed));  // the map takes the box over
      break;
    case NullOutcome::SetNull:
      native = nullptr;
      break;
    case NullOutcome::Leave:
      break;
  }
}

void APIAObjectProxyTypeConverter::NativeToManaged(const Native::AObject* native,
                                                   System::Ref<System::Object>& managed) {
  managed = native ? InternalAPIObjectRuntimeMap::getAPIObjectCreator(native)(addressOf(native), false) : nullptr;
}

}  // namespace Norvale::Tessary::Proxy
