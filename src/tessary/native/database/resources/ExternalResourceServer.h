// External resource servers and the service that holds them: native code finds, browses and loads resources
// kept outside the model through the servers added to the external resource service.
//
//   ExternalResourceServiceUtils::registerService();       // once, at start-up
//   service->addServer(server);                            // an add-in's server, through its bridge
//   Owner<ExternalResourceBrowserData> folder = ExternalResourceLoader::browse(doc, serverId, AString(L"/"),
//                                                                            ExternalResourceTypes::KeynoteTable);
//   KeyBasedTreeEntriesLoadContent keynotes;
//   ExternalResourceLoader::load(doc, ExternalResourceTypes::KeynoteTable, reference, LoadOperationType::Explicit,
//                                &keynotes);
//
// The interfaces follow the non-virtual-interface idiom: native code calls the public members, implementations
// override the members with a trailing underscore, in this order. Arguments passed by value belong to the
// server for the call; those passed by pointer or reference stay the caller's. Everything runs on the model's
// thread.
#pragma once

#include <vector>

#include "tessary/native/database/resources/ExternalResourceBrowse.h"
#include "tessary/native/database/resources/ExternalResourceLoad.h"
#include "tessary/native/database/services/ExternalService.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/containers/Set.h"

namespace Norvale::Tessary::Native {

class Element;

using ExternalResourceInformationMap = crs::Map<AString, AString>;

class IExternalResourceServer : public IExternalServer {
 public:
  bool supportsExternalResourceType(const ExternalResourceType& type) { return supportsExternalResourceType_(type); }
  void loadResource(GUIDvalue loadRequestId, ExternalResourceType resourceType,
                    ExternalResourceReference desiredResource, ExternalResourceLoadContext loadContext,
                    ExternalResourceLoadContent* loadResults) {
    loadResource_(loadRequestId, std::move(resourceType), std::move(desiredResource), std::move(loadContext),
                  loadResults);
  }
  bool isResourceWellFormed(ExternalResourceReference& extRef) { return isResourceWellFormed_(extRef); }
  AString getInSessionPath(ExternalResourceReference reference, AString originalDisplayPath) {
    return getInSessionPath_(std::move(reference), std::move(originalDisplayPath));
  }
  ResourceVersionStatus::Enum getResourceVersionStatus(ExternalResourceReference reference) {
    return getResourceVersionStatus_(std::move(reference));
  }
  bool areSameResources(ExternalResourceInformationMap reference1, ExternalResourceInformationMap reference2) {
    return areSameResources_(std::move(reference1), std::move(reference2));
  }
  void setupBrowserData(ExternalResourceBrowserData* browseData) { setupBrowserData_(browseData); }
  AString getIconPath() { return getIconPath_(); }
  AString getShortName() { return getShortName_(); }
  void getTypeSpecificServerOperations(ExternalResourceServerExtensions* extensions) {
    getTypeSpecificServerOperations_(extensions);
  }
  AString getInformationLink() { return getInformationLink_(); }

 protected:
  IExternalResourceServer() = default;

