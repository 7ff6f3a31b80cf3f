#pragma once

// Where the system's input comes from: the window backend pumps the operating
// system's events into the message queue and the mouse buffer, the headless
// backend feeds its script. The input layer calls PumpInput every time the
// system reads the queue or the mouse.
class CInputSource {
public:
    enum ReadKind { kMessages, kMouse };
    virtual ~CInputSource() = default;
    virtual void Pump(ReadKind kind) = 0;
};

void SetInputSource(CInputSource* source);  // nullptr: no backend, nothing is pumped
CInputSource* CurrentInputSource();
void PumpInput(CInputSource::ReadKind kind);

// Ending the program from any screen (the window closed, a termination
// signal). After RequestQuit the next read of input throws CQuitRequest, which
// the program's outermost function catches to run its quit path. Work whose
// half-done state must not be saved (a game, from its set-up to its end)
// holds the request: reads inside it get Esc presses, which step back out of
// its screens and stop a simulation, and the game's own screen quits the game;
// the request is thrown at the first read after the hold.
struct CQuitRequest {};
void RequestQuit();  // safe in a signal handler
bool QuitRequested();
void EndQuitRequest();  // the quit path has begun, or a test is done with it
class CQuitHold {
public:
    CQuitHold();
    ~CQuitHold();
    CQuitHold(const CQuitHold&) = delete;
    CQuitHold& operator=(const CQuitHold&) = delete;
};

// The name of the innermost screen whose loop is running, so that a script
// that runs out can say which screen was left waiting.
class CWaitingScreen {
public:
    explicit CWaitingScreen(const char* name);
    ~CWaitingScreen();
    CWaitingScreen(const CWaitingScreen&) = delete;
    CWaitingScreen& operator=(const CWaitingScreen&) = delete;

private:
    const char* m_previous;
};
const char* WaitingScreenName();  // "" when no screen has named itself

// The software pointer as the system last left it; the headless backend
// reads it to turn a click at a screen position into relative movements.
struct CPointerState {
    int x = 0;
    int y = 0;
    int drawnX = 0;
    int drawnY = 0;
    bool visible = false;
};
using PointerProbe = CPointerState (*)();
void SetPointerProbe(PointerProbe probe);
// The state from the probe; all zero (pointer at the top left, shown) when no probe is set.
CPointerState ProbePointer();
