// Drives the real main window as a user does: keys and clicks go in through the system's input queue and are
// taken out by the platform's own message processing; results are read back from the controls.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Processes the GUI thread's messages as the message loop does, until none has come for `quietMs`.
void PumpUntilIdle(int quietMs = 60);
// Pumps until the condition holds or the time is up; whether it held.
template <typename Condition> bool PumpUntil(Condition condition, int timeoutMs = 3000) {
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > static_cast<DWORD>(timeoutMs))
            return false;
        PumpUntilIdle(10);
    }
    return true;
}

enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };
void PressKey(WORD virtualKey, unsigned modifiers = kNoModifier);
void HoldKeyRepeated(WORD virtualKey, int repeats);
void TypeText(const std::wstring& text);
// Mouse presses at a point of a window's client area; a release elsewhere is given in the same window's client
// coordinates.
void ClickAt(HWND window, int x, int y);
void PressAt(HWND window, int x, int y);
void ReleaseAt(HWND window, int x, int y);
void ClickCentre(HWND window);

// The window handle of a control of the open main window.
HWND ControlHandle(const char* name);
HWND MainWindowHandle();
// The control that has the keyboard focus, by its name in the description; "" when none.
std::string FocusedControl();
std::wstring WindowText(HWND window);

// The handlers that ran since the last call, in order.
std::vector<std::string> TakeHandlerRuns();

// Opens the real main window from the real description, as the program does, and closes it at the end.
class MainWindowSession {
public:
    MainWindowSession();
    ~MainWindowSession();
    // The handlers that ran while the window opened; TakeHandlerRuns() starts empty after it.
    const std::vector<std::string>& OpeningRuns() const { return openingRuns_; }

private:
    std::vector<std::string> openingRuns_;
};

// Closes the first message box with this title that appears within the time (from a second thread, as a user
// would), and gives its text; empty when none appeared.
class MessageBoxCloser {
public:
    explicit MessageBoxCloser(const wchar_t* title, int timeoutMs = 5000);
    ~MessageBoxCloser();
    // Waits for the closer to finish; the box's text.
    std::wstring Text();

private:
    static DWORD WINAPI Run(void* self);
    std::wstring title_;
    int timeoutMs_;
    std::wstring text_;
    HANDLE thread_ = nullptr;
};
