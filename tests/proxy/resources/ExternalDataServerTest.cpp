/*
 * Checks what crosses the external data bridge in both directions: from native code to an add-in's
 * server, and from add-in code through native wrappers and back. A test usually stores results in
 * the fixture server's fields, such as answer, picks, infos and message, then calls a slot on the
 * bridge and compares the server's recorded line of text and the native result. Those fields keep
 * their values between calls in one test, so they have to be set or cleared before the call that
 * depends on them. Copies are told from borrowed objects by comparing addresses, and by reading
 * one side after the other was changed or let go. The last tests cover a bridge without an add-in
 * object and a window server reached through the service registry.
 */
#include <utility>

#include "proxy/resources/ExternalDataFixture.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/runtime/Object.h"

using namespace ExternalDataTesting;

namespace {

// Sets only the display name, because that is how the server's recorded lines identify the data.
N::ExternalDataType nativeData(const wchar_t* name) {
  N::ExternalDataType data;
  data.setDisplayName(N::AString(name));
  return data;
}

// Turns a native failure into its message, so a call that wrongly succeeds shows up as "no
// failure" in the comparison. An exception of an unrelated type isn't caught here and leaves the
// function.
std::string nativeFailure(const std::function<void()>& body) {
  try {
    body();
  } catch (const N::ExternalApplicationException& e) {
    return e.getMessage();
  }
  return "no failure";
}

}  // namespace

TEST_F(ExternalDataTest, SlotsLendDocumentsAndViewsAndCopyEverythingElse) {
  N::DBView* plan = newView(L"Plan");
  N::ExternalDataType site = nativeData(L"Site");
  bridge->draw(document, plan, N::DisplayStyle::HLR, site, N::ElementId(41));
  // The style is recorded as a number, HLR as 2, and the line ends with the element id 41.
  EXPECT_EQ(lastCall(), "Draw Tower Plan 2 Site 41");

  // The data is the add-in's own copy: it outlives the call and is not the caller's object.
  ASSERT_EQ(server->received.size(), 1u);
  Data kept = server->received[0];
  EXPECT_NE(kept->getNativeObjectAsExternalDataType(), &site);
  // Changing the caller's object after the call tells a copy from an alias: an alias would now
  // read "Changed".
  site.setDisplayName(N::AString(L"Changed"));
  EXPECT_EQ(kept->get_DisplayName(), "Site");

  // The document and the view are borrowed: they read as dead once native code lets them go.
  EXPECT_TRUE(server->view->get_IsValidObject());
  {
    N::Transaction transaction(document, N::AString(L"Delete"));
    transaction.start();
    document->deleteElement(plan->getId());
    transaction.commit();
  }
  // Deleting the view ends its proxy alone. The document's proxy has to survive until
  // closeDocument, so the two are let go one after the other and checked in between.
  EXPECT_FALSE(server->view->get_IsValidObject());
  EXPECT_TRUE(server->document->get_IsValidObject());
  app.closeDocument(document);
  EXPECT_FALSE(server->document->get_IsValidObject());
  EXPECT_EQ(kept->get_DisplayName(), "Site");
}

