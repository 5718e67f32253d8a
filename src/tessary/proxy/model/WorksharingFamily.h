// The proxies of worksharing, model paths and links: classes with lifetime and identity but no members, one line
// each (ProxyFamily.h). Their registrations stand in WorksharingFamily.cpp. The cloud values and the
// synchronisation options have members; their proxies are the events' (APIEventNeighbourProxies.h).
#pragma once

#include "tessary/native/database/model/WorksharingFamily.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"
#include "tessary/proxy/events/APIEventNeighbourProxies.h"

namespace Norvale::Tessary::Proxy {

// clang-format off
TESSARY_OWNED_ONLY_PROXY(CADLinkOptionsProxy, CADLinkOptions, "DB")
TESSARY_OWNED_ONLY_PROXY(CoordinationModelElementPropertyProxy, CoordinationModelElementProperty, "DB::ExternalData", Clone)
TESSARY_OWNED_ONLY_PROXY(CoordinationModelLinkDataProxy, CoordinationModelLinkData, "DB::ExternalData", Clone)
TESSARY_OWNED_ONLY_PROXY(CoordinationModelLinkOptionsProxy, CoordinationModelLinkOptions, "DB::ExternalData", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(DeleteWorksetSettingsProxy, DeleteWorksetSettings, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(LinkConversionDataProxy, TsyLinkConversionData, "DB", OwnerNewProxy)
TESSARY_WEAK_OR_OWNED_PROXY(LinkOperationsProxy, LinkOperations, "DB", Registry)
TESSARY_DERIVED_PROXY(CADLinkOperationsProxy, CADLinkOperations, LinkOperationsProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(TessaryLinkOperationsProxy, TessaryLinkOperations, LinkOperationsProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(ModelPathProxy, ModelPath, "DB", Registry, OwnerThroughCreator)
TESSARY_DERIVED_PROXY(CloudPathProxy, CloudPath, ModelPathProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilePathProxy, FilePath, ModelPathProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ServerPathProxy, ServerPath, ModelPathProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(RelinquishOptionsProxy, RelinquishOptions, "DB", NewProxy)
TESSARY_OWNED_ONLY_PROXY(RelinquishedItemsProxy, RelinquishedItems, "DB", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(ReloadLatestOptionsProxy, ReloadLatestOptions, "DB")
TESSARY_OWNED_ONLY_PROXY(TessaryLinkGraphicsSettingsProxy, TsyLinkDisplaySettings, "DB", OwnerNewProxy)
TESSARY_OWNED_ONLY_PROXY(TessaryLinkOptionsProxy, TessaryLinkOptions, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(TransactWithCentralOptionsProxy, TransactWithCentralOptions, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(WorksetConfigurationProxy, WorksetConfiguration, "DB", Copy)
TESSARY_WEAK_OR_OWNED_PROXY(WorksetPreviewProxy, WorksetPreview, "DB", OwnerThroughCreator)
TESSARY_DERIVED_PROXY(WorksetProxy, PartitionInterface, WorksetPreviewProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(WorksetTableProxy, PartitionTableInterface, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(WorksharingDisplayGraphicSettingsProxy, WorksharingViewModeGraphicSettings, "DB", Clone)
TESSARY_OWNED_ONLY_PROXY(WorksharingSaveAsOptionsProxy, WorksharingSaveAsOptions, "DB", Clone)
TESSARY_OWNED_ONLY_PROXY(WorksharingTooltipInfoProxy, WorksharingTooltipInfo, "DB", Clone)
TESSARY_WEAK_OR_OWNED_PROXY(WorksharingUtilsProxy, WorksharingUtils, "DB")
// clang-format on

}  // namespace Norvale::Tessary::Proxy
