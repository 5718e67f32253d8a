#pragma once
// Callbacks that native registries keep: performance adviser rules, the value providers of parameters with
// an external button, and the two callbacks of the external client that the client manager serves, with
// the client's per-document repositories.
//
//   Owner<IPerformanceAdviserRule> rule(new CountWalls);
//   PerformanceAdviser::getPerformanceAdviser().addRule(ruleId, rule);   // the adviser owns it now
//   PerformanceAdviser::getPerformanceAdviser().executeAllRules(document);
//
// Each registry deletes a callback when it drops it: on replacement, on deregistration, or at its own end.
// A callback that drops itself while it runs is deleted when that call returns. Threading: the model's thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "tessary/native/database/callbacks/CallbackHolder.h"
#include "tessary/native/database/filters/ElementFilter.h"
#include "tessary/native/database/model/GuidIds.h"
#include "tessary/native/database/model/PerDocument.h"
#include "tessary/native/database/model/Updater.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/native/geometry/Pick.h"

namespace Norvale::Tessary::Native {

class ADocument;
class Element;

// --- Performance adviser ---------------------------------------------------------------------------------

class IPerformanceAdviserRule : public ReferenceableClass, public InterfaceBase {
 public:
  ~IPerformanceAdviserRule() override = default;
  void initCheck(ADocument* document) { initCheck_(document); }
  void finalizeCheck(ADocument* document) { finalizeCheck_(document); }
  void executeElementCheck(ADocument* document, Element* element) { executeElementCheck_(document, element); }
  bool willCheckElements() { return willCheckElements_(); }
  ElementFilter* getElementFilter(ADocument* document) { return getElementFilter_(document); }
  AString getName() { return getName_(); }
  AString getDescription() { return getDescription_(); }

 protected:
  IPerformanceAdviserRule() = default;
  virtual void initCheck_(ADocument* document) = 0;
  virtual void finalizeCheck_(ADocument* document) = 0;
  virtual void executeElementCheck_(ADocument* document, Element* element) = 0;
  virtual bool willCheckElements_() = 0;
  virtual ElementFilter* getElementFilter_(ADocument* document) = 0;
  virtual AString getName_() = 0;
  virtual AString getDescription_() = 0;
};

// The process's rules, by id. Running them over a document: each rule's initCheck; then, for a rule that
// checks elements, executeElementCheck on every element its filter passes (every element when it gives
// none); then finalizeCheck.
class PerformanceAdviser : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(PerformanceAdviser, AObject)

 public:
  static PerformanceAdviser& getPerformanceAdviser();

  // Takes the owner's rule; one already under the id is deleted. ArgumentException for an empty owner.
  void addRule(PerformanceAdviserRuleId id, Owner<IPerformanceAdviserRule>& rule);
  // False when no rule has the id.
  bool deleteRule(const PerformanceAdviserRuleId& id);
  std::int32_t getNumberOfRules() const noexcept { return static_cast<std::int32_t>(rules_.size()); }
  AString getRuleName(const PerformanceAdviserRuleId& id);
  // Runs every rule, in id order; returns how many element checks ran. InvalidOperationException when a rule
  // closed the document meanwhile (CallOut::requireOpen).
  std::int32_t executeAllRules(ADocument* document);

 private:
  PerformanceAdviser() = default;
  std::map<PerformanceAdviserRuleId, std::unique_ptr<IPerformanceAdviserRule>> rules_;
};

// --- Parameter buttons -----------------------------------------------------------------------------------

class IParamDefExternalButtonValueProvider : public ReferenceableClass, public InterfaceBase {
 public:
  ~IParamDefExternalButtonValueProvider() override = default;
  AString getStringRepresentation(ADocument* document, ElementId elemId, ElementId paramId) {
    return getStringRepresentation_(document, elemId, paramId);
  }
  AString getParameterName(ADocument* document, ElementId paramId) { return getParameterName_(document, paramId); }
  UpdaterId getProviderId() const { return getProviderId_(); }
  AString getProviderName() const { return getProviderName_(); }
  bool shouldBeListed(ADocument* document) const { return shouldBeListed_(document); }