  virtual bool supportsExternalResourceType_(const ExternalResourceType& type) = 0;
  virtual void loadResource_(GUIDvalue loadRequestId, ExternalResourceType resourceType,
                             ExternalResourceReference desiredResource, ExternalResourceLoadContext loadContext,
                             ExternalResourceLoadContent* loadResults) = 0;
  virtual bool isResourceWellFormed_(ExternalResourceReference& extRef) = 0;
  virtual AString getInSessionPath_(ExternalResourceReference reference, AString originalDisplayPath) = 0;
  virtual ResourceVersionStatus::Enum getResourceVersionStatus_(ExternalResourceReference reference) = 0;
  virtual bool areSameResources_(ExternalResourceInformationMap reference1,
                                 ExternalResourceInformationMap reference2) = 0;
  virtual void setupBrowserData_(ExternalResourceBrowserData* browseData) = 0;
  virtual AString getIconPath_() = 0;
  virtual AString getShortName_() = 0;
  virtual void getTypeSpecificServerOperations_(ExternalResourceServerExtensions* extensions) = 0;
  virtual AString getInformationLink_() = 0;
};

// A server that also maps model paths to references, takes part in worksharing and can load in batches.
class IExternalResourceServerInternal : public IExternalResourceServer {
 public:
  bool canHandleModelPath(ModelPath modelPath, ExternalResourceType resourceType, bool isForFileOpen) {
    return canHandleModelPath_(std::move(modelPath), resourceType, isForFileOpen);
  }
  ExternalResourceReference getExternalResourceReferenceFromModelPath(ModelPath modelPath,
                                                                      ExternalResourceType resourceType) {
    return getExternalResourceReferenceFromModelPath_(std::move(modelPath), resourceType);
  }
  AString getFullPathFromJournalPath(AString displayPath) {
    return getFullPathFromJournalPath_(std::move(displayPath));
  }
  bool resourceNeedsUpdateForWorksharing(ExternalResourceReference resource) {
    return resourceNeedsUpdateForWorksharing_(std::move(resource));
  }
  ExternalResourceReferenceUpdatedDataForWorksharing getUpdatedResourceDataForWorksharing(
      ExternalResourceReference resource) {
    return getUpdatedResourceDataForWorksharing_(std::move(resource));
  }
  bool isHiddenInUI() { return isHiddenInUI_(); }
  AString getCacheRoot() { return getCacheRoot_(); }
  void preProcessResources(const OwnerArr<ExternalResourceLoadData>& loadData) { preProcessResources_(loadData); }
  bool supportBatchLoad() { return supportBatchLoad_(); }
  bool hasCustomServerNameForSessionPath() { return hasCustomServerNameForSessionPath_(); }
  bool rootBelongsToServer(AString rootName) { return rootBelongsToServer_(std::move(rootName)); }

 protected:
  IExternalResourceServerInternal() = default;

  virtual bool canHandleModelPath_(ModelPath modelPath, ExternalResourceType resourceType, bool isForFileOpen) = 0;
  virtual ExternalResourceReference getExternalResourceReferenceFromModelPath_(ModelPath modelPath,
                                                                               ExternalResourceType resourceType) = 0;
  virtual AString getFullPathFromJournalPath_(AString displayPath) = 0;
  virtual bool resourceNeedsUpdateForWorksharing_(ExternalResourceReference resource) = 0;
  virtual ExternalResourceReferenceUpdatedDataForWorksharing getUpdatedResourceDataForWorksharing_(
      ExternalResourceReference resource) = 0;
  virtual bool isHiddenInUI_() = 0;
  virtual AString getCacheRoot_() = 0;
  virtual void preProcessResources_(const OwnerArr<ExternalResourceLoadData>& loadData) = 0;
  virtual bool supportBatchLoad_() = 0;
  virtual bool hasCustomServerNameForSessionPath_() = 0;
  virtual bool rootBelongsToServer_(AString rootName) = 0;
};

// The external resource service: a multi-server service whose servers are resource servers.
class ExternalResourceServiceUtils {
 public:
  static constexpr GUIDvalue serviceGuid{0x3f0c9b2e, 0x7a41, 0x4c55, {0x8e, 0x19, 0x20, 0x6d, 0xb4, 0x71, 0x0a, 0x93}};

