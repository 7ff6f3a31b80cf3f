/*
 * Sets up small games by hand and compares what CGame books and writes afterwards with figures
 * worked out in advance. Players are made by the test game, put on a roster and given their game
 * lines directly, so no play is simulated. UpdateTeamResults then turns runs and player lines into
 * standings and team totals, WritePostGameHighlights turns them into news files, and
 * CreditFielding books single chances. The league is reached through the global g_league, so a
 * flag set there for one case is put back afterwards. Random draws for the news wording come from
 * a script that has to be loaded before the writer runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/crt/Random.h"
#include "tests/boxscore/ScorebookTestGame.h"

namespace {

// Keeps the lines that start with a 1 and four spaces, in file order. Anything else in a news
// file, such as a blank line, drops out of the comparison.
std::vector<std::string> NewsLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("1    ", 0) == 0) lines.push_back(line);
    return lines;
}

// Side 0 is the visiting team and side 1 the home team. The returned pointer is the same one the
// roster holds, so game lines filled in later are seen by the game.
CPlayer* Join(CScorebookTestGame& t, int side, int id, const char* first, const char* last) {
    CPlayer* p = t.Player(id, first, last);
    t.Game().m_teams[side]->m_roster.Add(p);
    return p;
}

}  // namespace

TEST(TeamResults, HomeWinInTheTenthByOneRun) {
    CScorebookTestGame t(20);
    CGame& game = t.Game();
    CTeam* away = game.m_teams[0];
    CTeam* home = game.m_teams[1];
    away->m_standings = CTeamStandings();
    home->m_standings = CTeamStandings();
    away->m_battingTotals = CTeamBattingTotals();
    home->m_battingTotals = CTeamBattingTotals();
    away->m_pitchingTotals = CTeamPitchingTotals();
    home->m_pitchingTotals = CTeamPitchingTotals();
    home->m_finances.m_attendance = 1000;
    // Streaks are signed, wins above zero and losses below. Both start on the wrong side of the
    // coming result, so each must restart: -3 becomes 1 for the home team and 4 becomes -1 for the
    // visitors.
    home->m_standings.m_streak = -3;
    away->m_standings.m_streak = 4;
    // A 2 is a win and a 1 a loss, oldest first. The win pushes out the leading 1, moves the other
    // nine down a place and puts a 2 at the end, which gives the array named after.
    const uint8_t before[10] = {1, 2, 1, 2, 1, 2, 1, 2, 1, 1};
    for (int i = 0; i < 10; ++i) home->m_standings.m_lastResults[i] = before[i];

    CPlayer* awayStarter = Join(t, 0, 1, "Ed", "Evans");
    // The left and right splits go by the opposing starter's arm. The home win counts against a
    // right-hander and the visitors' loss against a left-hander, although a reliever gets the win.
    awayStarter->m_throws = 'R';
    CPlayer* homeStarter = Join(t, 1, 2, "Jo", "Jones");
    homeStarter->m_throws = 'L';
    CPlayer* homeReliever = Join(t, 1, 3, "Kim", "King");
    game.m_pitchersUsed[0].Add(awayStarter);
    game.m_pitchersUsed[1].Add(homeStarter);
    game.m_pitchersUsed[1].Add(homeReliever);
    // The two pitchers make 7 2/3 and 2 1/3 innings, that is 9 innings and 3 thirds.
    homeStarter->m_gamePitching.m_innings = 7;
    homeStarter->m_gamePitching.m_thirds = 2;
    homeStarter->m_gamePitching.m_earnedRuns = 3;
    homeStarter->m_gamePitching.m_hits = 8;
    homeStarter->m_gamePitching.m_atBatsAgainst = 32;
    homeReliever->m_gamePitching.m_innings = 2;
    homeReliever->m_gamePitching.m_thirds = 1;
    homeReliever->m_gamePitching.m_wins = 1;
    // Thirds left from earlier games must join the carry: 3 + 2 = 5 thirds make one more inning
    // and leave 2, so the team stands at 10 innings and 2 thirds.
    home->m_pitchingTotals.m_thirds = 2;

    CPlayer* batter = Join(t, 1, 4, "Gus", "Green");
    CBattingLine& b = batter->m_gameBatting;
    // Worked rates: 2 hits in 4 at-bats give 0.5, and 2 hits and a walk in 5 plate appearances
    // give 0.6. A double and a homer are 2 + 4 = 6 bases, over 4 at-bats 1.5.
    b.m_plateAppearances = 5;
    b.m_atBats = 4;
    b.m_hits = 2;
    b.m_doubles = 1;
    b.m_homeRuns = 1;
    b.m_rbi = 3;
    b.m_runs = 2;
    b.m_walks = 1;
    b.m_strikeouts = 1;
    b.m_stolenBases = 1;

    game.m_innings = 10;
    game.m_runs[0] = 4;
    game.m_runs[1] = 5;
    game.m_attendance = 30000;
    game.UpdateTeamResults();

    const CTeamStandings& h = home->m_standings;
    const CTeamStandings& a = away->m_standings;
    // The crowd is added to the home club's earlier 1000, not stored over it.
    EXPECT_EQ(home->m_finances.m_attendance, 31000);
    EXPECT_EQ(h.m_homeWins, 1);
    EXPECT_EQ(h.m_extraInningWins, 1);
    EXPECT_EQ(h.m_oneRunWins, 1);
    EXPECT_EQ(h.m_winsVsRight, 1);
    EXPECT_EQ(h.m_winsVsLeft, 0);
    EXPECT_EQ(h.m_wins, 1);
    EXPECT_EQ(h.m_gamesPlayed, 1);
    EXPECT_DOUBLE_EQ(h.m_winPct, 1.0);
    EXPECT_EQ(h.m_winsVsTeam[away->m_number], 1);
    EXPECT_EQ(h.m_streak, 1);
    const uint8_t after[10] = {2, 1, 2, 1, 2, 1, 2, 1, 1, 2};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h.m_lastResults[i], after[i]) << i;
    EXPECT_EQ(a.m_awayLosses, 1);
    EXPECT_EQ(a.m_extraInningLosses, 1);
    EXPECT_EQ(a.m_oneRunLosses, 1);
    EXPECT_EQ(a.m_lossesVsLeft, 1);
    EXPECT_EQ(a.m_lossesVsRight, 0);
    EXPECT_EQ(a.m_lossesVsTeam[home->m_number], 1);
    EXPECT_EQ(a.m_streak, -1);
    EXPECT_EQ(a.m_lastResults[9], 1);
    // The visitors began with an empty list, so their one loss sits in the last place and the
    // places before it are still 0.
    EXPECT_EQ(a.m_lastResults[8], 0);
    EXPECT_DOUBLE_EQ(a.m_winPct, 0.0);

    const CTeamBattingTotals& bt = home->m_battingTotals;
    EXPECT_EQ(bt.m_plateAppearances, 5);
    EXPECT_EQ(bt.m_rbi, 3);
    EXPECT_EQ(bt.m_stolenBases, 1);
    EXPECT_DOUBLE_EQ(bt.m_average, 0.5);
    EXPECT_DOUBLE_EQ(bt.m_onBasePct, 0.6);
    EXPECT_DOUBLE_EQ(bt.m_sluggingPct, 1.5);
    // The visitors had no at-bat at all: their rates stay as they were.
    EXPECT_DOUBLE_EQ(away->m_battingTotals.m_average, 0.0);
    // Zero divided by zero would leave NaN here, and the NaN would then spread through later sums.
    EXPECT_FALSE(std::isnan(away->m_battingTotals.m_onBasePct));

    const CTeamPitchingTotals& pt = home->m_pitchingTotals;
    EXPECT_EQ(pt.m_innings, 10);
    EXPECT_EQ(pt.m_thirds, 2);
    EXPECT_EQ(pt.m_wins, 1);
    // Three earned runs times 9 is 27. A third counts as 0.33333, and the tolerance is tight
    // enough that an exact third would fail: the two results differ by more than a millionth.
    EXPECT_NEAR(pt.m_era, 27.0 / (10 + 2 * 0.33333), 1e-9);
    EXPECT_DOUBLE_EQ(pt.m_avgAgainst, 0.25);
}

// Variant 0 marks the game as not counted and variant 1 puts the league in the postseason, so each
// condition has to stop the booking by itself.
TEST(TeamResults, GamesThatDoNotCountOrArePostseasonBookNothing) {
    for (int variant = 0; variant < 2; ++variant) {
        CScorebookTestGame t(21);
        CGame& game = t.Game();
        if (variant == 0) game.m_notCounted = 1;
        else g_league->m_inPostseason = 1;
        // A copy, not a reference: a reference would change along with the standings and the
        // comparison could not fail.
        const CTeamStandings before = game.m_teams[1]->m_standings;
        game.m_runs[1] = 2;
        game.UpdateTeamResults();
        EXPECT_EQ(game.m_teams[1]->m_standings.m_wins, before.m_wins) << variant;
        EXPECT_EQ(game.m_teams[1]->m_standings.m_gamesPlayed, before.m_gamesPlayed) << variant;
        g_league->m_inPostseason = 0;
    }
}

// One game holds five players, each built to reach different limits, so the order of lines across
// players is checked together with the wording.
TEST(Highlights, BigGamesMilestonesAndListsWithTheirDraws) {
    CScorebookTestGame t(22);
    CGame& game = t.Game();
    g_league->m_month = 7;
    g_league->m_dayOfMonth = 4;
    g_league->m_year = 2001;
    CopyToField("BRI", game.m_teams[1]->m_abbreviation, 5);

    CPlayer* cycle = Join(t, 1, 1, "Cy", "Cycle");
    CBattingLine& c = cycle->m_gameBatting;
    // Four hits less a double, a triple and a homer leave one single, which completes the cycle.
    c.m_atBats = 5;
    c.m_hits = 4;
    c.m_doubles = 1;
    c.m_triples = 1;
    c.m_homeRuns = 1;
    c.m_rbi = 5;
    c.m_runs = 4;
    // Earlier seasons give 250 + 249 = 499 homers. The season line already includes today's, so
    // the total reaches 500 in this game.
    cycle->m_battingHistory[0].m_year = 1999;
    cycle->m_battingHistory[0].m_homeRuns = 250;
    cycle->m_battingHistory[1].m_year = 2000;
    cycle->m_battingHistory[1].m_homeRuns = 249;
    cycle->m_seasonBatting.m_homeRuns = 1;

    CPlayer* homer = Join(t, 1, 2, "Hy", "Homer");
    homer->m_gameBatting.m_atBats = 4;
    homer->m_gameBatting.m_hits = 3;
    homer->m_gameBatting.m_homeRuns = 3;
    // Eight RBI reach the league news as well, while the 5 of the first player stay in the team
    // news.
    homer->m_gameBatting.m_rbi = 8;

    CPlayer* six = Join(t, 1, 3, "Sue", "Six");
    six->m_gameBatting.m_atBats = 6;
    six->m_gameBatting.m_hits = 6;
    six->m_battingHistory[0].m_year = 2000;
    // 1999 + 6 = 2005: the milestone is passed during the game without being the final total, and
    // it is still reported as the 2000th hit.
    six->m_battingHistory[0].m_hits = 1999;
    six->m_seasonBatting.m_hits = 6;

    // Three doubles, a triple and a home run: no single, no cycle; 1995 hits
    // before the game: no milestone at 2000.
    CPlayer* none = Join(t, 1, 4, "Nat", "None");
    none->m_gameBatting.m_atBats = 5;
    none->m_gameBatting.m_hits = 5;
    none->m_gameBatting.m_doubles = 3;
    none->m_gameBatting.m_triples = 1;
    none->m_gameBatting.m_homeRuns = 1;
    none->m_battingHistory[0].m_year = 2000;
    none->m_battingHistory[0].m_hits = 1995;
    none->m_seasonBatting.m_hits = 5;

    CPlayer* ace = Join(t, 1, 5, "Kay", "Kay");
    ace->m_gamePitching.m_strikeouts = 15;
    ace->m_gamePitching.m_innings = 9;
    ace->m_gamePitching.m_hits = 3;
    ace->m_gamePitching.m_earnedRuns = 1;
    ace->m_gamePitching.m_walks = 2;

    // Verb draws for every player, coins for the RBI and strikeout lines:
    // 0 gives slams / heads, 16384 hits, 32767 crushes / tails.
    // A quit game and a game that does not count write nothing and draw nothing.
    game.m_notCounted = 1;
    // The first call has just the not-counted flag against it, the second just the unfinished
    // game, so neither check can hide behind the other.
    game.m_gameOver = 1;
    game.WritePostGameHighlights();
    game.m_notCounted = 0;
    game.m_gameOver = 0;
    game.WritePostGameHighlights();
    EXPECT_EQ(t.LeagueFile("news\\lnews.txt"), "<missing>");
    game.m_gameOver = 1;

    // Ten draws in player order, verb first and then coins: Cy 0, 0; Hy 32767, 32767, 0; Sue
    // 16384; Nat 0; Kay 0, 0, 32767. Hy's and Kay's lines toss separately for team and league,
    // which is why the wording differs between the two files.
    ScriptRandomValues({0, 0, 32767, 32767, 0, 16384, 0, 0, 0, 32767});
    game.WritePostGameHighlights();
    // A value left over would mean a draw was skipped, and each later player would then get the
    // wrong word.
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    ClearRandomScript();

    const std::vector<std::string> team = {
        "1    Cy Cycle has 4 hits against Avon.",
        "1    Cy Cycle hits for the cycle againts Avon !",
        "1    Cy Cycle drives in 5 runs against Avon.",
        "1    Cy Cycle scores 4 runs againts Avon.",
        "1    Hy Homer crushes 3 homers againts Avon.",
        "1    Hy Homer has 8 RBI againts Avon.",
        "1    Sue Six has 6 hits against Avon.",
        "1    Nat None has 5 hits against Avon.",
        "1    Kay Kay strikes out 15 againts Avon.",
    };
    // League lines carry the club's abbreviation. Four hits, five hits, 5 RBI and 4 runs are team
    // news and do not appear here.
    const std::vector<std::string> league = {
        "1    BRI: Cy Cycle hits for the cycle againts Avon !",
        "1    BRI: Cy Cycle hits his 500th career homer !!",
        "1    BRI: Hy Homer crushes 3 homers againts Avon.",
        "1    BRI: Hy Homer drives in 8 runs against Avon.",
        "1    BRI: Sue Six gets his 2000th career hit !!",
        "1    BRI: Sue Six has 6 hits againts Avon.",
        "1    BRI: Kay Kay fans 15 batters againts Avon.",
    };
    EXPECT_EQ(NewsLines(t.LeagueFile("news\\tnews2.txt")), team);
    EXPECT_EQ(NewsLines(t.LeagueFile("news\\lnews.txt")), league);
    // Each list gets one dated line for its feat. Nat's 5 hits stay out of the six-hit list, and
    // the zeros for Sue are the homers and RBI she was not given.
    EXPECT_EQ(t.LeagueFile("news\\l6h.txt"), "1 7/4/2001, 6 H in 6 AB, Sue Six (BRI), 0 HR, 0 RBI\n");
    EXPECT_EQ(t.LeagueFile("news\\l3hr.txt"), "1 7/4/2001, 3 HR, Hy Homer (BRI), 8 RBI\n");
    EXPECT_EQ(t.LeagueFile("news\\l15k.txt"), "1 7/4/2001, 15 Ks, Kay Kay (BRI), 9.0 IP, 3 HA, 1 ER, 2 BB\n");
}

TEST(Fielding, ChancesPercentagesAndThePostseason) {
    CScorebookTestGame t(23);
    CGame& game = t.Game();
    CPlayer* shortstop = Join(t, 1, 1, "Sam", "Short");
    game.m_fieldingSide = 1;
    game.m_inning = 3;
    // Fielders are stored from index 0, so position 6 sits at 5, while the season fielding lines
    // below are indexed by the position itself.
    game.m_teams[1]->m_fielders[5] = shortstop;
    // Starting the team from zero lets its percentage be compared with the shortstop's, since he
    // handles each chance here.
    game.m_teams[1]->m_fieldingTotals = CTeamFieldingTotals();
    CFieldingLine& line = shortstop->m_seasonFielding[6];

    // A double play: one putout, one assist, one double play, two chances.
    game.CreditFielding(6, 1, 1, 0, 1);
    // The double play is counted separately and is no chance: 1 putout + 1 assist = 2.
    EXPECT_EQ(line.m_totalChances, 2);
    EXPECT_EQ(line.m_doublePlays, 1);
    EXPECT_DOUBLE_EQ(line.m_fieldingPct, 1.0);
    // Nine clean chances and then an error: 9 / 10.
    for (int i = 0; i < 7; ++i) game.CreditFielding(6, 0, 1, 0, 0);
    // The 2 chances so far and 7 assists make 9, and the error is the tenth.
    game.CreditFielding(6, 0, 0, 1, 0);
    EXPECT_EQ(line.m_totalChances, 10);
    EXPECT_DOUBLE_EQ(line.m_fieldingPct, 0.9);
    EXPECT_DOUBLE_EQ(game.m_teams[1]->m_fieldingTotals.m_fieldingPct, 0.9);
    EXPECT_EQ(game.m_inningErrors[3][1], 1);
    EXPECT_EQ(shortstop->m_gameErrors, 1);

    // In the postseason only the line score and the game's errors count it.
    g_league->m_inPostseason = 1;
    game.CreditFielding(6, 0, 0, 1, 0);
    g_league->m_inPostseason = 0;
    EXPECT_EQ(line.m_errors, 1);
    EXPECT_EQ(game.m_teams[1]->m_fieldingTotals.m_errors, 1);
    EXPECT_EQ(game.m_inningErrors[3][1], 2);
    EXPECT_EQ(shortstop->m_gameErrors, 2);
}
