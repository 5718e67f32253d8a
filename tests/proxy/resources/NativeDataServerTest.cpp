// A data server written natively, as the host's own servers are, reaches add-ins as a wrapper.
#include "proxy/resources/ExternalDataFixture.h"

using namespace ExternalDataTesting;
using M = P::ExternalDataTypeManagerProxy;

namespace {

Id idOf(int64_t value) { return gcnew<P::ElementIdProxy>(value); }

// Answers what the test asks of it and records what it was given; every other member does nothing.
class NativeSiteServer : public N::IExternalDataTypeServer {
  // The overrides are private in this class, so the test reaches them through the native interface
  // and the wrapper, while the fields it sets and reads are public.
  N::GUIDvalue getServerId_() const override { return id; }
  N::ExternalServiceId getServiceId_() const override { return service; }
  N::AString getName_() const override { return N::AString(L"Native sites"); }
  N::AString getVendorId_() const override { return N::AString(L"HOST"); }
  N::AString getDescription_() const override { return {}; }

  N::Arr<N::ExternalDataPropertyInfo*> getTypePropertiesNames_() override {
    N::Arr<N::ExternalDataPropertyInfo*> names;
    // The loop variable must be a reference, because the address of a copy would dangle after each
    // round. The pointers lead into infos, so that vector must not grow or shrink while a caller
    // still uses them.
    for (N::ExternalDataPropertyInfo& info : infos) names.appendOne(&info);
    return names;
  }
  N::ExternalDataType getNewExternalDataType_(N::ADocument*, N::AString, N::CoordinationModelLinkOptions,
                                              N::Trf*) override {
    return {};
  }
  N::ExternalDataType getNewExternalDataType_(N::ADocument* doc, N::AString accountId, N::AString, N::AString,
                                              N::AString, N::CoordinationModelLinkOptions, N::Trf*,
                                              N::AString* message) override {
    // Joins the document title and the account, for example "new in Tower for acme", so one text
    // shows that both arguments arrived in the right places.
    given = "new in " + doc->getTitle().toUtf8() + " for " + accountId.toUtf8();
    *message = N::AString(L"no such account");
    // A named data object is returned even though a message was set, so a single call checks both
    // the result and the out argument.
    N::ExternalDataType fresh;
    fresh.setDisplayName(N::AString(L"Fresh"));
    return fresh;
  }
  N::ExternalDataType getNewExternalDataType_(N::ADocument*, bool, N::ExternalDataType*) override { return {}; }
  void dataRemoved_(N::ADocument*, N::ExternalDataType) override {}
  void draw_(N::ADocument*, N::DBView*, N::DisplayStyle::Enum, N::ExternalDataType, N::ElementId) override {}
  N::Outline getOutline_(N::ADocument*, N::DBView*, N::ExternalDataType) override { return {{}, {}}; }
  N::ExternalDataTypeStatus::Enum getStatus_(N::ADocument*, const N::ElementId&, N::ExternalDataType) override {
    return {};
  }
  N::ExternalDataType* getLatestExternalData_(const N::ElementId&, N::ExternalDataType) override { return nullptr; }
  void requestUpdateToLatestExternalData_(N::ADocument*, const N::ElementId&, N::ExternalDataType) override {}
  bool updateToLatestExternalData_(N::ADocument*, const N::ElementId&, N::ExternalDataType) override { return false; }
  void dataUnloaded_(N::ADocument*, const N::ElementId&, N::ExternalDataType) override {}
  void dataReloaded_(N::ADocument*, const N::ElementId&, N::ExternalDataType, N::ExternalDataType) override {}
  N::Arr<std::int32_t> pickPoint_(N::ADocument*, N::DBView*, N::ExternalDataType, const N::ElementId& handle,
                                  std::int32_t x, std::int32_t y, double) override {
    N::Arr<std::int32_t> keys;
    // Returns the arguments as the keys, so x 4, y 5 and handle 9 give [4,5,9] and a swapped
    // argument would show. The id is cut to 32 bits, which is enough for the small ids used here.
    for (std::int32_t key : {x, y, static_cast<std::int32_t>(handle.value())}) keys.appendOne(key);
    return keys;
  }
  N::Arr<std::int32_t> pickBox_(N::ADocument*, N::DBView*, N::ExternalDataType, const N::ElementId&, std::int32_t,
                                std::int32_t, std::int32_t, std::int32_t) override {
    return {};
  }
  bool overrideGraphicsColor_(N::ADocument*, N::DBView*, N::ExternalDataType, const N::ElementId&, N::Arr<std::int32_t>,
                              const N::AColor&) override {
    return false;
  }
  N::Arr<N::ExternalDataPropertyInfo*> getAllParameters_(N::ExternalDataType) override { return {}; }
  bool resetGraphicsColorOverride_(N::ADocument*, N::DBView*, N::ExternalDataType, const N::ElementId&,
                                   N::Arr<std::int32_t>) override {
    return false;
  }
  bool selected_(bool, N::ADocument*, N::ExternalDataType, N::ElementId, N::Arr<std::int32_t>) override {
    return false;
  }
  bool preselected_(bool, N::ADocument*, N::DBView*, N::ExternalDataType, N::ElementId, std::int32_t) override {
    return false;
  }
  N::Arr<N::ExternalDataPropertyInfo*> getObjectParameters_(N::ExternalDataType, std::int32_t) override { return {}; }
  N::AString getParameterValue_(N::ExternalDataType, std::int32_t, N::AString, N::AString) override { return {}; }
  N::AString getExternalObjectId_(N::ExternalDataType, std::int32_t) override { return {}; }
  N::AString getExternalObjectOriginalId_(N::ExternalDataType, std::int32_t) override { return {}; }
  std::int32_t getObjectKey_(N::ExternalDataType data, N::AString externalObjectId) override {
    // The display name comes first and the object id second, so "Hill" and "wall-3" are recorded
    // as "Hill wall-3". The key returned below is the same for all input.
    given = data.getDisplayName().toUtf8() + " " + externalObjectId.toUtf8();
    return 3;
  }
  void updateOnDocumentOpened_(N::ADocument*) override {}
  N::ExternalDataType* createExternalDataTypeFromSourceId_(N::ADocument*, const N::AString&) override {
    return nullptr;
  }
  N::AString getTopicId_() override { return N::AString(L"sites"); }
  // Negates x and leaves y and z alone, so (1, 2, 3) becomes (-1, 2, 3). The result travels
  // through the pointer, and the return value only says that a point was written.
  bool adjustLocalPointForMirroring_(N::ADocument*, N::DBView*, N::ElementId, N::XYZ inPoint,
                                     N::XYZ* adjustedPoint) override {
    *adjustedPoint = N::XYZ{-inPoint.x, inPoint.y, inPoint.z};
    return true;
  }
  N::AString getObjectCategory_(N::ExternalDataType, std::int32_t) override { return {}; }

