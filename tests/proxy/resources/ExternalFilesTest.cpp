/*
 * Checks how external file references, temporary folder names and transmission data pass through
 * the proxies. The document tests add references or save the file on the native side and then read
 * the outcome through static calls that take the document's proxy. The transmission tests need no
 * document: they fill a native object, wrap it in a proxy, write it for a path and read it back by
 * that path. Stored transmission data and the temporary folder setting belong to the process, not
 * to a fixture, so a test must use its own path or put the setting back. Independence of copies is
 * shown by changing or disposing one side and reading the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "proxy/model/ModelFixture.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/resources/ExternalData.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;
using System::String;
using Files = P::ExternalFileUtilsProxy;
using Transmission = P::TransmissionDataProxy;

namespace {

using ModelTests::caught;

Ref<P::ElementIdProxy> id(int64_t value) { return gcnew<P::ElementIdProxy>(value); }
// The new path has no other owner, so the proxy takes it over and callers have nothing to delete.
Ref<P::ModelPathProxy> filePath(const wchar_t* name) {
  return gcnew<P::FilePathProxy>(new N::FilePath(N::AString(name)), true);
}
// A null path becomes the text "null", so a missing path shows up as a failed comparison and not
// as a crash.
std::string pathOf(const Ref<P::ModelPathProxy>& path) {
  return path ? path->getNativeObjectAsModelPath()->getUserVisiblePath().toUtf8() : "null";
}
// A space follows each id, the last one too: 12 and 30 give "12 30 ", and the expected texts end
// the same way.
std::string ids(const Ref<System::IList<Ref<P::ElementIdProxy>>>& list) {
  std::string out;
  list->ForEach([&](const Ref<P::ElementIdProxy>& each) { out += std::to_string(each->get_Value()) + " "; });
  return out;
}

// Gives each test a fresh application with one unsaved document, reachable both as a native
// pointer and through its proxy.
class ExternalFiles : public ::testing::Test {
 protected:
  ExternalFiles() {
    document = app.createDocument(N::AString(L"Tower"));
    doc = P::documentProxyOf(document);
  }
  // Declared before doc, so it is destroyed after it: the proxy goes away while the application
  // that made its document still exists.
  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document;
  Ref<P::DocumentProxy> doc;
};

}  // namespace

TEST_F(ExternalFiles, AReferenceIsReadAsACopyWithEveryMember) {
  N::CloudPath cloud(N::AString(L"cloud://site"));
  N::FilePath absolute(N::AString(L"/models/site.tsy"));
  // Id 30 is added before id 12, so the ascending list expected below can't come from the order of
  // adding.
  N::ExternalFileUtils::addExternalFileReference(
      document, N::ImportFileData(N::ElementId(30), N::ExternalFileReferenceType::TessaryLink, cloud,
                                  N::PathType::Server, N::LinkedFileStatus::NotFound, &absolute));
  N::ExternalFileUtils::addExternalFileReference(
      document, N::ImportFileData(N::ElementId(12), N::ExternalFileReferenceType::SystemsAnalysisReport,
                                  N::FilePath(N::AString(L"report.xml")), N::PathType::Relative));

  EXPECT_TRUE(Files::IsExternalFileReference(doc, id(30)));
  EXPECT_FALSE(Files::IsExternalFileReference(doc, id(31)));
  // An element without a reference gives null and no exception. A null element id, in contrast, is
  // refused.
  EXPECT_EQ(Files::GetExternalFileReference(doc, id(31)), nullptr) << "no reference";
  EXPECT_EQ(ids(Files::GetAllExternalFileReferences(doc)), "12 30 ") << "in ascending order";

  Ref<P::ExternalFileReferenceProxy> link = Files::GetExternalFileReference(doc, id(30));
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->ownsNativeObject());
  EXPECT_EQ(link->get_PathType(), P::PathTypeProxy::Server);
  EXPECT_EQ(link->get_ExternalFileReferenceType(), P::ExternalFileReferenceTypeProxy::TessaryLink);
  EXPECT_EQ(link->GetLinkedFileStatus(), P::LinkedFileStatusProxy::NotFound);
  EXPECT_EQ(link->GetReferencingId()->get_Value(), 30);
  Ref<P::ModelPathProxy> path = link->GetPath();
  // GetPath is typed as the base class, so the cast is what shows that a cloud path is still a
  // cloud path after copying.
  EXPECT_NE(System::dynamic_ref_cast<P::CloudPathProxy>(path), nullptr) << "of the most derived class";
  EXPECT_EQ(pathOf(path), "cloud://site");
  EXPECT_EQ(pathOf(link->GetAbsolutePath()), "/models/site.tsy");
  // The first path is still held here, so the differing address can't come from memory that was
  // freed and used again.
  EXPECT_NE(link->GetPath()->getNativeObjectAsModelPath(), path->getNativeObjectAsModelPath())
      << "a new path each time";
  EXPECT_TRUE(link->IsValidPathTypeForExternalFileReference(P::PathTypeProxy::Server));
  EXPECT_TRUE(P::ExternalFileReferenceProxy::IsValidExternalFileReference(link));

  auto report = Files::GetExternalFileReference(doc, id(12));
  EXPECT_EQ(report->get_ExternalFileReferenceType(), P::ExternalFileReferenceTypeProxy::SystemsAnalysisReport);
  // The same path type is accepted for the link with id 30 and refused for this report, so the
  // answer depends on the reference's own type.
  EXPECT_FALSE(report->IsValidPathTypeForExternalFileReference(P::PathTypeProxy::Server)) << "for linked models only";
  // A reference built with nothing filled in serves as the invalid example.
  EXPECT_FALSE(P::ExternalFileReferenceProxy::IsValidExternalFileReference(
      gcnew<P::ExternalFileReferenceProxy>(new N::ImportFileData, true)));

  // Disposing the proxy frees only the copy it owns.
  link->Dispose();
  EXPECT_FALSE(link->get_IsValidObject());
  EXPECT_TRUE(Files::IsExternalFileReference(doc, id(30))) << "the document keeps its own";
}

TEST_F(ExternalFiles, TheBaseForRelativePathsIsTheFolderOfTheDocumentsFile) {
  EXPECT_EQ(Files::GetBaseForRelativePathFromDocument(doc), "") << "never saved";
  // Asserted, because the folder check that follows means nothing if the save failed.
  ASSERT_EQ(app.saveDocumentAs(document, N::AString(L"/projects/tower/Tower.tsy")),
            N::TessaryAPIEventStatus::Succeeded);
  EXPECT_EQ(Files::GetBaseForRelativePathFromDocument(doc), "/projects/tower");
}

// The name comes from outside: nothing in it may lead out of the temporary folder.
TEST_F(ExternalFiles, ATempFolderIsMadeOnlyFromAPlainFileName) {
  // A fixed folder makes the expected paths predictable. The setting is static and would carry
  // over into other tests, so it is put back at the end.
  N::ExternalFileUtils::setTempFolder(N::AString(L"/tmp/tessary-tests"));
  EXPECT_EQ(Files::GetFileBasedTempFolder("Tower.tsy"), "/tmp/tessary-tests/Tower.tsy");
  EXPECT_EQ(Files::GetFileBasedTempFolder("..Tower"), "/tmp/tessary-tests/..Tower") << "dots inside a name are fine";
  // The refused names include the dot names, both kinds of slash and a drive prefix. "C:evil"
  // holds no slash, so the colon alone must be enough, while "..Tower" above shows that the rule
  // isn't a plain search for two dots.
  for (const char* name : {"", ".", "..", "../escape", "a/../../b", "/etc", "sub/file", "..\\up", "C:evil", "C:\\x"}) {
    SCOPED_TRACE(name);
    auto e = caught<P::ArgumentExceptionProxy>([&] { Files::GetFileBasedTempFolder(name); });
    EXPECT_NE(e.get_Message().toUtf8().find("plain name"), std::string::npos);
  }
  // The length of 3 is given explicitly. Read only up to the null character, the name would be
  // "a", a plain name that would be accepted.
  EXPECT_THROW(Files::GetFileBasedTempFolder(String(std::u16string_view(u"a\0b", 3))), P::ArgumentExceptionProxy);
  // With the setting emptied, the system's temporary folder is used again, as the next check
  // shows.
  N::ExternalFileUtils::setTempFolder(N::AString());
  EXPECT_EQ(Files::GetFileBasedTempFolder("Tower.tsy").toUtf8(),
            (std::filesystem::temp_directory_path() / "Tower.tsy").string());
}

TEST_F(ExternalFiles, NullArgumentsAreNamed) {
  auto data = gcnew<Transmission>(new N::TransmissionData, true);
  // The data holds no references, so id 1 in the path row is unknown to it. The null path must
  // still be the complaint, so nulls are checked before the id is looked up. The last two rows
  // call through null references and expect the class name.
  const std::vector<std::pair<const char*, std::function<void()>>> nulls = {
      {"aDoc", [] { Files::IsExternalFileReference(nullptr, id(1)); }},
      {"elemId", [&] { Files::GetExternalFileReference(doc, nullptr); }},
      {"aDoc", [] { Files::GetAllExternalFileReferences(nullptr); }},
      {"filename", [] { Files::GetFileBasedTempFolder(nullptr); }},
      {"aDoc", [] { Files::GetBaseForRelativePathFromDocument(nullptr); }},
      {"data", [] { P::ExternalFileReferenceProxy::IsValidExternalFileReference(nullptr); }},
      {"other", [] { gcnew<Transmission>(Ref<Transmission>()); }},
      {"userData", [&] { data->set_UserData(nullptr); }},
      {"elemId", [&] { data->GetDesiredReferenceData(nullptr); }},
      {"path", [&] { data->SetDesiredReferenceData(id(1), nullptr, P::PathTypeProxy::Relative, true); }},
      {"path", [] { Transmission::ReadTransmissionData(nullptr); }},
      {"data", [] { Transmission::WriteTransmissionData(filePath(L"x"), nullptr); }},
      {"filePath", [] { Transmission::IsDocumentTransmitted(nullptr); }},
      {"filePath", [] { Transmission::DocumentIsNotTransmitted(nullptr); }},
      {"TransmissionData", [] { Ref<Transmission>()->get_Version(); }},
      {"ExternalFileReference", [] { Ref<P::ExternalFileReferenceProxy>()->GetPath(); }},
  };
  for (const auto& [name, call] : nulls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(call).get_ParamName(), name);
  }
}

TEST(TransmissionData, WhatIsWrittenForAPathIsReadBackAsACopy) {
  // What is written stays for the process, so every run writes for a path of its own.
  static int run = 0;
  const std::wstring name = L"/models/tower-transmission-" + std::to_wstring(++run) + L".tsy";
  auto tower = filePath(name.c_str());
  EXPECT_EQ(Transmission::ReadTransmissionData(tower), nullptr) << "nothing written yet";
  EXPECT_FALSE(Transmission::IsDocumentTransmitted(tower));
  // Returns false because there is no stored data whose mark could be changed. Once data has been
  // written, the same call returns true.
  EXPECT_FALSE(Transmission::DocumentIsNotTransmitted(tower));

  auto* native = new N::TransmissionData;
  // Id 8 is set before id 3, so the "3 8 " read back later shows ascending order and not the order
  // of setting.
  native->setLastSavedReferenceData(N::ImportFileData(N::ElementId(8), N::ExternalFileReferenceType::CADLink,
                                                      N::FilePath(N::AString(L"site.dwg")), N::PathType::Relative));
  native->setLastSavedReferenceData(N::ImportFileData(N::ElementId(3), N::ExternalFileReferenceType::Decal,
                                                      N::FilePath(N::AString(L"logo.png")), N::PathType::Absolute));
  // The proxy owns the native object from here on, so the test must not delete it.
  auto data = gcnew<Transmission>(native, true);
  data->set_IsTransmitted(true);
  data->set_UserData("sent to the contractor");
  // The version is 0 before writing, 1 in what is read back after the first write, and 2 once that
  // data has been written again.
  EXPECT_EQ(data->get_Version(), 0);
  data->SetDesiredReferenceData(id(8), filePath(L"moved/site.dwg"), P::PathTypeProxy::Absolute, false);
  Transmission::WriteTransmissionData(tower, data);
  // Writing must have stored a copy. If the store shared this object, the text read below would be
  // the changed one.
  data->set_UserData("changed afterwards");  // changes no file

  auto read = Transmission::ReadTransmissionData(tower);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->ownsNativeObject());
  EXPECT_TRUE(read->get_IsTransmitted());
  EXPECT_EQ(read->get_UserData(), "sent to the contractor");
  EXPECT_EQ(read->get_Version(), 1);
  EXPECT_EQ(ids(read->GetAllExternalFileReferenceIds()), "3 8 ");
  auto saved = read->GetLastSavedReferenceData(id(8));
  EXPECT_EQ(pathOf(saved->GetPath()), "site.dwg");
  auto desired = read->GetDesiredReferenceData(id(8));
  EXPECT_EQ(pathOf(desired->GetPath()), "moved/site.dwg");
  EXPECT_EQ(desired->get_PathType(), P::PathTypeProxy::Absolute);
  EXPECT_EQ(desired->GetLinkedFileStatus(), P::LinkedFileStatusProxy::Unloaded) << "not to be loaded";
  // The file type was not passed to SetDesiredReferenceData, so it has to come from the last saved
  // reference of id 8.
  EXPECT_EQ(desired->get_ExternalFileReferenceType(), P::ExternalFileReferenceTypeProxy::CADLink);
  EXPECT_EQ(read->GetDesiredReferenceData(id(3)), nullptr) << "no wish for it";
  EXPECT_EQ(read->GetLastSavedReferenceData(id(99)), nullptr);

  EXPECT_TRUE(Transmission::IsDocumentTransmitted(tower));
  // Clears the mark in what is stored for the path, as the next check shows, but not in the data
  // already read from it.
  EXPECT_TRUE(Transmission::DocumentIsNotTransmitted(tower));
  EXPECT_FALSE(Transmission::IsDocumentTransmitted(tower));
  EXPECT_TRUE(read->get_IsTransmitted()) << "what was read is a copy";
  Transmission::WriteTransmissionData(tower, read);
  EXPECT_EQ(Transmission::ReadTransmissionData(tower)->get_Version(), 2);
  EXPECT_EQ(Transmission::ReadTransmissionData(filePath(L"/models/other.tsy")), nullptr);
}

TEST(TransmissionData, DesiredDataAndCopiesAreIndependent) {
  auto* native = new N::TransmissionData;
  native->setLastSavedReferenceData(N::ImportFileData(N::ElementId(5), N::ExternalFileReferenceType::KeynoteTable,
                                                      N::FilePath(N::AString(L"notes.txt")), N::PathType::Relative));
  auto data = gcnew<Transmission>(native, true);
  data->set_UserData("first");
  // Copied before any desired data is set, so the copy should go on reporting none for id 5
  // whatever happens to the original.
  auto copy = gcnew<Transmission>(data);
  EXPECT_TRUE(copy->ownsNativeObject());
  EXPECT_EQ(copy->get_UserData(), "first");

  data->SetDesiredReferenceData(id(5), filePath(L"a.txt"), P::PathTypeProxy::Relative, true);
  // Read between the two settings. If it shared storage with the data, it would turn into b.txt
  // with the second one.
  auto one = data->GetDesiredReferenceData(id(5));
  data->SetDesiredReferenceData(id(5), filePath(L"b.txt"), P::PathTypeProxy::Relative, true);
  auto two = data->GetDesiredReferenceData(id(5));
  EXPECT_EQ(pathOf(one->GetPath()), "a.txt") << "a reference read earlier is a copy of its own";
  EXPECT_EQ(pathOf(two->GetPath()), "b.txt");
  // The load flag was true here, which gives Loaded. The test above passed false and got Unloaded.
  EXPECT_EQ(two->GetLinkedFileStatus(), P::LinkedFileStatusProxy::Loaded);

  data->set_UserData("second");
  EXPECT_EQ(copy->get_UserData(), "first");
  EXPECT_EQ(copy->GetDesiredReferenceData(id(5)), nullptr) << "the copy was made before any wish";
  // Desired data is only accepted for an id that has last saved data. Id 6 has none, and the
  // refused call must not add it to the list.
  EXPECT_THROW(data->SetDesiredReferenceData(id(6), filePath(L"c.txt"), P::PathTypeProxy::Relative, true),
               P::ArgumentExceptionProxy)
      << "an id the data doesn't hold";
  EXPECT_EQ(ids(data->GetAllExternalFileReferenceIds()), "5 ");

  // A reference whose type has no name crosses unchanged.
  auto odd = gcnew<P::ExternalFileReferenceProxy>(
      new N::ImportFileData(N::ElementId(1), static_cast<N::ExternalFileReferenceType::Enum>(9),
                            N::FilePath(N::AString(L"x")), N::PathType::Relative),
      true);
  // The 9 goes in by a cast and comes out by one, so the conversion between the two enums must
  // neither reject an unnamed number nor replace it with a default.
  EXPECT_EQ(static_cast<int32_t>(odd->get_ExternalFileReferenceType()), 9);
}
