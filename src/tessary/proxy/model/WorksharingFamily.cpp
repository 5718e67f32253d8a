#include "tessary/proxy/model/WorksharingFamily.h"

#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

// clang-format off
TESSARY_REGISTER_PROXY(CADLinkOperationsProxy, CADLinkOperations)
TESSARY_REGISTER_PROXY(ModelPathProxy, ModelPath)
TESSARY_REGISTER_PROXY(CloudPathProxy, CloudPath)
TESSARY_REGISTER_PROXY(FilePathProxy, FilePath)
TESSARY_REGISTER_PROXY(ServerPathProxy, ServerPath)
TESSARY_REGISTER_PROXY(WorksetPreviewProxy, WorksetPreview)
TESSARY_REGISTER_PROXY(WorksetProxy, PartitionInterface)
TESSARY_REGISTER_PROXY(WorksetTableProxy, PartitionTableInterface)
// clang-format on

}  // namespace Norvale::Tessary::Proxy
