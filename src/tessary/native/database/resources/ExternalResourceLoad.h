// One load of an external resource: the context that says why and for whom it is loaded, the content that the
// server fills with what it found, and the load data that carries a pending request with both.
//
//   ExternalResourceLoadContext context(LoadOperationType::Explicit, nullptr, callingDocumentPath);
//   KeyBasedTreeEntriesLoadContent content;
//   server->loadResource(requestId, ExternalResourceTypes::KeynoteTable, reference, context, &content);
//   content.buildEntries();   // the table's entries, from what the server added
//
// Contexts, references and the updated data for worksharing are values that their holders copy. A content
// belongs to whoever asked for the load and is lent to the server for the call; load data owns its content.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tessary/native/database/model/GuidIds.h"
#include "tessary/native/database/model/KeyBasedTreeEntries.h"
#include "tessary/native/database/resources/ExternalResourceReference.h"
#include "tessary/native/database/worksharing/ModelPath.h"
#include "tessary/native/fundil/containers/Arr.h"

namespace Norvale::Tessary::Native {

struct LoadOperationType {
  enum Enum : std::int32_t { Automatic = 0, Explicit = 1 };
};
struct ExternalResourceLoadStatus {
  enum Enum : std::int32_t { Uninitialized = -1, Success = 0, ResourceAlreadyCurrent = 1, Failure = 2 };
};
struct LinkLoadResultType {
  enum Enum : std::int32_t { LinkLoaded = 0, LinkNotFound = 1, LinkOpenFailed = 2 };
};

// Why a resource is loaded: the operation, the reference loaded now (if any) and the path of the document
// that asked (if it has one).
class ExternalResourceLoadContext : public AObject {
  TESSARY_NATIVE_CLASS(ExternalResourceLoadContext, AObject)

 public:
  ExternalResourceLoadContext() = default;
  ExternalResourceLoadContext(LoadOperationType::Enum operation, const ExternalResourceReference* currentlyLoaded,
                              const ModelPath* callingDocumentPath);
  ExternalResourceLoadContext(const ExternalResourceLoadContext& other);
  ExternalResourceLoadContext& operator=(const ExternalResourceLoadContext&) = delete;
  ExternalResourceLoadContext* __cloneForAPIOnly() const { return new ExternalResourceLoadContext(*this); }

  LoadOperationType::Enum getLoadOperationType() const noexcept { return operation_; }
  // Copies, or empty.
  Owner<ExternalResourceReference> getCurrentlyLoadedReference() const;
  Owner<ModelPath> getCallingDocumentModelPath() const;
  bool callingDocumentHasModelPath() const noexcept { return callingPath_ != nullptr; }

 private:
  LoadOperationType::Enum operation_ = LoadOperationType::Automatic;
  std::unique_ptr<ExternalResourceReference> currentlyLoaded_;
  std::unique_ptr<ModelPath> callingPath_;
};

// What a load gave: a version and a status, and whatever a derived class collects.
class ExternalResourceLoadContent : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ExternalResourceLoadContent, AObject)

 public:
  ExternalResourceLoadContent() = default;
  ExternalResourceLoadContent& operator=(const ExternalResourceLoadContent&) = delete;

  const AString& getVersion() const noexcept { return version_; }
  void setVersion(const AString& version) { version_ = version; }
  ExternalResourceLoadStatus::Enum getLoadStatus() const noexcept { return status_; }
  void setLoadStatus(ExternalResourceLoadStatus::Enum status) noexcept { status_ = status; }
  bool isDownloaded() const noexcept { return downloaded_; }
  void setIsDownloaded(bool isDownloaded) noexcept { downloaded_ = isDownloaded; }
  // Takes over what other loaded: version, status, the downloaded flag and what the classes share.
  void sync(const ExternalResourceLoadContent& other);
  // A copy of the same class, with what it collected.
  virtual ExternalResourceLoadContent* duplicate() const { return new ExternalResourceLoadContent(*this); }

 protected:
  ExternalResourceLoadContent(const ExternalResourceLoadContent&) = default;
  // What a derived class takes over from a content of its own class.
  virtual void syncContent(const ExternalResourceLoadContent&) {}

 private:
  AString version_;
  ExternalResourceLoadStatus::Enum status_ = ExternalResourceLoadStatus::Uninitialized;
  bool downloaded_ = false;
};

class LinkLoadResult : public AObject {
  TESSARY_NATIVE_CLASS(LinkLoadResult, AObject)

 public:
  LinkLoadResult() = default;
  explicit LinkLoadResult(LinkLoadResultType::Enum type) : type_(type) {}
  LinkLoadResult* __cloneForAPIOnly() const { return new LinkLoadResult(*this); }
  LinkLoadResultType::Enum getLoadResult() const noexcept { return type_; }

 private:
  LinkLoadResultType::Enum type_ = LinkLoadResultType::LinkNotFound;
};

// The content of a linked model's load: where the server put the model, and how opening it went.
class LinkLoadContent : public ExternalResourceLoadContent {
  TESSARY_NATIVE_CLASS(LinkLoadContent, ExternalResourceLoadContent)

