/*
 * Exercises model edits made through the proxies, from spacing rules and connectors to parameters,
 * extrusions, coordinates and subelements. The tests typically edit through a managed proxy and
 * then read the native object, so both sides have to agree. Three questions recur: what a refused
 * edit leaves behind, whether rolling back the enclosing transaction undoes edits that had already
 * succeeded within it, and what a proxy reports once its native object is gone. Failures are told
 * apart by exception type, message or parameter name, which shows which check raised them.
 */
#include "proxy/model/ModelFixture.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APICategoryNameMapProxy.h"
#include "tessary/proxy/model/APICategoryProxy.h"
#include "tessary/proxy/model/APIConnectorProxy.h"
#include "tessary/proxy/model/APICurveArrayProxy.h"
#include "tessary/proxy/model/APIDefinitionProxy.h"
#include "tessary/proxy/model/APIFamilyItemFactoryProxy.h"
#include "tessary/proxy/model/APIFilteredElementCollectorProxy.h"
#include "tessary/proxy/model/APIPaperSizeSetProxy.h"
#include "tessary/proxy/model/APIParameterProxy.h"
#include "tessary/proxy/model/APIPrintManagerProxy.h"
#include "tessary/proxy/model/APISpacingRuleProxy.h"
#include "tessary/proxy/model/APISubTransactionProxy.h"
#include "tessary/proxy/model/APITilePatternProxy.h"
#include "tessary/proxy/model/ModelFamily.h"

using namespace ModelTests;

namespace {

// Converts to the general element proxy first and then casts down, so the result is a null Ref
// when the converter chose a proxy that is not a Proxy.
template <class Proxy, class Native>
Ref<Proxy> proxyOfElement(Native* element) {
  Ref<P::ElementProxy> proxy;
  P::APIElementProxyTypeConverter::NativeToManaged(element, proxy);
  return System::dynamic_ref_cast<Proxy>(proxy);
}

// Holds a divided surface in the family document and the proxy of its U rule. Tests edit through
// rule and compare with state(), which reads the native rule without going through the proxy.
class SpacingRules : public ModelTest {
 protected:
  SpacingRules() {
    inTransaction(family, [&] { surface = family->newElement<N::DividedSurface>(N::AString(L"Grid"), 100.0, 40.0); });
    // The surface proxy is a temporary, while the rule proxy is kept and used by the tests long
    // after it.
    rule = gcnew<P::DividedSurfaceProxy>(surface, false)->get_USpacingRule();
  }
  const N::SpacingRule::State& state() { return surface->getSpacingRule(N::SpacingRule::U)->state(); }
  N::DividedSurface* surface = nullptr;
  Ref<P::SpacingRuleProxy> rule;
};

}  // namespace

// An edit either goes into the open transaction whole or leaves the rule as it was, even when it
// fails halfway.
TEST_F(SpacingRules, EditsCommitAndFailedEditsLeaveNoTrace) {
  using J = P::SpacingRuleJustificationProxy;
  N::Transaction transaction(family, N::AString(L"Layout"));
  transaction.start();
  // Sets the baseline that the failures below must preserve: fixed number, 10, Beginning and a
  // gridline rotation of 0.5.
  rule->SetLayoutFixedNumber(10, J::Beginning, 0.5, 2.0);
  EXPECT_EQ(rule->get_Layout(), P::SpacingRuleLayoutProxy::FixedNumber);
  EXPECT_EQ(rule->get_Number(), 10);
  EXPECT_EQ(family->getSubTransactionDepth(), 0);  // committed into the transaction

  // The type field holds the full exception type name, since the refusals differ in type from case
  // to case.
  struct Case {
    const char* what;
    std::function<void()> edit;
    const char* type;
  } failures[] = {
      // Each changes the layout or the number before it finds a value it can't take.
      {"zero parts", [&] { rule->SetLayoutFixedNumber(0, J::End, 1.0, 1.0); },
       "Norvale.Tessary.Proxy.ArgumentOutOfRangeExceptionProxy"},
      {"too many parts", [&] { rule->set_Number(6000); }, "Norvale.Tessary.Proxy.InvalidOperationExceptionProxy"},
      {"distance too fine", [&] { rule->SetLayoutFixedDistance(0.001, J::Center, 0, 0); },
       "Norvale.Tessary.Proxy.InvalidOperationExceptionProxy"},
      {"infinite offset", [&] { rule->SetLayoutMaximumSpacing(5, 0, 1.0 / 0.0); },
       "Norvale.Tessary.Proxy.ArgumentOutOfRangeExceptionProxy"},
      {"distance of a fixed number", [&] { rule->set_Distance(3); },
       "Norvale.Tessary.Proxy.InvalidOperationExceptionProxy"},
  };
  for (const Case& c : failures) {
    // Catches the common base class, so that one handler serves the different types and compares
    // the name each reports.
    try {
      c.edit();
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const P::ApplicationExceptionProxy& e) {
      EXPECT_STREQ(e.GetTypeName(), c.type) << c.what;
    }
    // The model shows the rule as the last good edit left it, with no sub-transaction left open.
    EXPECT_EQ(state().layout, N::SpacingRuleLayout::FixedNumber) << c.what;
    // Still 10: an edit that was not undone would show here as 0 after "zero parts" or 6000 after
    // "too many parts".
    EXPECT_EQ(state().number, 10) << c.what;
    EXPECT_EQ(state().justification, N::SpacingRuleJustification::Beginning) << c.what;
    EXPECT_EQ(state().gridlinesRotation, 0.5) << c.what;
    // A depth above 0 would mean that the failed edit left its sub-transaction open, and the edits
    // after it would land inside that one.
    EXPECT_EQ(family->getSubTransactionDepth(), 0) << c.what;
  }

  // Setting the value also raises the flag that says there is one, so the rollback has to take the
  // flag back too.
  rule->set_BeltMeasurement(12.5);
  rule->set_Offset(-1);
  EXPECT_TRUE(rule->get_HasBeltMeasurement());
  EXPECT_EQ(rule->get_BeltMeasurement(), 12.5);
  transaction.rollBack();  // the enclosing transaction still undoes the committed edits
  // None is the layout of the new surface before this transaction, not the fixed number of the
  // last good edit.
  EXPECT_EQ(state().layout, N::SpacingRuleLayout::None);
  EXPECT_FALSE(state().hasBeltMeasurement);
}

