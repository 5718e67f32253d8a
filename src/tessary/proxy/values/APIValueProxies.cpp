/*
 * Compares the value proxies and converts them to and from native values. NativeToManaged puts a
 * new proxy in the managed reference; ManagedToNative first asks convertValue whether there is a
 * proxy to read, and writes the native target only then. GUID identifiers go through
 * guidIdToNative instead, which tells its caller by a flag whether it wrote a value. The proxies
 * don't change once made, so equality, order and hashes rest on the stored values alone.
 */
#include "tessary/proxy/values/APIValueProxies.h"

#include <functional>
#include <string>

#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {
namespace {

// The position that a refused null is reported with, one pair per converter. These are fixed data,
// not __FILE__ and __LINE__, so moving code here doesn't change what an exception reports.
constexpr const char* kElementIdSource = "Foundation/FundilAPI/Source/APIElementIdProxyTypeConverter";
constexpr int kElementIdNullLine = 41;
constexpr const char* kXYZSource = "Foundation/FundilAPI/Source/APIXYZProxyTypeConverter";
constexpr int kXYZNullLine = 44;
constexpr const char* kAColorSource = "Foundation/FundilAPI/Source/APIAColorProxyTypeConverter";
constexpr int kAColorNullLine = 40;
constexpr const char* kPartitionIdSource = "TessaryDBAPI/Source/APIPartitionIdProxyTypeConverter";
constexpr int kPartitionIdNullLine = 40;
constexpr const char* kHostOrLinkSource = "Foundation/FundilAPI/Source/APIHostOrLinkElementIdProxyTypeConverter";
constexpr int kHostOrLinkNullLine = 38;
// Shared by the four GUID converters, which bring their own file and name. The two numbers tell a
// null refused by the descriptor from a null that came without one.
constexpr int kGuidIdNullLine = 39;
constexpr int kGuidIdNoDescriptorLine = 42;

// A null given for a value: refused by name where the descriptor forbids it.
[[gnu::cold, gnu::noinline]] void applyNullRuleToValue(const Descriptor* descriptor, const char* file, int line,
                                                       const char* converter) {
  // The true says that the argument is null, the only case convertValue sends here. A normal
  // return means that the null is allowed.
  applyNullRule(true, descriptor, at(file, line, converter));
}

// Value targets keep their value for an allowed null. The converter's id is put together only for a null, so
// that a value that is there, of many converted at once, costs neither a call nor the id.
bool convertValue(bool isNull, const Descriptor* descriptor, const char* file, int line, const char* converter) {
  if (!isNull) [[likely]]
    return true;
  applyNullRuleToValue(descriptor, file, line, converter);
  // False makes the caller skip its assignment, which keeps the target's value and also keeps the
  // null proxy from being dereferenced.
  return false;
}

// Gives null for a null reference as well as for an object of another type, so one test in Equals
// covers both. The cast has to be dynamic: the proxies derive virtually from System::Object, and
// static_cast can't go down from a virtual base.
template <class T>
const T* same(const Ref<System::Object>& other) {
  return dynamic_cast<const T*>(other.get());
}

}  // namespace

bool ExternalResourceTypeProxy::op_Equality(const Ref<ExternalResourceTypeProxy>& first,
                                            const Ref<ExternalResourceTypeProxy>& second) {
  // Compares raw pointers on purpose: first == second would pick the operator== for these
  // references, which calls this method again without end.
  if (first.get() == nullptr || second.get() == nullptr) return first.get() == second.get();
  return first->get_Guid() == second->get_Guid();
}

bool ElementIdProxy::Equals(const Ref<System::Object>& other) const {
  auto* id = same<ElementIdProxy>(other);
  return id && id->value_ == value_;
}
int32_t ElementIdProxy::CompareTo(const Ref<ElementIdProxy>& other) const {
  // A null sorts before every id, negative ones included.
  if (!other) return 1;
  // Compares instead of subtracting, since a 64-bit difference may overflow or lose its upper half
  // as an int32_t: 4294967296 - 0 would become 0, as if the ids were equal.
  return value_ < other->value_ ? -1 : value_ > other->value_ ? 1 : 0;
}
String ElementIdProxy::ToString() const { return String(std::to_string(value_)); }

bool XYZProxy::Equals(const Ref<System::Object>& other) const {
  auto* p = same<XYZProxy>(other);
  // Exact comparison without a tolerance: an x of 0.1 + 0.2 differs from an x of 0.3. A point with
  // a NaN coordinate isn't equal even to itself.
  return p && p->x_ == x_ && p->y_ == y_ && p->z_ == z_;
}
int32_t XYZProxy::GetHashCode() const {
  // The shifts make a coordinate's place count; with a plain XOR, swapped x and y would hash alike
  // and equal ones would cancel out. 0.0 and -0.0 are equal and std::hash gives equal keys the
  // same hash, so this agrees with Equals.
  std::size_t h = std::hash<double>{}(x_) ^ (std::hash<double>{}(y_) << 1) ^ (std::hash<double>{}(z_) << 2);
  // Folds the upper half into the lower before narrowing; the shift by 32 relies on a 64-bit
  // size_t.
  return static_cast<int32_t>(h ^ (h >> 32));
}

