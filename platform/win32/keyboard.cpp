/*
 * Decides from a key-down message and the modifier keys whether the window acts on the key or
 * leaves it to the focused control. TranslateWindowKey finds the control the message is for and,
 * through it, the window; a message for anything else is passed on. From there a key moves the
 * focus, closes the window, fires the default button or moves a radio check.
 */
#include "platform/win32/keyboard.h"

#include <algorithm>

#include "platform/win32/radio_box.h"
#include "platform/win32/window.h"

namespace {

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

void MoveFocus(Window& window, Control* from, bool backwards) {
    std::vector<Control*> order = window.KeyboardOrder();
    if (order.empty())
        return;
    auto at = std::find(order.begin(), order.end(), from);
    std::ptrdiff_t index = at == order.end() ? -1 : at - order.begin();
    auto count = static_cast<std::ptrdiff_t>(order.size());
    // Wraps at both ends: of three controls, index 2 goes forward to 0 and index 0 back to 2. A
    // control outside the order has index -1, which leads to the first going forward and to the
    // last going backwards.
    std::ptrdiff_t next = backwards ? (index <= 0 ? count - 1 : index - 1) : (index + 1) % count;
    SetFocus(order[static_cast<std::size_t>(next)]->Handle());
}

Control* DefaultButton(const Window& window) {
    for (const std::unique_ptr<Control>& control : window.Controls())
        if (control->Description().settings.isDefaultButton)
            return control.get();
    return nullptr;
}

// A dropped-down list keeps Enter and Esc for itself: they accept or cancel the highlighted item.
bool InDroppedList(const Control& control) {
    return control.Kind() == ControlKind::ComboBox && SendMessageW(control.Handle(), CB_GETDROPPEDSTATE, 0, 0);
}

} // namespace

bool TranslateWindowKey(const MSG& message) {
    if (message.message != WM_KEYDOWN)
        return false;
    Control* focused = FindControlOf(message.hwnd);
    if (focused == nullptr)
        return false;
    Window& window = focused->Owner();
    bool ctrl = Held(VK_CONTROL), shift = Held(VK_SHIFT), alt = Held(VK_MENU);

    switch (message.wParam) {
    case VK_TAB:
        if (ctrl || alt)
            return false;
        MoveFocus(window, focused, shift);
        return true;
    case VK_ESCAPE:
        if (!window.Description().escCloses || InDroppedList(*focused))
            return false;
        // Takes the same route as the system menu's Close command. The message is sent, not
        // posted, so the window may be gone afterwards and must not be used again here.
        SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case VK_RETURN: {
        // A multi-line rich-text box takes Enter for itself.
        if (focused->Kind() == ControlKind::RichEdit && focused->Description().settings.multiLine)
            return false;
        if (InDroppedList(*focused))
            return false;
        // Enter with a modifier is taken but does nothing, so the control does not see it either.
        if (ctrl || shift || alt)
            return true;
        Control* button = DefaultButton(window);
        if (button != nullptr && IsWindowEnabled(button->Handle()))
            button->Fire(EventKind::Clicked);
        return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // MoveRadioCheck casts the control to a radio box without checking it, so this test of the
        // kind must come first.
        if (focused->Kind() != ControlKind::RadioBox || ctrl || shift || alt)
            return false;
        MoveRadioCheck(*focused, message.wParam == VK_RIGHT || message.wParam == VK_DOWN ? 1 : -1);
        return true;
    }
    return false;
}
