#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/input/InputSource.h"
#include "platform/text/Utf8Text.h"
#include "platform/input/Messages.h"
#include "platform/input/MouseDevice.h"
#include "platform/video/DirectDraw.h"

namespace {
// The window is shown about 60 times a second while the system polls or waits.
constexpr long kPresentEvery = 16;
// The operating system's events are fetched at most this often during a busy wait.
constexpr long kPumpEvery = 4;
// After this long without events a read of input waits in the operating
// system for the next event (at most kIdleWait), and the window is shown
// less often, so that a screen waiting for the user costs next to nothing.
constexpr long kQuietAfter = 200;
constexpr int kIdleWait = 20;
constexpr long kQuietPresentEvery = 100;

struct KeyEntry {
    SDL_Keycode key;
    int vk;
};

const KeyEntry kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},           {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_LSHIFT, VK_SHIFT},      {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},     {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},        {SDLK_PAUSE, VK_PAUSE},       {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},    {SDLK_SPACE, VK_SPACE},       {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},    {SDLK_END, VK_END},           {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},        {SDLK_UP, VK_UP},             {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},        {SDLK_INSERT, VK_INSERT},     {SDLK_DELETE, VK_DELETE},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY}, {SDLK_KP_PLUS, VK_ADD},   {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL}, {SDLK_KP_DIVIDE, VK_DIVIDE}, {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},  {SDLK_COMMA, VK_OEM_COMMA},   {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD}, {SDLK_SLASH, VK_OEM_2},      {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4}, {SDLK_BACKSLASH, VK_OEM_5},  {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

// Keys whose character SDL's text input does not give: Windows translates
// them into control characters.
int ControlCharacter(int vk) {
    switch (vk) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    default: return -1;
    }
}

bool DisplayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}
}  // namespace

int VirtualKeyOfSdlKey(int sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return 'A' + (sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return '0' + (sdlKeycode - SDLK_0);
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return VK_F1 + (sdlKeycode - SDLK_F1);
    if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (sdlKeycode - SDLK_KP_1);
    if (sdlKeycode == SDLK_KP_0) return VK_NUMPAD0;
    for (const KeyEntry& entry : kKeys) {
        if (entry.key == sdlKeycode) return entry.vk;
    }
    return 0;
}

std::string Utf8ToWindows1252(const char* text) {
    std::string out;
    const std::string_view view(text);
    for (size_t i = 0; i < view.size();) {
        int length;
        const char32_t code = DecodeUtf8(view, i, length);
        if (length == 0) {
            ++i;
            continue;
        }
        i += length;
        const int byte = Windows1252Byte(code);
        if (byte >= 0) out += static_cast<char>(byte);
    }
    return out;
}

CSdlBackend::CSdlBackend() : m_clock(*this) {
    const char* windowed = std::getenv("TREBANE_WINDOWED");
    m_windowed = windowed && *windowed && *windowed != '0';
}

CSdlBackend::~CSdlBackend() {
    if (CurrentBackend() == this) InstallBackend(nullptr);
    CloseWindow();
    if (m_videoStarted) SDL_Quit();
}

bool CSdlBackend::Start() {
    if (m_videoStarted) return true;
    // Without a display SDL may fall back to a driver that shows nothing, and
    // the game would run on unseen; a driver asked for by name is taken as it is.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool driverChosen = driver && *driver;
    if (!driverChosen && !DisplayAvailable()) {
        std::fprintf(stderr, "TREBANE: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n");
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "TREBANE: no display found (%s).\n", SDL_GetError());
        return false;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    if (!driverChosen && current && (std::strcmp(current, "offscreen") == 0 || std::strcmp(current, "dummy") == 0)) {
        std::fprintf(stderr, "TREBANE: no display found (only the \"%s\" video driver).\n", current);
        SDL_Quit();
        return false;
    }
    m_videoStarted = true;
    return true;
}

bool CSdlBackend::OpenWindow(const char* title, int width, int height) {
    if (!Start()) return false;
    m_width = width;
    m_height = height;
    Uint32 flags = m_windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Full screen covers the display from its corner at the display's own size
    // from the start (a window resized afterwards is shown shifted on some
    // systems without a window manager); the picture is scaled into it.
    int at = SDL_WINDOWPOS_CENTERED;
    int windowWidth = width;
    int windowHeight = height;
    SDL_DisplayMode desktop;
    if (flags && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        at = 0;
        windowWidth = desktop.w;
        windowHeight = desktop.h;
    }
    m_window = SDL_CreateWindow(title, at, at, windowWidth, windowHeight, flags);
    if (!m_window && flags) {
        // No full-screen display to be had: a window of the screen's size will do.
        m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    }
    if (!m_window) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
        CloseWindow();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(m_renderer, width, height);
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!m_texture) {
        std::fprintf(stderr, "SDL texture: %s\n", SDL_GetError());
        CloseWindow();
        return false;
    }
    // The pointer is held in the picture only when the picture is the whole
    // screen; a window leaves it free to go to other windows.
    m_relativeMouse = !m_windowed && SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
    SDL_StartTextInput();
    SDL_RaiseWindow(m_window);
    Present();
    return true;
}

