#include "tessary/proxy/core/lifetime/TessaryDBAPIManagedWeakPointer.h"

#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {
namespace {
constexpr const char* kWeakPointerSource = "TessaryDBAPI/Source/TessaryDBAPIManagedWeakPointer";
constexpr int kValidateNativeInstanceLine = 22;
constexpr int kValidateManagedInstanceLine = 30;
}  // namespace

void validateManagedInstance(const void* link) {
  if (!link)
    throw InvalidObjectExceptionProxy(at(kWeakPointerSource, kValidateManagedInstanceLine, "validateManagedInstance"),
                                      "The managed object is not valid.");
}

void validateNativeInstance(const void* target) {
  if (!target)
    throw InvalidObjectExceptionProxy(at(kWeakPointerSource, kValidateNativeInstanceLine, "validateNativeInstance"),
                                      "The referenced object is not valid, possibly because it has been deleted "
                                      "from the database, or its creation was undone.");
}

}  // namespace Norvale::Tessary::Proxy
