// A long walk of writes (a preview of hundreds of lines, the refill of the font list) has the control's drawing
// held while it runs and painted at the end. None of that may show in what the control ends up with: the lines
// and their formats, the caret, the focus, the view, and the pixels on the screen are those of a short walk.
#include <gtest/gtest.h>

#include <richedit.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "platform/check_list.h"
#include "platform/fonts.h"
#include "tests/window/driver.h"
#include "tests/window/preview_lines.h"

namespace {

// What a user sees of the box or the list when the walk is over, besides its content.
struct EndState {
    std::string focus;
    LONG selectionStart, selectionEnd;
    LONG contentLength; // a paragraph break counted as one
    bool visible;
    bool caretInIt;
    bool endInView; // the position after the last character lies in the client area
};

EndState BoxEndState(HWND box) {
    CHARRANGE selection;
    SendMessageW(box, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    GETTEXTLENGTHEX how = {GTL_NUMCHARS, 1200};
    auto length = static_cast<LONG>(SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how), 0));
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetCurrentThreadId(), &gui);
    POINTL end = {};
    SendMessageW(box, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), selection.cpMax);
    RECT client;
    GetClientRect(box, &client);
    return {FocusedControl(),
            selection.cpMin,
            selection.cpMax,
            length,
            IsWindowVisible(box) && (GetWindowLongPtrW(box, GWL_STYLE) & WS_VISIBLE) != 0,
            gui.hwndCaret == box,
            end.y >= client.top && end.y < client.bottom};
}

// The control's pixels as they are on the screen, the caret left out.
std::vector<COLORREF> Pixels(HWND control) {
    HideCaret(control);
    RECT client;
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    HDC memory = CreateCompatibleDC(dc);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> pixels(static_cast<const COLORREF*>(bits),
                                 static_cast<const COLORREF*>(bits) + client.right * client.bottom);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(control, dc);
    ShowCaret(control);
    return pixels;
}

// Whether the screen shows the control as it now is: its pixels are those it paints afresh.
bool ShowsItsEndState(HWND control) {
    PumpUntilIdle();
    std::vector<COLORREF> shown = Pixels(control);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    PumpUntilIdle();
    return !shown.empty() && shown == Pixels(control);
}

// Installed families with Latin names, each once.
struct Walk {
    EndState end;
    bool painted;
    std::vector<Line> lines;
};

// A preview of the families, as the user asks for it, and what it leaves.
Walk Preview(const std::vector<std::string>& families) {
    ShowInList(families);
    ClickCentre(ControlHandle(按钮_预览));
    HWND box = ControlHandle(超级编辑框1);
    Walk walk;
    walk.end = BoxEndState(box);
    walk.painted = ShowsItsEndState(box);
    walk.lines = BoxLines(box); // moves the selection: last
    return walk;
}

} // namespace

TEST(LongWalk, APreviewOfHundredsOfLinesEndsAsOneOfAFew) {
    MainWindowSession session;
    std::vector<std::string> families = InstalledLatinFamilies(3);
    ASSERT_EQ(3u, families.size()) << "three installed Latin-named families";
    Walk shortWalk = Preview(families);
    ASSERT_EQ(families.size(), shortWalk.lines.size());

    // Long enough for the box to be shown several times while it is written.
    const std::size_t kRounds = 120;
    std::vector<std::string> many;
    for (std::size_t round = 0; round < kRounds; ++round)
        many.insert(many.end(), families.begin(), families.end());
    Walk longWalk = Preview(many);

    ASSERT_EQ(many.size(), longWalk.lines.size());
    for (std::size_t i = 0; i < longWalk.lines.size(); ++i)
        ASSERT_EQ(shortWalk.lines[i % families.size()], longWalk.lines[i]) << "line " << i + 1;

    struct Row {
        const char* context;
        const Walk& walk;
    } rows[] = {{"a short walk", shortWalk}, {"a long walk", longWalk}};
    for (const Row& row : rows) {
        const EndState& end = row.walk.end;
        EXPECT_EQ(超级编辑框1, end.focus) << row.context;
        EXPECT_EQ(end.contentLength, end.selectionStart) << row.context << ": the caret after the last line";
        EXPECT_EQ(end.contentLength, end.selectionEnd) << row.context << ": nothing selected";
        EXPECT_TRUE(end.visible) << row.context << ": the box is shown, its drawing on";
        EXPECT_TRUE(end.caretInIt) << row.context << ": the caret is the box's";
        EXPECT_TRUE(end.endInView) << row.context << ": the view follows the caret to the end";
        EXPECT_TRUE(row.walk.painted) << row.context << ": the screen shows the box as it ends up";
    }
}

// The check-list's items drawn while the hook is in place, each taken only when the list held its final count.
HWND gWatchedList = nullptr;
int gFinalCount = 0;
std::vector<UINT> gDrawnAtFinalCount;

LRESULT CALLBACK RecordDrawnItem(int code, WPARAM wParam, LPARAM lParam) {
    auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(sent->lParam);
        if (item->hwndItem == gWatchedList && SendMessageW(gWatchedList, LB_GETCOUNT, 0, 0) == gFinalCount)
            gDrawnAtFinalCount.push_back(item->itemID);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(LongWalk, ARefilledListIsDrawnAsItEndsUp) {
    MainWindowSession session;
    gWatchedList = ControlHandle(选择列表框_字体);
    struct Row {
        const char* radio;
        bool doubleByte;
        const char* context;
    } rows[] = {{单选框_英文, false, "after a click on 英文"}, {单选框_中文, true, "after a click on 中文"}};
    for (const Row& row : rows) {
        int count = 0;
        TextArray names = EnumerateFontNames();
        for (std::size_t i = 1; i <= names.Count(); ++i) {
            auto first = static_cast<unsigned char>(names.At(i).Bytes()[0]);
            count += row.doubleByte ? first >= 0x80 : first >= 0x01 && first <= 0x7F && first != '@';
        }
        ASSERT_GT(count, 0) << row.context << ": the system lists no family of this class";
        gFinalCount = count;
        gDrawnAtFinalCount.clear();
        HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, RecordDrawnItem, nullptr, GetCurrentThreadId());
        ClickCentre(ControlHandle(row.radio));
        UnhookWindowsHookEx(hook);

        ASSERT_EQ(count, ListItemCount(选择列表框_字体)) << row.context;
        EXPECT_TRUE(IsWindowVisible(gWatchedList)) << row.context;
        EXPECT_EQ(0, SendMessageW(gWatchedList, LB_GETTOPINDEX, 0, 0)) << row.context;
        bool firstDrawn =
            std::find(gDrawnAtFinalCount.begin(), gDrawnAtFinalCount.end(), 0u) != gDrawnAtFinalCount.end();
        EXPECT_TRUE(firstDrawn) << row.context << ": the first item is drawn once the list is complete";
        EXPECT_TRUE(ShowsItsEndState(gWatchedList)) << row.context << ": the screen shows the list as it ends up";
    }
}
