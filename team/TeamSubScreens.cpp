/*
 * Opens a team screen for the caller: the function builds it on the caller's team, stays in its
 * Run until that returns, then destroys it.
 */
#include "team/TeamSubScreens.h"

#include <memory>

#include "team/FrontOfficeScreen.h"
#include "team/TeamScheduleScreen.h"
#include "team/TransactionsScreen.h"

void RunTransactionsScreen(CTeam* team) {
    auto screen = std::make_unique<CTransactionsScreen>(team);
    screen->Run();
}

void RunTeamScheduleScreen(CTeam* team) {
    auto screen = std::make_unique<CTeamScheduleScreen>(team);
    screen->Run();
}

void RunFrontOfficeScreen(CTeam* team) {
    auto screen = std::make_unique<CFrontOfficeScreen>(team);
    screen->Run();
}