 protected:
  IParamDefExternalButtonValueProvider() = default;
  virtual AString getStringRepresentation_(ADocument* document, ElementId elemId, ElementId paramId) = 0;
  virtual AString getParameterName_(ADocument* document, ElementId paramId) = 0;
  virtual UpdaterId getProviderId_() const = 0;
  virtual AString getProviderName_() const = 0;
  virtual bool shouldBeListed_(ADocument* document) const = 0;
};

// The providers of parameters with an external button, by the parameter's element id or GUID.
class ParamDefExternalButtonValueProviderRegistry : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ParamDefExternalButtonValueProviderRegistry, AObject)

 public:
  // Each takes the owner's provider; one already registered for the parameter is deleted.
  static void registerProvider(const ElementId& paramId, Owner<IParamDefExternalButtonValueProvider>& provider);
  static void registerProvider(const GUIDvalue& paramGuid, Owner<IParamDefExternalButtonValueProvider>& provider);
  static void unregisterProvider(const ElementId& paramId);
  static void unregisterProvider(const GUIDvalue& paramGuid);
  static IParamDefExternalButtonValueProvider* getProvider(const ElementId& paramId);
  static IParamDefExternalButtonValueProvider* getProvider(const GUIDvalue& paramGuid);

  // What the button of the parameter shows for the element: the provider's text, or empty without one.
  static AString getButtonText(ADocument* document, ElementId elemId, ElementId paramId);
};

// --- The external client -----------------------------------------------------------------------------

class IOrvanelClientCallback : public ReferenceableClass, public InterfaceBase {
 public:
  ~IOrvanelClientCallback() override = default;
  bool hasTemporaryGraphicsOverrides(ADocument* document, const ElementId& id) {
    return hasTemporaryGraphicsOverrides_(document, id);
  }
  bool addAssociationBetweenLocalElements(ADocument* document, crs_impl::Set<ElementId> firstGroup,
                                          crs_impl::Set<ElementId> secondGroup) {
    return addAssociationBetweenLocalElements_(document, std::move(firstGroup), std::move(secondGroup));
  }
  bool removeAssociationsForLocalElement(ADocument* document, ElementId id) {
    return removeAssociationsForLocalElement_(document, id);
  }
  crs_impl::Set<ElementId> getLocalCounterParts(ADocument* document, ElementId id) {
    return getLocalCounterParts_(document, id);
  }
  crs_impl::Set<ElementId> getExternalCounterParts(ADocument* document, ElementId id) {
    return getExternalCounterParts_(document, id);
  }
  void executeChangesRequestForElement(ADocument* document, ElementId id, const AString& changes) {
    executeChangesRequestForElement_(document, id, changes);
  }

 protected:
  IOrvanelClientCallback() = default;
  virtual bool hasTemporaryGraphicsOverrides_(ADocument* document, const ElementId& id) = 0;
  virtual bool addAssociationBetweenLocalElements_(ADocument* document, crs_impl::Set<ElementId> firstGroup,
                                                   crs_impl::Set<ElementId> secondGroup) = 0;
  virtual bool removeAssociationsForLocalElement_(ADocument* document, ElementId id) = 0;
  virtual crs_impl::Set<ElementId> getLocalCounterParts_(ADocument* document, ElementId id) = 0;
  virtual crs_impl::Set<ElementId> getExternalCounterParts_(ADocument* document, ElementId id) = 0;
  virtual void executeChangesRequestForElement_(ADocument* document, ElementId id, const AString& changes) = 0;
};

class GenericRepo;

