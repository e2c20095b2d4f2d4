// The drop-down combo box. An accepted item (CBN_SELENDOK) is reported before the box has put the item's text
// into its text part, so the item-chosen event waits for a message the box posts itself; an edit (CBN_EDITCHANGE)
// is reported with the new text in place, so the text-edited event fires at once.
#include <windows.h>

#include <algorithm>

#include "platform/controls.h"
#include "platform/win32/control_factory.h"
#include "platform/win32/wide.h"

namespace {

const UINT kItemChosenMessage = WM_APP + 1;

class ComboBox : public Control {
public:
    using Control::Control;

    // Items first, then the current entry, then the stored text, in that order: the text part ends up showing
    // the stored text although the entry is selected in the list.
    void ApplyStoredValues() override {
        const ControlSettings& s = Description().settings;
        for (int i = 0; i < s.itemCount; ++i)
            SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(s.items[i]).c_str()));
        if (s.itemHeightExtraPx != 0) {
            LRESULT itemHeight = SendMessageW(hwnd_, CB_GETITEMHEIGHT, 0, 0);
            SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, itemHeight + s.itemHeightExtraPx);
        }
        SendMessageW(hwnd_, CB_LIMITTEXT, 0, 0); // no limit of our own: the system's largest
        SetCurrent(s.currentEntry);
        SetWindowTextW(hwnd_, Widen(Description().text).c_str());
    }

    void SetCurrent(int entry) {
        int count = static_cast<int>(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0));
        if (entry > count - 1)
            entry = count - 1;
        if (entry < -1)
            entry = -1;
        SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    }

    void OnCommand(WORD notification) override {
        if (notification == CBN_SELENDOK)
            PostMessageW(hwnd_, kItemChosenMessage, 0, 0);
        else if (notification == CBN_EDITCHANGE)
            Fire(EventKind::TextEdited);
    }

    bool OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) override {
        if (message != kItemChosenMessage)
            return false;
        Fire(EventKind::ItemChosen);
        result = 0;
        return true;
    }

protected:
    const wchar_t* ClassName() const override { return L"COMBOBOX"; }
    DWORD Style() const override {
        return CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | (Description().tabStop ? WS_TABSTOP : 0);
    }
    // A drop-down box is given at least this height, its list included.
    int CreationHeight() const override { return std::max(Description().height, Description().settings.droppedHeightPx); }
};

} // namespace

std::unique_ptr<Control> MakeComboBox(Window& window, const ControlDescription& description) {
    return std::make_unique<ComboBox>(window, description);
}

Text GetText(const char* control) { return RequireControl(control).Content(); }

void SetCurrentEntry(const char* control, int entry) {
    static_cast<ComboBox&>(RequireControl(control, ControlKind::ComboBox)).SetCurrent(entry);
}
