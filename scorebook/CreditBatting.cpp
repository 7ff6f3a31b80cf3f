/*
 * Books what one plate appearance, or a later correction to it, adds to a batter's lines, and
 * offers the new totals to the record book. The counts go first into the game line, then into the
 * career-high checks and the overall split. After that, postseason games fill one separate block,
 * while other games fill the season totals, the record checks and the situational splits. The
 * record checks are driven by one table, which the extra-inning settlement reads again once a long
 * game has its final length. Totals must be raised before a check reads them.
 */
#include <limits>

#include "data/League.h"
#include "game/Game.h"
#include "scorebook/CareerHighs.h"
#include "scorebook/RecordCheck.h"
#include "scorebook/SeasonRates.h"
#include "scorebook/StatLines.h"

namespace {

const char* const SEASON = " sets a new season ";
const char* const SINGLE_GAME = " sets a new single game ";
const char* const EXTRA_INNING_GAME = " sets a new single Extra-Inning Game ";

enum BattingStat { ST_AB, ST_H, ST_2B, ST_3B, ST_HR, ST_BB, ST_K, ST_RBI };
// Condition a row puts on a check: the batter's rookie standing, or whether the current inning is
// up to the ninth or past it.
enum Gate { GATE_NONE, GATE_ROOKIE, GATE_NINE_INNINGS, GATE_EXTRA_INNINGS };

// One record to test. The stat picks both the count of this call and the total to compare, and
// fromGame decides whether that total comes from the game line or the season block.
struct BattingCheckRow {
    BattingStat stat;
    bool fromGame;
    Gate gate;
    RecordCheck check;
};

// CHECK_SUB_LEAGUE rows leave the last two texts null, while the rows that also cover the team
// supply all three. At-bats and hits have a pair of game rows, one for each inning gate. A row
// added with GATE_EXTRA_INNINGS is also replayed by SettleExtraInningRecords, so its total must
// come from the game line.
const BattingCheckRow BATTING_CHECKS[] = {
    {ST_AB, false, GATE_NONE, {REC_AT_BATS, CHECK_TEAM_AND_SUB_LEAGUE, 30, false, false, SEASON,
        "-Record for At-Bats with ", "-Record for At-Bats with ", " sets a new season Team-Record for At-Bats with "}},
    {ST_H, false, GATE_NONE, {REC_HITS, CHECK_TEAM_AND_SUB_LEAGUE, 10, false, true, SEASON,
        "-Record for Hits with ", "-Record for Hits with ", " sets a new season Team-Record for Hits with "}},
    {ST_H, false, GATE_ROOKIE, {REC_ROOKIE_HITS, CHECK_SUB_LEAGUE, 10, false, true, SEASON,
        " Rookie-Record for Hits with ", nullptr, nullptr}},
    {ST_2B, false, GATE_NONE, {REC_DOUBLES, CHECK_TEAM_AND_SUB_LEAGUE, 5, false, true, SEASON,
        "-Record for Doubles with ", "-Record for Doubles with ", " sets a new season Team-Record for Doubles with "}},
    {ST_3B, false, GATE_NONE, {REC_TRIPLES, CHECK_TEAM_AND_SUB_LEAGUE, 3, false, true, SEASON,
        "-Record for Triples with ", "-Record for Triples with ", " sets a new season Team-Record for Triples with "}},
    {ST_HR, false, GATE_NONE, {REC_HOMERUNS, CHECK_TEAM_AND_SUB_LEAGUE, 5, false, true, SEASON,
        "-Record for Homeruns with ", "-Record for Homeruns with ", " sets a new season Team-Record for Homeruns with "}},
    {ST_HR, false, GATE_ROOKIE, {REC_ROOKIE_HOMERUNS, CHECK_TEAM_AND_SUB_LEAGUE_GATED, 5, false, true, SEASON,
        " Rookie-Record for Homeruns with ", " Rookie-Record for Homeruns with ",
        " sets a new season Team Rookie-Record for Homeruns with "}},
    {ST_BB, false, GATE_NONE, {REC_WALKS, CHECK_TEAM_AND_SUB_LEAGUE, 10, false, true, SEASON,
        "-Record for Bases on Balls with ", "-Record for Bases on Balls with ",
        " sets a new season Team-Record for Bases on Balls with "}},
    {ST_K, false, GATE_NONE, {REC_STRIKEOUTS, CHECK_TEAM_AND_SUB_LEAGUE, 10, false, true, SEASON,
        "-Record for Strikeouts with ", "-Record for Strikeouts with ",
        " sets a new season Team-Record for Strikeouts with "}},
    {ST_RBI, false, GATE_NONE, {REC_RBI, CHECK_TEAM_AND_SUB_LEAGUE, 10, false, true, SEASON,
        "-Record for RBI with ", "-Record for RBI with ", " sets a new season Team-Record for RBI with "}},
    {ST_RBI, false, GATE_ROOKIE, {REC_ROOKIE_RBI, CHECK_SUB_LEAGUE, 10, false, true, SEASON,
        " Rookie-Record for RBI with ", nullptr, nullptr}},
    {ST_AB, true, GATE_NINE_INNINGS, {REC_GAME_AT_BATS, CHECK_SUB_LEAGUE, 6, true, false, SINGLE_GAME,
        "-Record for At-Bats with ", nullptr, nullptr}},
    {ST_AB, true, GATE_EXTRA_INNINGS, {REC_GAME_AT_BATS_EXTRA, CHECK_SUB_LEAGUE, 6, true, false, EXTRA_INNING_GAME,
        "-Record for At-Bats with ", nullptr, nullptr}},
    {ST_H, true, GATE_NINE_INNINGS, {REC_GAME_HITS, CHECK_SUB_LEAGUE, 4, true, true, SINGLE_GAME,
        "-Record for Hits with ", nullptr, nullptr}},
    {ST_H, true, GATE_EXTRA_INNINGS, {REC_GAME_HITS_EXTRA, CHECK_SUB_LEAGUE, 4, true, true, EXTRA_INNING_GAME,
        "-Record for Hits with ", nullptr, nullptr}},
    {ST_2B, true, GATE_NONE, {REC_GAME_DOUBLES, CHECK_SUB_LEAGUE, 2, true, true, SINGLE_GAME,
        "-Record for Doubles with ", nullptr, nullptr}},
    {ST_3B, true, GATE_NONE, {REC_GAME_TRIPLES, CHECK_SUB_LEAGUE, 2, true, true, SINGLE_GAME,
        "-Record for Triples with ", nullptr, nullptr}},
    {ST_HR, true, GATE_NONE, {REC_GAME_HOMERUNS, CHECK_SUB_LEAGUE, 2, true, true, SINGLE_GAME,
        "-Record for Homeruns with ", nullptr, nullptr}},
    {ST_BB, true, GATE_NONE, {REC_GAME_WALKS, CHECK_SUB_LEAGUE, 2, true, true, SINGLE_GAME,
        "-Record for Bases on Balls with ", nullptr, nullptr}},
    {ST_K, true, GATE_NONE, {REC_GAME_STRIKEOUTS, CHECK_SUB_LEAGUE, 2, true, true, SINGLE_GAME,
        "-Record for Strikeouts with ", nullptr, nullptr}},
    {ST_RBI, true, GATE_NONE, {REC_GAME_RBI, CHECK_SUB_LEAGUE, 3, true, true, SINGLE_GAME,
        "-Record for RBI with ", nullptr, nullptr}},
};

int SeasonValue(CPlayer* p, BattingStat stat) {
    const CSeasonBatting& s = p->m_seasonBatting;
    switch (stat) {
        case ST_AB: return s.m_atBats;
        case ST_H: return s.m_hits;
        case ST_2B: return s.m_doubles;
        case ST_3B: return s.m_triples;
        case ST_HR: return s.m_homeRuns;
        case ST_BB: return s.m_walks;
        case ST_K: return s.m_strikeouts;
        case ST_RBI: return s.m_rbi;
    }
    // Reached only with a value outside the enum, since each enumerator returns above.
    return 0;
}

int GameValue(CPlayer* p, BattingStat stat) {
    const CBattingLine& g = p->m_gameBatting;
    switch (stat) {
        case ST_AB: return g.m_atBats;
        case ST_H: return g.m_hits;
        case ST_2B: return g.m_doubles;
        case ST_3B: return g.m_triples;
        case ST_HR: return g.m_homeRuns;
        case ST_BB: return g.m_walks;
        case ST_K: return g.m_strikeouts;
        case ST_RBI: return g.m_rbi;
    }
    return 0;
}

}  // namespace