// A document's named repositories of the client. The document's storage lives as long as the document.
class AppInfoElementsAssociations : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(AppInfoElementsAssociations, AObject)

 public:
  AppInfoElementsAssociations() = default;
  ~AppInfoElementsAssociations() override;
  AppInfoElementsAssociations(const AppInfoElementsAssociations&) = delete;
  AppInfoElementsAssociations& operator=(const AppInfoElementsAssociations&) = delete;

  // The storage of the document, made on first request; null for a null document.
  static AppInfoElementsAssociations* getGenericRepoLocalStorage(ADocument* document);

  // Null for an unknown name.
  GenericRepo* getRepoData(const AString& repoName) const;
  // Replaces the repository's contents (making it if needed); a repository already handed out stays the same.
  void setRepoData(const AString& repoName, crs::Map<AString, AString> repoData);
  void removeRepo(const AString& repoName);
  void registerUndoInfo(const GUIDvalue& undoInfoId);
  const std::vector<GUIDvalue>& getUndoInfoIds() const noexcept { return undoInfo_; }
  void requestWorkSharingProtectionOfSensitiveData() noexcept { protected_ = true; }
  bool isSensitiveDataProtected() const noexcept { return protected_; }

 private:
  std::map<AString, std::unique_ptr<GenericRepo>> repos_;
  std::vector<GUIDvalue> undoInfo_;
  bool protected_ = false;
};

// An ordered store of string keys and values that is its own cursor. The cursor stands on a key, not in the
// store, so removing its current key leaves it where it was: HasCurrent turns false and MoveNext goes on to
// the next key.
class GenericRepo : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(GenericRepo, AObject)

 public:
  GenericRepo() = default;
  GenericRepo(const GenericRepo&) = delete;
  GenericRepo& operator=(const GenericRepo&) = delete;

  int count() const noexcept { return static_cast<int>(entries_.size()); }
  GenericRepo* getGenericRepoIterator() noexcept { return this; }
  // False, and no change, when the key is there already.
  bool add(const AString& key, const AString& value);
  // True when the key was new.
  bool addOrUpdate(const AString& key, const AString& value);
  bool remove(const AString& key);
  // Writes the value into data when the key is there.
  bool find(const AString& key, AString* data) const;
  void replaceAll(const std::map<AString, AString>& entries);

  // Back to the first key.
  void reset() noexcept;
  // To the next key; false once past the last.
  bool moveNext();
  bool isDone() const noexcept;
  bool hasCurrent() const noexcept;
  // Empty without a current key.
  AString getKey() const;
  AString getValue() const;

 private:
  std::optional<AString> position() const;

  std::map<AString, AString> entries_;
  bool atStart_ = true;  // standing on whatever key is first now
  bool done_ = false;
  AString key_;
};

class IGenericRepoHelper : public ReferenceableClass, public InterfaceBase {
 public:
  ~IGenericRepoHelper() override = default;
  void mergeIntoSelf(ADocument* document, AppInfoElementsAssociations* centralData,
                     crs_impl::Set<ElementId> toDeleteFromOther) {
    mergeIntoSelf_(document, centralData, std::move(toDeleteFromOther));
  }
  void prepareForSaveToCentral(ADocument* document) { prepareForSaveToCentral_(document); }
  void saveToCentralSucceeded(ADocument* document) { saveToCentralSucceeded_(document); }
  void saveToCentralFailed(ADocument* document) { saveToCentralFailed_(document); }

 protected:
  IGenericRepoHelper() = default;
  virtual void mergeIntoSelf_(ADocument* document, AppInfoElementsAssociations* centralData,
                              crs_impl::Set<ElementId> toDeleteFromOther) = 0;
  virtual void prepareForSaveToCentral_(ADocument* document) = 0;
  virtual void saveToCentralSucceeded_(ADocument* document) = 0;
  virtual void saveToCentralFailed_(ADocument* document) = 0;
};

