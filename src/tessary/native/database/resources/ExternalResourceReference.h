// The name of one resource kept outside the model: the server that serves it, what that server needs to find it
// (the reference information, which only the server reads), a version and the path the session knows it by.
//
//   crs::Map<AString, AString> info;
//   info[AString(L"Path")] = AString(L"/standards/keynotes.txt");
//   ExternalResourceReference keynotes(serverId, info, AString(L"3"), AString(L"keynotes.txt"));
//
// A reference is a value: holders copy it, and a copy changes nothing that another holder stored. A reference
// asks its server (through the external resource service) whatever only the server can answer.
#pragma once

#include <cstdint>
#include <utility>

#include "tessary/native/database/model/GuidIds.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

class ADocument;
class ModelPath;

using ExternalResourceInformation = crs::Map<AString, AString>;

struct ResourceVersionStatus {
  enum Enum : std::int32_t { Current = 0, OutOfDate = 1, Unknown = 2 };
};
// How a local path given for a new reference is to be kept.
struct PathType {
  enum Enum : std::int32_t { Relative = 0, Absolute = 1, Server = 2, Cloud = 3 };
};

// The standard keys of reference information.
extern const AString String_ExternalResourcePath;
extern const AString String_ExternalResourcePathType;
extern const AString String_ExternalResourceAbsolutePath;
extern const AString String_ExternalResourceModelIdentity;

// The kinds of resource that the host knows, and the servers it brings along itself.
struct ExternalResourceTypes {
  static const ExternalResourceType KeynoteTable;
  static const ExternalResourceType AssemblyCodeTable;
  static const ExternalResourceType TessaryLink;
  static const ExternalResourceType CADLink;
  static const ExternalResourceType IFCLink;
  // The servers of local files and of cloud models; no add-in can take their ids.
  static const GUIDvalue LocalServerId;
  static const GUIDvalue CloudServerId;
};

class ExternalResourceReference : public AObject {
  TESSARY_NATIVE_CLASS(ExternalResourceReference, AObject)

 public:
  ExternalResourceReference() = default;
  ExternalResourceReference(const GUIDvalue& serverId, const ExternalResourceInformation& referenceInformation,
                            AString version, AString inSessionPath)
      : serverId_(serverId),
        information_(referenceInformation),
        version_(std::move(version)),
        inSessionPath_(std::move(inSessionPath)) {}
  ExternalResourceReference(const ExternalResourceReference&) = default;
  ExternalResourceReference& operator=(const ExternalResourceReference&) = default;
  ExternalResourceReference* __cloneForAPIOnly() const { return new ExternalResourceReference(*this); }

  const GUIDvalue& getServerId() const noexcept { return serverId_; }
  const ExternalResourceInformation& getReferenceInformation() const noexcept { return information_; }
  const AString& getVersion() const noexcept { return version_; }
  void setVersion(const AString& version) { version_ = version; }
  const AString& getInSessionPath() const noexcept { return inSessionPath_; }
  void setInSessionPath(const AString& path) { inSessionPath_ = path; }

  // Whether the reference's server is added, supports the type and finds the reference well formed.
  bool isValidReference(ExternalResourceType type) const;
  // What the server says of the resource's version; Unknown when the server is not added.
  ResourceVersionStatus::Enum getResourceVersionStatus() const;
  // The last part of the in-session path (or of the information's path when the session knows none).
  AString getResourceShortDisplayNameForAPI() const;
  bool hasValidDisplayPath() const noexcept { return !getResourceShortDisplayNameForAPI().empty(); }

  // A reference to a file for the local server; empty for an empty path or a cloud path.
  static Owner<ExternalResourceReference> createLocalResource(ADocument* doc, ExternalResourceType resourceType,
                                                              const ModelPath& path, PathType::Enum pathType);
  // A reference to a cloud model for the cloud server; empty for any path that is not a cloud path.
  static Owner<ExternalResourceReference> createFromCloudPath(const ModelPath& path);

 private:
  GUIDvalue serverId_;
  ExternalResourceInformation information_;
  AString version_;
  AString inSessionPath_;
};

}  // namespace Norvale::Tessary::Native
