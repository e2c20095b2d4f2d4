/*
 * Turns stored window descriptions into live Win32 windows and routes their messages.
 * OpenStartWindow makes a Window, Build creates its HWND and controls, and the two static
 * procedures find the C++ object through GWLP_USERDATA and pass messages to it. gOpenWindows lists
 * windows from WM_NCCREATE to WM_NCDESTROY, while gOwnedWindows holds the objects until Forget
 * drops them after the last message. Look-ups by name or handle go through the open list.
 */
#include "platform/win32/window.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime.h"
#include "platform/runtime_error.h"
#include "platform/win32/control_factory.h"
#include "platform/win32/events.h"
#include "platform/win32/icon.h"
#include "platform/win32/startup.h"
#include "platform/win32/wide.h"

namespace {

const wchar_t kWindowClass[] = L"MorvantaWindow";
std::vector<Window*> gOpenWindows;
std::vector<std::unique_ptr<Window>> gOwnedWindows;
const char* gFailCreationOf = nullptr;

bool RegisterWindowClass() {
    static ATOM atom = 0;
    // Registers once and keeps the atom. A failed registration leaves 0, so the next call tries
    // again.
    if (atom == 0) {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = Window::Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        // Win32 takes a system colour index plus one here in place of a brush handle.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kWindowClass;
        atom = RegisterClassExW(&windowClass);
    }
    return atom != 0;
}

DWORD WindowStyle(const WindowDescription& description) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION;
    if (description.controlBox)
        style |= WS_SYSMENU;
    if (description.minimizeButton)
        style |= WS_MINIMIZEBOX;
    if (description.maximizeButton)
        style |= WS_MAXIMIZEBOX;
    return style;
}

HICON LoadProgramIcon(const char* resource, int systemMetricX, int systemMetricY) {
    if (resource == nullptr)
        return nullptr;
    return LoadScaledIcon(Widen(resource).c_str(), GetSystemMetrics(systemMetricX), GetSystemMetrics(systemMetricY));
}

} // namespace

// ---- Control

void FailControlCreation(const char* name) { gFailCreationOf = name; }

bool Control::Create(HWND parent, int id) {
    const ControlDescription& d = description_;
    // Behaves as if the system had refused the control, so Build fails the same way.
    if (gFailCreationOf != nullptr && std::strcmp(gFailCreationOf, d.name) == 0)
        return false;
    std::wstring text = Widen(d.text);
    hwnd_ = CreateWindowExW(ExStyle(), ClassName(), text.c_str(), Style() | WS_CHILD, d.left, d.top, d.width,
                            CreationHeight(), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr);
    if (hwnd_ == nullptr)
        return false;
    // The control's procedure is replaced, not subclassed through the common controls: their subclass look-up
    // costs a round trip to the window server on every message, which a list of a thousand fonts pays many times.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The call returns the procedure it replaces, which CallSystemProcedure needs later. The
    // object pointer has to be stored first, because ControlProcedure reads it on each message and
    // falls back to DefWindowProcW when it is null.
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Window::ControlProcedure)));
    if (d.kind != ControlKind::RichEdit)
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    if (d.disabled)
        EnableWindow(hwnd_, FALSE);
    return true;
}

// The default handles nothing, so ControlProcedure passes the message on to the system control.
bool Control::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

Text Control::Content() const {
    int length = GetWindowTextLengthW(hwnd_);
    if (length <= 0)
        return Text();
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    // The reported length may be larger than the real text, so the count actually copied replaces
    // it. The extra character in the buffer is for the NUL that GetWindowTextW writes.
    length = GetWindowTextW(hwnd_, text.data(), length + 1);
    return Narrow(text.c_str(), length);
}

// A null text clears the control, since Widen turns null into an empty string.
void Control::SetContent(const char* text) { SetWindowTextW(hwnd_, Widen(text).c_str()); }

void Control::Fire(EventKind event) { FireEvent(window_.Description(), description_.name, event); }

// ---- Window

Window::~Window() {
    // WM_SETICON does not hand the icons over to the system, so they are released with the Window,
    // which Forget deletes once the HWND is finished.
    if (bigIcon_)
        DestroyIcon(bigIcon_);
    if (smallIcon_)
        DestroyIcon(smallIcon_);
}

