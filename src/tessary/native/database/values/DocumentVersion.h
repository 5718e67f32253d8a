// Which save of a document a copy comes from: a GUID that each save renews, and the count of saves.
#pragma once

#include "tessary/native/fundil/Values.h"

namespace Norvale::Tessary::Native {

class DocumentVersion {
 public:
  DocumentVersion(GUIDvalue versionGuid, int numberOfSaves) noexcept : guid_(versionGuid), saves_(numberOfSaves) {}
  DocumentVersion* __cloneForAPIOnly() const { return new DocumentVersion(*this); }

  const GUIDvalue& getVersionGUID() const noexcept { return guid_; }
  int getNumberOfSaves() const noexcept { return saves_; }
  // A save: a new GUID, one more save.
  void saved(GUIDvalue newGuid) noexcept {
    guid_ = newGuid;
    ++saves_;
  }

 private:
  GUIDvalue guid_;
  int saves_;
};

}  // namespace Norvale::Tessary::Native
