// Transaction groups, edit scopes, failures and their definitions, and the updaters' records. Transaction,
// SubTransaction, ChangeType, UpdaterData and UpdaterRegistry have headers of their own; failure messages too
// (FailureMessage.h). The failures accessor, failure handling options and edit scopes are in callbacks/Failures.h,
// copy and paste in callbacks/DocumentCallbacks.h, the performance adviser in callbacks/ClientCallbacks.h.
// Each adds nothing to its base but its runtime class (NativeFamily.h).
#pragma once

#include "tessary/native/database/callbacks/ClientCallbacks.h"
#include "tessary/native/database/callbacks/DocumentCallbacks.h"
#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/database/model/FailureMessage.h"

#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/NativeFamily.h"

namespace Norvale::Tessary::Native {

// clang-format off
TESSARY_NATIVE_ROOT(CancellationListener)
TESSARY_NATIVE_ROOT(DataConversionMonitorScope)
TESSARY_NATIVE_ROOT(DebugCrossFamilyRefCell)
TESSARY_NATIVE_ROOT(DocumentDifference)
TESSARY_NATIVE_ROOT(DocumentPreviewSettings)
TESSARY_NATIVE_VALUE(ElementRecord)
TESSARY_NATIVE_COPYABLE(FailureDefinitionAccessor)
TESSARY_NATIVE_ROOT(FailureDefinition)
TESSARY_NATIVE_ROOT(FailureDefinitionRegistry)
TESSARY_NATIVE_COPYABLE(FailureMessageAccessor)
TESSARY_NATIVE_ROOT(FailureResolution)
TESSARY_NATIVE_SUBCLASS(DeleteElements, FailureResolution)
TESSARY_NATIVE_VALUE(StdPostedWarning)
TESSARY_NATIVE_ROOT(TestKernoService)
TESSARY_NATIVE_SUBCLASS(TransactionGroup, UndoCommitPhaseCore)
TESSARY_NATIVE_VALUE(UpdaterInfo)
// clang-format on

}  // namespace Norvale::Tessary::Native
