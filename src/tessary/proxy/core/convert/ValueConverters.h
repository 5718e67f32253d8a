// Converters of the foundation's values that cross as managed values of the runtime: strings, GUIDs,
// date-times, run-time types and untyped native objects. Each copies; none keeps anything.
#pragma once

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/proxy/core/convert/Tags.h"
#include "tessary/proxy/foundation/ManagedProxyToNativeParameter.h"
#include "tessary/runtime/DateTime.h"
#include "tessary/runtime/Guid.h"
#include "tessary/runtime/Type.h"

namespace Norvale::Tessary::Proxy {

using Descriptor = ManagedProxyToNativeParameter;

struct APIAStringProxyTypeConverter {
  // The characters up to the first NUL.
  static void NativeToManaged(const Native::AString& native, String& managed);
  static void NativeToManaged(const Native::AString* native, String& managed);
  static void NativeToManaged(const Native::Owner<Native::AString>& native, String& managed);  // the Owner keeps it
  static void ManagedToNative(const String& managed, Native::AString& native, const Descriptor* descriptor);
};

// No null case: a GUID is a value on both sides.
struct APIGUIDvalueProxyTypeConverter {
  static void NativeToManaged(const Native::GUIDvalue& native, System::Guid& managed);
  static void ManagedToNative(const System::Guid& managed, Native::GUIDvalue& native, const Descriptor* descriptor);
};

// Seconds since 1970 in UTC on the native side; the default native time is the epoch of unspecified kind.
struct APIATimeProxyTypeConverter {
  static void NativeToManaged(const Native::ATime& native, System::DateTime& managed);
  static void ManagedToNative(const System::DateTime& managed, Native::ATime& native, const Descriptor* descriptor);
};

// Proxy types and native runtime classes, through the type map.
struct APIARuntimeClassProxyTypeConverter {
  static void NativeToManaged(const Native::ARuntimeClass* native, System::Ref<System::Type>& managed);
  static void ManagedToNative(const System::Ref<System::Type>& managed, const Native::ARuntimeClass*& native,
                              const Descriptor* descriptor);
};

// Any native object, as whatever proxy its class registered; the proxy doesn't own it. Native to managed only.
struct APIAObjectProxyTypeConverter {
  static void NativeToManaged(const Native::AObject* native, System::Ref<System::Object>& managed);
};

TESSARY_CONVERTER(AString, APIAStringProxyTypeConverter)
TESSARY_CONVERTER(GUIDvalue, APIGUIDvalueProxyTypeConverter)
TESSARY_CONVERTER(ATime, APIATimeProxyTypeConverter)
TESSARY_CONVERTER(ARuntimeClass, APIARuntimeClassProxyTypeConverter)
TESSARY_CONVERTER(AObject, APIAObjectProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
