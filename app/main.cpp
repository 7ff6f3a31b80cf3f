#include "app/InitApp.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/files/WriteGuard.h"
#include "ui/SaveFailure.h"

// The program on the SDL window: the backend is set up first, then the whole
// run of the system (start-up, main menu, shut-down).
int main() {
    CSdlBackend backend;
    InstallBackend(&backend);
    SetWriteOutsideSaveReport(SayNotChangedOutsideASave);
    const int result = WinMain(nullptr, nullptr, nullptr, 0);
    InstallBackend(nullptr);
    return result;
}
