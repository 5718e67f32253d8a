#pragma once
// External files that elements of a document refer to, and the transmission data kept beside a model file.
//
//   ExternalFileUtils::addExternalFileReference(document, ImportFileData(linkId, ExternalFileReferenceType::CADLink,
//                                                                        FilePath(AString(L"site.dwg")),
//                                                                        PathType::Relative));
//   Owner<ImportFileData> reference = ExternalFileUtils::getExternalFileReference(document, linkId);
//
//   TransmissionData data;
//   data.setDesiredReferenceData(linkId, FilePath(AString(L"moved/site.dwg")), PathType::Relative, true);
//   TransmissionData::writeTransmissionData(FilePath(AString(L"tower.tsy")), &data);
//
// Everything handed out is a new object that the caller owns; changing it changes no file and no document.
// Transmission data is stored per model path name, for the life of the process. Threading: the model's thread.

#include <cstdint>
#include <map>
#include <optional>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/WorksharingFamily.h"
#include "tessary/native/database/resources/ExternalResourceReference.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/containers/Set.h"

namespace Norvale::Tessary::Native {

struct LinkedFileStatus {
  enum Enum : std::int32_t {
    Loaded = 0,
    NotFound = 1,
    Unloaded = 2,
    Invalid = 3,
    LocallyUnloaded = 4,
    InClosedWorkset = 5,
    Imported = 6,
  };
};

struct ExternalFileReferenceType {
  enum Enum : std::int32_t {
    None = 0,
    TessaryLink = 1,
    CADLink = 2,
    DWFMarkup = 3,
    KeynoteTable = 4,
    Decal = 5,
    Material = 6,
    AssemblyCodeTable = 7,
    SystemsAnalysisReport = 12,
  };
};

// A new model path of the same class as path, naming the same place.
Owner<ModelPath> copyModelPath(const ModelPath& path);

// One external file that an element refers to.
class ImportFileData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ImportFileData, AObject)

 public:
  ImportFileData() = default;
  // The absolute path is the path itself unless one is given.
  ImportFileData(ElementId referencingId, ExternalFileReferenceType::Enum type, const ModelPath& path,
                 PathType::Enum pathType, LinkedFileStatus::Enum status = LinkedFileStatus::Loaded,
                 const ModelPath* absolutePath = nullptr);
  ImportFileData(const ImportFileData& other);
  ImportFileData& operator=(const ImportFileData& other);

  PathType::Enum getPathType() const noexcept { return pathType_; }
  ExternalFileReferenceType::Enum getExternalFileReferenceType() const noexcept { return type_; }
  // New paths, empty when the reference has none.
  Owner<ModelPath> getPath() const;
  Owner<ModelPath> getAbsolutePath() const;
  LinkedFileStatus::Enum getLinkedFileStatus() const noexcept { return status_; }
  ElementId getReferencingId() const noexcept { return referencingId_; }
  // Server paths are for linked models only.
  bool isValidPathTypeForExternalFileReference(PathType::Enum pathType) const noexcept;
  // Whether the data names a referring element and a path.
  static bool isValidExternalFileReference(const ImportFileData* data) noexcept;

 private:
  ElementId referencingId_;
  ExternalFileReferenceType::Enum type_ = ExternalFileReferenceType::None;
  Owner<ModelPath> path_;
  Owner<ModelPath> absolutePath_;
  PathType::Enum pathType_ = PathType::Absolute;
  LinkedFileStatus::Enum status_ = LinkedFileStatus::Invalid;
};

class ExternalFileUtils {
 public:
  ExternalFileUtils() = delete;

  // For the host: records that the data's referring element of the document refers to an external file.
  static void addExternalFileReference(ADocument* document, const ImportFileData& data);
  static bool isExternalFileReference(ADocument* document, ElementId elemId);
  // A copy of the element's reference; empty for an element that refers to no file.
  static Owner<ImportFileData> getExternalFileReference(ADocument* document, ElementId elemId);
  static crs_impl::Set<ElementId> getAllExternalFileReferences(ADocument* document);
  // The folder for temporary files that belong to the named file, inside the temporary folder. The name must be
  // a plain file name: ArgumentException for an empty name, "." or "..", or one with a separator, a drive or a NUL.
  static AString getFileBasedTempFolder(AString filename);
  // The folder of the document's file; empty for a document never saved.
  static AString getBaseForRelativePathFromDocument(ADocument* document);
  // For the host: where temporary folders are made; the system's temporary folder until set.
  static void setTempFolder(AString folder);
};

// Which external files a model refers to, which it should use on its next load, and whether it was transmitted.
class TransmissionData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(TransmissionData, AObject)

 public:
  TransmissionData() = default;
  TransmissionData(const TransmissionData&) = default;
  TransmissionData& operator=(const TransmissionData&) = default;

  bool getIsTransmitted() const noexcept { return isTransmitted_; }
  void setIsTransmitted(bool isTransmitted) noexcept { isTransmitted_ = isTransmitted; }
  AString getUserData() const { return userData_; }
  void setUserData(AString userData) { userData_ = std::move(userData); }
  // How often this data was written for its model: 0 until first written.
  std::int32_t getVersion() const noexcept { return version_; }

  crs_impl::Set<ElementId> getAllExternalFileReferenceIds() const;
  // Copies; empty for an id the data doesn't hold (or, for the desired data, holds no wish for).
  Owner<ImportFileData> getLastSavedReferenceData(ElementId elemId) const;
  Owner<ImportFileData> getDesiredReferenceData(ElementId elemId) const;
  // ArgumentException for an id the data doesn't hold.
  void setDesiredReferenceData(ElementId elemId, const ModelPath& path, PathType::Enum pathType, bool shouldLoad);
  // For the host: the reference as the model was last saved with it.
  void setLastSavedReferenceData(const ImportFileData& data);

  // A copy of what was last written for the path; empty when nothing was.
  static Owner<TransmissionData> readTransmissionData(const ModelPath& path);
  // Stores a copy for the path. ArgumentException for null data.
  static void writeTransmissionData(const ModelPath& path, const TransmissionData* data);
  static bool isDocumentTransmitted(const ModelPath& filePath);
  // Marks the stored data of the path as not transmitted; false when nothing is stored for it.
  static bool documentIsNotTransmitted(const ModelPath& filePath);

 private:
  struct Reference {
    ImportFileData lastSaved;
    std::optional<ImportFileData> desired;
  };
  std::map<ElementId, Reference> references_;
  bool isTransmitted_ = false;
  AString userData_;
  std::int32_t version_ = 0;
};

}  // namespace Norvale::Tessary::Native
