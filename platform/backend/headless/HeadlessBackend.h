#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/Backend.h"

// Raised when the system waits for input after the script has run out; its
// text names the screen that was waiting.
class CScriptExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No window: input comes from a script, time is virtual and nothing sleeps.
// Script steps are handed over one at a time, each when the system reads its
// input, the previous step has been taken in full and a read has found
// nothing waiting since, so keys and clicks arrive in the order the script
// gives them and each in a loop pass of its own.
class CHeadlessBackend : public CBackend {
public:
    CHeadlessBackend();
    ~CHeadlessBackend() override;

    // Installs this backend (input and clock) and empties the queues;
    // the destructor removes it again when it is still installed.
    void Install();

    // Script steps.
    CHeadlessBackend& Key(int virtualKey);  // down, then up
    CHeadlessBackend& KeyDown(int virtualKey, bool repeat = false);
    CHeadlessBackend& KeyUp(int virtualKey);
    CHeadlessBackend& HoldKey(int virtualKey, int repeats);  // down, repeats, up
    CHeadlessBackend& Type(const char* text);  // each byte as a key press making it
    CHeadlessBackend& MoveTo(int x, int y);
    CHeadlessBackend& MouseDown();
    CHeadlessBackend& MouseUp();
    CHeadlessBackend& Click(int x, int y);  // move there, press, release
    // A press and its release handed over as one read of the mouse.
    CHeadlessBackend& QuickClick(int x, int y);
    // The window's close button, or a termination signal: a request to end
    // the program (RequestQuit).
    CHeadlessBackend& CloseWindowStep();

    bool ScriptDone() const { return m_steps.empty(); }
    // The steps not handed over yet.
    size_t StepsLeft() const { return m_steps.size(); }
    // Drops the steps not handed over yet and the input not read yet, for a
    // script that gave more than a loop of unknown length took.
    void DropScript();
    // Input reads in a row that find nothing to hand over before the script
    // counts as run out (a virtual clock tick starts the count again).
    void SetIdleLimit(int reads) { m_idleLimit = reads; }

    const std::vector<std::string>& SystemMessages() const { return m_systemMessages; }
    int PresentCount() const { return m_presents; }
    // Called at each Present: a test's look at the program between two of its
    // steps (a simulated day shows the standings once it is saved).
    void WatchPresents(std::function<void()> watch) { m_presentWatch = std::move(watch); }
    bool WindowOpen() const { return m_windowOpen; }
    bool SystemCursorShown() const { return m_systemCursor; }
    // Start-up failures can be tried: the next OpenWindow fails.
    void FailWindow(bool fail) { m_failWindow = fail; }

    // CBackend
    const char* Name() const override { return "headless"; }
    bool OpenWindow(const char* title, int width, int height) override;
    void CloseWindow() override { m_windowOpen = false; }
    void SetVisibleSurface(const CSurface* surface) override { m_visible = surface; }
    void Present() override {
        ++m_presents;
        if (m_presentWatch) m_presentWatch();
    }
    void ShowSystemCursor(bool show) override { m_systemCursor = show; }
    void ShowSystemMessage(const char* text, const char* caption) override;
    CClockSource* Clock() override { return &m_clock; }
    void Pump(ReadKind kind) override;

    const CSurface* VisibleSurface() const;
    CVirtualClock& VirtualClock() { return m_clock; }

private:
    struct Step {
        enum Kind { kKeyDown, kKeyUp, kMove, kButton, kQuickClick, kQuit } kind;
        int a = 0;  // virtual key, x, or button down flag
        int b = 0;  // character, y
        bool repeat = false;
    };
    class CBackendClock : public CVirtualClock {
    public:
        explicit CBackendClock(CHeadlessBackend& owner) : m_owner(owner) {}
        void Idle() override;

    private:
        CHeadlessBackend& m_owner;
    };

    bool Deliver(ReadKind kind);
    bool MoveStep(const Step& step);
    [[noreturn]] void RunOut();

    std::deque<Step> m_steps;
    CBackendClock m_clock;
    const CSurface* m_visible = nullptr;
    std::vector<std::string> m_systemMessages;
    int m_idleReads = 0;
    int m_idleLimit = 20000;
    int m_moveReads = 0;
    int m_presents = 0;
    std::function<void()> m_presentWatch;
    bool m_windowOpen = false;
    bool m_systemCursor = true;
    bool m_failWindow = false;
    bool m_quietRead = false;
};

// The character a key press makes on an unshifted keyboard, or -1.
int KeyCharacter(int virtualKey);
// The virtual key that types a character (letters of either case give the letter key).
int CharacterKey(unsigned char ch);
