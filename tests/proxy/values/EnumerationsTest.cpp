// Every enumeration that crosses between add-ins and native code passes as its integer unchanged, so each value
// of a mirror enumeration must be the integer of the native value of the same name.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tessary/native/database/callbacks/DocumentCallbacks.h"
#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/database/callbacks/LinkCallbacks.h"
#include "tessary/native/database/events/ApplicationEventArgs.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/events/ExchangeEventArgs.h"
#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/database/model/Categories.h"
#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/database/model/Parameters.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/Updater.h"
#include "tessary/native/database/resources/ExternalData.h"
#include "tessary/native/database/resources/ExternalFileReference.h"
#include "tessary/native/database/resources/ExternalResourceBrowse.h"
#include "tessary/native/database/resources/ExternalResourceLoad.h"
#include "tessary/native/database/resources/ExternalResourceReference.h"
#include "tessary/native/database/services/ExternalService.h"
#include "tessary/native/database/services/ServerInterfaces.h"
#include "tessary/native/database/services/ServiceNeighbours.h"
#include "tessary/native/database/steel/SteelCallbacks.h"
#include "tessary/native/database/steel/SteelGeometryData.h"
#include "tessary/native/database/steel/SteelModelInfo.h"
#include "tessary/native/fundil/ParameterValue.h"
#include "tessary/proxy/callbacks/APIDuplicateTypeNamesHandlerProxy.h"
#include "tessary/proxy/callbacks/APIIOpenFromCloudCallbackProxy.h"
#include "tessary/proxy/callbacks/APIISaveSharedCoordinatesCallbackForUnloadLocallyProxy.h"
#include "tessary/proxy/callbacks/APIISaveSharedCoordinatesCallbackProxy.h"
#include "tessary/proxy/callbacks/APIUpdaterProxy.h"
#include "tessary/proxy/events/APIApplicationEventArgsProxy.h"
#include "tessary/proxy/events/APIDocumentEventArgsProxy.h"
#include "tessary/proxy/events/APIEventArgsProxy.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
#include "tessary/proxy/model/APIBuiltInParameterProxy.h"
#include "tessary/proxy/model/APICategoryProxy.h"
#include "tessary/proxy/model/APIConnectorProxy.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"
#include "tessary/proxy/model/APISpacingRuleProxy.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"
#include "tessary/proxy/model/APITilePatternProxy.h"
#include "tessary/proxy/resources/APIExternalDataTypeProxy.h"
#include "tessary/proxy/resources/APIExternalFileReferenceProxy.h"
#include "tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h"
#include "tessary/proxy/resources/APIExternalResourceLoadContentProxy.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"
#include "tessary/proxy/services/APIExternalServiceProxy.h"
#include "tessary/proxy/services/APIGeometryAugmentationRegistryProxy.h"
#include "tessary/proxy/services/APIIExternalServiceProxy.h"
#include "tessary/proxy/services/APIServiceNeighbourProxies.h"
#include "tessary/proxy/steel/APISteelModelInfoProxy.h"
#include "tessary/proxy/steel/APISteelModelManagerProxy.h"
namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;

namespace {

// Holds one pair of enumerations as plain data, so that a single loop can check every row whatever
// the enumeration types are. The two vectors run in parallel: position i of both comes from the
// i-th name in the row, because the macro pastes the same argument list into both lambdas.
// Comparing them position by position is therefore a comparison of enumerators with the same name.
struct Twins {
  const char* mirror;
  // Points at a string literal that the macro makes from its arguments, so nothing has to own it.
  // The preprocessor turns the white space between two names, line breaks included, into one
  // blank, so a row written over several lines still reads as "A, B, C".
  const char* names;  // the enumerators, as written in the row
  // Both sides are widened to 64-bit integers, so a mirror and a native enumeration with different
  // underlying types, or scoped ones that don't convert by themselves, can still be compared with
  // plain equality.
  std::vector<std::int64_t> managed;
  std::vector<std::int64_t> native;
};

// Drops the enumeration type and keeps the order and the number of the values. The element type E
// is deduced from the vector the macro builds, so the same template serves the mirror side and the
// native side of each row. The explicit cast is needed because a scoped enumeration has no
// implicit conversion to an integer.
template <class E>
std::vector<std::int64_t> integers(const std::vector<E>& values) {
  std::vector<std::int64_t> result;
  for (E value : values) result.push_back(static_cast<std::int64_t>(value));
  return result;
}

// Cuts the text of a row back into single names, which are needed to say which enumerator differs.
// "Relative, Absolute" gives the two entries "Relative" and "Absolute". It relies on the arguments
// being bare identifiers: a comma inside an argument would cut it in two, and the count check in
// the test would then fail.
std::vector<std::string> split(const char* names) {
  std::vector<std::string> result;
  std::stringstream in(names);
  // std::ws skips the blank after a comma before each read, as otherwise the second name would be
  // " Absolute". The last name has no comma behind it and ends at the end of the text. That read
  // still succeeds because it got characters, and the one after it fails and ends the loop.
  for (std::string name; std::getline(in >> std::ws, name, ',');) result.push_back(name);
  return result;
}

// One row: the mirror enumeration, its native twin and every enumerator of the mirror. Each name is looked up
// in both enumerations, so a value missing from the native one does not compile.
#define TWINS(Mirror, Native, ...)         \
  Twins {                                  \
#Mirror, #__VA_ARGS__, integers([] {   \
      using enum P::Mirror;                \
      return std::vector{__VA_ARGS__};     \
    }()),                                  \
        integers([] {                      \
          using enum Native;               \
          return std::vector{__VA_ARGS__}; \
        }())                               \
  }

}  // namespace

