// Sets up and reads back the preview: the families in the list, and the box's paragraphs, each with the face
// and height of its first character.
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

// Up to `count` different installed families with Latin names, in enumeration order.
std::vector<std::string> InstalledLatinFamilies(std::size_t count);
// The font list holds exactly these names, every one checked.
void ShowInList(const std::vector<std::string>& names);