// The steps run from a live surface with no transaction open to a deleted surface, so each
// exception has one cause.
TEST_F(SpacingRules, EditsNeedATransactionAndALiveSurface) {
  auto outside = caught<P::InvalidOperationExceptionProxy>([&] { rule->SetLayoutNone(); });
  EXPECT_NE(outside.get_Message().toUtf8().find("open transaction"), std::string::npos);
  // Reading needs no transaction; this fails because the untouched rule has layout None, which has
  // no distance.
  auto getter = caught<P::InvalidOperationExceptionProxy>([&] { rule->get_Distance(); });  // a native refusal
  EXPECT_EQ(getter.get_Message(), "The layout of the spacing rule has no distance.");
  // The rule proxy is still held, but its surface is gone, so even a getter now reports an invalid
  // object.
  inTransaction(family, [&] { family->deleteElement(surface->getId()); });
  caught<P::InvalidObjectExceptionProxy>([&] { rule->get_Layout(); });
}

// Each way an export can end has its own exception type and message, and a refused export must
// leave no image recorded.
TEST_F(ModelTest, ExportImageMapsItsStatus) {
  inTransaction(project, [&] { project->newElement<N::DBView>(N::AString(L"3D")); });
  auto document = proxyOf(project);
  // A view of -1 means that ViewId is left unset. A null type marks the case that has to succeed,
  // and its message is null as well.
  struct Case {
    const char* path;
    int pixels;
    bool deviceLost;
    std::int64_t view;
    const char* type;  // null: success
    const char* message;
  } cases[] = {
      {"/out/a.png", 256, false, -1, nullptr, nullptr},
      {"", 256, false, -1, "Norvale.Tessary.Proxy.InvalidOperationExceptionProxy",
       "Failed to export image due to an error with the inputs."},
      {"/out/b.png", 0, false, -1, "Norvale.Tessary.Proxy.InvalidOperationExceptionProxy",
       "Failed to export image due to an error with the inputs."},
      {"/out/c.png", 256, true, -1, "Norvale.Tessary.Proxy.InvalidOperationExceptionProxy",
       "Failed to export image due to an issue where the DirectX Device was lost."},
      {"/out/d.png", 256, false, 424242, "Norvale.Tessary.Proxy.InternalExceptionProxy", "Internal error"},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so the lost device of one case doesn't carry over into the unknown
    // view tested next.
    app.setGraphicsDeviceLost(c.deviceLost);
    auto options = gcnew<P::ImageExportOptionsProxy>();
    options->set_FilePath(c.path);
    options->set_PixelSize(c.pixels);
    if (c.view != -1) options->set_ViewId(gcnew<P::ElementIdProxy>(c.view));
    try {
      document->ExportImage(options);
      // Reached only when ExportImage returned normally, which is right just for the case without
      // an expected type.
      EXPECT_EQ(c.type, nullptr) << c.path;
    } catch (const P::ApplicationExceptionProxy& e) {
      // Stops the test here if the success case raised, because the comparisons below need a type
      // and a message.
      ASSERT_NE(c.type, nullptr) << e.what();
      EXPECT_STREQ(e.GetTypeName(), c.type);
      EXPECT_EQ(e.get_Message(), c.message);
      EXPECT_EQ(e.get_FunctionId().get_Name(), "Norvale::Tessary::Proxy::DB::DocumentProxy::ExportImage");
    }
  }
  // Of the five exports one succeeds, so a second entry would mean that a refused export was
  // recorded too.
  EXPECT_EQ(project->getExportedImages().size(), 1u);
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { document->ExportImage(nullptr); }).get_ParamName(), "options");
}

