// Reads the preview box back: its paragraphs, each with the face and height of its first character.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

struct Line {
    std::wstring text; // without its paragraph break
    std::wstring face;
    LONG heightTwips;
};

bool operator==(const Line& a, const Line& b);
std::ostream& operator<<(std::ostream& out, const Line& line);

// The empty paragraph after the last line break is not listed.
std::vector<Line> BoxLines(HWND box);
