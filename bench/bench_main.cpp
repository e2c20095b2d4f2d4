// What a user with many fonts waits for, measured on the real main window built from the real description and
// driven through the system's input queue: the start-up, the script switch and the preview. The floors they are
// set against are measured in the same run: the bare font enumeration, a plain list box filled with the same
// names, one RTF stream-in of the same lines into the same box, a bare process that shows a window. Every figure
// is the median of the repetitions, with their min and max.
// A benchmark, not a test: no figure is judged. It fails only when the window does not do its work.
#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/ui/main_window.h"
#include "platform/check_list.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/rtf_to_plain_text.h"
#include "platform/runtime.h"
#include "platform/win32/events.h"
#include "platform/win32/startup.h"
#include "platform/win32/wide.h"
#include "platform/win32/window.h"

namespace {

// StartUntilShown looks for the second process's window by this class name, so RunBareWindow has
// to register exactly this one.
const wchar_t kBareWindowClass[] = L"MorvantaBenchBare";
// Ten minutes, the limit both for a click's handler to run and for a started process to show its
// window.
const int kWaitLimitMs = 600000;

// The counter's frequency is read once, on the first call, and kept. At 10,000,000 ticks a second,
// 25,000 ticks come out as 2.5 ms.
double NowMs() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / frequency;
}

