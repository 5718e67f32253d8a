#include "tessary/native/database/callbacks/DocumentCallbacks.h"

#include <string>
#include <vector>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

Arr<ElementId> CopyPaste::copyElements(const ADocument* source, const Arr<ElementId>& ids, ADocument* destination,
                                       const CopyPasteOptions& options) {
  if (!source || !destination) throw ArgumentException(here(), "Both documents are needed.");
  crs_impl::Set<AString> destinationNames;
  for (ElementId id : destination->getElementIds()) destinationNames.insert(destination->getElement(id)->getName());
  // The names to give the copies are taken now: the handler may delete elements or close either document.
  std::vector<AString> copied;
  crs_impl::Set<ElementId> duplicates;
  for (ElementId id : ids) {
    const Element* element = source->getElement(id);
    if (!element) throw ArgumentException(here(), "An element to copy is not in the source document.");
    if (destinationNames.find(element->getName()) != destinationNames.end())
      duplicates.insert(id);
    else
      copied.push_back(element->getName());
  }
  if (!duplicates.empty()) {
    const CopyPasteOptions kept(options);  // shares the handler, which may replace itself on the caller's options
    if (IDuplicateTypeNamesHandler* handler = kept.getDuplicateTypeNamesHandler()) {
      CallOut call(destination);
      DuplicateTypeNamesHandlerArgs args(destination, duplicates);
      const bool abort = handler->onDuplicateTypeNamesFound(args) == DuplicateTypeAction::Abort;
      if (abort) throw InvalidOperationException(here(), "The paste was aborted for duplicate type names.");
      call.requireOpen();
    }
  }
  Arr<ElementId> created;
  for (const AString& name : copied) created.appendOne(destination->newElement(name)->getId());
  return created;
}

void ADocument::makeTransientElements(ITransientElementMaker* maker) {
  if (!maker) throw ArgumentException(here(), "The maker is null.");
  const std::int64_t firstId = nextId_;
  CallOut call(this);
  maker->Execute();
  call.requireOpen();  // the maker closed this document: nothing of it is touched again
  for (std::int64_t id = firstId; id < nextId_; ++id)
    if (elements_.count(ElementId(id))) transient_.insert(ElementId(id));
}

OwnerArr<Blob> GeometrySerializationUtils::serializeGeometryAsBinaries(
    const ADocument* document, ElementId elementId, const OwnerArr<GNode>& geometry,
    IQTXGeometrySerializationIdConverter* converter) {
  if (!document || !document->getElement(elementId))
    throw ArgumentException(here(), "The element is not in the document.");
  if (!converter) throw ArgumentException(here(), "No id converter.");
  // Serialized before the converter runs: the objects may be lent by their owners, who can delete them then.
  std::vector<std::string> shapes(static_cast<std::size_t>(geometry.size()));
  for (std::int32_t i = 0; i < geometry.size(); ++i) geometry[i]->serialize(shapes[static_cast<std::size_t>(i)]);
  const std::string externalId = converter->getExternalId(elementId).toUtf8();
  OwnerArr<Blob> blobs;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    std::string tag = externalId + "#" + std::to_string(i) + ": " + shapes[i];
    Owner<Blob> blob(new Blob(std::vector<std::uint8_t>(tag.begin(), tag.end())));
    blobs.appendOne(blob);
  }
  return blobs;
}

Arr<AString> PDFExporter::exportViews(ADocument* document, const Arr<ElementId>& viewIds,
                                      const PDFExportOptions& options) {
  requireDocument(document);
  // The options are copied for the export: a provider that changes them doesn't free what runs.
  const PDFExportOptions kept = options;
  IPDFParametersProvider* provider = kept.getPdfParameterProvider();
  auto textOf = [](const PDFParameter* parameter) {
    return parameter ? parameter->getValue().toUtf8() : std::string();
  };
  // The provider may close the document: the export is cut short then, and says so.
  CallOut call(document);
  Arr<AString> pages;
  for (ElementId view : viewIds) {
    call.requireOpen();
    std::string page = std::to_string(view.value()) + ": ";
    if (provider) {
      provider->onPageSize(view, Envelope(0, 0, 841, 594));
      call.requireOpen();
      page += textOf(provider->provideParameter(document, view, 0, ElementId(), Trf()));
      page += " |";
      call.requireOpen();
      const char* separator = " ";
      for (ElementId element : document->getElementIds()) {
        call.requireOpen();
        page += separator + textOf(provider->provideParameter(document, element, ElementId(), view));
        separator = ", ";
      }
    }
    pages.appendOne(AString(page));
  }
  return pages;
}

}  // namespace Norvale::Tessary::Native
