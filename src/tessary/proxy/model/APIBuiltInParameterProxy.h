// The built-in parameters, mirroring the native values one for one.
#pragma once

#include <cstdint>

#include "tessary/native/database/model/Parameters.h"

namespace Norvale::Tessary::Proxy {

enum class BuiltInParameterProxy : std::int64_t {
  Invalid = static_cast<std::int64_t>(Native::BuiltInParameter::Invalid),
  ElementComments = static_cast<std::int64_t>(Native::BuiltInParameter::ElementComments),
  ElementMark = static_cast<std::int64_t>(Native::BuiltInParameter::ElementMark),
  ConnectorWidth = static_cast<std::int64_t>(Native::BuiltInParameter::ConnectorWidth),
  ConnectorHeight = static_cast<std::int64_t>(Native::BuiltInParameter::ConnectorHeight),
  ConnectorRadius = static_cast<std::int64_t>(Native::BuiltInParameter::ConnectorRadius),
};

enum class StorageTypeProxy : std::int32_t { None = 0, Integer = 1, Double = 2, String = 3, ElementId = 4 };

}  // namespace Norvale::Tessary::Proxy
