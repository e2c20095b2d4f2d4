// The library raises a run-time error only when memory runs out or an array position is wrong; under the fuzzer
// either is a finding, so it ends the run where libFuzzer records the input.
#include <cstdio>
#include <cstdlib>

#include "platform/runtime_error.h"

void RaiseRuntimeError(int code, const char* message) {
    std::fprintf(stderr, "run-time error %d: %s\n", code, message ? message : "");
    std::abort();
}
