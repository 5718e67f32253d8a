// What a server shows of one folder when the user browses it, and the operations a server offers for the
// kinds of resource it serves.
//
//   ExternalResourceBrowserData data(document, serverId, AString(L"/standards"), ExternalResourceMatchOptions(type));
//   server->setupBrowserData(&data);   // the server adds resources and sub-folders
//   data.getResources();               // one reference for each resource added
//
// Browser data and server extensions belong to the host, which lends them to the server for one call. Sub-folders
// and match options are values.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tessary/native/database/model/GuidIds.h"
#include "tessary/native/database/model/WorksharingFamily.h"
#include "tessary/native/database/resources/ExternalResourceReference.h"
#include "tessary/native/fundil/containers/Arr.h"

namespace Norvale::Tessary::Native {

class ExternalResourceSubFolder : public AObject {
  TESSARY_NATIVE_CLASS(ExternalResourceSubFolder, AObject)

 public:
  ExternalResourceSubFolder() = default;
  ExternalResourceSubFolder(AString folderName, AString iconPath)
      : folderName_(std::move(folderName)), iconPath_(std::move(iconPath)) {}
  ExternalResourceSubFolder* __cloneForAPIOnly() const { return new ExternalResourceSubFolder(*this); }
  const AString& getFolderName() const noexcept { return folderName_; }
  void setFolderName(const AString& name) { folderName_ = name; }
  const AString& getIconPath() const noexcept { return iconPath_; }
  void setIconPath(const AString& path) { iconPath_ = path; }

 private:
  AString folderName_;
  AString iconPath_;
};

// How a browse of a server's folder ended.
struct ExternalResourceUIBrowseResultType {
  enum Enum : std::int32_t { Success = 0, FolderNotFound = 1, ResourceNotFound = 2 };
};

// The kind of resource a browse looks for.
class ExternalResourceMatchOptions : public AObject {
  TESSARY_NATIVE_CLASS(ExternalResourceMatchOptions, AObject)

 public:
  ExternalResourceMatchOptions() = default;
  explicit ExternalResourceMatchOptions(ExternalResourceType resourceType) : type_(resourceType) {}
  ExternalResourceMatchOptions* __cloneForAPIOnly() const { return new ExternalResourceMatchOptions(*this); }
  ExternalResourceType getResourceType() const noexcept { return type_; }

 private:
  ExternalResourceType type_;
};

class ExternalResourceBrowserData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ExternalResourceBrowserData, AObject)

 public:
  ExternalResourceBrowserData();
  ExternalResourceBrowserData(ADocument* document, const GUIDvalue& serverId, AString folderPath,
                              const ExternalResourceMatchOptions& matchOptions);
  ~ExternalResourceBrowserData() override;
  ExternalResourceBrowserData(const ExternalResourceBrowserData&) = delete;
  ExternalResourceBrowserData& operator=(const ExternalResourceBrowserData&) = delete;

  const GUIDvalue& getServerId() const noexcept { return serverId_; }
  const AString& getFolderPath() const noexcept { return folderPath_; }
  const ExternalResourceMatchOptions& getMatchOptions() const noexcept { return options_; }

  // Each adds a reference to the resource of that name in the folder, for this data's server. A name that is
  // not valid, or taken by a resource or sub-folder added before, raises ArgumentException and adds nothing.
  void addResource(const AString& resourceName, const AString& version,
                   const ExternalResourceInformation& referenceInformation);
  void addResource(const AString& resourceName, const AString& version);
  void addResource(const AString& resourceName, const ExternalResourceInformation& referenceInformation);
  void addResource(const AString& resourceName);
  // The same rules for sub-folders.
  void addSubFolder(const AString& folderName, const AString& iconPath);
  void addSubFolder(const AString& folderName);

  // In the order added; the pointers stay valid while nothing more is added.
  Arr<const ExternalResourceReference*> getResources() const;
  Arr<const ExternalResourceSubFolder*> getSubFoldersData() const;
  // A name is valid when it is not empty, is not "." or "..", and has no path separator.
  static bool isValidResourceName(const AString& resourceName);
  static bool isValidFolderName(const AString& folderName) { return isValidResourceName(folderName); }

  // The path of the document that browses, if it has one (a saved document); none once it is closed.
  Owner<ModelPath> getCallingDocumentModelPath() const;
  bool callingDocumentHasModelPath() const;

 private:
  void addChecked(const AString& name, const AString& version, const ExternalResourceInformation& information);
  void requireFreeName(const AString& name) const;

  WeakPointer<ADocument> document_;  // the data may outlive the document
  GUIDvalue serverId_;
  AString folderPath_;
  ExternalResourceMatchOptions options_;
  std::vector<ExternalResourceReference> resources_;
  std::vector<ExternalResourceSubFolder> subFolders_;
};

// The type-specific operations of a server, which it installs on the operations kept here.
class ExternalResourceServerExtensions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ExternalResourceServerExtensions, AObject)

 public:
  ExternalResourceServerExtensions() = default;
  ExternalResourceServerExtensions(const ExternalResourceServerExtensions&) = delete;
  ExternalResourceServerExtensions& operator=(const ExternalResourceServerExtensions&) = delete;

  // Operations that live inside the extensions and die with them.
  TessaryLinkOperations* getTessaryLinkOperations() noexcept { return &tessaryLinks_; }
  CADLinkOperations* getCADLinkOperations() noexcept { return &cadLinks_; }

 private:
  TessaryLinkOperations tessaryLinks_;
  CADLinkOperations cadLinks_;
};

}  // namespace Norvale::Tessary::Native