 public:
  LinkLoadContent() = default;
  // A copy of the path, or empty before the server set one.
  Owner<ModelPath> getLinkDataPath() const { return Owner<ModelPath>(path_ ? path_->duplicate() : nullptr); }
  void setLinkDataPath(const ModelPath* path);
  const LinkLoadResult* getLinkLoadResult() const noexcept { return result_.get(); }
  // The host's word on opening the model at the path.
  void setLinkLoadResult(const LinkLoadResult& result) { result_.reset(result.__cloneForAPIOnly()); }
  ExternalResourceLoadContent* duplicate() const override { return new LinkLoadContent(*this); }

 protected:
  LinkLoadContent(const LinkLoadContent& other);
  void syncContent(const ExternalResourceLoadContent& other) override;

 private:
  std::unique_ptr<ModelPath> path_;
  std::unique_ptr<LinkLoadResult> result_;
};

// The content of a keyed table's load: the server adds entries, the host builds the table from them.
class KeyBasedTreeEntriesLoadContent : public ExternalResourceLoadContent {
  TESSARY_NATIVE_CLASS(KeyBasedTreeEntriesLoadContent, ExternalResourceLoadContent)

 public:
  KeyBasedTreeEntriesLoadContent() = default;
  // Whether entry could be added now: it has a key that no added entry has, and the table is not built yet.
  bool canAddEntry(const KeyBasedTreeEntry& entry) const;
  // Adds a copy; otherwise records why not in the load results and returns false.
  bool addEntry(const KeyBasedTreeEntry& entry);
  // Builds the table from the added entries. An entry whose parent is missing is left out, with an error.
  void buildEntries();
  // The built table, or null before buildEntries.
  KeyBasedTreeEntries* getEntries() const noexcept { return entries_.get(); }
  // The entries refused or left out, in order.
  Arr<const KeyBasedTreeEntryError*> getLoadResults() const;
  // Forgets the entries, the table and the errors.
  void reset();
  static bool isEntriesBuilt(const KeyBasedTreeEntriesLoadContent& content) noexcept {
    return content.entries_ != nullptr;
  }
  ExternalResourceLoadContent* duplicate() const override { return new KeyBasedTreeEntriesLoadContent(*this); }

 protected:
  KeyBasedTreeEntriesLoadContent(const KeyBasedTreeEntriesLoadContent& other);
  void syncContent(const ExternalResourceLoadContent& other) override;

 private:
  std::vector<std::unique_ptr<KeyBasedTreeEntry>> added_;
  std::vector<KeyBasedTreeEntryError> errors_;
  std::shared_ptr<KeyBasedTreeEntries> entries_;  // shared with copies and synced contents
};

// A pending load: its id, what to load and why, and the content to fill, which it owns.
class ExternalResourceLoadData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ExternalResourceLoadData, AObject)

 public:
  ExternalResourceLoadData() = default;
  ExternalResourceLoadData(const GUIDvalue& requestId, ExternalResourceType type,
                           const ExternalResourceReference& reference, const ExternalResourceLoadContext& context,
                           Owner<ExternalResourceLoadContent>& content);
  // A load data of its own, with a copy of the content.
  ExternalResourceLoadData(const ExternalResourceLoadData& other);
  ExternalResourceLoadData& operator=(const ExternalResourceLoadData&) = delete;

  const GUIDvalue& getLoadRequestId() const noexcept { return requestId_; }
  ExternalResourceType getExternalResourceType() const noexcept { return type_; }
  const ExternalResourceReference& getExternalResourceReference() const noexcept { return reference_; }
  void setExternalResourceReference(const ExternalResourceReference& reference) { reference_ = reference; }
  const ExternalResourceLoadContext& getLoadContext() const noexcept { return context_; }
  // The content's status; Uninitialized while there is no content.
  ExternalResourceLoadStatus::Enum getLoadStatus() const noexcept;
  bool getErrorsReported() const noexcept { return errorsReported_; }
  void setErrorsReported(bool reported) noexcept { errorsReported_ = reported; }
  // Null until a content is given.
  ExternalResourceLoadContent* getLoadContentForWrite() const noexcept { return content_.get(); }

 private:
  GUIDvalue requestId_;
  ExternalResourceType type_;
  ExternalResourceReference reference_;
  ExternalResourceLoadContext context_;
  bool errorsReported_ = false;
  Owner<ExternalResourceLoadContent> content_;
};

// How a reference must change for worksharing: the reference to use instead, or why it can't be used.
class ExternalResourceReferenceUpdatedDataForWorksharing : public AObject {
  TESSARY_NATIVE_CLASS(ExternalResourceReferenceUpdatedDataForWorksharing, AObject)

 public:
  ExternalResourceReferenceUpdatedDataForWorksharing() = default;
  explicit ExternalResourceReferenceUpdatedDataForWorksharing(ExternalResourceReference updatedReference)
      : updated_(std::make_shared<const ExternalResourceReference>(std::move(updatedReference))) {}
  explicit ExternalResourceReferenceUpdatedDataForWorksharing(FailureDefinitionId failureId) : failure_(failureId) {}
  ExternalResourceReferenceUpdatedDataForWorksharing* __cloneForAPIOnly() const {
    return new ExternalResourceReferenceUpdatedDataForWorksharing(*this);
  }
  // Null when the data names a failure.
  const ExternalResourceReference* getUpdatedReference() const noexcept { return updated_.get(); }
  FailureDefinitionId getFailureId() const noexcept { return failure_; }

 private:
  std::shared_ptr<const ExternalResourceReference> updated_;  // immutable, so copies may share it
  FailureDefinitionId failure_;
};

}  // namespace Norvale::Tessary::Native