// The counts are amounts to add, and ab can be negative when an at-bat is taken back. ibb, ci and
// gdp have no place in the shared line, so they reach the season block only and a postseason call
// drops them.
void CGame::CreditBattingStats(int pa, int ab, int h, int singles, int doubles, int triples, int homeRuns, int rbi,
                               int bb, int k, int hbp, int ibb, int ci, int gdp, int sh, int sf) {
    CPlayer* batter = m_batter;
    if (!batter) return;
    // Each hit counts for the bases it is worth, so a single and a double in one call give 1 + 2 =
    // 3, and a home run alone gives 4.
    const int tb = singles + 2 * doubles + 3 * triples + 4 * homeRuns;
    // Filled by position, and the order differs from the parameters: k follows h directly, and tb
    // stands before the doubles. Swapping two entries would still compile.
    const BattingLineCounts line{pa, ab, h, k, tb, doubles, triples, homeRuns, rbi, bb, hbp, sh, sf};

    // Counted ahead of the postseason branch, so hits per inning and side are kept for those games
    // too.
    m_inningHits[m_inning][m_battingSide] += h;
    AddBattingCounts(batter->m_gameBatting, line);

    // The game line already includes this hit, so the check sees the new total. The limit of 2 is
    // exclusive: a note needs at least a third hit.
    if (h > 0) CheckCareerHigh(batter, HIGH_HITS, batter->m_gameBatting.m_hits, 2, " set a career high for hits in a game !");
    if (rbi > 0) CheckCareerHigh(batter, HIGH_RBI, batter->m_gameBatting.m_rbi, 2, " set a career high for RBI in a game !");
    if (homeRuns > 0)
        CheckCareerHigh(batter, HIGH_HOME_RUNS, batter->m_gameBatting.m_homeRuns, 2,
                        " set a career high for homeruns in a game !");

    // Split 0 takes every call that has a batter, postseason included. The other splits are filled
    // only outside the postseason.
    AddBattingCounts(batter->m_battingSplits[0], line);

    if (InPostseason()) {
        AddBattingCounts(batter->m_postseasonBatting, line);
    } else {
        CPlayer* pitcher = m_pitcher;
        if (pitcher) {
            if (sh != 0) AddCount(pitcher->m_seasonPitching.m_sacrificeHits, sh);
            if (sf != 0) AddCount(pitcher->m_seasonPitching.m_sacrificeFlies, sf);
            // A switch hitter stands on the side opposite the pitcher's arm: 'S' against a
            // left-hander counts as right, 'S' against a right-hander as left.
            bool againstRight = batter->m_bats == 'R' || (batter->m_bats == 'S' && pitcher->m_throws == 'L');
            AddCount(againstRight ? pitcher->m_pitchingVsRight.m_rbiAgainst : pitcher->m_pitchingVsLeft.m_rbiAgainst, rbi);
            // The season pitching block has no field for runs batted in
            // against: its layout keeps them nowhere, so only the split lines
            // count them.
        }

        CSeasonBatting& s = batter->m_seasonBatting;
        AddCount(s.m_plateAppearances, pa);
        AddCount(s.m_atBats, ab);
        AddCount(s.m_hits, h);
        AddCount(s.m_strikeouts, k);
        AddCount(s.m_totalBases, tb);
        AddCount(s.m_singles, singles);
        AddCount(s.m_doubles, doubles);
        AddCount(s.m_triples, triples);
        AddCount(s.m_homeRuns, homeRuns);
        AddCount(s.m_rbi, rbi);
        AddCount(s.m_walks, bb);
        AddCount(s.m_hitByPitch, hbp);
        AddCount(s.m_intentionalWalks, ibb);
        AddCount(s.m_catcherInterference, ci);
        AddCount(s.m_groundedIntoDoublePlays, gdp);
        AddCount(s.m_sacrificeHits, sh);
        AddCount(s.m_sacrificeFlies, sf);
        AddCount(s.m_extraBaseHits, doubles + triples + homeRuns);

        // The flag holds back only the record checks. Season totals, splits and career highs are
        // still updated for such a game.
        if (!m_notCounted) {
            const RecordBookUse use = RecordUse();
            // Indexed by BattingStat, so the order here must match the enum. A new stat needs an
            // entry here and a case in both value lookups.
            const int counts[] = {ab, h, doubles, triples, homeRuns, bb, k, rbi};
            CTeam* team = BattingTeam();
            // The rookie rule sums his career rows: asked once, and only for
            // a count that can set a record.
            int rookie = -1;
            for (const BattingCheckRow& row : BATTING_CHECKS) {
                // A stat this call did not raise cannot set a record now. Negative counts stop
                // here too, and a withdrawn at-bat is handled after the loop.
                if (counts[row.stat] <= 0) continue;
                bool gates = true;
                if (row.gate == GATE_ROOKIE) {
                    if (rookie < 0) rookie = IsRookieBatter(batter) ? 1 : 0;
                    gates = rookie == 1;
                }
                // The current inning decides, but the value tested is the whole game's total. A
                // sixth hit in the tenth goes to the extra-inning row with the value 6, including
                // hits from the first nine. The result is handed to RunRecordCheck, which is
                // called even when the gate is false.
                if (row.gate == GATE_NINE_INNINGS) gates = m_inning <= 9;
                if (row.gate == GATE_EXTRA_INNINGS) gates = m_inning >= 10;
                int v = row.fromGame ? GameValue(batter, row.stat) : SeasonValue(batter, row.stat);
                RunRecordCheck(use, row.check, batter, team, counts[row.stat], v, gates);
            }
            // A fly out that became a sacrifice fly gives its at-bat back, and
            // with it an at-bats record it took: the book holds no value that
            // his lines do not.
            CTeamRecords* block = ab < 0 && m_recordBook ? m_recordBook->TeamBlock(team->m_number) : nullptr;
            CLeagueRecords* league = ab < 0 && m_recordBook ? m_recordBook->SubLeagueBlock(team->m_subLeague) : nullptr;
            // The season total was lowered above, so the value passed is the one he holds after
            // the correction.
            if (block) m_recordTakers.GiveBack((*block)[REC_AT_BATS], batter, s.m_atBats);
            if (league) {
                m_recordTakers.GiveBack((*league)[REC_AT_BATS], batter, s.m_atBats);
                // Both game entries are tried whatever the inning, because the at-bat being
                // withdrawn lowers the single game total behind either of them.
                for (int entry : {REC_GAME_AT_BATS, REC_GAME_AT_BATS_EXTRA})
                    m_recordTakers.GiveBack((*league)[entry], batter, batter->m_gameBatting.m_atBats);
            }
        }

        // The splits overlap on purpose: one plate appearance can count in several of them, for
        // example close and late, pinch hitter and month together.
        if (m_runnersInScoringPosition) AddBattingCounts(batter->m_battingSplits[15], line);
        if (m_closeAndLate) AddBattingCounts(batter->m_battingSplits[14], line);
        if (batter->m_gamePosition == POS_PH) AddBattingCounts(batter->m_battingSplits[11], line);
        // The side slots are 12 and 13 for batters, but 11 and 12 for pitchers in
        // CreditPitchingStats. The two numberings must not be mixed.
        AddBattingCounts(batter->m_battingSplits[m_battingSide == 1 ? 12 : 13], line);
        AddBattingCounts(batter->m_battingSplits[MonthSplitIndex()], line);
        if (pitcher && pitcher->m_throws == 'R')
            AddBattingCounts(batter->m_battingVsRight, line);
        else
            AddBattingCounts(batter->m_battingVsLeft, line);
    }
    // Comes last so that the counts above are in place, and runs after a postseason call as well.
    UpdateSeasonBattingRates(batter, m_battingSide == 1);
}

