// External file references: which file an element of a document refers to, by which kind of path, and whether
// it is loaded.
//
//   Ref<ExternalFileReferenceProxy> reference = ExternalFileUtilsProxy::GetExternalFileReference(document, linkId);
//   if (reference) Ref<ModelPathProxy> path = reference->GetPath();   // a new path the caller owns
//
// Every reference handed out is a copy that its proxy owns; changing it changes no file and no document.
#pragma once

#include <cstdint>

#include "tessary/native/database/resources/ExternalFileReference.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/WorksharingFamily.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/List.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

enum class LinkedFileStatusProxy : int32_t {
  Loaded = 0,
  NotFound = 1,
  Unloaded = 2,
  Invalid = 3,
  LocallyUnloaded = 4,
  InClosedWorkset = 5,
  Imported = 6,
};

// Values 8 to 11 have no names and cross unchanged.
enum class ExternalFileReferenceTypeProxy : int32_t {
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

class ExternalFileReferenceProxy : public WeakOrOwnedProxy<ExternalFileReferenceProxy, Native::ImportFileData> {
  TESSARY_PROXY_CLASS("DB", ExternalFileReferenceProxy, ImportFileData)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  PathTypeProxy get_PathType();
  ExternalFileReferenceTypeProxy get_ExternalFileReferenceType();
  // New paths of the most derived class; null when the reference has none.
  Ref<ModelPathProxy> GetPath();
  Ref<ModelPathProxy> GetAbsolutePath();
  LinkedFileStatusProxy GetLinkedFileStatus();
  Ref<ElementIdProxy> GetReferencingId();
  bool IsValidPathTypeForExternalFileReference(PathTypeProxy pathType);
  static bool IsValidExternalFileReference(Ref<ExternalFileReferenceProxy> data);
};

class ExternalFileUtilsProxy final {
 public:
  ExternalFileUtilsProxy() = delete;

  static bool IsExternalFileReference(Ref<DocumentProxy> aDoc, Ref<ElementIdProxy> elemId);
  // Null for an element that refers to no file.
  static Ref<ExternalFileReferenceProxy> GetExternalFileReference(Ref<DocumentProxy> aDoc, Ref<ElementIdProxy> elemId);
  static Ref<System::IList<Ref<ElementIdProxy>>> GetAllExternalFileReferences(Ref<DocumentProxy> aDoc);
  // filename must be a plain file name; anything that could lead out of the temporary folder is refused.
  static String GetFileBasedTempFolder(String filename);
  static String GetBaseForRelativePathFromDocument(Ref<DocumentProxy> aDoc);

  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::DB::ExternalFileUtilsProxy", "ExternalFileUtils",
                                       __FILE__, __LINE__, ""};
};

struct APIImportFileDataProxyTypeConverter
    : ObjectConverter<ExternalFileReferenceProxy, Native::ImportFileData, OwnerThroughCreator> {};
TESSARY_CONVERTER(ImportFileData, APIImportFileDataProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
