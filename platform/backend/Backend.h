#pragma once

#include <cstddef>

#include "platform/crt/Clock.h"
#include "platform/input/InputSource.h"
#include "platform/video/Surface.h"

// What the system needs of the machine it runs on beyond files: a window
// that shows the visible surface, the operating system's input turned into
// the message queue and the mouse buffer, a clock for the busy waits, and
// the message boxes of start-up failures. Two kinds exist: the SDL window
// and the headless stand-in that tests drive from a script.
class CBackend : public CInputSource {
public:
    ~CBackend() override = default;
    virtual const char* Name() const = 0;

    // The program's one window; false when it cannot be made.
    virtual bool OpenWindow(const char* title, int width, int height) = 0;
    virtual void CloseWindow() = 0;
    // The surface the window shows; without one, the display's visible
    // surface (the primary surface).
    virtual void SetVisibleSurface(const CSurface* surface) = 0;
    // Shows the visible surface now.
    virtual void Present() = 0;
    virtual void ShowSystemCursor(bool show) = 0;
    // A modal box of the operating system (MessageBoxA has already written
    // the text to standard error).
    virtual void ShowSystemMessage(const char* text, const char* caption) = 0;
    virtual CClockSource* Clock() = 0;
};

// Makes the backend the source of input and of time; nullptr removes it.
void InstallBackend(CBackend* backend);
CBackend* CurrentBackend();

// The program's window as the system's code hands it around: the backend
// that shows it.
struct CWindow {
    CBackend* backend = nullptr;
};
