/*
 * Runs the leaders writer against a small league of four teams and compares the file it leaves,
 * from headings and column titles to the ranked lines. Each file test gives chosen players their
 * figures, sets group, page, list and filters on the screen, calls WriteLeadersFile and reads the
 * lines back. One test skips the file and asks Qualifies directly, row by row, where the minimums
 * lie. The screen keeps its settings between calls, and the league date, the sort direction and
 * the player list are globals, so the order of the assignments within a test matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "leaders/LeagueLeadersScreen.h"
#include "tests/leaders/LeadersTestSupport.h"

namespace {

using Writer = CLeagueLeadersScreen::WriterOnly;

// A player line as the layout places it: rank and name padded to the column
// where the list's values start, then the values.
std::string Row(std::string lead, size_t valuesFrom, const std::string& values) {
    lead.resize(valuesFrom, ' ');
    return lead + values;
}

// The test framework builds a new object for each test, so players and screen settings start
// afresh. The league is declared before the screen so that it exists when the screen is built and
// outlives it.
class LeadersFile : public ::testing::Test {
protected:
    LeadersLeague league;
    CLeagueLeadersScreen screen{Writer{}};
};

TEST_F(LeadersFile, BattingAverageListRanksQualifiedPlayersWithTheLayoutsColumns) {
    // 20 team games: more than 62 plate appearances qualify.
    CPlayer* a = league.Player(1, 0, "John", "Smith");
    // The figures are plate appearances, at bats, hits and average. The average is passed in
    // rather than worked out, so it has to be kept in step with hits and at bats by hand.
    SetBatting(a, 70, 60, 18, 0.3);
    a->m_seasonBatting.m_doubles = 4;
    a->m_seasonBatting.m_homeRuns = 2;
    a->m_seasonBatting.m_rbi = 11;
    a->m_seasonBatting.m_walks = 8;
    a->m_seasonBatting.m_strikeouts = 9;
    CPlayer* b = league.Player(2, 3, "Al", "Bo");
    SetBatting(b, 63, 50, 25, 0.5);
    CPlayer* c = league.Player(3, 1, "Cy", "Short");
    SetBatting(c, 62, 40, 30, 0.75);  // 62 is not more than 3.1 x 20
    CPlayer* d = league.Player(4, 2, "Dee", "Perfect");
    SetBatting(d, 100, 10, 10, 1.0);
    screen.WriteLeadersFile();
    const auto lines = league.Lines();
    // Three heading lines and the three players above the minimum. The .750 hitter would rank
    // second if he were let in, so a minimum that is off by one shows up here.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Batting Average :");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K");
    EXPECT_EQ(lines[3], Row("3  1.   D. Perfect DUN", 28, "1.000  10  10  0  0  0   0   0   0 "));
    EXPECT_EQ(lines[4], Row("3  2.   A. Bo BO ", 28, " .500  50  25  0  0  0   0   0   0 "));
    EXPECT_EQ(lines[5], Row("3  3.   J. Smith RIV", 28, " .300  60  18  4  0  2  11   8   9 "));

    // The direction is a global read on the next write. At 0 the lowest average takes rank 1;
    // ranks are given after sorting, so they still count up from 1.
    g_sortDescending = 0;
    screen.WriteLeadersFile();
    const auto ascending = league.Lines();
    ASSERT_EQ(ascending.size(), 6u);
    EXPECT_EQ(ascending[3].substr(0, 20), "3  1.   J. Smith RIV");
}

TEST_F(LeadersFile, ShowTopCutsTheListAndLongNamesPushTheValues) {
    const int n = league.OrganizationSize(1);
    // The list shows 15 players unless told otherwise, so at least 16 are needed for the cut to be
    // seen.
    ASSERT_GE(n, 16);
    for (int k = 0; k < n; ++k) {
        CPlayer* p = league.Player(1, k, "Kim", k == 0 ? "Abcdefghijklmn" : "Lee");
        // Hits fall by one per player, so the averages run down from 90/90 = 1.000 and the long
        // name, at k = 0, is sure of rank 1.
        SetBatting(p, 100, 90, 90 - k, (90 - k) / 90.0);
    }
    screen.m_list = 1;  // at bats: no minimum
    screen.WriteLeadersFile();
    auto lines = league.Lines();
    ASSERT_EQ(lines.size(), 3u + 15u);
    EXPECT_EQ(lines[17].substr(0, 8), "3  15.  ");
    screen.m_list = 0;
    screen.WriteLeadersFile();
    lines = league.Lines();
    // 14 letters: the name part ends at 29, one place past the 28 of the list.
    EXPECT_EQ(lines[3], "3  1.   K. Abcdefghijklmn RIV1.000  90  90  0  0  0   0   0   0 ");
}

TEST_F(LeadersFile, SubLeagueScopeTakesItsTeamsAndNamesItInTheHeading) {
    CPlayer* a = league.Player(1, 0, "John", "Smith");
    SetBatting(a, 70, 60, 18, 0.3);
    CPlayer* d = league.Player(4, 0, "Dee", "Perfect");
    SetBatting(d, 100, 10, 10, 1.0);
    // Scope 0 is the combined league; scope 1 takes the sub-league at index 0, so the scope number
    // is one above the array index. Team 4 lies outside it.
    screen.m_scope = 1;
    screen.m_list = 1;
    screen.WriteLeadersFile();
    const auto lines = league.Lines();
    const std::string name(g_league->m_subLeagues[0].m_name);
    EXPECT_EQ(lines[0], "6 " + name + " League Leaders At Bats :");
    for (size_t i = 3; i < lines.size(); ++i) {
        // The search starts at 8, behind the rank field, because the rank has a point and a blank
        // of its own. It then finds the point after the initial, and what is left holds surname,
        // team and values.
        const std::string abbreviation = lines[i].substr(lines[i].find(". ", 8) + 2);
        EXPECT_EQ(abbreviation.find("DUN"), std::string::npos) << lines[i];
    }
}

TEST_F(LeadersFile, BattingSplitPageWritesEverySplitUnderItsOwnHeading) {
    CPlayer* a = league.Player(1, 0, "John", "Smith");
    a->m_battingVsLeft.m_plateAppearances = 30;  // more than 20 x 0.33 x 3.1
    a->m_battingVsLeft.m_average = 0.25;
    a->m_battingVsRight.m_plateAppearances = 30;  // not more than 40.92
    screen.m_page = 2;
    screen.WriteLeadersFile();
    const auto lines = league.Lines();
    // Four lines for the first split, the rule, and three heading lines for the second, in which
    // nobody qualifies. An empty split still gets its full heading.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Batting Average vs. LHP:");
    EXPECT_EQ(lines[3].substr(0, 20), "3  1.   J. Smith RIV");
    EXPECT_EQ(lines[4], "~");
    EXPECT_EQ(lines[5], "6 Combined League Leaders Batting Average vs. RHP:");
    EXPECT_EQ(lines[7], "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K");

    // The monthly page writes the weeks and each month up to the current one.
    struct Case {
        int month;
        int splits;
        const char* last;
    } cases[] = {{3, 2, "Last Week"}, {4, 3, "in April"}, {5, 4, "in May"}, {9, 8, "in September/October"}, {12, 8, "in September/October"}};
    screen.m_page = 3;
    for (const Case& c : cases) {
        g_league->m_month = static_cast<int16_t>(c.month);
        screen.WriteLeadersFile();
        const std::string file = league.LeadersFile();
        int rules = 0;
        for (char ch : file) rules += ch == '~';
        // The splits are the two weeks and then the months from April on. May is 5 - 1 = 4 splits
        // with three rules between them; from September on the count stays at 8.
        EXPECT_EQ(rules, c.splits - 1) << c.month;
        // On batting pages the split follows the list title in the heading, whereas on pitching
        // pages it comes before the title.
        EXPECT_NE(file.rfind(std::string("Batting Average ") + c.last + ":"), std::string::npos) << c.month;
    }
}

TEST_F(LeadersFile, PitchingEraLineOfTheWorkedExample) {
    CPlayer* p = league.Player(1, 0, "John", "Doe");
    CSeasonPitching& s = p->m_seasonPitching;
    s.m_era = 3.46;
    s.m_games = 33;
    s.m_wins = 18;
    s.m_losses = 7;
    s.m_innings = 220;
    // Thirds of an inning are kept apart and printed after the point: 220 and 1 give 220.1, which
    // is 220 innings and one out.
    s.m_thirds = 1;
    s.m_hits = 201;
    s.m_earnedRuns = 85;
    s.m_walks = 60;
    s.m_strikeouts = 180;
    p->m_isPitcher = 1;
    screen.m_group = 1;
    screen.WriteLeadersFile();
    const auto lines = league.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Earned Run Average :");
    EXPECT_EQ(lines[2], "6  Pos  Player                ERA   G  W  L SV    IP  HA  ER  BB   K");
    EXPECT_EQ(lines[3], Row("3  1.   J. Doe RIV", 28, " 3.46  33 18  7  0 220.1 201  85  60 180 "));

    // Innings pitched list: every player ranks, the leading blank of the title stays.
    screen.m_list = 6;
    screen.WriteLeadersFile();
    const auto innings = league.Lines();
    EXPECT_EQ(innings[0], "6 Combined League Leaders  Innings Pitched:");
    EXPECT_EQ(innings[3], Row("3  1.   J. Doe RIV", 28, "220.1  33  0 "));
    EXPECT_EQ(innings.size(), 3u + 15u);

    // Starters: 161 innings and 2 thirds fall short of 162 team games on the
    // rate lists, and still count on the innings list.
    league.SetTeam(1, "RIV", 162);
    s.m_innings = 161;
    s.m_thirds = 2;
    screen.m_list = 0;
    screen.WriteLeadersFile();
    // Only the three heading lines are left once the single qualified pitcher drops out.
    EXPECT_EQ(league.Lines().size(), 3u);
    screen.m_list = 6;
    screen.WriteLeadersFile();
    EXPECT_EQ(league.Lines()[3], Row("3  1.   J. Doe RIV", 28, "161.2  33  0 "));
}

TEST_F(LeadersFile, PitchingSplitPagesAndMissingListsAndStreaks) {
    screen.m_group = 1;
    screen.m_page = 3;
    screen.m_list = 1;
    // Stays at 10 for the rest of the test, which is why the streak list at the end has 3 + 10
    // lines.
    screen.m_showTop = 10;
    screen.WriteLeadersFile();
    auto lines = league.Lines();
    // At bats against has no minimum, so both hands fill their ten places: 3 + 10 lines, the rule,
    // and 3 + 10 again.
    ASSERT_EQ(lines.size(), 13u + 1u + 13u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders  against RHB AB :");
    EXPECT_EQ(lines[13], "~");
    EXPECT_EQ(lines[14], "6 Combined League Leaders  against LHB AB :");

    screen.m_page = 5;
    screen.m_list = 0;
    screen.m_qualify = 0;
    screen.WriteLeadersFile();
    lines = league.Lines();
    EXPECT_EQ(lines[0], "6 Combined League Leaders  at Home Earned Run Average :");

    // No list 9 on "Overall 3": the heading alone, without a line end.
    screen.m_page = 2;
    screen.m_list = 9;
    screen.WriteLeadersFile();
    // The whole text is compared, not the split lines, since a missing line end would not show
    // there. The heading breaks off where the list title would follow.
    EXPECT_EQ(league.LeadersFile(), "6 Combined League Leaders ");

    // Batting streaks rank everyone, whatever the qualification.
    CPlayer* p = league.Player(2, 5, "Hank", "Hit");
    p->m_longestHittingStreak = 21;
    p->m_hittingStreak = 4;
    screen.m_group = 0;
    screen.m_page = 7;
    screen.m_list = 0;
    // The minimum is switched on again on purpose: the ten ranked lines below show that the streak
    // page pays no heed to it.
    screen.m_qualify = 1;
    screen.WriteLeadersFile();
    lines = league.Lines();
    EXPECT_EQ(lines[0], "6 Combined League Leaders Longest Hitting Streak :");
    EXPECT_EQ(lines[2], "6  Pos  Player              LHS CHS");
    EXPECT_EQ(lines[3], Row("3  1.   H. Hit BO ", 28, " 21   4 "));
    EXPECT_EQ(lines.size(), 3u + 10u);
}

TEST_F(LeadersFile, FieldingListsTakeOnlyThePrimaryPosition) {
    CPlayer* ss = league.Player(1, 0, "Sam", "Stop", 6);
    ss->m_seasonFielding[6].m_games = 13;  // more than 0.62 x 20
    ss->m_seasonFielding[6].m_fieldingPct = 0.975;
    ss->m_seasonFielding[6].m_totalChances = 40;
    // He has 20 games at shortstop, more than the other two, but his own position is 4. Games
    // played at a position do not bring a player onto its list.
    CPlayer* other = league.Player(1, 1, "Otto", "Other", 4);
    other->m_seasonFielding[6].m_games = 20;
    CPlayer* few = league.Player(2, 0, "Fay", "Few", 6);
    few->m_seasonFielding[6].m_games = 12;
    // Other shortstops are moved away so that exactly two remain. Without this the line count of
    // the double plays list would depend on how the league was filled.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i] != ss && g_allPlayers[i] != few && g_allPlayers[i]->m_position == 6) g_allPlayers[i]->m_position = 7;
    screen.m_group = 2;
    screen.m_position = 6;
    g_leaderPosition = 6;
    screen.m_list = 7;
    screen.WriteLeadersFile();
    auto lines = league.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Fielding Percentage (Shortstop) :");
    EXPECT_EQ(lines[2], "6  Pos  Player                  PCT   TC   PO   A  E");
    EXPECT_EQ(lines[3], Row("3  1.   S. Stop RIV", 30, " .975   40    0   0  0 "));
    // Double plays are a counting list, where one game at the position is enough. The player with
    // 12 games, short of 0.62 x 20 = 12.4 on the percentage list, therefore joins here, giving 3 +
    // 2 lines.
    screen.m_list = 5;
    screen.WriteLeadersFile();
    lines = league.Lines();
    EXPECT_EQ(lines[0], "6 Combined League Leaders  Double Plays (Shortstop) :");
    EXPECT_EQ(lines.size(), 5u);
}

// The minimums, from the worked figures.
TEST(LeaderQualification, MinimumsOfTheRateLists) {
    CLeague league;
    // The date decides the minimums of the week and month splits. Weekday 1 is Monday, so this
    // week has run for one day, and in month 10 the earlier months are finished.
    league.m_weekday = 1;
    league.m_month = 10;
    league.m_dayOfMonth = 3;
    CLeague* saved = g_league;
    g_league = &league;
    CLeagueLeadersScreen s{CLeagueLeadersScreen::WriterOnly{}};
    CPlayer p;
    // Batting asks for more than 3.1 plate appearances per team game: 162 x 3.1 = 502.2, so 503
    // pass and 502 do not. Splits take a share of that; against left-handers 162 x 0.33 x 3.1 =
    // 165.7. Starters need at least one inning per game, and equality is enough. Relievers
    // (qualify 2) need 0.33 per game after the starter innings are taken off: 43 - 10 = 33 just
    // meets 100 x 0.33.
    struct Case {
        int group, page, list, split, qualify, games;
        // Fielding percentage has two measures. Position 1 goes by chances, where 31 pass and 30
        // fail at 160 games; position 6 goes by games, more than 160 x 0.62 = 99.2.
        int pa, splitPa, innings, starter, splitInnings, position, fieldPos, fieldGames, chances;
        bool expected;
    } cases[] = {
        // group page list split q G | PA splitPA inn starter splitInn pos fpos fgames tc
        {0, 0, 0, 0, 1, 162, 503, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 0, 0, 0, 1, 162, 502, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 0, 0, 0, 1, 10, 31, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 0, 0, 0, 1, 10, 32, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 0, 0, 0, 2, 10, 32, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 0, 1, 0, 1, 162, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 2, 0, 0, 1, 162, 0, 166, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 2, 0, 0, 1, 162, 0, 165, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 2, 12, 1, 1, 162, 0, 332, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 2, 13, 1, 1, 162, 0, 331, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 4, 0, 1, 1, 162, 0, 252, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 4, 0, 1, 1, 162, 0, 251, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 5, 0, 0, 1, 162, 0, 51, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 5, 0, 0, 1, 162, 0, 50, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 5, 0, 1, 1, 162, 0, 101, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 5, 0, 1, 1, 162, 0, 100, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 6, 0, 0, 1, 162, 0, 25, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 6, 0, 0, 1, 162, 0, 24, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 3, 0, 0, 1, 162, 0, 4, 0, 0, 0, 0, 0, 0, 0, true},   // Monday: more than 3.1
        {0, 3, 0, 0, 1, 162, 0, 3, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 3, 0, 1, 1, 162, 0, 19, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 3, 0, 1, 1, 162, 0, 18, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 3, 0, 7, 1, 162, 0, 87, 0, 0, 0, 0, 0, 0, 0, true},  // September/October finished in October
        {0, 3, 0, 7, 1, 162, 0, 86, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, true},      // before the first game
        {1, 0, 0, 0, 1, 162, 0, 0, 162, 0, 0, 0, 0, 0, 0, true},
        {1, 0, 0, 0, 1, 162, 0, 0, 161, 0, 0, 0, 0, 0, 0, false},
        {1, 0, 1, 0, 1, 162, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {1, 0, 5, 0, 2, 162, 0, 0, 54, 0, 0, 0, 0, 0, 0, true},
        {1, 0, 5, 0, 2, 162, 0, 0, 53, 0, 0, 0, 0, 0, 0, false},
        {1, 1, 3, 0, 2, 100, 0, 0, 43, 10, 0, 0, 0, 0, 0, true},  // exactly 33 relief innings
        {1, 2, 12, 0, 1, 100, 0, 0, 99, 0, 0, 0, 0, 0, 0, false},
        {1, 2, 3, 0, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {1, 3, 9, 1, 1, 100, 0, 0, 100, 0, 0, 0, 0, 0, 0, true},
        {1, 4, 0, 0, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},    // Monday: this week needs 0 innings
        {1, 4, 0, 7, 1, 100, 0, 0, 0, 0, 25, 0, 0, 0, 0, true},   // a finished month needs 25
        {1, 4, 0, 7, 1, 100, 0, 0, 0, 0, 24, 0, 0, 0, 0, false},
        {1, 5, 0, 0, 2, 40, 0, 0, 0, 5, 18, 0, 0, 0, 0, false},   // 13 relief innings against 13.2
        {1, 6, 0, 0, 2, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {1, 1, 0, 0, 2, 30, 0, 0, 40, 30, 0, 0, 0, 0, 0, true},   // 10 relief innings against 9.9
        {1, 1, 0, 0, 2, 31, 0, 0, 40, 30, 0, 0, 0, 0, 0, false},  // against 10.23
        {1, 0, 3, 0, 2, 150, 0, 0, 60, 11, 0, 0, 0, 0, 0, false}, // 49 against 49.5
        {1, 0, 3, 0, 2, 150, 0, 0, 61, 11, 0, 0, 0, 0, 0, true},
        {1, 2, 0, 0, 1, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},    // counting lists of Overall 3
        {1, 2, 16, 0, 1, 150, 0, 0, 149, 0, 0, 0, 0, 0, 0, false},
        {1, 0, 1, 0, 1, 162, 0, 0, 0, 0, 0, 3, 0, 0, 0, true},    // no position filter for pitching
        {0, 0, 1, 0, 0, 162, 0, 0, 0, 0, 0, 3, 0, 0, 0, false},   // batting position filter (position 2)
        {2, 0, 7, 0, 1, 160, 0, 0, 0, 0, 0, 1, 1, 5, 31, true},
        {2, 0, 7, 0, 1, 160, 0, 0, 0, 0, 0, 1, 1, 5, 30, false},
        {2, 0, 7, 0, 1, 160, 0, 0, 0, 0, 0, 6, 6, 100, 0, true},
        {2, 0, 7, 0, 1, 160, 0, 0, 0, 0, 0, 6, 6, 99, 0, false},
        {2, 0, 2, 0, 1, 160, 0, 0, 0, 0, 0, 6, 6, 1, 0, true},
        {2, 0, 2, 0, 1, 160, 0, 0, 0, 0, 0, 6, 6, 0, 0, false},
        {2, 0, 2, 0, 0, 160, 0, 0, 0, 0, 0, 6, 6, 0, 0, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        s.m_group = c.group;
        s.m_page = c.page;
        s.m_list = c.list;
        s.m_split = c.split;
        s.m_qualify = c.qualify;
        s.m_teamGames = c.games;
        // Position 0 means no filter. One batting row gets filter 2 against a player of position 3
        // and must fail. Pitching rows get the same filter and must not be touched by it.
        s.m_position = c.group == 2 ? c.fieldPos : (c.list == 1 && c.group == 0 && c.qualify == 0 ? 2 : (c.group == 1 ? 2 : 0));
        p.m_position = static_cast<int16_t>(c.position);
        p.m_seasonBatting.m_plateAppearances = static_cast<uint16_t>(c.pa);
        // Split pages are measured on m_batting and m_pitching, full-season pages on the m_season
        // records. A row fills both, and the one that does not apply is mostly 0, so reading the
        // wrong record gives the wrong answer.
        p.m_batting.m_plateAppearances = static_cast<uint16_t>(c.splitPa);
        p.m_seasonPitching.m_innings = static_cast<uint16_t>(c.innings);
        p.m_seasonPitching.m_starterInnings = static_cast<uint16_t>(c.starter);
        p.m_pitching.m_innings = static_cast<uint16_t>(c.splitInnings);
        // One player serves all rows, so the fielding figures of an earlier row have to be wiped
        // before this row sets its own position.
        for (auto& f : p.m_seasonFielding) f = {};
        if (c.fieldPos != 0) {
            p.m_seasonFielding[c.fieldPos].m_games = static_cast<uint8_t>(c.fieldGames);
            p.m_seasonFielding[c.fieldPos].m_totalChances = static_cast<uint16_t>(c.chances);
        }
        // The row number counts from 0 in table order. A failed check does not leave the loop, so
        // all rows are tried and g_league is still put back afterwards.
        EXPECT_EQ(s.Qualifies(&p), c.expected) << "row " << row;
        ++row;
    }
    // The league above is a local object; leaving the global on it would hand later tests a dead
    // pointer.
    g_league = saved;
}

}  // namespace

namespace {

TEST_F(LeadersFile, OrganisationPlayersOfEveryLevelRankAndFreeAgentsNever) {
    // Holds every player who belongs to one of the four organisations. They are compared by
    // address with g_allPlayers, so both must refer to the same objects.
    std::set<CPlayer*> organised;
    for (int t = 1; t <= 4; ++t) {
        CTeam team;
        team.Load(t);
        team.LoadOrganization();
        for (int i = 0; i < team.m_roster.GetSize(); ++i) organised.insert(team.m_roster[i]);
        team.m_roster.RemoveAll();
    }
    CPlayer* freeAgent = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize() && freeAgent == nullptr; ++i)
        if (organised.count(g_allPlayers[i]) == 0) freeAgent = g_allPlayers[i];
    ASSERT_NE(freeAgent, nullptr);
    // With 500 plate appearances and .444 he would lead the list if free agents were ranked, so
    // his absence cannot be put down to the minimum.
    SetBatting(freeAgent, 500, 450, 200, 0.444);
    const int last = league.OrganizationSize(3) - 1;
    // The last index of the organisation is taken to reach a player below the top team; at 30 or
    // more he cannot be one of its first players.
    ASSERT_GE(last, 30);  // beyond the active roster
    CPlayer* minor = league.Player(3, last, "Mo", "Minor");
    SetBatting(minor, 100, 90, 30, 0.333);
    CPlayer* tie = league.Player(1, 2, "Ty", "Tie");
    SetBatting(tie, 100, 90, 30, 0.333);
    screen.WriteLeadersFile();
    const auto lines = league.Lines();
    // Three heading lines and the two tied players, which leaves no room for the free agent.
    ASSERT_EQ(lines.size(), 5u);
    // Equal averages: consecutive, different ranks.
    EXPECT_EQ(lines[3].substr(0, 8), "3  1.   ");
    EXPECT_EQ(lines[4].substr(0, 8), "3  2.   ");
    // Which of the two comes first is left open: the lines are joined and each name is looked for
    // in the whole.
    const std::string both = lines[3] + lines[4];
    EXPECT_NE(both.find("M. Minor CAP"), std::string::npos);
    EXPECT_NE(both.find("T. Tie RIV"), std::string::npos);
}

}  // namespace
