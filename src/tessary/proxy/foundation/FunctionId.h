// Where a proxy member is: the function id that every exception proxy carries.
//
//   FunctionId id = here(ElementProxy::classInfo.name);   // captures file, line and "get_Name"
//   id.name() == "Norvale::Tessary::Proxy::DB::ElementProxy::Name::get"
//
// A FunctionId is four pointers, captured by default arguments at the call; its text is put together only
// when a failure is reported. FunctionIdProxy is that text, as the exception proxies keep it.
#pragma once

#include <cstddef>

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

// The name the system gives the generated source of what a file of ours holds: "TessaryDBAPI/gensrc/" and the
// file's stem. generatedSource(__FILE__) in ".../callbacks/APIUpdaterProxy.h" is "TessaryDBAPI/gensrc/APIUpdaterProxy".
template <std::size_t N>
struct SourceText {
  char text[N]{};
};
template <std::size_t N>
constexpr SourceText<N + 20> generatedSource(const char (&file)[N]) noexcept {
  constexpr const char* kFolder = "TessaryDBAPI/gensrc/";
  std::size_t stem = 0, end = N - 1;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (file[i] == '/') stem = i + 1;
    if (file[i] == '.') end = i;
  }
  if (end < stem) end = N - 1;
  SourceText<N + 20> result;
  std::size_t out = 0;
  for (const char* c = kFolder; *c; ++c) result.text[out++] = *c;
  for (std::size_t i = stem; i < end; ++i) result.text[out++] = file[i];
  return result;
}

// The file of this library's own sources is their place in the source tree ("src/tessary/..."), whoever compiled
// the code; a name the system gives a source ("TessaryDBAPI/gensrc/APIDocumentProxy") stays as it is.
class FunctionIdProxy {
 public:
  FunctionIdProxy(const String& file, int line, String name);
  FunctionIdProxy(const FunctionId& id);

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
