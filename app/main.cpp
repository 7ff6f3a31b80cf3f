#include "app/InitApp.h"
#include "platform/backend/sdl/SdlBackend.h"

// The program on the SDL window: the backend is set up first, then the whole
// run of the system (start-up, main menu, shut-down).
int main() {
    CSdlBackend backend;
    InstallBackend(&backend);
    const int result = WinMain(nullptr, nullptr, nullptr, 0);
    InstallBackend(nullptr);
    return result;
}