bool ColorProxy::Equals(const Ref<System::Object>& other) const {
  auto* c = same<ColorProxy>(other);
  return c && c->packed_ == packed_;
}
bool WorksetIdProxy::Equals(const Ref<System::Object>& other) const {
  auto* w = same<WorksetIdProxy>(other);
  return w && w->value_ == value_;
}
bool GuidEnumProxy::Equals(const Ref<System::Object>& other) const {
  auto* g = same<GuidEnumProxy>(other);
  // The cast succeeds for any GUID identifier, so the typeid test is what keeps a failure
  // definition id from equalling a service id with the same GUID.
  return g && typeid(*g) == typeid(*this) && g->guid_ == guid_;
}

void APIElementIdProxyTypeConverter::NativeToManaged(const Native::ElementId& native, Ref<ElementIdProxy>& managed) {
  managed = System::gcnew<ElementIdProxy>(native.value());
}
void APIElementIdProxyTypeConverter::ManagedToNative(const Ref<ElementIdProxy>& managed, Native::ElementId& native,
                                                     const Descriptor* descriptor) {
  if (convertValue(managed == nullptr, descriptor, kElementIdSource, kElementIdNullLine,
                   "APIElementIdProxyTypeConverter::ManagedToNative"))
    native = Native::ElementId(managed->get_Value());
}

void APIXYZProxyTypeConverter::NativeToManaged(const Native::XYZ& native, Ref<XYZProxy>& managed) {
  managed = System::gcnew<XYZProxy>(native.x, native.y, native.z);
}
void APIXYZProxyTypeConverter::ManagedToNative(const Ref<XYZProxy>& managed, Native::XYZ& native,
                                               const Descriptor* descriptor) {
  if (convertValue(managed == nullptr, descriptor, kXYZSource, kXYZNullLine,
                   "APIXYZProxyTypeConverter::ManagedToNative"))
    native = {managed->get_X(), managed->get_Y(), managed->get_Z()};
}

void APIAColorProxyTypeConverter::NativeToManaged(const Native::AColor& native, Ref<ColorProxy>& managed) {
  managed = System::gcnew<ColorProxy>(native.value);
}
void APIAColorProxyTypeConverter::ManagedToNative(const Ref<ColorProxy>& managed, Native::AColor& native,
                                                  const Descriptor* descriptor) {
  if (convertValue(managed == nullptr, descriptor, kAColorSource, kAColorNullLine,
                   "APIAColorProxyTypeConverter::ManagedToNative"))
    native = Native::AColor{managed->getAColor()};
}

void APIPartitionIdProxyTypeConverter::NativeToManaged(const Native::PartitionId& native,
                                                       Ref<WorksetIdProxy>& managed) {
  managed = System::gcnew<WorksetIdProxy>(native.asInteger());
}
void APIPartitionIdProxyTypeConverter::ManagedToNative(const Ref<WorksetIdProxy>& managed, Native::PartitionId& native,
                                                       const Descriptor* descriptor) {
  if (convertValue(managed == nullptr, descriptor, kPartitionIdSource, kPartitionIdNullLine,
                   "APIPartitionIdProxyTypeConverter::ManagedToNative"))
    native = Native::PartitionId(managed->get_IntegerValue());
}

void APIHostOrLinkElementIdProxyTypeConverter::ManagedToNative(const Ref<LinkElementIdProxy>& managed,
                                                               Native::HostOrLinkElementId& native,
                                                               const Descriptor* descriptor) {
  if (convertValue(managed == nullptr, descriptor, kHostOrLinkSource, kHostOrLinkNullLine,
                   "APIHostOrLinkElementIdProxyTypeConverter::ManagedToNative")) {
    // A reference into the proxy, good for as long as managed holds it; the fields are copied out
    // at once.
    const Native::HostOrLinkElementId& id = managed->getHostOrLinkElementId();
    native.link = id.link;
    native.elementId = id.elementId;
  }
}

void guidIdToNative(const Ref<GuidEnumProxy>& managed, Native::GUIDvalue& native, bool& convert,
                    const Descriptor* descriptor, const GuidIdConverterInfo& info) {
  if (!managed) {
    // Stricter than convertValue, which lets a null pass when there is no descriptor.
    if (!descriptor)
      throw InternalExceptionProxy(at(info.file, kGuidIdNoDescriptorLine, info.name),
                                   "A null identifier was given where no null is possible.");
    // For an allowed null, native and convert are both left untouched, so the caller must have set
    // convert to false.
    if (!descriptor->nullAllowed()) throwNullArgument(*descriptor, at(info.file, kGuidIdNullLine, info.name));
    return;
  }
  APIGUIDvalueProxyTypeConverter::ManagedToNative(managed->get_Guid(), native, descriptor);
  // Set last, once native really holds the converted GUID.
  convert = true;
}

}  // namespace Norvale::Tessary::Proxy
