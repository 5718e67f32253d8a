/*
 * Keeps two in-memory stores: the external file references of each open document, keyed by element
 * id, and transmission data, keyed by a model path's user-visible text. Hosts fill the first
 * through ExternalFileUtils, and its queries look entries up and hand out copies. Transmission
 * data is read as a copy, changed by the caller and takes effect for later readers once written
 * back. The transmission store and the temporary folder setting each have their own lock; the
 * document references have none and rely on being used from the model's thread.
 */
#include "tessary/native/database/resources/ExternalFileReference.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>

#include "tessary/native/database/model/PerDocument.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Native {

Owner<ModelPath> copyModelPath(const ModelPath& path) { return Owner<ModelPath>(path.duplicate()); }

namespace {

// A default-constructed ImportFileData holds no paths, so copying has to pass emptiness on;
// copyModelPath would dereference an empty owner.
Owner<ModelPath> copyIfAny(const Owner<ModelPath>& path) { return path ? copyModelPath(*path) : Owner<ModelPath>(); }

}  // namespace

// Both paths are duplicated, so the caller may destroy its own afterwards. With no absolute path
// given, a path of "site.dwg" is stored twice, as two separate objects. Nothing is validated here;
// isValidExternalFileReference is the check for that.
ImportFileData::ImportFileData(ElementId referencingId, ExternalFileReferenceType::Enum type, const ModelPath& path,
                               PathType::Enum pathType, LinkedFileStatus::Enum status, const ModelPath* absolutePath)
    : referencingId_(referencingId),
      type_(type),
      path_(copyModelPath(path)),
      absolutePath_(copyModelPath(absolutePath ? *absolutePath : path)),
      pathType_(pathType),
      status_(status) {}

ImportFileData::ImportFileData(const ImportFileData& other)
    : AObject(other),
      ReferenceableClass(other),
      referencingId_(other.referencingId_),
      type_(other.type_),
      path_(copyIfAny(other.path_)),
      absolutePath_(copyIfAny(other.absolutePath_)),
      pathType_(other.pathType_),
      status_(other.status_) {}

ImportFileData& ImportFileData::operator=(const ImportFileData& other) {
  if (this == &other) return *this;
  referencingId_ = other.referencingId_;
  type_ = other.type_;
  path_ = copyIfAny(other.path_);
  absolutePath_ = copyIfAny(other.absolutePath_);
  pathType_ = other.pathType_;
  status_ = other.status_;
  return *this;
}

Owner<ModelPath> ImportFileData::getPath() const { return copyIfAny(path_); }
Owner<ModelPath> ImportFileData::getAbsolutePath() const { return copyIfAny(absolutePath_); }

// The answer depends on this object's own reference type: Server passes for a TessaryLink and
// fails for a CADLink. The final return covers values outside the handled cases.
bool ImportFileData::isValidPathTypeForExternalFileReference(PathType::Enum pathType) const noexcept {
  switch (pathType) {
    case PathType::Relative:
    case PathType::Absolute:
      return true;
    case PathType::Server:
      return type_ == ExternalFileReferenceType::TessaryLink;
    case PathType::Cloud:
      return false;  // a cloud resource is reached through its reference, not through a file path
  }
  return false;
}

// The order of the tests matters: null data and an absent path are ruled out before either is
// dereferenced. A default-constructed object fails because it has no path.
bool ImportFileData::isValidExternalFileReference(const ImportFileData* data) noexcept {
  return data && data->referencingId_.isValid() && data->path_ && data->path_->getUserVisiblePath().size() > 0;
}

namespace {

PerDocument<std::map<ElementId, ImportFileData>>& referencesOfDocuments() {
  static auto* const all = new PerDocument<std::map<ElementId, ImportFileData>>;  // outlives static objects
  return *all;
}

// The result points into the stored map, so callers copy it before handing it out. Looking up with
// find creates no table for a document that has none.
const ImportFileData* findReference(ADocument* document, ElementId elemId) {
  requireDocument(document);
  auto* references = referencesOfDocuments().find(document);
  if (!references) return nullptr;
  auto found = references->find(elemId);
  return found == references->end() ? nullptr : &found->second;
}

Platform::ForkSafeMutex s_tempFolderLock;
AString& tempFolder() {
  static auto* const folder = new AString;  // empty: the system's
  return *folder;
}

// A plain file name: one component, not "." or "..", no separator of any platform, no drive and no NUL.
bool isPlainFileName(std::wstring_view name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  // The explicit length of 4 counts slash, backslash, colon and NUL. Without it the view would end
  // at the NUL and names containing one would pass.
  return name.find_first_of(std::wstring_view(L"/\\:\0", 4)) == std::wstring_view::npos;
}

// The lock guards the whole map, and every access below takes it first. Paths of different classes
// with the same user-visible text share one entry.
struct StoredTransmissionData {
  Platform::ForkSafeMutex lock;
  std::map<AString, TransmissionData> byPath;
};
StoredTransmissionData& stored() {
  static auto* const all = new StoredTransmissionData;  // outlives static objects that use it at exit
  return *all;
}

}  // namespace

// The key is the data's own referencing id, so adding a second reference for the same element
// replaces the first.
void ExternalFileUtils::addExternalFileReference(ADocument* document, const ImportFileData& data) {
  requireDocument(document);
  referencesOfDocuments().getOrCreate(document).insert_or_assign(data.getReferencingId(), data);
}

bool ExternalFileUtils::isExternalFileReference(ADocument* document, ElementId elemId) {
  return findReference(document, elemId) != nullptr;
}

Owner<ImportFileData> ExternalFileUtils::getExternalFileReference(ADocument* document, ElementId elemId) {
  const ImportFileData* reference = findReference(document, elemId);
  return reference ? Owner<ImportFileData>(new ImportFileData(*reference)) : Owner<ImportFileData>();
}

