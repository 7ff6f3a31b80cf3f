#include "data/League.h"
#include "data/Startup.h"

// Start-up and shut-down of the program around its main menu.
int main() {
    SeedRandomFromClock();
    SetProgramFolder();
    ChooseLeagueFolder();
    ReadLeague();
    // The main menu runs here once the screens exist.
    WriteLeague();
    SaveSetup();
    return 0;
}
