// Stand-ins for what the league hub calls of parts of the program that are
// not here yet. Each does the least the hub needs.

#include "season/SeasonStandIns.h"

#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "season/ScheduleScreen.h"
#include "platform/crt/Convert.h"
#include "scorebook/RecordCheck.h"
#include "ui/ReportViewer.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

void EraseSchedule() {
    CScheduleDay* day = new CScheduleDay;
    for (int n = 1; n <= 365; ++n) {
        *day = CScheduleDay();
        day->Load(n);
        for (CScheduledGame& slot : day->m_games) slot = CScheduledGame();
        day->m_extraGames = 0;
        day->m_year = g_league->m_year;
        day->Save(n);
    }
    delete day;
    g_league->m_nextGameId = 1;
}

// The awards of the week, month and year and the all-star teams: no award
// is given and the all-star teams keep their stored records.
void SelectPlayersOfTheWeek() {}
void SelectPlayersOfTheMonth() {}
void SelectPlayersOfTheYear() {}
void PrepareAllStarGame() {}
void ProceedToNextYear() { ShowMessage("The move to the next season", "is not built yet."); }

// Trades: no offer is made, kept or shown.
void ExpireTradeOffers() {}
void RunComputerTrades() {}
int ShowTradeOffers(int) { return 0; }

namespace {
void NotBuiltYet(const char* what) { ShowMessage(CString(what) + " is not built yet.", ""); }
}  // namespace

void RunTeamScreen(CTeam*) { NotBuiltYet("The team screen"); }
void RunLeagueHistoryScreen() { NotBuiltYet("The league history"); }
void RunHallOfFameScreen() { NotBuiltYet("The hall of fame"); }
