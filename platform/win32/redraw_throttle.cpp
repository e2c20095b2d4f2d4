#include "platform/win32/redraw_throttle.h"

#include <algorithm>
#include <vector>

namespace {

const ULONGLONG kPaintIntervalMs = 100;

struct Held {
    HWND control; // borrowed: a control of an open window
    // Held by the default WM_SETREDRAW, which takes WS_VISIBLE away: nothing of the control, its scroll bars
    // included, is drawn meanwhile. A list box holds its drawing itself and redraws its scroll bar when it
    // draws again.
    bool hidden;
};

int gHandlerDepth = 0;
std::vector<Held> gHeld; // in the order of their first write
ULONGLONG gLastPaintMs = 0;

// WM_SETREDRAW TRUE only lets the control draw again; what was written meanwhile still has to be invalidated.
// The frame costs as much to draw as the rest (under Wine), so only a control that was hidden has it redrawn.
UINT WholeControl(const Held& held) {
    return RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | (held.hidden ? RDW_FRAME : 0);
}

void PaintHeld() {
    for (const Held& held : gHeld) {
        if (!IsWindow(held.control))
            continue;
        SendMessageW(held.control, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(held.control, nullptr, nullptr, WholeControl(held) | RDW_UPDATENOW);
        SendMessageW(held.control, WM_SETREDRAW, FALSE, 0);
    }
}

// The end state is painted from the message loop, once.
void ReleaseHeld() {
    std::vector<Held> held;
    held.swap(gHeld);
    for (const Held& each : held) {
        if (!IsWindow(each.control))
            continue;
        SendMessageW(each.control, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(each.control, nullptr, nullptr, WholeControl(each));
    }
}

} // namespace

void BeforeControlWrite(HWND control) {
    if (gHandlerDepth == 0)
        return;
    ULONGLONG now = GetTickCount64();
    if (!DrawingHeld(control)) {
        // A control hidden by its own style draws nothing anyway, and turning drawing back on would show it
        // (the default WM_SETREDRAW sets WS_VISIBLE).
        if ((GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) == 0)
            return;
        if (gHeld.empty())
            gLastPaintMs = now;
        SendMessageW(control, WM_SETREDRAW, FALSE, 0);
        gHeld.push_back({control, (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) == 0});
        return;
    }
    if (now - gLastPaintMs >= kPaintIntervalMs) {
        PaintHeld();
        gLastPaintMs = GetTickCount64();
    }
}

bool DrawingHeld(HWND control) {
    return std::any_of(gHeld.begin(), gHeld.end(), [control](const Held& held) { return held.control == control; });
}

HandlerWrites::HandlerWrites() { ++gHandlerDepth; }

HandlerWrites::~HandlerWrites() {
    if (--gHandlerDepth == 0)
        ReleaseHeld();
}
