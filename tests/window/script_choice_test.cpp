/*
 * Checks the two radio boxes that choose between double-byte and single-byte font families, and
 * the font list that follows them. FamiliesOfClass works out the expected list from the system's
 * fonts, and ExpectListShows compares it with the real one and looks for unchecked items. The
 * tests click, press keys or hold them, then compare check marks, focus and handler runs. Where
 * the order within one action matters, a MomentRecorder stores what each handler found in
 * gMoments, and the driver's own record is not used until the next session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "platform/check_list.h"
#include "platform/fonts.h"
#include "platform/win32/events.h"
#include "tests/window/driver.h"

namespace {

// The enumerated families of one script class, by the first byte of the name, in enumeration order.
std::vector<std::string> FamiliesOfClass(bool doubleByte) {
    TextArray names = EnumerateFontNames();
    std::vector<std::string> kept;
    for (std::size_t i = 1; i <= names.Count(); ++i) {
        // The cast keeps bytes from 0x80 up positive. The first byte of 宋 in GBK, 0xCB, would be
        // -53 as a signed char and fail the test below.
        auto first = static_cast<unsigned char>(names.At(i).Bytes()[0]);
        // Empty names and names starting with @ belong to neither class.
        bool passes = doubleByte ? first >= 0x80 : first >= 0x01 && first <= 0x7F && first != '@';
        if (passes)
            kept.emplace_back(names.At(i).Bytes());
    }
    return kept;
}

std::vector<std::string> ListedFamilies() {
    std::vector<std::string> items;
    for (int i = 0; i < ListItemCount(选择列表框_字体); ++i)
        items.emplace_back(ListItemText(选择列表框_字体, i).Bytes());
    return items;
}

// Gives list positions counted from zero, in rising order, so a test can name exactly the items it
// expects.
std::vector<int> UncheckedItems() {
    std::vector<int> unchecked;
    for (int i = 0; i < ListItemCount(选择列表框_字体); ++i)
        if (!ListIsChecked(选择列表框_字体, i))
            unchecked.push_back(i);
    return unchecked;
}

// Fonts are enumerated anew at each call. Comparing whole vectors makes the order and repeated
// names count too, not just which families are present.
void ExpectListShows(bool doubleByte, const std::string& context) {
    EXPECT_EQ(FamiliesOfClass(doubleByte), ListedFamilies())
        << context << ": the list should hold the " << (doubleByte ? "double" : "single") << "-byte families";
    EXPECT_EQ(std::vector<int>{}, UncheckedItems()) << context << ": every item should be checked";
}

bool IsChecked(const char* radio) { return SendMessageW(ControlHandle(radio), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Both check marks at once: "中文" or "英文" when exactly that one is checked.
std::string CheckedRadios() {
    std::string checked;
    if (IsChecked(单选框_中文))
        checked += "中文";
    if (IsChecked(单选框_英文))
        checked += "英文";
    // Two check marks at once give both words joined and no check mark gives "none", so either
    // wrong state differs from both expected texts.
    return checked.empty() ? "none" : checked;
}

// Pumping lets the messages that follow a focus change be handled before the test goes on.
void Focus(const char* control) {
    SetFocus(ControlHandle(control));
    PumpUntilIdle();
}

// The check marks and the focus as each handler found them, taken just before it ran.
struct HandlerMoment {
    std::string handler;
    std::string checked;
    std::string focus;
};
// Kept outside the recorder because the observer is a plain function that receives just the
// handler's name. Recorders therefore share it, and only one should live at a time.
std::vector<HandlerMoment> gMoments;

void TakeMoment(const char* handler) { gMoments.push_back({handler, CheckedRadios(), FocusedControl()}); }

// Takes the driver's place as the observer while it lives; the next session puts the driver's back.
class MomentRecorder {
public:
    MomentRecorder() {
        // Moments of an earlier recorder would otherwise count as runs of this one.
        gMoments.clear();
        SetHandlerObserver(TakeMoment);
    }
    ~MomentRecorder() { SetHandlerObserver(nullptr); }
    std::vector<std::string> Runs() const {
        std::vector<std::string> runs;
        for (const HandlerMoment& moment : gMoments)
            runs.push_back(moment.handler);
        return runs;
    }
};

} // namespace

TEST(ScriptChoice, StartsWithTheDoubleByteFamiliesEveryOneChecked) {
    MainWindowSession session;
    EXPECT_EQ(std::vector<std::string>{"OnMainWindowCreated"}, session.OpeningRuns());
    EXPECT_EQ("中文", CheckedRadios());
    ExpectListShows(true, "at start");
    HWND list = ControlHandle(选择列表框_字体);
    // A single-selection list box answers LB_ERR when nothing is selected.
    EXPECT_EQ(LB_ERR, SendMessageW(list, LB_GETCURSEL, 0, 0)) << "no item selected";
    EXPECT_EQ(0, SendMessageW(list, LB_GETTOPINDEX, 0, 0));
}

TEST(ScriptChoice, AClickOnARadioBoxListsItsClass) {
    MainWindowSession session;
    ClickCentre(ControlHandle(单选框_英文));
    EXPECT_EQ(std::vector<std::string>{"OnEnglishClicked"}, TakeHandlerRuns());
    EXPECT_EQ("英文", CheckedRadios());
    EXPECT_EQ(单选框_英文, FocusedControl());
    ExpectListShows(false, "after a click on 英文");

    // A single column holds only so many; the rest is reached through the horizontal scroll bar.
    HWND list = ControlHandle(选择列表框_字体);
    RECT client, item;
    GetClientRect(list, &client);
    bool scrollBar = (GetWindowLongPtrW(list, GWL_STYLE) & WS_HSCROLL) != 0;
    // The client area leaves out a visible scroll bar, so its height is added back to get the room
    // there would be without one.
    int height = client.bottom + (scrollBar ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    auto itemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    int count = ListItemCount(选择列表框_字体);
    // An empty list has no item rectangle. Without this guard the width below would come from a
    // rectangle that was never filled in.
    if (count > 0 && SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)) != LB_ERR) {
        int columns = std::max(1, static_cast<int>(client.right / (item.right - item.left)));
        // With a height of 400, items of 16 and one column, 400 / 16 = 25 items fit, and the 26th
        // calls for the scroll bar. A list that fits is not checked.
        if (count > height / itemHeight * columns)
            EXPECT_TRUE(scrollBar) << count << " items in columns of " << height / itemHeight;
    }

    ClickCentre(ControlHandle(单选框_中文));
    EXPECT_EQ(std::vector<std::string>{"OnChineseClicked"}, TakeHandlerRuns());
    EXPECT_EQ("中文", CheckedRadios());
    EXPECT_EQ(单选框_中文, FocusedControl());
    ExpectListShows(true, "after a click back on 中文");
}

TEST(ScriptChoice, AClickOnTheCheckedRadioBoxChecksEveryFamilyAgain) {
    struct Row {
        const char* radio;
        bool doubleByte;
        const char* handler;
    } rows[] = {{单选框_中文, true, "OnChineseClicked"}, {单选框_英文, false, "OnEnglishClicked"}};
    for (const Row& row : rows) {
        MainWindowSession session;
        std::string context = std::string("a second click on ") + row.radio;
        // A new session starts with 中文 checked, so just the 英文 row needs a click to reach its
        // starting state.
        if (!row.doubleByte)
            ClickCentre(ControlHandle(row.radio));
        TakeHandlerRuns();
        // With fewer than two items the first and the last would be the same one, and the two ways
        // of unchecking would undo each other.
        ASSERT_GE(ListItemCount(选择列表框_字体), 2) << context << ": the system lists too few families for this test";

        // The first item unchecked by a click on its check box, the last (scrolled to) by the space bar.
        HWND list = ControlHandle(选择列表框_字体);
        RECT item;
        SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        // The check box is taken as a square as high as the item, so half that side from the left
        // and top edges is its middle: 8 and 8 for an item 16 high.
        int side = item.bottom - item.top;
        ClickAt(list, item.left + side / 2, item.top + side / 2);
        // The click above gave the list the focus, so End goes to its last item and the space bar
        // then acts on that one.
        PressKey(VK_END);
        PressKey(VK_SPACE);
        int last = ListItemCount(选择列表框_字体) - 1;
        ASSERT_EQ((std::vector<int>{0, last}), UncheckedItems()) << context << ": the user's unchecked items";
        EXPECT_EQ(std::vector<std::string>{}, TakeHandlerRuns()) << context << ": check marks in the list run nothing";

        ClickCentre(ControlHandle(row.radio));
        EXPECT_EQ(std::vector<std::string>{row.handler}, TakeHandlerRuns()) << context;
        EXPECT_EQ(row.doubleByte ? "中文" : "英文", CheckedRadios()) << context << ": the check marks stay";
        ExpectListShows(row.doubleByte, context);
        // The End key had left the last item selected and in view. No selection and a top index of
        // 0 therefore show that the list was set up again, not merely rechecked.
        EXPECT_EQ(LB_ERR, SendMessageW(list, LB_GETCURSEL, 0, 0)) << context << ": the selection goes";
        EXPECT_EQ(0, SendMessageW(list, LB_GETTOPINDEX, 0, 0)) << context;
    }
}

// One row is one key press from a known state, run in its own session. Plain arrow keys and the
// space bar run a radio box's handler, also when it is checked already; arrows with Ctrl, Shift or
// Alt do nothing; Enter runs the preview and leaves the check marks alone.
TEST(ScriptChoice, KeysOnAFocusedRadioBoxFollowTheStateTable) {
    const std::vector<std::string> kNone;
    const std::vector<std::string> kChinese = {"OnChineseClicked"}, kEnglish = {"OnEnglishClicked"};
    const std::vector<std::string> kPreview = {"OnPreviewClicked"};
    struct Row {
        const char* context;
        bool startEnglish; // the state the user starts from: 英文 checked rather than 中文
        const char* focus;
        WORD key;
        unsigned modifiers;
        const char* endChecked;
        // Refers to one of the vectors above, which have to outlive the table.
        const std::vector<std::string>& runs;
        const char* endFocus;
    } rows[] = {
        // Every arrow key goes to the other radio box of the two, also from the unchecked one.
        {"中文 checked, focus on it, Right", false, 单选框_中文, VK_RIGHT, kNoModifier, "英文", kEnglish, 单选框_英文},
        {"中文 checked, focus on 英文, Up", false, 单选框_英文, VK_UP, kNoModifier, "中文", kChinese, 单选框_中文},
        {"英文 checked, focus on it, Left", true, 单选框_英文, VK_LEFT, kNoModifier, "中文", kChinese, 单选框_中文},
        {"英文 checked, focus on 中文, Down", true, 单选框_中文, VK_DOWN, kNoModifier, "英文", kEnglish, 单选框_英文},
        {"中文 checked, space on 英文", false, 单选框_英文, VK_SPACE, kNoModifier, "英文", kEnglish, 单选框_英文},
        {"中文 checked, space on it", false, 单选框_中文, VK_SPACE, kNoModifier, "中文", kChinese, 单选框_中文},
        {"英文 checked, space on 中文", true, 单选框_中文, VK_SPACE, kNoModifier, "中文", kChinese, 单选框_中文},
        {"英文 checked, space on it", true, 单选框_英文, VK_SPACE, kNoModifier, "英文", kEnglish, 单选框_英文},
        {"中文 checked, Ctrl+Right on it", false, 单选框_中文, VK_RIGHT, kCtrl, "中文", kNone, 单选框_中文},
        {"中文 checked, Shift+Down on it", false, 单选框_中文, VK_DOWN, kShift, "中文", kNone, 单选框_中文},
        {"中文 checked, Alt+Left on 英文", false, 单选框_英文, VK_LEFT, kAlt, "中文", kNone, 单选框_英文},
        {"中文 checked, Ctrl+Up on 英文", false, 单选框_英文, VK_UP, kCtrl, "中文", kNone, 单选框_英文},
        {"中文 checked, Enter on it", false, 单选框_中文, VK_RETURN, kNoModifier, "中文", kPreview, 超级编辑框1},
        {"中文 checked, Enter on 英文", false, 单选框_英文, VK_RETURN, kNoModifier, "中文", kPreview, 超级编辑框1},
    };
    for (const Row& row : rows) {
        MainWindowSession session;
        if (row.startEnglish)
            ClickCentre(ControlHandle(单选框_英文));
        Focus(row.focus);
        // Setting the focus alone must not check a radio box. The rows that start on the unchecked
        // one depend on this, so a wrong start ends the test here.
        ASSERT_EQ(row.startEnglish ? "英文" : "中文", CheckedRadios()) << row.context << ": the start";
        ASSERT_EQ(row.focus, FocusedControl()) << row.context << ": the start";
        TakeHandlerRuns();

        // Created after the setup, so it records just what the key causes. As it is declared after
        // the session, it is destroyed first and stops observing before the session ends.
        MomentRecorder recorder;
        PressKey(row.key, row.modifiers);
        EXPECT_EQ(row.runs, recorder.Runs()) << row.context;
        EXPECT_EQ(row.endChecked, CheckedRadios()) << row.context;
        EXPECT_EQ(row.endFocus, FocusedControl()) << row.context;
        ExpectListShows(std::string(row.endChecked) == "中文", row.context);
        // The check marks are in place when the handler runs; the focus moves only after it.
        for (const HandlerMoment& moment : gMoments) {
            // In the first row, Right on 中文 must find 英文 already checked while the focus is still
            // on 中文; the focus is on 英文 only when the key is done. Rows that expect no run have no
            // moments to check here.
            EXPECT_EQ(row.endChecked, moment.checked) << row.context << ": check marks as " << moment.handler << " ran";
            EXPECT_EQ(row.focus, moment.focus) << row.context << ": focus as " << moment.handler << " ran";
        }
    }
}

// A button counts as clicked when the mouse is released over it. The press by itself moves the
// focus but must leave the check marks, the handlers and the list alone.
TEST(ScriptChoice, APressReleasedOutsideTheRadioBoxChangesNothing) {
    MainWindowSession session;
    HWND english = ControlHandle(单选框_英文);
    RECT client;
    GetClientRect(english, &client);
    PressAt(english, client.right / 2, client.bottom / 2);
    EXPECT_EQ(单选框_英文, FocusedControl()) << "the press gives the focus";
    EXPECT_EQ("中文", CheckedRadios()) << "while pressed";
    ReleaseAt(english, client.right + 10, client.bottom / 2); // on the group box, beside the radio box
    EXPECT_EQ(std::vector<std::string>{}, TakeHandlerRuns());
    EXPECT_EQ("中文", CheckedRadios());
    EXPECT_EQ(单选框_英文, FocusedControl());
    ExpectListShows(true, "after the press released outside");
}

TEST(ScriptChoice, TabOntoARadioBoxRunsNothing) {
    for (bool startEnglish : {false, true}) {
        MainWindowSession session;
        if (startEnglish)
            ClickCentre(ControlHandle(单选框_英文));
        const char* checked = startEnglish ? "英文" : "中文";
        // The list comes just before 中文 in the Tab order, so the first Tab below arrives there.
        Focus(选择列表框_字体);
        TakeHandlerRuns();
        // A step starts where the one before it ended, so their order matters. The path goes
        // forward over both radio boxes, back once, forward again into the preview box and back to
        // 英文. Both boxes are stops of their own, whichever is checked.
        struct Step {
            unsigned modifiers;
            const char* focus;
        } steps[] = {{kNoModifier, 单选框_中文}, {kNoModifier, 单选框_英文}, {kShift, 单选框_中文},
                     {kNoModifier, 单选框_英文}, {kNoModifier, 超级编辑框1}, {kShift, 单选框_英文}};
        for (const Step& step : steps) {
            std::string context =
                std::string(checked) + " checked, " + (step.modifiers ? "Shift+Tab" : "Tab") + " onto " + step.focus;
            PressKey(VK_TAB, step.modifiers);
            EXPECT_EQ(step.focus, FocusedControl()) << context;
            EXPECT_EQ(std::vector<std::string>{}, TakeHandlerRuns()) << context;
            EXPECT_EQ(checked, CheckedRadios()) << context;
        }
    }
}

TEST(ScriptChoice, HoldingAnArrowKeyAlternatesAtEveryRepeat) {
    MainWindowSession session;
    Focus(单选框_中文);
    TakeHandlerRuns();
    MomentRecorder recorder;
    // An odd number ends on the other box; after an even number the state would be the same as if
    // no key had arrived.
    const int kRepeats = 3;
    HoldKeyRepeated(VK_RIGHT, kRepeats);
    ASSERT_EQ(static_cast<std::size_t>(kRepeats), gMoments.size()) << "one handler run per key-down";
    for (std::size_t i = 0; i < gMoments.size(); ++i) {
        // Key-downs 1 and 3 (i = 0 and 2) choose 英文, and key-down 2 goes back to 中文. This works
        // because the focus has moved by the time the next repeat arrives, so the same arrow
        // starts from the other box.
        bool english = i % 2 == 0;
        EXPECT_EQ(english ? "OnEnglishClicked" : "OnChineseClicked", gMoments[i].handler) << "key-down " << i + 1;
        EXPECT_EQ(english ? "英文" : "中文", gMoments[i].checked) << "key-down " << i + 1;
    }
    EXPECT_EQ("英文", CheckedRadios());
    EXPECT_EQ(单选框_英文, FocusedControl());
    ExpectListShows(false, "after an odd number of key-downs");
}
