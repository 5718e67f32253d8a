// Where a proxy member is: the function id that every exception proxy carries.
//
//   FunctionId id = here(ElementProxy::classInfo.name);   // captures file, line and "get_Name"
//   id.name() == "Norvale::Tessary::Proxy::DB::ElementProxy::Name::get"
//
// A FunctionId is four pointers, captured by default arguments at the call; its text is put together only
// when a failure is reported. FunctionIdProxy is that text, as the exception proxies keep it.
#pragma once

#include "tessary/runtime/String.h"

namespace Norvale::Tessary::Proxy {

using System::String;

struct FunctionId {
  const char* file = "";
  int line = 0;
  const char* scope = nullptr;  // the qualified class, or null when member is already the whole name
  const char* member = "";      // as the compiler names it: "Export", "get_Name", "add_DocumentSaving"

  // The qualified name, with accessors written the managed way: get_Name becomes Name::get.
  String name() const;
};

constexpr FunctionId here(const char* scope, const char* member = __builtin_FUNCTION(),
                          const char* file = __builtin_FILE(), int line = __builtin_LINE()) noexcept {
  return {file, line, scope, member};
}

// A place named outright: a converter's "APIElementIdProxyTypeConverter::ManagedToNative" at a fixed line.
constexpr FunctionId at(const char* file, int line, const char* name) noexcept { return {file, line, nullptr, name}; }

class FunctionIdProxy {
 public:
  FunctionIdProxy(String file, int line, String name) : file_(std::move(file)), line_(line), name_(std::move(name)) {}
  FunctionIdProxy(const FunctionId& id) : FunctionIdProxy(id.file, id.line, id.name()) {}

  String get_File() const { return file_; }
  int get_Line() const { return line_; }
  String get_Name() const { return name_; }
  String ToString() const;

 private:
  String file_;
  int line_;
  String name_;
};

// The public name of a proxy class: "Norvale::Tessary::Proxy::DB::DocumentProxy" gives "Document".
String publicClassName(const char* qualifiedClass);

}  // namespace Norvale::Tessary::Proxy
