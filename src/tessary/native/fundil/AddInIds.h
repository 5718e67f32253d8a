// Who an add-in is: a GUID that the add-in chooses. Updaters are named by the add-in's GUID and one of
// their own (UpdaterId, beside the updaters).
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

}  // namespace Norvale::Tessary::Native
