/*
 * Books what a play adds to a pitcher's lines, along with the figures of others it touches: the
 * fielders' innings, the reliever's inherited runners and the opposing starter's run support. The
 * game line is raised first because the career-high checks read it. Outside the postseason, the
 * season totals follow, then the record checks that compare them, then the splits. In the
 * postseason a separate block takes the counts instead. The pitcher charged is passed in and need
 * not be the one now pitching.
 */
#include "data/League.h"
#include "game/Game.h"
#include "scorebook/CareerHighs.h"
#include "scorebook/RecordCheck.h"
#include "scorebook/SeasonRates.h"
#include "scorebook/StatLines.h"

namespace {

const char* const SEASON = " sets a new season ";
const char* const SINGLE_GAME = " sets a new single game ";

const RecordCheck SEASON_WALKS = {REC_PITCHER_WALKS, CHECK_TEAM_AND_SUB_LEAGUE, 20, false, true, SEASON,
    "-Record for Bases on Balls with ", "-Record for Bases on Balls with ",
    " sets a new season Team-Record for Bases on Balls with "};
const RecordCheck GAME_WALKS = {REC_GAME_PITCHER_WALKS, CHECK_SUB_LEAGUE, 5, true, true, SINGLE_GAME,
    "-Record for Bases on Balls with ", nullptr, nullptr};
const RecordCheck SEASON_STRIKEOUTS = {REC_PITCHER_STRIKEOUTS, CHECK_TEAM_AND_SUB_LEAGUE, 10, false, true, SEASON,
    "-Record for Strikeouts with ", "-Record for Strikeouts with ",
    " sets a new season Team-Record for Strikeouts with "};
const RecordCheck ROOKIE_STRIKEOUTS = {REC_ROOKIE_STRIKEOUTS, CHECK_SUB_LEAGUE, 30, false, true, SEASON,
    " Rookie Record for Strikeouts with ", nullptr, nullptr};
const RecordCheck GAME_STRIKEOUTS = {REC_GAME_PITCHER_STRIKEOUTS, CHECK_TEAM_AND_SUB_LEAGUE, 10, true, true,
    SINGLE_GAME, "-Record for Strikeouts with ", "-Record for Strikeouts with ",
    " sets a new single game Team-Record for Strikeouts with "};

}  // namespace

