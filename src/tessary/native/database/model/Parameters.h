#pragma once
// Parameters: the definitions a document knows and the holder that parsing fills. The values elements carry and
// the status codes that the model database reports instead of throwing are in fundil/ParameterValue.h.
//
//   const ParamDef* width = document.getParamDef(ElementId(BuiltInParameter::ConnectorWidth));
//   Owner<ParameterValue> value = element->getParameterValue(width->getId());
//   if (getErrFromParameterValue(value.get()) == ErrCode::ParameterNotFound) ...
//
// A document owns its definitions for as long as it lives; values are plain copies. Threading: the document's.

#include <cstdint>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/ParameterValue.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Units.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class ControlledConstDocAccess;

// Parameters that every document defines; their ids are negative, outside the range of element ids.
enum class BuiltInParameter : std::int64_t {
  Invalid = -1,
  ElementComments = -1010106,
  ElementMark = -1001203,
  ConnectorWidth = -1140001,
  ConnectorHeight = -1140002,
  ConnectorRadius = -1140003,
};

// The holder that parsing fills: a value of one storage type.
class ParamStorage {
 public:
  explicit ParamStorage(StorageType type) noexcept : type_(type) {}
  StorageType getStorageType() const noexcept { return type_; }
  const ParameterValue& value() const noexcept { return value_; }
  void set(const ParameterValue& value) { value_ = value; }

 private:
  StorageType type_;
  ParameterValue value_;
};

// The definition of a parameter in a document.
class ParamDef : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ParamDef, AObject)

 public:
  ParamDef(ElementId id, AString name, StorageType type, bool positiveOnly = false)
      : id_(id), name_(std::move(name)), type_(type), positiveOnly_(positiveOnly) {}
  ParamDef(const ParamDef&) = delete;
  ParamDef& operator=(const ParamDef&) = delete;

  ElementId getId() const noexcept { return id_; }
  const AString& getName() const noexcept { return name_; }
  StorageType getStorageType() const noexcept { return type_; }
  // Whether only numbers above zero are acceptable (lengths, sizes).
  bool isPositiveOnly() const noexcept { return positiveOnly_; }

  // Parses text as a value of this parameter into holder: true on success; otherwise false, with the reason in
  // error when one is given. Numbers must be finite and, for positive-only parameters, above zero.
  bool scanString(const ControlledConstDocAccess& access, const AString& text, ParamStorage& holder, AString* error,
                  const FormatOptions& options) const;
  // Whether value suits this definition (its storage type, and the sign rule).
  bool accepts(const ParameterValue& value) const noexcept;

 private:
  ElementId id_;
  AString name_;
  StorageType type_;
  bool positiveOnly_;
};

// A definition shared between documents, known by its GUID.
class ExternalParam : public ParamDef {
  TESSARY_NATIVE_CLASS(ExternalParam, ParamDef)

 public:
  ExternalParam(ElementId id, AString name, StorageType type, GUIDvalue guid)
      : ParamDef(id, std::move(name), type), guid_(guid) {}
  const GUIDvalue& getGUID() const noexcept { return guid_; }

 private:
  GUIDvalue guid_;
};

}  // namespace Norvale::Tessary::Native
