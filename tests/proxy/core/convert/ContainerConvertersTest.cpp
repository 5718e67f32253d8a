/*
 * Exercises the conversion of whole containers between managed lists, sets and dictionaries and
 * their native counterparts, with the static types of source and target picking the form under
 * test. Towards native, the target is filled in place: what it held stays, and a descriptor says
 * whether null may pass. Towards managed, the target reference starts out null and receives a
 * newly built container. The fixture counts live native objects around each test, so besides
 * comparing values the tests check who owns and frees each object. Locals of a test body are gone
 * before that final count is taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "proxy/Widgets.h"
#include "proxy/core/convert/ConvertTestSupport.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/OwnerArr.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/runtime/Dictionary.h"
#include "tessary/runtime/HashSet.h"
#include "tessary/runtime/List.h"

using namespace Widgets;
using namespace ConvertTests;
using System::gcnew;
using System::Ref;
using System::String;
using Convert = P::InternalAPITypeConverter;

namespace {

using IdProxy = Ref<P::ElementIdProxy>;
template <class T>
using List = System::List<T>;

// The element type is spelled out at each call, because a braced list that mixes proxies with
// nullptr gives no single type to deduce. Order, repeats and nulls are kept as given, and several
// tests depend on all three.
template <class T>
Ref<List<T>> listOf(std::initializer_list<T> items) {
  auto list = gcnew<List<T>>();
  for (const T& item : items) list->Add(item);
  return list;
}
// Each call makes a new proxy, so two ids with the same value are distinct managed objects. Where
// they collapse or are found again below, it is by value and not by reference.
IdProxy id(int64_t value) { return gcnew<P::ElementIdProxy>(value); }

template <class T>
std::vector<T> contents(const N::Arr<T>& arr) {
  return std::vector<T>(arr.begin(), arr.end());
}
// A set is read out in its own sort order, not the order of insertion, so the expected vectors in
// the tests have to be written sorted.
template <class T, class C>
std::vector<T> contents(const N::crs_impl::Set<T, C>& set) {
  return std::vector<T>(set.begin(), set.end());
}

class ContainerConversion : public ::testing::Test {
 protected:
  // The count is taken afresh for each test and compared with itself, so native objects that
  // outlive an earlier test don't disturb this one.
  void SetUp() override { start = Census::alive; }
  void TearDown() override {
    // A proxy that was dropped without Dispose frees its native object in its finalizer. Without
    // this wait such an object would still be counted and read as a leak.
    System::GC::WaitForPendingFinalizers();
    // A leaked object leaves the count above start and a second deletion takes it below, so one
    // equality catches both.
    EXPECT_EQ(Census::alive, start) << "a native object leaked or was deleted twice";
  }
  int start = 0;
};

}  // namespace

// Targets that can be filled beforehand hold one known element, which tells "left alone" apart
// from "cleared". Each row runs three times: without a descriptor, with null allowed and with null
// forbidden.
TEST_F(ContainerConversion, ANullContainerLeavesTheTargetOrIsRefusedWithItsFormsLine) {
  struct Case {
    const char* form;
    // The line that the refusal reports. It differs in each row, so it also shows which form of
    // the conversion was picked.
    int line;
    std::function<bool(const P::Descriptor*)> convertNull;  // true when the target kept what it held
  } cases[] = {
      {"list to Arr", 972,
       [](const P::Descriptor* d) {
         N::Arr<N::ElementId> arr;
         arr.appendOne(N::ElementId(4));
         Convert::ManagedToNative(Ref<System::IList<IdProxy>>(), arr, d);
         return contents(arr) == std::vector{N::ElementId(4)};
       }},
      {"list to OwnerArrRef", 959,
       [](const P::Descriptor* d) {
         // Nothing is put in beforehand here, so this row shows just that a null list adds
         // nothing.
         N::OwnerArrRef<Gear> arr;
         Convert::ManagedToNative(Ref<System::IList<Ref<GearProxy>>>(), arr, d);
         return arr.empty();
       }},
      {"collection to Set", 1000,
       [](const P::Descriptor* d) {
         N::crs_impl::Set<N::ElementId> set;
         set.insert(N::ElementId(4));
         Convert::ManagedToNative(Ref<System::ICollection<IdProxy>>(), set, d);
         return contents(set) == std::vector{N::ElementId(4)};
       }},
      {"set to Set", 1012,
       [](const P::Descriptor* d) {
         N::crs_impl::Set<N::PartitionId> set;
         set.insert(N::PartitionId(4));
         Convert::ManagedToNative(Ref<System::ISet<Ref<P::WorksetIdProxy>>>(), set, d);
         return contents(set) == std::vector{N::PartitionId(4)};
       }},
      {"dictionary to Map", 1024,
       [](const P::Descriptor* d) {
         N::crs::Map<N::ElementId, N::AString> map;
         map.insert({N::ElementId(4), N::AString(L"four")});
         Convert::ManagedToNative(Ref<System::IDictionary<IdProxy, String>>(), map, d);
         return map.size() == 1 && map.begin()->second == N::AString(L"four");
       }},
  };
  for (const auto& c : cases) {
    // A missing descriptor counts as permission: a null container is then skipped just as under
    // kAllowed.
    EXPECT_TRUE(c.convertNull(nullptr)) << c.form << ", no descriptor";
    EXPECT_TRUE(c.convertNull(&kAllowed)) << c.form << ", null allowed";
    // Here the conversion throws before the closure reaches its comparison, so its bool result
    // plays no part.
    expectNullRefused([&] { c.convertNull(&kForbidden); }, "API/TessaryAPIFoundation/Source/InternalAPITypeConverter",
                      c.line, "InternalAPITypeConverter::ManagedToNative");
  }
}

// What stands in for a null depends on the native element type: a default id, an empty string, the
// origin, partition -1 or a null pointer. The position is kept, so a list of four adds four
// elements.
TEST_F(ContainerConversion, ListsAppendToArraysAndNullElementsGetFreshDefaults) {
  N::Arr<N::ElementId> ids;
  ids.appendOne(N::ElementId(1));
  Convert::ManagedToNative(listOf<IdProxy>({id(2), nullptr, id(3), nullptr}), ids, &kAllowed);
  EXPECT_EQ(contents(ids), (std::vector<N::ElementId>{N::ElementId(1), N::ElementId(2), N::ElementId(), N::ElementId(3),
                                                      N::ElementId()}))
      << "appended after what was there; each null is a fresh default id";

  N::Arr<N::AString> names;
  Convert::ManagedToNative(listOf<String>({"a", nullptr, "b"}), names, &kAllowed);
  EXPECT_EQ(contents(names), (std::vector<N::AString>{N::AString(L"a"), N::AString(), N::AString(L"b")}));

  N::Arr<N::XYZ> points;
  Convert::ManagedToNative(listOf<Ref<P::XYZProxy>>({gcnew<P::XYZProxy>(1, 2, 3), nullptr}), points, &kAllowed);
  EXPECT_EQ(contents(points), (std::vector<N::XYZ>{{1, 2, 3}, {0, 0, 0}}));

  N::Arr<N::PartitionId> worksets;
  Convert::ManagedToNative(listOf<Ref<P::WorksetIdProxy>>({gcnew<P::WorksetIdProxy>(5), nullptr}), worksets, &kAllowed);
  EXPECT_EQ(contents(worksets), (std::vector<N::PartitionId>{N::PartitionId(5), N::PartitionId(-1)}));

  Widget widget;
  N::Arr<Widget*> pointers;
  Convert::ManagedToNative(listOf<Ref<WidgetProxy>>({nullptr, gcnew<WidgetProxy>(&widget)}), pointers, &kAllowed);
  // The array holds the address of the very object the proxy wraps, not of a copy.
  EXPECT_EQ(contents(pointers), (std::vector<Widget*>{nullptr, &widget}));

  N::Arr<int> numbers;
  // An int can't be null, nor can the Guid below, so the strict descriptor has nothing to refuse
  // in either list.
  Convert::ManagedToNative(listOf<int>({3, -1}), numbers, &kForbidden);
  EXPECT_EQ(contents(numbers), (std::vector<int>{3, -1}));

  N::Arr<N::GUIDvalue> guids;
  const System::Guid guid(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
  Convert::ManagedToNative(listOf<System::Guid>({guid}), guids, &kForbidden);
  EXPECT_EQ(contents(guids), (std::vector<N::GUIDvalue>{{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}}));
}

// With 2, null, 3 the 2 is appended, the null raises and the 3 is not reached. The array isn't
// rolled back, so a caller that catches the exception finds a partly filled target. The reported
// name and line are those of the element's converter, unlike for a null container, where the
// container form reports its own.
TEST_F(ContainerConversion, ANullElementThatIsForbiddenStopsTheListWhereItIs) {
  N::Arr<N::ElementId> ids;
  expectNullRefused(
      [&] {
        Convert::ManagedToNative(listOf<IdProxy>({id(2), nullptr, id(3)}), ids, &kForbidden);
      },
      "Foundation/FundilAPI/Source/APIElementIdProxyTypeConverter", 41,
      "APIElementIdProxyTypeConverter::ManagedToNative");
  EXPECT_EQ(contents(ids), std::vector{N::ElementId(2)}) << "elements converted before it stay";
}

TEST_F(ContainerConversion, ArraysOfValueClassesStoreCopiesAndRefuseNullsUnderEveryOption) {
  auto first = gcnew<SettingProxy>(new Setting(3));
  auto second = gcnew<SettingProxy>(new Setting(4));
  {
    N::Arr<Setting> settings;
    Convert::ManagedToNative(listOf<Ref<SettingProxy>>({first, second}), settings, &kForbidden);
    ASSERT_EQ(settings.size(), 2);
    EXPECT_EQ(settings[0].level, 3);
    EXPECT_NE(&settings[0], first->getValidObject()) << "a copy of the proxy's object";
    // Different addresses alone don't prove independence, so the source is changed to 9 and the
    // stored element must still read 3.
    first->getValidObject()->level = 9;
    EXPECT_EQ(settings[0].level, 3);

    // The cast gives the braced list one element type; a bare nullptr beside the two addresses
    // would not compile. Unlike for a null container, neither a missing descriptor nor kAllowed
    // lets a null element through here.
    for (const P::Descriptor* descriptor : {&kForbidden, &kAllowed, static_cast<const P::Descriptor*>(nullptr)}) {
      N::Arr<Setting> partial;
      caught<P::ArgumentNullExceptionProxy>([&] {
        Convert::ManagedToNative(listOf<Ref<SettingProxy>>({second, nullptr}), partial, descriptor);
      });
      EXPECT_EQ(partial.size(), 1) << "the element before the null stays";
    }

    Ref<System::IList<Ref<SettingProxy>>> back;
    Convert::NativeToManaged(settings, back);
    ASSERT_EQ(back->get_Count(), 2);
    EXPECT_EQ(back->get_Item(1)->getValidObject()->level, 4);
    EXPECT_NE(back->get_Item(1)->getValidObject(), &settings[1]) << "each proxy owns a copy";
    // These proxies own their copies, so they are disposed here for the census to balance; the
    // elements of settings are freed separately with the array.
    back->get_Item(0)->Dispose();
    back->get_Item(1)->Dispose();
  }
  first->Dispose();
  second->Dispose();
}

// The gears live on the stack, so an array that deleted what it was lent would fail outright and
// not just upset the census. The inner block ends the loan before the proxies are checked again.
TEST_F(ContainerConversion, AListIsLentToAnOwnerArrRefAndGivenBackUndeleted) {
  Gear a(1), b(2);
  auto pa = gcnew<GearProxy>(&a);
  auto pb = gcnew<GearProxy>(&b);
  {
    N::OwnerArrRef<Gear> lent;
    Convert::ManagedToNative(listOf<Ref<GearProxy>>({pa, nullptr, pb}), lent, &kAllowed);
    const N::OwnerArr<Gear>& arr = lent.getRef();
    ASSERT_EQ(arr.size(), 3);
    EXPECT_EQ(arr[0].get(), &a);
    EXPECT_FALSE(arr[1]) << "a null allowed element is an empty slot";
    EXPECT_EQ(arr[2].get(), &b);
  }
  EXPECT_TRUE(pa->get_IsValidObject() && pb->get_IsValidObject()) << "the proxies keep their objects";

  // A failure after the first element unwinds the lent array without deleting anything.
  auto dead = gcnew<GearProxy>(new Gear(3), true);
  // This proxy owns its gear and frees it at once, which leaves a non-null proxy with no object
  // behind it.
  dead->Dispose();
  struct Case {
    const char* what;
    Ref<GearProxy> bad;
  } cases[] = {{"a forbidden null", nullptr}, {"a disposed proxy", dead}};
  // The bad element sits in the middle on purpose: gear a is already in the lent array when the
  // failure comes, so unwinding has something to give back.
  for (const Case& c : cases) {
    // The expected type is a common base, since the null and the disposed proxy fail with
    // different exceptions.
    EXPECT_THROW(
        {
          N::OwnerArrRef<Gear> lent;
          Convert::ManagedToNative(listOf<Ref<GearProxy>>({pa, c.bad, pb}), lent, &kForbidden);
        },
        P::ApplicationExceptionProxy)
        << c.what;
    EXPECT_TRUE(pa->get_IsValidObject()) << c.what;
  }
}

TEST_F(ContainerConversion, CollectionsFillSetsThatCollapseEqualElements) {
  N::crs_impl::Set<N::ElementId> ids;
  // The list is passed as an ICollection to pick the collection form. Four elements go in and
  // three come out: the second 5 collapses into the first, and the default id made from the null
  // sorts before 2.
  Convert::ManagedToNative(Ref<System::ICollection<IdProxy>>(listOf<IdProxy>({id(5), id(2), id(5), nullptr})), ids,
                           &kAllowed);
  EXPECT_EQ(contents(ids), (std::vector<N::ElementId>{N::ElementId(), N::ElementId(2), N::ElementId(5)}));

  N::crs_impl::Set<N::PartitionId> worksets;
  auto managed = gcnew<System::HashSet<Ref<P::WorksetIdProxy>>>();
  managed->Add(gcnew<P::WorksetIdProxy>(3));
  managed->Add(nullptr);
  Convert::ManagedToNative(Ref<System::ISet<Ref<P::WorksetIdProxy>>>(managed), worksets, &kAllowed);
  EXPECT_EQ(contents(worksets), (std::vector<N::PartitionId>{N::PartitionId(-1), N::PartitionId(3)}));

  // The comparer ignores case, so "LEVEL" equals the "Level" already inserted and is dropped
  // without replacing its spelling. A different walking order of the source would keep the other
  // one.
  N::crs_impl::Set<N::AString, N::AStringLessNoCase> names;
  Convert::ManagedToNative(Ref<System::ICollection<String>>(listOf<String>({"Level", "LEVEL", "Grid"})), names,
                           &kForbidden);
  EXPECT_EQ(contents(names), (std::vector<N::AString>{N::AString(L"Grid"), N::AString(L"Level")}))
      << "the first of the equal names stays";
}

TEST_F(ContainerConversion, EnumerationsCrossArraysAndSetsByValue) {
  // A native enumeration and its managed mirror, value for value; the numbering has gaps on purpose.
  enum class Status : int32_t { Past = 0, Existing = 2, New = 5 };
  // Both enumerations are local to this test, so no converter can have been written for them by
  // name; the generic form has to handle the pair. Thanks to the gaps, a conversion by position
  // would show: New would arrive as 2 instead of 5.
  enum class StatusProxy : int32_t { Past = 0, Existing = 2, New = 5 };

  N::Arr<Status> resolved;
  for (Status s : {Status::New, Status::Past, Status::New}) resolved.appendOne(s);
  Ref<System::IList<StatusProxy>> list;
  Convert::NativeToManaged(resolved, list);
  ASSERT_EQ(list->get_Count(), 3);
  EXPECT_EQ(list->get_Item(0), StatusProxy::New);
  EXPECT_EQ(list->get_Item(1), StatusProxy::Past);
  EXPECT_EQ(list->get_Item(2), StatusProxy::New) << "an array keeps repeats";

  N::crs_impl::Set<Status> statuses;
  auto managed = listOf<StatusProxy>({StatusProxy::New, StatusProxy::Existing, StatusProxy::New});
  Convert::ManagedToNative(Ref<System::ICollection<StatusProxy>>(managed), statuses, &kForbidden);
  EXPECT_EQ(contents(statuses), (std::vector<Status>{Status::Existing, Status::New}));
  Ref<System::ICollection<StatusProxy>> back;
  Convert::NativeToManaged(statuses, back);
  EXPECT_NE(System::dynamic_ref_cast<List<StatusProxy>>(back), nullptr) << "the collection interface gets a List";
  std::vector<StatusProxy> order;
  back->ForEach([&](StatusProxy s) { order.push_back(s); });
  EXPECT_EQ(order, (std::vector<StatusProxy>{StatusProxy::Existing, StatusProxy::New}));
}

TEST_F(ContainerConversion, DictionariesFillMapsAndTheFirstOfEqualKeysWins) {
  Gear gear(1);
  auto one = gcnew<GearProxy>(&gear);
  // The dictionary takes both proxies as separate keys, but both turn into the address of gear.
  // The entry with 10 is inserted first, and the one with 20 then finds its key taken.
  auto same = gcnew<GearProxy>(&gear);  // another proxy, the same native key
  auto dictionary = gcnew<System::Dictionary<Ref<GearProxy>, IdProxy>>();
  dictionary->Add(one, id(10));
  dictionary->Add(same, id(20));
  N::crs::Map<Gear*, N::ElementId> map;
  Convert::ManagedToNative(Ref<System::IDictionary<Ref<GearProxy>, IdProxy>>(dictionary), map, &kForbidden);
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map.begin()->second, N::ElementId(10));

  auto points = gcnew<System::Dictionary<IdProxy, Ref<P::XYZProxy>>>();
  points->Add(id(1), nullptr);
  N::crs::Map<N::ElementId, N::XYZ> nativePoints;
  // One entry is there beforehand, so a size of 2 afterwards shows that the conversion merges and
  // doesn't replace.
  nativePoints.insert({N::ElementId(0), N::XYZ{7, 7, 7}});
  Convert::ManagedToNative(Ref<System::IDictionary<IdProxy, Ref<P::XYZProxy>>>(points), nativePoints, &kAllowed);
  ASSERT_EQ(nativePoints.size(), 2u) << "what the map held stays";
  EXPECT_EQ(nativePoints.find(N::ElementId(1))->second, (N::XYZ{0, 0, 0})) << "a null point is a fresh origin";
}

TEST_F(ContainerConversion, NativeContainersAlwaysBecomeNewManagedOnes) {
  Ref<System::IList<IdProxy>> list;
  Convert::NativeToManaged(N::Arr<N::ElementId>(), list);
  ASSERT_NE(list, nullptr) << "an array never allocated gives an empty list";
  EXPECT_EQ(list->get_Count(), 0);

  Sprocket sprocket;
  Shape shape;
  N::Arr<Widget*> widgets;
  widgets.appendOne(&sprocket);
  widgets.appendOne(nullptr);
  Ref<System::IList<Ref<WidgetProxy>>> proxies;
  Convert::NativeToManaged(widgets, proxies);
  ASSERT_EQ(proxies->get_Count(), 2);
  // The proxy's class follows the object's actual type and not the array's element type: a
  // Sprocket held as Widget* comes back as a GadgetProxy.
  EXPECT_NE(System::dynamic_ref_cast<GadgetProxy>(proxies->get_Item(0)), nullptr);
  EXPECT_EQ(proxies->get_Item(1), nullptr) << "nulls are kept";

  // Constness of the element type carries over: a pointer to const gives a proxy that is marked
  // read-only.
  N::Arr<const Shape*> shapes;
  shapes.appendOne(&shape);
  Ref<System::IList<Ref<ShapeProxy>>> readOnly;
  Convert::NativeToManaged(shapes, readOnly);
  EXPECT_TRUE(readOnly->get_Item(0)->get_IsReadOnly());

  N::Arr<N::AString> names;
  names.appendOne(N::AString(L"x"));
  Ref<System::IList<String>> managedNames;
  Convert::NativeToManaged(names, managedNames);
  EXPECT_EQ(managedNames->get_Item(0), "x");

  N::crs_impl::Set<N::ElementId> never;
  Ref<System::ICollection<IdProxy>> fromEmpty;
  Convert::NativeToManaged(never, fromEmpty);
  ASSERT_NE(fromEmpty, nullptr);
  EXPECT_EQ(fromEmpty->get_Count(), 0);

  N::crs_impl::Set<N::ElementId> ids;
  for (int v : {3, 1, 2}) ids.insert(N::ElementId(v));
  Ref<System::ICollection<IdProxy>> asCollection;
  Convert::NativeToManaged(ids, asCollection);
  std::vector<int64_t> order;
  asCollection->ForEach([&](const IdProxy& each) { order.push_back(each->get_Value()); });
  EXPECT_EQ(order, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_NE(System::dynamic_ref_cast<List<IdProxy>>(asCollection), nullptr);
  Ref<System::ISet<IdProxy>> asSet;
  // The same native set now gives a HashSet, because the interface of the target reference decides
  // which managed class is built.
  Convert::NativeToManaged(ids, asSet);
  EXPECT_NE(System::dynamic_ref_cast<System::HashSet<IdProxy>>(asSet), nullptr);
  // The id passed in is a new proxy, so this succeeds only if the managed set compares ids by
  // value.
  EXPECT_TRUE(asSet->Contains(id(2)));

  N::crs::Map<N::ElementId, N::AString> map;
  for (int v : {3, 1, 2}) map.insert({N::ElementId(v), N::AString(std::to_string(v).c_str())});
  Ref<System::IDictionary<IdProxy, String>> dictionary;
  Convert::NativeToManaged(map, dictionary);
  std::vector<std::string> entries;
  dictionary->ForEach([&](const IdProxy& key, const String& value) {
    entries.push_back(std::to_string(key->get_Value()) + "=" + value.toUtf8());
  });
  EXPECT_EQ(entries, (std::vector<std::string>{"1=1", "2=2", "3=3"})) << "in the native key order";
}

// An add-in's list may report any count. One that can't be true reserves nothing: the elements the list walks
// are appended after those already there, in the array form and the owned-object form alike.
template <class T>
class ListReportingCount : public List<T> {
 public:
  explicit ListReportingCount(int32_t reported) : reported_(reported) {}
  // Only the reported count is false; adding and walking still use the storage of the base list,
  // which really holds one element.
  int32_t get_Count() const override { return reported_; }

 private:
  int32_t reported_;
};

TEST_F(ContainerConversion, AListReportingACountNoArrayTakesIsAppendedAsItWalks) {
  // One value is far too large and two are negative. With one element already in the array, adding
  // INT32_MAX to its size would overflow int32_t, so the count has to be checked before it is used
  // for sizing.
  for (int32_t reported : {INT32_MAX, INT32_MIN, -1}) {
    N::Arr<int> numbers;
    numbers.appendOne(1);
    auto list = gcnew<ListReportingCount<int>>(reported);
    list->Add(2);
    Convert::ManagedToNative(list, numbers, &kForbidden);
    EXPECT_EQ(contents(numbers), (std::vector<int>{1, 2})) << "reported " << reported;

    // An OwnerArr target owns its elements, so it gets copies, whereas the OwnerArrRef in the
    // lending test refers to the proxies' own objects.
    N::OwnerArr<Gear> gears;
    N::Owner<Gear> slot(new Gear(1));
    gears.appendOne(slot);
    auto proxies = gcnew<ListReportingCount<Ref<GearProxy>>>(reported);
    auto gear = gcnew<GearProxy>(new Gear(2), true);
    proxies->Add(gear);
    Convert::ManagedToNative(proxies, gears, &kForbidden);
    ASSERT_EQ(gears.size(), 2) << "reported " << reported;
    EXPECT_NE(gears[1].get(), gear->getValidObject()) << "a copy of the proxy's object";
    gear->Dispose();
  }
}

// Constness of the source decides ownership: an OwnerArr that can be changed gives its objects up
// to the proxies, while a const one just lends them.
TEST_F(ContainerConversion, AnOwnerArrIsTakenFromOrBorrowed) {
  {
    N::OwnerArr<Gear> arr;
    // The casts give the braced list the single type Gear*. The null makes an empty slot, and the
    // BevelGear puts a derived object among plain ones.
    for (Gear* g : {new Gear(1), static_cast<Gear*>(nullptr), static_cast<Gear*>(new N::BevelGear(2)), new Gear(3)}) {
      N::Owner<Gear> slot(g);
      arr.appendOne(slot);
    }
    Ref<System::IList<Ref<GearProxy>>> taken;
    Convert::NativeToManaged(arr, taken);
    ASSERT_EQ(taken->get_Count(), 4);
    EXPECT_EQ(taken->get_Item(1), nullptr) << "an empty slot gives null";
    EXPECT_EQ(arr.size(), 4) << "the array keeps its slots";
    for (int i = 0; i < arr.size(); ++i) EXPECT_FALSE(arr[i]) << "slot " << i << " is empty";
    int before = Census::alive;
    // Slot 1 gave null, so it is skipped. The other three proxies are now sole owners, and
    // disposing them must lower the census by exactly three.
    for (int i : {0, 2, 3}) {
      EXPECT_TRUE(taken->get_Item(i)->ownsNativeObject());
      taken->get_Item(i)->Dispose();
    }
    EXPECT_EQ(Census::alive, before - 3);
  }

  // The lambda lets the array die while the list lives on, so the proxies can be examined after
  // their objects are gone.
  auto borrowed = [] {
    N::OwnerArr<Gear> arr;
    N::Owner<Gear> slot(new Gear(1));
    arr.appendOne(slot);
    Ref<System::IList<Ref<GearProxy>>> list;
    // Without as_const the array would be taken from, as above, and its slot would be empty
    // afterwards.
    Convert::NativeToManaged(std::as_const(arr), list);
    EXPECT_TRUE(arr[0]) << "the array keeps its objects";
    EXPECT_FALSE(list->get_Item(0)->ownsNativeObject());
    EXPECT_TRUE(list->get_Item(0)->get_IsValidObject());
    return list;
  }();
  EXPECT_FALSE(borrowed->get_Item(0)->get_IsValidObject()) << "the array deleted its objects; the proxies read dead";

  // A slot whose lookup fails: those before it belong to their proxies, it and those after stay in the array.
  N::OwnerArr<Gear> arr;
  for (Gear* g : {new Gear(1), static_cast<Gear*>(new N::NamelessGear(2)), new Gear(3)}) {
    N::Owner<Gear> slot(g);
    arr.appendOne(slot);
  }
  Ref<System::IList<Ref<GearProxy>>> partial;
  // The first gear has already moved to a proxy that nothing here disposes, so its finalizer frees
  // it during the wait in TearDown. The other two still belong to arr and go with it when the test
  // body ends.
  caught<P::InternalExceptionProxy>([&] { Convert::NativeToManaged(arr, partial); });
  EXPECT_FALSE(arr[0]);
  EXPECT_TRUE(arr[1] && arr[2]);
}
