// Who an add-in is, and which of its updaters is meant: both are GUIDs that the add-in chooses.
//
//   UpdaterId id(AddInId(appGuid), updaterGuid);
#pragma once

#include "tessary/native/fundil/Values.h"

namespace Norvale::Tessary::Native {

class AddInId {
 public:
  explicit AddInId(GUIDvalue guid = {}) noexcept : guid_(guid) {}
  const GUIDvalue& getGUID() const noexcept { return guid_; }
  friend bool operator==(const AddInId&, const AddInId&) = default;

 private:
  GUIDvalue guid_;
};

class UpdaterId {
 public:
  UpdaterId(AddInId addIn, GUIDvalue updater) noexcept : addIn_(addIn), updater_(updater) {}
  UpdaterId* copy() const { return new UpdaterId(*this); }

  const AddInId& getAddInId() const noexcept { return addIn_; }
  const GUIDvalue& getGUID() const noexcept { return updater_; }
  friend bool operator==(const UpdaterId&, const UpdaterId&) = default;

 private:
  AddInId addIn_;
  GUIDvalue updater_;
};

}  // namespace Norvale::Tessary::Native
