/*
 * Checks how the System collections List, HashSet and Dictionary behave at their edges: bad
 * indexes, duplicate and null elements, changes made during a walk, insertion order and the
 * largest count. Each test builds its own collections, so no state passes from one test to
 * another. Where several calls must fail alike, a test holds them as lambdas in an array, runs
 * them in a loop and labels failures with the call's position. The Id class supplies reference
 * elements that are equal by value, and contents copies a list out so it can be compared with a
 * std::vector.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "tessary/runtime/Dictionary.h"
#include "tessary/runtime/Exception.h"
#include "tessary/runtime/Guid.h"
#include "tessary/runtime/HashSet.h"
#include "tessary/runtime/List.h"

using namespace System;

namespace {

// Equal by value, as an id proxy is.
class Id : public virtual Object {
 public:
  explicit Id(int value) : value_(value) {}
  int value() const { return value_; }
  bool Equals(const Ref<Object>& other) const override {
    // The cast yields null for a null argument or an object of another type, and the test of that
    // below turns both into "not equal".
    auto that = dynamic_ref_cast<Id>(other);
    return that && that->value_ == value_;
  }
  // Equal ids must return equal hashes, or a hashed lookup with a second Id of the same value
  // could miss the stored one.
  int32_t GetHashCode() const override { return value_; }
  String ToString() const override { return String("Id " + std::to_string(value_)); }

 private:
  int value_;
};

template <class C>
std::vector<int> contents(const C& collection) {
  // Copies through the collection's own iterators, so a comparison covers the order and number of
  // elements as well as their values.
  std::vector<int> out;
  for (const auto& item : collection) out.push_back(item);
  return out;
}

}  // namespace

TEST(List, IndexErrorsNameTheIndex) {
  // With three elements, get_Item, set_Item and RemoveAt accept 0 to 2, so 3 is the first index
  // too high. Insert also accepts 3, the end, so its first bad index is 4.
  auto list = gcnew<List<int>>(std::initializer_list<int>{10, 20, 30});
  const std::function<void()> calls[] = {
      [&] { list->get_Item(-1); },    [&] { list->get_Item(3); },   [&] { list->set_Item(3, 0); },
      [&] { list->set_Item(-1, 0); }, [&] { list->RemoveAt(3); },   [&] { list->RemoveAt(-1); },
      [&] { list->Insert(4, 0); },    [&] { list->Insert(-1, 0); },
  };
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    try {
      calls[i]();
      ADD_FAILURE() << "call " << i << " did not throw";
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.get_ParamName(), "index") << "call " << i;
    }
  }
  // The refused calls must have left the list as it was.
  EXPECT_EQ(contents(*list), (std::vector<int>{10, 20, 30}));

  // From {10, 20, 30} the four calls give {10, 20, 30, 40}, {0, 10, 20, 30, 40}, {0, 10, 21, 30,
  // 40} and finally {0, 21, 30, 40}.
  list->Insert(3, 40);  // at the end is in range
  list->Insert(0, 0);
  list->set_Item(2, 21);
  list->RemoveAt(1);
  EXPECT_EQ(contents(*list), (std::vector<int>{0, 21, 30, 40}));
  EXPECT_EQ(list->get_Item(3), 40);
  EXPECT_EQ(list->data()[1], 21);
}

TEST(List, CapacityIsReservedAndNeverNegative) {
  // The parentheses matter: List<int>{32} would be a list of one element, 32, instead of an empty
  // list with room for 32.
  EXPECT_GE(List<int>(32).get_Capacity(), 32);
  EXPECT_EQ(List<int>(32).get_Count(), 0);
  try {
    List<int> bad(-1);
    ADD_FAILURE();
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.get_ParamName(), "capacity");
  }
}

TEST(List, SearchUsesManagedEquality) {
  auto list = gcnew<List<Ref<Id>>>();
  list->Add(gcnew<Id>(1));
  list->Add(nullptr);
  list->Add(gcnew<Id>(2));
  list->Add(gcnew<Id>(1));
  EXPECT_EQ(list->IndexOf(gcnew<Id>(2)), 2);  // another object, equal by value
  EXPECT_EQ(list->IndexOf(nullptr), 1);
  EXPECT_EQ(list->IndexOf(gcnew<Id>(3)), -1);
  EXPECT_TRUE(list->Remove(gcnew<Id>(1)));  // the first of the two
  // The list is now null, 2, 1. Had the later match been removed, index 2 would hold the Id of
  // value 2.
  EXPECT_EQ(list->get_Item(2)->value(), 1);
  EXPECT_FALSE(list->Contains(gcnew<Id>(9)));

  List<String> names{"a", "b", nullptr};
  EXPECT_EQ(names.IndexOf(String(u"b")), 1);
  // A default String is null, so it matches the nullptr element at index 2.
  EXPECT_EQ(names.IndexOf(String()), 2);
  EXPECT_EQ(names.IndexOf(String("")), -1);  // empty is not null
}

TEST(Collections, ChangingMembershipWhileEnumeratingRaises) {
  // The walks below share these three collections, and each starts from what the earlier ones
  // left. A walk over an empty collection would never reach its lambda or loop body, so the Clear
  // comes last among the list walks.
  List<int> list{1, 2, 3};
  HashSet<int> set{1, 2, 3};
  Dictionary<int, int> dictionary;
  for (int i = 1; i <= 3; ++i) dictionary.Add(i, i);

  const std::function<void()> walks[] = {
      [&] {
        for (int x : list) list.Add(x);
      },
      [&] {
        for (int x : list) (void)list.Remove(x);
      },
      [&] { list.ForEach([&](const int&) { list.Clear(); }); },
      [&] {
        // Adding x itself would change nothing, as the set already holds it; x + 10 is a new
        // member.
        for (int x : set) set.Add(x + 10);
      },
      [&] { set.ForEach([&](const int& x) { set.Remove(x); }); },
      [&] {
        for (const auto& entry : dictionary) dictionary.Remove(entry.Key);
      },
      [&] {
        // The keys are walked here but the dictionary is changed, so the key view has to notice
        // changes to its owner.
        for (int key : dictionary.get_Keys()) dictionary.Add(key + 10, 0);
      },
  };
  for (std::size_t i = 0; i < std::size(walks); ++i) {
    EXPECT_THROW(walks[i](), InvalidOperationException) << "walk " << i;
  }

  // An iterator read after the change raises as well, instead of reading what is gone.
  List<String> names{"a", "b"};
  auto taken = names.begin();
  names.Clear();
  // Both ways of reading through the iterator are tried, since * and -> are separate operators.
  EXPECT_THROW((void)*taken, InvalidOperationException);
  EXPECT_THROW((void)taken->get_Length(), InvalidOperationException);
  HashSet<String> nameSet{"a", "b"};
  auto inSet = nameSet.begin();
  nameSet.Remove("a");
  EXPECT_THROW((void)*inSet, InvalidOperationException);

  // Setting an element or a value changes no membership.
  List<int> other{1, 2, 3};
  // The first element is overwritten on every step, ending as {3, 2, 3}, and the walk must still
  // finish without raising.
  for (int x : other) other.set_Item(0, x);
  Dictionary<int, int> values;
  values.Add(1, 1);
  values.Add(2, 2);
  // Every key comes from the walk and so is already present; set_Item replaces its value and adds
  // no entry. Key 2 goes from 2 to 3.
  for (const auto& [key, value] : values) values.set_Item(key, value + 1);
  EXPECT_EQ(values.at(2), 3);
}

// A visit that empties or changes its collection still reads the value it was given, whose last other holder
// may have been the collection; the walk then raises before its next step. Under the address sanitizer, a visit
// handed the collection's own storage reads freed memory here.
TEST(Collections, AVisitThatChangesItsCollectionKeepsItsArgument) {
  // Builds a new String on each call, and the test keeps no copy of it, so the collection is left
  // holding the element.
  auto text = [](int i) { return String("element " + std::to_string(i)); };
  // Holds std::string copies, which stay valid whatever happens to the collection. One entry per
  // walk also proves that the visit ran exactly once before the raise.
  std::vector<std::string> read;
  const std::function<void()> walks[] = {
      [&] {
        List<String> list{text(1), text(2)};
        list.ForEach([&](const String& item) {
          list.Clear();
          read.push_back(item.toUtf8());
        });
      },
      [&] {
        List<String> list{text(1), text(2)};
        list.ForEach([&](const String& item) {
          // The argument is itself the element being removed, so Remove must cope with that too.
          list.Remove(item);
          for (int i = 0; i < 64; ++i) list.Add(text(i));  // the storage moves
          read.push_back(item.toUtf8());
        });
      },
      [&] {
        HashSet<String> set{text(1), text(2)};
        set.ForEach([&](const String& item) {
          set.Clear();
          read.push_back(item.toUtf8());
        });
      },
      [&] {
        HashSet<String> set{text(1), text(2)};
        set.ForEach([&](const String& item) {
          set.Remove(item);
          // Numbers 10 to 73 differ from the two starting members, so all 64 adds really grow the
          // set.
          for (int i = 10; i < 74; ++i) set.Add(text(i));
          read.push_back(item.toUtf8());
        });
      },
      [&] {
        Dictionary<String, String> dictionary;
        // One entry is enough: the walk must raise after the visit even if nothing is left to step
        // to.
        dictionary.Add(text(1), text(2));
        dictionary.ForEach([&](const String& key, const String& value) {
          dictionary.Clear();
          read.push_back(key.toUtf8() + "=" + value.toUtf8());
        });
      },
      [&] {
        Dictionary<String, String> dictionary;
        dictionary.Add(text(1), text(2));
        dictionary.ForEach([&](const String& key, const String& value) {
          dictionary.Remove(key);
          // The keys are all different, so Add can't raise ArgumentException, which would hide the
          // exception the walk is expected to raise.
          for (int i = 10; i < 74; ++i) dictionary.Add(text(i), text(i));
          read.push_back(key.toUtf8() + "=" + value.toUtf8());
        });
      },
  };
  // One result per walk, in the order of the array above; keep the two in step when adding a walk.
  const std::string expected[] = {"element 1", "element 1",           "element 1",
                                  "element 1", "element 1=element 2", "element 1=element 2"};
  for (std::size_t i = 0; i < std::size(walks); ++i) {
    read.clear();
    EXPECT_THROW(walks[i](), InvalidOperationException) << "walk " << i;
    EXPECT_EQ(read, std::vector<std::string>{expected[i]}) << "walk " << i;
  }
}

// A list of bools keeps its values packed; walking it hands out each value, not a reference into the packing.
TEST(List, ABoolListWalksByValue) {
  List<bool> flags{true, false, true};
  std::vector<bool> seen;
  for (bool flag : flags) seen.push_back(flag);
  flags.ForEach([&](const bool& flag) { seen.push_back(flag); });
  // The three flags appear twice, once from the range loop and once from ForEach.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, true, false, true}));
}

// The count is an int32_t: the list refuses the element that would make it 2^31. A bool list packs its
// elements, so filling one takes 256 MiB.
TEST(List, RefusesAnElementPastTheLargestCount) {
  List<bool> flags;
  // The loop adds exactly INT32_MAX elements and stops before i could overflow. Even indexes hold
  // true and odd ones false.
  for (int32_t i = 0; i < INT32_MAX; ++i) flags.Add(i % 2 == 0);
  EXPECT_EQ(flags.get_Count(), INT32_MAX);
  // A capacity that had wrapped to a negative number would fail here.
  EXPECT_GE(flags.get_Capacity(), flags.get_Count());
  EXPECT_THROW(flags.Add(true), OutOfMemoryException);
  EXPECT_THROW(flags.Insert(0, true), OutOfMemoryException);
  EXPECT_EQ(flags.get_Count(), INT32_MAX);
  // The last index, 2147483646, is even and so true, and the one before it is false. An Insert
  // that had shifted the elements before raising would swap these answers.
  EXPECT_TRUE(flags.get_Item(INT32_MAX - 1));
  EXPECT_FALSE(flags.get_Item(INT32_MAX - 2));
}

TEST(HashSet, AddsOnceByManagedEqualityAndKeepsInsertionOrder) {
  auto set = gcnew<HashSet<Ref<Id>>>();
  EXPECT_TRUE(set->Add(gcnew<Id>(5)));
  EXPECT_TRUE(set->Add(gcnew<Id>(3)));
  EXPECT_FALSE(set->Add(gcnew<Id>(5)));
  EXPECT_TRUE(set->Add(nullptr));
  EXPECT_FALSE(set->Add(nullptr));
  EXPECT_TRUE(set->Add(gcnew<Id>(9)));
  // The members are 5, 3, null and 9: the repeated 5 and the second null were refused, and null
  // counts as a member.
  EXPECT_EQ(set->get_Count(), 4);
  EXPECT_TRUE(set->Contains(gcnew<Id>(3)));
  EXPECT_TRUE(set->Remove(gcnew<Id>(3)));
  EXPECT_FALSE(set->Remove(gcnew<Id>(3)));

  std::vector<int> order;
  // Null is written as -1, a value none of the ids here uses.
  for (const Ref<Id>& id : *set) order.push_back(id ? id->value() : -1);
  EXPECT_EQ(order, (std::vector<int>{5, -1, 9}));

  HashSet<String> names{"Wall", "wall", "Wall"};
  // Case counts, so "Wall" and "wall" are two members and the second "Wall" is a duplicate.
  EXPECT_EQ(names.get_Count(), 2);
  EXPECT_TRUE(names.Contains(String(u"wall")));
}

TEST(Dictionary, DuplicateAndMissingKeysRaiseWithTheKey) {
  Dictionary<int, String> byNumber;
  byNumber.Add(7, "seven");
  try {
    byNumber.Add(7, "again");
    ADD_FAILURE();
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.get_Message(), "An item with the same key has already been added. Key: 7");
  }
  EXPECT_EQ(byNumber.get_Item(7), "seven");  // the first value stays

  try {
    byNumber.get_Item(8);
    ADD_FAILURE();
  } catch (const KeyNotFoundException& e) {
    EXPECT_EQ(e.get_Message(), "The given key '8' was not present in the dictionary.");
  }

  Dictionary<Ref<Id>, int> byId;
  byId.Add(gcnew<Id>(1), 1);
  EXPECT_THROW(byId.Add(gcnew<Id>(1), 2), ArgumentException);
  EXPECT_EQ(byId.get_Item(gcnew<Id>(1)), 1);
  // Unlike a null String key, a null reference key is accepted and can be looked up.
  byId.Add(nullptr, 0);
  EXPECT_EQ(byId.get_Item(nullptr), 0);

  // A text key can't be null, though a text value can.
  Dictionary<String, String> byName;
  for (const auto& store : std::initializer_list<std::function<void()>>{[&] { byName.Add(nullptr, "x"); },
                                                                        [&] { byName.set_Item(nullptr, "x"); }}) {
    try {
      store();
      ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
      EXPECT_EQ(e.get_ParamName(), "key");
    }
  }
  // Neither refused store left an entry behind.
  EXPECT_EQ(byName.get_Count(), 0);
  // An empty text is a valid key; only null is refused.
  byName.Add("", nullptr);
  EXPECT_EQ(byName.get_Item(""), nullptr);

  Dictionary<Guid, int> byGuid;
  Guid g = Guid::NewGuid();
  byGuid.Add(g, 1);
  try {
    // The Guid is rebuilt from its text, so the clash is found by value. The key is random, which
    // is why the expected message is put together from g.
    byGuid.Add(Guid(g.ToString()), 2);
    ADD_FAILURE();
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.get_Message(), String("An item with the same key has already been added. Key: ") + g.ToString());
  }
}

TEST(Dictionary, LookupsThroughTheInterface) {
  Ref<IDictionary<String, int>> d = gcnew<Dictionary<String, int>>(4);
  d->Add("a", 1);
  d->set_Item("b", 2);
  d->set_Item("a", 3);
  int value = 0;
  EXPECT_TRUE(d->TryGetValue(String(u"a"), value));
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(d->TryGetValue("c", value));
  EXPECT_EQ(value, 3);  // untouched on a miss
  EXPECT_TRUE(d->ContainsKey("b"));
  // Asking about a null key just answers false, whereas storing under one raises.
  EXPECT_FALSE(d->ContainsKey(String()));
  EXPECT_EQ(d->get_Count(), 2);

  std::string walked;
  d->ForEach([&](const String& key, const int& v) { walked += key.toUtf8() + std::to_string(v); });
  EXPECT_EQ(walked, "a3b2");  // "a" kept its place when its value was set
  d->Clear();
  EXPECT_EQ(d->get_Count(), 0);
  EXPECT_FALSE(d->ContainsKey("a"));
}

// Follows a random run of adds, sets and removes with a plain model of insertion order.
TEST(Dictionary, KeepsInsertionOrderThroughRemovalsAndCompaction) {
  Dictionary<int, int> d;
  std::vector<std::pair<int, int>> model;
  // The fixed seed gives the same steps on every run, so a failure at a given step can be
  // repeated.
  std::mt19937 random(12345);
  for (int step = 0; step < 5000; ++step) {
    // Only 200 keys over 5000 steps, so keys are often met again and removed ones come back.
    int key = static_cast<int>(random() % 200);
    // Looked up before the dictionary changes, so it tells what each call below should find.
    auto it = std::find_if(model.begin(), model.end(), [&](auto& p) { return p.first == key; });
    switch (random() % 3) {
      case 0:
        d.set_Item(key, step);
        if (it == model.end()) {
          // A new key goes to the end, even one that was removed earlier, while a key still
          // present keeps its place.
          model.emplace_back(key, step);
        } else {
          it->second = step;
        }
        break;
      case 1:
        ASSERT_EQ(d.Remove(key), it != model.end());
        if (it != model.end()) model.erase(it);
        break;
      default:
        if (it == model.end()) {
          d.Add(key, step);
          model.emplace_back(key, step);
        } else {
          // The refused Add must not replace the stored value; the model stays as it is, so later
          // comparisons would show a change.
          ASSERT_THROW(d.Add(key, step), ArgumentException);
        }
    }
    if (step % 50 == 0) {
      std::vector<std::pair<int, int>> seen;
      for (const auto& [k, v] : d) seen.emplace_back(k, v);
      ASSERT_EQ(seen, model) << "at step " << step;
      std::vector<int> keys;
      for (int k : d.get_Keys()) keys.push_back(k);
      ASSERT_EQ(keys.size(), model.size());
    }
  }
  // The last comparison in the loop is at step 4950, so this covers the 49 steps after it.
  ASSERT_EQ(d.get_Count(), static_cast<int32_t>(model.size()));
  for (const auto& [k, v] : model) ASSERT_EQ(d.at(k), v);
}

TEST(Collections, ForEachFromTheBaseInterfaceVisitsInOrder) {
  Ref<ICollection<int>> collections[] = {gcnew<List<int>>(), gcnew<HashSet<int>>()};
  for (const auto& c : collections) {
    for (int x : {4, 1, 3, 1}) c->Add(x);
    // Leaves 1, 3, 1 in the list and 1, 3 in the set, which had ignored the second 1.
    c->Remove(4);
    std::vector<int> seen;
    c->ForEach([&](const int& x) { seen.push_back(x); });
    bool isSet = dynamic_ref_cast<HashSet<int>>(c) != nullptr;
    EXPECT_EQ(seen, isSet ? std::vector<int>({1, 3}) : std::vector<int>({1, 3, 1}));
  }
}