// Acquiring reads coordinates from a link into the project, and publishing writes them to a
// location inside the linked document. The failed attempt of each comes first, so the good call
// after it also shows that the failure did no lasting harm.
TEST_F(ModelTest, CoordinatesTravelThroughLinksOrFailWithTheirMessages) {
  N::ADocument* site = app.createDocument(N::AString(L"Site"));
  N::LinkInstance* link = nullptr;
  N::ProjectLocation* location = nullptr;
  inTransaction(site, [&] { location = site->newElement<N::ProjectLocation>(N::AString(L"Survey")); });
  inTransaction(project, [&] {
    link = project->newElement<N::LinkInstance>(N::AString(L"Site"), site, N::XYZ{10, 0, 0});
  });
  auto document = proxyOf(project);
  // The target pairs the id of a location in the site document with a reference to the link in the
  // project through which it is reached.
  N::HostOrLinkElementId target{location->getId().value(), N::ForeignElemRef(link->getId().value())};
  // Keeps the valid location id and changes the link reference alone, so that the link is what
  // makes publishing fail.
  N::HostOrLinkElementId wrong{location->getId().value(), N::ForeignElemRef(-5)};

  N::Transaction transaction(project, N::AString(L"Coordinates"));
  transaction.start();
  auto acquire = caught<P::InvalidOperationExceptionProxy>(
      [&] { document->AcquireCoordinates(gcnew<P::ElementIdProxy>(999)); });  // no link instance
  EXPECT_EQ(acquire.get_Message(), "Failed to acquire coordinates from the link instance.");
  document->AcquireCoordinates(gcnew<P::ElementIdProxy>(link->getId().value()));
  // The link stands at x = 10 in the project, and the acquired origin is the opposite, x = -10.
  EXPECT_EQ(project->getSharedCoordinates().origin, (N::XYZ{-10, 0, 0}));

  auto publish = caught<P::InvalidOperationExceptionProxy>(
      [&] { document->PublishCoordinates(gcnew<P::LinkElementIdProxy>(wrong)); });
  EXPECT_EQ(publish.get_Message(),
            "Failed to publish coordinates to the specified ProjectLocation of the link instance.");
  // The location belongs to the site document, so a transaction is open there for the call,
  // besides the one already open in the project.
  inTransaction(site, [&] { document->PublishCoordinates(gcnew<P::LinkElementIdProxy>(target)); });
  EXPECT_EQ(location->getCoordinates().origin, (N::XYZ{0, 0, 0}));
  transaction.commit();
}

// One subcategory is accepted and three are refused: a repeated name, a parent that is itself a
// subcategory, and a name with a colon.
TEST_F(ModelTest, NewSubcategoryRollsBackWhatTheModelRefuses) {
  project->getCategoryTable().addCategory(N::ElementId(-31), N::AString(L"Walls"), N::CategoryType::Model);
  auto categories = gcnew<P::CategoriesProxy>(proxyOf(project));
  auto walls = categories->get_Item("Walls");
  ASSERT_NE(walls, nullptr);
  N::Transaction transaction(project, N::AString(L"Subcategories"));
  transaction.start();
  auto hidden = categories->NewSubcategory(walls, "Hidden");
  EXPECT_TRUE(hidden->get_Parent()->Equals(walls));
  EXPECT_TRUE(walls->get_SubCategories()->get_Item("Hidden")->Equals(hidden));
  // The function id names the error handler instead of NewSubcategory, so the refusal reached the
  // caller through the translation of a native error.
  auto duplicate = caught<P::ArgumentExceptionProxy>([&] { categories->NewSubcategory(walls, "Hidden"); });
  EXPECT_EQ(duplicate.get_FunctionId().get_Name(), "TessaryDBAPIUtilityManaged::errToExceptionHandler");
  auto nested = caught<P::ArgumentExceptionProxy>([&] { categories->NewSubcategory(hidden, "Deeper"); });
  // No single argument is blamed for nesting too deep, so the parameter name is empty.
  EXPECT_EQ(nested.get_ParamName(), "");
  caught<P::ArgumentExceptionProxy>([&] { categories->NewSubcategory(walls, "Bad:Name"); });
  // Hidden is still the single entry: the three refusals added nothing and left no sub-transaction
  // open.
  EXPECT_EQ(walls->get_SubCategories()->get_Size(), 1);
  EXPECT_EQ(project->getSubTransactionDepth(), 0);
  transaction.rollBack();
  // The walls proxy was made before the transaction and stays usable. It reads the current state,
  // so its count drops from 1 to 0.
  EXPECT_EQ(walls->get_SubCategories()->get_Size(), 0);
  caught<P::InvalidObjectExceptionProxy>([&] { hidden->get_Name(); });  // undone with the transaction
}

