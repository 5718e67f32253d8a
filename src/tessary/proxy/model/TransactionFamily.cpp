#include "tessary/proxy/model/TransactionFamily.h"

#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

// clang-format off
TESSARY_REGISTER_PROXY(ChangeTypeProxy, ChangeType)
TESSARY_REGISTER_PROXY(DebugCrossFamilyRefCellProxy, DebugCrossFamilyRefCell)
TESSARY_REGISTER_PROXY(DocumentPreviewSettingsProxy, DocumentPreviewSettings)
TESSARY_REGISTER_PROXY(FailureResolutionProxy, FailureResolution)
TESSARY_REGISTER_PROXY(DeleteElementsProxy, DeleteElements)
TESSARY_REGISTER_TYPE(StdPostedWarningProxy, StdPostedWarning)
TESSARY_REGISTER_PROXY(TransactionGroupProxy, TransactionGroup)
TESSARY_REGISTER_PROXY(TransactionProxy, Transaction)
// clang-format on

}  // namespace Norvale::Tessary::Proxy
