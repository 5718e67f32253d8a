#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "proxy/Caught.h"
#include "proxy/Widgets.h"
#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/SourceName.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/callbacks/APIUpdaterProxy.h"
#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/events/APIEventObserverProxy.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/APIElementSetProxy.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"
#include "tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h"
#include "tessary/proxy/services/APIIZorazaZudurov3UServerProxy.h"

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
// A server bridge whose slots are written once for every server, in a class template.
struct GoneServer : P::IZorazaZudurov3UServerBridge {
  GoneServer() : IZorazaZudurov3UServerBridge(Ref<P::IZorazaZudurov3UServerBase>()) {}
};

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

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

TEST(BridgeSlotSignatures, TheCompilersTextNamedAsASlotOfTheBridgeItself) {
  const P::BridgeInfo updater{"Norvale::Tessary::Proxy::DB::IUpdaterBridge", "IUpdater", "", "", ""};
  struct Case {
    const char* slot;
    const char* compilerText;
    const char* signature;
  } cases[] = {
      {"execute_", "virtual void Norvale::Tessary::Proxy::DB::IUpdaterBridge::execute_(Native::UpdaterData *)",
       "void Norvale::Tessary::Proxy::DB::IUpdaterBridge::execute_(Native::UpdaterData *)"},
      {"getUpdaterName_",
       "virtual Norvale::Tessary::Native::AString Norvale::Tessary::Proxy::DB::IUpdaterBridge::getUpdaterName_() const",
       "Norvale::Tessary::Native::AString Norvale::Tessary::Proxy::DB::IUpdaterBridge::getUpdaterName_() const"},
      // A shared slot, as two compilers name a member of a class template.
      {"getName_",
       "virtual AString Slots<Self, N>::getName_() const [with Self = Norvale::X; N = Norvale::Y; AString = A]",
       "AString Norvale::Tessary::Proxy::DB::IUpdaterBridge::getName_() const"},
      {"getName_", "virtual AString Slots<Self, Pair<N, M> >::getName_() const [Self = X, N = Y]",
       "AString Norvale::Tessary::Proxy::DB::IUpdaterBridge::getName_() const"},
      {"poll_", "int Slots<S>::poll_(void (*)(int), const Arr<ElementId>&) [with S = Z]",
       "int Norvale::Tessary::Proxy::DB::IUpdaterBridge::poll_(void (*)(int), const Arr<ElementId>&)"},
      {"execute_", "", "Norvale::Tessary::Proxy::DB::IUpdaterBridge::execute_"},  // nothing to read it from
  };
  for (const Case& c : cases) EXPECT_EQ(P::detail::slotSignature(updater, c.slot, c.compilerText), c.signature);
}

