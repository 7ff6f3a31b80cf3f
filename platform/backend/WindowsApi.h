#pragma once

#include "platform/input/Messages.h"

// The few window calls of start-up, on top of the installed backend.

constexpr UINT MB_OK = 0x0000;
constexpr int IDOK = 1;

// Shows the text with its caption on standard error and, when the backend
// has a display, in a modal box. Returns IDOK.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

// The system cursor: shown or hidden over the window. Returns the new
// display count as Windows does (0 shown, -1 hidden).
int ShowCursor(BOOL show);
// Only the null cursor (none) is known here.
void* SetCursor(void* cursor);