// The median is taken from a sorted copy, so the values stay in the order they were measured. With
// an even count it is the mean of the middle two: 4, 1, 2, 3 gives 2.5. With no values all three
// results are 0.
struct Samples {
    std::vector<double> values;
    void Add(double value) { values.push_back(value); }
    double Median() const {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::size_t n = sorted.size();
        return n == 0 ? 0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double Max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// Ends the process on the spot with exit code 1, so callers need no error path of their own after
// it.
[[noreturn]] void Fail(const char* what) {
    std::printf("benchmark failed: %s\n", what);
    std::fflush(stdout);
    std::exit(1);
}

// ---- The GUI thread's messages and the user's input

// Everything present, paints included: PeekMessage hands out WM_PAINT only once nothing else is waiting, so when
// it finds nothing, every window of the thread is painted.
bool PumpPending() {
    bool any = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ProcessMessage(message);
        any = true;
    }
    return any;
}

// Returns once no message has arrived for quietMs. The clock restarts after the messages have been
// processed, so a long paint does not count as quiet time.
void PumpUntilQuiet(int quietMs = 60) {
    double last = NowMs();
    for (;;) {
        if (PumpPending())
            last = NowMs();
        if (NowMs() - last >= quietMs)
            return;
        // Sleeps for at most 5 ms but wakes early when a message or input arrives, so the loop
        // neither spins nor oversleeps the quiet period by much.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

// Takes a point in the window's client coordinates and queues real mouse input there. With button
// left at 0 the pointer just moves.
void MouseTo(HWND window, POINT client, DWORD button = 0) {
    POINT point = client;
    ClientToScreen(window, &point);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Absolute mouse input divides the primary screen into 65536 steps, and rounding up makes the
    // pointer land on the intended pixel. For x = 100 on a screen 1920 wide this gives 3414, which
    // maps back to 100.02; rounding down would give 3413, which maps to 99.99 and so to pixel 99.
    input.mi.dx = static_cast<LONG>((point.x * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((point.y * 65536 + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    SendInput(1, &input, sizeof input);
}

// These three are shared between ObserveHandler and the code that waits for a handler. The waiting
// code sets the name and clears the flag before it triggers the event, and sets the name back to
// null afterwards; null means that nothing is awaited.
const char* gAwaitedHandler = nullptr;
bool gHandlerRan = false;
double gHandlerStartMs = 0;

// Only the first report of the awaited name is recorded, so a second run of the same handler does
// not move the start time.
void ObserveHandler(const char* name) {
    if (gAwaitedHandler != nullptr && std::strcmp(name, gAwaitedHandler) == 0 && !gHandlerRan) {
        gHandlerRan = true;
        gHandlerStartMs = NowMs();
    }
}

HWND Handle(const char* control) { return RequireControl(control).Handle(); }

// Takes the front entry of the open windows, so it fits a run in which the main window is the only
// one open.
HWND MainWindow() {
    if (OpenWindows().empty())
        Fail("the main window is not open");
    return OpenWindows().front()->Handle();
}

// A click on the middle of a control, from the press until the handler has run (none: until the click has been
// taken) and every window is painted.
double ClickAndWait(const char* control, const char* handler) {
    HWND hwnd = Handle(control);
    RECT client;
    GetClientRect(hwnd, &client);
    POINT middle = {client.right / 2, client.bottom / 2};
    MouseTo(hwnd, middle);
    POINT target = middle;
    ClientToScreen(hwnd, &target);
    // Injected input arrives asynchronously, so the click waits until the system reports the
    // pointer at the target, for 5 seconds at most. Messages are pumped meanwhile, so the thread
    // keeps responding.
    for (double start = NowMs();;) {
        PumpPending();
        POINT cursor;
        GetCursorPos(&cursor);
        if (cursor.x == target.x && cursor.y == target.y)
            break;
        if (NowMs() - start > 5000)
            Fail("the pointer does not reach the control");
        Sleep(1);
    }
    // Lets the hover messages and repaints caused by the move run out before the clock starts, so
    // they are not charged to the click.
    PumpUntilQuiet(20);

    // Armed before the press is sent, since the handler may run in the very first pass of the
    // pump.
    gAwaitedHandler = handler;
    gHandlerRan = false;
    double start = NowMs();
    MouseTo(hwnd, middle, MOUSEEVENTF_LEFTDOWN);
    MouseTo(hwnd, middle, MOUSEEVENTF_LEFTUP);
    for (bool taken = false;;) {
        bool pending = PumpPending();
        // Once set, taken stays set. With a handler name it waits for that handler's report; with
        // a null name, the first pass that processed a message counts as the click being taken.
        taken = taken || (handler == nullptr ? pending : gHandlerRan);
        // Leaving needs a pass that found nothing to process, which means the paints caused by the
        // click are done too.
        if (taken && !pending)
            break;
        if (NowMs() - start > kWaitLimitMs)
            Fail("the click ran no handler");
        // Sleeps only until the click is taken. After that the loop goes straight round, so no
        // waiting time is added to the measured work.
        if (!taken)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    double elapsed = NowMs() - start;
    gAwaitedHandler = nullptr;
    return elapsed;
}

// ---- Start-up

double gShownMs = 0;

// Sees messages sent to this thread's windows before their window procedures do. It notes the time
// of the first WM_SHOWWINDOW that shows a window which is not a child, and only after the created
// handler has been reported, so the controls' own messages do not count.
LRESULT CALLBACK WatchShow(int code, WPARAM wParam, LPARAM lParam) {
    auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_SHOWWINDOW && sent->wParam && gHandlerRan && gShownMs == 0 &&
        (GetWindowLongPtrW(sent->hwnd, GWL_STYLE) & WS_CHILD) == 0)
        gShownMs = NowMs();
    // Passed on in each case, so other hooks in the chain still see the message.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Opening {
    double totalMs;    // until the window is shown
    double creationMs; // the window and its controls, until the created handler starts
    double handlerMs;  // the created handler, until the window is being shown
};

Opening OpenMainWindow() {
    // The hook is limited to this thread, so no separate module is needed, and it stays in place
    // only while the window is being opened.
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchShow, nullptr, GetCurrentThreadId());
    gAwaitedHandler = "OnMainWindowCreated";
    gHandlerRan = false;
    gShownMs = 0;
    double start = NowMs();
    OpenStartWindow(kMainWindow);
    double end = NowMs();
    UnhookWindowsHookEx(hook);
    gAwaitedHandler = nullptr;
    // Either mark missing would make the differences returned below meaningless, so the run ends
    // here instead.
    if (!gHandlerRan || gShownMs == 0)
        Fail("the window opened without its created handler");
    // As a user finds it: painted, active, a control focused.
    for (double wait = NowMs(); FindControlOf(GetFocus()) == nullptr && NowMs() - wait < 5000;)
        PumpUntilQuiet(10);
    PumpUntilQuiet();
    // The total ends when OpenStartWindow returns, while the handler's share ends at
    // WM_SHOWWINDOW, so the two shares need not add up to the total.
    return {end - start, gHandlerStartMs - start, gShownMs - gHandlerStartMs};
}

// Destroys the window without going through WM_CLOSE, then lets the remaining messages run out, so
// the next repetition opens a new window from a quiet state.
void CloseMainWindow() {
    DestroyWindow(MainWindow());
    PumpUntilQuiet(20);
}

// Carries the search through EnumWindows: the first two fields are what to look for, and found
// receives the result or stays null.
struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    HWND found;
};

// Checks the process as well as the class, because another running copy of the program would have
// a window of the same class. Returning FALSE stops the enumeration at the first match.
BOOL CALLBACK FindShownWindow(HWND hwnd, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hwnd, &processId);
    wchar_t className[64] = L"";
    GetClassNameW(hwnd, className, 64);
    if (processId == search->processId && IsWindowVisible(hwnd) && std::wcscmp(className, search->className) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// From the process start until its window of that class is shown; the process is then closed.
double StartUntilShown(const std::wstring& program, const std::wstring& arguments, const wchar_t* className) {
    // The program path is quoted so that spaces in it do not split the first argument.
    // CreateProcessW may write to the command line, so it is given this string's own buffer.
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    double start = NowMs();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &process))
        Fail("the program file does not start");
    WindowSearch search = {process.dwProcessId, className, nullptr};
    // The comma operator runs a new enumeration on each pass, and only found decides whether to go
    // on. EnumWindows' own result is of no use here, as it is also FALSE when the callback stops
    // on a match.
    while (EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search)), search.found == nullptr) {
        // Checked with a zero timeout, so a process that dies early is reported at once instead of
        // after the full wait limit.
        if (WaitForSingleObject(process.hProcess, 0) != WAIT_TIMEOUT)
            Fail("the started program ended before it showed its window");
        if (NowMs() - start > kWaitLimitMs)
            Fail("the started program shows no window");
        Sleep(1);
    }
    // Taken before the process is asked to close, so its shutdown is not part of the figure.
    double elapsed = NowMs() - start;
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    // The process gets 20 seconds to close by itself and is then ended by force, so a stuck one
    // does not stay around during later measurements.
    if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

// The WM_CLOSE posted by StartUntilShown makes DefWindowProcW destroy the window. The quit message
// posted here then ends the loop in RunBareWindow, and with it the process.
LRESULT CALLBACK BareWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The floor of a process start: a process of the same size that shows a window as large as the main window.
int RunBareWindow() {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BareWindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    // A window class takes a system colour in place of a brush as the colour's index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kBareWindowClass;
    RegisterClassExW(&windowClass);
    HWND hwnd =
        CreateWindowExW(WS_EX_APPWINDOW, kBareWindowClass, L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        kMainWindow.width, kMainWindow.height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOW);
    MSG message;
    // The comparison with 0 ends the loop both on WM_QUIT, which gives 0, and on an error, which
    // gives -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

// ---- Floors

int CALLBACK CountReport(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return 1;
}

// Counts what the system reports and measures how long it takes, with no names stored. The device
// context is obtained and released outside the measured span.
double BareEnumeration(int& reports) {
    reports = 0;
    HDC screen = GetDC(nullptr);
    LOGFONTW all = {};
    // DEFAULT_CHARSET with an empty face name asks for all families in all character sets. A
    // family is reported once for each character set it supports, so reports can be higher than
    // the number of families.
    all.lfCharSet = DEFAULT_CHARSET;
    double start = NowMs();
    EnumFontFamiliesExW(screen, &all, CountReport, reinterpret_cast<LPARAM>(&reports), 0);
    double elapsed = NowMs() - start;
    ReleaseDC(nullptr, screen);
    return elapsed;
}

void AddNames(HWND list, const std::vector<std::wstring>& names) {
    for (const std::wstring& name : names)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

// A plain list box in the check-list's place, of its size and style but drawn by the system, that holds the
// names of the other class, as the check-list does before a switch: emptied and filled with the names with its
// drawing held, until painted.
double PlainListFill(const std::vector<std::wstring>& names, const std::vector<std::wstring>& before) {
    HWND checkList = Handle(选择列表框_字体);
    HWND parent = GetParent(checkList);
    RECT place;
    GetWindowRect(checkList, &place);
    // A child window is placed in its parent's client coordinates, while GetWindowRect gives
    // screen coordinates. Passing 2 points converts both corners of the rectangle in one call.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    // The check-list's scroll bar comes and goes with its content, and its style with it; it was created with one.
    bool multiColumn = RequireControl(选择列表框_字体).Description().settings.multiColumn;
    DWORD style = WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY |
                  (multiColumn ? LBS_MULTICOLUMN | WS_HSCROLL : WS_VSCROLL);
    HWND list = CreateWindowExW(static_cast<DWORD>(GetWindowLongPtrW(checkList, GWL_EXSTYLE)), L"LISTBOX", L"", style,
                                place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // The item height is copied from the check-list, so both lists have equally tall rows to
    // paint.
    SendMessageW(list, LB_SETITEMHEIGHT, 0, SendMessageW(checkList, LB_GETITEMHEIGHT, 0, 0));
    // Put on top of the check-list, which covers the same area; underneath it there would be
    // little or nothing to paint.
    SetWindowPos(list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    AddNames(list, before);
    // Creating the list and filling it with the earlier names is finished and painted before the
    // clock starts.
    PumpUntilQuiet(20);

    double start = NowMs();
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    AddNames(list, names);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint what changed in the meantime, so the whole list is
    // invalidated here, and the pump that follows paints it inside the measured span.
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    PumpPending();
    double elapsed = NowMs() - start;

    // A fill that lost names would make the floor too low, so the count is checked, after the
    // clock has stopped.
    if (SendMessageW(list, LB_GETCOUNT, 0, 0) != static_cast<LRESULT>(names.size()))
        Fail("the plain list box does not hold the names");
    DestroyWindow(list);
    PumpUntilQuiet(20);
    return elapsed;
}

// One paragraph of the preview box, either as read back or as expected. Heights are in twips,
// twentieths of a point, so 24 points are 480.
struct Line {
    std::wstring text; // without its paragraph break
    std::wstring face;
    LONG heightTwips;
    bool operator==(const Line& other) const {
        return text == other.text && face == other.face && heightTwips == other.heightTwips;
    }
};

// For printing differences: each character outside ASCII becomes a question mark, so the output
// does not depend on the console's code page.
std::string Ascii(const std::wstring& text) {
    std::string ascii;
    for (wchar_t c : text)
        ascii += c < 128 ? static_cast<char>(c) : '?';
    return ascii;
}

void AppendRtfText(std::string& rtf, const std::wstring& text) {
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'{' || c == L'}')
            rtf += {'\\', static_cast<char>(c)};
        else if (c >= 32 && c < 128)
            rtf += static_cast<char>(c);
        else
            rtf += "\\u" + std::to_string(static_cast<short>(c)) + "?";
    }
}

// The lines as one document: a face per line, at the size in twips.
std::string PreviewDocument(const std::vector<Line>& lines) {
    // Each line gets its own entry in the font table under its own index, so the \f number in the
    // body selects the face of that same line, even where two lines share a face.
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rtf += "{\\f" + std::to_string(i) + "\\fnil\\fcharset1 ";
        AppendRtfText(rtf, lines[i].face);
        rtf += ";}";
    }
    rtf += "}\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // \fs counts half-points, so twips are divided by 10: 480 twips become \fs48, which is 24
        // points. The space ends the control word and is not part of the text.
        rtf += "\\f" + std::to_string(i) + "\\fs" + std::to_string(lines[i].heightTwips / 10) + " ";
        AppendRtfText(rtf, lines[i].text);
        rtf += "\\par\n";
    }
    // The reader takes a last paragraph mark for the box's own final one; the box ends with an empty paragraph.
    return rtf + "\\par}";
}

// A reading position in bytes owned by someone else; the document has to outlive the stream-in.
struct ByteSource {
    const char* next;
    std::size_t left;
};

// Gives the box as much as it asks for until the bytes run out. 10,000 bytes read through a
// 4,096-byte buffer go out as 4096, 4096 and 1808, and the next call reports 0, which ends the
// stream. Returning 0 means no error.
DWORD CALLBACK ReadBytes(DWORD_PTR cookie, LPBYTE buffer, LONG capacity, LONG* written) {
    auto* source = reinterpret_cast<ByteSource*>(cookie);
    std::size_t count = std::min<std::size_t>(source->left, static_cast<std::size_t>(capacity));
    std::memcpy(buffer, source->next, count);
    source->next += count;
    source->left -= count;
    *written = static_cast<LONG>(count);
    return 0;
}

// One EM_STREAMIN of the whole document into the preview box, until painted.
double RtfStreamIn(const std::string& document) {
    HWND box = Handle(超级编辑框1);
    ByteSource source = {document.data(), document.size()};
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&source), 0, ReadBytes};
    double start = NowMs();
    // Without the selection flag the stream replaces the box's whole content. The message returns
    // only when reading is finished, so source and stream can live on the stack.
    SendMessageW(box, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    PumpPending();
    return NowMs() - start;
}

void EmptyPreviewBox() {
    SendMessageW(Handle(超级编辑框1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    PumpUntilQuiet(20);
}

// The preview box's paragraphs, each with the face and height of its first character; read with the box's
// drawing held.
std::vector<Line> BoxLines() {
    HWND box = Handle(超级编辑框1);
    int length = GetWindowTextLengthW(box);
    // The extra element leaves room for the terminating null that GetWindowTextW writes; the
    // resize below then cuts the string to the characters actually copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), length + 1)));
    SendMessageW(box, WM_SETREDRAW, FALSE, 0);
    std::vector<Line> lines;
    LONG position = 0;
    std::size_t start = 0;
    // Only text that ends in a line break becomes a line, so the empty paragraph at the end of the
    // box is left out.
    for (std::size_t at; (at = text.find(L"\r\n", start)) != std::wstring::npos; start = at + 2) {
        // Selects the paragraph's first character, or just its break if the paragraph is empty,
        // because the format can be asked only for a selection.
        CHARRANGE range = {position, position + 1};
        SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        CHARFORMATW format = {};
        format.cbSize = sizeof format;
        SendMessageW(box, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        lines.push_back({text.substr(start, at - start), format.szFaceName, format.yHeight});
        // A break takes two characters in the text but one position in the box. With "ab", break,
        // "cd", break, the second line starts at 4 in the text and at 3 in the box.
        position += static_cast<LONG>(at - start) + 1;
    }
    SendMessageW(box, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    PumpUntilQuiet(20);
    return lines;
}

// Compares text, face and height of all lines. On a mismatch it prints both counts and the first
// line that differs; if one list is merely longer, the counts are the only clue.
void CheckLines(const std::vector<Line>& expected, const char* what) {
    std::vector<Line> lines = BoxLines();
    if (lines == expected)
        return;
    std::printf("%s: %zu lines, %zu expected\n", what, lines.size(), expected.size());
    for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i) {
        if (lines[i] == expected[i])
            continue;
        std::printf("line %zu: \"%s\" in \"%s\" %ld, expected \"%s\" in \"%s\" %ld\n", i + 1,
                    Ascii(lines[i].text).c_str(), Ascii(lines[i].face).c_str(), lines[i].heightTwips,
                    Ascii(expected[i].text).c_str(), Ascii(expected[i].face).c_str(), expected[i].heightTwips);
        break;
    }
    Fail("the preview box does not hold the expected lines");
}

// The lines a preview of the current list writes, as the program composes them.
std::vector<Line> ExpectedPreview() {
    // Takes the input, the list and the size as they are now, so the result holds only until the
    // list is refilled or the size changes.
    Text sample = GetContent(编辑框_输入文本);
    std::wstring converted = Widen(RtfToPlainText(sample.Bytes()).Bytes());
    std::vector<Line> lines;
    for (int i = 0; i < ListItemCount(选择列表框_字体); ++i) {
        if (!ListIsChecked(选择列表框_字体, i))
            continue;
        std::wstring name = Widen(ListItemText(选择列表框_字体, i).Bytes());
        // A format's face name has room for 32 characters including the null, so a longer font
        // name is read back from the box cut to 31. The text of the line keeps the full name.
        std::wstring face = name.substr(0, LF_FACESIZE - 1);
        lines.push_back({name + L"：" + converted, face, SampleFormat->sizePoints * 20});
    }
    return lines;
}

// ---- The report

struct Row {
    const char* label;
    const Samples* samples;
    double floorMs; // 0: a floor itself
    const char* floorLabel;
    std::size_t families; // 0: no cost per family
};

// A column that does not apply is filled with blanks of the same width, so later columns stay
// aligned. A median of 30 ms against a floor of 20 prints as 1.50x.
void PrintRows(const std::vector<Row>& rows) {
    std::printf("%-44s %9s %9s %9s  %7s  %10s  %s\n", "figure (ms)", "median", "min", "max", "ratio", "per family",
                "floor");
    for (const Row& row : rows) {
        std::printf("%-44s %9.1f %9.1f %9.1f", row.label, row.samples->Median(), row.samples->Min(),
                    row.samples->Max());
        if (row.floorMs > 0)
            std::printf("  %6.2fx", row.samples->Median() / row.floorMs);
        else
            std::printf("  %7s", "");
        if (row.families > 0)
            std::printf("  %7.3f ms", row.samples->Median() / static_cast<double>(row.families));
        else
            std::printf("  %10s", "");
        if (row.floorMs > 0)
            std::printf("  %s = %.1f", row.floorLabel, row.floorMs);
        std::printf("\n");
    }
}

std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    std::wstring folder(path, length);
    // Keeps the trailing backslash, so a file name can be appended directly. If there is no
    // backslash at all, npos + 1 wraps to 0 and the result is empty.
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

int RunBenchmark(int repetitions) {
    // The program's window is taken from the real description, and the program's handlers run as they do.
    PlatformBegin();
    CompleteStartup();
    // Has to run before the first window is opened, since the created handler and ExpectedPreview
    // both use SampleFormat.
    InitGlobals();
    SetHandlerObserver(ObserveHandler);
    std::wstring program = ProgramFolder() + L"Morvanta.exe";
    std::wstring self;
    {
        wchar_t path[MAX_PATH * 4];
        self.assign(path, GetModuleFileNameW(nullptr, path, MAX_PATH * 4));
    }

    int reports = 0;
    // Run for the number of reports in the heading; its time is not kept.
    BareEnumeration(reports);
    TextArray all = EnumerateFontNames();
    std::vector<std::wstring> singleByte, doubleByte;
    std::size_t withoutAt = 0;
    for (std::size_t i = 1; i <= all.Count(); ++i) {
        const char* name = all.At(i).Bytes();
        if (name[0] == '@')
            continue;
        ++withoutAt;
        // Sorts by the first byte as FillFontList does, through an explicit signed type because
        // plain char may be unsigned. The byte 0x81 becomes -127 and counts as double-byte, while
        // 'A' is 65 and counts as single-byte. An empty name goes into neither class but is still
        // included in withoutAt.
        auto first = static_cast<signed char>(name[0]);
        if (first < 0)
            doubleByte.push_back(Widen(name));
        else if (first >= 1)
            singleByte.push_back(Widen(name));
    }
    std::printf("Morvanta benchmark: %d font reports, %zu families, %zu without '@' (%zu single-byte, %zu "
                "double-byte names); %d repetition%s\n",
                reports, all.Count(), withoutAt, singleByte.size(), doubleByte.size(), repetitions,
                repetitions == 1 ? "" : "s");
    std::fflush(stdout);

    Samples enumeration, processStart, bareProcess, opening, creation, createdHandler;
    Samples plainClick, plainFirst, plainSingle, plainDouble, toEnglish, toChinese, preview, previewAgain, rtf, rtfAgain;
    std::size_t previewLines = 0, englishItems = 0, chineseItems = 0;
    // Each repetition measures every figure and its floor once, so a slower spell of the machine
    // tends to touch both rather than just one.
    for (int r = 0; r < repetitions; ++r) {
        int ignored;
        enumeration.Add(BareEnumeration(ignored));
        // The two process starts come before this process opens its own main window, so that
        // window is not there to compete with them.
        processStart.Add(StartUntilShown(program, L"", L"MorvantaWindow"));
        bareProcess.Add(StartUntilShown(self, L"--bare-window", kBareWindowClass));

        Opening opened = OpenMainWindow();
        opening.Add(opened.totalMs);
        creation.Add(opened.creationMs);
        createdHandler.Add(opened.handlerMs);
        // The three plain fills follow the check-list's own path: empty to double-byte at
        // start-up, then to single-byte, then back to double-byte.
        plainFirst.Add(PlainListFill(doubleByte, {}));
        plainSingle.Add(PlainListFill(singleByte, doubleByte));
        plainDouble.Add(PlainListFill(doubleByte, singleByte));

        plainClick.Add(ClickAndWait(编辑框_输入文本, nullptr));
        toEnglish.Add(ClickAndWait(单选框_英文, "OnEnglishClicked"));
        englishItems = static_cast<std::size_t>(ListItemCount(选择列表框_字体));
        // The name lists were gathered once at the start, so a font installed or removed during
        // the run ends the benchmark here.
        if (englishItems != singleByte.size())
            Fail("the list does not hold the single-byte families after a click on English");
        // Into the empty box, then again over the same lines (a second request), for the floor as for the program.
        std::vector<Line> expected = ExpectedPreview();
        previewLines = expected.size();
        std::string document = PreviewDocument(expected);
        EmptyPreviewBox();
        rtf.Add(RtfStreamIn(document));
        // The box's content is read back in the first repetition only. If the document did not
        // produce the same lines as the program, the two times could not be compared.
        if (r == 0)
            CheckLines(expected, "the RTF document");
        rtfAgain.Add(RtfStreamIn(document));
        // Removes what the stream-in left, so the first preview starts from an empty box just as
        // the first stream-in did.
        EmptyPreviewBox();
        preview.Add(ClickAndWait(按钮_预览, "OnPreviewClicked"));
        if (r == 0)
            CheckLines(expected, "the preview");
        previewAgain.Add(ClickAndWait(按钮_预览, "OnPreviewClicked"));
        if (r == 0)
            CheckLines(expected, "the second preview");

        // Returns the list to double-byte names, which makes this switch the counterpart of the
        // plain refill measured in plainDouble.
        toChinese.Add(ClickAndWait(单选框_中文, "OnChineseClicked"));
        chineseItems = static_cast<std::size_t>(ListItemCount(选择列表框_字体));
        if (chineseItems != doubleByte.size())
            Fail("the list does not hold the double-byte families after a click on Chinese");
        CloseMainWindow();
        std::printf("repetition %d of %d done\n", r + 1, repetitions);
        std::fflush(stdout);
    }

    // The compound floors are sums of medians: with 40 ms for the bare process, 10 for the
    // enumeration and 30 for the creation, the start-up is set against 80.
    double enumerationMs = enumeration.Median(), creationMs = creation.Median();
    std::printf("\n");
    PrintRows({
        {"start-up: process start to window shown", &processStart, bareProcess.Median() + enumerationMs + creationMs,
         "bare process + enumeration + creation", 0},
        {"start-up: in process, to window shown", &opening, enumerationMs + creationMs, "enumeration + creation", 0},
        {"start-up: OnMainWindowCreated alone", &createdHandler, enumerationMs + plainFirst.Median(),
         "enumeration + plain first fill", doubleByte.size()},
        {"script switch: click on English, painted", &toEnglish, enumerationMs + plainSingle.Median(),
         "enumeration + plain refill, single-byte", englishItems},
        {"script switch: click on Chinese, painted", &toChinese, enumerationMs + plainDouble.Median(),
         "enumeration + plain refill, double-byte", chineseItems},
        {"preview: every single-byte family, painted", &preview, rtf.Median(), "one RTF stream-in", previewLines},
        {"preview again, over the same lines", &previewAgain, rtfAgain.Median(), "RTF stream-in over them",
         previewLines},
    });
    std::printf("\nfloors\n");
    // A floor has nothing to be set against, so floorMs is 0 in all these rows and they print
    // without a ratio.
    PrintRows({
        {"bare font enumeration", &enumeration, 0, "", 0},
        {"a click on the input box (no handler)", &plainClick, 0, "", 0},
        {"window and controls creation", &creation, 0, "", 0},
        {"bare process showing a window", &bareProcess, 0, "", 0},
        {"plain list box first fill, double-byte", &plainFirst, 0, "", doubleByte.size()},
        {"plain list box refill, single-byte, painted", &plainSingle, 0, "", singleByte.size()},
        {"plain list box refill, double-byte, painted", &plainDouble, 0, "", doubleByte.size()},
        {"one RTF stream-in of the lines, painted", &rtf, 0, "", previewLines},
        {"the same, over the same lines", &rtfAgain, 0, "", previewLines},
    });
    std::fflush(stdout);

    // Called directly, because unlike ProgramMain this function registers no exit routine, and
    // before PlatformEnd, in the reverse of the order in which they were set up.
    FreeGlobals();
    PlatformEnd();
    return 0;
}

} // namespace

// With --bare-window this same program file becomes the bare process that RunBenchmark starts, and
// no benchmark runs in it.
int main(int argc, char** argv) {
    int repetitions = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare-window") == 0)
            return RunBareWindow();
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            repetitions = std::max(1, std::atoi(argv[++i]));
    }
    return RunBenchmark(repetitions);
}
