#pragma once
// The two allocators behind the lazy ordered containers:
//   - TreeNodeAllocator, the foundation's pool of tree nodes, reached by the node allocator tnallc one node at a
//     time;
//   - Allor::Native, the general allocator, reached through crs::allocator for the single tree object.
//
//   std::set<int, std::less<int>, tnallc<int>> nodesFromThePool;
//
// Threading: both may be called from any thread at once. The pool keeps returned nodes for reuse and lives until
// the process ends, so containers in static objects may be destroyed in any order.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {

class TreeNodeAllocator {
 public:
  TreeNodeAllocator() = delete;

  // One node of size bytes; count must be 1. The hint is accepted and not needed.
  static void* allocate(std::size_t count, std::size_t size, const void* hint);
  static void deallocate(void* node) noexcept;
  static std::size_t max_allocations(std::size_t size) noexcept;

  // The host's view of the pool: nodes handed out and not yet returned.
  static std::int64_t liveNodes() noexcept;
};

namespace Allor {

enum AlloType : int { General = 0 };

class Native {
 public:
  Native() = delete;

  static void* allo(std::size_t count, std::size_t size, const void* hint);
  static void deallo(void* block) noexcept;

  // The host's view: blocks given out and not yet returned.
  static std::int64_t liveBlocks() noexcept;
};

}  // namespace Allor

// The node allocator of the ordered containers: stateless, with 32-bit sizes.
template <class Node>
class tnallc {
 public:
  using value_type = Node;
  using size_type = std::uint32_t;
  using difference_type = std::int32_t;
  using propagate_on_container_move_assignment = std::true_type;
  using is_always_equal = std::true_type;

  tnallc() noexcept = default;
  template <class Other>
  tnallc(const tnallc<Other>&) noexcept {}  // NOLINT(google-explicit-constructor)

  Node* allocate(size_type count, const void* hint = nullptr) {
    if (count != 1) dbgAssertFailed(74, "Foundation/Fundil/TreeNodeAllocator");
    return static_cast<Node*>(TreeNodeAllocator::allocate(1, sizeof(Node), hint));
  }
  void deallocate(Node* node, size_type /*count*/) noexcept { TreeNodeAllocator::deallocate(node); }
  size_type max_size() const noexcept {
    const std::size_t most = TreeNodeAllocator::max_allocations(sizeof(Node));
    return most > std::numeric_limits<size_type>::max() ? std::numeric_limits<size_type>::max()
                                                        : static_cast<size_type>(most);
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
  template <class U>
  void destroy(U* place) noexcept {
    place->~U();
  }

  friend bool operator==(const tnallc&, const tnallc&) noexcept { return true; }
};

namespace crs {

// The allocator of one tree object, from the general allocator. Stateless.
template <class T, Allor::AlloType Kind = Allor::General>
class allocator {
 public:
  using value_type = T;

  T* allocate(std::size_t count, const void* hint = nullptr) {
    return static_cast<T*>(Allor::Native::allo(count, sizeof(T), hint));
  }
  void deallocate(T* block, std::size_t /*count*/) noexcept { Allor::Native::deallo(block); }
};

}  // namespace crs
}  // namespace Norvale::Tessary::Native
