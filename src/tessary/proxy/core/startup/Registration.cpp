#include "tessary/proxy/core/startup/Registration.h"

#include <string>

#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

// The id names the class's converter source, where such creators have always stood, at the creator's line.
void throwOwnedOnlyCreator(const ClassInfo& cls, const char* creatorName) {
  constexpr int kCreatorLine = 13;
  std::string name(cls.name);
  std::string shortName = name.substr(name.rfind("::") + 2);
  std::string converterSource = std::string("API") + cls.nativeName + "ProxyTypeConverter";
  throw InternalExceptionProxy(
      FunctionIdProxy(String(converterSource), kCreatorLine, String(creatorName)),
      String("owned should be true for the Creator of class " + shortName + ", the class is not referenceable."));
}

}  // namespace Norvale::Tessary::Proxy
