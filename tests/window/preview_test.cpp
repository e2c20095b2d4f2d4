/*
 * Runs the preview as a user would and checks the lines it writes into the rich edit box. The
 * Preview fixture opens a session and replaces the font list with three installed families, all
 * checked. A test then clicks or types, reads the box with PreviewLines and compares the result
 * with lines built by LineOf. Sizes are in twips, twentieths of a point.
 */
#include <gtest/gtest.h>

#include <richedit.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "app/ui/main_window.h"
#include "platform/check_list.h"
#include "platform/fonts.h"
#include "tests/window/driver.h"
#include "tests/window/preview_lines.h"

namespace {

std::wstring Wide(const char* gbk) {
    // A length of -1 makes the count include the closing zero, which the resize below takes off
    // again. This first call just measures.
    int count = MultiByteToWideChar(936, 0, gbk, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(936, 0, gbk, -1, wide.data(), count);
    wide.resize(static_cast<std::size_t>(count - 1));
    return wide;
}

// The preview box's lines; it ends with an empty paragraph after them.
std::vector<Line> PreviewLines() {
    HWND box = ControlHandle(超级编辑框1);
    std::wstring text = WindowText(box);
    // BoxLines leaves out whatever follows the last break, so text without a closing break would
    // go unnoticed if it were not checked here.
    EXPECT_TRUE(text.empty() || text.ends_with(L"\r\n")) << "the box ends with an empty paragraph";
    return BoxLines(box);
}

void ClickPreview() { ClickCentre(ControlHandle(按钮_预览)); }

void EmptyInputBox() {
    HWND input = ControlHandle(编辑框_输入文本);
    SetFocus(input);
    // From 0 to -1 selects the whole text, so one Delete empties the box.
    SendMessageW(input, EM_SETSEL, 0, -1);
    PressKey(VK_DELETE);
}

class Preview : public testing::Test {
protected:
    void SetUp() override {
        families_ = InstalledLatinFamilies(3);
        // A fatal failure in SetUp keeps the test body from running, so LineOf can index families
        // 0 to 2.
        ASSERT_EQ(3u, families_.size()) << "three installed Latin-named families";
        ShowInList(families_);
    }
    // The expected line is the family name, a full-width colon and the sample, all in that
    // family's face. The default height of 480 twips is 24 points times 20.
    Line LineOf(std::size_t family, const std::wstring& sample = L"请输入文字", LONG heightTwips = 480) const {
        return {Wide(families_[family].c_str()) + L"：" + sample, Wide(families_[family].c_str()), heightTwips};
    }

    // Built together with the fixture and so before SetUp, which needs the open window to fill the
    // list.
    MainWindowSession session_;
    std::vector<std::string> families_;
};

} // namespace

TEST_F(Preview, WritesOneLinePerCheckedFamilyInItsFaceAtTheChosenSize) {
    ClickPreview();
    EXPECT_EQ((std::vector<Line>{LineOf(0), LineOf(1), LineOf(2)}), PreviewLines());
    EXPECT_EQ(超级编辑框1, FocusedControl());
    EXPECT_EQ(std::vector<std::string>{"OnPreviewClicked"}, TakeHandlerRuns());
}

TEST_F(Preview, LeavesOutUncheckedFamiliesAndRendersATwiceListedOneTwice) {
    // The user unchecks the second item with a click on its check box.
    HWND list = ControlHandle(选择列表框_字体);
    RECT item;
    SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    // Four pixels in from the item's left edge is on its check box.
    ClickAt(list, item.left + 4, (item.top + item.bottom) / 2);
    ASSERT_FALSE(ListIsChecked(选择列表框_字体, 1));
    ClickPreview();
    EXPECT_EQ((std::vector<Line>{LineOf(0), LineOf(2)}), PreviewLines());

    // Family 3 now has the same name as family 0, so LineOf(3) equals LineOf(0): repeated names
    // are not merged.
    families_.push_back(families_[0]);
    ShowInList(families_);
    ClickPreview();
    EXPECT_EQ((std::vector<Line>{LineOf(0), LineOf(1), LineOf(2), LineOf(3)}), PreviewLines());
}

TEST_F(Preview, ASecondRequestReplacesTheFirstAndWhatTheUserTyped) {
    ClickPreview();
    std::vector<Line> first = PreviewLines();
    // The preview left the focus in its box, so the typed text lands there.
    TypeText(L"typed");
    ClickPreview();
    EXPECT_EQ(first, PreviewLines());
}

TEST_F(Preview, AnEmptySampleIsRefusedWithAMessageAndChangesNothing) {
    ClickPreview();
    HWND box = ControlHandle(超级编辑框1);
    TypeText(L"kept");
    std::wstring before = WindowText(box);
    EmptyInputBox();
    // Has to exist before the key is sent, because a message box is modal and holds up its caller
    // until it is closed.
    MessageBoxCloser closer(L"信息：");
    PressKey(VK_RETURN);
    EXPECT_EQ(L"请输入内容！", closer.Text());
    PumpUntilIdle();
    EXPECT_EQ(before, WindowText(box));
    EXPECT_EQ(编辑框_输入文本, FocusedControl()) << "the focus comes back to where it was";
    EXPECT_TRUE(SampleText.IsAbsent());
}

TEST_F(Preview, EnterInTheInputBoxPreviewsAndASecondEnterBreaksTheLine) {
    PressKey(VK_RETURN);
    EXPECT_EQ(3u, PreviewLines().size());
    EXPECT_EQ(超级编辑框1, FocusedControl());
    TakeHandlerRuns();
    PressKey(VK_RETURN);
    EXPECT_EQ(std::vector<std::string>{}, TakeHandlerRuns());
    EXPECT_EQ(4u, PreviewLines().size()) << "a line break at the end of the box";
}

TEST_F(Preview, TheSampleIsReadAsRtf) {
    EmptyInputBox();
    TypeText(L"a\\par b");
    ClickPreview();
    std::vector<Line> lines = PreviewLines();
    ASSERT_EQ(6u, lines.size());
    for (std::size_t family = 0; family < 3; ++family) {
        SCOPED_TRACE(families_[family]);
        EXPECT_EQ(LineOf(family, L"a"), lines[2 * family]);
        EXPECT_EQ((Line{L"b", Wide(families_[family].c_str()), 480}), lines[2 * family + 1]);
    }
    EmptyInputBox();
    // \b just switches bold on and adds no text, so what remains is the name and the colon.
    TypeText(L"\\b");
    ClickPreview();
    EXPECT_EQ((std::vector<Line>{LineOf(0, L""), LineOf(1, L""), LineOf(2, L"")}), PreviewLines())
        << "a sample that converts to nothing still runs";
}

TEST_F(Preview, LinesKeepTheirSizeUntilTheNextRequest) {
    ClickPreview();
    HWND sizeBox = ControlHandle(组合框1);
    SetFocus(sizeBox);
    // Selects the whole edit field so that typing replaces the old size. 12 points then give 12 *
    // 20 = 240 twips.
    SendMessageW(sizeBox, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    TypeText(L"12");
    EXPECT_EQ((std::vector<Line>{LineOf(0), LineOf(1), LineOf(2)}), PreviewLines());
    ClickPreview();
    EXPECT_EQ((std::vector<Line>{LineOf(0, L"请输入文字", 240), LineOf(1, L"请输入文字", 240),
                                 LineOf(2, L"请输入文字", 240)}),
              PreviewLines());
}

TEST_F(Preview, NoCheckedFamilyLeavesTheBoxEmptyWithTheFocus) {
    // Fills the box first, so that finding it empty later proves it was cleared.
    ClickPreview();
    for (int i = 0; i < 3; ++i)
        ListSetChecked(选择列表框_字体, i, false);
    ClickPreview();
    EXPECT_EQ(L"", WindowText(ControlHandle(超级编辑框1)));
    EXPECT_EQ(超级编辑框1, FocusedControl());
}

TEST(PreviewAfterScriptSwitch, RendersEveryFamilyOfTheNewList) {
    MainWindowSession session;
    ClickCentre(ControlHandle(单选框_英文));
    EXPECT_EQ(BST_CHECKED, SendMessageW(ControlHandle(单选框_英文), BM_GETCHECK, 0, 0));
    EXPECT_EQ(单选框_英文, FocusedControl());
    ASSERT_EQ(std::vector<std::string>{"OnEnglishClicked"}, TakeHandlerRuns());
    ClickCentre(ControlHandle(按钮_预览));
    EXPECT_EQ(std::vector<std::string>{"OnPreviewClicked"}, TakeHandlerRuns());
    // One line per list item also shows that the new list came with its items checked, as
    // unchecked ones are left out of the preview.
    EXPECT_EQ(static_cast<std::size_t>(ListItemCount(选择列表框_字体)), PreviewLines().size());
}