crs_impl::Set<ElementId> ExternalFileUtils::getAllExternalFileReferences(ADocument* document) {
  requireDocument(document);
  crs_impl::Set<ElementId> ids;
  if (auto* references = referencesOfDocuments().find(document))
    for (const auto& entry : *references) ids.insert(entry.first);
  return ids;
}

AString ExternalFileUtils::getFileBasedTempFolder(AString filename) {
  // This must come before the join: appending an absolute path with the / operator would discard
  // the root, and ".." would climb out of it.
  if (!isPlainFileName(filename.view()))
    throw ArgumentException(here(), "The file name must be a plain name, without folders, \".\" or \"..\".");
  // Declared outside the block so that the lock covers only reading the setting; the join works on
  // this local copy.
  std::filesystem::path root;
  {
    std::lock_guard guard(s_tempFolderLock);
    root =
        tempFolder().size() > 0 ? std::filesystem::path(tempFolder().view()) : std::filesystem::temp_directory_path();
  }
  // Only the path is composed, and no folder is created on disk. With the folder set to "/tmp/x",
  // the name "tower.tsy" gives "/tmp/x/tower.tsy".
  return AString((root / std::filesystem::path(filename.view())).wstring());
}

// Works on the text of the path name alone: "/models/tower.tsy" gives "/models", and a bare
// "tower.tsy" gives an empty string.
AString ExternalFileUtils::getBaseForRelativePathFromDocument(ADocument* document) {
  requireDocument(document);
  if (document->getPathName().size() == 0) return AString();
  return AString(std::filesystem::path(document->getPathName().view()).parent_path().wstring());
}

// Affects later calls only; passing an empty string goes back to the system's folder.
void ExternalFileUtils::setTempFolder(AString folder) {
  std::lock_guard guard(s_tempFolderLock);
  tempFolder() = std::move(folder);
}

crs_impl::Set<ElementId> TransmissionData::getAllExternalFileReferenceIds() const {
  crs_impl::Set<ElementId> ids;
  for (const auto& entry : references_) ids.insert(entry.first);
  return ids;
}

Owner<ImportFileData> TransmissionData::getLastSavedReferenceData(ElementId elemId) const {
  auto found = references_.find(elemId);
  return found == references_.end() ? Owner<ImportFileData>()
                                    : Owner<ImportFileData>(new ImportFileData(found->second.lastSaved));
}

Owner<ImportFileData> TransmissionData::getDesiredReferenceData(ElementId elemId) const {
  auto found = references_.find(elemId);
  if (found == references_.end() || !found->second.desired) return Owner<ImportFileData>();
  return Owner<ImportFileData>(new ImportFileData(*found->second.desired));
}

// The type is carried over from the last saved reference, and shouldLoad becomes the status Loaded
// or Unloaded. No absolute path is passed, so it becomes a copy of path. A repeated call replaces
// the earlier wish and leaves lastSaved alone.
void TransmissionData::setDesiredReferenceData(ElementId elemId, const ModelPath& path, PathType::Enum pathType,
                                               bool shouldLoad) {
  auto found = references_.find(elemId);
  if (found == references_.end())
    throw ArgumentException(here(), "The transmission data holds no external file reference with that id.");
  const ImportFileData& saved = found->second.lastSaved;
  found->second.desired.emplace(elemId, saved.getExternalFileReferenceType(), path, pathType,
                                shouldLoad ? LinkedFileStatus::Loaded : LinkedFileStatus::Unloaded);
}

void TransmissionData::setLastSavedReferenceData(const ImportFileData& data) {
  // Saving a reference also clears any desired data held for that id.
  references_.insert_or_assign(data.getReferencingId(), Reference{data, std::nullopt});
}

Owner<TransmissionData> TransmissionData::readTransmissionData(const ModelPath& path) {
  auto& all = stored();
  std::lock_guard guard(all.lock);
  auto found = all.byPath.find(path.getUserVisiblePath());
  // The copy is built before the guard releases the lock, so a concurrent write can't change the
  // entry midway.
  return found == all.byPath.end() ? Owner<TransmissionData>()
                                   : Owner<TransmissionData>(new TransmissionData(found->second));
}

void TransmissionData::writeTransmissionData(const ModelPath& path, const TransmissionData* data) {
  if (!data) throw ArgumentException(here(), "The transmission data is null.");
  auto& all = stored();
  std::lock_guard guard(all.lock);
  auto found = all.byPath.find(path.getUserVisiblePath());
  // Must be read before insert_or_assign overwrites the entry. The count follows the store, not
  // the caller's object: a first write gives 1 and a third gives 3, whatever version data carries.
  const std::int32_t version = found == all.byPath.end() ? 1 : found->second.version_ + 1;
  TransmissionData& kept = all.byPath.insert_or_assign(path.getUserVisiblePath(), *data).first->second;
  kept.version_ = version;
}

// False means either that nothing is stored for the path or that the stored flag is off.
bool TransmissionData::isDocumentTransmitted(const ModelPath& filePath) {
  auto& all = stored();
  std::lock_guard guard(all.lock);
  auto found = all.byPath.find(filePath.getUserVisiblePath());
  return found != all.byPath.end() && found->second.isTransmitted_;
}

// Changes the stored entry in place, so its version doesn't rise and copies read earlier keep
// their old flag.
bool TransmissionData::documentIsNotTransmitted(const ModelPath& filePath) {
  auto& all = stored();
  std::lock_guard guard(all.lock);
  auto found = all.byPath.find(filePath.getUserVisiblePath());
  if (found == all.byPath.end()) return false;
  found->second.isTransmitted_ = false;
  return true;
}

}  // namespace Norvale::Tessary::Native
