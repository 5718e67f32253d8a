// The name of one of this library's own sources, the same in every program that reports it.
//
//   stableSourceName("/home/ci/tessary/src/tessary/proxy/MemberShell.h")  == "src/tessary/proxy/MemberShell.h"
//   stableSourceName("/opt/tessary/include/tessary/proxy/MemberShell.h") == "src/tessary/proxy/MemberShell.h"
//
// The compiler names a file as it found it: by the build's absolute or relative path, or, for an inline function
// of an installed header, by the include directory of whoever compiled it. Everything before the library's own
// folder is cut, and an installed header is named by its place in the source tree. Any other text is returned as
// it is: an add-in's sources and the system's own source names stay as they were given.
#pragma once

#include <string>
#include <string_view>

namespace Norvale::Tessary::Native {

std::string stableSourceName(std::string_view file);

}  // namespace Norvale::Tessary::Native
