/*
 * Decides whether window descriptions are consistent enough to build from, changing nothing and
 * answering just true or false. DescriptionIsValid takes the windows in turn and stops at the
 * first that fails. WindowIsValid first checks the counts against their arrays, because the loops
 * and the lookup by name rely on them, then goes through the controls and finally the bindings.
 */
#include "platform/win32/description_check.h"

#include <cstring>

namespace {

// A null name equals nothing, not even another null.
bool SameName(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

// Gives the first control of that name as a pointer into the window's own array, or null when
// there is none.
const ControlDescription* Find(const WindowDescription& window, const char* name) {
    for (int i = 0; i < window.controlCount; ++i)
        if (SameName(window.controls[i].name, name))
            return &window.controls[i];
    return nullptr;
}

bool SettingsFitKind(const ControlDescription& control) {
    const ControlSettings& s = control.settings;
    // Supplies the default of hideSelection, so the comparison below stays right whichever value
    // that default has.
    const ControlSettings defaults;
    ControlKind kind = control.kind;
    bool combo = kind == ControlKind::ComboBox, list = kind == ControlKind::ChkListBox;
    bool rich = kind == ControlKind::RichEdit, edit = kind == ControlKind::EditBox;
    // Other kinds must leave the combo box settings at neutral values. For currentEntry that is
    // -1, no entry, since 0 is the first one.
    if (!combo && (s.items != nullptr || s.itemCount != 0 || s.currentEntry != -1 || s.droppedHeightPx != 0))
        return false;
    // currentEntry is not checked against itemCount; ComboBox::SetCurrent clamps it, so entry 7 of
    // 3 items becomes 2.
    if (combo && (s.itemCount < 0 || (s.itemCount > 0 && s.items == nullptr)))
        return false;
    if (!combo && !list && s.itemHeightExtraPx != 0)
        return false;
    if (kind != ControlKind::RadioBox && s.checked)
        return false;
    if (kind != ControlKind::Button && s.isDefaultButton)
        return false;
    if (!list && s.multiColumn)
        return false;
    if (!rich && (s.multiLine || s.wordWrap || s.autoWordSelection || s.defaultFontName != nullptr ||
                  s.defaultFontSizePoints != 0))
        return false;
    if (!rich && !edit && (s.readOnly || s.hideSelection != defaults.hideSelection))
        return false;
    return control.width >= 0 && control.height >= 0;
}

bool EventFitsKind(const WindowDescription& window, const EventBinding& binding) {
    // A binding without a control name belongs to the window, which has just the created event; a
    // control in turn cannot be bound to it.
    if (binding.control == nullptr)
        return binding.event == EventKind::Created;
    const ControlDescription* control = Find(window, binding.control);
    if (control == nullptr)
        return false;
    switch (binding.event) {
    case EventKind::Clicked:
        return control->kind == ControlKind::Button || control->kind == ControlKind::RadioBox;
    case EventKind::ItemChosen:
    case EventKind::TextEdited:
        return control->kind == ControlKind::ComboBox;
    case EventKind::Created:
        return false;
    }
    return false;
}

bool WindowIsValid(const WindowDescription& window) {
    if (window.controlCount < 0 || (window.controlCount > 0 && window.controls == nullptr) ||
        window.bindingCount < 0 || (window.bindingCount > 0 && window.bindings == nullptr))
        return false;
    for (int i = 0; i < window.controlCount; ++i) {
        const ControlDescription& control = window.controls[i];
        if (control.name == nullptr || control.name[0] == '\0' || !SettingsFitKind(control))
            return false;
        // Comparing with the earlier controls alone covers each pair once. Names must be unique
        // because Find stops at the first match and would never reach a second.
        for (int j = 0; j < i; ++j)
            if (SameName(window.controls[j].name, control.name))
                return false;
        if (control.parent != nullptr) {
            // Find searches the whole array, so a parent may stand before or after its child.
            const ControlDescription* parent = Find(window, control.parent);
            if (parent == nullptr || parent == &control || parent->kind != ControlKind::GroupBox)
                return false;
        }
    }
    for (int b = 0; b < window.bindingCount; ++b)
        if (window.bindings[b].handler == nullptr || !EventFitsKind(window, window.bindings[b]))
            return false;
    return true;
}

} // namespace

bool DescriptionIsValid(const ProgramDescription& program) {
    // A program needs at least one window to pass.
    if (program.windowCount <= 0 || program.windows == nullptr)
        return false;
    for (int w = 0; w < program.windowCount; ++w)
        if (program.windows[w] == nullptr || !WindowIsValid(*program.windows[w]))
            return false;
    return true;
}