// Proxies of many kinds are made while the document is open, then used after it has closed. Each
// use must raise an exception rather than reach into a document that is gone.
TEST_F(ModelTest, HandWrittenProxiesOutlivingTheirDocumentReadAsInvalid) {
  N::ADocument* doomed = app.createDocument(N::AString(L"Doomed"));
  doomed->getCategoryTable().addCategory(N::ElementId(-41), N::AString(L"Roofs"), N::CategoryType::Model);
  N::Element* element = nullptr;
  inTransaction(doomed, [&] {
    element = doomed->newElement(N::AString(L"Roof"));
    element->setParameterValue(N::ElementId(static_cast<std::int64_t>(N::BuiltInParameter::ElementMark)),
                               N::ParameterValue::ofString(N::AString(L"R1")));
  });
  doomed->getPrintManager()->addPaperSize(N::AString(L"A3"));
  auto document = proxyOf(doomed);
  auto category = gcnew<P::CategoryProxy>(doomed, N::ElementId(-41));
  auto categories = gcnew<P::CategoriesProxy>(document);
  auto manager = gcnew<P::PrintManagerProxy>(document);
  auto setup = manager->get_PrintSetup();
  auto paper = manager->get_PaperSizes()->ForwardIterator();
  // An iterator starts before the first item, so it must move once before the paper size can be
  // taken from it.
  ASSERT_TRUE(paper->MoveNext());
  auto size = paper->get_Current();
  auto factory = gcnew<P::FamilyItemFactoryProxy>(document);
  auto mark = proxyOfElement<P::ElementProxy>(element)->get_Parameter(P::BuiltInParameterProxy::ElementMark);
  ASSERT_NE(mark, nullptr);
  // These reads succeed while the document is open, which ties the failures further down to its
  // closing.
  EXPECT_EQ(mark->AsString(), "R1");
  EXPECT_EQ(category->get_Name(), "Roofs");
  ASSERT_EQ(document->getConstDocAccess()->getDocument(), doomed);

  // From here on the raw pointers doomed and element must not be followed. The lambdas below use
  // the proxies alone.
  app.closeDocument(doomed);
  std::function<void()> uses[] = {
      [&] { category->get_Name(); },
      [&] { categories->get_Item("Roofs"); },
      [&] { setup->get_CurrentPrintSetting(); },
      [&] { manager->get_PaperSizes(); },
      [&] { size->get_Name(); },
      [&] { mark->AsString(); },
      [&] { factory->NewExtrusion(true, gcnew<P::CurveArrArrayProxy>(), 1); },
      [&] { document->getConstDocAccess(); },
  };
  for (auto& use : uses) caught<P::InvalidObjectExceptionProxy>(use);
  // Asking about validity is the one question that gets an answer here, false, instead of an
  // exception.
  EXPECT_FALSE(category->get_IsValidObject());
  EXPECT_FALSE(mark->get_IsValidObject());
}

TEST_F(ModelTest, NewExtrusionMapsTheModelsRefusals) {
  auto point = [](double x, double y, double z) { return gcnew<P::XYZProxy>(x, y, z); };
  // Builds two joined lines, (0,0,0) to (1,0,0) to (1,1,secondZ). With 0 the whole loop stays at z
  // = 0 and is accepted; with 1 the last end rises and the model refuses the loop.
  auto profileAt = [&](double secondZ) {
    auto loop = gcnew<P::CurveArrayProxy>();
    loop->Append(P::CurveProxy::CreateLine(point(0, 0, 0), point(1, 0, 0)));
    loop->Append(P::CurveProxy::CreateLine(point(1, 0, 0), point(1, 1, secondZ)));
    auto profile = gcnew<P::CurveArrArrayProxy>();
    profile->Append(loop);
    return profile;
  };
  auto factory = gcnew<P::FamilyItemFactoryProxy>(proxyOf(family));
  N::Transaction transaction(family, N::AString(L"Extrude"));
  transaction.start();
  // Counted before the refusals, so that an element left behind by a failed extrusion would show
  // up.
  std::size_t before = family->elementCount();
  auto tilted = caught<P::ArgumentExceptionProxy>([&] { factory->NewExtrusion(true, profileAt(1), 2); });
  // The two spaces before "plane" are part of the message and have to match.
  EXPECT_EQ(tilted.get_Message(), "The input curve loop does not lie in a  plane.");
  // The profile is good this time and the depth of 0 is what gets refused.
  caught<P::ArgumentExceptionProxy>([&] { factory->NewExtrusion(true, profileAt(0), 0); });
  EXPECT_EQ(family->elementCount(), before);
  auto slab = factory->NewExtrusion(false, profileAt(0), 2);
  // The first argument decides whether the extrusion is solid, so false has to come back as not
  // solid.
  EXPECT_FALSE(slab->get_IsSolid());
  EXPECT_EQ(family->elementCount(), before + 1);
  transaction.commit();

  // The same profile and depth succeeded in the family document, and a transaction is open here
  // too, so the refusal comes from the kind of document.
  auto inProject = gcnew<P::FamilyItemFactoryProxy>(proxyOf(project));
  N::Transaction other(project, N::AString(L"Extrude"));
  other.start();
  auto refused = caught<P::InvalidOperationExceptionProxy>([&] { inProject->NewExtrusion(true, profileAt(0), 2); });
  EXPECT_EQ(refused.get_Message(), "The attempted operation is not permitted in this type of family.");
}

namespace {

// Two connectors placed on an extrusion of the family: a rectangular duct and a round pipe.
class Connectors : public ModelTest {
 protected:
  Connectors() {
    inTransaction(family, [&] {
      item = family->newElement<N::Extrusion>(N::AString(L"Body"), true, 1.0, std::size_t{4});
      duct = item->addConnector(N::ConnectorShape::Rectangular);
      pipe = item->addConnector(N::ConnectorShape::Round);
    });
    ductProxy = proxyOf(duct);
    pipeProxy = proxyOf(pipe);
  }
  // Within this fixture the name hides the proxyOf that other tests call with a document.
  static Ref<P::ConnectorProxy> proxyOf(N::Connector* connector) {
    Ref<P::ConnectorProxy> proxy;
    P::APIConnectorProxyTypeConverter::NativeToManaged(connector, proxy);
    return proxy;
  }
  // Borrowed pointers: the connectors belong to the extrusion and go when it is deleted, after
  // which none of the three may be followed.
  N::Extrusion* item = nullptr;
  N::Connector *duct = nullptr, *pipe = nullptr;
  Ref<P::ConnectorProxy> ductProxy, pipeProxy;
};

}  // namespace

