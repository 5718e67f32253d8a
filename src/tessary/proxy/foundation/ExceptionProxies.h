// The exception proxies: every failure that leaves a proxy member is one of these, and carries the
// function id of the place that raised it.
//
//   throw InvalidObjectExceptionProxy(here(classInfo.name), "The managed object is not valid.");
//   catch (const ArgumentExceptionProxy& e) { e.get_FunctionId().get_Name(); e.get_ParamName(); }
//
// ExceptionProxyConvertor turns a native ApplicationException into the matching proxy.
#pragma once

#include <memory>

#include "tessary/proxy/foundation/FunctionId.h"
#include "tessary/runtime/Exception.h"

namespace Norvale::Tessary::Native {
class ApplicationException;
}

namespace Norvale::Tessary::Proxy {

// Its target site and source are its function id's function and file.
class ApplicationExceptionProxy : public System::ExceptionOf<ApplicationExceptionProxy, System::Exception> {
 public:
  ApplicationExceptionProxy(FunctionIdProxy functionId, String message)
      : ExceptionOf(std::move(message)), functionId_(std::move(functionId)) {
    set_TargetSite(functionId_.get_Name());
    set_Source(functionId_.get_File());
  }
  const FunctionIdProxy& get_FunctionId() const noexcept { return functionId_; }
  TESSARY_EXCEPTION_NAME("Norvale.Tessary.Proxy.ApplicationExceptionProxy")

 private:
  FunctionIdProxy functionId_;
};

class ArgumentExceptionProxy : public System::ExceptionOf<ArgumentExceptionProxy, ApplicationExceptionProxy> {
 public:
  ArgumentExceptionProxy(FunctionIdProxy functionId, String message, String paramName)
      : ExceptionOf(std::move(functionId), std::move(message)), paramName_(std::move(paramName)) {}
  String get_ParamName() const { return paramName_; }
  TESSARY_EXCEPTION_NAME("Norvale.Tessary.Proxy.ArgumentExceptionProxy")

 private:
  String paramName_;
};

class ArgumentNullExceptionProxy : public System::ExceptionOf<ArgumentNullExceptionProxy, ArgumentExceptionProxy> {
 public:
  ArgumentNullExceptionProxy(FunctionIdProxy functionId, String paramName, String message = nullptr)
      : ExceptionOf(std::move(functionId), std::move(message), std::move(paramName)) {}
  TESSARY_EXCEPTION_NAME("Norvale.Tessary.Proxy.ArgumentNullExceptionProxy")

 protected:
  String DefaultMessage() const override { return "Value cannot be null."; }
};

class ArgumentOutOfRangeExceptionProxy
    : public System::ExceptionOf<ArgumentOutOfRangeExceptionProxy, ArgumentExceptionProxy> {
 public:
  ArgumentOutOfRangeExceptionProxy(FunctionIdProxy functionId, String paramName, String message)
      : ExceptionOf(std::move(functionId), std::move(message), std::move(paramName)) {}
  TESSARY_EXCEPTION_NAME("Norvale.Tessary.Proxy.ArgumentOutOfRangeExceptionProxy")
};

#define TESSARY_MESSAGE_EXCEPTION_PROXY(Name, Base)                                     \
  class Name : public System::ExceptionOf<Name, Base> {                                 \
   public:                                                                              \
    Name(FunctionIdProxy functionId, String message)                                    \
        : System::ExceptionOf<Name, Base>(std::move(functionId), std::move(message)) {} \
    TESSARY_EXCEPTION_NAME("Norvale.Tessary.Proxy." #Name)                              \
  };

TESSARY_MESSAGE_EXCEPTION_PROXY(InvalidOperationExceptionProxy, ApplicationExceptionProxy)
TESSARY_MESSAGE_EXCEPTION_PROXY(InvalidObjectExceptionProxy, InvalidOperationExceptionProxy)
TESSARY_MESSAGE_EXCEPTION_PROXY(InternalExceptionProxy, ApplicationExceptionProxy)
TESSARY_MESSAGE_EXCEPTION_PROXY(ModificationOutsideTransactionExceptionProxy, InvalidOperationExceptionProxy)
TESSARY_MESSAGE_EXCEPTION_PROXY(ForbiddenForDynamicUpdateExceptionProxy, InvalidOperationExceptionProxy)
TESSARY_MESSAGE_EXCEPTION_PROXY(ExternalApplicationExceptionProxy, ApplicationExceptionProxy)

#undef TESSARY_MESSAGE_EXCEPTION_PROXY

class ExceptionProxyConvertor {
 public:
  // The proxy that stands for a native failure: same class family, message and place.
  static std::unique_ptr<ApplicationExceptionProxy> GenerateAPIException(const Native::ApplicationException& e);
};

// Called in a catch-all handler: throws what the current exception becomes at the edge of a proxy member.
// A native ApplicationException becomes its proxy, a managed exception passes unchanged, and anything else
// becomes InternalExceptionProxy with the member's function id.
[[noreturn]] void translateCurrentException(const FunctionId& member);

}  // namespace Norvale::Tessary::Proxy
