// A document's steel model information, and the small steel fronts beside it.
//
//   Ref<SteelModelInfoProxy> info = SteelModelInfoProxy::Instance(document);   // null without any
//   info->SetExtModelData(SteelModelFlavourProxy::Latest, block, size, "hash");
//   std::vector<char> copy(info->GetExtModelDataSize(SteelModelFlavourProxy::Latest));
//   info->GetExtModelData(SteelModelFlavourProxy::Latest, copy.data(), int32_t(copy.size()));
//
// Blocks cross by address and size, as the caller gives them; the caller owns every block, and the proxies
// never read, copy or free one. Proxies from Instance refer to the document's information and read as dead
// once it is gone.
#pragma once

#include "tessary/proxy/model/TransactionFamily.h"

#include <cstdint>

#include "tessary/native/database/steel/SteelModelInfo.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

class DocumentProxy;

enum class SteelModelFlavourProxy : int32_t { Latest = 1, LastSTC = 2 };

class SteelModelInfoProxy : public WeakOrOwnedProxy<SteelModelInfoProxy, Native::SteelModelInfo> {
  TESSARY_PROXY_CLASS("DB::Steel", SteelModelInfoProxy, SteelModelInfo)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  static Ref<SteelModelInfoProxy> Instance(Ref<DocumentProxy> aDoc);
  String get_ExtModelId();
  void set_ExtModelId(String strModelId);

  int32_t GetExtModelDataSize(SteelModelFlavourProxy flavour);
  bool GetExtModelData(SteelModelFlavourProxy flavour, void* data, int32_t nDataSize);
  // hash is always assigned: empty, never null, when the flavour has none.
  bool GetExtModelDataHash(SteelModelFlavourProxy flavour, String& hash);
  void SetExtModelData(SteelModelFlavourProxy flavour, void* data, int32_t nDataSize, String datahash);

  void ResetLocalIncrementalChanges();
  void ResetExtModelIncrementalChanges();
  bool PromoteLocalChangesToCentral();
  int32_t GetExtModelLocalChangesIncrementSize();
  bool GetExtModelLocalChangesIncrement(void* data, int32_t nDataSize);
  void SetExtModelLocalChangesIncrement(System::Guid strIncrementId, void* incrementalChangesData,
                                        int32_t nIncrementalChangesDataSize);
  // The external model's increments, by position or by id.
  int32_t GetExtModelChangesIncrementSize(int32_t nIncrementIdx);
  int32_t GetExtModelChangesIncrementSize(System::Guid incrementId);
  bool GetExtModelChangesIncrement(int32_t nIncrementIdx, void* data, int32_t nDataSize);
  bool GetExtModelChangesIncrement(System::Guid incrementId, void* data, int32_t nDataSize);
  int32_t GetExtModelChangesIncrementsCount();
  void GetExtModelChangesIncrementsIds(Ref<System::IList<System::Guid>>& increments);

  void Reset(Ref<DocumentProxy> pDoc);
  void SaveSteelModel(Ref<DocumentProxy> pDoc);
  void UpdateSteelModel(Ref<DocumentProxy> pDoc);
};

class SteelModelSaveBackupProxy : public WeakOrOwnedProxy<SteelModelSaveBackupProxy, Native::SteelModelSaveBackup> {
  TESSARY_PROXY_CLASS("DB::Steel", SteelModelSaveBackupProxy, SteelModelSaveBackup)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
};

class AsyncWarningsProxy : public WeakOrOwnedProxy<AsyncWarningsProxy, Native::AsyncWarnings> {
  TESSARY_PROXY_CLASS("DB::Steel", AsyncWarningsProxy, AsyncWarnings)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  static void Init(Ref<DocumentProxy> doc);
  // The messages are lent to native code for the call, not copied.
  static bool UpdateWarnings(Ref<DocumentProxy> doc, Ref<ElementIdProxy> elemId,
                             Ref<System::IList<Ref<FailureMessageProxy>>> warningArr);
};

class StructuralConnectionBaseUtilProxy final {
 public:
  StructuralConnectionBaseUtilProxy() = delete;
  static bool AllowSubpartsAsConnectionInputElements();
  static bool EnablePlimsyForSteelElements();
  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::DB::Steel::StructuralConnectionBaseUtilProxy",
                                       "StructuralConnectionBaseUtil", __FILE__, __LINE__, ""};
};

struct APISteelModelInfoProxyTypeConverter : ObjectConverter<SteelModelInfoProxy, Native::SteelModelInfo, Registry> {};
struct APISteelModelSaveBackupProxyTypeConverter
    : ObjectConverter<SteelModelSaveBackupProxy, Native::SteelModelSaveBackup, Registry> {};
TESSARY_CONVERTER(SteelModelInfo, APISteelModelInfoProxyTypeConverter)
TESSARY_CONVERTER(SteelModelSaveBackup, APISteelModelSaveBackupProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