// A value out of range is refused with the parameter's name, while a size that doesn't fit the
// connector's shape is refused by the model as an invalid operation.
TEST_F(Connectors, SizesAreCheckedBeforeAnythingChanges) {
  N::Transaction transaction(family, N::AString(L"Sizes"));
  transaction.start();
  ductProxy->set_Width(0.4);
  pipeProxy->set_Radius(0.1);
  EXPECT_EQ(ductProxy->get_Width(), 0.4);
  EXPECT_EQ(pipeProxy->get_Radius(), 0.1);
  struct Case {
    std::function<void()> set;
    const char* parameter;
  } refused[] = {
      {[&] { ductProxy->set_Width(-1); }, "width"},
      {[&] { ductProxy->set_Height(std::numeric_limits<double>::infinity()); }, "height"},
      {[&] { pipeProxy->set_Radius(0); }, "radius"},
  };
  for (const Case& c : refused) EXPECT_EQ(caught<P::ArgumentExceptionProxy>(c.set).get_ParamName(), c.parameter);
  caught<P::InvalidOperationExceptionProxy>([&] { pipeProxy->set_Width(1); });  // the model refuses it
  // Read from the native connector: the width is still the accepted 0.4 and not the refused -1.
  EXPECT_EQ(duct->getWidth(), 0.4);
  Ref<P::ConnectorProxy> none;
  // Both the receiver and the value are bad here. The exception names "Connector", so the receiver
  // is checked before the width.
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { none->set_Width(-1); }).get_ParamName(), "Connector");
  transaction.commit();
}

// A rollback finds the connector through its item, even when the item was deleted after the change and comes
// back as the copy that the deletion kept; a connector standing alone is put back directly.
TEST_F(Connectors, RollbackRestoresSizes) {
  // Belongs to no extrusion. It is declared before the transaction and so outlives it, which
  // matters because the rollback writes its old width back into it.
  N::Connector alone(family, N::ConnectorShape::Oval);
  Ref<P::ConnectorProxy> aloneProxy = proxyOf(&alone);
  N::Transaction transaction(family, N::AString(L"Sizes"));
  transaction.start();
  ductProxy->set_Height(0.3);
  pipeProxy->set_Radius(0.2);
  aloneProxy->set_Width(2);
  // Taken before the deletion, because item can't be asked for its id afterwards.
  const N::ElementId itemId = item->getId();
  ASSERT_TRUE(family->deleteElement(itemId));
  transaction.rollBack();

  // Looked up again by id, since the extrusion that comes back may be another object than the one
  // item pointed to.
  auto* restored = N::nativeDowncast<N::Extrusion>(family->getElement(itemId));
  ASSERT_NE(restored, nullptr);
  ASSERT_EQ(restored->getConnectorCount(), 2u);
  // Connector 0 is the duct and 1 the pipe, in the order they were added. The sizes are those from
  // before the edits: height 1 instead of 0.3, radius 0.5 instead of 0.2, and below them width 1
  // instead of 2.
  EXPECT_EQ(restored->getConnector(0)->getHeight(), 1);
  EXPECT_EQ(restored->getConnector(1)->getRadius(), 0.5);
  EXPECT_EQ(restored->getConnector(1)->getShape(), N::ConnectorShape::Round);
  EXPECT_EQ(alone.getWidth(), 1);
}

// A connector is a native object but not an element, so converting it through the general base
// pointer has to pick the connector proxy by its actual type.
TEST_F(Connectors, AreNoElementsAndGoWithTheirItem) {
  EXPECT_EQ(N::nativeDowncast<N::Element>(static_cast<N::AObject*>(duct)), nullptr);
  Ref<System::Object> any;
  P::InternalAPITypeConverter::NativeToManaged(static_cast<const N::AObject*>(duct), any);
  EXPECT_EQ(System::dynamic_ref_cast<P::ElementProxy>(any), nullptr);
  EXPECT_NE(System::dynamic_ref_cast<P::ConnectorProxy>(any), nullptr);

  // Deleting the extrusion is enough to invalidate both connector proxies, although neither
  // connector was deleted by name.
  inTransaction(family, [&] { family->deleteElement(item->getId()); });
  EXPECT_FALSE(ductProxy->get_IsValidObject());
  EXPECT_FALSE(pipeProxy->get_IsValidObject());
  caught<P::InvalidObjectExceptionProxy>([&] { ductProxy->get_Shape(); });
}

// The getter works for a hexagon, giving 3, while a pattern of kind None makes the native call
// fail. That failure must arrive as a managed exception with the native message.
TEST_F(ModelTest, TilePatternGettersTranslateNativeFailures) {
  N::TilePatternType *hexagon = nullptr, *none = nullptr;
  inTransaction(family, [&] {
    hexagon = family->newElement<N::TilePatternType>(N::AString(L"Hex"), N::TilePatternKind::Hexagon);
    none = family->newElement<N::TilePatternType>(N::AString(L"None"), N::TilePatternKind::None);
  });
  auto hex = proxyOfElement<P::TilePatternProxy>(hexagon);
  EXPECT_EQ(hex->get_TilePatternType(), P::TilePatternKindProxy::Hexagon);
  EXPECT_EQ(hex->get_TilesPerSeedNode(), 3);
  auto e = caught<P::InvalidOperationExceptionProxy>(
      [&] { proxyOfElement<P::TilePatternProxy>(none)->get_TilesPerSeedNode(); });
  EXPECT_EQ(e.get_Message(), "A tile pattern of no kind has no seed nodes.");
}

