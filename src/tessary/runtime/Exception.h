// Managed exceptions: thrown by value, caught by type, all rooted in std::exception.
//
//   throw ArgumentNullException("document");
//   catch (const ArgumentException& e) { e.get_ParamName(); e.get_Message(); e.GetTypeName(); }
//
// Code that holds an exception of unknown dynamic type (a conversion's result, a captured failure) throws
// it again with raise(), which throws the most derived class, not the slice it was seen as.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "tessary/runtime/String.h"

namespace System {

class Exception : public std::exception {
 public:
  explicit Exception(String message = nullptr);
  ~Exception() override = default;

  // What the thrower said; the managed message of the class where nothing was said.
  String get_Message() const { return message_.IsNull() ? DefaultMessage() : message_; }
  // The component and the member in which the failure arose, where known.
  String get_Source() const { return source_; }
  void set_Source(String source) { source_ = std::move(source); }
  String get_TargetSite() const { return targetSite_; }
  void set_TargetSite(String site) { targetSite_ = std::move(site); }

  // The qualified managed name of the dynamic class, as "System.ArgumentNullException".
  virtual const char* GetTypeName() const noexcept { return "System.Exception"; }
  [[noreturn]] virtual void raise() const { throw *this; }
  virtual std::unique_ptr<Exception> clone() const { return std::make_unique<Exception>(*this); }

  const char* what() const noexcept override;

 protected:
  virtual String DefaultMessage() const { return "Exception of type 'System.Exception' was thrown."; }

 private:
  String message_;
  String source_;
  String targetSite_;
  mutable std::string what_;
};

// Gives a class its dynamic name, raise and clone. Self names the class; Base is its managed base.
template <class Self, class Base>
class ExceptionOf : public Base {
 public:
  using Base::Base;
  [[noreturn]] void raise() const override { throw static_cast<const Self&>(*this); }
  std::unique_ptr<Exception> clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

#define TESSARY_EXCEPTION_NAME(qualified) \
  const char* GetTypeName() const noexcept override { return qualified; }

class SystemException : public ExceptionOf<SystemException, Exception> {
 public:
  using ExceptionOf::ExceptionOf;
  TESSARY_EXCEPTION_NAME("System.SystemException")
};

class ArgumentException : public ExceptionOf<ArgumentException, SystemException> {
 public:
  explicit ArgumentException(String message = nullptr, String paramName = nullptr)
      : ExceptionOf(std::move(message)), paramName_(std::move(paramName)) {}
  String get_ParamName() const { return paramName_; }
  TESSARY_EXCEPTION_NAME("System.ArgumentException")

 protected:
  String DefaultMessage() const override { return "Value does not fall within the expected range."; }

 private:
  String paramName_;
};

class ArgumentNullException : public ExceptionOf<ArgumentNullException, ArgumentException> {
 public:
  explicit ArgumentNullException(String paramName = nullptr, String message = nullptr)
      : ExceptionOf(std::move(message), std::move(paramName)) {}
  TESSARY_EXCEPTION_NAME("System.ArgumentNullException")

 protected:
  String DefaultMessage() const override { return "Value cannot be null."; }
};

class ArgumentOutOfRangeException : public ExceptionOf<ArgumentOutOfRangeException, ArgumentException> {
 public:
  explicit ArgumentOutOfRangeException(String paramName = nullptr, String message = nullptr)
      : ExceptionOf(std::move(message), std::move(paramName)) {}
  TESSARY_EXCEPTION_NAME("System.ArgumentOutOfRangeException")

 protected:
  String DefaultMessage() const override { return "Specified argument was out of the range of valid values."; }
};

#define TESSARY_SIMPLE_EXCEPTION(Name, Base, defaultText)              \
  class Name : public ExceptionOf<Name, Base> {                        \
   public:                                                             \
    using ExceptionOf::ExceptionOf;                                    \
    TESSARY_EXCEPTION_NAME("System." #Name)                            \
                                                                       \
   protected:                                                          \
    String DefaultMessage() const override { return defaultText; }     \
  };

TESSARY_SIMPLE_EXCEPTION(InvalidOperationException, SystemException,
                         "Operation is not valid due to the current state of the object.")
TESSARY_SIMPLE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")
TESSARY_SIMPLE_EXCEPTION(NullReferenceException, SystemException, "Object reference not set to an instance of an object.")
TESSARY_SIMPLE_EXCEPTION(IndexOutOfRangeException, SystemException, "Index was outside the bounds of the array.")
TESSARY_SIMPLE_EXCEPTION(FormatException, SystemException, "One of the identified items was in an invalid format.")
TESSARY_SIMPLE_EXCEPTION(NotSupportedException, SystemException, "Specified method is not supported.")
TESSARY_SIMPLE_EXCEPTION(KeyNotFoundException, SystemException, "The given key was not present in the dictionary.")
TESSARY_SIMPLE_EXCEPTION(OutOfMemoryException, SystemException, "Insufficient memory to continue the execution of the program.")

#undef TESSARY_SIMPLE_EXCEPTION

}  // namespace System
