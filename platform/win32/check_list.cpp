// The check-list box: an owner-drawn list box that draws a check box before each item. The list box holds the
// texts; this object holds each item's data and check state, index for index (the list is never sorted).
#include <windows.h>

#include "platform/check_list.h"
#include "platform/win32/control_factory.h"
#include "platform/win32/redraw_throttle.h"
#include "platform/win32/wide.h"

namespace {

struct ItemState {
    int itemData;
    bool checked;
};

// A click or the space key reaches OnMessage, which flips the state in items_ through Toggle and
// SetChecked. The item is then invalidated, and the repaint arrives in OnDrawItem, which reads the
// state back. The List commands at the end use the same methods, so a check set by the program and
// one set by the user take the same path.
class CheckList : public Control {
public:
    using Control::Control;

    void ApplyStoredValues() override {
        // The item height follows the font: one line of it, plus the extra the description asks for.
        HDC dc = GetDC(hwnd_);
        // The font must be in the device context before it is measured, or the metrics would be
        // those of whatever font was there. The old one goes back before the context is released.
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(hwnd_, dc);
        // In a list with fixed item height the value set through index 0 holds for all items. A
        // font height of 13 with an extra of 3 gives 16 pixels.
        SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, metrics.tmHeight + Description().settings.itemHeightExtraPx);
    }

    void Clear() {
        BeforeControlWrite(hwnd_);
        SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
        // InRange looks at items_ alone, so the states must go together with the list box's items.
        items_.clear();
    }

    int Add(const char* text, int itemData) {
        BeforeControlWrite(hwnd_);
        // The widened temporary lives until the end of this statement, long enough for the list
        // box to copy the text.
        LRESULT index = SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(text).c_str()));
        // Both LB_ERR and LB_ERRSPACE are negative. No state is stored then, which keeps the
        // indexes of items_ and the list box in step.
        if (index < 0)
            return -1;
        items_.push_back({itemData, false});
        return static_cast<int>(index);
    }

    // The signed comparison also turns away -1, which the list box messages use for "no item".
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }

    bool SetChecked(int index, bool checked) {
        if (!InRange(index))
            return false;
        // The state is stored before the redraw is requested, because painting reads it from
        // items_.
        items_[static_cast<std::size_t>(index)].checked = checked;
        BeforeControlWrite(hwnd_);
        RedrawItem(index);
        return true;
    }

    bool IsChecked(int index) const { return InRange(index) && items_[static_cast<std::size_t>(index)].checked; }
    int Count() const { return static_cast<int>(items_.size()); }

    Text ItemText(int index) const {
        if (!InRange(index))
            return Text();
        LRESULT length = SendMessageW(hwnd_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        // Covers an error as well as an item with empty text; both give an absent text.
        if (length <= 0)
            return Text();
        // LB_GETTEXTLEN does not count the terminator, but LB_GETTEXT writes one, hence the extra
        // element.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        length = SendMessageW(hwnd_, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        return Narrow(text.c_str(), static_cast<int>(length));
    }

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        switch (message) {
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click; without this case two fast
        // clicks would toggle once.
        case WM_LBUTTONDBLCLK: {
            POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            // The message takes its point packed just as the mouse message delivers it, so lParam
            // is passed on unchanged.
            LRESULT hit = SendMessageW(hwnd_, LB_ITEMFROMPOINT, 0, lParam);
            int index = LOWORD(hit);
            RECT item;
            // The hit names the nearest item even when the point lies beside it, so the box
            // rectangle below has the final say.
            if (HIWORD(hit) == 0 &&
                SendMessageW(hwnd_, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) != LB_ERR) {
                RECT box = CheckBoxRect(item);
                if (PtInRect(&box, point))
                    Toggle(index);
            }
            return false; // the list box still selects the item and takes the focus
        }
        case WM_KEYDOWN:
            if (wParam != VK_SPACE)
                return false;
            // With no item at the caret the index is out of range and Toggle ignores it.
            Toggle(static_cast<int>(SendMessageW(hwnd_, LB_GETCARETINDEX, 0, 0)));
            result = 0;
            return true;
        case WM_CHAR:
            // The space that toggled is no search for an item beginning with a space.
            if (wParam != L' ')
                return false;
            result = 0;
            return true;
        }
        return false;
    }

    void OnDrawItem(const DRAWITEMSTRUCT& item) override {
        // An item ID of -1 means the list is empty and there is nothing to draw but the focus.
        if (item.itemID == static_cast<UINT>(-1) || !InRange(static_cast<int>(item.itemID)))
            return;
        HDC dc = item.hDC;
        bool selected = (item.itemState & ODS_SELECTED) != 0;
        // The whole item is filled first; box, text and focus frame are laid over it, and the text
        // is drawn with a transparent background.
        FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        RECT box = CheckBoxRect(item.rcItem);
        DrawFrameControl(dc, &box, DFC_BUTTON,
                         DFCS_BUTTONCHECK | DFCS_FLAT | (IsChecked(static_cast<int>(item.itemID)) ? DFCS_CHECKED : 0));
        RECT textRect = item.rcItem;
        textRect.left = box.right + 3;
        Text text = ItemText(static_cast<int>(item.itemID));
        std::wstring wide = Widen(text.Bytes());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &textRect,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        // DrawFocusRect inverts pixels, so it comes last, on a freshly filled item, and no old
        // frame has to be erased.
        if (item.itemState & ODS_FOCUS)
            DrawFocusRect(dc, &item.rcItem);
    }

