// The platform's window and control objects. A Window owns its HWND and its controls; every message of the
// window and of its controls passes through one router, which hands a control the messages it decodes itself.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "platform/description.h"
#include "platform/value.h"

class Window;

class Control {
public:
    Control(Window& window, const ControlDescription& description) : window_(window), description_(description) {}
    virtual ~Control() = default;

    // Creates the system control as a child of the window, hidden. False when the system refuses it.
    bool Create(HWND parent, int id);
    // Puts the stored values into the freshly created control.
    virtual void ApplyStoredValues() {}

    // A message sent to the control itself; return true when it is fully handled.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Hands a message on to the system control's own procedure.
    LRESULT CallSystemProcedure(UINT message, WPARAM wParam, LPARAM lParam) const {
        return CallWindowProcW(systemProcedure_, hwnd_, message, wParam, lParam);
    }
    // A notification the control sent to its parent, reflected back to it.
    virtual void OnCommand(WORD /*notification*/) {}
    virtual void OnDrawItem(const DRAWITEMSTRUCT& /*item*/) {}

    HWND Handle() const { return hwnd_; }
    const ControlDescription& Description() const { return description_; }
    Window& Owner() const { return window_; }
    const char* Name() const { return description_.name; }
    ControlKind Kind() const { return description_.kind; }
    void Fire(EventKind event);

    // The content of an edit box or a rich-text box.
    virtual Text Content() const;
    virtual void SetContent(const char* text);

protected:
    virtual const wchar_t* ClassName() const = 0;
    virtual DWORD Style() const = 0;
    virtual DWORD ExStyle() const { return description_.settings.clientEdge ? WS_EX_CLIENTEDGE : 0; }
    // The height given to CreateWindowEx.
    virtual int CreationHeight() const { return description_.height; }

    HWND hwnd_ = nullptr;

private:
    Window& window_;
    const ControlDescription& description_;
    WNDPROC systemProcedure_ = nullptr;
};

class Window {
public:
    explicit Window(const WindowDescription& description) : description_(description) {}
    ~Window();

    // False when the window or one of its controls cannot be created.
    bool Build();
    HWND Handle() const { return hwnd_; }
    const WindowDescription& Description() const { return description_; }

    Control* FindControl(const char* name) const;
    // The control that owns a window handle (the control itself or a child of it, such as a combo box's edit).
    Control* ControlOf(HWND hwnd) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    // Visible, enabled tab stops by tab-order key and, among equal keys, in the reverse of the stored order.
    std::vector<Control*> KeyboardOrder() const;

    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The Window object goes with its HWND.
    static void Forget(Window* window);
    static LRESULT CALLBACK ControlProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Hands a notification of a control back to the control that sent it.
    void ReflectCommand(WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void RestoreFocus();

    const WindowDescription& description_;
    HWND hwnd_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    HWND lastFocus_ = nullptr; // borrowed: a control of this window, or null
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
};

// The open windows; at most the main window in this program.
const std::vector<Window*>& OpenWindows();
// The control of that name in an open window; the run-time error exit when there is none.
Control& RequireControl(const char* name);
// The same, and the run-time error exit also when the control is of another kind.
Control& RequireControl(const char* name, ControlKind kind);
// For the process probe: the control of that name cannot be created, as when the system lacks its class.
void FailControlCreation(const char* name);
// The control that owns a window handle, in any open window; null when none does.
Control* FindControlOf(HWND hwnd);
