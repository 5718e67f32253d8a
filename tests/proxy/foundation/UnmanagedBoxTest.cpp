#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/proxy/foundation/APIUnmanagedBox.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Type.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using P::APIUnmanagedBox;
using System::gcnew;
using System::Ref;
using System::String;
namespace Order = P::APIUnmanagedBoxComparators;

namespace {

// A managed object with a chosen hash code, id and order, that says when it is freed.
class Item final : public virtual System::Object {
 public:
  Item(int32_t key, bool* freed = nullptr) : key_(key), freed_(freed) {}
  ~Item() override {
    if (freed_) *freed_ = true;
  }
  int32_t GetHashCode() const override { return key_; }
  Ref<P::ElementIdProxy> get_Id() const { return gcnew<P::ElementIdProxy>(key_); }
  int32_t CompareTo(const Ref<Item>& other) const { return key_ < other->key_ ? -1 : key_ > other->key_ ? 1 : 0; }

 private:
  int32_t key_;
  bool* freed_;
};

template <class C>
using Box = APIUnmanagedBox<Item, C>;
template <class C>
using BoxSet = N::crs_impl::Set<Box<C>>;

template <class C>
std::vector<Ref<Item>> contents(const BoxSet<C>& set) {
  std::vector<Ref<Item>> items;
  for (const auto& box : set) items.push_back(box.object());
  return items;
}

// Two different texts with one hash code.
std::pair<String, String> collidingStrings() {
  std::unordered_map<int32_t, std::string> seen;
  for (int i = 0;; ++i) {
    std::string text = "key" + std::to_string(i);
    auto [at, added] = seen.emplace(String(text).GetHashCode(), text);
    if (!added) return {String(at->second), String(text)};
  }
}

}  // namespace

TEST(UnmanagedBox, NullComesFirstAndFitsOnce) {
  auto one = gcnew<Item>(1), five = gcnew<Item>(5);
  BoxSet<Order::ByHashCode> set;
  for (const Ref<Item>& item : {five, Ref<Item>(), one, Ref<Item>()}) set.insert(Box<Order::ByHashCode>(item));
  EXPECT_EQ(contents(set), (std::vector<Ref<Item>>{nullptr, one, five}));

  Box<Order::ByHashCode> none, also;
  EXPECT_FALSE(none < also) << "two nulls are equivalent";
  EXPECT_TRUE(none < Box<Order::ByHashCode>(one));
  EXPECT_FALSE(Box<Order::ByHashCode>(one) < none);
}

TEST(UnmanagedBox, EachComparatorDecidesWhatIsOneKey) {
  auto first = gcnew<Item>(7), twin = gcnew<Item>(7), low = gcnew<Item>(2);
  BoxSet<Order::ByHashCode> byHash;
  BoxSet<Order::ByIdProperty> byId;
  BoxSet<Order::ByCompareTo> byCompare;
  for (const Ref<Item>& item : {first, twin, low}) {
    byHash.insert(item);
    byId.insert(item);
    byCompare.insert(item);
  }
  const std::vector<Ref<Item>> expected{low, first};  // ascending; the first of the equal ones stays
  EXPECT_EQ(contents(byHash), expected);
  EXPECT_EQ(contents(byId), expected);
  EXPECT_EQ(contents(byCompare), expected);

  N::crs::Map<Box<Order::ByHashCode>, int> map;
  map.insert({first, 1});
  EXPECT_EQ(map.insert({twin, 2}).first->second, 1) << "the second finds the first's entry";
}

TEST(UnmanagedBox, StringsWithOneHashCodeStayApartAndKeepTheHashOrder) {
  auto [a, b] = collidingStrings();
  ASSERT_NE(a, b);
  ASSERT_EQ(a.GetHashCode(), b.GetHashCode());
  using StringBox = APIUnmanagedBox<String, Order::ByHashCode>;
  N::crs::Map<StringBox, int> names;
  names.insert({StringBox(a), 1});
  names.insert({StringBox(b), 2});
  names.insert({StringBox(String()), 0});
  names.insert({StringBox(String("zzz")), 3});
  names.insert({StringBox(String("aaa")), 4});
  ASSERT_EQ(names.size(), 5u) << "different texts are different keys";
  EXPECT_EQ(names.find(StringBox(String(a.toUtf8())))->second, 1);
  EXPECT_EQ(names.find(StringBox(String(b.toUtf8())))->second, 2);

  std::vector<int32_t> hashes;
  for (const auto& [key, value] : names) hashes.push_back(key.object().GetHashCode());
  EXPECT_TRUE(names.begin()->first.object().IsNull()) << "null first";
  EXPECT_TRUE(std::is_sorted(hashes.begin() + 1, hashes.end())) << "then by hash code, not by text";

  // The comparator keeps the null rule on its own, whatever the empty text's hash code.
  const String none, empty("");
  EXPECT_TRUE(Order::ByHashCode::compare(none, empty));
  EXPECT_FALSE(Order::ByHashCode::compare(empty, none));
  EXPECT_FALSE(Order::ByHashCode::compare(none, none));
}

TEST(UnmanagedBox, RunTimeTypesAreNeverOneKey) {
  using TypeBox = APIUnmanagedBox<System::Type, Order::ByHashCode>;
  N::crs_impl::Set<TypeBox> types;
  for (const Ref<System::Type>& type :
       {System::Type::of<int>(), System::Type::of<double>(), System::Type::of<Item>(),
        System::Type::of<P::ElementIdProxy>(), System::Type::of<P::XYZProxy>(), System::Type::of<String>()})
    types.insert(TypeBox(type));
  EXPECT_EQ(types.size(), 6u);
  EXPECT_NE(types.find(TypeBox(System::Type::of<Item>())), types.end());
}

TEST(UnmanagedBox, ABoxKeepsItsObjectAliveWhereverArraysMoveIt) {
  constexpr int kCount = 40;
  bool freed[kCount] = {};
  {
    N::Arr<Box<Order::ByHashCode>> boxes;
    for (int i = 0; i < kCount; ++i)
      boxes.appendOne(P::apiConvert<Box<Order::ByHashCode>>(gcnew<Item>(i, &freed[i])));  // grows: moved bitwise
    for (bool f : freed) ASSERT_FALSE(f);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(P::apiConvertToManaged(boxes[i])->GetHashCode(), i);

    Box<Order::ByHashCode> copy = boxes[3];
    boxes[3] = boxes[4];  // the target now holds the other's object; its own is still held by the copy
    EXPECT_EQ(boxes[3].object(), boxes[4].object());
    EXPECT_FALSE(freed[3]);
    copy = Box<Order::ByHashCode>();
    EXPECT_TRUE(freed[3]) << "the last box let go of it";
  }
  for (bool f : freed) EXPECT_TRUE(f) << "destroying the boxes lets go of every object";
}
