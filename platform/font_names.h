// The font name list made from the system's font family reports.
#pragma once

#include "platform/value.h"

// Walks the reports from the last to the first, drops a name byte-identical to the one walked just before it,
// and returns the names that stayed in walk order, counted from 1.
TextArray CollapseAndReverse(const TextArray& reports);
