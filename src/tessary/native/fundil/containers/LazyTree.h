#pragma once
// The lazy tree under crs::Map and crs_impl::Set: one pointer to a standard ordered tree that is created on the
// first insertion. Native operations return such containers by value in great numbers, mostly empty, and an
// empty one is a null pointer that allocates nothing when built, copied, iterated or destroyed.
//
// The tree object comes from the general allocator (crs::allocator); its nodes come from the node pool (tnallc).
// An iterator taken while there is no tree holds the container's address and stands for the end: it equals the
// real end once the container has a tree, and nothing else.
//
// Building a container from a non-const one takes its tree; only a const source is copied. Assignment never takes
// from an lvalue. Threading: none; a container belongs to one thread at a time.

#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

#include "tessary/native/fundil/containers/Allocators.h"
#include "tessary/native/fundil/containers/Relocatable.h"
#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native::crs {

// Holds the tree pointer beside the (empty) allocator of the tree object.
template <class Tree, class Alloc>
class _LazyTreeAllocWrapper {
 protected:
  [[no_unique_address]] Alloc m_treeAlloc;
  Tree* m_tree = nullptr;
};

template <class Lazy>
class _LazyTreeIteratorBase {
 public:
  using TreePosition = typename Lazy::tree_type::iterator;

  friend bool operator==(const _LazyTreeIteratorBase& a, const _LazyTreeIteratorBase& b) {
    if (a.m_lazy != nullptr && b.m_lazy != nullptr) return a.m_lazy == b.m_lazy;
    if (a.m_lazy != nullptr) return a.m_lazy->_initialized() && b.m_position == a.m_lazy->_tree()->end();
    if (b.m_lazy != nullptr) return b.m_lazy->_initialized() && a.m_position == b.m_lazy->_tree()->end();
    return a.m_position == b.m_position;
  }

 protected:
  _LazyTreeIteratorBase() = default;
  _LazyTreeIteratorBase(const Lazy* lazy, TreePosition position) : m_lazy(lazy), m_position(position) {}

  void increment() { ++m_position; }
  void decrement() {
    if (m_lazy != nullptr) {
      if (!m_lazy->_initialized()) dbgAssertFailed(__LINE__, "Foundation/Fundil/LazyTree");
      m_position = m_lazy->_tree()->end();
      m_lazy = nullptr;
    }
    --m_position;
  }

  const Lazy* m_lazy = nullptr;  // set only for an iterator made while the container had no tree
  TreePosition m_position{};
};

template <class Lazy>
class _LazyTreeIterator : public _LazyTreeIteratorBase<Lazy> {
  using Base = _LazyTreeIteratorBase<Lazy>;
  using Position = typename Base::TreePosition;

 public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = typename Lazy::tree_type::value_type;
  using difference_type = std::ptrdiff_t;
  using reference = typename std::iterator_traits<Position>::reference;
  using pointer = typename std::iterator_traits<Position>::pointer;

  _LazyTreeIterator() = default;
  _LazyTreeIterator(const Lazy* lazy, Position position) : Base(lazy, position) {}

  reference operator*() const { return *this->m_position; }
  pointer operator->() const { return std::addressof(*this->m_position); }
  _LazyTreeIterator& operator++() {
    this->increment();
    return *this;
  }
  _LazyTreeIterator operator++(int) {
    _LazyTreeIterator before = *this;
    this->increment();
    return before;
  }
  _LazyTreeIterator& operator--() {
    this->decrement();
    return *this;
  }
  _LazyTreeIterator operator--(int) {
    _LazyTreeIterator before = *this;
    this->decrement();
    return before;
  }
};

template <class Lazy>
class _LazyTreeConstIterator : public _LazyTreeIteratorBase<Lazy> {
  using Base = _LazyTreeIteratorBase<Lazy>;
  using Position = typename Base::TreePosition;

 public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = typename Lazy::tree_type::value_type;
  using difference_type = std::ptrdiff_t;
  using reference = const value_type&;
  using pointer = const value_type*;

  _LazyTreeConstIterator() = default;
  _LazyTreeConstIterator(const Lazy* lazy, Position position) : Base(lazy, position) {}
  _LazyTreeConstIterator(const _LazyTreeIterator<Lazy>& other) : Base(other) {}  // NOLINT

