#pragma once
// Callbacks of single document operations: copy and paste, transient elements, geometry serialization and
// PDF export, with the options and operations that call them.
//
//   CopyPasteOptions options;
//   options.setDuplicateTypeNamesHandler(handler);        // the options own it; copies share it
//   CopyPaste::copyElements(source, ids, destination, options);
//   PDFExporter::exportViews(document, views, pdfOptions); // asks the provider for each view and element
//
// Options own the callbacks set on them, delete the one a set replaces, and let go with their last copy.
// Callbacks passed as plain pointers are only borrowed for that one call. Threading: the model's thread.

#include <cstdint>
#include <memory>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/Blob.h"
#include "tessary/native/fundil/Boxes.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Trf.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/native/geometry/GeometryObjects.h"

namespace Norvale::Tessary::Native {

class ADocument;

// --- Copy and paste ------------------------------------------------------------------------------------

struct DuplicateTypeAction {
  enum Enum : std::int32_t { UseDestinationTypes = 1, Abort = 2 };
};

// The elements of a paste whose names the destination already has. The paste makes it on its stack.
class DuplicateTypeNamesHandlerArgs : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(DuplicateTypeNamesHandlerArgs, AObject)

 public:
  DuplicateTypeNamesHandlerArgs(ADocument* destination, crs_impl::Set<ElementId>& typeIds)
      : document_(destination), typeIds_(typeIds) {}
  ADocument* getDocument() const noexcept { return document_; }
  const crs_impl::Set<ElementId>& getTypeIds() const noexcept { return typeIds_; }

 private:
  ADocument* document_;
  crs_impl::Set<ElementId> typeIds_;
};

class IDuplicateTypeNamesHandler : public ReferenceableClass, public InterfaceBase {
 public:
  ~IDuplicateTypeNamesHandler() override = default;
  DuplicateTypeAction::Enum onDuplicateTypeNamesFound(DuplicateTypeNamesHandlerArgs& args) const {
    return onDuplicateTypeNamesFound_(args);
  }

 protected:
  IDuplicateTypeNamesHandler() = default;
  virtual DuplicateTypeAction::Enum onDuplicateTypeNamesFound_(DuplicateTypeNamesHandlerArgs& args) const = 0;
};

class CopyPasteOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(CopyPasteOptions, AObject)

 public:
  CopyPasteOptions() = default;
  CopyPasteOptions(const CopyPasteOptions& other) : AObject(), ReferenceableClass(), handler_(other.handler_) {}
  CopyPasteOptions* copy() const { return new CopyPasteOptions(*this); }

  // Takes the handler over; null clears it.
  void setDuplicateTypeNamesHandler(IDuplicateTypeNamesHandler* handler) { handler_.reset(handler); }
  IDuplicateTypeNamesHandler* getDuplicateTypeNamesHandler() const noexcept { return handler_.get(); }

 private:
  std::shared_ptr<IDuplicateTypeNamesHandler> handler_;
};

struct CopyPaste {
  // Copies the elements into the destination's open transaction and returns the new ids. Elements whose
  // names the destination has already go to the handler first: UseDestinationTypes (also without a handler)
  // keeps the destination's and copies the rest, Abort copies nothing and raises InvalidOperationException.
  static Arr<ElementId> copyElements(const ADocument* source, const Arr<ElementId>& ids, ADocument* destination,
                                     const CopyPasteOptions& options);
};

// --- Transient elements --------------------------------------------------------------------------------

class ITransientElementMaker : public ReferenceableClass, public InterfaceBase {
 public:
  ~ITransientElementMaker() override = default;
  void Execute() { Execute_(); }

 protected:
  ITransientElementMaker() = default;
  virtual void Execute_() = 0;
};

// --- Geometry serialization ----------------------------------------------------------------------------

class IQTXGeometrySerializationIdConverter : public ReferenceableClass, public InterfaceBase {
 public:
  ~IQTXGeometrySerializationIdConverter() override = default;
  AString getExternalId(ElementId id) const { return getExternalId_(id); }

