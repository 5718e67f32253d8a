// The resources of cloud navigation: hubs, the projects of a hub, the folders of a project and the models in
// a folder. Each is a plain value, an id and a display name.
#pragma once

#include <type_traits>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/containers/Relocatable.h"

namespace Norvale::Tessary::Native {

template <class Kind>
class CloudValue {
 public:
  CloudValue() = default;
  CloudValue(AString id, AString name) : id_(std::move(id)), name_(std::move(name)) {}
  const AString& getId() const noexcept { return id_; }
  const AString& getName() const noexcept { return name_; }
  CloudValue* __cloneForAPIOnly() const { return new CloudValue(*this); }
  friend bool operator==(const CloudValue&, const CloudValue&) = default;

 private:
  AString id_;
  AString name_;
};

template <class Kind>
struct is_relocatable<CloudValue<Kind>> : std::bool_constant<is_relocatable_v<AString>> {};

using CloudHub = CloudValue<struct CloudHubKind>;
using CloudProject = CloudValue<struct CloudProjectKind>;
using CloudFolder = CloudValue<struct CloudFolderKind>;
using CloudModel = CloudValue<struct CloudModelKind>;

}  // namespace Norvale::Tessary::Native
