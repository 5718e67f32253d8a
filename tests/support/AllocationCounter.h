// Counts the allocations this thread makes while a scope is open, where the build lets us replace the global
// allocator (not under the sanitizers, which bring their own).
#pragma once

namespace AllocationCounter {

bool available() noexcept;
// Allocations made on this thread since the last call to start().
void start() noexcept;
int count() noexcept;
// Blocks allocated and not freed since the last call to start(), on any thread.
long live() noexcept;

}  // namespace AllocationCounter
