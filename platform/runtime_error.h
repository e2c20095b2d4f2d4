// The run-time error exit: events stop, the error box is shown, and the process ends with exit code -1
// without running the program's exit routine.
#pragma once

[[noreturn]] void RaiseRuntimeError(int code, const char* message);

// The text of the error box: "运行时出错!", then the code line for a code other than 0, then the message line
// for a message that is not empty. Written to the buffer, which is cut short when too small.
void FormatRuntimeErrorText(int code, const char* message, char* buffer, unsigned bufferSize);
