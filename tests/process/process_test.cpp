// The program file as a user meets it: started, its window found, closed; or a run-time error forced, its box
// read and closed. The exit code and the probe's trace tell what ran.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rich_text.h"

namespace {

// Keeps the test program's own folder with its trailing backslash, so the result does not depend
// on the current directory.
std::wstring Beside(const wchar_t* file) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.rfind(L'\\') + 1) + file;
}

// A file that cannot be opened gives no lines, the same as an empty one; a run that never wrote a
// trace therefore compares equal to an empty list.
std::vector<std::string> ReadLines(const std::wstring& path) {
    std::ifstream file(path.c_str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Owns one run of the probe program. The constructor passes the trace path and the fault through
// the environment, the test then works on the window and reads the exit code, and the trace is
// read once the process has ended. The trace file has one fixed name, so two probes must not be
// alive at the same time.
class Probe {
public:
    explicit Probe(const char* fault = nullptr) {
        trace_ = Beside(L"probe-trace.txt");
        // Lines left by an earlier run would otherwise be counted as this one's.
        DeleteFileW(trace_.c_str());
        SetEnvironmentVariableW(L"MORVANTA_TRACE", trace_.c_str());
        // A null fault removes the variable. Both variables must be set before the process is
        // created, because the child gets a copy of the environment at that moment.
        SetEnvironmentVariableA("MORVANTA_FAULT", fault);
        // The quotes keep a folder with spaces in one piece, and the string is a local one because
        // CreateProcessW may write into its command line buffer.
        std::wstring command = L"\"" + Beside(L"MorvantaProbe.exe") + L"\"";
        STARTUPINFOW startup = {sizeof startup};
        EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process_));
        // Removed again at once, so that nothing started later inherits the fault.
        SetEnvironmentVariableA("MORVANTA_FAULT", nullptr);
    }
    ~Probe() {
        // A wait of 0 ms only asks whether the process still runs. It does when an assertion left
        // the test early, and it is then ended here so that its window cannot disturb the next
        // test.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 99);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }

    // The top-level window of this process with that class and title; null when none came in time.
    HWND WaitForWindow(const wchar_t* className, const wchar_t* title, int timeoutMs = 15000) {
        // The unsigned difference stays right when the tick counter wraps round to zero.
        for (DWORD start = GetTickCount(); GetTickCount() - start < static_cast<DWORD>(timeoutMs); Sleep(50)) {
            HWND window = FindWindowW(className, title);
            DWORD owner = 0;
            // Another program may have a window of the same class and title, and a window may
            // exist before it is shown; both cases count as not found yet and are tried again
            // after 50 ms.
            if (window && GetWindowThreadProcessId(window, &owner) && owner == process_.dwProcessId &&
                IsWindowVisible(window))
                return window;
        }
        return nullptr;
    }

    // The exit code; STILL_ACTIVE when the process did not end in time.
    DWORD ExitCode(int timeoutMs = 15000) {
        WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeoutMs));
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

    std::vector<std::string> Trace() const { return ReadLines(trace_); }

private:
    PROCESS_INFORMATION process_ = {};
    std::wstring trace_;
};

// Sends one key stroke, with Shift held around it if asked: Shift down, key down, key up, Shift
// up. The events go in with one SendInput call, so no other input can come between them. The pause
// gives the other process time to react, since its message queue cannot be watched from here.
void SendKey(WORD key, bool shift = false) {
    INPUT input[4] = {};
    int count = 0;
    auto add = [&](WORD virtualKey, bool up) {
        input[count].type = INPUT_KEYBOARD;
        input[count].ki.wVk = virtualKey;
        input[count++].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    };
    if (shift)
        add(VK_SHIFT, false);
    add(key, false);
    add(key, true);
    if (shift)
        add(VK_SHIFT, true);
    SendInput(static_cast<UINT>(count), input, sizeof(INPUT));
    Sleep(100);
}

void TypeText(const wchar_t* text) {
    for (; *text; ++text) {
        INPUT input[2] = {};
        for (int i = 0; i < 2; ++i) {
            input[i].type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the character travels in the scan code field and the virtual
            // key stays 0, so the result does not depend on the keyboard layout.
            input[i].ki.wScan = *text;
            input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, input, sizeof(INPUT));
    }
    Sleep(200);
}

