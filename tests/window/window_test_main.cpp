// The window tests run inside the platform as the program does: started, descriptions loaded, globals live.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "platform/runtime.h"
#include "platform/win32/startup.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    PlatformBegin();
    CompleteStartup();
    InitGlobals();
    int result = RUN_ALL_TESTS();
    FreeGlobals();
    PlatformEnd();
    return result;
}
