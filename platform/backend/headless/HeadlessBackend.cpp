#include "platform/backend/headless/HeadlessBackend.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <cstdlib>
#include <vector>

#include "platform/input/Messages.h"
#include "platform/input/MouseDevice.h"
#include "platform/video/DirectDraw.h"

namespace {
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kMaxMoveReads = 40;
constexpr int kNone = 1 << 30;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The pointer's rounding of its added movement: half up when positive,
// toward zero when negative.
int PointerRound(double x) {
    int whole = static_cast<int>(x);
    if (x > 0 && x - whole >= 0.5) ++whole;
    return whole;
}

// Where one read that moves an axis by delta leaves the pointer, as the
// pointer code moves it: the movement, then 1.2 times the distance from where
// the pointer was drawn added on top.
int AxisAfter(int pos, int drawn, int delta, int limit) {
    int q = Clamp(pos + delta, 0, limit - 1);
    if (q == drawn) return q;
    return Clamp(q + PointerRound((q - drawn) * 1.2), 0, limit - 1);
}

// The movement of this read along one axis that brings the pointer to the
// target: in one read when it can, else in two (the pointer is drawn after
// each read, so the second read moves from where the first left it), else as
// close as one read gets; the next read plans again from there.
int PlanAxis(int pos, int drawn, int target, int limit) {
    if (pos == target) return 0;
    // What one read from a drawn pointer moves it: displacement -> delta.
    std::vector<int> byShift(6 * limit + 1, kNone);
    auto shiftSlot = [limit](int shift) { return shift + 3 * limit; };
    for (int d = -limit; d <= limit; ++d) {
        int shift = d + PointerRound(d * 1.2);
        int slot = shiftSlot(shift);
        if (slot >= 0 && slot < static_cast<int>(byShift.size()) && byShift[slot] == kNone) byShift[slot] = d;
    }
    int closest = 0;
    int closestGap = std::abs(target - pos);
    int twoReads = kNone;
    for (int d = -limit; d <= limit; ++d) {
        int q = AxisAfter(pos, drawn, d, limit);
        if (q == target) return d;
        int slot = shiftSlot(target - q);
        if (twoReads == kNone && q != pos && slot >= 0 && slot < static_cast<int>(byShift.size()) &&
            byShift[slot] != kNone) {
            twoReads = d;
        }
        if (std::abs(target - q) < closestGap) {
            closestGap = std::abs(target - q);
            closest = d;
        }
    }
    return twoReads != kNone ? twoReads : closest;
}

// The class of the innermost screen loop on the stack ("CLeagueScreen" for a
// frame of CLeagueScreen::Run), for screens that did not name themselves.
// Needs the program's symbols in its dynamic table (linked with -rdynamic).
std::string ScreenOnStack() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols) return std::string();
    for (int i = 0; i < count; ++i) {
        // "binary(mangled+0x1f) [0x...]"
        const char* open = std::strchr(symbols.get()[i], '(');
        const char* plus = open ? std::strchr(open, '+') : nullptr;
        if (!open || !plus || plus == open + 1) continue;
        std::string mangled(open + 1, plus);
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                    std::free);
        if (status != 0 || !name) continue;
        std::string text = name.get();
        const size_t run = text.find("::Run(");
        if (run == std::string::npos || text.compare(0, 9, "testing::") == 0) continue;
        return text.substr(0, run);
    }
    return std::string();
}
}  // namespace

int KeyCharacter(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey - 'A' + 'a';
    if (virtualKey >= '0' && virtualKey <= '9') return virtualKey;
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9) return '0' + virtualKey - VK_NUMPAD0;
    switch (virtualKey) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return ';';
    case VK_OEM_PLUS: return '=';
    case VK_OEM_COMMA: return ',';
    case VK_OEM_MINUS: return '-';
    case VK_OEM_PERIOD: return '.';
    case VK_OEM_2: return '/';
    case VK_OEM_3: return '`';
    case VK_OEM_4: return '[';
    case VK_OEM_5: return '\\';
    case VK_OEM_6: return ']';
    case VK_OEM_7: return '\'';
    default: return -1;
    }
}

int CharacterKey(unsigned char ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
    for (int vk = 255; vk > 0; --vk) {  // the main keyboard before the number pad
        if (KeyCharacter(vk) == ch) return vk;
    }
    return VK_SPACE;  // a character without a key of its own still comes with a key-down
}

CHeadlessBackend::CHeadlessBackend() : m_clock(*this) {}

CHeadlessBackend::~CHeadlessBackend() {
    if (CurrentBackend() == this) InstallBackend(nullptr);
    EndQuitRequest();
}

void CHeadlessBackend::Install() {
    EndQuitRequest();
    ClearMessageQueue();
    ClearMouseBuffer();
    InstallBackend(this);
}

void CHeadlessBackend::DropScript() {
    m_steps.clear();
    ClearMessageQueue();
    ClearMouseBuffer();
    m_idleReads = 0;
    m_moveReads = 0;
    m_quietRead = false;
}

CHeadlessBackend& CHeadlessBackend::Key(int virtualKey) {
    KeyDown(virtualKey);
    return KeyUp(virtualKey);
}

CHeadlessBackend& CHeadlessBackend::KeyDown(int virtualKey, bool repeat) {
    m_steps.push_back({Step::kKeyDown, virtualKey, KeyCharacter(virtualKey), repeat});
    return *this;
}

