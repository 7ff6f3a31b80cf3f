// A finished, counted regular-season game booked into both teams' standings
// and season totals.

#include "scorebook/TeamResults.h"

#include "data/League.h"
#include "game/Game.h"
#include "scorebook/StatLines.h"

namespace {

// Taking the total by reference to uint16_t ties these helpers to counters of exactly that type; a
// sum past 65535 stays at 65535.
void AddTotal(uint16_t& total, int count) { AddCount(total, count); }

}  // namespace

// Adds the counts first and then works the rates out again from the season sums, so a game of 30
// at-bats weighs more than one of 25. The on-base divisor is plate appearances, not at-bats.
void BookBattingLine(CTeamBattingTotals& t, const CBattingLine& g) {
    AddTotal(t.m_plateAppearances, g.m_plateAppearances);
    AddTotal(t.m_atBats, g.m_atBats);
    AddTotal(t.m_hits, g.m_hits);
    AddTotal(t.m_doubles, g.m_doubles);
    AddTotal(t.m_triples, g.m_triples);
    AddTotal(t.m_homeRuns, g.m_homeRuns);
    AddTotal(t.m_rbi, g.m_rbi);
    AddTotal(t.m_runs, g.m_runs);
    AddTotal(t.m_walks, g.m_walks);
    AddTotal(t.m_hitByPitch, g.m_hitByPitch);
    AddTotal(t.m_strikeouts, g.m_strikeouts);
    AddTotal(t.m_stolenBases, g.m_stolenBases);
    AddTotal(t.m_caughtStealing, g.m_caughtStealing);
    // A rate keeps its old value while its divisor is 0.
    if (t.m_plateAppearances > 0)
        t.m_onBasePct = static_cast<double>(t.m_hits + t.m_walks + t.m_hitByPitch) / t.m_plateAppearances;
    // Tested apart from plate appearances, because a line of walks alone has plate appearances but
    // no at-bats to divide by.
    if (t.m_atBats > 0) {
        t.m_average = static_cast<double>(t.m_hits) / t.m_atBats;
        // Each hit already counts one base, so a double adds one more, a triple two and a homer
        // three. A single, a double and a homer give 3 + 1 + 3 = 7 bases.
        t.m_sluggingPct = static_cast<double>(t.m_hits + t.m_doubles + 2 * t.m_triples + 3 * t.m_homeRuns) / t.m_atBats;
    }
}

void BookPitchingLine(CTeamPitchingTotals& t, const CPitchingLine& g) {
    AddTotal(t.m_innings, g.m_innings);
    AddTotal(t.m_thirds, g.m_thirds);
    // Two thirds counts of 0 to 2 add up to 4 at most, so one carry is enough: 6 innings and 2
    // thirds plus 2 and 2 make 8 and 4, then 9 and 1.
    if (t.m_thirds > 2) {
        AddTotal(t.m_innings, 1);
        t.m_thirds -= 3;
    }
    AddTotal(t.m_runs, g.m_runs);
    // Wins, losses, saves, complete games and shutouts are copied from the pitcher's line, so they
    // must be credited there before the game is booked.
    AddTotal(t.m_wins, g.m_wins);
    AddTotal(t.m_losses, g.m_losses);
    AddTotal(t.m_saves, g.m_saves);
    AddTotal(t.m_earnedRuns, g.m_earnedRuns);
    AddTotal(t.m_hits, g.m_hits);
    AddTotal(t.m_doubles, g.m_doubles);
    AddTotal(t.m_triples, g.m_triples);
    AddTotal(t.m_homeRuns, g.m_homeRuns);
    AddTotal(t.m_walks, g.m_walks);
    AddTotal(t.m_strikeouts, g.m_strikeouts);
    AddTotal(t.m_hitBatsmen, g.m_hitBatsmen);
    AddTotal(t.m_completeGames, g.m_completeGames);
    AddTotal(t.m_shutouts, g.m_shutouts);
    AddTotal(t.m_battersFaced, g.m_battersFaced);
    AddTotal(t.m_atBatsAgainst, g.m_atBatsAgainst);
    if (t.m_atBatsAgainst > 0) t.m_avgAgainst = static_cast<double>(t.m_hits) / t.m_atBatsAgainst;
    // Innings and thirds become one number for the ERA; 30 earned runs in 90 innings give 270 / 90
    // = 3.00. With no innings yet the old ERA stays.
    const double innings = t.m_innings + t.m_thirds * 0.33333;
    if (innings > 0) t.m_era = t.m_earnedRuns * 9 / innings;
}

