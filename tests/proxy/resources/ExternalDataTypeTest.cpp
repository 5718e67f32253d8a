/*
 * Checks that the external data proxies copy what they are given and what they hand out, name a
 * null argument, and report a native object that is gone. The proxies are built directly, without
 * a server or document, and are read back through their own members or through the native object
 * behind them. To expose shared state, a test changes one side after a copy should have been taken
 * and reads the other. The last test covers failure resolutions, which are borrowed and found
 * again by their id.
 */
#include "proxy/resources/ExternalDataFixture.h"

using namespace ExternalDataTesting;

TEST(ExternalDataType, EveryMemberReadsBackWhatWasSet) {
  auto properties = gcnew<System::Dictionary<String, String>>();
  // Added as b and then a, so the "ab" read further down comes from ordering by key and not from
  // the order of adding.
  properties->Add("b", "2");
  properties->Add("a", "1");
  Guid id = freshGuid(), serverId = freshGuid();
  auto data = gcnew<P::ExternalDataTypeProxy>(id, serverId, properties);
  EXPECT_EQ(data->get_Id(), id);
  EXPECT_EQ(data->get_ServerId(), serverId);
  properties->Add("c", "3");
  EXPECT_EQ(data->GetPropertiesInformation()->get_Count(), 2) << "built from a copy of the dictionary";

  // The two ids are swapped, which would fail if both setters wrote to the same field or if a
  // getter read the other's.
  data->set_Id(serverId);
  data->set_ServerId(id);
  data->set_DataSource("site.kvx");
  data->set_DisplayName("Site");
  data->set_IsDrawable(false);
  data->set_AutoUpdate(true);
  // The key exists already, so its value is replaced and no third key appears in the list read
  // below.
  data->SetProperty("a", "one");
  EXPECT_EQ(data->get_Id(), serverId);
  EXPECT_EQ(data->get_ServerId(), id);
  EXPECT_EQ(data->get_DataSource(), "site.kvx");
  EXPECT_EQ(data->get_DisplayName(), "Site");
  EXPECT_FALSE(data->get_IsDrawable());
  EXPECT_TRUE(data->get_AutoUpdate());
  EXPECT_EQ(data->GetProperty("a"), "one");
  // Asking for a key that isn't there is no error.
  EXPECT_EQ(data->GetProperty("missing"), "");
  std::string keys;
  data->GetPropertiesInformation()->ForEach([&](const String& key, const String&) { keys += key.toUtf8(); });
  EXPECT_EQ(keys, "ab") << "in key order";

  // The origin is 5 when set. It is then moved to 6 on the caller's transform and to 7 on the one
  // read back, so reading 5 after each change shows that neither shares storage with the data.
  auto shift = gcnew<P::TransformProxy>(N::Trf::translation({5, 0, 0}).copy());
  data->SetInitialTransform(shift);
  shift->getNativeObjectAsTrf()->setOrigin({6, 0, 0});
  auto initial = data->GetInitialTransform();
  EXPECT_EQ(initial->get_Origin()->get_X(), 5) << "set from a copy";
  initial->getNativeObjectAsTrf()->setOrigin({7, 0, 0});
  EXPECT_EQ(data->GetInitialTransform()->get_Origin()->get_X(), 5) << "read as a copy";

  data->SetObjectCategories(listOf<String>({"Walls", "Doors"}));
  auto categories = data->GetObjectCategories();
  ASSERT_EQ(categories->get_Count(), 2);
  EXPECT_EQ(categories->get_Item(0), "Walls");
  EXPECT_EQ(categories->get_Item(1), "Doors");
}