// The converter does not simply wrap the setting it is given: the result follows what is currently
// chosen in the print setup.
TEST_F(ModelTest, PrintSettingConverterFollowsThePrintManager) {
  N::PrintSettings* saved = nullptr;
  inTransaction(project, [&] {
    saved = project->newElement<N::PrintSettings>(N::AString(L"A3 landscape"));
    saved->setPrintParameters({N::AString(L"A3"), N::AString(L"Tray 1"), 75});
  });
  N::PrintSetup* setup = project->getPrintManager()->getPrintSetup();
  Ref<P::IPrintSettingBase> converted;
  // A null setting converts to a null Ref and raises nothing.
  P::APIIPrintSettingProxyTypeConverter::NativeToManaged(nullptr, converted);
  EXPECT_EQ(converted, nullptr);
  // The in-session setting stands for the print manager's choice; a saved one for the setup's current one.
  for (bool chooseSaved : {false, true}) {
    setup->setCurrentPrintSetting(chooseSaved ? static_cast<N::IPrintSetting*>(saved) : setup->getInSession());
    // Both settings are converted under both choices. The expected name depends on chooseSaved
    // alone, so converting the in-session setting while the saved one is chosen gives "A3
    // landscape".
    for (N::IPrintSetting* source :
         {static_cast<N::IPrintSetting*>(setup->getInSession()), static_cast<N::IPrintSetting*>(saved)}) {
      P::APIIPrintSettingProxyTypeConverter::NativeToManaged(source, converted);
      ASSERT_NE(converted, nullptr);
      EXPECT_EQ(converted->get_Name(), chooseSaved ? "A3 landscape" : "<In-Session>");
    }
  }
  auto manager = gcnew<P::PrintManagerProxy>(proxyOf(project));
  // The last pass of the loop left the saved setting chosen, hence its zoom of 75.
  EXPECT_EQ(manager->get_PrintSetup()->get_CurrentPrintSetting()->get_Zoom(), 75);
  manager->get_PrintSetup()->set_CurrentPrintSetting(manager->get_PrintSetup()->get_InSession());
  // Compares native pointers, so the choice made through the proxy must have reached the setup
  // itself and not a copy.
  EXPECT_EQ(setup->getCurrentPrintSetting(), setup->getInSession());
}

// Through a null Ref, a generated member reports the receiver by its class; hand-written members have no receiver
// check, whether they translate native failures or not, and every one of them raises the runtime's null reference.
TEST_F(ModelTest, ANullReceiverIsReportedByTheShellOrAsANullReference) {
  // One null Ref shows both behaviours: get_Id names the class "Element" in an argument exception,
  // while get_Name, in the list below, raises the null reference.
  Ref<P::ElementProxy> element;
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { element->get_Id(); }).get_ParamName(), "Element");
  Ref<P::ParameterProxy> parameter;
  Ref<P::SpacingRuleProxy> rule;
  Ref<P::TilePatternProxy> pattern;
  // Even get_IsValidObject is among them: validity can be asked of a proxy whose object is gone,
  // but not through a null Ref.
  std::function<void()> handWritten[] = {
      [&] { rule->get_Distance(); },  [&] { pattern->get_TilePatternType(); },
      [&] { element->get_Name(); },   [&] { element->get_Parameter(P::BuiltInParameterProxy::ElementMark); },
      [&] { parameter->AsString(); }, [&] { parameter->get_Name(); },
      [&] { parameter->get_Id(); },   [&] { parameter->get_IsValidObject(); },
      [&] { parameter->Set(2.5); },
  };
  for (auto& use : handWritten) caught<System::NullReferenceException>(use);
}

// The same getter takes a definition, a GUID or a built-in parameter. A parameter that exists
// without a value must stay distinct from one that the element doesn't have.
TEST_F(ModelTest, ParameterGettersFindParametersByEachKey) {
  const N::GUIDvalue guid{0x1234};
  const N::ElementId load(-8101), shared(-8102);
  project->defineParameter(load, N::AString(L"Load"), N::StorageType::Double);
  project->defineSharedParameter(shared, N::AString(L"Fire rating"), N::StorageType::String, guid);
  N::Element* beam = nullptr;
  inTransaction(project, [&] {
    beam = project->newElement(N::AString(L"Beam"));
    // Declared without a value, so looking it up gives a parameter whose HasValue is false.
    beam->declareParameter(load);
    beam->setParameterValue(shared, N::ParameterValue::ofString(N::AString(L"2h")));
  });
  auto proxy = proxyOfElement<P::ElementProxy>(beam);
  // The cast drops const because the document returns a const definition while the proxy is
  // constructed from a non-const pointer.
  auto byDefinition =
      proxy->get_Parameter(gcnew<P::InternalDefinitionProxy>(const_cast<N::ParamDef*>(project->getParamDef(load))));
  ASSERT_NE(byDefinition, nullptr);
  EXPECT_FALSE(byDefinition->get_HasValue());
  System::Guid managedGuid;
  P::APIGUIDvalueProxyTypeConverter::NativeToManaged(guid, managedGuid);
  EXPECT_EQ(proxy->get_Parameter(managedGuid)->AsString(), "2h");
  // The beam never received this parameter, so the result is a null Ref, not an empty parameter
  // and not an exception.
  EXPECT_EQ(proxy->get_Parameter(P::BuiltInParameterProxy::ElementComments), nullptr);

  N::Transaction transaction(project, N::AString(L"Set"));
  transaction.start();
  EXPECT_TRUE(byDefinition->Set(12.5));
  // A value of the wrong kind is reported by returning false, without raising, and the 12.5 set
  // just before stays.
  EXPECT_FALSE(byDefinition->Set(String("heavy")));  // a text for a number
  EXPECT_EQ(byDefinition->AsDouble(), 12.5);
  transaction.rollBack();
  // The rollback returns the parameter to having no value at all, which is not the same as a value
  // of 0.
  EXPECT_FALSE(byDefinition->get_HasValue());
}

