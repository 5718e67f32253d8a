// Where a model lives: a file, a path on a model server, or a model in the cloud. A path is a value that its
// holders copy; what a user sees of it is one string.
//
//   FilePath path(AString(L"/projects/Tower.tsy"));
//   Owner<ModelPath> copy(path.duplicate());   // still a FilePath
#pragma once

#include <utility>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class ModelPath : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ModelPath, AObject)

 public:
  ModelPath() = default;
  explicit ModelPath(AString userVisiblePath) : userVisiblePath_(std::move(userVisiblePath)) {}
  ModelPath(const ModelPath&) = default;
  ModelPath& operator=(const ModelPath&) = default;

  const AString& getUserVisiblePath() const noexcept { return userVisiblePath_; }
  void setUserVisiblePath(AString path) { userVisiblePath_ = std::move(path); }
  bool empty() const noexcept { return userVisiblePath_.empty(); }
  // A copy of the same class.
  virtual ModelPath* duplicate() const { return new ModelPath(*this); }

 private:
  AString userVisiblePath_;
};

#define TESSARY_MODEL_PATH(Class)                                      \
  class Class : public ModelPath {                                     \
    TESSARY_NATIVE_CLASS(Class, ModelPath)                             \
                                                                       \
   public:                                                             \
    using ModelPath::ModelPath;                                        \
    ModelPath* duplicate() const override { return new Class(*this); } \
  };

TESSARY_MODEL_PATH(CloudPath)
TESSARY_MODEL_PATH(FilePath)
TESSARY_MODEL_PATH(ServerPath)

#undef TESSARY_MODEL_PATH

}  // namespace Norvale::Tessary::Native
