/*
 * Passes cursor calls to the installed backend, if any.
 */
#include "platform/backend/WindowsApi.h"

#include "platform/backend/Backend.h"

int ShowCursor(BOOL show) {
    if (CBackend* backend = CurrentBackend()) backend->ShowSystemCursor(show != 0);
    // No count accumulates: a second hide returns -1 again.
    return show ? 0 : -1;
}

void* SetCursor(void*) {
    if (CBackend* backend = CurrentBackend()) backend->ShowSystemCursor(false);
    return nullptr;
}
