#pragma once

#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

// The pieces of the screen protocol that every screen loop repeats. A screen
// keeps its own button array and focus index; these do the common work on them.

// The prompt line of screens that ask the user to pick something: the title
// box (301, 0)-(800, 50) cleared to white and the text in black, font 2.
// Leaves the colour index at 100.
void DrawPromptLine(const CString& text);

// The focus frame moved to the next button (wrapping to the first) or the
// previous one (wrapping to the last).
void FocusNextButton(CButtonArray& buttons, int& focus);
void FocusPrevButton(CButtonArray& buttons, int& focus);
// The focused button pressed from the keyboard.
void PressFocusedButton(CButtonArray& buttons, int focus);
// The first button under the pointer, in array order, pressed by the mouse.
void CheckClickButtons(CButtonArray& buttons);

// Step 4 of a loop pass: one message taken off the queue (never translated or
// dispatched); the virtual-key code when it was a key-down, else 0.
int TakeKeyDown();

// The common keys of a loop pass for a screen whose four operations are
// those of its buttons: Enter presses the focused button, Esc gives ID_BACK,
// Left and Up move the focus back, Right and Down forward.
void HandleButtonKey(int virtualKey, CButtonArray& buttons, int& focus);

// One pass of the loop of a screen whose four operations are those of its
// buttons: the command cleared, the mouse polled (a press checked against the
// buttons), one key handled as above. The command it gave, or 0.
int PollButtonCommand(CButtonArray& buttons, int& focus);
