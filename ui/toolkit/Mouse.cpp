/*
 * Tracks the mouse through buffered DirectInput events and paints the pointer by hand. PollMouse
 * gives the device context back, then CMouseCursor::Update takes at most one button change from
 * ReadMouseEvents, moves the position and repaints the pointer on the primary surface. The pixels
 * under the pointer are kept in m_savedSurface, so code that paints over it calls HideMouse first
 * and ShowMouse afterwards. InitMouse sets up the device that events come from, and ReleaseMouse
 * also copes with a set-up that stopped halfway.
 */
#include "ui/toolkit/Mouse.h"

#include <algorithm>
#include <deque>

#include "platform/backend/WindowsApi.h"
#include "platform/video/Bitmap.h"
#include "platform/video/Blit.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"

CMouseCursor g_mouseCursor;
CDirectInput* g_directInput = nullptr;
CMouseDevice* g_mouseDevice = nullptr;

namespace {
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kCursorSize = 16;
constexpr int kMouseBufferEvents = 16;

// Events that came in the same read behind a button event: they are kept for
// the next read, so a quick click (press and release in one read) is seen
// whole and no button is left down.
std::deque<DIDEVICEOBJECTDATA>& CarriedEvents() {
    static std::deque<DIDEVICEOBJECTDATA> events;
    return events;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// One buffered event: a movement moves the pointer, a button gives its code.
int ApplyEvent(const DIDEVICEOBJECTDATA& event) {
    // Movement is relative and signed but arrives unsigned: 0xFFFFFFFB becomes -5.
    const int value = static_cast<int32_t>(event.dwData);
    switch (event.dwOfs) {
    case DIMOFS_X: g_mouseCursor.SetX(g_mouseCursor.GetX() + value); return 0;
    case DIMOFS_Y: g_mouseCursor.SetY(g_mouseCursor.GetY() + value); return 0;
    // The high bit is set on a press and clear on a release. Codes 1 and 2 are left down and up, 3
    // and 4 right down and up; 0 means no button change.
    case DIMOFS_BUTTON0: return (event.dwData & 0x80) ? 1 : 2;
    case DIMOFS_BUTTON1: return (event.dwData & 0x80) ? 3 : 4;
    default: return 0;
    }
}

CPointerState PointerState() {
    CPointerState state;
    state.x = g_mouseCursor.GetX();
    state.y = g_mouseCursor.GetY();
    state.drawnX = g_mouseCursor.DrawnX();
    state.drawnY = g_mouseCursor.DrawnY();
    state.visible = g_mouseCursor.IsVisible() != 0;
    return state;
}

struct ProbeInstaller {
    ProbeInstaller() { SetPointerProbe(&PointerState); }
} g_probeInstaller;
}  // namespace

void CMouseCursor::Reset() {
    m_x = m_y = m_drawnX = m_drawnY = 0;
    m_drawnWidth = m_drawnHeight = kCursorSize;
    m_leftDown = m_rightDown = 0;
    m_visible = 0;
    CarriedEvents().clear();
}

// The position is the picture's top left corner. Keeping it on the screen leaves at least one
// column and one row to draw.
void CMouseCursor::SetX(int v) { m_x = Clamp(v, 0, kScreenWidth - 1); }
void CMouseCursor::SetY(int v) { m_y = Clamp(v, 0, kScreenHeight - 1); }

bool CMouseCursor::LoadCursorBitmap(const char* path) {
    ReleaseSurfaces();
    m_cursorSurface = new CSurface(kCursorSize, kCursorSize);
    m_savedSurface = new CSurface(kCursorSize, kCursorSize);
    CSurface picture;
    if (!LoadImageA(path, kCursorSize, kCursorSize, picture)) return false;
    CopyRect(picture, 0, 0, kCursorSize, kCursorSize, *m_cursorSurface, 0, 0);
    return true;
}

void CMouseCursor::ReleaseSurfaces() {
    delete m_cursorSurface;
    delete m_savedSurface;
    m_cursorSurface = nullptr;
    m_savedSurface = nullptr;
}

void CMouseCursor::SetCursorPicture(const CSurface& picture) {
    if (!m_cursorSurface) m_cursorSurface = new CSurface(kCursorSize, kCursorSize);
    if (!m_savedSurface) m_savedSurface = new CSurface(kCursorSize, kCursorSize);
    CopyRect(picture, 0, 0, kCursorSize, kCursorSize, *m_cursorSurface, 0, 0);
}

void CMouseCursor::Update(CSurface* surface) {
    // One button code is taken per call, so a press and release from the same read reach the flags
    // in two successive calls and a polling loop sees both.
    switch (ReadMouseEvents()) {
    case 1: m_leftDown = 1; break;
    case 2: m_leftDown = 0; break;
    case 3: m_rightDown = 1; break;
    case 4: m_rightDown = 0; break;
    default: break;
    }
    if (m_x == m_drawnX && m_y == m_drawnY) return;

    // The movement since the pointer was last drawn counts 2.2 times.
    SetX(m_x + RoundHalfUp((m_x - m_drawnX) * 1.2));
    // Drawn at 100 and moved by 10, m_y is 110 here; the added 12 makes it 122, clamped to the
    // screen again.
    SetY(m_y + RoundHalfUp((m_y - m_drawnY) * 1.2));

    if (!m_visible || !surface || !m_cursorSurface || !m_savedSurface) return;
    // The order matters: the old pixels go back using the old place and size before those change,
    // and the new ones are saved before the pointer covers them, or the pointer itself would be
    // saved.
    CopyRect(*m_savedSurface, 0, 0, m_drawnWidth, m_drawnHeight, *surface, m_drawnX, m_drawnY);
    m_drawnX = m_x;
    m_drawnY = m_y;
    // Clipped at the screen edge: at x 795 only 5 of the 16 columns are copied.
    m_drawnWidth = std::min(kScreenWidth - m_x, kCursorSize);
    m_drawnHeight = std::min(kScreenHeight - m_y, kCursorSize);
    CopyRect(*surface, m_x, m_y, m_drawnWidth, m_drawnHeight, *m_savedSurface, 0, 0);
    CopyRect(*m_cursorSurface, 0, 0, m_drawnWidth, m_drawnHeight, *surface, m_x, m_y, 0);
}

// Does not remove a pointer drawn earlier, so Erase or a full repaint has to come first, or its
// picture stays behind.
void CMouseCursor::Draw(CSurface* surface) {
    if (!surface || !m_cursorSurface || !m_savedSurface) return;
    m_drawnX = m_x;
    m_drawnY = m_y;
    m_drawnWidth = std::min(kScreenWidth - m_x, kCursorSize);
    m_drawnHeight = std::min(kScreenHeight - m_y, kCursorSize);
    CopyRect(*surface, m_x, m_y, m_drawnWidth, m_drawnHeight, *m_savedSurface, 0, 0);
    CopyRect(*m_cursorSurface, 0, 0, m_drawnWidth, m_drawnHeight, *surface, m_x, m_y, 0);
}

// Puts back what Draw or Update saved, so anything painted under the pointer since then is covered
// by the older pixels.
void CMouseCursor::Erase(CSurface* surface) {
    if (!surface || !m_savedSurface) return;
    // The saved pixels belong where the pointer was drawn; they go back there
    // whole (a plain copy, so no pointer pixel is left behind).
    CopyRect(*m_savedSurface, 0, 0, m_drawnWidth, m_drawnHeight, *surface, m_drawnX, m_drawnY);
}

// Applies events in order up to the first button change and returns its code. When a read holds
// move, left press, move, left release, the first call returns 1 and carries the last two; the
// next applies the move and returns 2 without reading the device.
int ReadMouseEvents() {
    auto& carried = CarriedEvents();
    while (!carried.empty()) {
        DIDEVICEOBJECTDATA event = carried.front();
        carried.pop_front();
        if (int code = ApplyEvent(event)) return code;
    }
    if (!g_mouseDevice) return 0;
    // A lost device is acquired again and the read made anew; a few tries
    // only, so a device that will not come back cannot hold the loop.
    for (int attempt = 0; attempt < 4; ++attempt) {
        g_mouseDevice->Poll();
        DIDEVICEOBJECTDATA data[kMouseBufferEvents];
        uint32_t count = kMouseBufferEvents;
        HRESULT result = g_mouseDevice->GetDeviceData(data, &count);
        if (count == 0) return 0;
        if (result == DIERR_INPUTLOST || result == DIERR_NOTACQUIRED) {
            g_mouseDevice->Acquire();
            continue;
        }
        if (result != DI_OK) return 0;  // an overflowed read is ignored whole
        for (uint32_t i = 0; i < count; ++i) {
            if (int code = ApplyEvent(data[i])) {
                // The queue was emptied above, so the events keep their order of arrival.
                for (uint32_t j = i + 1; j < count; ++j) carried.push_back(data[j]);
                return code;
            }
        }
        return 0;
    }
    return 0;
}

bool MouseButtonDown() { return g_mouseCursor.IsLeftDown() != 0; }
int MouseX() { return g_mouseCursor.GetX(); }
int MouseY() { return g_mouseCursor.GetY(); }

void WaitKeyRelease() {
    MSG msg;
    // Blocks until a key-up message arrives; other messages are taken off the queue and dropped,
    // not dispatched.
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_KEYUP) return;
    }
}