TEST(BridgeSlotSignatures, AGoneAddInIsRefusedUnderTheSlotsFullSignature) {
  struct Case {
    const char* slot;
    std::function<void()> call;
    std::string begins, ends;
    const char* mentions;
  } cases[] = {
      {"execute_",
       [] {
         GoneUpdater bridge;
         static_cast<N::IUpdater&>(bridge).execute(nullptr);
       },
       "void Norvale::Tessary::Proxy::DB::IUpdaterBridge::execute_(", ")", "UpdaterData"},
      {"getUpdaterName_",
       [] {
         GoneUpdater bridge;
         static_cast<N::IUpdater&>(bridge).getUpdaterName();
       },
       "", " Norvale::Tessary::Proxy::DB::IUpdaterBridge::getUpdaterName_() const", "AString"},
      {"getName_",
       [] {
         GoneServer bridge;
         static_cast<N::IExternalServer&>(bridge).getName();
       },
       "", " Norvale::Tessary::Proxy::DB::ZorazaZudurov3U::IZorazaZudurov3UServerBridge::getName_() const", "AString"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const std::string signature = caught<N::InvalidExternalObjectException>(c.call).getFunctionId().function;
    EXPECT_EQ(signature.rfind(c.begins, 0), 0u) << signature;
    EXPECT_TRUE(endsWith(signature, c.ends)) << signature;
    EXPECT_NE(signature.find(c.mentions), std::string::npos) << signature;
    EXPECT_EQ(signature.find("virtual"), std::string::npos) << signature;
  }
}

TEST_F(FunctionIds, AConstructionFunctionNamesItselfInItsArgumentsDescriptors) {
  struct Case {
    const char* argument;
    std::function<void()> construct;
    const char* function;
  } cases[] = {
      {"document", [] { gcnew<P::SubTransactionProxy>(Ref<P::DocumentProxy>()); }, "SubTransaction_constructor"},
      {"name", [] { gcnew<P::CloudHubProxy>("hub-1", nullptr); }, "CloudHub_constructor"},
      {"hubRegion", [] { gcnew<P::GetProjectsRequestedEventArgsProxy>("hub-1", nullptr); },
       "GetProjectsRequestedEventArgs_constructor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    auto refused = caught<P::ArgumentNullExceptionProxy>(c.construct);
    EXPECT_EQ(refused.get_ParamName(), c.argument);
    EXPECT_EQ(refused.get_Message().toUtf8(), std::string("The argument \"") + c.argument +
                                                  "\" of `anonymous-namespace'::" + c.function + " cannot be null.");
  }
}

namespace {

struct Id {
  std::string file;
  int line = 0;
  std::string function;
};
template <class E>
Id idOf(const std::function<void()>& failing) {
  const auto id = caught<E>(failing).get_FunctionId();
  return {id.get_File().toUtf8(), id.get_Line(), id.get_Name().toUtf8()};
}

}  // namespace

// The ids whose file, and often line, are fixed texts: each as an add-in receives it. The converters' null
// checks, the creator lookups and the owned-only creators are checked, with their fixed lines, in their own
// tables beside the conversions.
TEST_F(FunctionIds, EachFixedIdCarriesItsFileLineAndFunction) {
  using Widgets::WidgetProxy;
  const std::string observer =
      "APIEventObserverBaseProxy<class DocumentSavingEventArgs,class "
      "Norvale::Tessary::Proxy::DB::Events::DocumentSavingEventArgsProxy>::";
  application->add_DocumentSaving(System::EventHandler<P::DocumentSavingEventArgsProxy>{
      [](Ref<System::Object>, Ref<P::DocumentSavingEventArgsProxy>) {}});
  auto* observed =
      dynamic_cast<P::APIEventObserverCore*>(app.getObserver(N::AString(L"DocumentSavingEventApplicationObserver")));
  ASSERT_NE(observed, nullptr);
  auto gone = std::make_unique<N::Widget>();
  auto borrowed = gcnew<WidgetProxy>(gone.get());
  gone.reset();
  auto disposed = WidgetProxy::make(1);
  disposed->Dispose();
  constexpr int kAnyLine = -1;  // the line is ours to choose; it must still be one of the file's
  struct Case {
    const char* what;
    std::function<Id()> id;
    Id expected;
  } cases[] = {
      {"a disposed proxy",
       [&] { return idOf<P::InvalidObjectExceptionProxy>([&] { disposed->get_Value(); }); },
       {"TessaryDBAPI/Source/TessaryDBAPIManagedWeakPointer", 30, "validateManagedInstance"}},
      {"a proxy of a deleted object",
       [&] { return idOf<P::InvalidObjectExceptionProxy>([&] { borrowed->get_Value(); }); },
       {"TessaryDBAPI/Source/TessaryDBAPIManagedWeakPointer", 22, "validateNativeInstance"}},
      {"a date of unspecified kind",
       [] {
         N::ATime time;
         return idOf<P::ArgumentExceptionProxy>(
             [&] { P::InternalAPITypeConverter::ManagedToNative(System::DateTime(2020, 1, 1), time, nullptr); });
       },
       {"API/TessaryAPIFoundation/Source/APIATimeProxyTypeConverter", 50,
        "APIATimeProxyTypeConverter::ManagedToNative"}},
      {"a date before 1970",
       [] {
         N::ATime time;
         return idOf<P::ArgumentExceptionProxy>([&] {
           P::InternalAPITypeConverter::ManagedToNative(
               System::DateTime(1969, 1, 1, 0, 0, 0, System::DateTimeKind::Utc), time, nullptr);
         });
       },
       {"API/TessaryAPIFoundation/Source/APIATimeProxyTypeConverter", 59,
        "APIATimeProxyTypeConverter::ManagedToNative"}},
      {"an observer's add",
       [&] { return idOf<P::InternalExceptionProxy>([&] { observed->addDelegate(nullptr); }); },
       {"Foundation/FundilAPI/Source/APIEventObserverProxy", kAnyLine, observer + "addDelegate"}},
      {"an observer's remove",
       [&] { return idOf<P::InternalExceptionProxy>([&] { observed->removeDelegate(nullptr); }); },
       {"Foundation/FundilAPI/Source/APIEventObserverProxy", kAnyLine, observer + "removeDelegate"}},
      {"an application event's add",
       [&] { return idOf<P::ArgumentNullExceptionProxy>([&] { application->add_DocumentSaving(nullptr); }); },
       {"TessaryDBAPI/gensrc/APIApplicationProxy", kAnyLine,
        "Norvale::Tessary::Proxy::ApplicationServices::ApplicationProxy::DocumentSaving::add"}},
      {"an application event's remove",
       [&] { return idOf<P::ArgumentNullExceptionProxy>([&] { application->remove_DocumentSaved(nullptr); }); },
       {"TessaryDBAPI/gensrc/APIApplicationProxy", kAnyLine,
        "Norvale::Tessary::Proxy::ApplicationServices::ApplicationProxy::DocumentSaved::remove"}},
      {"a document event's add",
       [&] { return idOf<P::ArgumentNullExceptionProxy>([&] { documentProxy->add_DocumentSaving(nullptr); }); },
       {"TessaryDBAPI/gensrc/APIDocumentProxy", kAnyLine,
        "Norvale::Tessary::Proxy::DB::DocumentProxy::DocumentSaving::add"}},
      {"a document event's remove",
       [&] { return idOf<P::ArgumentNullExceptionProxy>([&] { documentProxy->remove_DocumentSaving(nullptr); }); },
       {"TessaryDBAPI/gensrc/APIDocumentProxy", kAnyLine,
        "Norvale::Tessary::Proxy::DB::DocumentProxy::DocumentSaving::remove"}},
      {"an argument proxy of no arguments",
       [] {
         return idOf<P::ArgumentNullExceptionProxy>(
             [] { gcnew<P::DocumentSavingEventArgsProxy>(static_cast<N::DocumentSavingEventArgs*>(nullptr)); });
       },
       {"TessaryDBAPI/gensrc/APIGeneratedEventArgsProxy", kAnyLine,
        "Norvale::Tessary::Proxy::DB::Events::TessaryAPIEventArgsProxy::TessaryAPIEventArgsProxy"}},
      {"a bridge converter's null",
       [] {
         N::IUpdater* bridge = nullptr;
         const P::ManagedProxyToNativeParameter refusing(P::at("Caller.cpp", 1, "Caller"), "updater",
                                                         P::ManagedProxyToNativeOption::NullForbidden);
         return idOf<P::ArgumentNullExceptionProxy>(
             [&] { P::InternalAPITypeConverter::ManagedToNative(Ref<P::IUpdaterBase>(), bridge, &refusing); });
       },
       {"TessaryDBAPI/inc/APIIUpdaterProxyTypeConverter", kAnyLine, "APIIUpdaterProxyTypeConverter::ManagedToNative"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Id id = c.id();
    EXPECT_EQ(id.file, c.expected.file);
    EXPECT_EQ(id.function, c.expected.function);
    if (c.expected.line == kAnyLine)
      EXPECT_GT(id.line, 0);
    else
      EXPECT_EQ(id.line, c.expected.line);
  }
}
