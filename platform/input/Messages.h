#pragma once

#include <cstdint>

#include "platform/video/WinTypes.h"

// The window message queue of the program's one thread: key-down, key-up and
// character messages with Windows virtual-key codes. Backends post into it;
// the screen loops read it with PeekMessageA and the text field translates
// key-downs into characters with TranslateMessage.

using UINT = unsigned int;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using BOOL = int;

constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Virtual-key codes the system and the backends use.
enum : int {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_NUMPAD0 = 0x60,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_OEM_1 = 0xBA,       // ;:
    VK_OEM_PLUS = 0xBB,    // =+
    VK_OEM_COMMA = 0xBC,   // ,<
    VK_OEM_MINUS = 0xBD,   // -_
    VK_OEM_PERIOD = 0xBE,  // .>
    VK_OEM_2 = 0xBF,       // /?
    VK_OEM_3 = 0xC0,       // `~
    VK_OEM_4 = 0xDB,       // [{
    VK_OEM_5 = 0xDC,       // backslash |
    VK_OEM_6 = 0xDD,       // ]}
    VK_OEM_7 = 0xDE,       // '"
};

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;  // virtual-key code, or the character of WM_CHAR
    LPARAM lParam = 0;  // bit 30: the key was already down (a repeat)
    // What TranslateMessage turns this key-down into: a Windows-1252 byte,
    // or -1 when the key makes no character.
    int translatedChar = -1;
};

// Takes the oldest message in [filterMin, filterMax] (0, 0: every message),
// removing it with PM_REMOVE. The window argument is not looked at: the
// thread has one window and reading with a null handle reads them all. Each
// call lets the backend pump its events first.
BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);

// A key-down that makes a character puts a WM_CHAR with it at the front of the
// queue, so it is the next message read. True when a character was made.
BOOL TranslateMessage(const MSG* msg);

// Posting side (backends and tests).
void PostKeyDown(int virtualKey, int translatedChar, bool repeat = false);
void PostKeyUp(int virtualKey);
void PostChar(int ch);
// Gives the newest key-down still queued, when it has no character yet, the
// character ch (text input that arrives after its key event). False when there
// is no such key-down.
bool AttachCharToLastKeyDown(int ch);
int QueuedMessageCount();
void ClearMessageQueue();
