/*
 * Sends keys and mouse events through the system's input queue and then pumps this thread's
 * messages, so that a key or click has been handled when its helper returns. Handler names gather
 * in one list shared by the whole file; an observer fills it and TakeHandlerRuns empties it.
 * MainWindowSession has to be created before the helpers that look up controls or the main window
 * are of use. MessageBoxCloser works from a second thread, because a message box keeps the GUI
 * thread in its own loop until it is closed.
 */
#include "tests/window/driver.h"

#include <gtest/gtest.h>

#include "app/ui/main_window.h"
#include "platform/runtime.h"
#include "platform/win32/events.h"
#include "platform/win32/startup.h"
#include "platform/win32/window.h"

namespace {

std::vector<std::string> gHandlerRuns;

void RecordHandler(const char* name) { gHandlerRuns.emplace_back(name); }

void SendKey(WORD virtualKey, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    // The arrow keys share their scan codes with keys of the numeric pad, and this flag tells the
    // two apart.
    if (virtualKey == VK_LEFT || virtualKey == VK_RIGHT || virtualKey == VK_UP || virtualKey == VK_DOWN)
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    SendInput(1, &input, sizeof input);
}

// The values are bits and can be combined: kShift | kCtrl is 3 and sends both keys. Each press
// needs a second call with `up` set, or the key stays down for everything after it.
void Modifiers(unsigned modifiers, bool up) {
    if (modifiers & kShift)
        SendKey(VK_SHIFT, up);
    if (modifiers & kCtrl)
        SendKey(VK_CONTROL, up);
    if (modifiers & kAlt)
        SendKey(VK_MENU, up);
}

// A button event carries the point too: one without it is taken wherever the system's pointer is at that moment,
// which under Wine can still be the previous place for a while after a move.
void MouseTo(HWND window, int x, int y, DWORD button = 0) {
    POINT point = {x, y};
    ClientToScreen(window, &point);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Rounded up, so that the system's rounding down gives the pixel back.
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = static_cast<LONG>((point.x * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((point.y * 65536 + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    SendInput(1, &input, sizeof input);
}

} // namespace

// Each message starts the quiet time anew, so timers and repaints that follow from an input are
// handled too, as long as the gaps between them are shorter than quietMs.
void PumpUntilIdle(int quietMs) {
    DWORD lastMessage = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ProcessMessage(message);
            lastMessage = GetTickCount();
        }
        if (GetTickCount() - lastMessage >= static_cast<DWORD>(quietMs))
            return;
        // Sleeps until something arrives, 5 ms at most, so that the quiet time is checked often
        // without a busy loop.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

void PressKey(WORD virtualKey, unsigned modifiers) {
    Modifiers(modifiers, false);
    SendKey(virtualKey, false);
    SendKey(virtualKey, true);
    Modifiers(modifiers, true);
    PumpUntilIdle();
}

// Key-down events with no key-up between them are what a held key produces; a single key-up ends
// the series.
void HoldKeyRepeated(WORD virtualKey, int repeats) {
    for (int i = 0; i < repeats; ++i)
        SendKey(virtualKey, false);
    SendKey(virtualKey, true);
    PumpUntilIdle();
}

void TypeText(const std::wstring& text) {
    for (wchar_t c : text) {
        INPUT input[2] = {};
        for (int i = 0; i < 2; ++i) {
            input[i].type = INPUT_KEYBOARD;
            input[i].ki.wScan = c;
            input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, input, sizeof(INPUT));
        // Pumped after each character, so that the control's change handlers run once per
        // character as in real typing.
        PumpUntilIdle(20);
    }
    PumpUntilIdle();
}

// The pointer is where the press goes only once the system has taken the move. Under Wine it can jump back to
// where it was for a moment shortly after a move, so it must have stayed at the place for a while.
void MoveAndWait(HWND window, int x, int y) {
    POINT target = {x, y};
    ClientToScreen(window, &target);
    auto there = [&] {
        POINT cursor;
        GetCursorPos(&cursor);
        return cursor.x == target.x && cursor.y == target.y;
    };
    // No event is sent when the pointer is already in place.
    if (there())
        return;
    MouseTo(window, x, y);
    const DWORD kSettleMs = 100;
    DWORD start = GetTickCount(), arrived = 0;
    bool stayed = false;
    while (GetTickCount() - start < 1000) {
        // Leaving the place starts the 100 ms afresh. After a second in all the function returns
        // even if the pointer never settled.
        if (!there()) {
            stayed = false;
        } else if (!stayed) {
            stayed = true;
            arrived = GetTickCount();
        } else if (GetTickCount() - arrived >= kSettleMs) {
            return;
        }
        PumpUntilIdle(5);
    }
}

void PressAt(HWND window, int x, int y) {
    MoveAndWait(window, x, y);
    MouseTo(window, x, y, MOUSEEVENTF_LEFTDOWN);
    PumpUntilIdle();
}

// The pointer travels here with the button still down if PressAt was given another point, which
// makes the pair a drag.
void ReleaseAt(HWND window, int x, int y) {
    MoveAndWait(window, x, y);
    MouseTo(window, x, y, MOUSEEVENTF_LEFTUP);
    PumpUntilIdle();
}

void ClickAt(HWND window, int x, int y) {
    PressAt(window, x, y);
    ReleaseAt(window, x, y);
}

void ClickCentre(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    ClickAt(window, client.right / 2, client.bottom / 2);
}

HWND ControlHandle(const char* name) { return RequireControl(name).Handle(); }

HWND MainWindowHandle() { return OpenWindows().empty() ? nullptr : OpenWindows().front()->Handle(); }

// GetFocus knows only this thread's windows. The result is "" both when none has the focus and
// when the focused one belongs to no control.
std::string FocusedControl() {
    Control* control = FindControlOf(GetFocus());
    return control ? control->Name() : "";
}

std::wstring WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    // One character more than the length leaves room for the NUL; the resize then cuts the text to
    // what was really copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

std::vector<std::string> TakeHandlerRuns() {
    std::vector<std::string> runs;
    runs.swap(gHandlerRuns);
    return runs;
}

MainWindowSession::MainWindowSession() {
    // The observer must be in place before the window opens, or the opening handlers would be
    // missed. Runs left from before are dropped, and the opening is over only when a control has
    // the focus and the queue is quiet.
    SetHandlerObserver(RecordHandler);
    TakeHandlerRuns();
    OpenStartWindow(kMainWindow);
    PumpUntil([] { return !FocusedControl().empty(); });
    PumpUntilIdle();
    openingRuns_ = TakeHandlerRuns();
}

MainWindowSession::~MainWindowSession() {
    // A test may have closed the window itself, and then there is nothing left to destroy.
    if (HWND window = MainWindowHandle())
        DestroyWindow(window);
    PumpUntilIdle();
    TakeHandlerRuns();
}

MessageBoxCloser::MessageBoxCloser(const wchar_t* title, int timeoutMs) : title_(title), timeoutMs_(timeoutMs) {
    // The thread gets a pointer to this object and starts at once, so the fields it reads must be
    // set before this line, and the object must not be moved or copied.
    thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

// Waits for the thread, which would otherwise write into a destroyed object.
MessageBoxCloser::~MessageBoxCloser() { Text(); }

std::wstring MessageBoxCloser::Text() {
    // Only the first call waits; later ones return the stored text. text_ is read after the thread
    // has ended, so it needs no lock.
    if (thread_) {
        // The box runs its own loop on the GUI thread; keep ours going meanwhile in case it has not appeared.
        while (MsgWaitForMultipleObjects(1, &thread_, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0)
            PumpUntilIdle(1);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    return text_;
}

DWORD WINAPI MessageBoxCloser::Run(void* self) {
    auto* closer = static_cast<MessageBoxCloser*>(self);
    DWORD start = GetTickCount();
    while (GetTickCount() - start < static_cast<DWORD>(closer->timeoutMs_)) {
        if (HWND box = FindWindowW(L"#32770", closer->title_.c_str())) {
            wchar_t text[1024] = L"";
            GetDlgItemTextW(box, 0xFFFF, text, 1024);
            // The text is taken before OK is posted, since the box is gone afterwards.
            closer->text_ = text;
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return 0;
        }
        Sleep(20);
    }
    return 0;
}