  reference operator*() const { return *this->m_position; }
  pointer operator->() const { return std::addressof(*this->m_position); }
  _LazyTreeConstIterator& operator++() {
    this->increment();
    return *this;
  }
  _LazyTreeConstIterator operator++(int) {
    _LazyTreeConstIterator before = *this;
    this->increment();
    return before;
  }
  _LazyTreeConstIterator& operator--() {
    this->decrement();
    return *this;
  }
  _LazyTreeConstIterator operator--(int) {
    _LazyTreeConstIterator before = *this;
    this->decrement();
    return before;
  }
};

template <class Tree, class Alloc = allocator<Tree, Allor::General>>
class _LazyTree : public _LazyTreeAllocWrapper<Tree, Alloc> {
 public:
  using tree_type = Tree;
  using key_type = typename Tree::key_type;
  using value_type = typename Tree::value_type;
  using size_type = std::uint32_t;
  using iterator = _LazyTreeIterator<_LazyTree>;
  using const_iterator = _LazyTreeConstIterator<_LazyTree>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  _LazyTree() noexcept = default;
  _LazyTree(const _LazyTree& source) {
    if (source._initialized()) _init(*source._tree());
  }
  _LazyTree(_LazyTree& source) noexcept { std::swap(this->m_tree, source.m_tree); }
  _LazyTree(_LazyTree&& source) noexcept { std::swap(this->m_tree, source.m_tree); }
  ~_LazyTree() { _destroy(); }

  _LazyTree& operator=(const _LazyTree& source) {
    _LazyTree copy(source);
    std::swap(this->m_tree, copy.m_tree);
    return *this;
  }
  _LazyTree& operator=(_LazyTree&& source) noexcept {
    _LazyTree taken(source);
    std::swap(this->m_tree, taken.m_tree);
    return *this;
  }
  _LazyTree& operator=(_LazyTree&) = delete;  // say which: std::as_const(source) copies, std::move(source) takes

  size_type size() const noexcept { return this->m_tree ? static_cast<size_type>(this->m_tree->size()) : 0; }
  bool empty() const noexcept { return size() == 0; }

  iterator begin() noexcept { return this->m_tree ? iterator(nullptr, this->m_tree->begin()) : lazyEnd(); }
  iterator end() noexcept { return this->m_tree ? iterator(nullptr, this->m_tree->end()) : lazyEnd(); }
  const_iterator begin() const noexcept { return const_cast<_LazyTree*>(this)->begin(); }
  const_iterator end() const noexcept { return const_cast<_LazyTree*>(this)->end(); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

  iterator find(const key_type& key) { return this->m_tree ? iterator(nullptr, this->m_tree->find(key)) : lazyEnd(); }
  const_iterator find(const key_type& key) const { return const_cast<_LazyTree*>(this)->find(key); }
  size_type erase(const key_type& key) { return this->m_tree ? static_cast<size_type>(this->m_tree->erase(key)) : 0; }
  // Empties the tree; the tree itself stays.
  void clear() noexcept {
    if (this->m_tree) this->m_tree->clear();
  }

  void _init() {
    create([](void* place) { return ::new (place) Tree(); });
  }
  void _init(const Tree& source) {
    create([&source](void* place) { return ::new (place) Tree(source); });
  }
  void _destroy() noexcept {
    if (this->m_tree == nullptr) return;
    std::destroy_at(this->m_tree);
    this->m_treeAlloc.deallocate(std::exchange(this->m_tree, nullptr), 1);
  }
  bool _initialized() const noexcept { return this->m_tree != nullptr; }
  Tree* _tree() const noexcept { return this->m_tree; }
  Tree*& _treePointer() noexcept { return this->m_tree; }
  Alloc& _treeAlloc() noexcept { return this->m_treeAlloc; }

 private:
  iterator lazyEnd() noexcept { return iterator(this, {}); }

  template <class Construct>
  void create(Construct construct) {
    if (this->m_tree != nullptr) return;
    Tree* place = this->m_treeAlloc.allocate(1, nullptr);
    try {
      this->m_tree = construct(place);
    } catch (...) {
      this->m_treeAlloc.deallocate(place, 1);
      throw;
    }
  }
};

}  // namespace Norvale::Tessary::Native::crs

namespace Norvale::Tessary::Native {

template <class Tree, class Alloc>
struct is_relocatable<crs::_LazyTree<Tree, Alloc>> : std::true_type {};

}  // namespace Norvale::Tessary::Native
