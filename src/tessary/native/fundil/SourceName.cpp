#include "tessary/native/fundil/SourceName.h"

namespace Norvale::Tessary::Native {

std::string stableSourceName(std::string_view file) {
  constexpr std::string_view kSourceRoot = "src/tessary/";
  std::string_view::size_type found = std::string_view::npos;
  std::string_view::size_type rest = 0;
  // The last folder of that name wins: a build tree may itself lie below a folder called tessary.
  for (std::string_view root : {kSourceRoot, std::string_view("include/tessary/")}) {
    for (auto at = file.find(root); at != std::string_view::npos; at = file.find(root, at + 1)) {
      bool wholeFolder = at == 0 || file[at - 1] == '/';
      if (wholeFolder && (found == std::string_view::npos || at + root.size() > rest)) {
        found = at;
        rest = at + root.size();
      }
    }
  }
  if (found == std::string_view::npos) return std::string(file);
  return std::string(kSourceRoot).append(file.substr(rest));
}

}  // namespace Norvale::Tessary::Native