 public:
  N::GUIDvalue id = native(freshGuid());
  N::ExternalServiceId service;
  // The order is part of what the test checks: index 1 must come back as "Phase".
  std::vector<N::ExternalDataPropertyInfo> infos{{N::AString(L"Level"), N::AString(L"Level"), {}, {}},
                                                 {N::AString(L"Phase"), N::AString(L"Phase"), {}, {}}};
  std::string given;
};

}  // namespace

TEST_F(ExternalDataTest, ANativeServerIsFoundAsAWrapperThatCallsItUntilItIsRemoved) {
  // A plain pointer is kept beside the owner so that the test can read given later. It is usable
  // only while the server is registered.
  auto* site = new NativeSiteServer;
  // Has to be set before the server is added, because getServiceId_ answers from this field, and
  // the next line looks up the service by it.
  site->service = bridge->getServiceId();
  N::ExternalService* service = N::ExternalServiceRegistry::getService(site->service);
  N::Owner<N::IExternalServer> holding(site);
  service->addServer(holding);
  // The converter writes into its argument, so the lambda lets the finished id be const. The
  // managed copy is also what the lookup uses after the native server has gone.
  const Guid siteId = [&] {
    Guid id;
    P::APIGUIDvalueProxyTypeConverter::NativeToManaged(site->id, id);
    return id;
  }();

  // The cast gives null for an object of another class, so the assertion below tells a wrapper
  // from an add-in's own server.
  auto wrapper =
      System::dynamic_ref_cast<P::IExternalDataTypeServerNativeWrapper>(M::GetExternalDataTypeServer(siteId));
  ASSERT_TRUE(wrapper) << "a native server comes back as a wrapper, not as an add-in's object";
  EXPECT_EQ(wrapper->GetName(), "Native sites");
  EXPECT_EQ(wrapper->GetServerId(), siteId);
  EXPECT_EQ(wrapper->GetTopicId(), "sites");

  auto names = wrapper->GetTypePropertiesNames();
  ASSERT_EQ(names->get_Count(), 2);
  EXPECT_EQ(names->get_Item(1)->get_KeyName(), "Phase");

  EXPECT_EQ(wrapper->GetObjectKey(dataNamed("Hill"), "wall-3"), 3);
  EXPECT_EQ(site->given, "Hill wall-3");
  // The null view is accepted here and passed on; Preselected further down refuses one.
  EXPECT_EQ(text(wrapper->PickPoint(doc, nullptr, dataNamed("Hill"), idOf(9), 4, 5, 0.5)), "[4,5,9]");

  String message;
  auto fresh = wrapper->GetNewExternalDataType(
      doc, "acme", "p", "f", "v", gcnew<P::CoordinationModelLinkOptionsProxy>(new N::CoordinationModelLinkOptions),
      nullptr, message);
  EXPECT_EQ(text(fresh), "Fresh");
  EXPECT_EQ(site->given, "new in Tower for acme");
  EXPECT_EQ(message, "no such account") << "what the server reported comes back through the out argument";

  Ref<P::XYZProxy> adjusted;
  EXPECT_TRUE(wrapper->AdjustLocalPointForMirroring(doc, gcnew<P::ViewProxy>(newView(L"Plan")), idOf(9),
                                                    gcnew<P::XYZProxy>(1, 2, 3), adjusted));
  ASSERT_NE(adjusted, nullptr);
  // Only x has changed its sign, so the point was filled in by the native server and is not simply
  // the input handed back.
  EXPECT_EQ(adjusted->get_X(), -1);
  EXPECT_EQ(adjusted->get_Z(), 3);

  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] { wrapper->GetObjectKey(nullptr, "wall-3"); }).get_ParamName(),
            "data");
  // The other object arguments are valid, so the name in the exception can only refer to the
  // missing view.
  EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>([&] {
              wrapper->Preselected(true, doc, nullptr, dataNamed("Hill"), idOf(9), 1);
            }).get_ParamName(),
            "view");

  // Removal ends the native server, so site must not be read after this line; the checks below use
  // siteId and the wrapper instead.
  service->removeServer(site->id);
  // Looking up an id that is no longer registered gives null and does not throw.
  EXPECT_EQ(M::GetExternalDataTypeServer(siteId), nullptr);
  // The Ref still holds the wrapper, so this is not a null call: the wrapper itself notices that
  // its native server is gone.
  EXPECT_THROW(wrapper->GetTopicId(), P::InvalidObjectExceptionProxy) << "the wrapper never owned the server";
}
