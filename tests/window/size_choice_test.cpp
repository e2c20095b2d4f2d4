/*
 * Drives the size combo box of the main window with simulated clicks and keys, then checks three
 * results together: the text in the box, the handlers that ran, and the size stored in
 * SampleFormat. The helpers find the parts of the box through GetComboBoxInfo, so clicks land by
 * its reported rectangles rather than fixed positions. Each check of handler runs depends on
 * earlier runs having been taken first, since TakeHandlerRuns hands over what has gathered since
 * the last call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "app/ui/main_window.h"
#include "tests/window/driver.h"

namespace {

HWND SizeBox() { return ControlHandle(组合框1); }

COMBOBOXINFO SizeBoxInfo() {
    COMBOBOXINFO info = {};
    // GetComboBoxInfo fails unless cbSize holds the structure's size before the call.
    info.cbSize = sizeof info;
    GetComboBoxInfo(SizeBox(), &info);
    return info;
}

bool Dropped() { return SendMessageW(SizeBox(), CB_GETDROPPEDSTATE, 0, 0) != 0; }

int SampleSize() { return SampleFormat->sizePoints; }

void ClickInTextPart() {
    RECT text = SizeBoxInfo().rcItem;
    ClickAt(SizeBox(), text.left + 4, (text.top + text.bottom) / 2);
}

// Selects from the start to the end of the text and deletes it in one stroke, so a filled box
// reports a single edit however long its text was.
void EmptyTextPart() {
    ClickInTextPart();
    PressKey(VK_HOME);
    PressKey(VK_END, kShift);
    PressKey(VK_DELETE);
}

enum class Opening { kDropButton, kF4, kAltDown };

void OpenList(Opening how) {
    if (how == Opening::kDropButton) {
        RECT button = SizeBoxInfo().rcButton;
        ClickAt(SizeBox(), (button.left + button.right) / 2, (button.top + button.bottom) / 2);
    } else {
        ClickInTextPart();
        // Drops whatever the focusing click recorded, so that a caller's next check covers only
        // the key that opens the list.
        TakeHandlerRuns();
        if (how == Opening::kF4)
            PressKey(VK_F4);
        else
            PressKey(VK_DOWN, kAlt);
    }
    // The outcome of the wait is not passed on, so callers assert Dropped() themselves before they
    // use the list.
    PumpUntil(Dropped, 1000);
}

} // namespace

TEST(SizeChoice, StartsAtTwentyFourWithNoSizeHandlerRun) {
    MainWindowSession session;
    EXPECT_EQ(L"24", WindowText(SizeBox()));
    // The index counts from zero, so 24 is the eighth item.
    EXPECT_EQ(7, SendMessageW(SizeBox(), CB_GETCURSEL, 0, 0));
    EXPECT_EQ(24, SampleSize());
    EXPECT_EQ(std::vector<std::string>{"OnMainWindowCreated"}, session.OpeningRuns());
    EXPECT_EQ(编辑框_输入文本, FocusedControl());
}

// The handler reads the box's text, so the size it stores shows that the text was in place when it ran.
TEST(SizeChoice, AClickOnAnItemOfTheOpenListChoosesIt) {
    struct Row {
        const char* context;
        Opening how;
    } rows[] = {{"opened by the drop button", Opening::kDropButton},
                {"opened by F4", Opening::kF4},
                {"opened by Alt+Down", Opening::kAltDown}};
    for (const Row& row : rows) {
        // A fresh session for each row puts the selection back to 24; otherwise 36 would already
        // be chosen from the second row on.
        MainWindowSession session;
        OpenList(row.how);
        ASSERT_TRUE(Dropped()) << row.context;
        EXPECT_EQ(std::vector<std::string>{}, TakeHandlerRuns()) << row.context << ": opening runs nothing";

        HWND list = SizeBoxInfo().hwndList;
        // A start of -1 searches the whole list from the top. A missing item gives CB_ERR, which
        // is -1 and stops the test at the next assertion.
        auto index = static_cast<int>(
            SendMessageW(SizeBox(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"36")));
        ASSERT_EQ(11, index) << row.context;
        RECT item, client;
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        GetClientRect(list, &client);
        // The item's rectangle is in the list's client coordinates, and an item scrolled out of
        // view lies outside the client area, where the click below would miss it.
        ASSERT_TRUE(item.top >= 0 && item.bottom <= client.bottom)
            << row.context << ": item 36 is not in view, top " << item.top << " of " << client.bottom;
        ClickAt(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
        PumpUntilIdle();

        EXPECT_FALSE(Dropped()) << row.context;
        EXPECT_EQ(std::vector<std::string>{"OnSizeItemChosen"}, TakeHandlerRuns()) << row.context;
        EXPECT_EQ(L"36", WindowText(SizeBox())) << row.context;
        EXPECT_EQ(11, SendMessageW(SizeBox(), CB_GETCURSEL, 0, 0)) << row.context;
        EXPECT_EQ(36, SampleSize()) << row.context;
    }
}

TEST(SizeChoice, EveryKeyTypedIntoTheTextPartSetsTheSize) {
    MainWindowSession session;
    EmptyTextPart();
    EXPECT_EQ(L"", WindowText(SizeBox()));
    EXPECT_EQ(std::vector<std::string>{"OnSizeTextEdited"}, TakeHandlerRuns()) << "emptying the text part";
    EXPECT_EQ(0, SampleSize()) << "the emptied text part";

    TypeText(L"1");
    EXPECT_EQ(std::vector<std::string>{"OnSizeTextEdited"}, TakeHandlerRuns()) << "the first key";
    EXPECT_EQ(1, SampleSize()) << "after the first key";
    TypeText(L"4");
    EXPECT_EQ(std::vector<std::string>{"OnSizeTextEdited"}, TakeHandlerRuns()) << "the second key";
    EXPECT_EQ(14, SampleSize()) << "after the second key";
    EXPECT_EQ(L"14", WindowText(SizeBox()));
}

TEST(SizeChoice, ClosingTheListByAClickOutsideKeepsTheSize) {
    MainWindowSession session;
    OpenList(Opening::kDropButton);
    ASSERT_TRUE(Dropped());
    ClickAt(MainWindowHandle(), 650, 20); // the window's empty area, right of the preview button
    PumpUntilIdle();
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(std::vector<std::string>{}, TakeHandlerRuns());
    EXPECT_EQ(L"24", WindowText(SizeBox()));
    EXPECT_EQ(24, SampleSize());
}

TEST(SizeChoice, TypedTextsGiveTheirSize) {
    struct Row {
        const wchar_t* typed;
        int size;
        const char* context;
    } rows[] = {
        {L"abc", 0, "no number"},
        {L"12.7", 12, "the fraction is cut off"},
        {L"-5", -5, "a negative size is kept"},
        {L"\uFF12\uFF14", 24, "full-width digits, typed as Unicode"},
        {L"\u4E00", 0, "a Chinese numeral holds no number"},
        {L"1e3", 1000, "an exponent"},
    };
    MainWindowSession session;
    for (const Row& row : rows) {
        // All rows share one session, so the text left by the row before must go first; the edit
        // this causes is then taken out of the count.
        EmptyTextPart();
        TakeHandlerRuns();
        TypeText(row.typed);
        std::wstring typed = row.typed;
        EXPECT_EQ(typed, WindowText(SizeBox())) << row.context << ": the box shows the whole text";
        // The length stands for the number of keys because every character here is one UTF-16
        // unit: "12.7" expects four runs, "-5" two. A character that needs a surrogate pair would
        // count as two.
        EXPECT_EQ(std::vector<std::string>(typed.size(), "OnSizeTextEdited"), TakeHandlerRuns())
            << row.context << ": one run per key";
        EXPECT_EQ(row.size, SampleSize()) << row.context;
    }
}
