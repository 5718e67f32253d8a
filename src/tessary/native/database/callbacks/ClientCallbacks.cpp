#include "tessary/native/database/callbacks/ClientCallbacks.h"

#include <utility>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

// --- Performance adviser ---------------------------------------------------------------------------------

PerformanceAdviser& PerformanceAdviser::getPerformanceAdviser() {
  static auto* const adviser = new PerformanceAdviser;  // never destroyed: statics may drop rules at exit
  return *adviser;
}

void PerformanceAdviser::addRule(PerformanceAdviserRuleId id, Owner<IPerformanceAdviserRule>& rule) {
  if (!rule) throw ArgumentException(here(), "The rule is null.");
  reserveAfterOperation();
  retireAfterOperation(std::exchange(rules_[id], std::unique_ptr<IPerformanceAdviserRule>(rule.relinquish())));
}

bool PerformanceAdviser::deleteRule(const PerformanceAdviserRuleId& id) {
  auto found = rules_.find(id);
  if (found == rules_.end()) return false;
  reserveAfterOperation();
  retireAfterOperation(std::move(found->second));
  rules_.erase(found);
  return true;
}

AString PerformanceAdviser::getRuleName(const PerformanceAdviserRuleId& id) {
  auto found = rules_.find(id);
  if (found == rules_.end()) throw ArgumentException(here(), "No rule has this id.");
  CallOut call;
  return found->second->getName();
}

// A rule may add, replace or delete rules (itself too), delete elements or close the document while it runs.
// The run walks a snapshot of the rules, and asks a rule again only while it is still the one registered
// under its id. A run that a rule cut short by closing the document has no count to report: it raises.
std::int32_t PerformanceAdviser::executeAllRules(ADocument* document) {
  requireDocument(document);
  CallOut call(document);
  using Entry = std::pair<PerformanceAdviserRuleId, IPerformanceAdviserRule*>;
  std::vector<Entry> rules;
  for (auto& [id, rule] : rules_) rules.emplace_back(id, rule.get());
  // A rule replaced under its id is another rule: the old one, retired, is never asked again.
  auto registered = [this](const Entry& entry) -> IPerformanceAdviserRule* {
    auto found = rules_.find(entry.first);
    return found != rules_.end() && found->second.get() == entry.second ? entry.second : nullptr;
  };
  std::int32_t checks = 0;
  call.forEachStillThere(rules, registered, [&](IPerformanceAdviserRule& rule, const Entry& entry) {
    auto still = [&] { return call.findAgain(registered, entry) != nullptr; };
    rule.initCheck(document);
    if (!still()) return;
    if (rule.willCheckElements()) {
      if (!still()) return;
      const ElementFilter* filter = rule.getElementFilter(document);
      if (!still()) return;
      for (ElementId elementId : document->getElementIds()) {
        if (!still()) return;
        Element* element = document->getElement(elementId);
        if (!element || (filter && !filter->passes(*element))) continue;
        rule.executeElementCheck(document, element);
        ++checks;
      }
    }
    if (still()) rule.finalizeCheck(document);
  });
  call.requireOpen();
  return checks;
}

// --- Parameter buttons -----------------------------------------------------------------------------------

namespace {

using Provider = IParamDefExternalButtonValueProvider;

struct ProviderTables {
  std::map<ElementId, std::unique_ptr<Provider>> byId;
  std::map<GUIDvalue, std::unique_ptr<Provider>> byGuid;
};
ProviderTables& providers() {
  static auto* const tables = new ProviderTables;  // never destroyed, like the registry it stands for
  return *tables;
}

template <class Key>
void put(std::map<Key, std::unique_ptr<Provider>>& table, const Key& key, Owner<Provider>& provider) {
  if (!provider) throw ArgumentException(here(), "The provider is null.");
  reserveAfterOperation();
  retireAfterOperation(std::exchange(table[key], std::unique_ptr<Provider>(provider.relinquish())));
}
template <class Key>
void drop(std::map<Key, std::unique_ptr<Provider>>& table, const Key& key) {
  auto found = table.find(key);
  if (found == table.end()) return;
  reserveAfterOperation();
  retireAfterOperation(std::move(found->second));
  table.erase(found);
}
template <class Key>
Provider* lookUp(const std::map<Key, std::unique_ptr<Provider>>& table, const Key& key) {
  auto found = table.find(key);
  return found == table.end() ? nullptr : found->second.get();
}

}  // namespace

