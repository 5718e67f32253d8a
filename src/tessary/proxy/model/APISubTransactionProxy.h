// SubTransactionProxy: a sub-transaction of a document's open transaction, made and owned by the proxy.
//
//   auto attempt = gcnew<SubTransactionProxy>(document);
//   attempt->Start();
//   ...
//   attempt->RollBack();          // or Commit()
//
// The proxy owns its native sub-transaction; one that is disposed or collected while started rolls back.
#pragma once

#include "tessary/native/database/model/Transaction.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class DocumentProxy;

enum class TransactionStatusProxy : std::int32_t { Uninitialized = 0, Started = 1, RolledBack = 2, Committed = 3 };

class SubTransactionProxy : public WeakOrOwnedProxy<SubTransactionProxy, Native::SubTransaction> {
  TESSARY_PROXY_CLASS("DB", SubTransactionProxy, SubTransaction)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  explicit SubTransactionProxy(const System::Ref<DocumentProxy>& document);

  TransactionStatusProxy Start();
  TransactionStatusProxy Commit();
  TransactionStatusProxy RollBack();
  TransactionStatusProxy GetStatus();
  bool HasStarted();
  bool HasEnded();
};

struct APISubTransactionProxyTypeConverter : ObjectConverter<SubTransactionProxy, Native::SubTransaction, Registry> {};
TESSARY_CONVERTER(SubTransaction, APISubTransactionProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
