#pragma once
// Updaters: callback objects that a document runs while it commits a transaction, with the changes that their
// triggers select. Add-ins implement IUpdater through bridges; the registry (UpdaterRegistry.h) owns them.
//
//   class WallNumberer : public IUpdater {
//     void execute_(UpdaterData* data) override { for (ElementId id : data->getAddedElementIds()) ... }
//     UpdaterId getUpdaterId_() const override { return id_; }
//     ...
//   };
//
// IUpdater follows the non-virtual-interface idiom: native code calls the public members, implementations
// override the members with a trailing underscore.

#include <cstdint>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Set.h"

namespace Norvale::Tessary::Native {

class ADocument;

// The order in which updaters run: lower values first.
struct ChangePriority {
  enum Enum : std::int32_t {
    GridsLevelsReferencePlanes = 0,
    Masses = 1,
    FloorsRoofsStructuralWalls = 2,
    Structure = 3,
    InteriorWalls = 4,
    DoorsOpeningsWindows = 5,
    MEPFixtures = 6,
    RoomsSpacesZones = 7,
    MEPCalculations = 8,
    FreeStandingComponents = 9,
    Connections = 10,
    Rebar = 11,
    MEPAccessoriesFittingsSegmentsWires = 12,
    MEPSystems = 13,
    Views = 14,
    DetailComponents = 15,
    Annotations = 16,
  };
};

// Which kind of change a trigger reacts to. Proxies may refer to one weakly; a copy starts without links.
class ChangeType : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ChangeType, AObject)

 public:
  enum Kind : std::int32_t { ElementAddition, ElementModification, ElementDeletion };

  static ChangeType getChangeTypeElementAddition() noexcept { return ChangeType(ElementAddition); }
  static ChangeType getChangeTypeAny() noexcept { return ChangeType(ElementModification); }
  static ChangeType getChangeTypeElementDeletion() noexcept { return ChangeType(ElementDeletion); }

  Kind getKind() const noexcept { return kind_; }
  friend bool operator==(const ChangeType& a, const ChangeType& b) noexcept { return a.kind_ == b.kind_; }

 private:
  explicit ChangeType(Kind kind) noexcept : kind_(kind) {}
  Kind kind_;
};

// An updater's identity: the add-in that owns it and the updater's own GUID.
class UpdaterId : public AObject {
  TESSARY_NATIVE_CLASS(UpdaterId, AObject)

 public:
  UpdaterId() noexcept = default;
  UpdaterId(const GUIDvalue& addInId, const GUIDvalue& updaterGuid) noexcept
      : addInId_(addInId), updaterGuid_(updaterGuid) {}

  UpdaterId* copy() const { return new UpdaterId(*this); }
  const GUIDvalue& getAddInId() const noexcept { return addInId_; }
  const GUIDvalue& getGUID() const noexcept { return updaterGuid_; }
  friend bool operator==(const UpdaterId& a, const UpdaterId& b) noexcept {
    return a.addInId_ == b.addInId_ && a.updaterGuid_ == b.updaterGuid_;
  }

 private:
  GUIDvalue addInId_;
  GUIDvalue updaterGuid_;
};

template <>
struct is_relocatable<UpdaterId> : std::true_type {};

// What one updater gets for one run: the document and the changes of the committing transaction that its
// triggers select. The document makes it on its stack for the run; proxies of it read dead afterwards.
class UpdaterData : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(UpdaterData, AObject)

 public:
  // Takes the three sets.
  UpdaterData(ADocument* document, const UpdaterId& updaterId, crs_impl::Set<ElementId>& added,
              crs_impl::Set<ElementId>& modified, crs_impl::Set<ElementId>& deleted);
  UpdaterData(const UpdaterData&) = delete;
  UpdaterData& operator=(const UpdaterData&) = delete;

  // Null once the document is closed.
  ADocument* getDocument() const noexcept;
  const UpdaterId& getUpdaterId() const noexcept { return updaterId_; }
  const crs_impl::Set<ElementId>& getAddedElementIds() const noexcept { return added_; }
  const crs_impl::Set<ElementId>& getModifiedElementIds() const noexcept { return modified_; }
  const crs_impl::Set<ElementId>& getDeletedElementIds() const noexcept { return deleted_; }
  // Whether this run was triggered by that change of that element.
  bool isChangeTriggered(ElementId id, const ChangeType& type) const;

 private:
  WeakPointer<ADocument> document_;
  UpdaterId updaterId_;
  crs_impl::Set<ElementId> added_;
  crs_impl::Set<ElementId> modified_;
  crs_impl::Set<ElementId> deleted_;
};

class IUpdater : public ReferenceableClass, public InterfaceBase {
 public:
  ~IUpdater() override = default;

  void execute(UpdaterData* data) { execute_(data); }
  UpdaterId getUpdaterId() const { return getUpdaterId_(); }
  ChangePriority::Enum getChangePriority() const { return getChangePriority_(); }
  AString getUpdaterName() const { return getUpdaterName_(); }
  AString getAdditionalInformation() const { return getAdditionalInformation_(); }

 protected:
  IUpdater() = default;

  virtual void execute_(UpdaterData* data) = 0;
  virtual UpdaterId getUpdaterId_() const = 0;
  virtual ChangePriority::Enum getChangePriority_() const = 0;
  virtual AString getUpdaterName_() const = 0;
  virtual AString getAdditionalInformation_() const = 0;
};

}  // namespace Norvale::Tessary::Native
