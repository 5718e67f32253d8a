// What a document keeps of the steel engine's model: its id, its data in two flavours with their hashes, and
// its change increments (one local increment, and the external model's increments by position and by id).
//
//   SteelModelInfo* info = SteelModelInfo::create(doc);     // SteelModelInfo::instance(doc) == info
//   info->setExtModelData(SteelModelFlavour::Latest, block, size, AString(L"h1"));
//   info->getExtModelData(SteelModelFlavour::Latest, copy, size);   // the same bytes back
//
// Blocks are opaque: copied in and out whole. A block operation given a negative size, a null block, a block
// too small for what it should receive, or an unknown flavour, position or id writes nothing and changes
// nothing: readers return false (or -1 for a size), writers raise ArgumentException. The document owns its
// info and destroys it with itself. Everything runs on the model's thread.
#pragma once

#include "tessary/native/database/model/FailureMessage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

class ADocument;

struct SteelModelFlavour {
  enum Enum : std::int32_t { Latest = 1, LastSTC = 2 };
};

// The flavour that the last save replaced, kept so that the host can give it back.
class SteelModelSaveBackup : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(SteelModelSaveBackup, AObject)

 public:
  SteelModelSaveBackup(std::vector<std::byte> data, AString hash) : data_(std::move(data)), hash_(std::move(hash)) {}
  const std::vector<std::byte>& getData() const noexcept { return data_; }
  const AString& getHash() const noexcept { return hash_; }

 private:
  std::vector<std::byte> data_;
  AString hash_;
};

class SteelModelInfo : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(SteelModelInfo, AObject)

 public:
  // The document's info, or null.
  static SteelModelInfo* instance(ADocument* doc);
  // Made on first request, owned by the document; a null document raises ArgumentException.
  static SteelModelInfo* create(ADocument* doc);

  explicit SteelModelInfo(ADocument* doc) : document_(doc) {}
  SteelModelInfo(const SteelModelInfo&) = delete;
  SteelModelInfo& operator=(const SteelModelInfo&) = delete;

  AString getExtModelId() const { return extModelId_; }
  void setExtModelId(AString strModelId) { extModelId_ = std::move(strModelId); }

  int getExtModelDataSize(SteelModelFlavour::Enum flavour) const;
  bool getExtModelData(SteelModelFlavour::Enum flavour, void* data, int nDataSize) const;
  // Writes the flavour's hash, empty when it has none, and tells whether it has one.
  bool getExtModelDataHash(SteelModelFlavour::Enum flavour, AString* hash) const;
  void setExtModelData(SteelModelFlavour::Enum flavour, void* data, int nDataSize, const AString datahash);

  void resetLocalIncrementalChanges() noexcept { local_ = {}; }
  void resetExtModelIncrementalChanges() noexcept { increments_.clear(); }
  // Appends the local increment to the external model's and clears it; false when there is none, or when the
  // external model has an increment of that id already.
  bool promoteLocalChangesToCentral();

  int getExtModelLocalChangesIncrementSize() const noexcept;
  bool getExtModelLocalChangesIncrement(void* data, int nDataSize) const;
  void setExtModelLocalChangesIncrement(GUIDvalue strIncrementId, void* incrementalChangesData,
                                        int nIncrementalChangesDataSize);

  int getExtModelChangesIncrementSize(int nIncrementIdx) const;
  int getExtModelChangesIncrementSize(GUIDvalue incrementId) const;
  bool getExtModelChangesIncrement(int nIncrementIdx, void* data, int nDataSize) const;
  bool getExtModelChangesIncrement(GUIDvalue incrementId, void* data, int nDataSize) const;
  int getExtModelChangesIncrementsCount() const noexcept { return static_cast<int>(increments_.size()); }
  // Appends the ids in order; a null array raises ArgumentException.
  void getExtModelChangesIncrementsIds(Arr<GUIDvalue>* increments) const;

  // These take the info's own document; another raises ArgumentException. Reset forgets the model;
  // saving makes Latest the LastSTC flavour (keeping the one it replaces as the save backup); updating asks
  // the registered steel engine to update its model.
  void reset(ADocument* pDoc);
  void saveSteelModel(ADocument* pDoc);
  void updateSteelModel(ADocument* pDoc);
  SteelModelSaveBackup* getSaveBackup() const noexcept { return saveBackup_.get(); }

 private:
  struct Block {
    bool present = false;
    GUIDvalue id;
    std::vector<std::byte> bytes;
  };
  struct Flavoured {
    std::vector<std::byte> bytes;
    AString hash;
  };
  const Flavoured* flavoured(SteelModelFlavour::Enum flavour) const noexcept;
  const Block* increment(int index) const noexcept;
  const Block* increment(const GUIDvalue& id) const noexcept;
  void requireOwnDocument(const ADocument* doc) const;

  WeakPointer<ADocument> document_;  // a document closed since is no longer its own
  AString extModelId_;
  Flavoured latest_, lastSTC_;
  Block local_;
  std::vector<Block> increments_;
  Owner<SteelModelSaveBackup> saveBackup_;
};

// Warnings the engine computed in the background, posted onto steel elements of a document.
class AsyncWarnings : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(AsyncWarnings, AObject)

 public:
  // Starts the document's warnings; a null document raises ArgumentException.
  static void init(ADocument* doc);
  // Replaces the element's warnings with the messages' texts; false when the document's warnings were never
  // started. A null message raises ArgumentException and changes nothing.
  static bool updateWarnings(ADocument* doc, ElementId elemId, const Arr<const FailureMessage*> warningArr);
  static std::vector<AString> getWarnings(ADocument* doc, ElementId elemId);
};

// Feature switches of structural connections, set by the host.
class StructuralConnectionBaseUtil {
 public:
  static bool allowSubpartsAsConnectionInputElements() noexcept;
  static bool enablePlimsyForSteelElements() noexcept;
  static void setAllowSubpartsAsConnectionInputElements(bool allow) noexcept;
  static void setEnablePlimsyForSteelElements(bool enable) noexcept;
};

}  // namespace Norvale::Tessary::Native
