// Data that add-ins attach to elements: a schema names the fields, an entity holds values for them.
//
//   ESSchema schema(guid, L"DoorData", {L"Rating"});
//   ESEntity entity(schema);
//   entity.set(L"Rating", L"EI30");
//
// Schemas are registered once and live as long as the application; entities are values that whoever read
// them owns.
#pragma once

#include <map>
#include <vector>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class ESSchema : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ESSchema, AObject)

 public:
  ESSchema(GUIDvalue guid, AString name, std::vector<AString> fields)
      : guid_(guid), name_(std::move(name)), fields_(std::move(fields)) {}

  const GUIDvalue& getGUID() const noexcept { return guid_; }
  const AString& getSchemaName() const noexcept { return name_; }
  bool hasField(const AString& field) const noexcept;

 private:
  GUIDvalue guid_;
  AString name_;
  std::vector<AString> fields_;
};

class ESEntity {
 public:
  ESEntity() = default;  // of no schema: invalid
  explicit ESEntity(const ESSchema& schema) : schemaGuid_(schema.getGUID()), valid_(true) {}
  ESEntity* copy() const { return new ESEntity(*this); }

  bool isValid() const noexcept { return valid_; }
  const GUIDvalue& getSchemaGUID() const noexcept { return schemaGuid_; }
  void set(const AString& field, const AString& value) { values_[field] = value; }
  // The empty string for a field that was never set.
  AString get(const AString& field) const;

 private:
  GUIDvalue schemaGuid_;
  bool valid_ = false;
  std::map<AString, AString> values_;
};

inline bool ESSchema::hasField(const AString& field) const noexcept {
  for (const AString& f : fields_)
    if (f == field) return true;
  return false;
}

inline AString ESEntity::get(const AString& field) const {
  auto found = values_.find(field);
  return found == values_.end() ? AString() : found->second;
}

}  // namespace Norvale::Tessary::Native