void ParamDefExternalButtonValueProviderRegistry::registerProvider(const ElementId& paramId,
                                                                   Owner<Provider>& provider) {
  put(providers().byId, paramId, provider);
}
void ParamDefExternalButtonValueProviderRegistry::registerProvider(const GUIDvalue& paramGuid,
                                                                   Owner<Provider>& provider) {
  put(providers().byGuid, paramGuid, provider);
}
void ParamDefExternalButtonValueProviderRegistry::unregisterProvider(const ElementId& paramId) {
  drop(providers().byId, paramId);
}
void ParamDefExternalButtonValueProviderRegistry::unregisterProvider(const GUIDvalue& paramGuid) {
  drop(providers().byGuid, paramGuid);
}
Provider* ParamDefExternalButtonValueProviderRegistry::getProvider(const ElementId& paramId) {
  return lookUp(providers().byId, paramId);
}
Provider* ParamDefExternalButtonValueProviderRegistry::getProvider(const GUIDvalue& paramGuid) {
  return lookUp(providers().byGuid, paramGuid);
}

AString ParamDefExternalButtonValueProviderRegistry::getButtonText(ADocument* document, ElementId elemId,
                                                                   ElementId paramId) {
  Provider* provider = getProvider(paramId);
  if (!provider) return {};
  CallOut call(document);
  return provider->getStringRepresentation(document, elemId, paramId);
}

// --- Repositories ----------------------------------------------------------------------------------------

namespace {
// The document owns its storage and takes it out of this index as it closes.
PerDocument<AppInfoElementsAssociations>& storages() {
  static auto* const all = new PerDocument<AppInfoElementsAssociations>;  // outlives static objects at exit
  return *all;
}
}  // namespace

AppInfoElementsAssociations::~AppInfoElementsAssociations() = default;

AppInfoElementsAssociations* AppInfoElementsAssociations::getGenericRepoLocalStorage(ADocument* document) {
  return document ? &storages().getOrCreate(document) : nullptr;
}

GenericRepo* AppInfoElementsAssociations::getRepoData(const AString& repoName) const {
  auto found = repos_.find(repoName);
  return found == repos_.end() ? nullptr : found->second.get();
}

void AppInfoElementsAssociations::setRepoData(const AString& repoName, crs::Map<AString, AString> repoData) {
  std::map<AString, AString> entries;
  for (const auto& [key, value] : std::as_const(repoData)) entries.emplace(key, value);
  auto& repo = repos_[repoName];
  if (!repo) repo = std::make_unique<GenericRepo>();
  repo->replaceAll(entries);
}

void AppInfoElementsAssociations::removeRepo(const AString& repoName) { repos_.erase(repoName); }

void AppInfoElementsAssociations::registerUndoInfo(const GUIDvalue& undoInfoId) { undoInfo_.push_back(undoInfoId); }

bool GenericRepo::add(const AString& key, const AString& value) { return entries_.emplace(key, value).second; }

bool GenericRepo::addOrUpdate(const AString& key, const AString& value) {
  return entries_.insert_or_assign(key, value).second;
}

bool GenericRepo::remove(const AString& key) { return entries_.erase(key) > 0; }

bool GenericRepo::find(const AString& key, AString* data) const {
  auto found = entries_.find(key);
  if (found == entries_.end()) return false;
  if (data) *data = found->second;
  return true;
}

void GenericRepo::replaceAll(const std::map<AString, AString>& entries) {
  entries_ = entries;
  reset();
}

void GenericRepo::reset() noexcept {
  atStart_ = true;
  done_ = false;
}

