// Font enumeration of the application interface library.
#pragma once

#include "platform/value.h"

// The face names of all installed font families, in the reverse of the system's report order, a name equal to
// the one reported just after it removed.
TextArray EnumerateFontNames();
