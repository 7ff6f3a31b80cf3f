#include "setup/LeagueSwitchStandIn.h"

#include "data/League.h"
#include "data/Startup.h"
#include "ui/SaveFailure.h"

bool CloseOpenLeagueStandIn() {
    if (WriteLeague()) return true;
    SayFailedSave();
    ReadLeague();
    return false;
}

void OpenLeagueFolderStandIn(const CString& folder) {
    g_leagueFolder = folder;
    ReadLeague();
}
