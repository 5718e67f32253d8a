// What a member with several arguments of one type, or a constructor with several arguments, is given must land
// where each argument belongs: every value is distinct, and each is read back from its own place.
#include "proxy/model/ModelFixture.h"
#include "tessary/native/database/callbacks/ClientCallbacks.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/resources/ExternalFileReference.h"
#include "tessary/native/database/resources/ExternalResourceLoad.h"
#include "tessary/native/database/steel/SteelGeometryData.h"
#include "tessary/native/database/steel/SteelModelInfo.h"
#include "tessary/native/database/values/ViewDisplay.h"
#include "tessary/native/database/worksharing/SynchronizeWithCentralOptions.h"
#include "tessary/native/geometry/GeometryObjects.h"
#include "tessary/proxy/callbacks/APIOrvanelClientManagerProxy.h"
#include "tessary/proxy/events/APIApplicationEventArgsProxy.h"
#include "tessary/proxy/events/APIDocumentEventArgsProxy.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"
#include "tessary/proxy/model/APIKeyBasedTreeEntryProxy.h"
#include "tessary/proxy/model/APIPrintManagerProxy.h"
#include "tessary/proxy/model/APISpacingRuleProxy.h"
#include "tessary/proxy/resources/APIExternalDataTypeProxy.h"
#include "tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h"
#include "tessary/proxy/resources/APIExternalResourceLoadContentProxy.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"
#include "tessary/proxy/resources/APITransmissionDataProxy.h"
#include "tessary/proxy/steel/APISteelModelInfoProxy.h"
#include "tessary/proxy/steel/APISteelModelManagerProxy.h"
#include "tessary/proxy/values/APIGeometryProxies.h"
#include "tessary/proxy/values/APIPatternProxies.h"
#include "tessary/proxy/values/APITransformProxy.h"
#include "tessary/proxy/values/APIUpdaterIdProxy.h"
#include "tessary/proxy/values/APIViewDisplayProxies.h"
#include "tessary/runtime/Dictionary.h"
#include "tessary/runtime/List.h"

using namespace ModelTests;
using System::Guid;

namespace {

// Ids made here differ in the last byte alone, so guid(1) and guid(2) are unequal and a
// constructor that swaps two Guid arguments fails its check.
Guid guid(uint8_t n) { return Guid(0xB2, 0, 0, 0, 0, 0, 0, 0, 0, 0, n); }

// Adds the pairs in the order they are written. An empty list, as in dictionary({}), gives an
// empty dictionary and not null, which lets a case fill the argument without saying anything in
// it.
Ref<System::Dictionary<String, String>> dictionary(std::initializer_list<std::pair<const char*, const char*>> entries) {
  auto result = gcnew<System::Dictionary<String, String>>();
  for (const auto& [key, value] : entries) result->Add(key, value);
  return result;
}

// Wraps the same edge count times, so lists made from one edge differ in length alone: that length
// is the mark by which SetGraphics' three lists are told apart. The proxies are built from the
// edge's address, so pass an edge that lives as long as the list is used.
Ref<P::GeometryObjectList> nodes(N::GCurve& edge, int count) {
  auto result = gcnew<System::List<Ref<P::GeometryObjectProxy>>>();
  for (int i = 0; i < count; ++i) result->Add(gcnew<P::GeometryObjectProxy>(&edge));
  return result;
}

// Shares the family model between the spacing-rule cases. The cases about plain values use nothing
// from it.
class ReadBack : public ModelTest {
 protected:
  // Makes a new divided surface on each call, so a case never sees the layout an earlier case left
  // behind. The surface is made in a transaction of its own that has ended by the time the rule is
  // returned; the caller needs another one, through editing, to change the rule.
  Ref<P::SpacingRuleProxy> spacingRule() {
    inTransaction(family, [&] { surface = family->newElement<N::DividedSurface>(N::AString(L"Grid"), 100.0, 40.0); });
    return gcnew<P::DividedSurfaceProxy>(surface, false)->get_USpacingRule();
  }
  // Runs an edit of the family inside a transaction.
  void editing(const std::function<void()>& edit) { inTransaction(family, edit); }

  // The surface made by the latest spacingRule call. It is set inside that method's transaction
  // and read just after it, so it is null until the first call.
  N::DividedSurface* surface = nullptr;
};

}  // namespace

