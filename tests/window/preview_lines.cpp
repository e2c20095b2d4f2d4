/*
 * Reads a rich edit box back as paragraphs with their face and height, and fills the font list
 * with chosen families. BoxLines splits the window text at CR LF and asks the box for the format
 * of a selection, so reading moves the user's selection.
 */
#include "tests/window/preview_lines.h"

#include <richedit.h>

#include <algorithm>

#include "app/ui/main_window.h"
#include "platform/check_list.h"
#include "platform/fonts.h"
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
        // Selects the paragraph's first character; in an empty paragraph this is its break.
        CHARRANGE range = {position, position + 1};
        SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        CHARFORMATW format = {};
        format.cbSize = sizeof format;
        SendMessageW(box, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        lines.push_back({text.substr(start, at - start), format.szFaceName, format.yHeight});
        // The two counters drift apart by one per paragraph: after "ab" and its break, start is 4
        // but position is 3.
        position += static_cast<LONG>(at - start) + 1;
    }
    return lines;
}

std::vector<std::string> InstalledLatinFamilies(std::size_t count) {
    std::vector<std::string> names;
    TextArray all = EnumerateFontNames();
    for (std::size_t i = 1; i <= all.Count() && names.size() < count; ++i) {
        std::string name = all.At(i).Bytes();
        // With a signed char, the first byte of a double-byte name is negative, so this test drops
        // such names as well as empty ones. A leading @ marks the vertical variant of a font.
        if (name[0] > 0 && name[0] != '@' && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

void ShowInList(const std::vector<std::string>& names) {
    ListClear(选择列表框_字体);
    for (std::size_t i = 0; i < names.size(); ++i)
        ListSetChecked(选择列表框_字体, ListAddItem(选择列表框_字体, names[i].c_str(), static_cast<int>(i + 1)), true);
}
