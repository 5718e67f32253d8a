#include "tessary/proxy/model/APISubTransactionProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(SubTransactionProxy, SubTransaction)

namespace {

Native::SubTransaction* SubTransaction_constructor(const System::Ref<DocumentProxy>& document) {
  return constructorShell().call(construct<Native::SubTransaction, Native::ADocument*>, required("document", document));
}

}  // namespace

// The holder is left without a link, which reads as a link without target does; making one would be an
// allocation after the proxy owns its sub-transaction, outside the construction function's handlers.
SubTransactionProxy::SubTransactionProxy(const System::Ref<DocumentProxy>& document)
    : WeakOrOwnedProxy(Owning{}, SubTransaction_constructor(document)) {}

TransactionStatusProxy SubTransactionProxy::Start() { return shell(this).call(&Native::SubTransaction::start); }
TransactionStatusProxy SubTransactionProxy::Commit() { return shell(this).call(&Native::SubTransaction::commit); }
TransactionStatusProxy SubTransactionProxy::RollBack() { return shell(this).call(&Native::SubTransaction::rollBack); }
TransactionStatusProxy SubTransactionProxy::GetStatus() { return shell(this).call(&Native::SubTransaction::getStatus); }
bool SubTransactionProxy::HasStarted() { return shell(this).call(&Native::SubTransaction::hasStarted); }
bool SubTransactionProxy::HasEnded() { return shell(this).call(&Native::SubTransaction::hasEnded); }

}  // namespace Norvale::Tessary::Proxy