// Settles the single game records of a game that went past nine innings. The entries listed in
// kSettledGameRecords return to their values from the start of the game, then the extra-inning
// rows are checked again with the final totals. This relies on m_gameRecordsAtStart having been
// filled before any check of this game ran.
void CGame::SettleExtraInningRecords() {
    if (m_notCounted || InPostseason() || m_innings <= 9 || !m_recordBook) return;
    for (int subLeague = 0; subLeague < 2; ++subLeague)
        for (int k = 0; k < 4; ++k) {
            // A reference into the book, so the assignment below changes the record itself and not
            // a copy.
            CRecordEntry& entry = (*m_recordBook->SubLeagueBlock(subLeague))[kSettledGameRecords[k]];
            entry = m_gameRecordsAtStart[subLeague][k];
            // The entry no longer holds a value from this game, so the taker noted for it has to
            // go as well.
            m_recordTakers.Forget(entry);
        }
    m_recordBroken = 1;
    // The extra-inning records again, man by man in the order of the exchange
    // file: the away team's organisation, then the home team's. What the
    // innings so far announced stands; this says nothing more.
    const RecordBookUse use = RecordUse();
    for (CTeam* team : m_teams) {
        for (uint16_t id : team->m_organization) {
            // Ids count from 1 and 0 marks an empty place, so id 1 is g_allPlayers[0]. Ids beyond
            // the player list are skipped.
            if (id == 0 || id > g_allPlayers.GetSize()) continue;
            CPlayer* player = g_allPlayers[id - 1];
            for (const BattingCheckRow& row : BATTING_CHECKS) {
                if (row.gate != GATE_EXTRA_INNINGS) continue;
                // Works on a copy because the table is constant and shared with the checks made
                // during play.
                RecordCheck quiet = row.check;
                // No int can exceed this limit, which is what keeps the replay from announcing
                // anything.
                quiet.threshold = std::numeric_limits<int>::max();
                const int v = GameValue(player, row.stat);
                // There is no single play behind this check, so the game total serves as both
                // count and value. The gate is simply true because the early return has already
                // ruled out games of nine innings or fewer.
                RunRecordCheck(use, quiet, player, team, v, v, true);
            }
        }
    }
}
