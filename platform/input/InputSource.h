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

// Runs a screen whose changes wait for its leaving step (a write, or the
// question that Back asks). When the program is closed on the screen, the
// step runs before the close goes on to the quit path, so that closing keeps
// what Back would have kept. The request is lifted while the step runs, so
// that a question or a failure message can be answered; a second close during
// it ends the program at once.
template <class Loop, class Leave>
void RunLeavingOnQuit(Loop&& loop, Leave&& leave) {
    try {
        loop();
    } catch (const CQuitRequest&) {
        EndQuitRequest();
        leave();
        RequestQuit();
        throw;
    }
}

// A look at the input that does not wait for it: a running simulation's
// check for a key that stops it. Reads made meanwhile are not a screen
// waiting for input, however many a long simulation makes.
class CInputGlance {
public:
    CInputGlance();
    ~CInputGlance();
    CInputGlance(const CInputGlance&) = delete;
    CInputGlance& operator=(const CInputGlance&) = delete;
};
bool InputGlance();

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