// The external client's partner in the model: its two callbacks, its update requests and the per-document
// temporary graphics overrides. One exists while a host keeps one alive.
class OrvanelClientManager : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(OrvanelClientManager, AObject)

 public:
  OrvanelClientManager();
  ~OrvanelClientManager() override;
  OrvanelClientManager(const OrvanelClientManager&) = delete;
  OrvanelClientManager& operator=(const OrvanelClientManager&) = delete;
  static OrvanelClientManager* getInstance() noexcept;

  void registerOrvanelClientCallback(Owner<IOrvanelClientCallback>& callback) { callback_.take(callback); }
  IOrvanelClientCallback* getOrvanelClientCallback() const noexcept { return callback_.get(); }
  void deregisterOrvnelClientCallback() { callback_.reset(); }
  void registerStorageHelper(Owner<IGenericRepoHelper>& helper) { helper_.take(helper); }
  void deregisterStorageHelper() { helper_.reset(); }

  void requestGraphicalUpdateForElements(ADocument* document, const crs_impl::Set<ElementId>& ids);
  void requestSchedulesUpdateAfterDocumentOpen(ADocument* document);
  void highlightReferences(ADocument* document, const OwnerArr<Pick>& references);
  void associationsRepoChanged(ADocument* document);
  bool hasAnyTemporaryGraphicsOverrides(const ADocument* document) const;
  bool hasTemporaryGraphicsOverrides(const ADocument* document, const ElementId id) const;
  void addTemporaryGraphicsOverrides(const ADocument* document, const crs_impl::Set<ElementId>& ids);
  void removeTemporaryGraphicsOverrides(const ADocument* document, const crs_impl::Set<ElementId>& ids);
  crs_impl::Set<ElementId> getTemporaryGraphicsOverrides(const ADocument* document) const;
  // The client's answer to requestChanges: the request for the element is settled, and the client's own name
  // for what it did is kept for the element, in place of an earlier one.
  void changesRequestForElementExecuted(const ADocument* document, const ElementId id, const AString changeType) const;
  // What the client last said it did to the element; empty when it never answered for it.
  AString getExecutedChangeType(const ADocument* document, ElementId id) const;

  // What the host asks of the client. Without a client callback the answers are false or empty.
  bool clientHasTemporaryGraphicsOverrides(ADocument* document, ElementId id);
  bool associateLocalElements(ADocument* document, const crs_impl::Set<ElementId>& first,
                              const crs_impl::Set<ElementId>& second);
  bool removeAssociations(ADocument* document, ElementId id);
  crs_impl::Set<ElementId> localCounterParts(ADocument* document, ElementId id);
  crs_impl::Set<ElementId> externalCounterParts(ADocument* document, ElementId id);
  // Asks the client to change the element; the request stays pending until the client reports it executed.
  void requestChanges(ADocument* document, ElementId id, const AString& changes);
  bool isChangeRequestPending(const ADocument* document, ElementId id) const;
  // The storage helper merges the central repositories, then the save to central runs around it.
  void mergeFromCentral(ADocument* document, AppInfoElementsAssociations* central,
                        const crs_impl::Set<ElementId>& toDeleteFromOther);
  void saveToCentral(ADocument* document, bool succeeds);

  // What was requested, by document: elements to redraw, schedules to update, highlighted elements, and
  // how often the association repository changed.
  crs_impl::Set<ElementId> getPendingGraphicalUpdates(const ADocument* document) const;
  bool isSchedulesUpdatePending(const ADocument* document) const;
  Arr<ElementId> getHighlightedElements(const ADocument* document) const;
  std::int32_t getAssociationsRepoChangeCount(const ADocument* document) const;

 private:
  struct DocumentState {
    crs_impl::Set<ElementId> graphicalUpdates;
    bool schedulesUpdate = false;
    Arr<ElementId> highlighted;
    std::int32_t repoChanges = 0;
    crs_impl::Set<ElementId> temporaryOverrides;
    crs_impl::Set<ElementId> pendingChanges;
    std::map<ElementId, AString> executedChanges;
  };
  DocumentState& of(const ADocument* document);
  const DocumentState* find(const ADocument* document) const;

  CallbackHolder<IOrvanelClientCallback> callback_;
  CallbackHolder<IGenericRepoHelper> helper_;
  mutable PerDocument<DocumentState> documents_;  // goes with each document
};

}  // namespace Norvale::Tessary::Native