 protected:
  IQTXGeometrySerializationIdConverter() = default;
  virtual AString getExternalId_(ElementId id) const = 0;
};

class QTXGeometrySerializationOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(QTXGeometrySerializationOptions, AObject)

 public:
  QTXGeometrySerializationOptions() = default;
  QTXGeometrySerializationOptions(const QTXGeometrySerializationOptions& other)
      : AObject(), ReferenceableClass(), converter_(other.converter_) {}
  // Takes the converter over; null clears it.
  void setIdConverter(IQTXGeometrySerializationIdConverter* converter) { converter_.reset(converter); }
  IQTXGeometrySerializationIdConverter* getIdConverter() const noexcept { return converter_.get(); }

 private:
  std::shared_ptr<IQTXGeometrySerializationIdConverter> converter_;
};

struct GeometrySerializationUtils {
  // One blob per geometry object: the element's external id from the converter and the object's index, then
  // the object itself ("<id>#<n>: " and what GNode::serialize writes).
  // ArgumentException when the document has no such element or no converter is given.
  static OwnerArr<Blob> serializeGeometryAsBinaries(const ADocument* document, ElementId elementId,
                                                    const OwnerArr<GNode>& geometry,
                                                    IQTXGeometrySerializationIdConverter* converter);
};

// --- PDF export ------------------------------------------------------------------------------------------

// A text that a provider adds to a region or an element of an exported page.
class PDFParameter : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(PDFParameter, AObject)

 public:
  explicit PDFParameter(AString value) : value_(std::move(value)) {}
  const AString& getValue() const noexcept { return value_; }
  void setValue(AString value) { value_ = std::move(value); }

 private:
  AString value_;
};

class IPDFParametersProvider : public ReferenceableClass, public InterfaceBase {
 public:
  ~IPDFParametersProvider() override = default;
  // The parameter of a region of a view on a sheet, or null; the provider keeps what it returns.
  PDFParameter* provideParameter(ADocument* document, ElementId viewId, int viewRegionIndex, ElementId viewportId,
                                 const Trf& viewRegionTransform) {
    return provideParameter_(document, viewId, viewRegionIndex, viewportId, viewRegionTransform);
  }
  // The parameter of an element shown in a view, or null.
  PDFParameter* provideParameter(ADocument* document, ElementId elemId, ElementId linkInstanceId, ElementId viewId) {
    return provideParameter_(document, elemId, linkInstanceId, viewId);
  }
  void onPageSize(ElementId viewId, Envelope mediaBox) { onPageSize_(viewId, std::move(mediaBox)); }

 protected:
  IPDFParametersProvider() = default;
  virtual PDFParameter* provideParameter_(ADocument* document, ElementId viewId, int viewRegionIndex,
                                          ElementId viewportId, const Trf& viewRegionTransform) = 0;
  virtual PDFParameter* provideParameter_(ADocument* document, ElementId elemId, ElementId linkInstanceId,
                                          ElementId viewId) = 0;
  virtual void onPageSize_(ElementId viewId, Envelope mediaBox) = 0;
};

class PDFExportOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(PDFExportOptions, AObject)

 public:
  PDFExportOptions() = default;
  PDFExportOptions(const PDFExportOptions& other) : AObject(), ReferenceableClass(), provider_(other.provider_) {}
  PDFExportOptions* copy() const { return new PDFExportOptions(*this); }
  // Takes the provider over; null clears it.
  void setPdfParameterProvider(IPDFParametersProvider* provider) { provider_.reset(provider); }
  IPDFParametersProvider* getPdfParameterProvider() const noexcept { return provider_.get(); }

 private:
  std::shared_ptr<IPDFParametersProvider> provider_;
};

struct PDFExporter {
  // One page per view, on an A1 sheet: "<view>: <region parameter> | <element parameters, comma separated>",
  // with an empty text where the provider gives none. Every element of the document counts as shown. A provider
  // that closes the document cuts the export short: InvalidOperationException (CallOut::requireOpen).
  static Arr<AString> exportViews(ADocument* document, const Arr<ElementId>& viewIds, const PDFExportOptions& options);
};

}  // namespace Norvale::Tessary::Native