// Converting from an Owner moves the native object into the proxy, which deletes it when disposed.
TEST_F(ModelTest, ASharedDefinitionInAnOwnerBecomesAProxyThatOwnsIt) {
  N::Owner<N::ExternalParam> owner(
      new N::ExternalParam(N::ElementId(-8103), N::AString(L"Acoustic rating"), N::StorageType::String, {0x5678}));
  // Remembered for the identity check below, as the owner is empty after the conversion.
  N::ExternalParam* held = owner.get();
  Ref<P::ExternalDefinitionProxy> definition;
  P::InternalAPITypeConverter::NativeToManaged(owner, definition);
  EXPECT_FALSE(owner) << "the proxy took the definition";
  ASSERT_NE(definition, nullptr);
  EXPECT_TRUE(definition->ownsNativeObject());
  EXPECT_EQ(definition->get_Name(), "Acoustic rating");
  // Borrowed from the proxy, so it must not be used once the proxy has been disposed.
  N::ExternalParam* back = nullptr;
  P::InternalAPITypeConverter::ManagedToNative(definition, back, nullptr);
  EXPECT_EQ(back, held) << "the proxy's own object, not a copy";
  definition->Dispose();  // deletes it; the leak checks see to the rest
  EXPECT_FALSE(definition->get_IsValidObject());
}

// An empty file name and a null one are refused differently: the first by an argument exception
// with a message, the second by a null argument exception that names the parameter.
TEST_F(ModelTest, ApplicationMembersTranslateFailuresWithoutReceiverCheck) {
  auto application = gcnew<P::ApplicationProxy>(&app);
  auto made = application->NewFamilyDocument("/templates/Door.ftmpl");
  EXPECT_TRUE(made->getValidObject()->isFamilyDocument());
  auto empty = caught<P::ArgumentExceptionProxy>([&] { application->NewFamilyDocument(""); });
  EXPECT_EQ(empty.get_Message(), "The family template file name is empty.");
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { application->NewFamilyDocument(nullptr); }).get_ParamName(),
            "templateFileName");
  // Warnings and journal comments are kept in stores that outlast a single call, so both are
  // emptied before the two posts are checked.
  N::clearRecordedWarnings();
  N::JournalData::clearComments();
  application->PostInHouseDbgWarn("watch this");
  application->PostInHouseDbgInfo("for the record");
  // Has to stop the test when nothing was recorded, because calling back() on an empty list is
  // undefined.
  ASSERT_FALSE(N::recordedWarnings().empty());
  EXPECT_EQ(N::recordedWarnings().back().message, "watch this");
  // The info text goes to the journal, whereas the warning before it went to the recorded
  // warnings.
  EXPECT_EQ(N::JournalData::comments().back().text, "for the record");
}

// Pointing the proxy at a live application stays silent, and pointing it at none adds exactly one
// warning.
TEST_F(ModelTest, AnApplicationProxyRetargetedToNoLiveApplicationWarns) {
  auto application = gcnew<P::ApplicationProxy>(&app);
  N::clearRecordedWarnings();
  application->setTessaryApplication(&app);
  EXPECT_TRUE(N::recordedWarnings().empty());
  // Disposed first, so that the last step can show the proxy becoming valid again.
  application->Dispose();
  application->setTessaryApplication(nullptr);
  ASSERT_EQ(N::recordedWarnings().size(), 1u);
  EXPECT_EQ(N::recordedWarnings().back().message,
            "Invalid instance passed to the application object during Macros Application Entry Point "
            "initialization.");
  application->setTessaryApplication(&app);
  EXPECT_TRUE(application->get_IsValidObject()) << "pointed at the running application again";
  // Still the one warning from the null target; returning to the running application added none.
  EXPECT_EQ(N::recordedWarnings().size(), 1u);
}

