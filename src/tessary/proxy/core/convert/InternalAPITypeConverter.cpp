#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"

#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {
namespace {
constexpr const char* kConverterSource = "API/TessaryAPIFoundation/Source/InternalAPITypeConverter";
constexpr const char* kConverterName = "InternalAPITypeConverter::ManagedToNative";
}  // namespace

NullOutcome applyNullRule(bool isNull, const Descriptor* descriptor, const FunctionId& converter) {
  if (!isNull) return NullOutcome::Convert;
  if (!descriptor) return NullOutcome::Leave;
  if (!descriptor->nullAllowed()) throwNullArgument(*descriptor, converter);
  return NullOutcome::SetNull;
}

FunctionId containerConverterId(int line) noexcept { return at(kConverterSource, line, kConverterName); }

void throwNullStoredCopy(const Descriptor* descriptor) {
  // The array keeps copies, so a missing object can't be stored; without a descriptor there is no name to give.
  throw ArgumentNullExceptionProxy(containerConverterId(__LINE__), descriptor ? descriptor->get_ArgName() : "item",
                                   descriptor ? descriptor->ToString() : String(nullptr));
}

FunctionId objectConverterId(const ClassInfo& cls) noexcept { return at(cls.file, cls.line, cls.converterName); }

}  // namespace Norvale::Tessary::Proxy
