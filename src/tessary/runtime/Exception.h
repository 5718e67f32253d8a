// Managed exceptions: thrown by value, caught by type, all rooted in std::exception.
//
//   throw ArgumentNullException("document");
//   catch (const ArgumentException& e) { e.get_ParamName(); e.get_Message(); e.GetTypeName(); }
//
// Code that holds an exception of unknown dynamic type (a conversion's result, a captured failure) throws
// it again with raise(), which throws the most derived class, not the slice it was seen as.
//
// An exception knows where it was built: its target site is the function that constructed it and its source
// that function's file, taken by a ThrowSite that each constructor receives last and passes on. A class of
// one's own does the same, so that its exceptions name the function that built them too:
//
//   explicit MyFailure(String message = nullptr, ThrowSite site = ThrowSite()) : ExceptionOf(message, site) {}
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "tessary/runtime/String.h"

namespace System {

// The function and the file in which a constructor was called, as the compiler names them. Both point to
// texts that live as long as the program.
struct ThrowSite {
  explicit constexpr ThrowSite(const char* function = __builtin_FUNCTION(),
                               const char* file = __builtin_FILE()) noexcept
      : function(function), file(file) {}
  const char* function;
  const char* file;
};

class Exception : public std::exception {
 public:
  explicit Exception(String message = nullptr, ThrowSite site = ThrowSite());
  ~Exception() override = default;

  // What the thrower said; the managed message of the class where nothing was said.
  String get_Message() const { return message_.IsNull() ? DefaultMessage() : message_; }
  // The file and the function in which the failure arose: where the exception was built, unless set since.
  String get_Source() const;
  void set_Source(String source);
  String get_TargetSite() const;
  void set_TargetSite(String site);

  // The qualified managed name of the dynamic class, as "System.ArgumentNullException".
  virtual const char* GetTypeName() const noexcept { return "System.Exception"; }
  [[noreturn]] virtual void raise() const { throw *this; }
  virtual std::unique_ptr<Exception> clone() const { return std::make_unique<Exception>(*this); }

  const char* what() const noexcept override;

 protected:
  virtual String DefaultMessage() const { return "Exception of type 'System.Exception' was thrown."; }

 private:
  String message_;
  ThrowSite site_;  // read until a text is set in its place: building an exception allocates nothing for it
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
  std::unique_ptr<Exception> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

#define TESSARY_EXCEPTION_NAME(qualified) \
  const char* GetTypeName() const noexcept override { return qualified; }

class SystemException : public ExceptionOf<SystemException, Exception> {
 public:
  explicit SystemException(String message = nullptr, ThrowSite site = ThrowSite())
      : ExceptionOf(std::move(message), site) {}
  TESSARY_EXCEPTION_NAME("System.SystemException")
};

class ArgumentException : public ExceptionOf<ArgumentException, SystemException> {
 public:
  explicit ArgumentException(String message = nullptr, String paramName = nullptr, ThrowSite site = ThrowSite())
      : ExceptionOf(std::move(message), site), paramName_(std::move(paramName)) {}
  String get_ParamName() const { return paramName_; }
  TESSARY_EXCEPTION_NAME("System.ArgumentException")

 protected:
  String DefaultMessage() const override { return "Value does not fall within the expected range."; }

 private:
  String paramName_;
};

class ArgumentNullException : public ExceptionOf<ArgumentNullException, ArgumentException> {
 public:
  explicit ArgumentNullException(String paramName = nullptr, String message = nullptr, ThrowSite site = ThrowSite())
      : ExceptionOf(std::move(message), std::move(paramName), site) {}
  TESSARY_EXCEPTION_NAME("System.ArgumentNullException")

 protected:
  String DefaultMessage() const override { return "Value cannot be null."; }
};

class ArgumentOutOfRangeException : public ExceptionOf<ArgumentOutOfRangeException, ArgumentException> {
 public:
  explicit ArgumentOutOfRangeException(String paramName = nullptr, String message = nullptr,
                                       ThrowSite site = ThrowSite())
      : ExceptionOf(std::move(message), std::move(paramName), site) {}
  TESSARY_EXCEPTION_NAME("System.ArgumentOutOfRangeException")

 protected:
  String DefaultMessage() const override { return "Specified argument was out of the range of valid values."; }
};

#define TESSARY_SIMPLE_EXCEPTION(Name, Base, defaultText)                                                            \
  class Name : public ExceptionOf<Name, Base> {                                                                      \
   public:                                                                                                           \
    explicit Name(String message = nullptr, ThrowSite site = ThrowSite()) : ExceptionOf(std::move(message), site) {} \
    TESSARY_EXCEPTION_NAME("System." #Name)                                                                          \
                                                                                                                     \
   protected:                                                                                                        \
    String DefaultMessage() const override { return defaultText; }                                                   \
  };

TESSARY_SIMPLE_EXCEPTION(InvalidOperationException, SystemException,
                         "Operation is not valid due to the current state of the object.")
TESSARY_SIMPLE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")
TESSARY_SIMPLE_EXCEPTION(NullReferenceException, SystemException,
                         "Object reference not set to an instance of an object.")
TESSARY_SIMPLE_EXCEPTION(IndexOutOfRangeException, SystemException, "Index was outside the bounds of the array.")
TESSARY_SIMPLE_EXCEPTION(FormatException, SystemException, "One of the identified items was in an invalid format.")
TESSARY_SIMPLE_EXCEPTION(NotSupportedException, SystemException, "Specified method is not supported.")
TESSARY_SIMPLE_EXCEPTION(KeyNotFoundException, SystemException, "The given key was not present in the dictionary.")
TESSARY_SIMPLE_EXCEPTION(OutOfMemoryException, SystemException,
                         "Insufficient memory to continue the execution of the program.")

#undef TESSARY_SIMPLE_EXCEPTION

}  // namespace System
