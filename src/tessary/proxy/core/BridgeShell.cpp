#include "tessary/proxy/core/BridgeShell.h"

#include <string>

#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/SourceName.h"
#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Proxy::detail {

void throwInvalidExternalObject(const BridgeInfo& bridge, const char* slot, int line) {
  throw Native::InvalidExternalObjectException(
      Native::FunctionId{bridge.file, line, std::string(bridge.name) + "::" + slot},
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