void BookGameResult(CTeamStandings& w, CTeamStandings& l, int winnerNumber, int loserNumber, bool awayWon,
                    bool extraInnings, bool oneRun, bool loserStarterRight, bool winnerStarterRight) {
    // Moves the results down one place: the oldest, in slot 0, drops out and slot 9 is free for
    // this game, written below as 2 for a win and 1 for a loss.
    for (CTeamStandings* s : {&w, &l})
        for (int i = 0; i < 9; ++i) s->m_lastResults[i] = s->m_lastResults[i + 1];
    if (awayWon) {
        AddCount(w.m_awayWins, 1);
        AddCount(l.m_homeLosses, 1);
    } else {
        AddCount(w.m_homeWins, 1);
        AddCount(l.m_awayLosses, 1);
    }
    // The opponent's number is the index itself. A number outside 1 to 40 skips just this entry;
    // the rest of the game is still booked.
    if (loserNumber >= 1 && loserNumber <= 40) AddCount(w.m_winsVsTeam[loserNumber], 1);
    if (winnerNumber >= 1 && winnerNumber <= 40) AddCount(l.m_lossesVsTeam[winnerNumber], 1);
    w.m_lastResults[9] = 2;
    l.m_lastResults[9] = 1;
    if (extraInnings) {
        AddCount(w.m_extraInningWins, 1);
        AddCount(l.m_extraInningLosses, 1);
    }
    if (oneRun) {
        AddCount(w.m_oneRunWins, 1);
        AddCount(l.m_oneRunLosses, 1);
    }
    if (loserStarterRight)
        AddCount(w.m_winsVsRight, 1);
    else
        AddCount(w.m_winsVsLeft, 1);
    if (winnerStarterRight)
        AddCount(l.m_lossesVsRight, 1);
    else
        AddCount(l.m_lossesVsLeft, 1);

    // A streak is positive for wins and negative for losses. A winner at -4 goes to 1 and one at 3
    // goes to 4; the loser mirrors this.
    w.m_streak = w.m_streak <= 0 ? 1 : static_cast<int16_t>(w.m_streak + 1);
    l.m_streak = l.m_streak >= 0 ? -1 : static_cast<int16_t>(l.m_streak - 1);

    AddCount(w.m_wins, 1);
    AddCount(w.m_gamesPlayed, 1);
    AddCount(l.m_losses, 1);
    AddCount(l.m_gamesPlayed, 1);
    // The games played were raised just above, so the divisor is at least 1 even after a club's
    // first game.
    l.m_winPct = static_cast<double>(l.m_wins) / l.m_gamesPlayed;
    w.m_winPct = static_cast<double>(w.m_wins) / w.m_gamesPlayed;
}

namespace {

// Goes over the whole roster, not just those who played, so the game line of a man who sat out
// must hold zeros.
void BookBatting(CTeam* team) {
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (p) BookBattingLine(team->m_battingTotals, p->m_gameBatting);
    }
}

// Takes the list of pitchers used in the game; a pitcher entered there twice would be booked
// twice.
void BookPitching(CTeam* team, const CPlayerArray& pitchers) {
    for (int i = 0; i < pitchers.GetSize(); ++i) {
        const CPlayer* p = pitchers[i];
        if (p) BookPitchingLine(team->m_pitchingTotals, p->m_gamePitching);
    }
}

}  // namespace

// Nothing here marks the game as booked, so a second call would add it again.
void CGame::UpdateTeamResults() {
    CTeam* away = m_teams[0];
    CTeam* home = m_teams[1];
    // Only a counted regular-season game is booked; the end of the game
    // calls this for no other, and a stray call must not book one either.
    if (!away || !home || m_notCounted || InPostseason()) return;

    AddCount(home->m_finances.m_attendance, m_attendance);

    // Whenever the away side does not lead, the home side is taken as the winner, so the game must
    // be decided before this runs.
    const int winningSide = Leads(0) ? 0 : 1;
    CTeam* winner = m_teams[winningSide];
    CTeam* loser = m_teams[1 - winningSide];
    // The first pitcher used is the starter. An empty list gives null, which the call below turns
    // into false for a right-hander.
    const CPlayer* loserStarter = m_pitchersUsed[1 - winningSide].GetSize() ? m_pitchersUsed[1 - winningSide][0] : nullptr;
    const CPlayer* winnerStarter = m_pitchersUsed[winningSide].GetSize() ? m_pitchersUsed[winningSide][0] : nullptr;
    BookGameResult(winner->m_standings, loser->m_standings, winner->m_number, loser->m_number, winningSide == 0,
                   m_innings > 9, RunsAhead(winningSide) < 2, loserStarter && loserStarter->m_throws == 'R',
                   winnerStarter && winnerStarter->m_throws == 'R');

    for (int side = 0; side < 2; ++side) {
        BookBatting(m_teams[side]);
        BookPitching(m_teams[side], m_pitchersUsed[side]);
    }
}
