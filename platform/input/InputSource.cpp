/*
 * Lets the installed source deliver its events at each read of input, then turns a pending quit
 * into an exception or, under a hold, into Esc presses. The quit flag, the counters and the screen
 * name are shared state. Scoped objects restore the counters and the name, also when the exception
 * unwinds the stack.
 */
#include "platform/input/InputSource.h"

#include <csignal>

#include "platform/input/Messages.h"

namespace {
volatile std::sig_atomic_t g_quitRequested = 0;
int g_quitHolds = 0;
int g_glances = 0;
CInputSource* g_inputSource = nullptr;
const char* g_waitingScreen = "";
PointerProbe g_pointerProbe = nullptr;
}  // namespace

void SetInputSource(CInputSource* source) { g_inputSource = source; }
CInputSource* CurrentInputSource() { return g_inputSource; }

void PumpInput(CInputSource::ReadKind kind) {
    if (g_inputSource) g_inputSource->Pump(kind);
    if (!g_quitRequested) return;
    if (g_quitHolds == 0) throw CQuitRequest{};
    // Esc is posted only into an empty queue, so unread presses do not pile up; mouse reads post
    // none.
    if (kind == CInputSource::kMessages && QueuedMessageCount() == 0) {
        PostKeyDown(VK_ESCAPE, 27);
        PostKeyUp(VK_ESCAPE);
    }
}

void RequestQuit() { g_quitRequested = 1; }
bool QuitRequested() { return g_quitRequested != 0; }
void EndQuitRequest() { g_quitRequested = 0; }
CQuitHold::CQuitHold() { ++g_quitHolds; }
CQuitHold::~CQuitHold() { --g_quitHolds; }

CInputGlance::CInputGlance() { ++g_glances; }
CInputGlance::~CInputGlance() { --g_glances; }
bool InputGlance() { return g_glances > 0; }

// Only the pointer is kept, so the text must outlive this object.
CWaitingScreen::CWaitingScreen(const char* name) : m_previous(g_waitingScreen) { g_waitingScreen = name ? name : ""; }
CWaitingScreen::~CWaitingScreen() { g_waitingScreen = m_previous; }
const char* WaitingScreenName() { return g_waitingScreen; }

void SetPointerProbe(PointerProbe probe) { g_pointerProbe = probe; }

CPointerState ProbePointer() {
    if (g_pointerProbe) return g_pointerProbe();
    CPointerState state;
    state.visible = true;
    return state;
}
