// A handler that writes line after line into the preview box, or item after item into the font list, would have
// the control repaint after every one: with a thousand families installed that is most of the user's wait. While
// a handler runs, a control it writes to has its drawing held and is painted at most every ~100 ms, so the user
// still sees the walk progress; when the handler returns, drawing comes back on and the control is painted once,
// as it ends up. What the control holds is the same either way: only when it is painted changes.
#pragma once

#include <windows.h>

// Called before every write to a control's content, formats, check marks or selection. Outside a handler, and
// for a control that is not visible by its own style, it does nothing.
void BeforeControlWrite(HWND control);

// Whether the control's drawing is held now; a write may then skip an invalidation of its own, since the whole
// control is painted when the hold ends.
bool DrawingHeld(HWND control);

// Lives as long as a handler runs. A handler run from inside another shares the outer one's hold.
class HandlerWrites {
public:
    HandlerWrites();
    ~HandlerWrites();
    HandlerWrites(const HandlerWrites&) = delete;
    HandlerWrites& operator=(const HandlerWrites&) = delete;
};
