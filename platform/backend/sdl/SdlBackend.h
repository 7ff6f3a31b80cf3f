#pragma once

#include <string>

#include "platform/backend/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

// The real machine: one SDL window showing the visible surface at 800 x 600,
// scaled to the display with its aspect kept (full screen, or a window when
// no full-screen display can be had). Keys become key-down, key-up and
// character messages with virtual-key codes; the mouse is read as relative
// movements. The window is presented and the operating system's events are
// pumped whenever the system reads its input or waits.
class CSdlBackend : public CBackend {
public:
    CSdlBackend();
    ~CSdlBackend() override;

    // Starts SDL's video; false when there is no display.
    bool Start();
    bool HasDisplay() const { return m_videoStarted; }
    // A window instead of the full screen (TREBANE_WINDOWED=1 asks for it too).
    void SetWindowed(bool windowed) { m_windowed = windowed; }

    const char* Name() const override { return "sdl"; }
    bool OpenWindow(const char* title, int width, int height) override;
    void CloseWindow() override;
    void SetVisibleSurface(const CSurface* surface) override { m_visible = surface; }
    void Present() override;
    void ShowSystemCursor(bool show) override;
    void ShowSystemMessage(const char* text, const char* caption) override;
    CClockSource* Clock() override { return &m_clock; }
    void Pump(ReadKind kind) override;

private:
    class CBackendClock : public CRealClock {
    public:
        explicit CBackendClock(CSdlBackend& owner) : m_owner(owner) {}
        void Idle() override;

    private:
        CSdlBackend& m_owner;
    };

    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void PresentIfDue();

    CBackendClock m_clock;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    const CSurface* m_visible = nullptr;
    int m_width = 800;
    int m_height = 600;
    bool m_videoStarted = false;
    bool m_windowed = false;
    bool m_relativeMouse = false;
    long m_lastPresent = -1000;
    long m_lastPump = -1000;
    long m_lastEvent = 0;
};

// The virtual-key code of an SDL key, or 0 for keys the system does not know.
int VirtualKeyOfSdlKey(int sdlKeycode);
// Text of SDL's text input (UTF-8) as Windows-1252 bytes; characters that
// have no byte there are left out.
std::string Utf8ToWindows1252(const char* text);
