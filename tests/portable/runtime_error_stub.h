/*
 * Carries the code and message of a run-time error to the test.
 */
#pragma once

#include <string>

struct RuntimeErrorRaised {
    int code;
    std::string message;
};