void CSdlBackend::CloseWindow() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    m_texture = nullptr;
    m_renderer = nullptr;
    m_window = nullptr;
}

void CSdlBackend::Present() {
    m_lastPresent = m_clock.Ticks();
    if (!m_renderer) return;
    const CSurface* visible = m_visible ? m_visible : GetVisibleSurface();
    const bool show = visible && visible->Width() == m_width && visible->Height() == m_height;
    if (show) SDL_UpdateTexture(m_texture, nullptr, visible->Pixels(), m_width * 2);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    if (show) SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

void CSdlBackend::PresentIfDue() {
    const long every = m_clock.Ticks() - m_lastEvent > kQuietAfter ? kQuietPresentEvery : kPresentEvery;
    if (m_clock.Ticks() - m_lastPresent >= every) Present();
}

void CSdlBackend::ShowSystemCursor(bool show) {
    if (m_videoStarted) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void CSdlBackend::ShowSystemMessage(const char* text, const char* caption) {
    if (DisplayAvailable()) {
        if (m_relativeMouse) SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, m_window);
        if (m_relativeMouse) SDL_SetRelativeMouseMode(SDL_TRUE);
    }
}

void CSdlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: {
        int vk = VirtualKeyOfSdlKey(event.key.keysym.sym);
        if (vk) PostKeyDown(vk, ControlCharacter(vk), event.key.repeat != 0);
        break;
    }
    case SDL_KEYUP: {
        int vk = VirtualKeyOfSdlKey(event.key.keysym.sym);
        if (vk) PostKeyUp(vk);
        break;
    }
    case SDL_TEXTINPUT: {
        // The text of a key comes after the key's own event: it becomes what
        // that key-down translates into. Further characters (composed input)
        // follow as messages of their own.
        std::string text = Utf8ToWindows1252(event.text.text);
        for (size_t i = 0; i < text.size(); ++i) {
            int ch = static_cast<unsigned char>(text[i]);
            if (i > 0 || !AttachCharToLastKeyDown(ch)) PostChar(ch);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        PostMouseMotion(event.motion.xrel, event.motion.yrel);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
            PostMouseButton(event.button.button == SDL_BUTTON_LEFT ? 0 : 1, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        // The wheel steps through lists as the arrow keys do.
        if (event.wheel.y != 0) {
            const int vk = (event.wheel.y > 0) != (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ? VK_UP : VK_DOWN;
            PostKeyDown(vk, -1);
            PostKeyUp(vk);
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            LoseMouseDevice();
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Present();
        }
        break;
    case SDL_QUIT:
        // The window closed, or SIGTERM or SIGINT (SDL turns them into this):
        // the program ends from whatever screen it is on.
        RequestQuit();
        break;
    default:
        break;
    }
}

void CSdlBackend::PumpEvents() {
    m_lastPump = m_clock.Ticks();
    if (!m_videoStarted) return;
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
        any = true;
    }
    if (any) m_lastEvent = m_lastPump;
}

void CSdlBackend::Pump(ReadKind) {
    PumpEvents();
    PresentIfDue();
    if (m_videoStarted && m_clock.Ticks() - m_lastEvent > kQuietAfter && QueuedMessageCount() == 0 &&
        BufferedMouseEvents() == 0) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kIdleWait)) {
            HandleEvent(event);
            m_lastEvent = m_clock.Ticks();
        }
    }
}

void CSdlBackend::CBackendClock::Idle() {
    // A busy wait keeps the window alive: events are fetched into the queues
    // (not consumed) and the window is shown, then the processor is yielded.
    if (Ticks() - m_owner.m_lastPump >= kPumpEvery) m_owner.PumpEvents();
    m_owner.PresentIfDue();
    CRealClock::Idle();
}
