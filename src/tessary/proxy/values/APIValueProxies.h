// The foundation's value proxies: ids, points, colours, worksets, link ids and GUID identifiers. Each is an
// immutable managed copy of a native value, compared by value; its converter copies in both directions.
//
//   Ref<ElementIdProxy> id = gcnew<ElementIdProxy>(42);
//   InternalAPITypeConverter::ManagedToNative(id, nativeId, &descriptor);   // nativeId.value() == 42
//
// A null proxy given for a native value leaves the value as it was when null is allowed (or no descriptor is
// given), and is refused by name otherwise.
#pragma once

#include <cstdint>

#include "tessary/native/database/model/GuidIds.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/proxy/core/convert/Tags.h"
#include "tessary/proxy/foundation/ManagedProxyToNativeParameter.h"
#include "tessary/runtime/Guid.h"
#include "tessary/runtime/Object.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;
using Descriptor = ManagedProxyToNativeParameter;

// An id held as a 64-bit number, fixed at construction. Equals, GetHashCode and CompareTo all use
// that number alone, so CompareTo gives 0 for exactly the ids that Equals accepts.
class ElementIdProxy final : public virtual System::Object {
 public:
  explicit ElementIdProxy(int64_t value) noexcept : value_(value) {}
  int64_t get_Value() const noexcept { return value_; }
  // Makes a new object on each call, so test for the invalid id with Equals or get_Value() == -1,
  // not by comparing object addresses.
  static Ref<ElementIdProxy> get_InvalidElementId() { return System::gcnew<ElementIdProxy>(-1); }
  bool Equals(const Ref<System::Object>& other) const override;
  // Mixes the upper half into the lower, so that ids differing only above bit 31 can hash
  // differently: 42 gives 42, 4294967296 gives 1, and -1 gives 0 because the shift copies the
  // sign.
  int32_t GetHashCode() const override { return static_cast<int32_t>(value_ ^ (value_ >> 32)); }
  int32_t CompareTo(const Ref<ElementIdProxy>& other) const;
  String ToString() const override;

 private:
  int64_t value_;
};

// Three doubles taken as given, with no check for NaN or infinity; Equals and GetHashCode are
// written with that in mind.
class XYZProxy final : public virtual System::Object {
 public:
  XYZProxy(double x, double y, double z) noexcept : x_(x), y_(y), z_(z) {}
  double get_X() const noexcept { return x_; }
  double get_Y() const noexcept { return y_; }
  double get_Z() const noexcept { return z_; }
  bool Equals(const Ref<System::Object>& other) const override;
  int32_t GetHashCode() const override;

 private:
  double x_, y_, z_;
};

// A colour packed into one word, red in the lowest byte, then green, then blue. Constructors and
// getters must keep to the same layout, since the word passes to and from Native::AColor
// unchanged.
class ColorProxy final : public virtual System::Object {
 public:
  // Keeps all 32 bits. The top byte shows in no channel getter, yet getAColor returns it and
  // Equals and the hash count it.
  explicit ColorProxy(uint32_t packed) noexcept : packed_(packed) {}
  // For example, red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023; get_Green shifts that
  // right by 8 to 128. The top byte stays 0.
  ColorProxy(uint8_t red, uint8_t green, uint8_t blue) noexcept
      : packed_(uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16) {}
  uint32_t getAColor() const noexcept { return packed_; }
  uint8_t get_Red() const noexcept { return packed_ & 0xFF; }
  uint8_t get_Green() const noexcept { return (packed_ >> 8) & 0xFF; }
  uint8_t get_Blue() const noexcept { return (packed_ >> 16) & 0xFF; }
  bool Equals(const Ref<System::Object>& other) const override;
  int32_t GetHashCode() const override { return static_cast<int32_t>(packed_); }

 private:
  uint32_t packed_;
};

// A 32-bit number that also serves as its own hash, so equal ids trivially hash alike.
class WorksetIdProxy final : public virtual System::Object {
 public:
  explicit WorksetIdProxy(int32_t value) noexcept : value_(value) {}
  int32_t get_IntegerValue() const noexcept { return value_; }
  bool Equals(const Ref<System::Object>& other) const override;
  int32_t GetHashCode() const override { return value_; }

 private:
  int32_t value_;
};

// Wraps the native pair of link and element id whole, by value, so that the converter can copy
// both fields back out.
class LinkElementIdProxy final : public virtual System::Object {
 public:
  explicit LinkElementIdProxy(Native::HostOrLinkElementId id) noexcept : id_(id) {}
  // Returns a reference to the member, so it must not outlive the proxy.
  const Native::HostOrLinkElementId& getHostOrLinkElementId() const noexcept { return id_; }

 private:
  Native::HostOrLinkElementId id_;
};

