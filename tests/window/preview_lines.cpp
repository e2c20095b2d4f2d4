#include "tests/window/preview_lines.h"

#include <richedit.h>

#include "tests/window/driver.h"

bool operator==(const Line& a, const Line& b) {
    return a.text == b.text && a.face == b.face && a.heightTwips == b.heightTwips;
}

std::ostream& operator<<(std::ostream& out, const Line& line) {
    std::string text(line.text.begin(), line.text.end()), face(line.face.begin(), line.face.end());
    return out << "{\"" << text << "\" in \"" << face << "\" " << line.heightTwips << "}";
}

std::vector<Line> BoxLines(HWND box) {
    std::wstring text = WindowText(box);
    std::vector<Line> lines;
    LONG position = 0; // the box counts a paragraph break as one
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(L"\r\n", start)) != std::wstring::npos; start = at + 2) {
        CHARRANGE range = {position, position + 1};
        SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        CHARFORMATW format = {};
        format.cbSize = sizeof format;
        SendMessageW(box, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        lines.push_back({text.substr(start, at - start), format.szFaceName, format.yHeight});
        position += static_cast<LONG>(at - start) + 1;
    }
    return lines;
}
