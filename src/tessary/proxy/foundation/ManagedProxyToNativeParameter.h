// The descriptor of one inbound argument: whose it is, its name, and whether it may be null.
//
//   ManagedProxyToNativeParameter p(here(classInfo.name), "document", ManagedProxyToNativeOption::NullForbidden);
//
// Descriptors are built on the stack for each argument of each call and hold only pointers; a converter
// given no descriptor at all (a null pointer) tolerates null and leaves its target as it was.
#pragma once

#include <cstdint>

#include "tessary/proxy/foundation/FunctionId.h"

namespace Norvale::Tessary::Proxy {

enum class ManagedProxyToNativeOption : int32_t { NullForbidden = 0, NullAllowed = 1 };

class ManagedProxyToNativeParameter {
 public:
  constexpr ManagedProxyToNativeParameter(FunctionId functionId, const char* argName,
                                          ManagedProxyToNativeOption option) noexcept
      : functionId_(functionId), argName_(argName), option_(option) {}

  const FunctionId& get_FunctionId() const noexcept { return functionId_; }
  const char* get_ArgName() const noexcept { return argName_; }
  ManagedProxyToNativeOption get_Option() const noexcept { return option_; }
  bool nullAllowed() const noexcept { return option_ == ManagedProxyToNativeOption::NullAllowed; }
  String ToString() const;

 private:
  FunctionId functionId_;
  const char* argName_;
  ManagedProxyToNativeOption option_;
};

[[noreturn]] void throwNullArgument(const ManagedProxyToNativeParameter& descriptor, const FunctionId& converter);

}  // namespace Norvale::Tessary::Proxy
