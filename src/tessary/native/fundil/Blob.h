// Bytes that the model keeps for someone else (a thumbnail, an add-in's state) without reading them.
#pragma once

#include <cstdint>
#include <vector>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class Blob : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Blob, AObject)

 public:
  explicit Blob(std::vector<std::uint8_t> bytes = {}) : bytes_(std::move(bytes)) {}
  int getSize() const noexcept { return static_cast<int>(bytes_.size()); }
  const std::vector<std::uint8_t>& getBytes() const noexcept { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace Norvale::Tessary::Native