void CGame::CreditPitchingStats(int bf, int ab, int outs, int h, int singles, int doubles, int triples, int homeRuns,
                                int runs, int earnedRuns, int bb, int k, int hbp, int wildPitches, int balks,
                                CPlayer* pitcher) {
    if (!pitcher) return;
    const PitchingCounts c{bf, ab, outs, h, singles, doubles, triples, homeRuns, runs, earnedRuns, bb, k, hbp,
                           wildPitches, balks};
    AddPitchingCounts(pitcher->m_gamePitching, c, true);

    // The limits are exclusive: a note takes at least a sixth strikeout, a fifth walk or an
    // eleventh hit.
    if (k > 0)
        CheckCareerHigh(pitcher, HIGH_STRIKEOUTS, pitcher->m_gamePitching.m_strikeouts, 5,
                        " sets a career high for K's in a game !");
    if (bb > 0)
        CheckCareerHigh(pitcher, HIGH_WALKS_ALLOWED, pitcher->m_gamePitching.m_walks, 4,
                        " gives up a career high number of walks in this game.");
    if (h > 0)
        CheckCareerHigh(pitcher, HIGH_HITS_ALLOWED, pitcher->m_gamePitching.m_hits, 10,
                        " gives up a career high number of hits in this game.");

    AddPitchingCounts(pitcher->m_pitchingSplits[0], c, true);

    if (!InPostseason()) {
        CSeasonPitching& s = pitcher->m_seasonPitching;
        AddCount(s.m_battersFaced, bf);
        AddCount(s.m_atBatsAgainst, ab);
        // An out adds a third of an inning to each of the nine fielders at the position he holds
        // now. Positions without a player are passed over.
        for (int position = 1; position <= 9; ++position) {
            CPlayer* fielder = GetFielder(position);
            if (fielder && outs > 0) {
                CFieldingLine& f = fielder->m_seasonFielding[position];
                AddOuts(f.m_innings, f.m_thirds, outs);
            }
        }
        // Outs are carried into whole innings: 2 thirds on the books and 2 new outs make 4, which
        // adds one inning and leaves 1 third. The sum is kept in an int until it is below 3 again,
        // and negative outs add nothing.
        int thirds = static_cast<int>(s.m_thirds) + (outs > 0 ? outs : 0);
        while (thirds >= 3) {
            AddCount(s.m_innings, 1);
            // Counts as a starter's inning only while his side has used a single pitcher. The
            // credit comes with the out that completes the inning.
            if (m_pitchersUsed[m_fieldingSide].GetSize() == 1) AddCount(s.m_starterInnings, 1);
            thirds -= 3;
        }
        s.m_thirds = static_cast<decltype(s.m_thirds)>(thirds);
        AddCount(s.m_hits, h);
        AddCount(s.m_singles, singles);
        AddCount(s.m_doubles, doubles);
        AddCount(s.m_triples, triples);
        AddCount(s.m_homeRuns, homeRuns);
        // h already holds one base for every hit, so a double adds 1 more, a triple 2 and a home
        // run 3. A lone home run gives 1 + 3 = 4.
        AddCount(s.m_totalBases, h + doubles + 2 * triples + 3 * homeRuns);
        AddCount(s.m_runs, runs);
        AddCount(s.m_earnedRuns, earnedRuns);

        // The runs belong to a pitcher who has already left, so they count among the runners he
        // left on base, and the man now pitching is marked for letting an inherited runner score.
        if (pitcher != m_pitcher && m_pitcher) {
            AddCount(s.m_runnersLeftScored, runs);
            CSeasonPitching& current = m_pitcher->m_seasonPitching;
            AddCount(current.m_inheritedRunnersScored, 1);
            // With a zero divisor the percentage keeps its earlier value. The same holds for the
            // one below.
            if (current.m_inheritedRunners != 0)
                current.m_inheritedRunnersScoredPct = static_cast<double>(current.m_inheritedRunnersScored) / current.m_inheritedRunners;
            if (s.m_runnersLeft != 0)
                s.m_runnersLeftScoredPct = static_cast<double>(s.m_runnersLeftScored) / s.m_runnersLeft;
        }

        // This looks at the other side: while the batting team has used one pitcher, its fielder 0
        // is still the starter, and runs scored now support him.
        if (m_pitchersUsed[m_battingSide].GetSize() == 1) {
            CPlayer* starter = BattingTeam() ? BattingTeam()->m_fielders[0] : nullptr;
            if (starter) {
                CSeasonPitching& other = starter->m_seasonPitching;
                AddCount(other.m_runSupport, runs);
                // Scaled to nine innings over his whole starter innings: 4 runs of support in 6
                // innings give 4 * 9 / 6 = 6.0.
                if (other.m_starterInnings != 0)
                    other.m_runSupportPerGame = static_cast<double>(other.m_runSupport) * 9 / other.m_starterInnings;
            }
        }

        AddCount(s.m_walks, bb);
        AddCount(s.m_strikeouts, k);
        AddCount(s.m_hitBatsmen, hbp);
        AddCount(s.m_wildPitches, wildPitches);
        AddCount(s.m_balks, balks);

        // These checks need the season and game totals raised above. A game that is not counted
        // skips them but keeps its totals.
        if (!m_notCounted) {
            const RecordBookUse use = RecordUse();
            CTeam* team = FieldingTeam();
            RunRecordCheck(use, SEASON_WALKS, pitcher, team, bb, s.m_walks, true);
            RunRecordCheck(use, GAME_WALKS, pitcher, team, bb, pitcher->m_gamePitching.m_walks, true);
            RunRecordCheck(use, SEASON_STRIKEOUTS, pitcher, team, k, s.m_strikeouts, true);
            bool rookieGate = false;
            if (k > 0 && IsRookiePitcher(pitcher) && team && m_recordBook) {
                CTeamRecords* block = m_recordBook->TeamBlock(team->m_number);
                int teamEntry = block ? (*block)[REC_ROOKIE_STRIKEOUTS].m_value : 0;
                // A rookie must also have reached his own team's rookie mark, and a tie is enough:
                // with a mark of 120, 119 strikeouts fail and 120 pass. Without a team block the
                // mark is 0, so the test passes.
                rookieGate = s.m_strikeouts >= teamEntry;
            }
            RunRecordCheck(use, ROOKIE_STRIKEOUTS, pitcher, team, k, s.m_strikeouts, rookieGate);
            RunRecordCheck(use, GAME_STRIKEOUTS, pitcher, team, k, pitcher->m_gamePitching.m_strikeouts, true);
        }

        AddPitchingCounts(m_batsRight ? pitcher->m_pitchingVsRight : pitcher->m_pitchingVsLeft, c, false);
        // Pitchers use slots 11 and 12 for the side, one lower than the batters' 12 and 13.
        AddPitchingCounts(pitcher->m_pitchingSplits[m_fieldingSide == 1 ? 11 : 12], c, true);
        AddPitchingCounts(pitcher->m_pitchingSplits[MonthSplitIndex()], c, true);
    } else {
        // Season totals, records and the situational splits stay untouched here. Only the game
        // line and split 0 were raised before the branch.
        AddPitchingCounts(pitcher->m_postseasonPitching, c, true);
    }
    UpdateSeasonPitchingRates(pitcher, m_fieldingSide == 1);
}
