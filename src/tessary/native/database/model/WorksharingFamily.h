// Worksharing, model paths, cloud values and links.
// Each but the model path adds nothing to its base but its runtime class (NativeFamily.h). The cloud values and the
// synchronisation options, which carry data, are in their own headers under worksharing/.
#pragma once

#include <utility>
#include "tessary/native/database/worksharing/CloudValues.h"
#include "tessary/native/database/worksharing/SynchronizeWithCentralOptions.h"

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/NativeFamily.h"

namespace Norvale::Tessary::Native {

// clang-format off
TESSARY_NATIVE_VALUE(CADLinkOptions)
TESSARY_NATIVE_CLONEABLE(CoordinationModelElementProperty)
TESSARY_NATIVE_CLONEABLE(CoordinationModelLinkData)
TESSARY_NATIVE_CLONEABLE(CoordinationModelLinkOptions)
TESSARY_NATIVE_ROOT(DeleteWorksetSettings)
TESSARY_NATIVE_ROOT(TsyLinkConversionData)
TESSARY_NATIVE_ROOT(LinkOperations)
TESSARY_NATIVE_SUBCLASS(CADLinkOperations, LinkOperations)
TESSARY_NATIVE_SUBCLASS(TessaryLinkOperations, LinkOperations)
// clang-format on

// Where a model lives: a file, a server or the cloud, named by the path it was made with.
class ModelPath : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ModelPath, AObject)

 public:
  ModelPath() = default;
  explicit ModelPath(AString pathName) : pathName_(std::move(pathName)) {}
  const AString& getPathName() const noexcept { return pathName_; }

 private:
  AString pathName_;
};

// clang-format off
TESSARY_NATIVE_SUBCLASS(CloudPath, ModelPath)
TESSARY_NATIVE_SUBCLASS(FilePath, ModelPath)
TESSARY_NATIVE_SUBCLASS(ServerPath, ModelPath)
TESSARY_NATIVE_ROOT(RelinquishOptions)
TESSARY_NATIVE_CLONEABLE(RelinquishedItems)
TESSARY_NATIVE_ROOT(ReloadLatestOptions)
TESSARY_NATIVE_VALUE(TsyLinkDisplaySettings)
TESSARY_NATIVE_VALUE(TessaryLinkOptions)
TESSARY_NATIVE_ROOT(TransactWithCentralOptions)
TESSARY_NATIVE_COPYABLE(WorksetConfiguration)
TESSARY_NATIVE_ROOT(WorksetPreview)
TESSARY_NATIVE_SUBCLASS(PartitionInterface, WorksetPreview)
TESSARY_NATIVE_ROOT(PartitionTableInterface)
TESSARY_NATIVE_CLONEABLE(WorksharingViewModeGraphicSettings)
TESSARY_NATIVE_CLONEABLE(WorksharingSaveAsOptions)
TESSARY_NATIVE_CLONEABLE(WorksharingTooltipInfo)
TESSARY_NATIVE_ROOT(WorksharingUtils)
// clang-format on

}  // namespace Norvale::Tessary::Native
