#include "tessary/runtime/Exception.h"

namespace System {

Exception::Exception(String message) : message_(std::move(message)) {}

const char* Exception::what() const noexcept {
  try {
    what_ = get_Message().toUtf8();
  } catch (...) {
    return GetTypeName();
  }
  return what_.c_str();
}

}  // namespace System
