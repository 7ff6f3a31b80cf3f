/*
 * Routes input, time, message boxes and presents to a single current backend, or detaches them all
 * on nullptr.
 */
#include "platform/backend/Backend.h"

#include "platform/video/DirectDraw.h"
#include "platform/video/MessageBox.h"

namespace {
CBackend* g_backend = nullptr;
}

void InstallBackend(CBackend* backend) {
    g_backend = backend;
    SetInputSource(backend);
    SetClockSource(backend ? backend->Clock() : nullptr);
    if (backend) {
        // Both hooks capture the raw pointer, so a backend must be uninstalled before it dies.
        SetMessageBoxHook([backend](const std::string& text, const std::string& caption) {
            backend->ShowSystemMessage(text.c_str(), caption.c_str());
        });
        SetPresentHook([backend]() { backend->Present(); });
    } else {
        SetMessageBoxHook(nullptr);
        SetPresentHook(nullptr);
    }
}

CBackend* CurrentBackend() { return g_backend; }