// Each row is a closure that builds its object, sets it and reads it back. An ASSERT inside a
// closure returns from that closure alone, so a row that stops early doesn't keep the later rows
// from running.
TEST_F(ReadBack, EveryArgumentOfAMultiArgumentSetterOrConstructorLandsInItsOwnPlace) {
  using J = P::SpacingRuleJustificationProxy;
  using L = P::SpacingRuleLayoutProxy;
  // The member text is a label for the failure trace and plays no part in the check.
  struct Case {
    const char* member;
    std::function<void()> setAndReadBack;
  } cases[] = {
      {"SpacingRule::SetLayoutFixedDistance",
       [&] {
         // The rule is fetched before editing is entered, because spacingRule opens a transaction
         // on the same family; calling it within the edit would ask for a second one while the
         // first is open.
         auto rule = spacingRule();
         // Three doubles surround the justification. Were rotation and offset swapped,
         // get_GridlinesRotation would give 1.5 where 0.25 is expected. The spacing values in
         // these rows are exact binary fractions, so plain equality on doubles holds.
         editing([&] { rule->SetLayoutFixedDistance(7.5, J::End, 0.25, 1.5); });
         EXPECT_EQ(rule->get_Layout(), L::FixedDistance);
         EXPECT_EQ(rule->get_Distance(), 7.5);
         EXPECT_EQ(rule->get_Justification(), J::End);
         EXPECT_EQ(rule->get_GridlinesRotation(), 0.25);
         EXPECT_EQ(rule->get_Offset(), 1.5);
       }},
      {"SpacingRule::SetLayoutFixedNumber",
       [&] {
         auto rule = spacingRule();
         // The first argument is a count here, read back through get_Number and not get_Distance.
         // The layout is compared as well, since the other three arguments match those of
         // SetLayoutFixedDistance.
         editing([&] { rule->SetLayoutFixedNumber(4, J::Center, 0.125, 2.5); });
         EXPECT_EQ(rule->get_Layout(), L::FixedNumber);
         EXPECT_EQ(rule->get_Number(), 4);
         EXPECT_EQ(rule->get_Justification(), J::Center);
         EXPECT_EQ(rule->get_GridlinesRotation(), 0.125);
         EXPECT_EQ(rule->get_Offset(), 2.5);
       }},
      {"SpacingRule::SetLayoutMaximumSpacing",
       [&] {
         auto rule = spacingRule();
         // This layout takes no justification, so all three arguments are doubles and the compiler
         // would accept them in any order; 6.0, 0.375 and 3.5 tell them apart.
         editing([&] { rule->SetLayoutMaximumSpacing(6.0, 0.375, 3.5); });
         EXPECT_EQ(rule->get_Layout(), L::MaximumSpacing);
         EXPECT_EQ(rule->get_Distance(), 6.0);
         EXPECT_EQ(rule->get_GridlinesRotation(), 0.375);
         EXPECT_EQ(rule->get_Offset(), 3.5);
       }},
      {"SpacingRule::SetLayoutMinimumSpacing",
       [&] {
         auto rule = spacingRule();
         // The parameter list is the same as for the maximum spacing, so the layout read back is
         // what shows that the call reached the right member.
         editing([&] { rule->SetLayoutMinimumSpacing(5.0, 0.0625, 4.5); });
         EXPECT_EQ(rule->get_Layout(), L::MinimumSpacing);
         EXPECT_EQ(rule->get_Distance(), 5.0);
         EXPECT_EQ(rule->get_GridlinesRotation(), 0.0625);
         EXPECT_EQ(rule->get_Offset(), 4.5);
       }},
      {"GenericRepo::Add, AddOrUpdate",
       [] {
         N::GenericRepo native;
         // The proxy is given the address of a repo on the stack; keep the native object declared
         // first so that it outlives the proxy.
         auto repo = gcnew<P::GenericRepoProxy>(&native);
         EXPECT_TRUE(repo->Add("wall", "12"));
         // "door" isn't in the repo yet, so this takes the adding side of AddOrUpdate; the
         // updating side isn't exercised here.
         EXPECT_TRUE(repo->AddOrUpdate("door", "7"));
         String found;
         EXPECT_TRUE(repo->Find("wall", found));
         EXPECT_EQ(found, "12");
         EXPECT_TRUE(repo->Find("door", found));
         EXPECT_EQ(found, "7");
         // "12" is a stored value and not a key. Had Add swapped its two strings, this lookup
         // would succeed.
         EXPECT_FALSE(repo->Find("12", found));
       }},
      {"ExternalDataType(id, serverId, properties), SetProperty",
       [] {
         // Two Guids stand side by side, so each getter has to give its own number: 1 for the id,
         // 2 for the server.
         auto type = gcnew<P::ExternalDataTypeProxy>(guid(1), guid(2), dictionary({{"Kind", "Survey"}}));
         EXPECT_EQ(type->get_Id(), guid(1));
         EXPECT_EQ(type->get_ServerId(), guid(2));
         EXPECT_EQ(type->GetProperty("Kind"), "Survey");
         // "Source" isn't among the pairs given to the constructor, so this shows that SetProperty
         // can add a key as well as that key and value aren't swapped.
         type->SetProperty("Source", "cloud");
         EXPECT_EQ(type->GetProperty("Source"), "cloud");
       }},
      {"ExternalResourceBrowserData(document, serverId, folderPath, matchOptions), AddResource, AddSubFolder",
       [] {
         auto keynotes = gcnew<P::ExternalResourceTypeProxy>(guid(9));
         // The document is null because nothing checked below reads it. The match options are
         // recognised by the resource type they were built from, so keynotes is kept in a variable
         // to compare with.
         auto data = gcnew<P::ExternalResourceBrowserDataProxy>(nullptr, guid(3), "/std",
                                                                gcnew<P::ExternalResourceMatchOptionsProxy>(keynotes));
         EXPECT_EQ(data->get_ServerId(), guid(3));
         EXPECT_EQ(data->get_FolderPath(), "/std");
         EXPECT_EQ(data->GetMatchOptions()->get_ResourceType(), keynotes);
         data->AddResource("walls.txt", "4", dictionary({{"Path", "/walls"}}));
         // The shorter call leaves out the reference information; it has to land in the same list,
         // after the first resource.
         data->AddResource("doors.txt", "5");
         auto resources = data->GetResources();
         // The count is asserted, not merely expected, since items 0 and 1 are fetched next. The
         // versions "4" and "5" also fix the order of the entries; a swapped name and version
         // would give "walls.txt" in place of "4".
         ASSERT_EQ(resources->get_Count(), 2);
         EXPECT_EQ(resources->get_Item(0)->get_Version(), "4");
         EXPECT_EQ(resources->get_Item(0)->GetReferenceInformation()->get_Item("Path"), "/walls");
         EXPECT_EQ(resources->get_Item(1)->get_Version(), "5");
         data->AddSubFolder("sub", "/icon.png");
         auto folders = data->GetSubFoldersData();
         ASSERT_EQ(folders->get_Count(), 1);
         EXPECT_EQ(folders->get_Item(0)->get_FolderName(), "sub");
         EXPECT_EQ(folders->get_Item(0)->get_IconPath(), "/icon.png");
       }},
      {"ExternalResourceSubFolder(folderName, iconPath)",
       [] {
         auto folder = gcnew<P::ExternalResourceSubFolderProxy>("Walls", "walls.png");
         EXPECT_EQ(folder->get_FolderName(), "Walls");
         EXPECT_EQ(folder->get_IconPath(), "walls.png");
       }},
      {"ExternalResourceReference(serverId, information, version, inSessionPath)",
       [] {
         // Version and in-session path are neighbouring strings, and "/a" in the information is a
         // different text from "/session/a", so no two places can be confused.
         auto reference =
             gcnew<P::ExternalResourceReferenceProxy>(guid(4), dictionary({{"Path", "/a"}}), "v2", "/session/a");
         EXPECT_EQ(reference->get_ServerId(), guid(4));
         EXPECT_EQ(reference->GetReferenceInformation()->get_Item("Path"), "/a");
         EXPECT_EQ(reference->get_Version(), "v2");
         EXPECT_EQ(reference->get_InSessionPath(), "/session/a");
       }},
      {"UpdaterId(addInId, updaterGuid)",
       [] {
         // Both parts of the id are Guids, so the compiler can't catch a swap; the numbers 5 and 6
         // do.
         auto id = gcnew<P::UpdaterIdProxy>(guid(5), guid(6));
         EXPECT_EQ(id->GetAddInId(), guid(5));
         EXPECT_EQ(id->GetGUID(), guid(6));
       }},
      {"KeynoteEntry(key, parentKey, keynoteText)",
       [] {
         // The parent key "09" is the beginning of the key "09 10", so these checks depend on
         // comparing whole strings.
         auto entry = gcnew<P::KeynoteEntryProxy>("09 10", "09", "Finishes");
         EXPECT_EQ(entry->get_Key(), "09 10");
         EXPECT_EQ(entry->get_ParentKey(), "09");
         EXPECT_EQ(entry->get_KeynoteText(), "Finishes");
       }},
      {"GetProjectsRequestedEventArgs(hubId, hubRegion)",
       [] {
         // The second argument is named hubRegion in the label but is read back through
         // get_Region.
         auto args = gcnew<P::GetProjectsRequestedEventArgsProxy>("hub", "EMEA");
         EXPECT_EQ(args->get_HubId(), "hub");
         EXPECT_EQ(args->get_Region(), "EMEA");
       }},
      {"GetFolderContentsRequestedEventArgs(hubId, hubRegion, projectId, folderId)",
       [] {
         // Four strings in a row: any exchange among them makes at least two of the getters fail.
         auto args = gcnew<P::GetFolderContentsRequestedEventArgsProxy>("hub", "EMEA", "project", "folder");
         EXPECT_EQ(args->get_HubId(), "hub");
         EXPECT_EQ(args->get_Region(), "EMEA");
         EXPECT_EQ(args->get_ProjectId(), "project");
         EXPECT_EQ(args->get_FolderId(), "folder");
       }},
      {"cloud values (id, name)",
       [] {
         // Each line builds its own object and reads one getter, so one type's failure leaves the
         // other types' checks untouched.
         EXPECT_EQ(gcnew<P::CloudHubProxy>("h1", "Hub")->get_Id(), "h1");
         EXPECT_EQ(gcnew<P::CloudHubProxy>("h1", "Hub")->get_Name(), "Hub");
         EXPECT_EQ(gcnew<P::CloudProjectProxy>("p1", "Project")->get_Id(), "p1");
         EXPECT_EQ(gcnew<P::CloudProjectProxy>("p1", "Project")->get_Name(), "Project");
         EXPECT_EQ(gcnew<P::CloudFolderProxy>("f1", "Folder")->get_Id(), "f1");
         EXPECT_EQ(gcnew<P::CloudFolderProxy>("f1", "Folder")->get_Name(), "Folder");
         EXPECT_EQ(gcnew<P::CloudModelProxy>("m1", "Model")->get_Id(), "m1");
         EXPECT_EQ(gcnew<P::CloudModelProxy>("m1", "Model")->get_Name(), "Model");
       }},
      {"XYZ(x, y, z), Color(red, green, blue)",
       [] {
         auto point = gcnew<P::XYZProxy>(1.0, 2.0, 3.0);
         EXPECT_EQ(point->get_X(), 1.0);
         EXPECT_EQ(point->get_Y(), 2.0);
         EXPECT_EQ(point->get_Z(), 3.0);
         auto color = gcnew<P::ColorProxy>(10, 20, 30);
         EXPECT_EQ(color->get_Red(), 10);
         EXPECT_EQ(color->get_Green(), 20);
         EXPECT_EQ(color->get_Blue(), 30);
       }},
      {"Curve::CreateLine(start, end)",
       [] {
         // The points differ in X alone, and neither X is zero, so an end that was left at the
         // origin would fail too. Index 0 is the start and index 1 the end.
         auto line = P::CurveProxy::CreateLine(gcnew<P::XYZProxy>(1.0, 0.0, 0.0), gcnew<P::XYZProxy>(5.0, 0.0, 0.0));
         EXPECT_EQ(line->GetEndPoint(0)->get_X(), 1.0);
         EXPECT_EQ(line->GetEndPoint(1)->get_X(), 5.0);
       }},
      {"SteelElementGeometryData::SetGraphics(fine, medium, coarse, transform)",
       [] {
         // The identifier is left at its default value, as nothing below reads it.
         N::SteelElementGeometryData native(N::GUIDvalue{});
         N::GCurve edge({0, 0, 0}, {2, 0, 0});
         // List lengths stand for the levels of detail: 1 for fine, 2 for medium, 3 for coarse. If
         // fine and coarse changed places, the fine level would report 3. The transform is known
         // by its origin, moved 9 along Z.
         gcnew<P::SteelElementGeometryDataProxy>(&native)->SetGraphics(
             nodes(edge, 1), nodes(edge, 2), nodes(edge, 3),
             gcnew<P::TransformProxy>(N::Trf::translation({0, 0, 9}).copy()));
         EXPECT_EQ(native.getGraphics(N::SteelGraphicsLevel::Fine).size(), 1u);
         EXPECT_EQ(native.getGraphics(N::SteelGraphicsLevel::Medium).size(), 2u);
         EXPECT_EQ(native.getGraphics(N::SteelGraphicsLevel::Coarse).size(), 3u);
         EXPECT_EQ(native.getTransform()->getOrigin().z, 9);
       }},
  };
  // The trace is set before the closure runs, so that a failure reported from inside it carries
  // the member's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    c.setAndReadBack();
  }
}