// Every event carries the point: under Wine a press without one can land where the pointer was a moment before.
void ClickScreen(POINT point) {
    // Rounded up, so that the system's rounding down gives the pixel back.
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // A plain move comes first and gets the longer pause, so that the pointer has settled before
    // the press.
    for (DWORD button : {DWORD(0), DWORD(MOUSEEVENTF_LEFTDOWN), DWORD(MOUSEEVENTF_LEFTUP)}) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        // On a screen 1920 wide, x = 100 gives (6553600 + 1919) / 1920 = 3414, and 3414 × 1920 /
        // 65536 is 100 again. Without the rounding up it would be 3413, which leads back to 99.
        input.mi.dx = (point.x * 65536 + width - 1) / width;
        input.mi.dy = (point.y * 65536 + height - 1) / height;
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
        SendInput(1, &input, sizeof input);
        Sleep(button == 0 ? 150 : 30);
    }
}

void ClickClient(HWND window, int x, int y) {
    POINT point = {x, y};
    ClientToScreen(window, &point);
    ClickScreen(point);
    Sleep(300);
}

// Empties the edit box or combo box text part that has the focus.
void EmptyFocusedText() {
    SendKey(VK_HOME);
    // Shift+End extends the selection from the start set by Home to the end of the line, so the
    // Delete that follows takes all of it.
    SendKey(VK_END, true);
    SendKey(VK_DELETE);
}

// The close button, found by asking the window where it is.
POINT CloseButton(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    // Goes down the top 40 rows, each from the right edge leftwards. The first hit is thus at the
    // button's upper right, and 3 pixels left and down lead inside it. If no point answers
    // HTCLOSE, a fixed place near the corner is used.
    for (int y = outer.top; y < outer.top + 40; ++y)
        for (int x = outer.right - 1; x > outer.right - 80; --x)
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                return {x - 3, y + 3};
    return {outer.right - 10, outer.top + 10};
}

// Reads the message from the box's child 0xFFFF. At most 1023 characters fit, and the buffer stays
// empty if the child is not there.
std::wstring BoxText(HWND box) {
    wchar_t text[1024] = L"";
    GetDlgItemTextW(box, 0xFFFF, text, 1024);
    return text;
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

} // namespace

TEST(Process, ClosedByTheCloseButtonOrEscEndsWithZeroAndFreesTheGlobalsOnce) {
    for (bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc ? "Esc" : "close button");
        Probe probe;
        HWND window = probe.WaitForWindow(L"MorvantaWindow", L"Morvanta");
        ASSERT_NE(nullptr, window);
        SetForegroundWindow(window);
        Sleep(200);
        if (byEsc)
            SendKey(VK_ESCAPE);
        else
            ClickScreen(CloseButton(window));
        EXPECT_EQ(0u, probe.ExitCode());
        std::vector<std::string> trace = probe.Trace();
        EXPECT_EQ(1, Count(trace, "exit routine"));
        // Guards the index below: with fewer than two lines, size() - 2 would wrap to a huge
        // number.
        ASSERT_LE(2u, trace.size());
        EXPECT_EQ("handler OnMainWindowCreated", trace.front());
        // The exit routine is the last but one line; the count of outstanding values is written
        // after it.
        EXPECT_EQ("exit routine", trace[trace.size() - 2]) << "the last to run";
    }
}

// Each fault stops the program at another point of its start, and each must lead to the same box,
// the same exit code and an empty trace.
TEST(Process, RuntimeErrorsShowTheErrorBoxAndEndWithMinusOne) {
    struct Row {
        const char* fault;
        std::wstring message;
    } rows[] = {
        {"description", L"载入窗口模板数据段出错!"},
        {"window", L"载入启动窗口失败"},
        {"alloc:5", L"分配 5 字节内存失败!"},
        {nullptr, L"分配 " + std::to_wstring(sizeof(CharFormat)) + L" 字节内存失败!"},
    };
    std::string recordFault = "alloc:" + std::to_string(sizeof(CharFormat));
    // The fourth row needs the size of CharFormat as text, so it is filled in here. It points into
    // recordFault, which must live as long as the loop.
    rows[3].fault = recordFault.c_str();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        Probe probe(row.fault);
        HWND box = probe.WaitForWindow(L"#32770", L"错误");
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(L"运行时出错!\r\n\r\n错误信息：" + row.message + L"\r\n", BoxText(box));
        HWND main = FindWindowW(L"MorvantaWindow", nullptr);
        EXPECT_TRUE(main == nullptr || !IsWindowVisible(main)) << "the main window is never shown";
        // Stands for a press of OK. Posting does not wait for the other process to handle it.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(static_cast<DWORD>(-1), probe.ExitCode());
        EXPECT_EQ(std::vector<std::string>{}, probe.Trace()) << "no handler and no exit routine ran";
    }
}

