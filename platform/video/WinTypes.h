#pragma once

#include <cstdint>

// The few Windows types that the system's code is written against, as our own
// platform layer gives them.

// A window of the program. There is no window object of our own: the backend
// owns the real window, and the system only hands this handle around.
struct CWindow;
using HWND = CWindow*;

// Result of a display or input call: 0 is success, negative values are errors.
using HRESULT = int32_t;

// A 24-bit colour as 0x00BBGGRR.
using COLORREF = uint32_t;
constexpr COLORREF ColorRef(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int ColorRefRed(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int ColorRefGreen(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColorRefBlue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