// The values within a call differ from each other, so a swapped pair would change the recorded
// text: pickPoint gets 10, 20 and 0.5 and must be recorded as "10 20 0.500000".
TEST_F(ExternalDataTest, ArgumentsReachTheServerInTheirPlaces) {
  N::ExternalDataType site = nativeData(L"Site");
  N::ElementId handle(7);
  // The ids are deliberately not ascending. The expected [3,1] would read [1,3] if the bridge
  // sorted or reversed them.
  N::Arr<int32_t> ids;
  ids.appendOne(3);
  ids.appendOne(1);
  N::Trf shifted = N::Trf::translation({1, 2, 3});
  N::CoordinationModelLinkOptions options;
  // Set before the table runs, because a null answer makes the getNewExternalDataType slots throw,
  // and their rows would then end the test.
  server->answer = dataNamed("Answer");
  server->value = "v";

  struct Case {
    std::function<void()> call;
    const char* expected;
  };
  // The lambdas capture by reference, so they use the locals above as they are when the loop runs.
  // The color 0x112233 is recorded in decimal: 17 * 65536 + 34 * 256 + 51 = 1122867.
  const std::vector<Case> cases = {
      {[&] { bridge->getNewExternalDataType(document, N::AString(L"a.kvx"), options, &shifted); },
       "New file Tower 'a.kvx' trf"},
      {[&] { bridge->getNewExternalDataType(document, N::AString(L"a.kvx"), options, nullptr); },
       "New file Tower 'a.kvx' null"},
      {[&] { bridge->getNewExternalDataType(document, false, &site); }, "New from Tower remote Site"},
      {[&] { bridge->getStatus(document, handle, site); }, "GetStatus 7 Site"},
      {[&] { bridge->updateToLatestExternalData(document, handle, site); }, "Update 7"},
      {[&] { bridge->dataReloaded(document, handle, site, nativeData(L"New")); }, "DataReloaded 7 Site New"},
      {[&] { bridge->pickPoint(document, nullptr, site, handle, 10, 20, 0.5); }, "PickPoint 7 10 20 0.500000"},
      {[&] { bridge->pickBox(document, nullptr, site, handle, 1, 2, 3, 4); }, "PickBox 1 2 3 4"},
      {[&] { bridge->overrideGraphicsColor(document, nullptr, site, handle, std::as_const(ids), N::AColor{0x112233}); },
       "Override [3,1] 1122867"},
      {[&] { bridge->resetGraphicsColorOverride(document, nullptr, site, handle, std::as_const(ids)); }, "Reset [3,1]"},
      {[&] { bridge->selected(true, document, site, handle, std::as_const(ids)); }, "Selected t 7 [3,1]"},
      {[&] { bridge->preselected(false, document, nullptr, site, handle, 9); }, "Preselected f null 9"},
      {[&] { bridge->getObjectParameters(site, 5); }, "GetObjectParameters 5"},
      {[&] { bridge->getParameterValue(site, 5, N::AString(L"Cat"), N::AString(L"Name")); },
       "GetParameterValue 5 'Cat' 'Name'"},
      {[&] { bridge->getObjectKey(site, N::AString(L"wall-7")); }, "GetObjectKey 'wall-7'"},
      {[&] { bridge->updateOnDocumentOpened(nullptr); }, "Opened null"},
      {[&] { bridge->createExternalDataTypeFromSourceId(document, N::AString(L"src")); }, "FromSource 'src'"},
  };
  for (const Case& c : cases) {
    // All rows share one assertion, so the expected text is added to the trace to tell which row
    // failed.
    SCOPED_TRACE(c.expected);
    c.call();
    EXPECT_EQ(lastCall(), c.expected);
  }
  // The second row of the table passed a null transform, so the call with shifted is made again
  // before the server's fields are read.
  bridge->getNewExternalDataType(document, N::AString(L"a.kvx"), options, &shifted);
  EXPECT_EQ(server->transform->get_Origin()->get_X(), 1) << "the transform arrives as a copy";
  // A borrowed proxy would show the same origin of 1, so only the differing address proves that a
  // copy was made.
  EXPECT_NE(server->transform->getNativeObjectAsTrf(), &shifted);
  EXPECT_NE(server->options->getNativeObjectAsCoordinationModelLinkOptions(), &options);

  // Results come back as they were given.
  EXPECT_EQ(bridge->getStatus(document, handle, site), N::ExternalDataTypeStatus::NotFound);
  EXPECT_TRUE(bridge->selected(true, document, site, handle, std::as_const(ids)));
  EXPECT_TRUE(bridge->preselected(false, document, nullptr, site, handle, 1));
  // These slots take the same arguments and differ in the prefix of their result, so a slot wired
  // to the wrong server method would be noticed.
  EXPECT_EQ(bridge->getExternalObjectId(site, 4).toUtf8(), "ext-4");
  EXPECT_EQ(bridge->getExternalObjectOriginalId(site, 4).toUtf8(), "orig-4");
  EXPECT_EQ(bridge->getObjectCategory(site, 4).toUtf8(), "category-4");
  EXPECT_EQ(bridge->getObjectKey(site, N::AString(L"wall-7")), 7);
  EXPECT_EQ(bridge->getParameterValue(site, 1, N::AString(), N::AString()).toUtf8(), "v");
  EXPECT_EQ(bridge->getTopicId().toUtf8(), "v");
  server->value = nullptr;
  EXPECT_EQ(bridge->getTopicId().size(), 0u) << "a null string is an empty one";
  N::ExternalDataType made = bridge->getNewExternalDataType(document, true, nullptr);
  EXPECT_EQ(made.getDisplayName().toUtf8(), "Answer");
  // The native result was taken from this proxy's data. Had the bridge moved the data out instead
  // of copying it, the name would be gone here.
  EXPECT_EQ(server->answer->get_DisplayName(), "Answer") << "the add-in's proxy keeps its own object";
}

