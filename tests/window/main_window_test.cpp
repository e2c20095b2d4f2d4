/*
 * Checks the main window through Win32 calls: its frame and icons, the place, text and style of
 * its controls, and what Tab, Esc and Enter do in it. A test opens a MainWindowSession, gets
 * handles by control name through ControlHandle, and reads the state back with window messages.
 * The keyboard tests send keys with PressKey, then compare FocusedControl and TakeHandlerRuns with
 * what should have happened. They count on TakeHandlerRuns starting afresh after a call, so that a
 * comparison covers just the latest key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "tests/window/driver.h"

namespace {

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

// MapWindowPoints is told to convert two points, which are the rectangle's top left and bottom
// right corners. The result is relative to the direct parent's client area, so the radio boxes are
// measured from their group box and not from the main window.
RECT RectInParent(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

} // namespace

TEST(MainWindow, OpensCentredWithAFixedFrameAndItsIcon) {
    MainWindowSession session;
    HWND window = MainWindowHandle();
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(674, outer.right - outer.left);
    EXPECT_EQ(525, outer.bottom - outer.top);
    // Centring is on the whole primary screen, not on the area left by the taskbar. On a 1920 by
    // 1080 screen the window starts at (1920 - 674) / 2 = 623 and (1080 - 525) / 2 = 277.
    EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - 674) / 2, outer.left);
    EXPECT_EQ((GetSystemMetrics(SM_CYSCREEN) - 525) / 2, outer.top);
    EXPECT_EQ(L"Morvanta", WindowText(window));
    LONG_PTR style = StyleOf(window);
    EXPECT_TRUE(style & WS_SYSMENU);
    // WS_CAPTION is made of two bits, one of which is WS_BORDER, so the whole mask is compared; a
    // plain non-zero test would also pass for a window with just a border.
    EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) << std::hex << style;
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_NE(nullptr, reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)));
    EXPECT_NE(nullptr, reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(window, GetForegroundWindow());
}

TEST(MainWindow, ControlsStandAtTheirPlacesWithTheirTexts) {
    MainWindowSession session;
    struct Row {
        const char* name;
        // Null skips the class check, as for 超级编辑框1.
        const wchar_t* className;
        RECT rect; // in the parent's client area
        const wchar_t* text;
        // Null stands for the main window; otherwise this names the control that must be the
        // direct parent.
        const char* parent;
    } rows[] = {
        {组合框1, L"ComboBox", {482, 12, 536, 0}, L"24", nullptr},
        {标签2, L"Static", {448, 8, 488, 32}, L"大小：", nullptr},
        {超级编辑框1, nullptr, {144, 40, 664, 496}, L"", nullptr},
        {标签1, L"Static", {11, 8, 72, 32}, L"输入文字：", nullptr},
        {单选框_英文, L"Button", {72, 16, 120, 40}, L"英文", 分组框1},
        {单选框_中文, L"Button", {8, 16, 56, 40}, L"中文", 分组框1},
        {分组框1, L"Button", {4, 42, 140, 90}, L"", nullptr},
        {选择列表框_字体, L"ListBox", {3, 96, 142, 496}, L"", nullptr},
        {按钮_预览, L"Button", {561, 4, 641, 36}, L"预览", nullptr},
        {编辑框_输入文本, L"Edit", {72, 8, 440, 32}, L"请输入文字", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HWND control = ControlHandle(row.name);
        // Win32 window class names do not depend on case, so the comparison ignores it.
        if (row.className)
            EXPECT_EQ(0, _wcsicmp(row.className, ClassOf(control).c_str())) << "class " << ClassOf(control).size();
        EXPECT_EQ(row.parent ? ControlHandle(row.parent) : MainWindowHandle(), GetParent(control));
        RECT rect = RectInParent(control);
        EXPECT_EQ(row.rect.left, rect.left);
        EXPECT_EQ(row.rect.top, rect.top);
        EXPECT_EQ(row.rect.right, rect.right);
        if (row.rect.bottom != 0) // a combo box's closed height follows from its font
            EXPECT_EQ(row.rect.bottom, rect.bottom);
        EXPECT_EQ(row.text, WindowText(control));
        EXPECT_TRUE(IsWindowVisible(control));
        EXPECT_TRUE(IsWindowEnabled(control));
    }
    // The size box lies above the label it overlaps.
    HWND above = ControlHandle(组合框1);
    // GW_HWNDNEXT steps downwards in the z-order, so meeting the label on the way from the size
    // box proves that the label is below. The two share the strip from x = 482 to 488.
    bool labelBelow = false;
    for (HWND next = GetWindow(above, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
        labelBelow = labelBelow || next == ControlHandle(标签2);
    EXPECT_TRUE(labelBelow);
}

TEST(MainWindow, ControlsHaveTheirKindsSettings) {
    MainWindowSession session;
    LONG_PTR combo = StyleOf(ControlHandle(组合框1));
    // The low two bits hold one of three combo box kinds as a number, not as separate flags:
    // simple is 1, drop-down is 2 and drop-down list is 3. Testing CBS_DROPDOWN as a flag would
    // also accept 3.
    EXPECT_EQ(CBS_DROPDOWN, combo & 3);
    EXPECT_TRUE(combo & CBS_AUTOHSCROLL);
    EXPECT_EQ(14, SendMessageW(ControlHandle(组合框1), CB_GETCOUNT, 0, 0));
    // The index counts from zero, so 7 is the eighth of the 14 sizes.
    EXPECT_EQ(7, SendMessageW(ControlHandle(组合框1), CB_GETCURSEL, 0, 0));

    HWND preview = ControlHandle(超级编辑框1);
    LONG_PTR rich = StyleOf(preview);
    EXPECT_TRUE(rich & ES_MULTILINE);
    EXPECT_FALSE(rich & (WS_HSCROLL | ES_AUTOHSCROLL | ES_READONLY | ES_NOHIDESEL)) << "word wrap, editable";
    EXPECT_TRUE(GetWindowLongPtrW(preview, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    // A rich edit box stops at 32,767 characters unless its limit is raised, so this value shows
    // that it was.
    EXPECT_EQ(0x7FFFFFFF, SendMessageW(preview, EM_GETLIMITTEXT, 0, 0));

    LONG_PTR list = StyleOf(ControlHandle(选择列表框_字体));
    EXPECT_TRUE(list & LBS_MULTICOLUMN);
    EXPECT_FALSE(list & (LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL));

    // The low four bits of a button's style are a number for its kind, so they are masked out and
    // compared whole.
    EXPECT_EQ(BS_DEFPUSHBUTTON, StyleOf(ControlHandle(按钮_预览)) & 0xF);
    EXPECT_EQ(BS_GROUPBOX, StyleOf(ControlHandle(分组框1)) & 0xF);
    EXPECT_EQ(BST_CHECKED, SendMessageW(ControlHandle(单选框_中文), BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(ControlHandle(单选框_英文), BM_GETCHECK, 0, 0));
    LONG_PTR edit = StyleOf(ControlHandle(编辑框_输入文本));
    EXPECT_FALSE(edit & (ES_MULTILINE | ES_READONLY | ES_PASSWORD | ES_NOHIDESEL));
    EXPECT_TRUE(edit & ES_AUTOHSCROLL);
}

TEST(Keyboard, TabAndShiftTabFollowTheKeyboardOrderAndWrap) {
    MainWindowSession session;
    // The first entry is the control with the opening focus, so an index into this list is also
    // the number of Tab presses from the start.
    const std::vector<std::string> order = {编辑框_输入文本, 按钮_预览, 选择列表框_字体, 单选框_中文,
                                            单选框_英文,     超级编辑框1, 组合框1};
    EXPECT_EQ(编辑框_输入文本, FocusedControl()) << "the first focus";
    // Step 1 expects entry 1, and step 7 expects entry 7 % 7 = 0. This full round leaves the focus
    // where the backward round below has to begin.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        PressKey(VK_TAB);
        EXPECT_EQ(order[step % order.size()], FocusedControl()) << "Tab number " << step;
    }
    // Step 1 expects entry (7 - 1) % 7 = 6, the last one, and step 7 is back at entry 0.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        PressKey(VK_TAB, kShift);
        EXPECT_EQ(order[(order.size() - step) % order.size()], FocusedControl()) << "Shift+Tab number " << step;
    }
    EXPECT_EQ(std::vector<std::string>{}, TakeHandlerRuns()) << "moving the focus runs no handler";
}

TEST(Keyboard, TabInThePreviewBoxMovesOnAndInsertsNothing) {
    MainWindowSession session;
    SetFocus(ControlHandle(超级编辑框1));
    PressKey(VK_TAB);
    EXPECT_EQ(组合框1, FocusedControl());
    EXPECT_EQ(0, GetWindowTextLengthW(ControlHandle(超级编辑框1)));
}

TEST(Keyboard, EscClosesTheWindowFromEveryControl) {
    for (const char* name : {编辑框_输入文本, 按钮_预览, 选择列表框_字体, 单选框_中文, 单选框_英文, 超级编辑框1, 组合框1}) {
        // Esc closes the window, so a new session is needed for the next control.
        MainWindowSession session;
        SetFocus(ControlHandle(name));
        PumpUntilIdle();
        PressKey(VK_ESCAPE);
        EXPECT_EQ(nullptr, MainWindowHandle()) << "Esc in " << name;
    }
}

TEST(Keyboard, EnterClicksThePreviewButtonExceptInThePreviewBox) {
    for (const char* name : {编辑框_输入文本, 按钮_预览, 选择列表框_字体, 单选框_中文, 单选框_英文, 组合框1}) {
        MainWindowSession session;
        SetFocus(ControlHandle(name));
        PumpUntilIdle();
        // Drops the runs recorded so far, so that the comparison below sees those of Enter alone.
        TakeHandlerRuns();
        PressKey(VK_RETURN);
        EXPECT_EQ(std::vector<std::string>{"OnPreviewClicked"}, TakeHandlerRuns()) << "Enter in " << name;
    }
    MainWindowSession session;
    for (unsigned modifiers : {kCtrl, kShift, kAlt}) {
        PressKey(VK_RETURN, modifiers);
        EXPECT_EQ(std::vector<std::string>{}, TakeHandlerRuns()) << "Enter with modifiers " << modifiers;
    }
    HWND preview = ControlHandle(超级编辑框1);
    SetFocus(preview);
    PumpUntilIdle();
    PressKey(VK_RETURN);
    EXPECT_TRUE(TakeHandlerRuns().empty());
    // The box starts empty, so a length of 2 is exactly one line break and no other text.
    EXPECT_EQ(2, GetWindowTextLengthW(preview)) << "a line break, CR LF";
}
