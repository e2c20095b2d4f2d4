// Window descriptions: the constant data from which the platform builds a window and its controls, and the
// bindings of their events to the program's handlers. The program stores its descriptions; the platform loads
// and checks them at start-up and builds a window from one when it is opened.
#pragma once

enum class ControlKind { Label, EditBox, Button, RadioBox, GroupBox, ComboBox, ChkListBox, RichEdit };

enum class EventKind {
    Created,    // the window: it and all its controls exist, before it is shown
    Clicked,    // a button or a radio box
    ItemChosen, // a combo box: an item accepted from its list
    TextEdited, // a combo box: its text changed by the user
};

// Settings of the kinds that have them; a setting that its kind does not have must stay at its default.
struct ControlSettings {
    const char* const* items = nullptr; // ComboBox: its list, unsorted
    int itemCount = 0;
    int currentEntry = -1;        // ComboBox: the stored current entry, counted from 0
    int itemHeightExtraPx = 0;    // ComboBox, ChkListBox: added to the default item height
    int droppedHeightPx = 0;      // ComboBox: the control's height with its list dropped down
    bool checked = false;         // RadioBox
    bool isDefaultButton = false; // Button
    bool multiColumn = false;     // ChkListBox
    bool multiLine = false;       // RichEdit
    bool wordWrap = false;        // RichEdit
    bool readOnly = false;        // RichEdit, EditBox
    bool hideSelection = true;    // RichEdit, EditBox: no selection shown without the focus
    bool clientEdge = false;      // sunken border
    bool autoWordSelection = false;     // RichEdit
    const char* defaultFontName = nullptr; // RichEdit: default character format
    int defaultFontSizePoints = 0;
};

struct ControlDescription {
    const char* name;
    ControlKind kind;
    const char* parent; // null: the window's client area
    int left, top, width, height;
    bool tabStop;
    const char* text;
    ControlSettings settings = {};
    bool visible = true;
    bool disabled = false;
    int tabOrderKey = 0;
};

struct EventBinding {
    const char* control; // null: the window itself
    EventKind event;
    const char* handler; // a name of the program's handler table
};

struct WindowDescription {
    const char* title;
    int left, top, width, height; // outer size, frame and title bar included
    bool centred;
    bool controlBox, minimizeButton, maximizeButton;
    bool escCloses;
    const char* iconResource; // the program file's icon group shown as the window's icon
    const ControlDescription* controls;
    int controlCount;
    const EventBinding* bindings;
    int bindingCount;
};

struct HandlerEntry {
    const char* name;
    void (*routine)();
};

// What the program stores: its windows and the table that maps handler names to its routines.
struct ProgramDescription {
    const WindowDescription* const* windows;
    int windowCount;
    const HandlerEntry* handlers;
    int handlerCount;
};

// Provided by the program.
const ProgramDescription& StoredProgram();