protected:
    const wchar_t* ClassName() const override { return L"LISTBOX"; }
    DWORD Style() const override {
        // LBS_HASSTRINGS makes the owner-drawn list box keep the texts itself, which ItemText
        // depends on. A multi-column list scrolls sideways, the other kind up and down.
        return LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY |
               (Description().settings.multiColumn ? LBS_MULTICOLUMN | WS_HSCROLL : WS_VSCROLL) |
               (Description().tabStop ? WS_TABSTOP : 0);
    }

private:
    // Used for drawing and for the mouse test alike, so the area that reacts to a click is the box
    // on screen.
    static RECT CheckBoxRect(const RECT& item) {
        // One pixel is left free above and below: an item from 20 to 36 gives a side of 14 and a
        // box from 21 to 35.
        int side = item.bottom - item.top - 2;
        return {item.left + 1, item.top + 1, item.left + 1 + side, item.top + 1 + side};
    }

    void Toggle(int index) {
        if (InRange(index))
            SetChecked(index, !IsChecked(index));
    }

    // While drawing is held the whole list is painted when the hold ends.
    void RedrawItem(int index) {
        if (DrawingHeld(hwnd_))
            return;
        RECT item;
        // The background need not be erased, since OnDrawItem fills the whole rectangle.
        if (SendMessageW(hwnd_, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) != LB_ERR)
            InvalidateRect(hwnd_, &item, FALSE);
    }

    std::vector<ItemState> items_;
};

// The cast checks nothing itself. It relies on getting a control of the ChkListBox kind, which
// MakeControl creates as a CheckList.
CheckList& RequireList(const char* list) { return static_cast<CheckList&>(RequireControl(list, ControlKind::ChkListBox)); }

} // namespace

std::unique_ptr<Control> MakeCheckList(Window& window, const ControlDescription& description) {
    return std::make_unique<CheckList>(window, description);
}

void ListClear(const char* list) { RequireList(list).Clear(); }
int ListAddItem(const char* list, const char* text, int itemData) { return RequireList(list).Add(text, itemData); }
bool ListSetChecked(const char* list, int index, bool checked) { return RequireList(list).SetChecked(index, checked); }
int ListItemCount(const char* list) { return RequireList(list).Count(); }
bool ListIsChecked(const char* list, int index) { return RequireList(list).IsChecked(index); }
Text ListItemText(const char* list, int index) { return RequireList(list).ItemText(index); }
