// The rich-text box, over the system's rich edit control. Its texts are streamed in as UTF-16 converted from code
// page 936, so that what the box shows does not depend on the system's code page.
#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <cstring>

#include "platform/rich_text.h"
#include "platform/runtime_error.h"
#include "platform/win32/control_factory.h"
#include "platform/win32/redraw_throttle.h"
#include "platform/win32/wide.h"

namespace {

// Loading the library is what registers the window class, so this must run before the box is
// created. The newer library is tried first. The work is done once, and the library is never
// released because the class has to stay registered.
const wchar_t* RichEditClass() {
    static const wchar_t* className = [] {
        if (LoadLibraryW(L"Msftedit.dll"))
            return L"RICHEDIT50W";
        if (LoadLibraryW(L"Riched20.dll"))
            return L"RichEdit20W";
        return L"";
    }();
    return className;
}

// The part of the text not yet handed to the control. It borrows the characters, which must stay
// alive until the streaming message returns.
struct StreamSource {
    const wchar_t* next;
    std::size_t bytesLeft;
};

// The control calls this repeatedly for the next piece. Zero bytes written tells it that the text
// has ended; the return value 0 means no error.
DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG capacity, LONG* written) {
    auto* source = reinterpret_cast<StreamSource*>(cookie);
    // The capacity is rounded down to an even number so that no UTF-16 unit is split between two
    // calls: room for 4095 bytes takes 4094. The advance of the pointer below relies on this.
    std::size_t count = std::min<std::size_t>(source->bytesLeft, static_cast<std::size_t>(capacity) & ~std::size_t(1));
    std::memcpy(buffer, source->next, count);
    source->next += count / sizeof(wchar_t);
    source->bytesLeft -= count;
    *written = static_cast<LONG>(count);
    return 0;
}