// A slot whose native result is an object can't pass on a null, so a null from the server becomes
// a failure. The test leaves answer and outline unset until it needs a call to succeed.
TEST_F(ExternalDataTest, NullCopiesFailTheCallAndTheCloudFormDeliversItsMessageFirst) {
  N::CoordinationModelLinkOptions options;
  N::ExternalDataType site = nativeData(L"Site");
  const std::string failed = "An exception was thrown in the managed object.";
  EXPECT_EQ(nativeFailure([&] { bridge->getNewExternalDataType(document, N::AString(L"a"), options, nullptr); }),
            failed);
  EXPECT_EQ(nativeFailure([&] { bridge->getNewExternalDataType(document, true, nullptr); }), failed);
  EXPECT_EQ(nativeFailure([&] { bridge->getOutline(document, nullptr, site); }), failed);

  // Starts with a text of its own, so a string that was written can be told from one left alone.
  N::AString message(L"before");
  server->message = "quota exceeded";
  EXPECT_EQ(nativeFailure([&] {
              bridge->getNewExternalDataType(document, N::AString(L"acc"), N::AString(L"prj"), N::AString(L"file"),
                                             N::AString(L"3D"), options, nullptr, &message);
            }),
            failed);
  // The caller's string holds "before", yet the server sees null: the message only travels
  // outward.
  EXPECT_EQ(lastCall(), "New cloud Tower 'acc' 'prj' 'file' '3D' null") << "the message starts null";
  // The message has to be stored before the null answer is turned into an exception. In the other
  // order native code would learn of the failure but not its reason.
  EXPECT_EQ(message.toUtf8(), "quota exceeded") << "delivered although the call then failed";

  server->message = nullptr;
  server->answer = dataNamed("Cloud");
  N::ExternalDataType cloud =
      bridge->getNewExternalDataType(document, N::AString(L"acc"), N::AString(L"prj"), N::AString(L"file"),
                                     N::AString(L"3D"), options, nullptr, &message);
  EXPECT_EQ(cloud.getDisplayName().toUtf8(), "Cloud");
  // The text is left over from the failed call above. This differs from getTopicId, where a null
  // string from the server is turned into an empty one.
  EXPECT_EQ(message.toUtf8(), "quota exceeded") << "a null message leaves the caller's string as it was";
  bridge->getNewExternalDataType(document, N::AString(L"acc"), N::AString(L"prj"), N::AString(L"file"),
                                 N::AString(L"3D"), options, nullptr, nullptr);  // no string to fill

  // The outline is a temporary that ends with this statement, so the proxy is given a copy.
  server->outline = gcnew<P::OutlineProxy>(N::Outline({0, 0, 0}, {1, 2, 3}).copy());
  EXPECT_EQ(bridge->getOutline(document, nullptr, site).getMaximumPoint().z, 3);
}

