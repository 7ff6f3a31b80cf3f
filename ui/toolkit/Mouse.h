#pragma once

#include <cstddef>

#include "platform/input/InputSource.h"
#include "platform/input/MouseDevice.h"
#include "platform/input/Messages.h"
#include "platform/video/Surface.h"

// The software pointer. The system cursor is hidden for the whole run; the
// program reads the mouse as buffered relative movements and draws its own
// 16 x 16 pointer, saving and restoring the pixels under it.
class CMouseCursor {
public:
    CMouseCursor() = default;
    ~CMouseCursor() { ReleaseSurfaces(); }
    CMouseCursor(const CMouseCursor&) = delete;
    CMouseCursor& operator=(const CMouseCursor&) = delete;

    // Makes the two 16 x 16 surfaces and loads the pointer picture into one
    // of them (black is transparent). True only when both worked.
    bool LoadCursorBitmap(const char* path);
    void ReleaseSurfaces();

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    void SetX(int v);  // limited to 0..799
    void SetY(int v);  // limited to 0..599
    void Show() { m_visible = 1; }
    // Back to the state of construction, keeping the pointer's surfaces.
    void Reset();
    int IsLeftDown() const { return m_leftDown; }
    int IsRightDown() const { return m_rightDown; }
    int IsVisible() const { return m_visible; }
    int DrawnX() const { return m_drawnX; }
    int DrawnY() const { return m_drawnY; }
    int DrawnWidth() const { return m_drawnWidth; }
    int DrawnHeight() const { return m_drawnHeight; }

    // One pass of a screen loop: the buttons and movements read since the
    // last pass, the pointer accelerated and drawn again where it moved.
    void Update(CSurface* surface);
    void Draw(CSurface* surface);
    // Puts back what lay under the pointer, every pixel of it.
    void Erase(CSurface* surface);

    CSurface* CursorSurface() { return m_cursorSurface; }
    CSurface* SavedSurface() { return m_savedSurface; }
    // Sets the pointer picture directly (tests and generated pointers).
    void SetCursorPicture(const CSurface& picture);

private:
    int m_x = 0;
    int m_y = 0;
    int m_drawnX = 0;
    int m_drawnY = 0;
    int m_drawnWidth = 16;
    int m_drawnHeight = 16;
    int m_leftDown = 0;
    int m_rightDown = 0;
    int m_visible = 0;
    CSurface* m_cursorSurface = nullptr;
    CSurface* m_savedSurface = nullptr;
};

extern CMouseCursor g_mouseCursor;
extern CDirectInput* g_directInput;
extern CMouseDevice* g_mouseDevice;

// The mouse device set up for buffered reading of 16 events; each failed step
// is shown with its caption and gives false.
bool InitMouse(void* instance, HWND window);
// Releases the device and the DirectInput object (shut-down).
void ReleaseMouse();
// 1 left pressed, 2 left released, 3 right pressed, 4 right released, 0 no
// button event. Movements move the pointer as they are read.
int ReadMouseEvents();

void PollMouse();
int MouseX();
int MouseY();
void ShowMouse();
void HideMouse();
bool MouseButtonDown();
void WaitMouseRelease();
void WaitKeyRelease();
