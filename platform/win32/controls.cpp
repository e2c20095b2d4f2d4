// The plain controls (label, group box, edit box, button) and the commands common to all controls.
#include <windows.h>

#include "platform/controls.h"
#include "platform/runtime_error.h"
#include "platform/win32/control_factory.h"
#include "platform/win32/wide.h"

namespace {

// Differs from the base class in window class and style alone. SS_NOPREFIX makes an ampersand in
// the text show as it is.
class Label : public Control {
public:
    using Control::Control;

protected:
    const wchar_t* ClassName() const override { return L"STATIC"; }
    // One line, not wrapped, centred vertically.
    DWORD Style() const override { return SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX; }
};

// A group box holds the radio boxes: their notifications and colour requests reach it, and it hands them on.
class GroupBox : public Control {
public:
    using Control::Control;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        // A nonzero lParam is the handle of the control that sent the notification; menu and
        // accelerator commands carry 0 and are not handed on.
        if (message == WM_COMMAND && lParam != 0) {
            Owner().ReflectCommand(wParam, lParam);
            result = 0;
            return true;
        }
        if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
            // The control that asks expects a brush as the answer, so the message is sent, not
            // posted, and the owner's reply is returned as the result.
            result = SendMessageW(Owner().Handle(), message, wParam, lParam);
            return true;
        }
        return false;
    }

protected:
    const wchar_t* ClassName() const override { return L"BUTTON"; }
    DWORD Style() const override { return BS_GROUPBOX; }
};

class EditBox : public Control {
public:
    using Control::Control;
    void ApplyStoredValues() override {
        SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0); // no limit of our own: the system's largest
        // Puts the caret before the first character with nothing selected.
        SendMessageW(hwnd_, EM_SETSEL, 0, 0);
    }

protected:
    const wchar_t* ClassName() const override { return L"EDIT"; }
    DWORD Style() const override {
        const ControlSettings& s = Description().settings;
        // An edit control hides its selection on losing the focus unless ES_NOHIDESEL is set, so
        // the style bit is the reverse of the setting.
        return ES_LEFT | ES_AUTOHSCROLL | (s.readOnly ? ES_READONLY : 0) | (s.hideSelection ? 0 : ES_NOHIDESEL) |
               (Description().tabStop ? WS_TABSTOP : 0);
    }
};

class Button : public Control {
public:
    using Control::Control;
    void OnCommand(WORD notification) override {
        // BN_CLICKED is sent for the space key as well as for the mouse, so the button needs no
        // key handling of its own.
        if (notification == BN_CLICKED)
            Fire(EventKind::Clicked);
    }

protected:
    const wchar_t* ClassName() const override { return L"BUTTON"; }
    DWORD Style() const override {
        return (Description().settings.isDefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_CENTER | BS_VCENTER |
               (Description().tabStop ? WS_TABSTOP : 0);
    }
};

} // namespace

// The four plain kinds are built here from the classes above, the others by makers in their own
// files. A new kind needs a case here: a value that matches none leaves the switch and yields
// null.
std::unique_ptr<Control> MakeControl(Window& window, const ControlDescription& description) {
    switch (description.kind) {
    case ControlKind::Label:
        return std::make_unique<Label>(window, description);
    case ControlKind::GroupBox:
        return std::make_unique<GroupBox>(window, description);
    case ControlKind::EditBox:
        return std::make_unique<EditBox>(window, description);
    case ControlKind::Button:
        return std::make_unique<Button>(window, description);
    case ControlKind::RadioBox:
        return MakeRadioBox(window, description);
    case ControlKind::ComboBox:
        return MakeComboBox(window, description);
    case ControlKind::ChkListBox:
        return MakeCheckList(window, description);
    case ControlKind::RichEdit:
        return MakeRichText(window, description);
    }
    return nullptr;
}

// Like the two commands below, this looks the control up by name on each call and holds no
// reference between calls.
Text GetContent(const char* control) { return RequireControl(control).Content(); }

void SetContent(const char* control, const char* text) { RequireControl(control).SetContent(text); }

// SetFocus works on windows of the calling thread, so this must be called on the thread that
// created the control.
void FocusControl(const char* control) { SetFocus(RequireControl(control).Handle()); }
