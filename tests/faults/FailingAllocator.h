// A global allocator that can fail one chosen allocation of the calling thread, and a harness that fails each
// allocation of an operation in turn.
//
//   FailingAllocator::failAt(3);    // the third allocation from here on, on this thread, fails
//   ...
//   FailingAllocator::disarm();     // whether it fired: FailingAllocator::fired()
//
// Every form of the global operator new is replaced: the throwing ones raise std::bad_alloc, the nothrow ones
// return null. Other threads (the finalizer, the hospice's drain) are never failed, so a run is repeatable.
#pragma once

#include <cstddef>

namespace FailingAllocator {

void failAt(std::size_t n) noexcept;
void disarm() noexcept;
bool fired() noexcept;

}  // namespace FailingAllocator
