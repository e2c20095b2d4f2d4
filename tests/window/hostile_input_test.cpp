// Long and hostile texts pasted into the real controls: the window keeps working and renders what it should.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/globals.h"
#include "app/ui/main_window.h"
#include "platform/check_list.h"
#include "tests/window/driver.h"

namespace {

// Replaces the control's whole content by way of the clipboard, as a user would with Ctrl+V. The
// size + 1 takes the terminating NUL along, which CF_UNICODETEXT requires.
void PasteInto(HWND control, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
    // The system owns the block from here on, so it is not freed.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    SetFocus(control);
    SendMessageW(control, EM_SETSEL, 0, -1);
    PressKey('V', kCtrl);
}

class HostileInput : public testing::Test {
protected:
    // Leaves a single checked font in the list, so every preview is one line that begins with
    // "Arial：".
    void SetUp() override {
        ListClear(选择列表框_字体);
        ListSetChecked(选择列表框_字体, ListAddItem(选择列表框_字体, "Arial", 1), true);
    }
    // The preview box's text after a click on 预览.
    std::wstring Preview() {
        ClickCentre(ControlHandle(按钮_预览));
        return WindowText(ControlHandle(超级编辑框1));
    }
    // Closes the window, so it has to be a test's last step.
    void ExpectStillResponsive() {
        PressKey(VK_TAB);
        EXPECT_EQ(组合框1, FocusedControl()) << "Tab from the preview box still moves on";
        PressKey(VK_ESCAPE);
        EXPECT_EQ(nullptr, MainWindowHandle()) << "Esc still closes the window";
    }

    MainWindowSession session_;
};

} // namespace

TEST_F(HostileInput, AMegabyteSampleReachesThePreviewWhole) {
    // 1,048,576 characters, and every 64th is a double-byte one, 16,384 in all, so byte and
    // character counts differ.
    std::wstring sample(1 << 20, L'a');
    for (std::size_t i = 0; i < sample.size(); i += 64)
        sample[i] = L'字';
    PasteInto(ControlHandle(编辑框_输入文本), sample);
    // Makes sure that the input box itself took the whole text before the preview is judged.
    ASSERT_EQ(sample.size(), WindowText(ControlHandle(编辑框_输入文本)).size());
    EXPECT_EQ(L"Arial：" + sample + L"\r\n", Preview());
    ExpectStillResponsive();
}

TEST_F(HostileInput, DeeplyNestedBracesVanish) {
    // The first 200,000 braces pair up around the x. The one after them closes nothing, so the y
    // behind it is lost.
    PasteInto(ControlHandle(编辑框_输入文本), std::wstring(100000, L'{') + L"x" + std::wstring(100000, L'}') + L"}y");
    EXPECT_EQ(L"Arial：x\r\n", Preview()) << "the unbalanced brace ends the conversion";
    ExpectStillResponsive();
}

TEST_F(HostileInput, AHundredThousandDigitsGiveSizeZero) {
    HWND sizeBox = ControlHandle(组合框1);
    COMBOBOXINFO info = {sizeof info};
    GetComboBoxInfo(sizeBox, &info);
    // The paste goes to the combo box's edit part, which is a window of its own. The number is
    // near 10^100000, while single precision ends at about 3.4 × 10^38.
    PasteInto(info.hwndItem, std::wstring(100000, L'9'));
    EXPECT_EQ(100000u, WindowText(sizeBox).size());
    EXPECT_EQ(0, SampleFormat->sizePoints) << "beyond the single-precision range";
    EXPECT_EQ(L"Arial：请输入文字\r\n", Preview());
    ExpectStillResponsive();
}
