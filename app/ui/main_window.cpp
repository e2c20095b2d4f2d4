/*
 * Describes the main window as constant data: its controls, their settings, and the handler name
 * for each event. The small settings functions start from the default ControlSettings and set just
 * the fields that differ, and kControls is built from their results. kMainWindow ties the controls
 * and bindings together, and StoredProgram hands out the window table along with the handler
 * table.
 */
#include "app/ui/main_window.h"

#include <iterator>

#include "app/handlers.h"

namespace {

const char* const kSizes[] = {"10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "32", "36", "48", "72"};

ControlSettings SizeBoxSettings() {
    ControlSettings s;
    // The settings keep a pointer to the table, not the strings, so kSizes has to have static
    // storage.
    s.items = kSizes;
    s.itemCount = static_cast<int>(std::size(kSizes));
    s.currentEntry = 7;
    s.itemHeightExtraPx = 1;
    s.droppedHeightPx = 160;
    return s;
}

ControlSettings PreviewBoxSettings() {
    ControlSettings s;
    s.multiLine = true;
    s.wordWrap = true;
    s.clientEdge = true;
    s.autoWordSelection = true;
    s.defaultFontName = "宋体";
    s.defaultFontSizePoints = 9;
    return s;
}

// Of the two radio boxes the Chinese one starts checked, which matches the FillFontList(true) call
// in the created handler.
ControlSettings Checked(bool checked) {
    ControlSettings s;
    s.checked = checked;
    return s;
}

ControlSettings FontListSettings() {
    ControlSettings s;
    s.multiColumn = true;
    s.itemHeightExtraPx = 2;
    s.clientEdge = true;
    return s;
}

ControlSettings DefaultButton() {
    ControlSettings s;
    s.isDefaultButton = true;
    return s;
}

ControlSettings InputBoxSettings() {
    ControlSettings s;
    s.clientEdge = true;
    return s;
}

// The stored order decides the stacking (first on top) and, reversed, the keyboard order.
const ControlDescription kControls[] = {
    {组合框1, ControlKind::ComboBox, nullptr, 482, 12, 54, 20, true, "", SizeBoxSettings()},
    {标签2, ControlKind::Label, nullptr, 448, 8, 40, 24, false, "大小："},
    {超级编辑框1, ControlKind::RichEdit, nullptr, 144, 40, 520, 456, true, "", PreviewBoxSettings()},
    {标签1, ControlKind::Label, nullptr, 11, 8, 61, 24, false, "输入文字："},
    {单选框_英文, ControlKind::RadioBox, 分组框1, 72, 16, 48, 24, true, "英文", Checked(false)},
    {单选框_中文, ControlKind::RadioBox, 分组框1, 8, 16, 48, 24, true, "中文", Checked(true)},
    {分组框1, ControlKind::GroupBox, nullptr, 4, 42, 136, 48, false, ""},
    {选择列表框_字体, ControlKind::ChkListBox, nullptr, 3, 96, 139, 400, true, "", FontListSettings()},
    {按钮_预览, ControlKind::Button, nullptr, 561, 4, 80, 32, true, "预览", DefaultButton()},
    {编辑框_输入文本, ControlKind::EditBox, nullptr, 72, 8, 368, 24, true, "请输入文字", InputBoxSettings()},
};

// A null control stands for the window itself. The names are plain text, so the compiler can't
// catch a misspelling: each has to match an entry in kHandlers.
const EventBinding kBindings[] = {
    {nullptr, EventKind::Created, "OnMainWindowCreated"},
    {单选框_中文, EventKind::Clicked, "OnChineseClicked"},
    {单选框_英文, EventKind::Clicked, "OnEnglishClicked"},
    {组合框1, EventKind::ItemChosen, "OnSizeItemChosen"},
    {组合框1, EventKind::TextEdited, "OnSizeTextEdited"},
    {按钮_预览, EventKind::Clicked, "OnPreviewClicked"},
};

// The address can be taken before the definition below because the header declares kMainWindow
// extern, which also gives the const object external linkage.
const WindowDescription* const kWindows[] = {&kMainWindow};

} // namespace

const WindowDescription kMainWindow = {
    "Morvanta",
    50, 50, 674, 525,
    /*centred=*/true,
    /*controlBox=*/true, /*minimizeButton=*/false, /*maximizeButton=*/false,
    /*escCloses=*/true,
    "DEFAULT_ICON",
    kControls, static_cast<int>(std::size(kControls)),
    kBindings, static_cast<int>(std::size(kBindings)),
};

const ProgramDescription& StoredProgram() {
    static const ProgramDescription program = {kWindows, static_cast<int>(std::size(kWindows)), kHandlers,
                                               kHandlerCount};
    return program;
}
