// Native failures. Everything the model database reports on purpose is an ApplicationException that
// carries the place where it was raised; anything else that escapes native code is a fault.
//
//   throw InvalidOperationException(here(), "The element is not in this document.");
#pragma once

#include <exception>
#include <string>

#include "tessary/native/fundil/SourceName.h"

namespace Norvale::Tessary::Native {

// A place in source: file, line and function text. It keeps its own copies, since a failure reported from an
// add-in names places that no native literal spells. An exception names this library's own files by their
// place in the source tree, whoever compiled the code that raised it.
struct FunctionId {
  std::string file;
  int line = 0;
  std::string function;
};

inline FunctionId here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                       const char* function = __builtin_FUNCTION()) {
  return {file, line, function};
}

class ApplicationException : public std::exception {
 public:
  ApplicationException(FunctionId where, std::string message) : where_(std::move(where)), message_(std::move(message)) {
    where_.file = stableSourceName(where_.file);
  }
  const FunctionId& getFunctionId() const noexcept { return where_; }
  const std::string& getMessage() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  FunctionId where_;
  std::string message_;
};

#define TESSARY_NATIVE_EXCEPTION(Name, Base) \
  class Name : public Base {                 \
   public:                                   \
    using Base::Base;                        \
  };

TESSARY_NATIVE_EXCEPTION(ArgumentException, ApplicationException)
TESSARY_NATIVE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
TESSARY_NATIVE_EXCEPTION(InvalidOperationException, ApplicationException)
TESSARY_NATIVE_EXCEPTION(InvalidObjectException, InvalidOperationException)
TESSARY_NATIVE_EXCEPTION(ModificationOutsideTransactionException, InvalidOperationException)
TESSARY_NATIVE_EXCEPTION(ForbiddenForDynamicUpdateException, InvalidOperationException)
// Raised towards native callers when an add-in's callback failed, or its object is gone.
TESSARY_NATIVE_EXCEPTION(ExternalApplicationException, ApplicationException)
TESSARY_NATIVE_EXCEPTION(InvalidExternalObjectException, InvalidOperationException)

#undef TESSARY_NATIVE_EXCEPTION

}  // namespace Norvale::Tessary::Native