  // Registers the service once; later calls change nothing.
  static void registerService();
  // The registered service, or null before registerService.
  static ExternalService* getService();
  // Every server added, in the order added; empty before registerService.
  static Arr<IExternalResourceServer*> getServers();
  // Those of them that support the type.
  static Arr<IExternalResourceServer*> getServersByType(ExternalResourceType type);
  // The server added with that id, or null.
  static IExternalResourceServer* findServer(const GUIDvalue& serverId);
  // The ids of every server added, in the order added.
  static std::vector<GUIDvalue> serverIds();
};

// What a reference's server supports; false when the server is not added.
class ExternalResourceServerUtils {
 public:
  // A short name is valid when it is not empty and no other added server has it; the server's own name is.
  static bool isValidShortName(GUIDvalue serverId, const AString& serverName);
  static bool serverSupportsKeynotes(const ExternalResourceReference& extRef);
  static bool serverSupportsAssemblyCodeData(const ExternalResourceReference& extRef);
  static bool serverSupportsTessaryLinks(const ExternalResourceReference& extRef);
  static bool serverSupportsCADLinks(const ExternalResourceReference& extRef);
  static bool serverSupportsIFCLinks(const ExternalResourceReference& extRef);
};

class ExternalResourceUtils {
 public:
  // The ids of the document's elements that refer to a resource (of the type).
  static crs_impl::Set<ElementId> getAllExternalResourceReferences(ADocument* document,
                                                                   ExternalResourceType resourceType);
  static crs_impl::Set<ElementId> getAllExternalResourceReferences(ADocument* document);
  // Whether the reference is one to a cloud model; if so and a path is given, the path becomes the model's.
  static bool isCloudLink(const ExternalResourceReference& pRef, ModelPath* modelPath);
  // The same for the element's linked-model reference.
  static bool isCloudLink(const Element* element, ModelPath* modelPath);
  // Whether the element's linked model comes from a server that the host does not ship.
  static bool isLowTrustLink(const Element* element);
  // Links to models stay visible when their source is missing; tables do not.
  static bool isTypeVisibleIfSourceNotFound(ExternalResourceType resourceType);
};

// The external resource framework's debug switches and diagnostic outputs.
class ExternalResourceReferenceDebugModes {
 public:
  enum Mode {
    NorvaleDriveLogger,
    TessaryNeedsUpdate,
    NorvaleDriveNeedsUpdate,
    NoPermanentIdForDockhaven,
    VersionFromDockhaven,
    ModeCount
  };
  static bool allowNorvaleDriveLogger() noexcept { return isSet(NorvaleDriveLogger); }
  static bool throwTessaryNeedsUpdateException() noexcept { return isSet(TessaryNeedsUpdate); }
  static bool throwNorvaleDriveNeedsUpdateException() noexcept { return isSet(NorvaleDriveNeedsUpdate); }
  static bool forceNoPermanentIdForDockhaven() noexcept { return isSet(NoPermanentIdForDockhaven); }
  static bool useVersionFromDockhaven() noexcept { return isSet(VersionFromDockhaven); }
  // Set by the host; returns the previous setting.
  static bool set(Mode mode, bool on) noexcept;
  static bool isSet(Mode mode) noexcept;

  // A debug warning with the message, owner tag and date tag as given.
  static void postDebugWarnMessage(const AString& message, const AString& owner, const AString& date);
  // Writes the message to each output asked for: the screen (standard output), the standard file (standard
  // error) and the journal; timeStamp puts the time of day in front.
  static void dumpMessage(const AString& message, bool bOutputToScreen, bool bOutputToStdFile, bool bOutputToJournal,
                          bool timeStamp);
};

// The host's side of loading: it asks the servers of the external resource service. An unknown server id
// raises ArgumentException and changes nothing.
class ExternalResourceLoader {
 public:
  // A new browser data for the folder, filled by the server.
  static Owner<ExternalResourceBrowserData> browse(ADocument* document, const GUIDvalue& serverId,
                                                   const AString& folderPath, ExternalResourceType type);
  // Asks the reference's server to load it into content (which may be null) and returns the content's status.
  // ArgumentException as well for a server that does not support the type.
  static ExternalResourceLoadStatus::Enum load(ADocument* document, ExternalResourceType type,
                                               const ExternalResourceReference& reference,
                                               LoadOperationType::Enum operation, ExternalResourceLoadContent* content);
  // Loads a keyed table and builds its entries.
  static Owner<KeyBasedTreeEntriesLoadContent> loadKeyBasedTreeEntries(ADocument* document, ExternalResourceType type,
                                                                       const ExternalResourceReference& reference);
  // Loads every pending load data; a server that loads in batches first sees all of its own.
  static void loadAll(ADocument* document, const OwnerArr<ExternalResourceLoadData>& loadData);
  // The operations the server installs for its resource types.
  static Owner<ExternalResourceServerExtensions> getServerExtensions(const GUIDvalue& serverId);

 private:
  static IExternalResourceServer& requireServer(const GUIDvalue& serverId);
};

}  // namespace Norvale::Tessary::Native
