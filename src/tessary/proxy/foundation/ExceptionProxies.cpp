/*
 * Turns native failures into exception proxies with the same message and place.
 * translateCurrentException rethrows the exception in flight to learn its type, so it has to be
 * called while one is being handled; a bare throw without one ends the process.
 */
#include "tessary/proxy/foundation/ExceptionProxies.h"

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Proxy {

std::unique_ptr<ApplicationExceptionProxy> ExceptionProxyConvertor::GenerateAPIException(
    const Native::ApplicationException& e) {
  namespace N = Native;
  const N::FunctionId& where = e.getFunctionId();
  FunctionIdProxy id(String(where.file), where.line, String(where.function));
  String message(e.getMessage());
  // Most derived native classes first.
  if (dynamic_cast<const N::ArgumentException*>(&e)) {
    if (dynamic_cast<const N::ArgumentOutOfRangeException*>(&e))
      return std::make_unique<ArgumentOutOfRangeExceptionProxy>(id, nullptr, message);
    // Message comes before the parameter name here, but after it in the out-of-range constructor
    // above. Both pass a null name.
    return std::make_unique<ArgumentExceptionProxy>(id, message, nullptr);
  }
  if (dynamic_cast<const N::InvalidObjectException*>(&e))
    return std::make_unique<InvalidObjectExceptionProxy>(id, message);
  if (dynamic_cast<const N::ModificationOutsideTransactionException*>(&e))
    return std::make_unique<ModificationOutsideTransactionExceptionProxy>(id, message);
  if (dynamic_cast<const N::ForbiddenForDynamicUpdateException*>(&e))
    return std::make_unique<ForbiddenForDynamicUpdateExceptionProxy>(id, message);
  if (dynamic_cast<const N::InvalidOperationException*>(&e))
    return std::make_unique<InvalidOperationExceptionProxy>(id, message);
  if (dynamic_cast<const N::ExternalApplicationException*>(&e))
    return std::make_unique<ExternalApplicationExceptionProxy>(id, message);
  // A native class that matched no test above still keeps its message and place.
  return std::make_unique<ApplicationExceptionProxy>(id, message);
}

void translateCurrentException(const FunctionId& member) {
  try {
    throw;
  } catch (const Native::ApplicationException& e) {
    // The proxy thrown here is not caught by the handlers below, since they belong to the same
    // try; it goes straight to the caller.
    ExceptionProxyConvertor::GenerateAPIException(e)->raise();
  } catch (const System::Exception&) {
    throw;
  } catch (...) {
    throw InternalExceptionProxy(member, "An unidentified native exception was thrown by internal Tessary code.");
  }
  __builtin_unreachable();  // raise() always throws
}

}  // namespace Norvale::Tessary::Proxy