CHeadlessBackend& CHeadlessBackend::CloseWindowStep() {
    m_steps.push_back({Step::kQuit, 0, 0, false});
    return *this;
}

CHeadlessBackend& CHeadlessBackend::KeyUp(int virtualKey) {
    m_steps.push_back({Step::kKeyUp, virtualKey, 0, false});
    return *this;
}

CHeadlessBackend& CHeadlessBackend::HoldKey(int virtualKey, int repeats) {
    KeyDown(virtualKey);
    for (int i = 0; i < repeats; ++i) KeyDown(virtualKey, true);
    return KeyUp(virtualKey);
}

CHeadlessBackend& CHeadlessBackend::Type(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        int vk = CharacterKey(*p);
        m_steps.push_back({Step::kKeyDown, vk, *p, false});
        m_steps.push_back({Step::kKeyUp, vk, 0, false});
    }
    return *this;
}

CHeadlessBackend& CHeadlessBackend::MoveTo(int x, int y) {
    m_steps.push_back({Step::kMove, Clamp(x, 0, kScreenWidth - 1), Clamp(y, 0, kScreenHeight - 1), false});
    return *this;
}

CHeadlessBackend& CHeadlessBackend::MouseDown() {
    m_steps.push_back({Step::kButton, 1, 0, false});
    return *this;
}

CHeadlessBackend& CHeadlessBackend::MouseUp() {
    m_steps.push_back({Step::kButton, 0, 0, false});
    return *this;
}

CHeadlessBackend& CHeadlessBackend::Click(int x, int y) {
    MoveTo(x, y);
    MouseDown();
    return MouseUp();
}

CHeadlessBackend& CHeadlessBackend::QuickClick(int x, int y) {
    MoveTo(x, y);
    m_steps.push_back({Step::kQuickClick, 0, 0, false});
    return *this;
}

bool CHeadlessBackend::OpenWindow(const char*, int, int) {
    if (m_failWindow) return false;
    m_windowOpen = true;
    return true;
}

const CSurface* CHeadlessBackend::VisibleSurface() const { return m_visible ? m_visible : GetVisibleSurface(); }

void CHeadlessBackend::ShowSystemMessage(const char* text, const char* caption) {
    m_systemMessages.push_back(std::string(caption) + ": " + text);
}

void CHeadlessBackend::CBackendClock::Idle() {
    CVirtualClock::Idle();
    m_owner.m_idleReads = 0;
}

bool CHeadlessBackend::MoveStep(const Step& step) {
    CPointerState s = ProbePointer();
    if (s.x == step.a && s.y == step.b) return false;
    if (++m_moveReads > kMaxMoveReads) {
        char text[160];
        std::snprintf(text, sizeof text, "the pointer does not reach (%d, %d); it stays at (%d, %d)", step.a, step.b,
                      s.x, s.y);
        throw CScriptExhausted(text);
    }
    int dx = PlanAxis(s.x, s.drawnX, step.a, kScreenWidth);
    int dy = PlanAxis(s.y, s.drawnY, step.b, kScreenHeight);
    PostMouseMotion(dx, dy);
    return true;
}

bool CHeadlessBackend::Deliver(ReadKind kind) {
    while (!m_steps.empty()) {
        const Step step = m_steps.front();
        switch (step.kind) {
        case Step::kKeyDown:
            m_steps.pop_front();
            PostKeyDown(step.a, step.b, step.repeat);
            return true;
        case Step::kKeyUp:
            m_steps.pop_front();
            PostKeyUp(step.a);
            return true;
        case Step::kButton:
            m_steps.pop_front();
            PostMouseButton(0, step.a != 0);
            return true;
        case Step::kQuickClick:
            m_steps.pop_front();
            PostMouseButton(0, true);
            PostMouseButton(0, false);
            return true;
        case Step::kQuit:
            m_steps.pop_front();
            RequestQuit();
            return true;
        case Step::kMove:
            // The pointer moves only when the system reads the mouse.
            if (kind != kMouse) return false;
            if (MoveStep(step)) return true;
            m_steps.pop_front();
            m_moveReads = 0;
            continue;
        }
    }
    return false;
}

void CHeadlessBackend::Pump(ReadKind kind) {
    if (QueuedMessageCount() > 0 || BufferedMouseEvents() > 0) {
        m_idleReads = 0;
        return;
    }
    // A read that finds nothing waiting comes between two steps, so that the
    // system takes each step in a pass of its own, as it would from a person.
    if (!m_quietRead) {
        m_quietRead = true;
        return;
    }
    if (Deliver(kind)) {
        m_idleReads = 0;
        m_quietRead = false;
        return;
    }
    // A glance is no wait: a simulation of many seasons glances after
    // every game and must not count as a screen left waiting.
    if (InputGlance()) return;
    if (++m_idleReads > m_idleLimit) RunOut();
}

void CHeadlessBackend::RunOut() {
    m_idleReads = 0;
    std::string screen = WaitingScreenName();
    if (screen.empty()) screen = ScreenOnStack();
    std::string text = "the input script ran out while ";
    text += !screen.empty() ? screen : "a screen that did not name itself";
    text += m_steps.empty() ? " was waiting for input" : " was waiting (a mouse move of the script needs a mouse read)";
    throw CScriptExhausted(text);
}
