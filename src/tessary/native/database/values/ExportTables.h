// The tables that map the model's names onto those of an exported drawing: layers, fonts, line types,
// line weights and patterns. Each maps a name of the model to one of the target format.
//
//   ExportFontTable fonts;
//   fonts.set(L"Arial", L"arial.ttf");
//
// Whoever asked for a table owns it.
#pragma once

#include <map>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class ExportTable : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ExportTable, AObject)

 public:
  void set(const AString& key, const AString& value) { entries_[key] = value; }
  bool contains(const AString& key) const noexcept { return entries_.count(key) != 0; }
  // The empty string for a key that isn't in the table.
  AString get(const AString& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? AString() : found->second;
  }
  int size() const noexcept { return static_cast<int>(entries_.size()); }

 private:
  std::map<AString, AString> entries_;
};

#define TESSARY_EXPORT_TABLE(Name)          \
  class Name : public ExportTable {         \
    TESSARY_NATIVE_CLASS(Name, ExportTable) \
  };
TESSARY_EXPORT_TABLE(ExportLayerTable)
TESSARY_EXPORT_TABLE(ExportFontTable)
TESSARY_EXPORT_TABLE(ExportLinetypeTable)
TESSARY_EXPORT_TABLE(ExportLineweightTable)
TESSARY_EXPORT_TABLE(ExportPatternTable)
#undef TESSARY_EXPORT_TABLE

}  // namespace Norvale::Tessary::Native
