// The portable tests run without a window system: a run-time error becomes an exception they can expect.
#include "tests/portable/runtime_error_stub.h"

#include <cstring>

#include "platform/runtime_error.h"

void RaiseRuntimeError(int code, const char* message) { throw RuntimeErrorRaised{code, message ? message : ""}; }
