// A radio box checks itself and unchecks the others of its group (the radio boxes of the same parent) when it is
// clicked, then fires its clicked event. The system button also reports a click when an unchecked radio button
// receives the focus; that one is no click of the user's and fires nothing.
#include "platform/win32/radio_box.h"

#include "platform/win32/control_factory.h"

namespace {

class RadioBox : public Control {
public:
    using Control::Control;

    void ApplyStoredValues() override {
        SendMessageW(hwnd_, BM_SETCHECK, Description().settings.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message != WM_SETFOCUS && message != WM_KILLFOCUS)
            return false;
        bool outer = changingFocus_;
        changingFocus_ = true;
        result = CallSystemProcedure(message, wParam, lParam);
        changingFocus_ = outer;
        return true;
    }

    void OnCommand(WORD notification) override {
        if (notification != BN_CLICKED || changingFocus_)
            return;
        CheckOnly();
        Fire(EventKind::Clicked);
    }

    // Unchecks every radio box of the group, then checks this one.
    void CheckOnly() {
        for (RadioBox* member : Group())
            if (member != this)
                SendMessageW(member->hwnd_, BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessageW(hwnd_, BM_SETCHECK, BST_CHECKED, 0);
    }

    // The group's radio boxes that count for the arrow keys, in stored order.
    std::vector<RadioBox*> Group() {
        std::vector<RadioBox*> group;
        for (const std::unique_ptr<Control>& control : Owner().Controls()) {
            if (control->Kind() != ControlKind::RadioBox || GetParent(control->Handle()) != GetParent(hwnd_))
                continue;
            HWND hwnd = control->Handle();
            if (control.get() == this ||
                (control->Description().tabStop && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)))
                group.push_back(static_cast<RadioBox*>(control.get()));
        }
        return group;
    }

protected:
    const wchar_t* ClassName() const override { return L"BUTTON"; }
    DWORD Style() const override {
        return BS_RADIOBUTTON | BS_LEFT | BS_VCENTER | (Description().tabStop ? WS_TABSTOP : 0);
    }

private:
    bool changingFocus_ = false;
};

} // namespace

std::unique_ptr<Control> MakeRadioBox(Window& window, const ControlDescription& description) {
    return std::make_unique<RadioBox>(window, description);
}

void MoveRadioCheck(Control& focused, int step) {
    auto& radio = static_cast<RadioBox&>(focused);
    std::vector<RadioBox*> group = radio.Group();
    auto count = static_cast<int>(group.size());
    int at = 0;
    while (group[static_cast<std::size_t>(at)] != &radio)
        ++at;
    RadioBox* target = group[static_cast<std::size_t>((at + step + count) % count)];
    if (target == &radio)
        return;
    target->CheckOnly();
    HWND targetHandle = target->Handle();
    target->Fire(EventKind::Clicked);
    if (IsWindow(targetHandle))
        SetFocus(targetHandle);
}