// Each constructor has to choose its own scope, pass its ids on unchanged, and give a proxy that
// owns the native collector.
TEST_F(ModelTest, CollectorsAreMadeForTheirScopeAndOwned) {
  using Scope = N::FilteredElementCollector::Scope;
  Ref<P::DocumentProxy> document = proxyOf(project);
  auto id = [](int64_t v) { return gcnew<P::ElementIdProxy>(v); };
  auto ids = gcnew<System::List<Ref<P::ElementIdProxy>>>();
  // Given as 7 then 5, so the expected ids below would not match if the collector sorted them.
  for (int64_t v : {7, 5}) ids->Add(id(v));
  struct Case {
    Ref<P::FilteredElementCollectorProxy> collector;
    Scope scope;
    std::vector<N::ElementId> scopeIds;
  };
  const Case cases[] = {
      {gcnew<P::FilteredElementCollectorProxy>(document), Scope::Document, {}},
      {gcnew<P::FilteredElementCollectorProxy>(document, id(3)), Scope::View, {N::ElementId(3)}},
      {gcnew<P::FilteredElementCollectorProxy>(document, id(3), id(9)),
       Scope::LinkedView,
       {N::ElementId(3), N::ElementId(9)}},
      {gcnew<P::FilteredElementCollectorProxy>(document, ids), Scope::Ids, {N::ElementId(7), N::ElementId(5)}},
  };
  for (const Case& c : cases) {
    // Valid only until Dispose at the end of the pass, as the proxy owns the collector.
    N::FilteredElementCollector* native = c.collector->getNativeObjectAsFilteredElementCollector();
    EXPECT_TRUE(c.collector->ownsNativeObject());
    EXPECT_EQ(native->getDocument(), project);
    EXPECT_EQ(native->getScope(), c.scope);
    EXPECT_EQ(native->getScopeIds(), c.scopeIds);
    c.collector->Dispose();
    EXPECT_FALSE(c.collector->get_IsValidObject());
  }

  using Ids = System::ICollection<Ref<P::ElementIdProxy>>;
  // The null Refs passed below are typed so that each selects its constructor: the view id and the
  // id list are both second arguments of a two-argument form.
  auto paramOf = [](auto make) { return caught<P::ArgumentNullExceptionProxy>(make).get_ParamName(); };
  EXPECT_EQ(paramOf([&] { gcnew<P::FilteredElementCollectorProxy>(Ref<P::DocumentProxy>()); }), "document");
  EXPECT_EQ(paramOf([&] { gcnew<P::FilteredElementCollectorProxy>(document, Ref<P::ElementIdProxy>()); }), "viewId");
  EXPECT_EQ(paramOf([&] { gcnew<P::FilteredElementCollectorProxy>(document, id(3), Ref<P::ElementIdProxy>()); }),
            "linkId");
  EXPECT_EQ(paramOf([&] { gcnew<P::FilteredElementCollectorProxy>(document, Ref<Ids>()); }), "elementIds");
}

// Deletion takes the parts off the element but leaves the proxies in the list, and the native
// subelements they hold, with the caller.
TEST_F(ModelTest, DeletedSubelementsLeaveTheElementButStayWithTheirProxies) {
  N::Element* frame = nullptr;
  N::Element* other = nullptr;
  inTransaction(project, [&] {
    frame = project->newElement(N::AString(L"Frame"));
    other = project->newElement(N::AString(L"Other"));
  });
  for (int key : {1, 2, 3}) frame->addSubelement(key);
  // Other has a key 2 as well, so a part of the wrong element can't be recognised by its key
  // alone.
  other->addSubelement(2);
  // Builds a list of proxies from pairs of element and key. Each native part starts in an Owner,
  // which the converter empties, so the proxy owns the part from then on.
  auto parts = [](std::initializer_list<std::pair<N::Element*, int>> named) {
    auto list = gcnew<System::List<Ref<P::SubelementProxy>>>();
    for (auto [element, key] : named) {
      N::Owner<N::Subelement> part(new N::Subelement(element->getId(), key));
      Ref<P::SubelementProxy> proxy;
      P::InternalAPITypeConverter::NativeToManaged(part, proxy);
      list->Add(proxy);
    }
    return list;
  };
  auto keys = [&] {
    return std::vector<bool>{frame->hasSubelement(1), frame->hasSubelement(2), frame->hasSubelement(3)};
  };
  auto proxy = proxyOfElement<P::ElementProxy>(frame);
  auto firstAndLast = parts({{frame, 1}, {frame, 3}});

  caught<P::ModificationOutsideTransactionExceptionProxy>([&] { proxy->DeleteSubelements(firstAndLast); });
  // No transaction is open yet, and still the null list is what gets reported, so the argument is
  // checked before the transaction.
  auto null = caught<P::ArgumentNullExceptionProxy>([&] { proxy->DeleteSubelements(nullptr); });
  EXPECT_EQ(null.get_ParamName(), "subelements");

  N::Transaction transaction(project, N::AString(L"Delete"));
  transaction.start();
  // One part that isn't the element's, or one it no longer has, and nothing is removed.
  caught<P::ArgumentExceptionProxy>([&] { proxy->DeleteSubelements(parts({{frame, 2}, {other, 2}})); });
  // The frame has key 2 just once, so naming it twice fails on the second mention.
  caught<P::ArgumentExceptionProxy>([&] { proxy->DeleteSubelements(parts({{frame, 2}, {frame, 2}})); });
  // Both refused lists begin with the valid part {frame, 2}. Had the parts been removed while the
  // list was being checked, the middle entry would be false.
  EXPECT_EQ(keys(), (std::vector<bool>{true, true, true}));

  proxy->DeleteSubelements(firstAndLast);
  EXPECT_EQ(keys(), (std::vector<bool>{false, true, false}));
  firstAndLast->ForEach(
      [](const Ref<P::SubelementProxy>& part) { EXPECT_TRUE(part->get_IsValidObject()) << "lent, not handed over"; });
  // Index 1 is the second part of the list, {frame, 3}. Its key can still be read although the
  // frame no longer has it.
  EXPECT_EQ(firstAndLast->get_Item(1)->getValidObject()->getSubelementKey(), 3);
  // The rollback puts keys 1 and 3 back on the frame, just as it would undo any other edit in the
  // transaction.
  transaction.rollBack();
  EXPECT_EQ(keys(), (std::vector<bool>{true, true, true}));
}
