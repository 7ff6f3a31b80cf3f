/*
 * Adds a play's runs, steals and fielding credits to the running totals of the men and teams
 * involved. The game and season lines are raised before the career-high and record checks run,
 * because those checks read the totals with the play already in them. Postseason plays go to lines
 * of their own and leave the season lines, the pitcher's figures and the records untouched.
 */
#include "data/League.h"
#include "game/Game.h"
#include "scorebook/CareerHighs.h"
#include "scorebook/RecordCheck.h"
#include "scorebook/StatLines.h"

namespace {

const char* const SEASON = " sets a new season ";
const char* const SINGLE_GAME = " sets a new single game ";

// The same entries, figures and wording stand in kBattingChecks of ExchangedRecordChecks.cpp, so a
// change here has to be carried over there or the two will announce records differently.
const RecordCheck SEASON_STEALS = {REC_STOLEN_BASES, CHECK_TEAM_AND_SUB_LEAGUE, 5, false, false, SEASON,
    "-Record for Stolen Bases with ", "-Record for Stolen Bases with ",
    " sets a new season Team-Record for Stolen Bases with "};
const RecordCheck SEASON_RUNS = {REC_RUNS, CHECK_TEAM_AND_SUB_LEAGUE, 3, false, false, SEASON,
    "-Record for Runs with ", "-Record for Runs with ", " sets a new season Team-Record for Runs with "};
const RecordCheck GAME_STEALS = {REC_GAME_STOLEN_BASES, CHECK_SUB_LEAGUE, 2, true, false, SINGLE_GAME,
    "-Record for Stolen Bases with ", nullptr, nullptr};
const RecordCheck GAME_RUNS = {REC_GAME_RUNS, CHECK_SUB_LEAGUE, 3, true, false, SINGLE_GAME,
    "-Record for Runs with ", nullptr, nullptr};

}  // namespace

void CGame::CreditRunsAndSteals(int runs, int stolenBases, int caughtStealing, CPlayer* runner) {
    if (!runner) return;
    const int month = MonthSplitIndex();
    // Split 0 is raised before the postseason return, so it takes in postseason plays; the splits
    // further down do not.
    AddRunCounts(runner->m_battingSplits[0], runs, stolenBases, caughtStealing);
    AddRunCounts(runner->m_gameBatting, runs, stolenBases, caughtStealing);
    if (runs > 0)
        CheckCareerHigh(runner, HIGH_RUNS, runner->m_gameBatting.m_runs, 2, " set a career high for runs in a game !");
    // From here on everything belongs to the regular season, so a new season count must go below
    // this return.
    if (InPostseason()) {
        AddRunCounts(runner->m_postseasonBatting, runs, stolenBases, caughtStealing);
        return;
    }
    CSeasonBatting& s = runner->m_seasonBatting;
    AddCount(s.m_runs, runs);
    AddCount(s.m_stolenBases, stolenBases);
    AddCount(s.m_caughtStealing, caughtStealing);
    if (m_pitcher) {
        AddCount(m_pitcher->m_seasonPitching.m_stolenBasesAllowed, stolenBases);
        AddCount(m_pitcher->m_seasonPitching.m_caughtStealing, caughtStealing);
    }
    // Has to follow the season additions above: a man with 4 steals who takes another is checked
    // with 5.
    CheckRunAndStealRecords(runner, runs, stolenBases);
    AddRunCounts(runner->m_battingSplits[month], runs, stolenBases, caughtStealing);
    if (m_closeAndLate) AddRunCounts(runner->m_battingSplits[14], runs, stolenBases, caughtStealing);
    if (m_pitcher && m_pitcher->m_throws == 'R')
        AddRunCounts(runner->m_battingVsRight, runs, stolenBases, caughtStealing);
    else
        AddRunCounts(runner->m_battingVsLeft, runs, stolenBases, caughtStealing);
    if (runner->m_gamePosition == POS_PH) AddRunCounts(runner->m_battingSplits[11], runs, stolenBases, caughtStealing);
    // Side 1 bats in the bottom half, so split 12 gathers the home games and 13 the away games.
    AddRunCounts(runner->m_battingSplits[m_battingSide == 1 ? 12 : 13], runs, stolenBases, caughtStealing);
}

void CGame::CheckRunAndStealRecords(CPlayer* runner, int runs, int stolenBases) {
    if (m_notCounted || InPostseason()) return;
    const RecordBookUse use = RecordUse();
    CTeam* team = BattingTeam();
    const CSeasonBatting& s = runner->m_seasonBatting;
    RunRecordCheck(use, SEASON_STEALS, runner, team, stolenBases, s.m_stolenBases, true);
    RunRecordCheck(use, SEASON_RUNS, runner, team, runs, s.m_runs, true);
    RunRecordCheck(use, GAME_STEALS, runner, team, stolenBases, runner->m_gameBatting.m_stolenBases, true);
    RunRecordCheck(use, GAME_RUNS, runner, team, runs, runner->m_gameBatting.m_runs, true);
}

void CGame::CreditFielding(int position, int assists, int putouts, int errors, int doublePlays) {
    CPlayer* fielder = GetFielder(position);
    if (!fielder) return;
    // Errors of the inning and the game are kept in the postseason too, since LogInningSummary
    // reads m_inningErrors for every half inning.
    m_inningErrors[m_inning][m_fieldingSide] += errors;
    AddCount(fielder->m_gameErrors, errors);
    if (InPostseason()) return;
    CFieldingLine& f = fielder->m_seasonFielding[position];
    AddCount(f.m_assists, assists);
    AddCount(f.m_putouts, putouts);
    AddCount(f.m_errors, errors);
    AddCount(f.m_doublePlays, doublePlays);
    // Double plays are no chances of their own. With 3 assists, 1 putout and 1 error, 5 chances
    // are added.
    AddCount(f.m_totalChances, assists + putouts + errors);
    SetFieldingPct(f);
    CTeam* team = FieldingTeam();
    if (team) {
        auto& t = team->m_fieldingTotals;
        AddCount(t.m_assists, assists);
        AddCount(t.m_putouts, putouts);
        AddCount(t.m_errors, errors);
        AddCount(t.m_doublePlays, doublePlays);
        AddCount(t.m_totalChances, assists + putouts + errors);
        // With no chances yet the old percentage stands, which avoids dividing by zero. 4 assists
        // and putouts in 5 chances give 0.8; the cast keeps the fraction.
        if (t.m_totalChances != 0) t.m_fieldingPct = static_cast<double>(t.m_putouts + t.m_assists) / t.m_totalChances;
    }
}
