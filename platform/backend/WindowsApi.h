#pragma once

#include "platform/input/Messages.h"

// The system cursor calls of start-up, on top of the installed backend.

// The system cursor shown or hidden over the window. Returns the new display
// count as Windows does (0 shown, -1 hidden).
int ShowCursor(BOOL show);
// Only the null cursor (none) is known here.
void* SetCursor(void* cursor);
