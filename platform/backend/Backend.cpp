#include "platform/backend/Backend.h"

namespace {
CBackend* g_backend = nullptr;
}

void InstallBackend(CBackend* backend) {
    g_backend = backend;
    SetInputSource(backend);
    SetClockSource(backend ? backend->Clock() : nullptr);
}

CBackend* CurrentBackend() { return g_backend; }