std::optional<AString> GenericRepo::position() const {
  if (done_) return std::nullopt;
  if (!atStart_) return key_;
  if (entries_.empty()) return std::nullopt;
  return entries_.begin()->first;
}

bool GenericRepo::moveNext() {
  std::optional<AString> from = position();
  if (!from) {
    done_ = true;
    return false;
  }
  auto next = entries_.upper_bound(*from);
  atStart_ = false;
  if (next == entries_.end()) {
    done_ = true;
    return false;
  }
  key_ = next->first;
  return true;
}

bool GenericRepo::isDone() const noexcept { return done_ || (atStart_ && entries_.empty()); }

bool GenericRepo::hasCurrent() const noexcept {
  std::optional<AString> at = position();
  return at && entries_.count(*at) > 0;
}

AString GenericRepo::getKey() const { return hasCurrent() ? *position() : AString(); }

AString GenericRepo::getValue() const {
  if (!hasCurrent()) return {};
  return entries_.at(*position());
}

// --- Client manager --------------------------------------------------------------------------------------

namespace {
OrvanelClientManager* s_instance = nullptr;
}

OrvanelClientManager::OrvanelClientManager() {
  if (s_instance) throw InvalidOperationException(here(), "A client manager exists already.");
  s_instance = this;
}
OrvanelClientManager::~OrvanelClientManager() { s_instance = nullptr; }
OrvanelClientManager* OrvanelClientManager::getInstance() noexcept { return s_instance; }

OrvanelClientManager::DocumentState& OrvanelClientManager::of(const ADocument* document) {
  return documents_.getOrCreate(const_cast<ADocument*>(&requireDocument(document)));
}
const OrvanelClientManager::DocumentState* OrvanelClientManager::find(const ADocument* document) const {
  return documents_.find(&requireDocument(document));
}

void OrvanelClientManager::requestGraphicalUpdateForElements(ADocument* document, const crs_impl::Set<ElementId>& ids) {
  auto& updates = of(document).graphicalUpdates;
  for (ElementId id : ids) updates.insert(id);
}
void OrvanelClientManager::requestSchedulesUpdateAfterDocumentOpen(ADocument* document) {
  of(document).schedulesUpdate = true;
}
void OrvanelClientManager::highlightReferences(ADocument* document, const OwnerArr<Pick>& references) {
  Arr<ElementId> highlighted;
  for (std::int32_t i = 0; i < references.size(); ++i)
    if (references[i]) highlighted.appendOne(references[i]->getElementId());
  of(document).highlighted = std::move(highlighted);
}
void OrvanelClientManager::associationsRepoChanged(ADocument* document) { ++of(document).repoChanges; }

bool OrvanelClientManager::hasAnyTemporaryGraphicsOverrides(const ADocument* document) const {
  const DocumentState* state = find(document);
  return state && !state->temporaryOverrides.empty();
}
bool OrvanelClientManager::hasTemporaryGraphicsOverrides(const ADocument* document, const ElementId id) const {
  const DocumentState* state = find(document);
  return state && state->temporaryOverrides.find(id) != state->temporaryOverrides.end();
}
void OrvanelClientManager::addTemporaryGraphicsOverrides(const ADocument* document,
                                                         const crs_impl::Set<ElementId>& ids) {
  auto& overrides = of(document).temporaryOverrides;
  for (ElementId id : ids) overrides.insert(id);
}
void OrvanelClientManager::removeTemporaryGraphicsOverrides(const ADocument* document,
                                                            const crs_impl::Set<ElementId>& ids) {
  auto& overrides = of(document).temporaryOverrides;
  for (ElementId id : ids) overrides.erase(id);
}
crs_impl::Set<ElementId> OrvanelClientManager::getTemporaryGraphicsOverrides(const ADocument* document) const {
  const DocumentState* state = find(document);
  return state ? state->temporaryOverrides : crs_impl::Set<ElementId>();
}
void OrvanelClientManager::changesRequestForElementExecuted(const ADocument* document, const ElementId id,
                                                            const AString changeType) const {
  DocumentState& state = documents_.getOrCreate(const_cast<ADocument*>(&requireDocument(document)));  // kept
  state.executedChanges[id] = changeType;
  state.pendingChanges.erase(id);
}
AString OrvanelClientManager::getExecutedChangeType(const ADocument* document, ElementId id) const {
  const DocumentState* state = find(document);
  if (!state) return AString();
  auto found = state->executedChanges.find(id);
  return found == state->executedChanges.end() ? AString() : found->second;
}