TEST(ExternalDataType, NullArgumentsAreNamedAndADisposedTypeSaysSo) {
  auto data = dataNamed("Site");
  // The cast in the object row selects the constructor that takes a native pointer. The last row
  // calls through a null reference, which is reported by the class name.
  const std::vector<std::pair<const char*, std::function<void()>>> nulls = {
      {"propertiesInfo", [] { gcnew<P::ExternalDataTypeProxy>(Guid(), Guid(), nullptr); }},
      {"object", [] { gcnew<P::ExternalDataTypeProxy>(static_cast<N::ExternalDataType*>(nullptr)); }},
      {"dataSource", [&] { data->set_DataSource(nullptr); }},
      {"displayName", [&] { data->set_DisplayName(nullptr); }},
      {"name", [&] { data->SetProperty(nullptr, "v"); }},
      {"value", [&] { data->SetProperty("n", nullptr); }},
      {"name", [&] { data->GetProperty(nullptr); }},
      {"transform", [&] { data->SetInitialTransform(nullptr); }},
      {"categories", [&] { data->SetObjectCategories(nullptr); }},
      {"ExternalDataType", [] { Ref<P::ExternalDataTypeProxy>()->get_DisplayName(); }},
  };
  for (const auto& [name, call] : nulls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(call).get_ParamName(), name);
  }
  // The null check has to come before the write, otherwise set_DisplayName(nullptr) in the table
  // would have lost the name.
  EXPECT_EQ(data->get_DisplayName(), "Site") << "a refused change changes nothing";

  EXPECT_TRUE(data->get_IsValidObject());
  // Comes after the table, because its rows use data and a disposed object fails with a different
  // exception.
  data->Dispose();
  EXPECT_FALSE(data->get_IsValidObject());
  EXPECT_EQ(caught<P::InvalidObjectExceptionProxy>([&] { data->get_DisplayName(); }).get_Message(),
            "Cannot access disposed object of type ExternalDataType.");
}

TEST(ExternalDataPropertyInfo, ANewInfoOwnsItsObjectAndABorrowedOneReadsDeadWhenItGoes) {
  auto info = gcnew<P::ExternalDataPropertyInfoProxy>();
  EXPECT_TRUE(info->ownsNativeObject());
  EXPECT_EQ(info->get_KeyName(), "") << "empty, as native code makes it";
  info->set_KeyName("k");
  info->set_DisplayName("d");
  info->set_CategoryName("c");
  info->set_CategoryDisplayName("cd");
  const N::ExternalDataPropertyInfo* object = info->getNativeObjectAsExternalDataPropertyInfo();
  // The four values joined, k, d, c and cd, give "kdccd". A setter that wrote to a neighbouring
  // field would change the text.
  EXPECT_EQ(object->getKeyName().toUtf8() + object->getDisplayName().toUtf8() + object->getCategoryName().toUtf8() +
                object->getCategoryDisplayName().toUtf8(),
            "kdccd");
  EXPECT_EQ(info->get_DisplayName(), "d");
  EXPECT_EQ(info->get_CategoryName(), "c");
  EXPECT_EQ(info->get_CategoryDisplayName(), "cd");
  // The loop keeps the temporary vector alive until it ends, so the names and calls bound to its
  // items stay valid.
  for (const auto& [name, call] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"keyName", [&] { info->set_KeyName(nullptr); }},
           {"displayName", [&] { info->set_DisplayName(nullptr); }},
           {"categoryName", [&] { info->set_CategoryName(nullptr); }},
           {"categoryDisplayName", [&] { info->set_CategoryDisplayName(nullptr); }},
       }) {
    SCOPED_TRACE(name);
    EXPECT_EQ(caught<P::ArgumentNullExceptionProxy>(call).get_ParamName(), name);
  }
  EXPECT_TRUE(info->get_IsValidObject());
  info->Dispose();
  EXPECT_FALSE(info->get_IsValidObject());

  // The proxy made from this object only borrows it, so the test has to delete it itself. The
  // deletion must reach the proxy, which would otherwise be left with a dangling address.
  auto* lent = new N::ExternalDataPropertyInfo(N::AString(L"k"), N::AString(), N::AString(), N::AString());
  Ref<P::ExternalDataPropertyInfoProxy> borrowed;
  P::InternalAPITypeConverter::NativeToManaged(lent, borrowed);
  EXPECT_EQ(borrowed->get_KeyName(), "k");
  delete lent;
  EXPECT_FALSE(borrowed->get_IsValidObject());
}

TEST(ExternalDataTypeServerFailureResolution, CreateGivesABorrowedResolutionOfItsId) {
  Guid uid = freshGuid();
  Ref<P::FailureResolutionProxy> created = P::ExternalDataTypeServerFailureResolutionProxy::Create(uid);
  auto resolution = System::dynamic_ref_cast<P::ExternalDataTypeServerFailureResolutionProxy>(created);
  ASSERT_NE(resolution, nullptr) << "the creator registry made the derived class";
  EXPECT_FALSE(resolution->ownsNativeObject()) << "the failure framework owns it";
  EXPECT_EQ(resolution->getNativeObjectAsExternalDataTypeServerFailureResolution()->getUid(), native(uid));
  // A second Create with the same id leads to the same native resolution, so several proxies can
  // share it and none of them may free it.
  EXPECT_EQ(P::ExternalDataTypeServerFailureResolutionProxy::Create(uid)->getNativeObjectAsFailureResolution(),
            created->getNativeObjectAsFailureResolution());
}
