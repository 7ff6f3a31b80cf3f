#include "platform/backend/WindowsApi.h"

#include <cstdio>

#include "platform/backend/Backend.h"

int MessageBoxA(HWND, const char* text, const char* caption, UINT) {
    if (CBackend* backend = CurrentBackend()) {
        backend->ShowSystemMessage(text ? text : "", caption ? caption : "");
    } else {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    }
    return IDOK;
}

int ShowCursor(BOOL show) {
    if (CBackend* backend = CurrentBackend()) backend->ShowSystemCursor(show != 0);
    return show ? 0 : -1;
}

void* SetCursor(void*) {
    if (CBackend* backend = CurrentBackend()) backend->ShowSystemCursor(false);
    return nullptr;
}