TEST_F(ExternalDataTest, ListsBecomeArraysAndNullListsEmptyOnes) {
  N::ExternalDataType site = nativeData(L"Site");
  N::ElementId handle(1);
  // No picks are set yet, so the server returns a null list. The next call returns a real list
  // with no items, and native code sees the same size of 0 for both.
  EXPECT_EQ(bridge->pickPoint(document, nullptr, site, handle, 0, 0, 1).size(), 0) << "null";
  server->picks = listOf<int32_t>({});
  EXPECT_EQ(bridge->pickPoint(document, nullptr, site, handle, 0, 0, 1).size(), 0) << "empty";
  // Having 5 before 2 shows that the order is kept. The box pick is answered from the same field
  // as the point pick.
  server->picks = listOf<int32_t>({5, 2});
  N::Arr<int32_t> picked = bridge->pickBox(document, nullptr, site, handle, 0, 0, 1, 1);
  ASSERT_EQ(picked.size(), 2);
  EXPECT_EQ(picked[0], 5);
  EXPECT_EQ(picked[1], 2);

  EXPECT_EQ(bridge->getTypePropertiesNames().size(), 0);
  auto level = infoKeyed("Level");
  // The null item must keep its place as a null pointer. If it were dropped, the positions in the
  // native array would no longer match those in the list.
  server->infos = listOf<Ref<P::ExternalDataPropertyInfoProxy>>({level, nullptr});
  N::Arr<N::ExternalDataPropertyInfo*> infos = bridge->getObjectParameters(site, 1);
  ASSERT_EQ(infos.size(), 2);
  EXPECT_EQ(infos[0], level->getNativeObjectAsExternalDataPropertyInfo()) << "borrowed, not copied";
  EXPECT_EQ(infos[1], nullptr);
}

TEST_F(ExternalDataTest, AnAdjustedPointIsWrittenOnlyWhenTheServerGivesOne) {
  // 9 differs from the input's 4 and from the adjusted 1, 2, 3, so the checks can tell an
  // untouched point from a copied input and from a real adjustment.
  N::XYZ point{9, 9, 9};
  EXPECT_TRUE(bridge->adjustLocalPointForMirroring(document, nullptr, N::ElementId(1), {4, 0, 0}, &point));
  EXPECT_EQ(lastCall(), "Adjust 4");
  EXPECT_EQ(point, (N::XYZ{9, 9, 9}));
  server->adjusted = gcnew<P::XYZProxy>(1, 2, 3);
  EXPECT_TRUE(bridge->adjustLocalPointForMirroring(document, nullptr, N::ElementId(1), {4, 0, 0}, &point));
  EXPECT_EQ(point, (N::XYZ{1, 2, 3}));
  // The server still offers a point here, so the bridge has to test the caller's pointer before it
  // writes.
  EXPECT_TRUE(bridge->adjustLocalPointForMirroring(document, nullptr, N::ElementId(1), {4, 0, 0}, nullptr));
}

// Native code reads what these slots return by address after the add-in has let go of it.
TEST_F(ExternalDataTest, AddressesHandedToNativeCodeOutliveTheAddInsProxies) {
  N::ExternalDataType site = nativeData(L"Site");
  server->infos = listOf<Ref<P::ExternalDataPropertyInfoProxy>>({infoKeyed("Level")});
  server->answer = dataNamed("Latest");
  // The arrays hold bare addresses, which keep nothing alive. After the server drops its
  // references below, the infos survive only if the bridge holds on to what each slot returned.
  N::Arr<N::ExternalDataPropertyInfo*> types = bridge->getTypePropertiesNames();
  N::Arr<N::ExternalDataPropertyInfo*> all = bridge->getAllParameters(site);
  N::Arr<N::ExternalDataPropertyInfo*> ofObject = bridge->getObjectParameters(site, 2);
  N::ExternalDataType* latest = bridge->getLatestExternalData(N::ElementId(1), site);
  N::ExternalDataType* created = bridge->createExternalDataTypeFromSourceId(document, N::AString(L"src"));
  server->infos->Clear();  // the add-in empties its list and drops every proxy it returned
  server->infos = nullptr;
  server->answer = nullptr;

  // Both steps run before the reads, so that whatever is no longer held is really gone. Without
  // them a pointer to a dropped object might still happen to work, and the test would prove
  // nothing.
  System::GC::WaitForPendingFinalizers();
  app.drainHospice();
  for (auto* arr : {&types, &all, &ofObject}) {
    ASSERT_EQ(arr->size(), 1);
    EXPECT_EQ((*arr)[0]->getKeyName().toUtf8(), "Level");
  }
  EXPECT_EQ(latest->getDisplayName().toUtf8(), "Latest");
  EXPECT_EQ(created->getDisplayName().toUtf8(), "Latest");

  // A slot that returns again lets go of what it returned before; the others keep theirs.
  EXPECT_EQ(bridge->createExternalDataTypeFromSourceId(document, N::AString(L"src")), nullptr);
  System::GC::WaitForPendingFinalizers();
  app.drainHospice();
  EXPECT_EQ(latest->getDisplayName().toUtf8(), "Latest");
  EXPECT_EQ(all[0]->getKeyName().toUtf8(), "Level");
}

