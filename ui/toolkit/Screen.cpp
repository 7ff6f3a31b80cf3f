/*
 * Shared steps of a screen loop. One pass clears the command, polls the mouse, then takes at most
 * one queued message and turns a key-down into a focus move, a press or ID_BACK. The result
 * travels through g_pressedCommand, while the button array and focus index belong to the calling
 * screen.
 */
#include "ui/toolkit/Screen.h"

#include "platform/input/Messages.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

int g_pressedCommand = 0;

void DrawPromptLine(const CString& text) {
    SetTextAlignment(0);
    SetTextColorIndex(0);
    SelectFontIndex(2);
    g_colorIndex = 100;
    FillRectangle(301, 0, 800, 50);
    DrawTextAt(310, 10, text);
}

void FocusNextButton(CButtonArray& buttons, int& focus) {
    const int n = buttons.GetSize();
    if (n == 0) return;
    if (focus >= 0 && focus < n) buttons[focus]->HideFocus();
    // With three buttons, focus 2 wraps to 0; an index outside the array, such as -1, also lands
    // on 0.
    focus = (focus + 1 >= n || focus < 0) ? 0 : focus + 1;
    buttons[focus]->ShowFocus();
}

void FocusPrevButton(CButtonArray& buttons, int& focus) {
    const int n = buttons.GetSize();
    if (n == 0) return;
    if (focus >= 0 && focus < n) buttons[focus]->HideFocus();
    focus = (focus <= 0 || focus >= n) ? n - 1 : focus - 1;
    buttons[focus]->ShowFocus();
}

void PressFocusedButton(CButtonArray& buttons, int focus) {
    if (focus >= 0 && focus < buttons.GetSize()) buttons[focus]->PressByKey();
}

void CheckClickButtons(CButtonArray& buttons) {
    const int x = MouseX();
    const int y = MouseY();
    for (int i = 0; i < buttons.GetSize(); ++i) {
        if (buttons[i]->HitTest(x, y)) {
            buttons[i]->PressByMouse();
            return;
        }
    }
}

int TakeKeyDown() {
    MSG msg;
    // The message is removed whatever its kind, so one that is not a key-down is dropped and uses
    // up the call.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return 0;
    return msg.message == WM_KEYDOWN ? static_cast<int>(msg.wParam) : 0;
}

void HandleButtonKey(int virtualKey, CButtonArray& buttons, int& focus) {
    switch (virtualKey) {
    case VK_RETURN: PressFocusedButton(buttons, focus); break;
    case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
    case VK_LEFT:
    case VK_UP: FocusPrevButton(buttons, focus); break;
    case VK_RIGHT:
    case VK_DOWN: FocusNextButton(buttons, focus); break;
    default: break;
    }
}

int PollButtonCommand(CButtonArray& buttons, int& focus) {
    // Cleared first, or a pass without input would return the previous command again. Keys come
    // last, so Esc replaces any command left by the mouse step.
    g_pressedCommand = 0;
    PollMouse();
    if (MouseButtonDown()) CheckClickButtons(buttons);
    HandleButtonKey(TakeKeyDown(), buttons, focus);
    return g_pressedCommand;
}