CHARFORMATW ToSystemFormat(const CharFormat& format) {
    CHARFORMATW system = {};
    system.cbSize = sizeof system;
    // The mask names every attribute that is set here, so an effect missing from the format is
    // switched off rather than left as it was.
    system.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
                    CFM_STRIKEOUT | CFM_PROTECTED;
    // The low five bits are bold, italic, underline, strikeout and protected, in the control's own
    // order; higher bits are dropped.
    system.dwEffects = static_cast<DWORD>(format.effects) & 0x1F;
    if (format.colour == kAutomaticColour)
        system.dwEffects |= CFE_AUTOCOLOR;
    else
        system.crTextColor = format.colour;
    // In twips; the products wrap as 32-bit integers do.
    system.yHeight = static_cast<LONG>(static_cast<std::uint32_t>(format.sizePoints) * 20u);
    // Twenty twips make a point: a size of 12 becomes 240, and an offset of -3 becomes -60, which
    // lowers the text.
    system.yOffset = static_cast<LONG>(static_cast<std::uint32_t>(format.offsetPoints) * 20u);
    std::wstring face = Widen(format.fontName.Bytes());
    // Leaves room for the terminating null in the fixed-size face name, so that the copy cannot
    // run past it.
    face.resize(std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    std::wcscpy(system.szFaceName, face.c_str());
    return system;
}

class RichText : public Control {
public:
    using Control::Control;

    void ApplyStoredValues() override {
        const ControlSettings& s = Description().settings;
        // Raised before any text goes in; the control starts with a limit of 32,767 characters for
        // what a user can enter.
        SendMessageW(hwnd_, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
        // The preview must show each line in the face it names: no English face for the ASCII part of a line and
        // no rescaling of it.
        LRESULT languageOptions = SendMessageW(hwnd_, EM_GETLANGOPTIONS, 0, 0);
        SendMessageW(hwnd_, EM_SETLANGOPTIONS, 0, languageOptions & ~(IMF_DUALFONT | IMF_AUTOFONTSIZEADJUST));
        if (s.autoWordSelection)
            SendMessageW(hwnd_, EM_SETOPTIONS, ECOOP_OR, ECO_AUTOWORDSELECTION);
        CharFormat defaults{Text::Copy(s.defaultFontName), s.defaultFontSizePoints, 0, 0, kAutomaticColour};
        CHARFORMATW system = ToSystemFormat(defaults);
        // The character set is given only for the defaults; SetSelectionFormat leaves that of the
        // selection alone.
        system.dwMask |= CFM_CHARSET;
        system.bCharSet = DEFAULT_CHARSET;
        // The defaults go in before the stored text, so that the plain text takes them on.
        SendMessageW(hwnd_, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&system));
        Stream(SF_TEXT, Description().text);
    }

    int Length() const { return static_cast<int>(SendMessageW(hwnd_, WM_GETTEXTLENGTH, 0, 0)); }

    // A negative start counts as 0. As the stored length is 0, this places the insertion point: a
    // start of 120 selects the range 120 to 120.
    void SetSelStart(int start) {
        selStart_ = std::max(start, 0);
        BeforeControlWrite(hwnd_);
        CHARRANGE range = {selStart_, selStart_ + selLength_};
        SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    }

    // With an empty selection the format belongs to the insertion point and is lost when that
    // moves, so call SetSelStart first, then this, then SetSelText.
    void SetSelectionFormat(const CharFormat& format) {
        CHARFORMATW system = ToSystemFormat(format);
        BeforeControlWrite(hwnd_);
        SendMessageW(hwnd_, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&system));
    }

    // Replaces the selection, or inserts when it is empty. selStart_ keeps its old value although
    // the control's insertion point moves.
    void SetSelText(const char* text) { Stream(SF_TEXT | SFF_SELECTION, text); }

    // The whole content is replaced; the stored selection is not touched.
    void SetContent(const char* text) override { Stream(SF_TEXT, text); }

protected:
    const wchar_t* ClassName() const override { return RichEditClass(); }
    DWORD Style() const override {
        const ControlSettings& s = Description().settings;
        DWORD style = s.multiLine ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL;
        // Horizontal scrolling is what turns word wrap off in a multi-line box.
        if (s.multiLine && !s.wordWrap)
            style |= ES_AUTOHSCROLL | WS_HSCROLL;
        return style | (s.readOnly ? ES_READONLY : 0) | (s.hideSelection ? 0 : ES_NOHIDESEL) |
               (Description().tabStop ? WS_TABSTOP : 0);
    }

private:
    // Converts the text and lets the control pull it in through ReadStream. The message is sent
    // synchronously, so the local string and source live long enough. The length is in bytes
    // without the terminator: three UTF-16 units make 6.
    void Stream(WPARAM format, const char* text) {
        std::wstring wide = Widen(text);
        StreamSource source = {wide.c_str(), wide.size() * sizeof(wchar_t)};
        EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&source), 0, ReadStream};
        // Comes before the change, so that the drawing is already held when the control would
        // repaint.
        BeforeControlWrite(hwnd_);
        SendMessageW(hwnd_, EM_STREAMIN, format | SF_UNICODE, reinterpret_cast<LPARAM>(&stream));
    }

    int selStart_ = 0;
    int selLength_ = 0; // stored; nothing in this program changes it
};

// The cast is not checked here; it relies on the control found being of the RichEdit kind asked
// for.
RichText& RequireBox(const char* box) { return static_cast<RichText&>(RequireControl(box, ControlKind::RichEdit)); }

} // namespace

std::unique_ptr<Control> MakeRichText(Window& window, const ControlDescription& description) {
    return std::make_unique<RichText>(window, description);
}

// These calls look the box up by name each time, so no pointer to a control is kept between them.
int RichTextLength(const char* box) { return RequireBox(box).Length(); }
void SetSelStart(const char* box, int start) { RequireBox(box).SetSelStart(start); }
void SetSelectionFormat(const char* box, const CharFormat& format) { RequireBox(box).SetSelectionFormat(format); }
void SetSelText(const char* box, const char* text) { RequireBox(box).SetSelText(text); }
