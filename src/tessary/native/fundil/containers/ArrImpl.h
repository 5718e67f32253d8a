#pragma once
// The array manager behind every Arr: it allocates, grows, fills and empties the storage of an array without
// knowing the element type. Each call receives the element operations it needs as function pointers (see
// ArrOpers.h); the element size is given when storage is created and kept in the header.
//
//   void* elements = nullptr;
//   ArrImpl::insert(&elements, nullptr, CopyConstructOper<int>::FN, RelocateOper<int>::FN, &value, -1, 1,
//                   sizeof(int), 2);
//   ArrImpl::destroy(&elements, DestructOper<int>::FN);
//
// Storage is one heap block: a 16-byte header, then the elements. The first element is what the array holds;
// null means no storage. Threading: none; the storage belongs to the thread that uses its array.

#include <cstddef>
#include <cstdint>

namespace Norvale::Tessary::Native {

// Element operations; counts are in elements. ArrImpl passes every source as const; only Arr decides whether a
// source may be moved from, by passing a move operation.
using ConstructFromOper = void (*)(void* destination, const void* source, std::uint64_t count);
using DestroyOper = void (*)(std::uint64_t count, void* first);
using RelocOper = void (*)(void* destination, void* source, std::uint64_t count, bool flag);
using DefaultOper = void (*)(void* destination, std::uint64_t count);

// Placed 16 bytes before the first element.
struct ArrHeader {
  std::int32_t count;
  std::int32_t capacity;
  std::uint32_t elementSize;
  std::uint32_t flags;
};
static_assert(sizeof(ArrHeader) == 16);

class ArrImpl {
 public:
  ArrImpl() = delete;

  // Makes room for at least count elements. Growing past the capacity asks for growth times the capacity when
  // that is more (growth 2 doubles; 0 or 1 fit exactly).
  static void reserve(void** elements, RelocOper relocate, std::int32_t count, std::size_t elementSize,
                      std::int32_t growth);
  // Inserts count elements at index (-1: after the last). They are constructed from the count values at value
  // with copyOrMove, or by defaultConstruct when value is null. value may lie in the same storage. Returns the
  // first new element. If construction throws, the array is as it was.
  static void* insert(void** elements, DefaultOper defaultConstruct, ConstructFromOper copyOrMove, RelocOper relocate,
                      const void* value, std::int32_t index, std::int32_t count, std::size_t elementSize,
                      std::int32_t growth);
  // Makes *elements hold copies of source's elements. If a copy throws, *elements is as it was.
  static void copy(void** elements, ConstructFromOper copyConstruct, DestroyOper destruct, RelocOper relocate,
                   const void* source);
  static void* end(const void* elements) noexcept;
  // Storage that is pinned stays with its array: swap refuses it.
  static bool relocatable(const void* elements) noexcept;
  static void setPinned(void* elements, bool pinned) noexcept;
  // Destroys every element and returns the storage; *elements becomes null.
  static void destroy(void** elements, DestroyOper destruct) noexcept;
  // Removes count elements from index; index -1 removes the last count. The storage is kept.
  static void remove(void** elements, DestroyOper destruct, RelocOper relocate, std::int32_t index, std::int32_t count);

  static std::int32_t size(const void* elements) noexcept {
    return elements != nullptr ? static_cast<const ArrHeader*>(elements)[-1].count : 0;
  }
  static std::int32_t capacity(const void* elements) noexcept {
    return elements != nullptr ? static_cast<const ArrHeader*>(elements)[-1].capacity : 0;
  }
};

}  // namespace Norvale::Tessary::Native
