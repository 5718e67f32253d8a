// Transmission data: the record kept beside a model file of which external files the model refers to, which of
// them to use on its next load, whether the model was transmitted, and a string of the user's.
//
//   Ref<TransmissionDataProxy> data = TransmissionDataProxy::ReadTransmissionData(path);   // null if none
//   data->SetDesiredReferenceData(linkId, movedPath, PathTypeProxy::Relative, true);
//   TransmissionDataProxy::WriteTransmissionData(path, data);
//
// What ReadTransmissionData gives is a copy that its proxy owns: only WriteTransmissionData stores a change.
#pragma once

#include <cstdint>

#include "tessary/proxy/resources/APIExternalFileReferenceProxy.h"

namespace Norvale::Tessary::Proxy {

class TransmissionDataProxy : public WeakOrOwnedProxy<TransmissionDataProxy, Native::TransmissionData> {
  TESSARY_PROXY_CLASS("DB", TransmissionDataProxy, TransmissionData)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  // A copy of other's data, which the new proxy owns.
  explicit TransmissionDataProxy(Ref<TransmissionDataProxy> other);

  bool get_IsTransmitted();
  void set_IsTransmitted(bool isTransmitted);
  String get_UserData();
  void set_UserData(String userData);
  int32_t get_Version();

  Ref<System::IList<Ref<ElementIdProxy>>> GetAllExternalFileReferenceIds();
  // Null for an id the data holds no such reference for.
  Ref<ExternalFileReferenceProxy> GetLastSavedReferenceData(Ref<ElementIdProxy> elemId);
  Ref<ExternalFileReferenceProxy> GetDesiredReferenceData(Ref<ElementIdProxy> elemId);
  void SetDesiredReferenceData(Ref<ElementIdProxy> elemId, Ref<ModelPathProxy> path, PathTypeProxy pathType,
                               bool shouldLoad);

  static Ref<TransmissionDataProxy> ReadTransmissionData(Ref<ModelPathProxy> path);
  static void WriteTransmissionData(Ref<ModelPathProxy> path, Ref<TransmissionDataProxy> data);
  static bool IsDocumentTransmitted(Ref<ModelPathProxy> filePath);
  static bool DocumentIsNotTransmitted(Ref<ModelPathProxy> filePath);
};

struct APITransmissionDataProxyTypeConverter
    : ObjectConverter<TransmissionDataProxy, Native::TransmissionData, OwnerNewProxy> {};
TESSARY_CONVERTER(TransmissionData, APITransmissionDataProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
