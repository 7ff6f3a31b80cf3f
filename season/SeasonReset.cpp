// The season reset: the calendar back on opening day, the season's flags,
// news, standings and statistics cleared, and the schedule renumbered or its
// teams re-paired within their divisions for a new season.

#include "season/SeasonReset.h"

#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"
#include "platform/files/File.h"

CTeamPairing g_teamPairing[71];

namespace {

void ClearResult(CScheduledGame& slot) {
    slot.m_played = 0;
    slot.m_timesPlayed = 0;
    slot.m_homeRuns = 0;
    slot.m_visitorRuns = 0;
    slot.m_innings = 0;
    slot.m_started = 0;
    slot.m_winningPitcher = 0;
    slot.m_losingPitcher = 0;
}

void DropGame(CScheduledGame& slot) {
    slot.m_homeTeam = 0;
    slot.m_visitorTeam = 0;
    slot.m_gameId = 0;
}

// The age on the opening date from the birth year; a birth year far from the
// league's (unknown, or a made-up league of long ago) only loses the year the
// rollover has just added. An age of 0 (no birth date at all) stays 0: a
// player record holds no negative age.
void RecomputeAge(CPlayer* player, const CLeague& league) {
    if (league.m_year - player->m_birthYear > 50) {
        if (player->m_age > 0) --player->m_age;
        return;
    }
    if (player->m_birthYear <= 1800) return;
    player->m_age = static_cast<int16_t>(league.m_year - player->m_birthYear);
    if (player->m_birthMonth > league.m_month ||
        (player->m_birthMonth == league.m_month && player->m_birthDay > league.m_dayOfMonth))
        --player->m_age;
}

}  // namespace

int PairedTeam(int team) {
    if (team == 0) return 0;
    for (int k = 1; k <= 70; ++k)
        if (g_teamPairing[k].m_team == team) return g_teamPairing[k].m_partner;
    return 0;
}

void CLeague::EraseSchedule() {
    CScheduleDay* day = new CScheduleDay;
    for (int n = 1; n <= 365; ++n) {
        *day = CScheduleDay();
        day->Load(n);
        for (CScheduledGame& slot : day->m_games) slot = CScheduledGame();
        day->m_extraGames = 0;
        day->m_year = m_year;
        day->Save(n);
    }
    delete day;
    m_nextGameId = 1;
}

void CLeague::RenumberSchedule() {
    m_nextGameId = 1;
    CScheduleDay* day = new CScheduleDay;
    for (int n = 1; n <= 365; ++n) {
        *day = CScheduleDay();
        day->Load(n);
        for (CScheduledGame& slot : day->m_games) {
            if (day->m_extraGames) DropGame(slot);
            // Every regular game takes a new id, the all-star day's included:
            // two games sharing an id would share their box score and log.
            if (slot.m_gameId > 0 && slot.m_gameId != CScheduledGame::kAllStarGameId) {
                slot.m_gameId = TakeGameId(*this);
            }
            ClearResult(slot);
        }
        day->m_extraGames = 0;
        day->Save(n);
    }
    delete day;
}

void CLeague::ShuffleScheduleTeams() {
    RenumberSchedule();
    for (CTeamPairing& entry : g_teamPairing) entry = CTeamPairing();
    int k = 1;
    for (int s = 0; s < m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& sub = m_subLeagues[s];
        for (int d = 0; d < sub.m_divisionCount && d < 4; ++d) {
            std::vector<int> a;
            for (uint8_t team : sub.m_divisionTeams[d])
                if (team != 0) a.push_back(team);
            std::vector<int> b = a;
            while (!a.empty()) {
                const int i = RandomInt(static_cast<int>(a.size())) - 1;
                const int j = RandomInt(static_cast<int>(b.size())) - 1;
                if (k <= 70) g_teamPairing[k] = CTeamPairing{a[i], b[j]};
                ++k;
                a.erase(a.begin() + i);
                b.erase(b.begin() + j);
            }
        }
    }
    CScheduleDay* day = new CScheduleDay;
    for (int n = 1; n <= 365; ++n) {
        *day = CScheduleDay();
        day->Load(n);
        day->SetYear(m_year);
        for (CScheduledGame& slot : day->m_games) {
            slot.m_homeTeam = static_cast<uint8_t>(PairedTeam(slot.m_homeTeam));
            slot.m_visitorTeam = static_cast<uint8_t>(PairedTeam(slot.m_visitorTeam));
            if (day->m_extraGames) DropGame(slot);
            if (slot.m_gameId == CScheduledGame::kAllStarGameId) slot.m_homeTeam = slot.m_visitorTeam = 0;
            ClearResult(slot);
        }
        day->m_extraGames = 0;
        day->Save(n);
    }
    delete day;
}

