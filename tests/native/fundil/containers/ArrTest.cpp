/*
 * Checks Arr from the element types it accepts to its memory layout, growth, insertion, ownership
 * and behaviour on failure. The constness of a source decides what happens to it: a const one is
 * copied and a non-const one is emptied, hence the many std::as_const calls. Tracked counts live
 * objects and copies in static members, which the fixture resets before each test and checks
 * afterwards. Arrays and Tracked objects must therefore be locals of the test body, so that they
 * are gone when TearDown looks.
 */
#include "tessary/native/fundil/containers/Arr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../TestSupport.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/IsMemberOf.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Owner.h"
#include "tessary/native/fundil/containers/RefPtr.h"

namespace Norvale::Tessary::Native {
namespace {

using Testing::crashTextOf;
using Testing::Tracked;

// Types that point into themselves are refused at compile time; those that don't are accepted.
static_assert(!ArrElement<std::string>);
static_assert(!ArrElement<std::wstring>);
static_assert(!ArrElement<std::map<int, int>>);
// Asks whether Arr<T> may be named at all, so that a refused element type gives false here instead
// of stopping the build.
template <class T>
concept ArrCanHold = requires {
  typename Arr<T>;
};
static_assert(!ArrCanHold<std::string> && ArrCanHold<AString>);
static_assert(ArrElement<AString> && ArrElement<ElementId> && ArrElement<Owner<Tracked>> && ArrElement<Arr<int>>);
static_assert(ArrElement<crs::Map<int, AString>> && ArrElement<RefPtr<ReferenceCounted>> && ArrElement<int*>);
// Copying needs a const source; an Arr of Owners cannot be copied at all.
static_assert(std::is_constructible_v<Arr<int>, const Arr<int>&>);
static_assert(!std::is_constructible_v<Arr<Owner<int>>, const Arr<Owner<int>>&>);
// Construction from a non-const array takes its contents, but assignment from one does not
// compile: the caller must write std::as_const or std::move.
static_assert(!std::is_assignable_v<Arr<int>&, Arr<int>&>);

template <class T>
std::vector<T> values(const Arr<T>& arr) {
  return {arr.begin(), arr.end()};
}

Arr<int> arrOf(std::initializer_list<int> items) {
  Arr<int> arr;
  for (int item : items) arr.appendOne(item);
  return arr;
}

class ArrTest : public ::testing::Test {
 protected:
  void SetUp() override { Tracked::reset(); }
  void TearDown() override { EXPECT_EQ(Tracked::live, 0) << "an element leaked or was destroyed twice"; }
};

TEST_F(ArrTest, EmptyArrayHasNoStorage) {
  const Arr<int> arr;
  EXPECT_EQ(arr.size(), 0);
  EXPECT_TRUE(arr.empty());
  EXPECT_EQ(arr.elements(), nullptr);
  EXPECT_EQ(arr.begin(), arr.end());
  EXPECT_EQ(arr.rbegin(), arr.rend());
  const Arr<int> copy(arr);
  EXPECT_EQ(copy.elements(), nullptr);
}

TEST_F(ArrTest, SizeIsTheCountSixteenBytesBeforeTheFirstElement) {
  Arr<double> arr;
  arr.appendOne(1.5);
  arr.appendOne(2.5);
  std::int32_t count;
  // The 16 bytes are part of the layout under test, so moving the count within the header fails
  // here. memcpy avoids reading the header through a pointer of the wrong type.
  std::memcpy(&count, reinterpret_cast<const char*>(arr.elements()) - 16, sizeof count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(arr.end() - arr.begin(), 2);
}

TEST_F(ArrTest, GrowthArgumentSetsTheCapacity) {
  struct Case {
    std::int32_t growth;
    std::vector<std::int32_t> capacities;
  };
  // The capacity is multiplied by the growth argument when the array is full: with 3 it goes 1, 3,
  // 9. A growth of 1 cannot multiply, so there the capacity becomes just the size needed.
  const Case cases[] = {{2, {1, 2, 4, 4, 8}}, {1, {1, 2, 3, 4, 5}}, {3, {1, 3, 3, 9, 9}}};
  for (const Case& c : cases) {
    Arr<int> arr;
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 5; ++i) {
      arr.appendOne(i, c.growth);
      seen.push_back(ArrImpl::capacity(arr.elements()));
    }
    EXPECT_EQ(seen, c.capacities) << "growth " << c.growth;
    EXPECT_EQ(values(arr), (std::vector<int>{0, 1, 2, 3, 4}));
  }
  Arr<int> reserved;
  reserved.reserve(10);
  // reserve gives exactly the capacity asked for, without rounding up, and adds no elements.
  EXPECT_EQ(ArrImpl::capacity(reserved.elements()), 10);
  EXPECT_EQ(reserved.size(), 0);
}

TEST_F(ArrTest, ConstValuesAreCopiedAndNonConstOwnersAreTaken) {
  Arr<Tracked> tracked;
  // const is what makes appendOne copy here; a non-const Tracked would count as a source to take
  // from.
  const Tracked original(7);
  tracked.appendOne(original);
  EXPECT_EQ(Tracked::copies, 1);
  EXPECT_EQ(tracked[0].value, 7);

  Arr<Owner<Tracked>> owners;
  Owner<Tracked> source = makeOwner<Tracked>(3);
  Tracked* object = source.get();
  Owner<Tracked>* slot = owners.appendOne(source);
  EXPECT_FALSE(source);
  EXPECT_EQ(slot->get(), object);
  // The three are original, its copy in the array and the object made by makeOwner, which changed
  // owner without being copied.
  EXPECT_EQ(Tracked::live, 3);
}

// A value that lives in the array itself survives the insertion, whether or not the storage moves.
TEST_F(ArrTest, AppendAndInsertSurviveAValueFromTheSameArray) {
  for (bool grows : {true, false}) {
    const std::int32_t growth = grows ? 1 : 2;  // growth 1 fits exactly, so every insertion regrows
    Arr<AString> strings;
    // Three strings fill a capacity of 3, so the next append must move the storage; with 8 there
    // is room for all five.
    strings.reserve(grows ? 3 : 8);
    for (const wchar_t* text : {L"a", L"b", L"c"}) strings.appendOne(AString(text));
    strings.appendOne(std::as_const(strings)[0], growth);
    // The source in slot 2 shifts when the gap opens at 0, so its value must be secured first. The
    // array goes from a b c a to c a b c a.
    strings.insertOne(std::as_const(strings)[2], 0, growth);
    ASSERT_EQ(strings.size(), 5);
    EXPECT_EQ(strings[0], AString(L"c")) << grows;
    EXPECT_EQ(strings[1], AString(L"a")) << grows;
    EXPECT_EQ(strings[4], AString(L"a")) << grows;

    Arr<Owner<Tracked>> owners;
    owners.reserve(grows ? 2 : 8);
    owners.appendOne(makeOwner<Tracked>(1));
    owners.appendOne(makeOwner<Tracked>(2));
    Tracked* first = owners[0].get();
    owners.appendOne(owners[0], growth);  // takes from slot 0
    // After the append the slots hold null, 2, 1. Taking slot 2 into position 1 gives null, 1, 2,
    // null, so the emptied source has moved on to slot 3.
    owners.insertOne(owners[2], 1, growth);
    ASSERT_EQ(owners.size(), 4);
    EXPECT_EQ(owners[0].get(), nullptr) << grows;
    EXPECT_EQ(owners[1].get(), first) << grows;
    EXPECT_EQ(owners[3].get(), nullptr) << grows;
    EXPECT_EQ(Tracked::live, 2);
  }
}

TEST_F(ArrTest, InsertOnePlacesTheValueBeforeTheIndex) {
  struct Case {
    std::int32_t index;
    std::vector<int> expected;
  };
  // Index 3 equals the size and is still valid: it inserts at the end.
  const Case cases[] = {{0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {3, {1, 2, 3, 9}}};
  for (const Case& c : cases) {
    Arr<int> arr = arrOf({1, 2, 3});
    // The returned pointer must refer to the new element in the current storage, even if the
    // insertion had to regrow it.
    EXPECT_EQ(*arr.insertOne(9, c.index), 9);
    EXPECT_EQ(values(arr), c.expected) << "index " << c.index;
  }
}

TEST_F(ArrTest, BrokenPreconditionsAreReportedThroughDbgCrash) {
  Arr<int> arr = arrOf({1, 2});
  EXPECT_EQ(crashTextOf([&] { arr.insertOne(5, -1); }), "Assertion failed: line 609 of Foundation/Fundil/Arr");
  // With two elements, 2 is the last valid index, so 3 is refused.
  EXPECT_NE(crashTextOf([&] { arr.insertOne(5, 3); }), "");
  // Counts whose arithmetic with the size would overflow an int32_t are refused as well.
  for (std::int32_t count : {3, -1, INT32_MIN, INT32_MAX})
    EXPECT_NE(crashTextOf([&] { arr.shrink(count); }), "") << "shrink(" << count << ")";
  // The checks come before any change, so the refused calls leave the array intact and usable.
  EXPECT_EQ(values(arr), (std::vector<int>{1, 2}));

  Arr<int> other = arrOf({3});
  // swap exchanges storage, which a pinned array must not allow. Once the pin is lifted below, the
  // same call succeeds.
  ArrImpl::setPinned(other.elements(), true);
  EXPECT_FALSE(ArrImpl::relocatable(other.elements()));
  EXPECT_EQ(crashTextOf([&] { arr.swap(other); }), "Assertion failed: line 505 of Foundation/Fundil/Arr");
  EXPECT_EQ(values(other), (std::vector<int>{3}));
  ArrImpl::setPinned(other.elements(), false);
  arr.swap(other);
  EXPECT_EQ(values(arr), (std::vector<int>{3}));
  EXPECT_EQ(values(other), (std::vector<int>{1, 2}));
}

TEST_F(ArrTest, ClearDeletesEveryOwnedObjectAndShrinkOnlyTheLast) {
  Arr<Owner<Tracked>> owners;
  for (int i = 0; i < 4; ++i) owners.appendOne(makeOwner<Tracked>(i));
  // The argument is how many elements to remove from the end, not the new size: 4 less 1 leaves 3.
  owners.shrink(1);
  EXPECT_EQ(Tracked::live, 3);
  ASSERT_EQ(owners.size(), 3);
  EXPECT_EQ(owners[2]->value, 2);
  // clear destroys the elements but keeps the storage, so refilling up to this capacity needs no
  // allocation.
  const std::int32_t capacity = ArrImpl::capacity(owners.elements());
  owners.clear();
  EXPECT_EQ(owners.size(), 0);
  EXPECT_TRUE(owners.empty());
  EXPECT_EQ(Tracked::live, 0);
  EXPECT_EQ(ArrImpl::capacity(owners.elements()), capacity);
}

TEST_F(ArrTest, ConstSourcesAreCopiedAndOthersTaken) {
  Arr<Tracked> source;
  for (int i = 0; i < 3; ++i) source.appendOne(Tracked(i));
  // Starts the count after the setup, so that only the copies made below are measured.
  Tracked::copies = 0;

  Arr<Tracked> copy(std::as_const(source));
  EXPECT_EQ(Tracked::copies, 3);
  EXPECT_NE(copy.elements(), source.elements());
  copy[0].value = 42;
  EXPECT_EQ(source[0].value, 0);

  Arr<Tracked> assigned;
  assigned = std::as_const(copy);
  EXPECT_EQ(assigned[0].value, 42);

  const Tracked* storage = source.elements();
  Arr<Tracked> taken(source);  // non-const: takes
  EXPECT_EQ(taken.elements(), storage);
  EXPECT_EQ(source.size(), 0);
  EXPECT_EQ(source.elements(), nullptr);
  assigned = std::move(taken);
  EXPECT_EQ(assigned.elements(), storage);
  EXPECT_EQ(taken.elements(), nullptr);
  // Three copies come from the const construction and three from the const assignment; the two
  // transfers pass the storage on and add none.
  EXPECT_EQ(Tracked::copies, 6);
}

TEST_F(ArrTest, AThrowingElementCopyLeavesTheArrayAsItWas) {
  Arr<Tracked> arr;
  arr.appendOne(Tracked(1));
  arr.appendOne(Tracked(2));  // full: the next append must grow
  const Tracked* storage = arr.elements();
  const Tracked extra(3);
  // Setting the limit to the copies already made lets the very next copy throw.
  Tracked::copiesBeforeThrow = Tracked::copies;
  EXPECT_THROW(arr.appendOne(extra), std::runtime_error);
  EXPECT_THROW(arr.insertOne(extra, 0), std::runtime_error);
  // The same address shows that storage obtained for the failed growth was not adopted.
  EXPECT_EQ(arr.elements(), storage);
  ASSERT_EQ(arr.size(), 2);
  EXPECT_EQ(arr[0].value, 1);
  EXPECT_EQ(arr[1].value, 2);

  arr.reserve(4);  // room to spare: the insertion opens a gap in place and must close it again
  EXPECT_THROW(arr.insertOne(extra, 0), std::runtime_error);
  ASSERT_EQ(arr.size(), 2);
  EXPECT_EQ(arr[0].value, 1);
  EXPECT_EQ(arr[1].value, 2);

  Tracked::copiesBeforeThrow = Tracked::copies + 1;  // the second element's copy fails
  EXPECT_THROW(Arr<Tracked>{std::as_const(arr)}, std::runtime_error);
  Tracked::copiesBeforeThrow = -1;
  // The two elements and extra. The one element copied before the failure must have been destroyed
  // again, or this would be 4.
  EXPECT_EQ(Tracked::live, 3);
}

// Elements that own heap blocks of their own stay valid across many bitwise relocations.
TEST_F(ArrTest, RelocatableElementsSurviveGrowth) {
  Arr<Arr<AString>> nested;
  Arr<crs::Map<int, AString>> maps;
  for (int i = 0; i < 40; ++i) {
    Arr<AString> row;
    row.appendOne(AString(std::to_string(i)));
    // Growth 1 moves the storage on every insertion, and index 0 shifts all earlier rows as well.
    // The row is not const, so its contents are taken.
    nested.insertOne(row, 0, 1);
    crs::Map<int, AString> map;
    map[i] = AString(std::to_string(i));
    maps.appendOne(map, 1);
  }
  for (int i = 0; i < 40; ++i) {
    // Each row went in at the front, so the first one, 0, ends at index 39 and the last one, 39,
    // at index 0.
    EXPECT_EQ(nested[39 - i][0].toUtf8(), std::to_string(i));
    EXPECT_EQ(maps[i][i].toUtf8(), std::to_string(i));
  }
  std::vector<int> reversed;
  const Arr<int> arr = arrOf({1, 2, 3});
  for (auto it = arr.rbegin(); it != arr.rend(); ++it) reversed.push_back(*it);
  EXPECT_EQ(reversed, (std::vector<int>{3, 2, 1}));
}

TEST_F(ArrTest, IsMemberOfScansTheArrayItRefersTo) {
  Arr<ElementId> ids;
  // The closure is made while the array is empty and must see the ids added later. It refers to
  // the array instead of copying it, so the array has to outlive it.
  Owner<crs::Closure1<ElementId, bool>> contains = isMemberOf(ids);
  for (std::int64_t v : {-1, 0, 5}) EXPECT_FALSE((*contains)(ElementId{v})) << v;

  ids.appendOne(ElementId{5});
  ids.appendOne(ElementId{11});
  struct Case {
    std::int64_t id;
    bool member;
  };
  for (const Case& c : {Case{5, true}, Case{11, true}, Case{6, false}, Case{-1, false}}) {
    EXPECT_EQ((*contains)(ElementId{c.id}), c.member) << c.id;
  }
}

}  // namespace
}  // namespace Norvale::Tessary::Native
