// The proxies of element filters, filter rules, rule evaluators, value providers and the collector's iterators:
// classes with lifetime and identity but no members, one line each (ProxyFamily.h). Their registrations stand in
// FilterFamily.cpp. The collector, which add-ins construct, has a file of its own; ElementFilterProxy, the root,
// stands with the classes that hand callbacks over (APICallbackHolderProxies.h).
#pragma once

#include "tessary/native/database/model/FilterFamily.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/model/APIFilteredElementCollectorProxy.h"

namespace Norvale::Tessary::Proxy {

// clang-format off
TESSARY_DERIVED_PROXY(ElementLogicalFilterProxy, ElementLogicalFilter, ElementFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(LogicalAndFilterProxy, LogicalAndFilter, ElementLogicalFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(LogicalOrFilterProxy, LogicalOrFilter, ElementLogicalFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementQuickFilterProxy, ElementQuickFilter, ElementFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(BoundingBoxContainsPointFilterProxy, BoundingBoxContainsPointFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(BoundingBoxIntersectsFilterProxy, BoundingBoxIntersectsFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(BoundingBoxIsInsideFilterProxy, BoundingBoxIsInsideFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementCategoryFilterProxy, ElementCategoryFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementClassFilterProxy, ElementClassFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementDesignOptionFilterProxy, ElementDesignOptionFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementIdSetFilterProxy, ElementIdSetFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementIsCurveDrivenFilterProxy, ElementIsCurveDrivenFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementIsElementTypeFilterProxy, ElementIsElementTypeFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementMulticategoryFilterProxy, ElementMulticategoryFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementMulticlassFilterProxy, ElementMulticlassFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementOwnerViewFilterProxy, ElementOwnerViewFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementWorksetFilterProxy, ElementWorksetFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ExclusionFilterProxy, ExclusionFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ExtensibleStorageFilterProxy, ExtensibleStorageFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FamilyStructuralMaterialTypeFilterProxy, FamilyStructuralMaterialTypeFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(PrimaryDesignOptionMemberFilterProxy, PrimaryDesignOptionMemberFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(VisibleInViewFilterProxy, VisibleInViewFilter, ElementQuickFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementSlowFilterProxy, ElementSlowFilter, ElementFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementEpisodeRangeFilterProxy, ElementEpisodeRangeFilter, ElementSlowFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementLevelFilterProxy, ElementLevelFilter, ElementSlowFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementParameterFilterProxy, ElementParameterFilter, ElementSlowFilterProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ElementPhaseStatusFilterProxy, ElementPhaseStatusFilter, ElementSlowFilterProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(FilterNumericRuleEvaluatorProxy, FilterNumericRuleEvaluator, "DB", OwnerThroughCreator)
TESSARY_DERIVED_PROXY(FilterNumericEqualsProxy, FilterNumericEquals, FilterNumericRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterNumericGreaterOrEqualProxy, FilterNumericGreaterOrEqual, FilterNumericRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterNumericGreaterProxy, FilterNumericGreater, FilterNumericRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterNumericLessOrEqualProxy, FilterNumericLessOrEqual, FilterNumericRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterNumericLessProxy, FilterNumericLess, FilterNumericRuleEvaluatorProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(FilterOperatorAndTextStringProxy, FilterOperatorAndTextString, "DB")
TESSARY_WEAK_OR_OWNED_PROXY(FilterRuleProxy, FilterRule, "DB", OwnerThroughCreator)
TESSARY_DERIVED_PROXY(FilterCategoryRuleProxy, FilterCategoryRule, FilterRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterGlobalParameterAssociationRuleProxy, FilterGlobalParameterAssociationRule, FilterRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterInverseRuleProxy, FilterInverseRule, FilterRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterValueRuleProxy, FilterValueRule, FilterRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterNumericValueRuleProxy, FilterNumericValueRule, FilterValueRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterDoubleRuleProxy, FilterDoubleRule, FilterNumericValueRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterElementIdRuleProxy, FilterElementIdRule, FilterNumericValueRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterIntegerRuleProxy, FilterIntegerRule, FilterNumericValueRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterStringRuleProxy, FilterStringRule, FilterValueRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(ParameterValuePresenceRuleProxy, ParameterValuePresenceRule, FilterRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(HasNoValueFilterRuleProxy, HasNoValueFilterRule, ParameterValuePresenceRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(HasValueFilterRuleProxy, HasValueFilterRule, ParameterValuePresenceRuleProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(SharedParameterApplicableRuleProxy, SharedParameterApplicableRule, FilterRuleProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(FilterStringRuleEvaluatorProxy, FilterStringRuleEvaluator, "DB", OwnerThroughCreator)
TESSARY_DERIVED_PROXY(FilterStringBeginsWithProxy, FilterStringBeginsWith, FilterStringRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterStringContainsProxy, FilterStringContains, FilterStringRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterStringEndsWithProxy, FilterStringEndsWith, FilterStringRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterStringEqualsProxy, FilterStringEquals, FilterStringRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterStringGreaterOrEqualProxy, FilterStringGreaterOrEqual, FilterStringRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterStringGreaterProxy, FilterStringGreater, FilterStringRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterStringLessOrEqualProxy, FilterStringLessOrEqual, FilterStringRuleEvaluatorProxy, "DB", Registry)
TESSARY_DERIVED_PROXY(FilterStringLessProxy, FilterStringLess, FilterStringRuleEvaluatorProxy, "DB", Registry)
TESSARY_WEAK_OR_OWNED_PROXY(FilterableValueProviderProxy, FilterableValueProvider, "DB", Registry)
TESSARY_DERIVED_PROXY(ParameterValueProviderProxy, ParameterValueProvider, FilterableValueProviderProxy, "DB", Registry)
TESSARY_OWNED_ONLY_PROXY(FilteredElementIdIteratorProxy, FilteredElementIdIterator, "DB", Copy)
TESSARY_OWNED_ONLY_PROXY(FilteredElementIteratorProxy, FilteredElementIterator, "DB", Copy)
TESSARY_WEAK_OR_OWNED_PROXY(ParameterFilterRuleFactoryProxy, ParameterFilterRuleFactory, "DB")
// clang-format on

}  // namespace Norvale::Tessary::Proxy