// The base of identifiers that are one GUID each.
class GuidEnumProxy : public virtual System::Object {
 public:
  // No check on the GUID: an empty one is accepted like any other.
  explicit GuidEnumProxy(System::Guid guid) noexcept : guid_(guid) {}
  explicit GuidEnumProxy(const String& guid) : guid_(guid) {}
  System::Guid get_Guid() const noexcept { return guid_; }
  bool Equals(const Ref<System::Object>& other) const override;
  // Leaves the class out, so ids of different kinds with one GUID share a hash though Equals tells
  // them apart; a hash may collide, but equal ids must agree.
  int32_t GetHashCode() const override { return guid_.GetHashCode(); }

 private:
  System::Guid guid_;
};

// Makes a separate final class per kind of identifier. The classes add no data, but being distinct
// types they can't be passed for one another, and Equals can tell them apart.
#define TESSARY_GUID_ID_PROXY(Name)         \
  class Name final : public GuidEnumProxy { \
   public:                                  \
    using GuidEnumProxy::GuidEnumProxy;     \
  };
TESSARY_GUID_ID_PROXY(FailureDefinitionIdProxy)
TESSARY_GUID_ID_PROXY(ExternalServiceIdProxy)
TESSARY_GUID_ID_PROXY(PerformanceAdviserRuleIdProxy)
#undef TESSARY_GUID_ID_PROXY

// A kind of external resource. Types compare by their GUIDs; two null types are equal, a null and a non-null
// one are not.
class ExternalResourceTypeProxy final : public GuidEnumProxy {
 public:
  using GuidEnumProxy::GuidEnumProxy;
  static bool op_Equality(const Ref<ExternalResourceTypeProxy>& first, const Ref<ExternalResourceTypeProxy>& second);
  // Defined through op_Equality, so that the two can't disagree, on nulls either.
  static bool op_Inequality(const Ref<ExternalResourceTypeProxy>& first, const Ref<ExternalResourceTypeProxy>& second) {
    return !op_Equality(first, second);
  }
};
// Makes == between two such references compare GUIDs, with the null rules of op_Equality, so two
// separate proxies of one type are equal.
inline bool operator==(const Ref<ExternalResourceTypeProxy>& a, const Ref<ExternalResourceTypeProxy>& b) {
  return ExternalResourceTypeProxy::op_Equality(a, b);
}
inline bool operator!=(const Ref<ExternalResourceTypeProxy>& a, const Ref<ExternalResourceTypeProxy>& b) {
  return !(a == b);
}

// Service ids compare by their GUIDs; two null ids are equal, a null and a non-null one are not.
inline bool operator==(const Ref<ExternalServiceIdProxy>& a, const Ref<ExternalServiceIdProxy>& b) noexcept {
  // Settles the cases with a null first, so that the line below can dereference both.
  if (a == nullptr || b == nullptr) return a == nullptr && b == nullptr;
  return a->get_Guid() == b->get_Guid();
}
inline bool operator!=(const Ref<ExternalServiceIdProxy>& a, const Ref<ExternalServiceIdProxy>& b) noexcept {
  return !(a == b);
}

// --- Converters ---------------------------------------------------------------------------------------------

struct APIElementIdProxyTypeConverter {
  // Replaces whatever managed referred to with a new proxy; the old one isn't changed, so others
  // who hold it see no difference.
  static void NativeToManaged(const Native::ElementId& native, Ref<ElementIdProxy>& managed);
  // Writes native only if managed is non-null. A caller that allows null must therefore give
  // native a meaningful value beforehand.
  static void ManagedToNative(const Ref<ElementIdProxy>& managed, Native::ElementId& native,
                              const Descriptor* descriptor);
};
struct APIXYZProxyTypeConverter {
  static void NativeToManaged(const Native::XYZ& native, Ref<XYZProxy>& managed);
  // Writes all three coordinates or, for an allowed null, none of them.
  static void ManagedToNative(const Ref<XYZProxy>& managed, Native::XYZ& native, const Descriptor* descriptor);
};
struct APIAColorProxyTypeConverter {
  static void NativeToManaged(const Native::AColor& native, Ref<ColorProxy>& managed);
  // Carries the packed word as it is, without going through the channels.
  static void ManagedToNative(const Ref<ColorProxy>& managed, Native::AColor& native, const Descriptor* descriptor);
};
struct APIPartitionIdProxyTypeConverter {
  static void NativeToManaged(const Native::PartitionId& native, Ref<WorksetIdProxy>& managed);
  static void ManagedToNative(const Ref<WorksetIdProxy>& managed, Native::PartitionId& native,
                              const Descriptor* descriptor);
};
// Works in one direction only: link ids are passed to native code, and no conversion back is
// offered here.
struct APIHostOrLinkElementIdProxyTypeConverter {
  static void ManagedToNative(const Ref<LinkElementIdProxy>& managed, Native::HostOrLinkElementId& native,
                              const Descriptor* descriptor);
};

