#include "tessary/proxy/core/BridgeShell.h"

#include <string>

#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/SourceName.h"
#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Proxy::detail {

std::string slotSignature(const BridgeInfo& bridge, const char* slot, std::string_view compilerText) {
  std::string qualified = std::string(bridge.name) + "::" + slot;
  const std::string marker = std::string("::") + slot + "(";
  const auto at = compilerText.rfind(marker);
  if (at == std::string_view::npos) return qualified;
  // The class that the compiler names the slot a member of: the word before the slot, template arguments and all.
  std::size_t classStart = at;
  for (int depth = 0; classStart > 0; --classStart) {
    const char c = compilerText[classStart - 1];
    if (c == '>') ++depth;
    if (c == '<') --depth;
    if (c == ' ' && depth == 0) break;
  }
  std::string_view result = compilerText.substr(0, classStart);
  if (result.starts_with("virtual ")) result.remove_prefix(8);
  // The parameters, then what qualifies the slot (const), up to the template arguments' values, if any.
  const std::size_t open = at + marker.size() - 1;
  std::size_t close = open;
  for (int depth = 0; close < compilerText.size(); ++close) {
    if (compilerText[close] == '(') ++depth;
    if (compilerText[close] == ')' && --depth == 0) break;
  }
  std::string_view rest = compilerText.substr(open);
  if (auto values = rest.find(" [", close - open); values != std::string_view::npos) rest = rest.substr(0, values);
  return std::string(result) + qualified + std::string(rest);
}

void throwInvalidExternalObject(const BridgeInfo& bridge, const char* slot, const char* signature, int line) {
  throw Native::InvalidExternalObjectException(
      Native::FunctionId{bridge.file, line, slotSignature(bridge, slot, signature)},
      std::string("The managed instance of the ") + bridge.interfaceName + " interface is not valid.");
}

void reportManagedFailure(const System::Exception& failure) {
  // An exception built in our own code names its file as every other place does; an add-in's file stays its own.
  std::string source = Native::stableSourceName(failure.get_Source().toUtf8());
  std::string site = failure.get_TargetSite().toUtf8();
  std::string message = failure.get_Message().toUtf8();
  // Built piece by piece: the add-in's texts never act as a format.
  Native::JournalData::fyiComment("Exception caught from managed method " + source + "::" + site + " <" +
                                      failure.GetTypeName() + "> <" + message + ">",
                                  false, false);
  Native::IncrementAPICallDepth depth;
  throw Native::ExternalApplicationException(Native::FunctionId{source, 0, site}, message);
}

void reportOtherFailure() {
  throw Native::ExternalApplicationException(Native::FunctionId{"", 0, ""},
                                             "An exception was thrown in the managed object.");
}

void throwNullCopyResult(const char* nativeClass) {
  throw Native::InvalidObjectException(
      Native::here(), std::string("Method returned a nullptr when a copy of ::") + nativeClass + "  was expected.");
}

void discardBridge(Native::InterfaceBase* bridge) noexcept { delete bridge; }

}  // namespace Norvale::Tessary::Proxy::detail
