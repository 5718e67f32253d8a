#pragma once
// The few classes of views and of imports and exports that the servers' interfaces pass: a view element,
// the display styles, the KVX import record and the Vistamod export options. Only what the servers use.

#include <cstdint>
#include <utility>

#include "tessary/native/database/model/Element.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

// A view of the model; documents own views as they own any element.
class DBView : public Element {
  TESSARY_NATIVE_CLASS(DBView, Element)

 public:
  using Element::Element;
  DBView(const DBView&) = default;
};

struct DisplayStyle {
  enum Enum : std::int32_t {
    Undefined = 0,
    Wireframe = 1,
    HLR = 2,
    Shading = 3,
    ShadingWithEdges = 4,
    Rendering = 6,
    Realistic = 7,
    FlatColors = 8,
    RealisticWithEdges = 9,
  };
};

// What one KVX import is asked to do, and where the importer put its result.
class KVXImporterServiceData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(KVXImporterServiceData, AObject)

 public:
  KVXImporterServiceData(ADocument* document, AString filePath, bool importLevels, bool createMassFloors,
                         bool onlyVisibleLayers)
      : document_(document),
        filePath_(std::move(filePath)),
        importLevels_(importLevels),
        createMassFloors_(createMassFloors),
        onlyVisibleLayers_(onlyVisibleLayers) {}

  ADocument* getDocument() const noexcept { return document_; }
  const AString& getFilePath() const noexcept { return filePath_; }
  bool getImportLevels() const noexcept { return importLevels_; }
  bool getCreateMassFloors() const noexcept { return createMassFloors_; }
  bool getOnlyVisibleLayers() const noexcept { return onlyVisibleLayers_; }
  void setOutputPath(const AString& outputPath) { outputPath_ = outputPath; }
  const AString& getOutputPath() const noexcept { return outputPath_; }

 private:
  ADocument* document_;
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