bool Window::Build() {
    const WindowDescription& d = description_;
    if (!RegisterWindowClass())
        return false;
    int left = d.left, top = d.top;
    if (d.centred) {
        // Centres on the primary screen: 1920 wide with an 800 wide window gives (1920 - 800) / 2
        // = 560.
        left = (GetSystemMetrics(SM_CXSCREEN) - d.width) / 2;
        top = (GetSystemMetrics(SM_CYSCREEN) - d.height) / 2;
    }
    std::wstring title = Widen(d.title);
    // The last argument reaches Procedure with WM_NCCREATE, so hwnd_ is set and the window is
    // listed as open before this call returns.
    hwnd_ = CreateWindowExW(WS_EX_APPWINDOW, kWindowClass, title.c_str(), WindowStyle(d), left, top, d.width,
                            d.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (hwnd_ == nullptr)
        return false;
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    // The description gives the outer size, caption and border included. If the window came out
    // with another size, it is asked for again.
    if (outer.right - outer.left != d.width || outer.bottom - outer.top != d.height)
        SetWindowPos(hwnd_, nullptr, 0, 0, d.width, d.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    bigIcon_ = LoadProgramIcon(d.iconResource, SM_CXICON, SM_CYICON);
    smallIcon_ = LoadProgramIcon(d.iconResource, SM_CXSMICON, SM_CYSMICON);
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));

    // Created from the last stored to the first, all as children of the window; then moved to their parents.
    controls_.resize(static_cast<std::size_t>(d.controlCount));
    // Slot i belongs to d.controls[i] whatever the creation order. Slots not yet filled are null,
    // and messages can arrive while controls are being made, which is why FindControl and
    // ControlOf test for null.
    for (int i = d.controlCount - 1; i >= 0; --i) {
        std::unique_ptr<Control> control = MakeControl(*this, d.controls[i]);
        if (!control || !control->Create(hwnd_, i + 1))
            return false;
        // Runs before the control enters controls_. A WM_COMMAND caused by storing the values
        // finds no control in ControlOf and is not reflected.
        control->ApplyStoredValues();
        controls_[static_cast<std::size_t>(i)] = std::move(control);
    }
    // Needs a second pass, because a parent may be stored before or after its children. The parent
    // name has to be that of a control in this window.
    for (const std::unique_ptr<Control>& control : controls_)
        if (const char* parent = control->Description().parent)
            SetParent(control->Handle(), FindControl(parent)->Handle());
    // The first stored lies on top.
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control)
        SetWindowPos((*control)->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // SW_SHOWNA shows a control without activating it. Controls not marked visible stay hidden
    // until something shows them.
    for (const std::unique_ptr<Control>& control : controls_)
        if (control->Description().visible)
            ShowWindow(control->Handle(), SW_SHOWNA);
    return true;
}

// With duplicate names the first in stored order wins.
Control* Window::FindControl(const char* name) const {
    for (const std::unique_ptr<Control>& control : controls_)
        if (control && std::strcmp(control->Name(), name) == 0)
            return control.get();
    return nullptr;
}

Control* Window::ControlOf(HWND hwnd) const {
    // Climbs from the handle through its parents, so the innermost control is found first: a
    // button inside a group box yields the button. Reaching the window itself, or running out of
    // parents, gives null.
    for (; hwnd != nullptr && hwnd != hwnd_; hwnd = GetParent(hwnd))
        for (const std::unique_ptr<Control>& control : controls_)
            if (control && control->Handle() == hwnd)
                return control.get();
    return nullptr;
}

std::vector<Control*> Window::KeyboardOrder() const {
    std::vector<Control*> order;
    // Walking backwards and then sorting stably gives the order for equal keys. Stored A, B, C
    // with keys 1, 2, 1 are collected as C, B, A and sorted to C, A, B. Every slot must be filled
    // by now.
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
        HWND hwnd = (*control)->Handle();
        // IsWindowVisible looks at the parents too, so a control inside a hidden group is left
        // out.
        if ((*control)->Description().tabStop && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
            order.push_back(control->get());
    }
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->Description().tabOrderKey < b->Description().tabOrderKey;
    });
    return order;
}

void Window::RestoreFocus() {
    // The remembered handle may have been destroyed, and Windows can reuse its value for another
    // window. It must therefore exist and still belong to a control of this window.
    if (lastFocus_ != nullptr && IsWindow(lastFocus_) && ControlOf(lastFocus_) != nullptr) {
        SetFocus(lastFocus_);
        return;
    }
    // With nothing to go back to, the first tab stop gets the focus. If there is none, the focus
    // stays where it is.
    std::vector<Control*> order = KeyboardOrder();
    if (!order.empty())
        SetFocus(order.front()->Handle());
}

