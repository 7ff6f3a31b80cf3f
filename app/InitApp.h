#pragma once

#include "platform/video/WinTypes.h"

// The window, the display and the mouse of the program, and the software
// pointer's picture. 0 success, -1 no window, -2 display set-up failed,
// -3 mouse set-up failed, -6 pointer picture not loaded.
int InitApp(void* instance, int showCommand);

// The program's window on the installed backend ("TREBANE V2", 800 x 600);
// null when none can be opened.
HWND CreateAppWindow(void* instance, int showCommand);

// Releases the input and display objects, each only when it exists, so it
// is safe after a start that stopped half-way.
void ShutdownGraphics();

// The whole run: start-up, main menu until the user quits, shut-down. The
// backend must be installed. Returns 0 after a normal quit or the failure
// code of InitApp.
int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);