// A wrapper over the bridge: each call crosses to native code and back again.
TEST_F(ExternalDataTest, TheNativeWrapperChecksItsArgumentsAndCopiesResults) {
  auto wrapper = gcnew<P::IExternalDataTypeServerNativeWrapper>(bridge);
  auto site = dataNamed("Site");
  auto plan = gcnew<P::ViewProxy>(newView(L"Plan"));
  Id handle = gcnew<P::ElementIdProxy>(3);

  wrapper->Draw(doc, nullptr, P::DisplayStyleProxy::Shading, site, handle);
  EXPECT_EQ(lastCall(), "Draw Tower null 3 Site 3") << "the view is optional in Draw";
  // The bridge itself lets a null view through in preselected, as the table of slots above shows,
  // so this refusal comes from the wrapper.
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] {
              wrapper->Preselected(true, doc, nullptr, site, handle, 1);
            }).get_ParamName(),
            "view")
      << "but required in Preselected";

  // The filePath row passes null for the path, the options and the transform and must name the
  // path, so the earliest is reported. The color row also has a null view, which isn't the one
  // named.
  const std::vector<std::pair<const char*, std::function<void()>>> nulls = {
      {"doc", [&] { wrapper->DataRemoved(nullptr, site); }},
      {"data", [&] { wrapper->DataRemoved(doc, nullptr); }},
      {"handleTypeId", [&] { wrapper->GetStatus(doc, nullptr, site); }},
      {"newData", [&] { wrapper->DataReloaded(doc, handle, site, nullptr); }},
      {"filePath", [&] { wrapper->GetNewExternalDataType(doc, nullptr, nullptr, nullptr); }},
      {"linkOptions", [&] { wrapper->GetNewExternalDataType(doc, "a.kvx", nullptr, nullptr); }},
      {"objectIds", [&] { wrapper->Selected(true, doc, site, handle, nullptr); }},
      {"color", [&] { wrapper->OverrideGraphicsColor(doc, nullptr, site, handle, listOf<int32_t>({}), nullptr); }},
      {"paramInternalName", [&] { wrapper->GetParameterValue(site, 1, "c", nullptr); }},
      {"externalObjectId", [&] { wrapper->GetObjectKey(site, nullptr); }},
      {"sourceId", [&] { wrapper->CreateExternalDataTypeFromSourceId(doc, nullptr); }},
      {"inPoint",
       [&] {
         Ref<P::XYZProxy> out;
         wrapper->AdjustLocalPointForMirroring(doc, plan, handle, nullptr, out);
       }},
  };
  for (const auto& [name, call] : nulls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(call).get_ParamName(), name);
  }
  // A call through a null reference is refused in the same way, with the class name standing where
  // a parameter name would be.
  Ref<P::IExternalDataTypeServerNativeWrapper> none;
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { none->GetTopicId(); }).get_ParamName(),
            "IExternalDataTypeServerNativeWrapper");

  // Results are copies of their own; the out-arguments are always assigned.
  server->answer = dataNamed("Answer");
  // The null data argument is accepted here, while DataRemoved above refuses one.
  Data copy = wrapper->GetNewExternalDataType(doc, false, nullptr);
  EXPECT_EQ(copy->get_DisplayName(), "Answer");
  EXPECT_NE(copy->getNativeObjectAsExternalDataType(), server->answer->getNativeObjectAsExternalDataType());
  EXPECT_EQ(wrapper->GetLatestExternalData(handle, site)->get_DisplayName(), "Answer");

  // The starting text shows that message is assigned even when the server gives none.
  String message = "unset";
  auto options = gcnew<P::CoordinationModelLinkOptionsProxy>(new N::CoordinationModelLinkOptions);
  wrapper->GetNewExternalDataType(doc, "acc", "prj", "file", "3D", options, nullptr, message);
  EXPECT_EQ(message, "") << "the server said nothing, and the native string was empty";
  Ref<P::XYZProxy> adjusted;
  EXPECT_TRUE(wrapper->AdjustLocalPointForMirroring(doc, plan, handle, gcnew<P::XYZProxy>(2, 0, 0), adjusted));
  ASSERT_NE(adjusted, nullptr);
  // The server adjusts nothing here, so the result is not the input with its 2. The out-argument
  // still gets a point, at 0.
  EXPECT_EQ(adjusted->get_X(), 0);

  server->picks = listOf<int32_t>({4});
  EXPECT_EQ(text(wrapper->PickPoint(doc, nullptr, site, handle, 1, 2, 0.1)), "[4]");
  server->infos = listOf<Ref<P::ExternalDataPropertyInfoProxy>>({infoKeyed("Level")});
  // The server's list goes on holding the info, so the borrowed proxies can be read below.
  auto infos = wrapper->GetAllParameters(site);
  ASSERT_EQ(infos->get_Count(), 1);
  EXPECT_FALSE(infos->get_Item(0)->ownsNativeObject()) << "property infos come back borrowed";
  EXPECT_EQ(infos->get_Item(0)->get_KeyName(), "Level");
  EXPECT_EQ(wrapper->GetName(), "Site models");
}