void Window::ReflectCommand(WPARAM wParam, LPARAM lParam) {
    // The sender's handle is in lParam and its notification code in the high word of wParam. Menu
    // and accelerator commands carry a zero handle, for which ControlOf returns null, so they are
    // ignored.
    if (Control* control = ControlOf(reinterpret_cast<HWND>(lParam)))
        control->OnCommand(HIWORD(wParam));
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        ReflectCommand(wParam, lParam);
        return 0;
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Control* control = ControlOf(item->hwndItem))
            control->OnDrawItem(*item);
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        // Labels, radio boxes and the group box are drawn on the window's face colour, in black.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // The returned brush fills the control's background. It belongs to the system and must not
        // be deleted.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        // On losing activation the focused control is remembered, and on gaining it the focus goes
        // back there. A nonzero high word means the window is minimised, in which case the focus
        // is left alone.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && ControlOf(focus) != nullptr)
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            RestoreFocus();
        }
        return 0;
    // The frame itself has no use for the keyboard focus and passes it on to a control.
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    case WM_NCDESTROY: {
        // The window has to leave the open list before WindowDestroyed runs, because that call
        // posts the quit request when it finds the list empty.
        hwnd_ = nullptr;
        gOpenWindows.erase(std::remove(gOpenWindows.begin(), gOpenWindows.end(), this), gOpenWindows.end());
        WindowDestroyed();
        return 0;
    }
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The first message that carries the creation parameter. Anything earlier, such as
    // WM_GETMINMAXINFO, finds no stored pointer and gets the default handling below.
    if (message == WM_NCCREATE) {
        auto* window = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
        gOpenWindows.push_back(window);
    }
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return window->OnMessage(message, wParam, lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0); // stop dispatching to this Window
    LRESULT result = window->OnMessage(message, wParam, lParam);
    // Deletes the Window and its controls, so it has to follow OnMessage, and nothing after it may
    // touch the object. The result is kept in a local for that reason.
    Forget(window);
    return result;
}

LRESULT CALLBACK Window::ControlProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (control == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // Child windows get this message before their parent does, so the Control still exists here;
    // it is deleted later, when Forget drops the Window.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0); // the last message: stop dispatching to this Control
        return control->CallSystemProcedure(message, wParam, lParam);
    }
    LRESULT result = 0;
    if (control->OnMessage(message, wParam, lParam, result))
        return result;
    return control->CallSystemProcedure(message, wParam, lParam);
}

// ---- Open windows

void Window::Forget(Window* window) {
    // A window that is not in the owning list is simply not found, and nothing is deleted.
    gOwnedWindows.erase(std::remove_if(gOwnedWindows.begin(), gOwnedWindows.end(),
                                       [window](const std::unique_ptr<Window>& owned) { return owned.get() == window; }),
                        gOwnedWindows.end());
}

// A live reference to the list, which shrinks as windows are destroyed. Code that destroys windows
// should read it again on each round, as PlatformEnd does, and keep no iterator.
const std::vector<Window*>& OpenWindows() { return gOpenWindows; }

Control* FindControlOf(HWND hwnd) {
    for (Window* window : gOpenWindows)
        if (Control* control = window->ControlOf(hwnd))
            return control;
    return nullptr;
}

// Searches the windows in the order they were opened. The error call ends the process, so callers
// have no null result to test.
Control& RequireControl(const char* name) {
    for (Window* window : gOpenWindows)
        if (Control* control = window->FindControl(name))
            return *control;
    RaiseRuntimeError(0, "指定窗口或窗口组件不存在或尚未载入");
}

Control& RequireControl(const char* name, ControlKind kind) {
    Control& control = RequireControl(name);
    // A control of the wrong kind is reported with the same message as a missing one.
    if (control.Kind() != kind)
        RaiseRuntimeError(0, "指定窗口或窗口组件不存在或尚未载入");
    return control;
}

void OpenStartWindow(const WindowDescription& description) {
    const ProgramDescription& program = LoadedProgram();
    bool stored = false;
    // Compares addresses, not contents, so a copy of a stored description is refused.
    for (int w = 0; w < program.windowCount; ++w)
        stored = stored || program.windows[w] == &description;

    // Events are off while the window is built, so handlers do not see half-made controls. They
    // come back on just before the Created event is fired.
    SetEventsEnabled(false);
    auto window = std::make_unique<Window>(description);
    if (!stored || !window->Build())
        RaiseRuntimeError(0, "载入启动窗口失败");
    // The Created handler may destroy the window, which also deletes the object. After the event
    // this pointer is therefore looked up in the open list, by value, before it is used again.
    Window* opened = window.get();
    gOwnedWindows.push_back(std::move(window));
    SetEventsEnabled(true);

    FireEvent(description, nullptr, EventKind::Created);
    // Nothing in this program is bound to the position-changed and size-changed events that come next.
    if (std::find(gOpenWindows.begin(), gOpenWindows.end(), opened) == gOpenWindows.end())
        return;
    ShowWindow(opened->Handle(), SW_SHOW);
    SetForegroundWindow(opened->Handle());
}