void CLeague::ResetSeason(bool newSeason, bool runManagers) {
    // 1. The calendar on opening day.
    CScheduleDay* opening = new CScheduleDay;
    opening->Load(m_openingDay);
    // A new season's days fall on the weekdays of the new year; step 7
    // writes them into the schedule.
    if (newSeason) opening->SetYear(m_year);
    m_currentDay = m_openingDay;
    m_month = static_cast<int16_t>(opening->m_month);
    m_weekday = static_cast<int16_t>(opening->m_weekday);
    m_dayOfMonth = static_cast<int16_t>(opening->m_dayOfMonth);
    delete opening;

    // 2. Flags and the playoff block.
    m_seasonOver = 0;
    m_rookieDraftPending = 0;
    m_freeAgencyOpen = 0;
    m_inPostseason = 0;
    m_freeAgencyRound = 1;
    m_activeRosterLimit = 25;
    m_bulkRosterPass = 1;
    m_lastNewsDay = 0;
    m_lastInjuryNewsDay = 0;
    m_lastTransactionNewsDay = 0;
    m_playoffRound = 0;
    for (auto& row : m_seriesTeams)
        for (uint8_t& team : row) team = 0;
    for (auto& row : m_seriesWins)
        for (uint8_t& wins : row) wins = 0;

    // 3. The league's season files, and the teams' (one wait for the disk
    // keeps what they all held, when this is part of a save).
    std::vector<CString> seasonFiles = {"news\\lnews.txt", "trade.dat", "news\\linj.txt", "news\\ltrans.txt"};
    for (int n = 1; n <= m_teamCount; ++n)
        for (const char* stem : {"tnews", "tdev", "tinj", "ttrans"}) {
            CString name;
            name.Format("news\\%s%d.txt", stem, n);
            seasonFiles.push_back(name);
        }
    EmptyLeagueFiles(seasonFiles);
    Save();

    // 4. Teams.
    for (int n = 1; n <= m_teamCount; ++n) {
        CTeam* team = new CTeam;
        team->Load(n);
        team->m_nextStarter = 1;
        if (!team->m_isHuman)
            for (int slot = 0; slot < CTeam::kDisabledSlots; ++slot)
                if (team->m_disabledList[slot] != 0) team->RemoveFromDisabledList(team->m_disabledList[slot]);
        team->ClearStandings();
        team->ClearSeasonTotals();
        team->m_attendance = 0;
        team->m_attendanceRevenue = 0;
        team->m_merchandisingRevenue = 0;
        team->m_broadcastRevenue = 0;
        team->m_playerExpenses = 0;
        team->m_lastInjuryNewsDay = 0;
        team->m_lastNewsDay = 0;
        team->m_lastTransactionNewsDay = 0;
        team->m_lastDevelopmentNewsDay = 0;
        team->Save(n);
        delete team;
    }

    // 5. Players, retired ones included.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* player = g_allPlayers[i];
        if (!player) continue;
        player->m_gameStatus = 0;
        player->m_injuryDays = 0;
        player->m_dlDays = 0;
        player->m_dayToDay = 0;
        RecomputeAge(player, *this);
        player->ClearSeasonStatistics();
        if (!newSeason) player->RestoreRolloverSnapshots();
    }

    // 6.
    if (runManagers) ManageComputerTeams();
    m_bulkRosterPass = 0;

    // 7.
    if (newSeason)
        ShuffleScheduleTeams();
    else
        RenumberSchedule();
}
