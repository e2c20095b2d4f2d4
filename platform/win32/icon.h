#pragma once

#include <windows.h>

// The program file's icon group, shrunk to the given size with filtering; null when it cannot be loaded.
HICON LoadScaledIcon(const wchar_t* resource, int width, int height);