bool OrvanelClientManager::clientHasTemporaryGraphicsOverrides(ADocument* document, ElementId id) {
  if (!callback_) return false;
  CallOut call;
  return callback_->hasTemporaryGraphicsOverrides(document, id);
}
bool OrvanelClientManager::associateLocalElements(ADocument* document, const crs_impl::Set<ElementId>& first,
                                                  const crs_impl::Set<ElementId>& second) {
  if (!callback_) return false;
  CallOut call;
  return callback_->addAssociationBetweenLocalElements(document, first, second);
}
bool OrvanelClientManager::removeAssociations(ADocument* document, ElementId id) {
  if (!callback_) return false;
  CallOut call;
  return callback_->removeAssociationsForLocalElement(document, id);
}
crs_impl::Set<ElementId> OrvanelClientManager::localCounterParts(ADocument* document, ElementId id) {
  if (!callback_) return {};
  CallOut call;
  return callback_->getLocalCounterParts(document, id);
}
crs_impl::Set<ElementId> OrvanelClientManager::externalCounterParts(ADocument* document, ElementId id) {
  if (!callback_) return {};
  CallOut call;
  return callback_->getExternalCounterParts(document, id);
}
void OrvanelClientManager::requestChanges(ADocument* document, ElementId id, const AString& changes) {
  of(document).pendingChanges.insert(id);
  if (!callback_) return;
  CallOut call(document);
  callback_->executeChangesRequestForElement(document, id, changes);
  call.requireOpen();
}
bool OrvanelClientManager::isChangeRequestPending(const ADocument* document, ElementId id) const {
  const DocumentState* state = find(document);
  return state && state->pendingChanges.find(id) != state->pendingChanges.end();
}
void OrvanelClientManager::mergeFromCentral(ADocument* document, AppInfoElementsAssociations* central,
                                            const crs_impl::Set<ElementId>& toDeleteFromOther) {
  if (!helper_) return;
  CallOut call;
  helper_->mergeIntoSelf(document, central, toDeleteFromOther);
}
void OrvanelClientManager::saveToCentral(ADocument* document, bool succeeds) {
  if (!helper_) return;
  CallOut call(document);
  IGenericRepoHelper* const prepared = helper_.get();
  prepared->prepareForSaveToCentral(document);
  // Only the helper that prepared hears how the save went, and only of a document still open.
  if (helper_.get() != prepared || call.cutShort()) return;
  if (succeeds)
    prepared->saveToCentralSucceeded(document);
  else
    prepared->saveToCentralFailed(document);
}

crs_impl::Set<ElementId> OrvanelClientManager::getPendingGraphicalUpdates(const ADocument* document) const {
  const DocumentState* state = find(document);
  return state ? state->graphicalUpdates : crs_impl::Set<ElementId>();
}
bool OrvanelClientManager::isSchedulesUpdatePending(const ADocument* document) const {
  const DocumentState* state = find(document);
  return state && state->schedulesUpdate;
}
Arr<ElementId> OrvanelClientManager::getHighlightedElements(const ADocument* document) const {
  const DocumentState* state = find(document);
  return state ? state->highlighted : Arr<ElementId>();
}
std::int32_t OrvanelClientManager::getAssociationsRepoChangeCount(const ADocument* document) const {
  const DocumentState* state = find(document);
  return state ? state->repoChanges : 0;
}

}  // namespace Norvale::Tessary::Native