// The four GUID identifiers share one implementation; only their names and headers differ.
struct GuidIdConverterInfo {
  // Reported together with the line constants that the four converters share.
  const char* file;
  const char* name;  // "APIExternalServiceIdProxyTypeConverter::ManagedToNative"
};
// Sets convert to true when it has written native and otherwise leaves it alone; it is not reset
// here, so callers start with false.
void guidIdToNative(const Ref<GuidEnumProxy>& managed, Native::GUIDvalue& native, bool& convert,
                    const Descriptor* descriptor, const GuidIdConverterInfo& info);

// info is a reference template argument, which ties each converter to its names at compile time
// and requires an object with static storage, such as the constants below.
template <class Id, class IdProxy, const GuidIdConverterInfo& info>
struct GuidIdConverter {
  // Defined at the end of this header, because its body needs the GUID converter from
  // ValueConverters.h, which is included only there.
  static void NativeToManaged(const Id& native, Ref<IdProxy>& managed);
  static void ManagedToNative(const Ref<IdProxy>& managed, Id& native, const Descriptor* descriptor) {
    // The GUID goes into a local first, as the shared function knows nothing of Id. Building the
    // Id only when convert is set keeps native's old value for an allowed null.
    Native::GUIDvalue guid;
    bool convert = false;
    guidIdToNative(managed, guid, convert, descriptor, info);
    if (convert) native = Id(guid);
  }
};

// inline gives each constant a single address in the whole program. The address is part of the
// GuidIdConverter type, so a constant private to each source would make that type differ between
// them.
inline constexpr GuidIdConverterInfo kFailureDefinitionIdConverter{
    "TessaryDBCoreAPI/inc/APIFailureDefinitionIdProxyTypeConverter",
    "APIFailureDefinitionIdProxyTypeConverter::ManagedToNative"};
inline constexpr GuidIdConverterInfo kExternalResourceTypeConverter{
    "TessaryDBAPI/inc/APIExternalResourceTypeProxyTypeConverter",
    "APIExternalResourceTypeProxyTypeConverter::ManagedToNative"};
inline constexpr GuidIdConverterInfo kExternalServiceIdConverter{
    "TessaryDBAPI/inc/APIExternalServiceIdProxyTypeConverter",
    "APIExternalServiceIdProxyTypeConverter::ManagedToNative"};
inline constexpr GuidIdConverterInfo kPerformanceAdviserRuleIdConverter{
    "TessaryDBAPI/inc/APIPerformanceAdviserRuleIdProxyTypeConverter",
    "APIPerformanceAdviserRuleIdProxyTypeConverter::ManagedToNative"};

using APIFailureDefinitionIdProxyTypeConverter =
    GuidIdConverter<Native::FailureDefinitionId, FailureDefinitionIdProxy, kFailureDefinitionIdConverter>;
using APIExternalResourceTypeProxyTypeConverter =
    GuidIdConverter<Native::ExternalResourceType, ExternalResourceTypeProxy, kExternalResourceTypeConverter>;
using APIExternalServiceIdProxyTypeConverter =
    GuidIdConverter<Native::ExternalServiceId, ExternalServiceIdProxy, kExternalServiceIdConverter>;
using APIPerformanceAdviserRuleIdProxyTypeConverter =
    GuidIdConverter<Native::PerformanceAdviserRuleId, PerformanceAdviserRuleIdProxy,
                    kPerformanceAdviserRuleIdConverter>;

// Pairs each native type with its converter. The GUID entries name aliases, so these lines have to
// follow the using declarations above.
TESSARY_CONVERTER(ElementId, APIElementIdProxyTypeConverter)
TESSARY_CONVERTER(XYZ, APIXYZProxyTypeConverter)
TESSARY_CONVERTER(AColor, APIAColorProxyTypeConverter)
TESSARY_CONVERTER(PartitionId, APIPartitionIdProxyTypeConverter)
TESSARY_CONVERTER(HostOrLinkElementId, APIHostOrLinkElementIdProxyTypeConverter)
TESSARY_CONVERTER(FailureDefinitionId, APIFailureDefinitionIdProxyTypeConverter)
TESSARY_CONVERTER(ExternalResourceType, APIExternalResourceTypeProxyTypeConverter)
TESSARY_CONVERTER(ExternalServiceId, APIExternalServiceIdProxyTypeConverter)
TESSARY_CONVERTER(PerformanceAdviserRuleId, APIPerformanceAdviserRuleIdProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy

#include "tessary/proxy/core/convert/ValueConverters.h"

// Written outside the namespace with a fully qualified name, since the include above has to stand
// at global scope. Id must offer getGUID(), and IdProxy a constructor from System::Guid.
template <class Id, class IdProxy, const Norvale::Tessary::Proxy::GuidIdConverterInfo& info>
void Norvale::Tessary::Proxy::GuidIdConverter<Id, IdProxy, info>::NativeToManaged(const Id& native,
                                                                                  Ref<IdProxy>& managed) {
  // Filled by the next call; the proxy is made last because its GUID can't be changed afterwards.
  System::Guid guid;
  APIGUIDvalueProxyTypeConverter::NativeToManaged(native.getGUID(), guid);
  managed = System::gcnew<IdProxy>(guid);
}
