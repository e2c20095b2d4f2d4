#pragma once

// A task-modal message box without an owner; the title "信息：" when none is given. The pressed button's number.
int ShowMessageBox(const char* text, int style, const char* title = nullptr);
