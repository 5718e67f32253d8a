#pragma once
// Printing: the document's print manager, its print setup and the print settings it chooses among.
//
//   PrintManager* manager = document.getPrintManager();
//   PrintSettings* a3 = document.newElement<PrintSettings>(AString(L"A3 landscape"));   // in a transaction
//   manager->getPrintSetup()->setCurrentPrintSetting(a3);
//   manager->getPrintSetup()->getCurrentPrintSetting() == a3;
//
// The document owns its print manager, which owns the print setup, the in-session setting and the paper sizes
// and sources. Saved settings are elements. Threading: the document's.

#include <memory>
#include <vector>

#include "tessary/native/database/model/Document.h"

namespace Norvale::Tessary::Native {

struct PrintParameters {
  AString paperSize;
  AString paperSource;
  std::int32_t zoom = 100;
};

// A print setting: the in-session one or a saved one.
class IPrintSetting {
 public:
  virtual ~IPrintSetting() = default;
  virtual ADocument* getADocument() const noexcept = 0;
  // Whether the setting stands for whatever the print manager currently uses, rather than for itself.
  virtual bool usePrintManagerSettings() const noexcept = 0;
  virtual AString getSettingName() const = 0;
  virtual const PrintParameters& getPrintParameters() const noexcept = 0;
};

// A saved, named setting.
class PrintSettings : public Element, public IPrintSetting {
  TESSARY_NATIVE_CLASS(PrintSettings, Element)

 public:
  using Element::Element;
  ADocument* getADocument() const noexcept override { return getDocument(); }
  bool usePrintManagerSettings() const noexcept override { return false; }
  AString getSettingName() const override { return getName(); }
  const PrintParameters& getPrintParameters() const noexcept override { return parameters_; }
  void setPrintParameters(const PrintParameters& parameters);  // a change

 private:
  PrintParameters parameters_;
};

// The unsaved setting of the session, which reflects the print manager's current choices.
class InSessionPrintSetting : public AObject, public ReferenceableClass, public IPrintSetting {
  TESSARY_NATIVE_CLASS(InSessionPrintSetting, AObject)

 public:
  explicit InSessionPrintSetting(ADocument* document) noexcept : document_(document) {}
  ADocument* getADocument() const noexcept override { return document_; }
  bool usePrintManagerSettings() const noexcept override { return true; }
  AString getSettingName() const override { return AString(L"<In-Session>"); }
  const PrintParameters& getPrintParameters() const noexcept override { return parameters_; }
  void setPrintParameters(const PrintParameters& parameters) { parameters_ = parameters; }

 private:
  ADocument* document_;
  PrintParameters parameters_;
};

class PrintSetup : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(PrintSetup, AObject)

 public:
  explicit PrintSetup(ADocument* document) : document_(document), inSession_(document) {}
  ADocument* getDocument() const noexcept { return document_; }
  InSessionPrintSetting* getInSession() noexcept { return &inSession_; }
  // The saved setting chosen, or the in-session one when none is (or the chosen one was deleted).
  IPrintSetting* getCurrentPrintSetting();
  // Chooses a setting of this document; ArgumentException for one of another document.
  void setCurrentPrintSetting(IPrintSetting* setting);

 private:
  ADocument* document_;
  InSessionPrintSetting inSession_;
  ElementId current_;
};

class PaperSize : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(PaperSize, AObject)

 public:
  explicit PaperSize(AString name) : name_(std::move(name)) {}
  const AString& getName() const noexcept { return name_; }

 private:
  AString name_;
};

class PaperSource : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(PaperSource, AObject)

 public:
  explicit PaperSource(AString name) : name_(std::move(name)) {}
  const AString& getName() const noexcept { return name_; }

 private:
  AString name_;
};

class PrintManager : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(PrintManager, AObject)

 public:
  explicit PrintManager(ADocument* document) : document_(document), setup_(document) {}
  ADocument* getDocument() const noexcept { return document_; }
  PrintSetup* getPrintSetup() noexcept { return &setup_; }
  // The printer's paper sizes and sources; set-up adds them as the printer reports them.
  const std::vector<std::unique_ptr<PaperSize>>& getPaperSizes() const noexcept { return sizes_; }
  const std::vector<std::unique_ptr<PaperSource>>& getPaperSources() const noexcept { return sources_; }
  PaperSize* addPaperSize(AString name) { return sizes_.emplace_back(new PaperSize(std::move(name))).get(); }
  PaperSource* addPaperSource(AString name) { return sources_.emplace_back(new PaperSource(std::move(name))).get(); }

 private:
  ADocument* document_;
  PrintSetup setup_;
  std::vector<std::unique_ptr<PaperSize>> sizes_;
  std::vector<std::unique_ptr<PaperSource>> sources_;
};

}  // namespace Norvale::Tessary::Native
