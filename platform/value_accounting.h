// Counts the blocks AllocateValue hands out and ReleaseValue takes back, so that a test can find every owned
// value accounted for; and lets a test make one allocation fail, to reach the run-time error exit on purpose.
#pragma once

#include <cstddef>

namespace ValueAccounting {

// Blocks handed out and not yet released.
long Outstanding();
// The next allocation of exactly this many bytes, after `skip` such allocations have succeeded, fails.
void FailAllocation(std::size_t sizeBytes, int skip = 0);

// For the allocator only.
bool ShouldFail(std::size_t sizeBytes);
void Allocated();
void Released();

} // namespace ValueAccounting
