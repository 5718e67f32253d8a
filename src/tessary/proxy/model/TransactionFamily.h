// The proxies of transactions, edit scopes, failures and updaters: classes with lifetime and identity but no members,
// one line each (ProxyFamily.h). Their registrations stand in TransactionFamily.cpp. SubTransactionProxy has members
// and files of its own (APISubTransactionProxy.h). The failures accessor, failure handling options, edit scopes,
// copy and paste options and their handler's arguments, and the performance adviser have members for the callbacks
// they take (APICallbackHolderProxies.h).
#pragma once

#include "tessary/native/database/model/TransactionFamily.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"

namespace Norvale::Tessary::Proxy {

// clang-format off
TESSARY_WEAK_OR_OWNED_PROXY(CancellationListenerProxy, CancellationListener, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(ChangeTypeProxy, ChangeType, "DB", OwnerThroughCreator)
TESSARY_WEAK_OR_OWNED_PROXY(DataConversionMonitorScopeProxy, DataConversionMonitorScope, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(DebugCrossFamilyRefCellProxy, DebugCrossFamilyRefCell, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(DocumentDifferenceProxy, DocumentDifference, "DB", OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(DocumentPreviewSettingsProxy, DocumentPreviewSettings, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(ElementRecordProxy, ElementRecord, "DB")
TESSARY_OWNED_ONLY_PROXY(FailureDefinitionAccessorProxy, FailureDefinitionAccessor, "DB", Copy, OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(FailureDefinitionProxy, FailureDefinition, "DB", NewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(FailureDefinitionRegistryProxy, FailureDefinitionRegistry, "DB", NewProxy)
TESSARY_OWNED_ONLY_PROXY(FailureMessageAccessorProxy, FailureMessageAccessor, "DB", Copy)
TESSARY_WEAK_OR_OWNED_PROXY(FailureMessageProxy, FailureMessage, "DB", NewProxy, OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(FailureResolutionProxy, FailureResolution, "DB", Registry)
TESSARY_DERIVED_PROXY(DeleteElementsProxy, DeleteElements, FailureResolutionProxy, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(StdPostedWarningProxy, StdPostedWarning, "DB", OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(TestKernoServiceProxy, TestKernoService, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(TransactionGroupProxy, TransactionGroup, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(TransactionProxy, Transaction, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(UpdaterInfoProxy, UpdaterInfo, "DB", OwnerNewProxy)
// clang-format on

}  // namespace Norvale::Tessary::Proxy
