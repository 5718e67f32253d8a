/*
 * Builds the readable text of function ids: source names are made stable, accessor names are
 * turned round, and class names are cut to their public form.
 */
#include "tessary/proxy/foundation/FunctionId.h"

#include <string>
#include <string_view>

#include "tessary/native/fundil/SourceName.h"

namespace Norvale::Tessary::Proxy {
namespace {

// get_X, set_X, add_X and remove_X are accessors; anything else is a plain member name.
std::string managedMemberName(std::string_view member) {
  for (std::string_view kind : {"get", "set", "add", "remove"}) {
    // Something must follow the underscore: "set_Value" becomes "Value::set", but "get_" has 4
    // characters, not more than 3 + 1, and stays as it is.
    if (member.size() > kind.size() + 1 && member.starts_with(kind) && member[kind.size()] == '_')
      return std::string(member.substr(kind.size() + 1)) + "::" + std::string(kind);
  }
  return std::string(member);
}

}  // namespace

String FunctionId::name() const {
  if (!scope) return String(member);
  return String(std::string(scope) + "::" + managedMemberName(member));
}

// A null file stays null here, while the constructor below replaces a null pointer with an empty
// text.
FunctionIdProxy::FunctionIdProxy(const String& file, int line, String name)
    : file_(file.IsNull() ? file : String(Native::stableSourceName(file.toUtf8()))),
      line_(line),
      name_(std::move(name)) {}

FunctionIdProxy::FunctionIdProxy(const FunctionId& id)
    : file_(Native::stableSourceName(id.file ? id.file : "")), line_(id.line), name_(id.name()) {}

String FunctionIdProxy::ToString() const {
  return String(name_.toUtf8() + " (" + file_.toUtf8() + ":" + std::to_string(line_) + ")");
}

String publicClassName(const char* qualifiedClass) {
  std::string_view name(qualifiedClass);
  if (auto colons = name.rfind("::"); colons != std::string_view::npos) name.remove_prefix(colons + 2);
  if (name.ends_with("Proxy")) name.remove_suffix(5);
  return String(name);
}

}  // namespace Norvale::Tessary::Proxy
