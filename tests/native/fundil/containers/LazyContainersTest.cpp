/*
 * Checks the Map and Set containers, which are one pointer wide and create their tree only when
 * something is inserted. The allocators' live counts, read through AllocationProbe, show when
 * storage is obtained and given back. Those counts cover the whole program, so the tests compare
 * differences and close a scope around their containers before the final check. Other tests cover
 * old iterators, copying against taking, failed copies, iteration order, the node allocator and
 * use from several threads.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "../TestSupport.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Set.h"

namespace Norvale::Tessary::Native {
namespace {

using Testing::crashTextOf;
using IdSet = crs_impl::Set<ElementId>;
using NameMap = crs::Map<AString, AString>;

static_assert(sizeof(crs::Map<AString, Arr<AString>>) == sizeof(void*));
// As with Arr, a non-const set cannot be assigned from directly; the caller has to choose between
// copy and move.
static_assert(!std::is_assignable_v<IdSet&, IdSet&>);
static_assert(std::is_same_v<IdSet::size_type, std::uint32_t>);

// What the two allocators have given out since the probe was made.
struct AllocationProbe {
  // The starting counts are read as the probe is constructed, so it must come before the
  // containers it measures. If a container older than the probe were destroyed, the differences
  // could turn negative.
  std::int64_t nodes0 = TreeNodeAllocator::liveNodes();
  std::int64_t blocks0 = Allor::Native::liveBlocks();
  std::int64_t nodes() const { return TreeNodeAllocator::liveNodes() - nodes0; }
  std::int64_t blocks() const { return Allor::Native::liveBlocks() - blocks0; }
};

TEST(LazyContainers, AnEmptyContainerAllocatesNothing) {
  const AllocationProbe probe;
  {
    // Reading, erasing and clearing must all cope with the missing tree instead of creating one.
    crs::Map<int, int> map;
    EXPECT_EQ(map.size(), 0u);
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(map.begin() == map.end());
    EXPECT_TRUE(map.rbegin() == map.rend());
    EXPECT_TRUE(map.find(3) == map.end());
    EXPECT_EQ(map.erase(3), 0u);
    map.clear();
    // Copying an empty map must not create a tree in the copy either.
    const crs::Map<int, int> copy(std::as_const(map));
    for ([[maybe_unused]] const auto& entry : copy) ADD_FAILURE() << "an empty map has no entries";
    EXPECT_FALSE(map._initialized());
    EXPECT_FALSE(copy._initialized());
    EXPECT_EQ(probe.blocks(), 0);
    EXPECT_EQ(probe.nodes(), 0);
  }
  EXPECT_EQ(probe.blocks(), 0);
}

TEST(LazyContainers, TheTreeComesWithTheFirstInsertionAndGoesWithTheContainer) {
  const AllocationProbe probe;
  {
    IdSet ids;
    for (std::int64_t v : {5, 1, 3, 1}) ids.insert(ElementId{v});
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(probe.blocks(), 1);
    // The second 1 is a duplicate and keeps no node, so four insertions leave three nodes and one
    // block for the tree itself.
    EXPECT_EQ(probe.nodes(), 3);
    EXPECT_EQ(ids.erase(ElementId{3}), 1u);
    EXPECT_EQ(probe.nodes(), 2);
    ids.clear();  // the tree stays
    EXPECT_TRUE(ids._initialized());
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(probe.blocks(), 1);
    EXPECT_EQ(probe.nodes(), 0);
  }
  EXPECT_EQ(probe.blocks(), 0);
}

TEST(LazyContainers, IteratorsTakenBeforeTheTreeStandForTheEnd) {
  IdSet ids;
  IdSet other;
  const IdSet::iterator lazyEnd = ids.end();
  const IdSet::iterator lazyBegin = ids.begin();
  EXPECT_TRUE(lazyBegin == lazyEnd);
  // Without trees there is nothing else to tell the two ends apart, so an iterator must remember
  // which container it came from.
  EXPECT_FALSE(lazyEnd == other.end());

  ids.insert(ElementId{2});
  ids.insert(ElementId{1});
  struct Case {
    const char* what;
    IdSet::iterator a, b;
    bool equal;
  };
  // An iterator taken before the tree keeps meaning the end: lazyBegin was the beginning of an
  // empty set and does not become the first element later. Both operand orders are tried, since
  // either side may be the early one.
  const Case cases[] = {
      {"lazy end, real end", lazyEnd, ids.end(), true},
      {"real end, lazy end", ids.end(), lazyEnd, true},
      {"lazy begin, real begin", lazyBegin, ids.begin(), false},
      {"lazy end, found", lazyEnd, ids.find(ElementId{1}), false},
      {"lazy end, missing", lazyEnd, ids.find(ElementId{9}), true},
      {"lazy end, other's lazy end", lazyEnd, other.end(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    EXPECT_EQ(c.a != c.b, !c.equal) << c.what;
  }
  IdSet::iterator last = lazyEnd;
  // Stepping back must reach the tree that was created after the iterator was taken; the last
  // element is 2.
  --last;
  EXPECT_EQ(*last, ElementId{2});
  EXPECT_TRUE(IdSet::const_iterator(lazyEnd) == std::as_const(ids).end());
}

TEST(LazyContainers, CopiesAreIndependentAndTransfersLeaveTheSourceWithoutATree) {
  IdSet ids;
  ids.insert(ElementId{1});
  IdSet copy(std::as_const(ids));
  copy.insert(ElementId{2});
  EXPECT_EQ(ids.size(), 1u);
  EXPECT_EQ(copy.size(), 2u);
  EXPECT_NE(copy._tree(), ids._tree());

  // The tree's address is followed through the transfers below: a take hands over the same tree,
  // while a copy builds another.
  auto* tree = ids._tree();
  IdSet taken(ids);  // non-const: takes
  EXPECT_EQ(taken._tree(), tree);
  EXPECT_FALSE(ids._initialized());
  EXPECT_EQ(ids.size(), 0u);

  copy = std::as_const(taken);
  EXPECT_EQ(copy.size(), 1u);
  copy = std::move(taken);
  EXPECT_EQ(copy._tree(), tree);
  EXPECT_FALSE(taken._initialized());
}

// A key whose copies start failing once the budget is spent.
struct Fragile {
  static inline int copiesLeft = 0;
  int value;
  explicit Fragile(int v) noexcept : value(v) {}
  Fragile(const Fragile& other) : value(other.value) {
    // The budget also drops on the failing call: from 1, the first copy leaves 0 and the second
    // throws and leaves -1. It must therefore be set anew before each attempt.
    if (copiesLeft-- <= 0) throw std::runtime_error("copy failed");
  }
  Fragile& operator=(const Fragile&) = default;
  bool operator<(const Fragile& other) const noexcept { return value < other.value; }
};

TEST(LazyContainers, AFailedCopyLeavesNoTreeBehindAndTheTargetAsItWas) {
  crs_impl::Set<Fragile> source, target;
  // Fragile declares a copy constructor and so has no move constructor; even inserting a temporary
  // uses up copies, and the setup needs a budget of its own.
  Fragile::copiesLeft = 100;
  for (int v : {1, 2, 3}) source.insert(Fragile(v));
  target.insert(Fragile(9));

  // Made after both sets are filled, so it counts only what the failed attempts leave behind.
  const AllocationProbe probe;
  Fragile::copiesLeft = 1;  // the second element's copy fails
  EXPECT_THROW(crs_impl::Set<Fragile> copy(std::as_const(source)), std::runtime_error);
  EXPECT_EQ(probe.blocks(), 0) << "the tree's storage went back";
  EXPECT_EQ(probe.nodes(), 0) << "and so did the nodes copied so far";

  Fragile::copiesLeft = 1;
  EXPECT_THROW(target = std::as_const(source), std::runtime_error);
  // The copy must be complete before the target gives up its own tree, so the old element is still
  // there.
  ASSERT_EQ(target.size(), 1u);
  EXPECT_EQ(target.begin()->value, 9);
  EXPECT_EQ(source.size(), 3u);
  EXPECT_EQ(probe.blocks(), 0);
  EXPECT_EQ(probe.nodes(), 0);
}

TEST(LazyContainers, MapInsertKeepsTheFirstValueAndIndexingAddsMissingKeys) {
  NameMap names;
  auto [first, added] = names.insert({AString(L"door"), AString(L"D1")});
  EXPECT_TRUE(added);
  auto [again, addedAgain] = names.insert({AString(L"door"), AString(L"D2")});
  EXPECT_FALSE(addedAgain);
  // A refused insertion returns the entry already present, so the caller can go on with it.
  EXPECT_TRUE(first == again);
  EXPECT_EQ(again->second, AString(L"D1"));

  EXPECT_TRUE(names[AString(L"window")].empty());
  EXPECT_EQ(names.size(), 2u);
  names[AString(L"window")] = AString(L"W1");
  EXPECT_EQ(names.find(AString(L"window"))->second, AString(L"W1"));

  using Creator = void* (*)();
  crs::Map<const void*, Creator> creators;
  // A key added by indexing gets a value-initialized value, which for a function pointer is null
  // and not an indeterminate one.
  EXPECT_EQ(creators[&names], nullptr);
  EXPECT_EQ(creators.size(), 1u);
}

TEST(LazyContainers, IterationFollowsTheComparator) {
  // WALL, the second Ärger and the second Greek name are equivalent to earlier ones, so eight
  // insertions leave five entries. They are ordered by folded code: b, d, w, then U+00E4 and
  // U+03B4.
  crs_impl::Set<AString, AStringLessNoCase> names;
  for (const wchar_t* text : {L"Wall", L"door", L"WALL", L"Beam", L"\u00C4rger", L"\u00E4rger",
                              L"\u0394\u03CE\u03BC\u03B1", L"\u03B4\u03CE\u039C\u0391"})
    names.insert(AString(text));
  std::vector<std::wstring> forward, backward;
  for (const AString& name : names) forward.emplace_back(name.view());
  for (auto it = names.rbegin(); it != names.rend(); ++it) backward.emplace_back(it->view());
  EXPECT_EQ(forward, (std::vector<std::wstring>{L"Beam", L"door", L"Wall", L"\u00C4rger", L"\u0394\u03CE\u03BC\u03B1"}))
      << "only the first of two names that differ in case";
  EXPECT_EQ(backward,
            (std::vector<std::wstring>{L"\u0394\u03CE\u03BC\u03B1", L"\u00C4rger", L"Wall", L"door", L"Beam"}));
}

TEST(LazyContainers, NodeAllocatorTakesOneNodeAtATime) {
  tnallc<double> nodes;
  // The allocator hands out single nodes, so a request for two must be reported and not served.
  EXPECT_EQ(crashTextOf([&] { (void)nodes.allocate(2); }),
            "Assertion failed: line 74 of Foundation/Fundil/TreeNodeAllocator");
  EXPECT_LE(nodes.max_size(), 4294967295u);
  EXPECT_GT(nodes.max_size(), 0u);

  const AllocationProbe probe;
  std::vector<void*> taken;
  for (std::size_t size : {1, 16, 17, 48, 256, 257, 4096}) {
    void* node = TreeNodeAllocator::allocate(1, size, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(node) % 16, 0u) << size;
    // Writes every byte asked for; a block that is too small would spill into its neighbour.
    std::memset(node, 0xAB, size);
    taken.push_back(node);
  }
  EXPECT_EQ(probe.nodes(), 7);
  // Only the pointer is passed, so the allocator must work out the block's size from that alone.
  for (void* node : taken) TreeNodeAllocator::deallocate(node);
  EXPECT_EQ(probe.nodes(), 0);
}

// Containers on several threads at once share the pool.
TEST(LazyContainers, ContainersOnSeveralThreadsShareThePool) {
  const AllocationProbe probe;
  std::vector<std::thread> threads;
  std::vector<std::size_t> sums(4);
  for (std::size_t t = 0; t < sums.size(); ++t) {
    // t is captured by value because the loop goes on changing it. Each thread writes only its own
    // slot of sums, which was sized beforehand, so no lock is needed.
    threads.emplace_back([t, &sums] {
      for (int round = 0; round < 20; ++round) {
        crs::Map<int, AString> map;
        crs_impl::Set<int> set;
        for (int i = 0; i < 100; ++i) {
          map[i] = AString(L"v");
          // The factor is at least 1, so the 100 values are distinct on each thread and none is
          // dropped as a duplicate.
          set.insert(i * static_cast<int>(t + 1));
        }
        crs::Map<int, AString> copy(std::as_const(map));
        sums[t] += copy.size() + set.size();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // Each round adds 100 map entries and 100 set entries, and 20 rounds make 4000.
  for (std::size_t sum : sums) EXPECT_EQ(sum, 20u * 200u);
  // The containers were destroyed on the worker threads, and after the joins the shared counts
  // must be back where they began.
  EXPECT_EQ(probe.nodes(), 0);
  EXPECT_EQ(probe.blocks(), 0);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
