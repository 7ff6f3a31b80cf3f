#pragma once

#include <functional>
#include <string>

#include "platform/video/WinTypes.h"

constexpr unsigned MB_OK = 0;

// The operating system's message box, used only for start-up failures: the
// text goes to standard error ("caption: text") and to the hook the backend
// sets (SDL shows a real box when a display exists). Returns 1 (OK).
int MessageBoxA(HWND window, const char* text, const char* caption, unsigned type);

using MessageBoxHook = std::function<void(const std::string& text, const std::string& caption)>;
void SetMessageBoxHook(MessageBoxHook hook);
