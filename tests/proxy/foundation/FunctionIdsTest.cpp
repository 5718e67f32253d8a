#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "proxy/Caught.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/SourceName.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/callbacks/APIUpdaterProxy.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIElementSetProxy.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"
#include "tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;

namespace {

struct Place {
  std::string file;
  int line = 0;
};
template <class E>
Place placeOf(const std::function<void()>& failing) {
  auto e = caught<E>(failing);
  if constexpr (std::is_base_of_v<N::ApplicationException, E>)
    return {e.getFunctionId().file, e.getFunctionId().line};
  else
    return {e.get_FunctionId().get_File().toUtf8(), e.get_FunctionId().get_Line()};
}

// Line number of a file below the source tree, counted from 1; empty when there is no such line.
std::string lineOf(const std::string& file, int number) {
  std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/" + file);
  std::string text;
  for (int i = 1; std::getline(in, text); ++i)
    if (i == number) return text;
  return {};
}

class FunctionIds : public ::testing::Test {
 protected:
  void SetUp() override {
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(&app, application);
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
  }

  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::ApplicationProxy> application;
  Ref<P::DocumentProxy> documentProxy;
};

struct GoneUpdater : P::IUpdaterBridge {
  GoneUpdater() : IUpdaterBridge(Ref<P::IUpdaterBase>()) {}
};

}  // namespace

TEST(SourceNames, OurFilesAreNamedByTheirPlaceInTheSourceTreeWhoeverCompiledThem) {
  struct Case {
    const char* given;
    const char* stable;
  } cases[] = {
      {"/home/ci/work/src/tessary/proxy/core/MemberShell.h", "src/tessary/proxy/core/MemberShell.h"},
      {"../../src/tessary/proxy/model/APIDocumentProxy.cpp", "src/tessary/proxy/model/APIDocumentProxy.cpp"},
      {"src/tessary/native/fundil/Exceptions.h", "src/tessary/native/fundil/Exceptions.h"},
      {"/opt/pkg/include/tessary/proxy/core/MemberShell.h", "src/tessary/proxy/core/MemberShell.h"},
      {"/usr/local/include/tessary/Tessary.h", "src/tessary/Tessary.h"},
      {"/home/me/tessary/src/tessary/runtime/Object.h", "src/tessary/runtime/Object.h"},
      {"/home/me/mysrc/tessary/addin.cpp", "/home/me/mysrc/tessary/addin.cpp"},  // not a folder of ours
      {"/home/me/addins/Numbering.cpp", "/home/me/addins/Numbering.cpp"},
      {"TessaryDBAPI/gensrc/APIDocumentProxy", "TessaryDBAPI/gensrc/APIDocumentProxy"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(N::stableSourceName(c.given), c.stable) << c.given;
}

TEST_F(FunctionIds, EveryKindNamesAStableFileAndALineOfIt) {
  struct Case {
    const char* kind;
    std::function<Place()> place;
    std::string file;
    const char* atLine;  // what the line holds in our source, for files of ours
  } cases[] = {
      {"member",
       [] { return placeOf<P::ArgumentNullExceptionProxy>([] { Ref<P::DocumentProxy>()->ExportImage(nullptr); }); },
       "src/tessary/proxy/model/APIDocumentProxy.cpp", "shell(this)"},
      {"member of a header, compiled here",
       [] {
         return placeOf<P::InvalidOperationExceptionProxy>(
             [] { gcnew<P::ElementSetProxy>()->ForwardIterator()->get_Current(); });
       },
       "src/tessary/proxy/model/APIBoxCollectionProxy.h", "throwNoCurrentItem(here("},
      {"native failure",
       [&] {
         return placeOf<P::InvalidOperationExceptionProxy>(
             [&] { gcnew<P::SubTransactionProxy>(documentProxy)->Start(); });
       },
       "src/tessary/native/database/model/Transaction.cpp", "here()"},
      {"converter",
       [] {
         N::ADocument* target = nullptr;
         const P::ManagedProxyToNativeParameter refusing(P::at("Caller.cpp", 1, "Caller"), "document",
                                                         P::ManagedProxyToNativeOption::NullForbidden);
         return placeOf<P::ArgumentNullExceptionProxy>(
             [&] { P::InternalAPITypeConverter::ManagedToNative(Ref<P::DocumentProxy>(), target, &refusing); });
       },
       "src/tessary/proxy/model/APIDocumentProxy.h", "TESSARY_PROXY_CLASS"},
      {"constructor",
       [] {
         return placeOf<P::ArgumentNullExceptionProxy>(
             [] { gcnew<P::DocumentProxy>(static_cast<N::ADocument*>(nullptr)); });
       },
       "src/tessary/proxy/model/APIDocumentProxy.h", "TESSARY_PROXY_CLASS"},
      {"disposed object",
       [] {
         auto folder = gcnew<P::ExternalResourceSubFolderProxy>("Walls", "walls.png");
         folder->Dispose();
         return placeOf<P::InvalidObjectExceptionProxy>([&] { folder->get_FolderName(); });
       },
       "src/tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h", "TESSARY_PROXY_CLASS"},
      {"application event accessor",
       [&] { return placeOf<P::ArgumentNullExceptionProxy>([&] { application->add_DocumentSaving(nullptr); }); },
       "TessaryDBAPI/gensrc/APIApplicationProxy", nullptr},
      {"document event accessor",
       [&] { return placeOf<P::ArgumentNullExceptionProxy>([&] { documentProxy->remove_DocumentSaved(nullptr); }); },
       "TessaryDBAPI/gensrc/APIDocumentProxy", nullptr},
      {"argument-proxy constructor",
       [] {
         return placeOf<P::ArgumentNullExceptionProxy>(
             [] { gcnew<P::DocumentSavingEventArgsProxy>(static_cast<N::DocumentSavingEventArgs*>(nullptr)); });
       },
       "TessaryDBAPI/gensrc/APIGeneratedEventArgsProxy", nullptr},
      {"bridge slot",
       [] {
         GoneUpdater bridge;
         return placeOf<N::InvalidExternalObjectException>([&] { static_cast<N::IUpdater&>(bridge).execute(nullptr); });
       },
       "TessaryDBAPI/gensrc/APIUpdaterProxy", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Place place = c.place();
    EXPECT_EQ(place.file, c.file);
    EXPECT_GT(place.line, 0);
    if (c.atLine) {
      EXPECT_NE(lineOf(c.file, place.line).find(c.atLine), std::string::npos) << "line " << place.line;
    }
  }
}