// Proves the rule by table. The compiler checks that each name in a row exists in both
// enumerations, and the loop below checks that the integers agree. An enumerator takes part only
// when it is written in its row, so one added to a mirror has to be added here too.
TEST(Enumerations, EveryMirrorValueIsItsNativeTwinsInteger) {
  // Each TWINS entry expands to two lambdas that are called on the spot. The using enum inside a
  // lambda ends with it, so names that several enumerations share, such as Cancel, None or
  // Unknown, never meet in one scope. The order of names within a row is free, since both sides
  // are built from the same list. Two mirrors may also share a native twin, as the two event
  // status rows do.
  const Twins rows[] = {
      TWINS(DuplicateTypeActionProxy, N::DuplicateTypeAction::Enum, UseDestinationTypes, Abort),
      TWINS(OpenConflictScenarioProxy, N::OpenConflictScenario::Enum, Rollback, Relinquished, OutOfDate,
            VersionArchived),
      TWINS(OpenConflictResultProxy, N::OpenConflictResult::Enum, KeepLocalChanges,
            DiscardLocalChangesAndOpenLatestVersion, Cancel, DetachFromCentral),
      TWINS(SaveModifiedLinksOptionsForUnloadLocallyProxy, N::SaveModifiedLinksOptionsForUnloadLocally::Enum, SaveLinks,
            DoNotSaveLinks, Cancel),
      TWINS(SaveModifiedLinksOptionsProxy, N::SaveModifiedLinksOptions::Enum, SaveLinks, DoNotSaveLinks, Cancel),
      TWINS(ChangePriorityProxy, N::ChangePriority::Enum, GridsLevelsReferencePlanes, Masses,
            FloorsRoofsStructuralWalls, Structure, InteriorWalls, DoorsOpeningsWindows, MEPFixtures, RoomsSpacesZones,
            MEPCalculations, FreeStandingComponents, Connections, Rebar, MEPAccessoriesFittingsSegmentsWires,
            MEPSystems, Views, DetailComponents, Annotations),
      TWINS(ProgressStageProxy, N::ProgressStage, Started, RangeChanged, PositionChanged, CaptionChanged, Unchanged,
            Finished),
      TWINS(DataTransferModeProxy, N::DataTransferMode, Undefined, Download, Upload),
      TWINS(UndoOperationProxy, N::UndoOperation, TransactionCommitted, TransactionRolledBack,
            TransactionGroupRolledBack, TransactionUndone, TransactionRedone),
      TWINS(TessaryAPIEventStatusProxy, N::TessaryAPIEventStatus, Failed, Succeeded, Cancelled),
      // The older arguments' status reads the native code once (84 is Cancelled) into the same three values.
      TWINS(EventStatusProxy, N::TessaryAPIEventStatus, Failed, Succeeded, Cancelled),
      TWINS(BuiltInParameterProxy, N::BuiltInParameter, Invalid, ElementComments, ElementMark, ConnectorWidth,
            ConnectorHeight, ConnectorRadius),
      TWINS(StorageTypeProxy, N::StorageType, None, Integer, Double, String, ElementId),
      TWINS(CategoryTypeProxy, N::CategoryType, Invalid, Model, Annotation, Internal, AnalyticalModel),
      TWINS(ConnectorShapeProxy, N::ConnectorShape, Round, Rectangular, Oval),
      TWINS(DocumentTypeProxy, N::DocumentType, Project, ProjectTemplate, Family, FamilyTemplate),
      TWINS(ImportExportFileFormatProxy, N::ImportExportFileFormat, DWG, DXF, DGN, SAT, IFC, PDF, Image, FBX, Other),
      TWINS(FailureProcessingResultProxy, N::FailureProcessingResult::Enum, Continue, ProceedWithCommit,
            ProceedWithRollBack, WaitForUserInput),
      TWINS(SpacingRuleLayoutProxy, N::SpacingRuleLayout, None, FixedNumber, FixedDistance, MaximumSpacing,
            MinimumSpacing),
      TWINS(SpacingRuleJustificationProxy, N::SpacingRuleJustification, Beginning, Center, End),
      TWINS(TransactionStatusProxy, N::TransactionStatus, Uninitialized, Started, RolledBack, Committed),
      TWINS(TilePatternKindProxy, N::TilePatternKind, None, Rectangle, Rhomboid, Hexagon, Triangle, Octagon),
      TWINS(ExternalDataTypeStatusProxy, N::ExternalDataTypeStatus::Enum, Unknown, Loaded, NotLoaded, NotFound,
            ErrorOpening),
      TWINS(LinkedFileStatusProxy, N::LinkedFileStatus::Enum, Loaded, NotFound, Unloaded, Invalid, LocallyUnloaded,
            InClosedWorkset, Imported),
      TWINS(ExternalFileReferenceTypeProxy, N::ExternalFileReferenceType::Enum, None, TessaryLink, CADLink, DWFMarkup,
            KeynoteTable, Decal, Material, AssemblyCodeTable, SystemsAnalysisReport),
      TWINS(LoadOperationTypeProxy, N::LoadOperationType::Enum, Automatic, Explicit),
      TWINS(ExternalResourceLoadStatusProxy, N::ExternalResourceLoadStatus::Enum, Uninitialized, Success,
            ResourceAlreadyCurrent, Failure),
      TWINS(LinkLoadResultTypeProxy, N::LinkLoadResultType::Enum, LinkLoaded, LinkNotFound, LinkOpenFailed),
      TWINS(ResourceVersionStatusProxy, N::ResourceVersionStatus::Enum, Current, OutOfDate, Unknown),
      TWINS(PathTypeProxy, N::PathType::Enum, Relative, Absolute, Server, Cloud),
      TWINS(ExternalResourceUIBrowseResultTypeProxy, N::ExternalResourceUIBrowseResultType::Enum, Success,
            FolderNotFound, ResourceNotFound),
      TWINS(ExecutionPolicyProxy, N::ExecutionPolicy::Enum, FirstApplicableServer, AllApplicableServers),
      TWINS(ExternalServiceResultProxy, N::ExternalServiceResult::Enum, Succeeded, Failed, Unhandled),
      TWINS(LineConstraintOptionsProxy, N::LineConstraintOptions::Enum, Unset, Fixed, ShiftConstrains,
            ShiftUnConstrains),
      TWINS(PlaneConstraintOptionsProxy, N::PlaneConstraintOptions::Enum, Unset, UseViewPlane, UseWorkPlane, UseNorm,
            UseNormOrViewPlane),
      TWINS(DisparityResponseProxy, N::DisparityResponse::Enum, DoNothing, ApplyDefaults, LetUserDecide),
      TWINS(ServerChangeCauseProxy, N::ServerChangeCause::Enum, ImposedChange, UserChange),
      TWINS(DisplayStyleProxy, N::DisplayStyle::Enum, Undefined, Wireframe, HLR, Shading, ShadingWithEdges, Rendering,
            Realistic, FlatColors, RealisticWithEdges),
      TWINS(SteelModelFlavourProxy, N::SteelModelFlavour::Enum, Latest, LastSTC),
      TWINS(GeomObjectTypeProxy, N::GeomObjectType::Enum, Other, Beam, Plate, Bolt, Anchor, ShearStud, Connection, Weld,
            Hole, BeamShortening, PlateShortening, PlateFillet, BeamCope, BeamMultiContourNotch, PlateContourNotch,
            PlateFeatContour, AutoJoint, CustomJoint),
      TWINS(SteelElementParamTypeProxy, N::SteelElementParamType::Enum, ParamBoltStandard, ParamBoltGrade,
            ParamBoltAssembly, ParamBoltDiameter, ParamCoating, ParamMaterial, ParamAnchorStandard, ParamAnchorGrade,
            ParamAnchorAssembly, ParamAnchorDiameter, ParamShearStudStandard, ParamShearStudGrade,
            ParamShearStudDiameter, ParamBoltCoating, ParamAnchorLength, ParamMainWeldType, ParamWeldLocation,
            ParamMainWeldSurfaceType, ParamMainWeldPrep, ParamDoubleWeldType, ParamDoubleWeldSurfaceType,
            ParamDoubleWeldPrep, ParamHoleType, ParamHoleAngle, ParamWeldTextModule, ParamCutType, ParamZClipType,
            ParamBoltLocation, ParamBoltModelRole, ParamBeamModelRole, ParamAnchorOrientation, ParamAnchorModelRole,
            ParamShearStudModelRole, ParamPlateModelRole),
  };
  // The rows are taken by reference because each one carries two vectors that need no copying.
  for (const Twins& row : rows) {
    std::vector<std::string> names = split(row.names);
    // Guards the indexing below. The text and the values come from the same arguments but by
    // different routes, one through the preprocessor and split, the other through the compiler. If
    // they disagreed in number, names[i] would label the wrong value or managed[i] would be read
    // past its end. ASSERT leaves the test at once, so the later rows are not checked after such a
    // mismatch.
    ASSERT_EQ(names.size(), row.managed.size()) << row.mirror;
    // EXPECT doesn't stop the loop, so one run reports each differing enumerator, labelled for
    // example "PathTypeProxy::Cloud". The native vector needs no size check of its own: it is
    // built from the same argument list as the managed one.
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(row.managed[i], row.native[i]) << row.mirror << "::" << names[i];
  }
}
