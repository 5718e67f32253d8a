// The record an importer works from, and the options an exporter is given: what the import and export
// servers see of an import or export in progress.
#pragma once

#include <utility>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class KVXImporterServiceData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(KVXImporterServiceData, AObject)

 public:
  explicit KVXImporterServiceData(ADocument* document = nullptr, AString filePath = {}, bool importLevels = false,
                                  bool createMassFloors = false, bool onlyVisibleLayers = false)
      : document_(document),
        filePath_(std::move(filePath)),
        importLevels_(importLevels),
        createMassFloors_(createMassFloors),
        onlyVisibleLayers_(onlyVisibleLayers) {}

  // Null once the document has closed: an importer may close it while the record is still lent out.
  ADocument* getDocument() const noexcept { return document_.ptr(); }
  const AString& getFilePath() const noexcept { return filePath_; }
  bool getImportLevels() const noexcept { return importLevels_; }
  bool getCreateMassFloors() const noexcept { return createMassFloors_; }
  bool getOnlyVisibleLayers() const noexcept { return onlyVisibleLayers_; }
  void setOutputPath(const AString& outputPath) { outputPath_ = outputPath; }
  const AString& getOutputPath() const noexcept { return outputPath_; }

 private:
  WeakPointer<ADocument> document_;
  AString filePath_;
  bool importLevels_;
  bool createMassFloors_;
  bool onlyVisibleLayers_;
  AString outputPath_;
};

class VistamodExportOptions : public AObject {
  TESSARY_NATIVE_CLASS(VistamodExportOptions, AObject)

 public:
  VistamodExportOptions() = default;
  VistamodExportOptions(const VistamodExportOptions&) = default;
  VistamodExportOptions* __cloneForAPIOnly() const { return new VistamodExportOptions(*this); }

  bool getIncludeLinks() const noexcept { return includeLinks_; }
  void setIncludeLinks(bool includeLinks) noexcept { includeLinks_ = includeLinks; }

 private:
  bool includeLinks_ = false;
};

}  // namespace Norvale::Tessary::Native
