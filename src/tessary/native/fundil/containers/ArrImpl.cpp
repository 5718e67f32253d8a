#include "tessary/native/fundil/containers/ArrImpl.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {
namespace {

constexpr const char* kHeader = "Foundation/Fundil/ArrImpl";
constexpr std::uint32_t kPinned = 1;

ArrHeader& header(void* elements) { return static_cast<ArrHeader*>(elements)[-1]; }
const ArrHeader& header(const void* elements) { return static_cast<const ArrHeader*>(elements)[-1]; }

char* at(void* elements, std::int64_t index) {
  return static_cast<char*>(elements) + index * static_cast<std::int64_t>(header(elements).elementSize);
}

std::int32_t grownCapacity(std::int32_t capacity, std::int64_t needed, std::int32_t growth) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (needed > kMax) throw std::length_error("Arr cannot hold more than 2^31-1 elements");
  const std::int64_t grown = growth > 1 ? std::min<std::int64_t>(std::int64_t{capacity} * growth, kMax) : 0;
  return static_cast<std::int32_t>(std::max(needed, grown));
}

// A new block with no elements; the caller fills it. Alignment of ::operator new covers kArrElementAlignment.
void* allocate(std::int32_t capacity, std::size_t elementSize) {
  if (elementSize == 0 || elementSize > std::numeric_limits<std::uint32_t>::max()) {
    throw std::invalid_argument("Arr element size out of range");
  }
  if (static_cast<std::size_t>(capacity) >
      (std::numeric_limits<std::size_t>::max() - sizeof(ArrHeader)) / elementSize) {
    throw std::bad_array_new_length();
  }
  void* block = ::operator new(sizeof(ArrHeader) + static_cast<std::size_t>(capacity) * elementSize);
  auto* head = new (block) ArrHeader{0, capacity, static_cast<std::uint32_t>(elementSize), 0};
  return head + 1;
}

void release(void* elements) { ::operator delete(&header(elements)); }

// Moves the elements of from into a new block of the given capacity and returns the old block.
void* regrow(void* from, RelocOper relocate, std::int32_t capacity, std::size_t elementSize) {
  void* to = allocate(capacity, elementSize);
  if (from != nullptr) {
    const std::int32_t count = header(from).count;
    relocate(to, from, static_cast<std::uint64_t>(count), false);
    header(to).count = count;
    header(to).flags = header(from).flags;
    release(from);
  }
  return to;
}

}  // namespace

void ArrImpl::reserve(void** elements, RelocOper relocate, std::int32_t count, std::size_t elementSize,
                      std::int32_t growth) {
  if (count <= capacity(*elements)) return;
  const std::int32_t newCapacity = *elements == nullptr ? count : grownCapacity(capacity(*elements), count, growth);
  *elements = regrow(*elements, relocate, newCapacity, elementSize);
}

void* ArrImpl::insert(void** elements, DefaultOper defaultConstruct, ConstructFromOper copyOrMove, RelocOper relocate,
                      const void* value, std::int32_t index, std::int32_t count, std::size_t elementSize,
                      std::int32_t growth) {
  const std::int32_t size = ArrImpl::size(*elements);
  if (index == -1) index = size;
  if (index < 0 || index > size || count < 0) dbgAssertFailed(__LINE__, kHeader);
  if ((value == nullptr ? defaultConstruct == nullptr : copyOrMove == nullptr)) dbgAssertFailed(__LINE__, kHeader);

  const auto construct = [&](void* destination, const void* source) {
    if (source == nullptr) {
      defaultConstruct(destination, static_cast<std::uint64_t>(count));
    } else {
      copyOrMove(destination, source, static_cast<std::uint64_t>(count));
    }
  };
  const std::int64_t needed = std::int64_t{size} + count;

  if (needed > capacity(*elements)) {
    // Construct the new elements in the new block first, while a value that lives in the old one is untouched;
    // only then carry the old elements over around them.
    void* old = *elements;
    void* fresh = allocate(grownCapacity(capacity(old), needed, growth), elementSize);
    try {
      construct(at(fresh, index), value);
    } catch (...) {
      release(fresh);
      throw;
    }
    if (old != nullptr) {
      relocate(fresh, old, static_cast<std::uint64_t>(index), false);
      relocate(at(fresh, index + count), at(old, index), static_cast<std::uint64_t>(size - index), false);
      header(fresh).flags = header(old).flags;
      release(old);
    }
    header(fresh).count = static_cast<std::int32_t>(needed);
    *elements = fresh;
    return at(fresh, index);
  }

  char* gap = at(*elements, index);
  char* tail = at(*elements, size);
  char* const afterGap = at(*elements, index + count);
  relocate(afterGap, gap, static_cast<std::uint64_t>(size - index), false);
  // A value among the elements that just moved up is now count places further on.
  const char* source = static_cast<const char*>(value);
  if (source != nullptr && source >= gap && source < tail) {
    source += afterGap - gap;
  }
  try {
    construct(gap, source);
  } catch (...) {
    relocate(gap, afterGap, static_cast<std::uint64_t>(size - index), false);
    throw;
  }
  header(*elements).count = static_cast<std::int32_t>(needed);
  return gap;
}

void ArrImpl::copy(void** elements, ConstructFromOper copyConstruct, DestroyOper destruct,
                   [[maybe_unused]] RelocOper relocate, const void* source) {
  if (*elements == source) return;
  const std::int32_t count = size(source);
  void* fresh = nullptr;
  if (count > 0) {
    fresh = allocate(count, header(source).elementSize);
    try {
      copyConstruct(fresh, source, static_cast<std::uint64_t>(count));
    } catch (...) {
      release(fresh);
      throw;
    }
    header(fresh).count = count;
  }
  if (*elements != nullptr) destroy(elements, destruct);
  *elements = fresh;
}

void* ArrImpl::end(const void* elements) noexcept {
  if (elements == nullptr) return nullptr;
  return at(const_cast<void*>(elements), header(elements).count);
}

bool ArrImpl::relocatable(const void* elements) noexcept {
  return elements == nullptr || (header(elements).flags & kPinned) == 0;
}

void ArrImpl::setPinned(void* elements, bool pinned) noexcept {
  if (elements == nullptr) return;
  header(elements).flags = pinned ? (header(elements).flags | kPinned) : (header(elements).flags & ~kPinned);
}

void ArrImpl::destroy(void** elements, DestroyOper destruct) noexcept {
  if (*elements == nullptr) return;
  destruct(static_cast<std::uint64_t>(header(*elements).count), *elements);
  release(*elements);
  *elements = nullptr;
}

void ArrImpl::remove(void** elements, DestroyOper destruct, RelocOper relocate, std::int32_t index,
                     std::int32_t count) {
  const std::int32_t size = ArrImpl::size(*elements);
  if (count == 0) return;
  // Checked in 64 bits before anything is computed from it: count may be anything a caller passed.
  const std::int64_t first = index == -1 ? std::int64_t{size} - count : std::int64_t{index};
  if (count < 0 || first < 0 || first + count > size) dbgAssertFailed(__LINE__, kHeader);
  index = static_cast<std::int32_t>(first);
  destruct(static_cast<std::uint64_t>(count), at(*elements, index));
  relocate(at(*elements, index), at(*elements, index + count), static_cast<std::uint64_t>(size - index - count), false);
  header(*elements).count = size - count;
}

}  // namespace Norvale::Tessary::Native