// Where the controls stand in the main window's client area.
const POINT kEnglishRadio = {100, 70}, kChineseRadio = {36, 70}, kSizeBox = {500, 20}, kInputBox = {200, 20},
            kPreviewButton = {600, 20};

// Goes through both language buttons, a new size, and three previews: Return in the size box, a
// click on the button, and Return in the emptied input box, which is refused with a message. The
// steps build on each other, since each click also sets the focus for the keys after it.
TEST(Process, AWholeSessionLeavesNoOwnedValueOutstanding) {
    Probe probe;
    HWND window = probe.WaitForWindow(L"MorvantaWindow", L"Morvanta");
    ASSERT_NE(nullptr, window);
    SetForegroundWindow(window);
    Sleep(200);
    ClickClient(window, kEnglishRadio.x, kEnglishRadio.y);
    ClickClient(window, kChineseRadio.x, kChineseRadio.y);
    ClickClient(window, kSizeBox.x, kSizeBox.y);
    EmptyFocusedText();
    TypeText(L"36");
    SendKey(VK_RETURN);
    ClickClient(window, kPreviewButton.x, kPreviewButton.y);
    ClickClient(window, kInputBox.x, kInputBox.y);
    EmptyFocusedText();
    SendKey(VK_RETURN);
    HWND box = probe.WaitForWindow(L"#32770", L"信息：");
    ASSERT_NE(nullptr, box) << "the refused preview's message";
    EXPECT_EQ(L"请输入内容！", BoxText(box));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Sleep(300);
    // The message box had taken the foreground, and SendInput reaches whichever window has it, so
    // Esc needs the main window in front again.
    SetForegroundWindow(window);
    Sleep(200);
    SendKey(VK_ESCAPE);
    EXPECT_EQ(0u, probe.ExitCode());

    std::vector<std::string> trace = probe.Trace();
    EXPECT_EQ(3, Count(trace, "handler OnPreviewClicked"));
    EXPECT_EQ(1, Count(trace, "handler OnEnglishClicked"));
    EXPECT_EQ(1, Count(trace, "handler OnChineseClicked"));
    EXPECT_LE(3, Count(trace, "handler OnSizeTextEdited")) << "emptied, then two digits";
    EXPECT_EQ(1, Count(trace, "exit routine"));
    ASSERT_FALSE(trace.empty());
    // The last trace line is written after the exit routine and must report that every owned value
    // was given back.
    EXPECT_EQ("outstanding 0", trace.back());
}

TEST(Process, MemoryExhaustedDuringAPreviewEndsWithTheErrorBox) {
    // The first allocation of the request is the copy of the input box's "请输入文字": 10 bytes and the NUL.
    Probe probe("preview-alloc:11");
    HWND window = probe.WaitForWindow(L"MorvantaWindow", L"Morvanta");
    ASSERT_NE(nullptr, window);
    SetForegroundWindow(window);
    Sleep(200);
    // Nothing is clicked first: Return in the freshly opened window is enough to start a preview.
    SendKey(VK_RETURN);
    HWND box = probe.WaitForWindow(L"#32770", L"错误");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(L"运行时出错!\r\n\r\n错误信息：分配 11 字节内存失败!\r\n", BoxText(box));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(static_cast<DWORD>(-1), probe.ExitCode());
    std::vector<std::string> trace = probe.Trace();
    EXPECT_EQ(0, Count(trace, "exit routine"));
    // The handler's line is expected although the error ends the process during the preview, so
    // the trace has to reach the file before the handler is done.
    EXPECT_EQ(1, Count(trace, "handler OnPreviewClicked"));
}
