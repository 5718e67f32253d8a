// Display units: how a document formats each kind of quantity.
//
//   AUnits units;
//   units.setFormatOptions(KelmTypeId(L"quantity:length"), FormatOptions(0.001));
//   units.getFormatOptions(KelmTypeId(L"quantity:length"))->getAccuracy();   // 0.001
//
// A document owns its units; callers receive pointers into them and copy what they keep.
#pragma once

#include <map>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Relocatable.h"

namespace Norvale::Tessary::Native {

// The identifier of a kind of thing (a unit, a quantity, a symbol), as a stable text.
class KelmTypeId {
 public:
  explicit KelmTypeId(AString typeId = {}) : typeId_(std::move(typeId)) {}
  KelmTypeId* copy() const { return new KelmTypeId(*this); }

  const AString& getTypeId() const noexcept { return typeId_; }
  bool empty() const noexcept { return typeId_.empty(); }
  friend bool operator==(const KelmTypeId&, const KelmTypeId&) = default;
  friend auto operator<=>(const KelmTypeId&, const KelmTypeId&) = default;

 private:
  AString typeId_;
};
// Only an AString, which may be moved bitwise, so arrays may hold ids by value.
template <>
struct is_relocatable<KelmTypeId> : std::true_type {};

// How one kind of quantity is shown: to what accuracy, or as the document's default.
class FormatOptions {
 public:
  FormatOptions() = default;  // the document's default
  explicit FormatOptions(double accuracy) noexcept : accuracy_(accuracy), useDefault_(false) {}
  FormatOptions* copy() const { return new FormatOptions(*this); }

  double getAccuracy() const noexcept { return accuracy_; }
  bool getUseDefault() const noexcept { return useDefault_; }

 private:
  double accuracy_ = 0.01;
  bool useDefault_ = true;
};

class AUnits : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(AUnits, AObject)

 public:
  AUnits* copy() const { return new AUnits(*this); }

  // Null when the kind has no options of its own.
  const FormatOptions* getFormatOptions(const KelmTypeId& quantity) const noexcept;
  void setFormatOptions(const KelmTypeId& quantity, const FormatOptions& options) { formats_[quantity] = options; }

 private:
  std::map<KelmTypeId, FormatOptions> formats_;
};

inline const FormatOptions* AUnits::getFormatOptions(const KelmTypeId& quantity) const noexcept {
  auto found = formats_.find(quantity);
  return found == formats_.end() ? nullptr : &found->second;
}

}  // namespace Norvale::Tessary::Native
