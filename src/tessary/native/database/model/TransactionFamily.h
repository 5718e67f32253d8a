// Transaction groups, edit scopes, failures and their definitions, and the updaters' records. Transaction,
// SubTransaction, ChangeType, UpdaterData, UpdaterRegistry and FailuresAccessor have headers of their own.
// Each adds nothing to its base but its runtime class (NativeFamily.h).
#pragma once

#include "tessary/native/database/failures/FailuresAccessor.h"
#include "tessary/native/database/model/FailureMessage.h"

#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/NativeFamily.h"

namespace Norvale::Tessary::Native {

// clang-format off
TESSARY_NATIVE_ROOT(CancellationListener)
TESSARY_NATIVE_ROOT(CopyPasteOptions)
TESSARY_NATIVE_ROOT(DataConversionMonitorScope)
TESSARY_NATIVE_ROOT(DebugCrossFamilyRefCell)
TESSARY_NATIVE_ROOT(DocumentDifference)
TESSARY_NATIVE_ROOT(DocumentPreviewSettings)
TESSARY_NATIVE_ROOT(DuplicateTypeNamesHandlerArgs)
TESSARY_NATIVE_ROOT(EditScope)
TESSARY_NATIVE_VALUE(ElementRecord)
TESSARY_NATIVE_COPYABLE(FailureDefinitionAccessor)
TESSARY_NATIVE_ROOT(FailureDefinition)
TESSARY_NATIVE_ROOT(FailureDefinitionRegistry)
TESSARY_NATIVE_CLONEABLE(FailureHandlingOptions)
TESSARY_NATIVE_COPYABLE(FailureMessageAccessor)
TESSARY_NATIVE_ROOT(FailureResolution)
TESSARY_NATIVE_SUBCLASS(DeleteElements, FailureResolution)
TESSARY_NATIVE_ROOT(PerformanceAdviser)
TESSARY_NATIVE_VALUE(StdPostedWarning)
TESSARY_NATIVE_ROOT(TestKernoService)
TESSARY_NATIVE_ROOT(TransactionGroup)
TESSARY_NATIVE_VALUE(UpdaterInfo)
// clang-format on

}  // namespace Norvale::Tessary::Native
