/*
 * Keeps the number of live blocks and a single armed failure; arming again replaces the earlier
 * one, and a failure that fires disarms itself.
 */
#include "platform/value_accounting.h"

namespace {
long gOutstanding = 0;
bool gFailArmed = false;
std::size_t gFailSizeBytes = 0;
int gFailSkip = 0;
} // namespace

namespace ValueAccounting {

long Outstanding() { return gOutstanding; }

void FailAllocation(std::size_t sizeBytes, int skip) {
    gFailArmed = true;
    gFailSizeBytes = sizeBytes;
    gFailSkip = skip;
}

bool ShouldFail(std::size_t sizeBytes) {
    if (!gFailArmed || sizeBytes != gFailSizeBytes)
        return false;
    // With a skip of 2, two requests of this size pass and the third fails.
    if (gFailSkip-- > 0)
        return false;
    gFailArmed = false;
    return true;
}

void Allocated() { ++gOutstanding; }
void Released() { --gOutstanding; }

} // namespace ValueAccounting