// Every setter whose argument is required, given null: the refusal names the argument, and what the setter
// would have changed still holds its earlier value.
TEST_F(ReadBack, SettersRefuseNullByNameAndKeepWhatTheyHeld) {
  // Every object the table uses is made before it, because the closures capture these locals by
  // reference. Where a proxy is built on a native object on the stack, the native is declared
  // first; locals are destroyed in reverse order, so it goes last.
  auto args = gcnew<P::GetFolderContentsRequestedEventArgsProxy>("hub", "EMEA", "project", "folder");
  auto folder = gcnew<P::ExternalResourceSubFolderProxy>("Walls", "walls.png");
  auto reference = gcnew<P::ExternalResourceReferenceProxy>(guid(4), dictionary({}), "v2", "/session/a");
  auto type = gcnew<P::ExternalDataTypeProxy>(guid(1), guid(2), dictionary({}));
  // The constructor takes neither of these texts, so they are set here; a refused null then has an
  // earlier value to leave in place.
  type->set_DataSource("survey.db");
  type->set_DisplayName("Survey");
  auto property = gcnew<P::ExternalDataPropertyInfoProxy>();
  property->set_KeyName("height");
  property->set_DisplayName("Height");
  property->set_CategoryName("dimensions");
  property->set_CategoryDisplayName("Dimensions");
  // The location is handed to the native constructor, so the held value comes from the native side
  // and not from an earlier call of the proxy's setter.
  N::DocumentReloadedLatestEventArgs reloadedArgs(N::EventSetup{}, N::TessaryAPIEventStatus::Succeeded,
                                                  N::AString(L"/central/A.model"));
  auto reloaded = gcnew<P::DocumentReloadedLatestEventArgsProxy>(&reloadedArgs);
  N::SteelModelInfo steelInfo(project);
  auto steel = gcnew<P::SteelModelInfoProxy>(&steelInfo, false);
  steel->set_ExtModelId("model-7");
  N::SynchronizeWithCentralOptions syncOptions(N::AString(L"nightly"), false);
  auto sync = gcnew<P::SynchronizeWithCentralOptionsProxy>(&syncOptions, false);
  auto pattern = gcnew<P::FillPatternProxy>(new N::FillPattern);
  pattern->set_Name("Hatch");
  auto transform = gcnew<P::TransformProxy>(N::Trf::translation({1, 2, 3}).copy());
  // The six hex digits all differ, so a colour with reordered bytes would not compare equal.
  auto background = gcnew<P::ViewDisplayBackgroundProxy>(new N::ViewDisplayBackground(N::AColor{0x123456}));
  auto printSetup = gcnew<P::PrintManagerProxy>(proxyOf(project))->get_PrintSetup();
  N::ExternalResourceLoadContent loadContent;
  auto content = gcnew<P::ExternalResourceLoadContentProxy>(&loadContent);
  content->set_Version("3");
  auto transmission = gcnew<P::TransmissionDataProxy>(new N::TransmissionData, true);
  transmission->set_UserData("sent");
  // Turns a String into std::string, so that all the read closures return one type and can be
  // compared with held.
  auto text = [](const String& value) { return value.toUtf8(); };
  struct Case {
    // Does double duty as the trace label and as the parameter name the exception must carry.
    // "version" and "displayName" each appear in two rows, for different types.
    const char* argument;
    std::function<void()> setNull;
    std::function<std::string()> read;
    // Computed while the table is being built, before any setNull has run. The "setting" row
    // relies on this: its expected name is read from the print setup itself, so it must be taken
    // before the refused call.
    std::string held;
  } cases[] = {
      {"folderId", [&] { args->set_FolderId(nullptr); }, [&] { return text(args->get_FolderId()); }, "folder"},
      {"folderName", [&] { folder->set_FolderName(nullptr); }, [&] { return text(folder->get_FolderName()); }, "Walls"},
      {"iconPath", [&] { folder->set_IconPath(nullptr); }, [&] { return text(folder->get_IconPath()); }, "walls.png"},
      {"version", [&] { reference->set_Version(nullptr); }, [&] { return text(reference->get_Version()); }, "v2"},
      {"inSessionPath", [&] { reference->set_InSessionPath(nullptr); },
       [&] { return text(reference->get_InSessionPath()); }, "/session/a"},
      {"dataSource", [&] { type->set_DataSource(nullptr); }, [&] { return text(type->get_DataSource()); }, "survey.db"},
      {"displayName", [&] { type->set_DisplayName(nullptr); }, [&] { return text(type->get_DisplayName()); }, "Survey"},
      {"keyName", [&] { property->set_KeyName(nullptr); }, [&] { return text(property->get_KeyName()); }, "height"},
      {"displayName", [&] { property->set_DisplayName(nullptr); }, [&] { return text(property->get_DisplayName()); },
       "Height"},
      {"categoryName", [&] { property->set_CategoryName(nullptr); }, [&] { return text(property->get_CategoryName()); },
       "dimensions"},
      {"categoryDisplayName", [&] { property->set_CategoryDisplayName(nullptr); },
       [&] { return text(property->get_CategoryDisplayName()); }, "Dimensions"},
      {"location", [&] { reloaded->set_Location(nullptr); }, [&] { return text(reloaded->get_Location()); },
       "/central/A.model"},
      {"strModelId", [&] { steel->set_ExtModelId(nullptr); }, [&] { return text(steel->get_ExtModelId()); }, "model-7"},
      {"comment", [&] { sync->set_Comment(nullptr); }, [&] { return text(sync->get_Comment()); }, "nightly"},
      {"name", [&] { pattern->set_Name(nullptr); }, [&] { return text(pattern->get_Name()); }, "Hatch"},
      {"origin", [&] { transform->set_Origin(nullptr); },
       [&] {
         // std::to_string prints six decimals, so the origin (1, 2, 3) becomes "1.000000 2.000000
         // 3.000000".
         auto origin = transform->get_Origin();
         return std::to_string(origin->get_X()) + " " + std::to_string(origin->get_Y()) + " " +
                std::to_string(origin->get_Z());
       },
       "1.000000 2.000000 3.000000"},
      {"color", [&] { background->set_Color(nullptr); },
       [&] { return std::to_string(background->get_Color()->getAColor()); }, std::to_string(0x123456)},
      {"setting", [&] { printSetup->set_CurrentPrintSetting(nullptr); },
       [&] { return text(printSetup->get_CurrentPrintSetting()->get_Name()); },
       text(printSetup->get_CurrentPrintSetting()->get_Name())},
      {"version", [&] { content->set_Version(nullptr); }, [&] { return text(content->get_Version()); }, "3"},
      {"userData", [&] { transmission->set_UserData(nullptr); }, [&] { return text(transmission->get_UserData()); },
       "sent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    // The refusal comes first and the read after it; reading beforehand would not show whether the
    // setter changed anything before it threw.
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(c.setNull).get_ParamName(), c.argument);
    EXPECT_EQ(c.read(), c.held);
  }
  // Done after the table, whose folderId row expects "folder". A real value is still accepted
  // after the refusal, and the project id beside it doesn't move.
  args->set_FolderId("other");
  EXPECT_EQ(args->get_FolderId(), "other");
  EXPECT_EQ(args->get_ProjectId(), "project") << "only the folder changed";
}
