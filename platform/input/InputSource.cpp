#include "platform/input/InputSource.h"

namespace {
CInputSource* g_inputSource = nullptr;
const char* g_waitingScreen = "";
PointerProbe g_pointerProbe = nullptr;
}  // namespace

void SetInputSource(CInputSource* source) { g_inputSource = source; }
CInputSource* CurrentInputSource() { return g_inputSource; }

void PumpInput(CInputSource::ReadKind kind) {
    if (g_inputSource) g_inputSource->Pump(kind);
}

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