bool InitMouse(void*, HWND window) {
    HRESULT r = DirectInputCreateA(0x0500, &g_directInput);
    if (r != DI_OK) {
        ShowDirectXError(window, r, "DirectInputCreate");
        return false;
    }
    r = g_directInput->CreateMouseDevice(&g_mouseDevice);
    if (r != DI_OK) {
        ShowDirectXError(window, r, "DirectInput: CreateDevice");
        return false;
    }
    // The buffer size has to be set before Acquire, as DirectInput refuses to change it on an
    // acquired device. When a step fails, the objects already created stay in the globals for
    // ReleaseMouse.
    r = g_mouseDevice->SetBufferSize(kMouseBufferEvents);
    if (r != DI_OK) {
        ShowDirectXError(window, r, "DirectInput: SetPropery");
        return false;
    }
    r = g_mouseDevice->Acquire();
    if (r != DI_OK) {
        ShowDirectXError(window, r, "DirectInput: Acquire");
        return false;
    }
    CarriedEvents().clear();
    return true;
}

void ReleaseMouse() {
    if (g_mouseDevice) {
        g_mouseDevice->Unacquire();
        g_mouseDevice->Release();
    }
    g_mouseDevice = nullptr;
    if (g_directInput) g_directInput->Release();
    g_directInput = nullptr;
    CarriedEvents().clear();
}

void PollMouse() {
    GiveBackSurfaceDC();
    g_mouseCursor.Update(g_primarySurface);
    TakeSurfaceDC();
}

void ShowMouse() {
    GiveBackSurfaceDC();
    g_mouseCursor.Draw(CurrentTargetSurface());
    TakeSurfaceDC();
}

void HideMouse() {
    GiveBackSurfaceDC();
    g_mouseCursor.Erase(CurrentTargetSurface());
    TakeSurfaceDC();
}

void WaitMouseRelease() {
    // Polls before the first test, so the answer rests on newly read events; the right button is
    // not waited for.
    do {
        PollMouse();
    } while (g_mouseCursor.IsLeftDown());
}