TEST_F(ExternalDataTest, AServerWhoseAddInObjectIsGoneRefusesWithItsInterfaceName) {
  // Hands the base class a null reference from the start, which gives a bridge in the state it has
  // once its add-in object is gone.
  struct Emptied : P::IExternalDataTypeServerBridge {
    explicit Emptied(const Ref<P::IExternalDataTypeServerBase>& none) : IExternalDataTypeServerBridge(none) {}
  };
  Emptied gone{Ref<P::IExternalDataTypeServerBase>()};
  // The exception type matters as much as the text. This case asks for
  // InvalidExternalObjectException, while nativeFailure is written for
  // ExternalApplicationException.
  try {
    gone.getTopicId();
    ADD_FAILURE() << "no failure";
  } catch (const N::InvalidExternalObjectException& e) {
    EXPECT_EQ(e.getMessage(), "The managed instance of the IExternalDataTypeServer interface is not valid.");
  }
}

namespace {

// Records each request as the document, whether the id equals shown, and the window handle in
// decimal. An id is reduced to "server" or "other", so shown has to be set before the first call.
class DataWindow : public ServerOf<P::IExternalUIServerBase> {
 public:
  using ServerOf::ServerOf;
  void ShowExternalDataManagementWindow(Doc doc, Guid serverId, intptr_t hWnd) override {
    calls.push_back(text(doc) + " " + (serverId == shown ? "server " : "other ") + std::to_string(hWnd));
  }
  Guid shown;
};

}  // namespace

TEST_F(ExternalDataTest, TheUIServerIsShownTheWindowAsAnIntegerAndMayGetNoDocument) {
  auto window = gcnew<DataWindow>(holder->id);
  window->shown = server->id;
  auto service = P::ExternalServiceRegistryProxy::GetService(holder->id);
  service->AddServer(window);
  // The bridge is fetched back from the native service instead of being built here, so the test
  // also covers the registration. The cast gives null if a bridge of another class was made.
  auto* ui =
      dynamic_cast<N::IExternalUIServer*>(service->getNativeObjectAsExternalService()->getServer(native(window->id)));
  ASSERT_NE(ui, nullptr) << "the registered creator made the UI server's bridge";

  int frame = 0;
  // The address of a local variable serves as a window handle whose value the test knows. The
  // expected text is that address converted to an integer.
  ui->showExternalDataManagementWindow(document, native(server->id), &frame);
  EXPECT_EQ(window->calls.back(), "Tower server " + std::to_string(reinterpret_cast<intptr_t>(&frame)));
  // A missing document and window are passed on as null and 0, not refused. The wrapper further
  // down does refuse a null document.
  ui->showExternalDataManagementWindow(nullptr, N::GUIDvalue{}, nullptr);
  EXPECT_EQ(window->calls.back(), "null other 0");

  auto wrapper = gcnew<P::IExternalUIServerNativeWrapper>(ui);
  wrapper->ShowExternalDataManagementWindow(doc, server->id, 42);
  EXPECT_EQ(window->calls.back(), "Tower server 42");
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] {
              wrapper->ShowExternalDataManagementWindow(nullptr, Guid(), 0);
            }).get_ParamName(),
            "doc");
}
