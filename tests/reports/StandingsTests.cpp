/*
 * Checks the text of the standings report, of a single standings line and of the league home page,
 * down to the blanks between columns. The fixture stores four teams with chosen figures and
 * arranges them in one sub-league of two divisions; a writer then fills the report file and the
 * test compares its lines. Percentages, ranks and games behind are stored as given, not worked out
 * from wins and losses, so they can disagree on purpose. The writers must also leave the shared
 * g_sortDescending at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "data/Team.h"
#include "reports/Standings.h"
#include "tests/reports/ReportsTestSupport.h"
#include "tests/support/CallerSave.h"
#include "ui/Comparators.h"

namespace {

// Rows are filled by position in the tests, so the order of these members must match the order of
// the values there.
struct TeamRow {
    int number;
    const char* city;
    int wins, losses, games;
    double pct, gamesBehind;
    int rank;
    double avg, era;
    int magic;
};

class StandingsLeague : public ::testing::Test {
protected:
    ReportsLeague league;

    // Stores one team's figures over its loaded record. Wins, losses, games and rank are cut to 8
    // bits and the magic number to 16. The city is copied without its ending zero, which the
    // memset before it supplies as long as the name is shorter than the field.
    void SetTeam(const TeamRow& r) {
        CTeam t;
        t.Load(r.number);
        std::memset(t.m_city, 0, sizeof t.m_city);
        std::memcpy(t.m_city, r.city, std::strlen(r.city));
        t.m_wins = static_cast<uint8_t>(r.wins);
        t.m_losses = static_cast<uint8_t>(r.losses);
        t.m_gamesPlayed = static_cast<uint8_t>(r.games);
        t.m_winPct = r.pct;
        t.m_gamesBehind = r.gamesBehind;
        t.m_divisionPosition = static_cast<uint8_t>(r.rank);
        t.m_battingTotals.m_average = r.avg;
        t.m_era = r.era;
        t.m_magicNumber = static_cast<int16_t>(r.magic);
        // Only team 1 gets split records. They agree with its 70-30 total: 40 + 30 wins and 10 +
        // 20 losses.
        const bool first = r.number == 1;
        t.m_homeWins = first ? 40 : 0;
        t.m_homeLosses = first ? 10 : 0;
        t.m_awayWins = first ? 30 : 0;
        t.m_awayLosses = first ? 20 : 0;
        t.m_extraInningWins = first ? 3 : 0;
        t.m_extraInningLosses = first ? 2 : 0;
        t.m_oneRunWins = first ? 9 : 0;
        t.m_oneRunLosses = first ? 8 : 0;
        InCallerSave([&] { t.Save(r.number); });
    }
    // One sub-league "North" of two divisions: "East" holds team 1, "West" teams 2 to 4.
    void OneSubLeagueTwoDivisions() {
        g_league->m_subLeagueCount = 1;
        CSubLeague& sub = g_league->m_subLeagues[0];
        std::memset(sub.m_name, 0, sizeof sub.m_name);
        std::strcpy(sub.m_name, "North");
        std::memset(sub.m_divisionTeams, 0, sizeof sub.m_divisionTeams);
        std::memset(sub.m_divisionNames, 0, sizeof sub.m_divisionNames);
        std::strcpy(sub.m_divisionNames[0], "East");
        std::strcpy(sub.m_divisionNames[1], "West");
        sub.m_divisionCount = 2;
        sub.m_divisionTeams[0][0] = 1;
        sub.m_divisionTeams[1][0] = 2;
        // Slots 0, 3 and 7 are used on purpose: the zeros between them are empty places the
        // writers must pass over without ending the division.
        sub.m_divisionTeams[1][3] = 3;
        sub.m_divisionTeams[1][7] = 4;
        std::strcpy(g_league->m_name, "Test");
        // The weekday is stored apart from the date and printed as it stands: 1 gives Monday,
        // whatever the calendar says for 4/5/2000.
        g_league->m_weekday = 1;
        g_league->m_month = 4;
        g_league->m_dayOfMonth = 5;
        g_league->m_year = 2000;
    }
};

// Team link padded to 32, then the columns of the standings line.
std::string Row(const std::string& link, const std::string& columns) {
    // The max keeps resize from cutting a link longer than 32 characters.
    std::string s = link;
    s.resize(std::max<size_t>(s.size(), 32), ' ');
    return s + columns;
}

// A whole number loses its decimal but not its own zero, so 10 stays "10". Below one the leading
// zero goes too: 0.5 becomes ".5".
TEST(StandingsColumns, GamesBehindDropsATrailingZeroAndShowsDashesForNone) {
    struct Case {
        double gb;
        const char* text;
    } cases[] = {{0, "--"}, {2, "2"}, {2.5, "2.5"}, {0.5, ".5"}, {10, "10"}, {1.5, "1.5"}};
    for (const Case& c : cases) EXPECT_EQ(std::string(ReportGamesBehindText(c.gb)), c.text) << c.gb;
}

// West is stored second and printed first. Its rows stand with their stored games behind rising:
// .5, 2, 7.5. Only team 1 has rank 1; teams 2, 3 and 4 have ranks 2, 3 and 2, and all three appear
// in the wild card list.
TEST_F(StandingsLeague, ReportListsDivisionsLastFirstAndRecomputesTheWildCard) {
    OneSubLeagueTwoDivisions();
    // Team 1 leads East; in West team 3 (C) leads by rank, D and E trail. The
    // wild card ranks C, D and E by their won-lost records only.
    SetTeam({1, "Alpha", 70, 30, 100, 0.700, 0, 1, 0.270, 3.45, 1000});
    SetTeam({2, "Cee", 59, 41, 100, 0.590, 7.5, 2, 0.261, 0.5, 0});
    SetTeam({3, "Dee", 55, 45, 100, 0.550, 2, 3, 0.255, 4.1, 5});
    SetTeam({4, "Ee", 59, 43, 102, 0.5784, 0.5, 2, 0.249, 10.25, -2});
    WriteStandingsReport();
    const auto lines = league.ReportLines();
    const std::vector<std::string> expected = {
        "2  LEAGUE Test",
        "",
        "6  Current Date : Monday, 4/5/2000",
        "~",
        "",
        "6  North Standings :",
        "3  (Name              W   L   PCT    GB   AVG   ERA)",
        "6   West",
        Row("\xA7team4.htm $   Ee\xA7", " 59  43  .578    .5  .249 10.25 "),
        Row("\xA7team3.htm $   Dee\xA7", " 55  45  .550     2  .255  4.10 "),
        Row("\xA7team2.htm $   Cee\xA7", " 59  41  .590   7.5  .261  0.50 "),
        "6   East",
        Row("\xA7team1.htm $   Alpha\xA7", " 70  30  .700    --  .270  3.45 "),
        "",
        "~",
        "",
        "6  North Expanded Standings :",
        "3  (Name              W   L   PCT  HW HL  AW AL  XW XL  1W 1L  Magic)",
    };
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    // Expanded lines: magic numbers 1000, 0, 5 and -2 print -, *, 5 and -2.
    auto find = [&](const std::string& prefix, size_t from) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return i;
        // No match gives lines.size(), which makes the wild card length check below fail before
        // any line is read.
        return lines.size();
    };
    // Team links also open rows in the ordinary standings, so the searches for expanded rows start
    // from this heading.
    const size_t expanded = find("6  North Expanded", 0);
    EXPECT_EQ(lines[expanded + 2], "6   West");
    EXPECT_EQ(lines[find("\xA7team1.htm", expanded)],
              Row("\xA7team1.htm $   Alpha\xA7", " 70  30  .700  40 10  30 20   3  2   9  8      -  "));
    // The last seven characters are the magic number right-justified in five places, then two
    // blanks.
    EXPECT_EQ(lines[find("\xA7team1.htm", expanded)].substr(lines[find("\xA7team1.htm", expanded)].size() - 7), "    -  ");
    EXPECT_EQ(lines[find("\xA7team2.htm", expanded)].substr(lines[find("\xA7team2.htm", expanded)].size() - 7), "    *  ");
    EXPECT_EQ(lines[find("\xA7team3.htm", expanded)].substr(lines[find("\xA7team3.htm", expanded)].size() - 7), "    5  ");
    EXPECT_EQ(lines[find("\xA7team4.htm", expanded)].substr(lines[find("\xA7team4.htm", expanded)].size() - 7), "   -2  ");
    // Wild card: C --, E 1, D 4, and no line for the division leader.
    const size_t wild = find("6  North Wild Card :", 0);
    ASSERT_LT(wild + 4, lines.size() + 1);
    EXPECT_EQ(lines[wild + 1], "3  (Name              W   L   PCT    GB   AVG   ERA)");
    // The heading, the column titles and three teams make five lines, and nothing may follow them.
    ASSERT_EQ(lines.size(), wild + 5);
    // Games behind are worked out anew against the best record here, 59-41. Ee at 59-43 is (0 + 2)
    // / 2 = 1 behind and Dee at 55-45 is (4 + 4) / 2 = 4; the stored 7.5, .5 and 2 are not used.
    EXPECT_EQ(lines[wild + 2], Row("\xA7team2.htm $   Cee\xA7", " 59  41  .590    --  .261  0.50 "));
    EXPECT_EQ(lines[wild + 3], Row("\xA7team4.htm $   Ee\xA7", " 59  43  .578     1  .249 10.25 "));
    EXPECT_EQ(lines[wild + 4], Row("\xA7team3.htm $   Dee\xA7", " 55  45  .550     4  .255  4.10 "));
    EXPECT_EQ(g_sortDescending, 0);
}

// The second argument is the width of the link's opening, \xA7 included: 1 + 10 characters of
// "team12.htm" fill 11, and 1 + 9 of "team3.htm" fill 10. The line ends with its own line feed,
// which ReportLines strips from the lines it reads.
TEST(StandingsColumns, TeamTwelveLinkHasNoBlankBeforeTheDollar) {
    CTeam t{};
    t.m_number = 12;
    std::strcpy(t.m_city, "Xy");
    t.m_winPct = 0.5;
    EXPECT_EQ(std::string(StandingsLine(t, 11, 32)), Row("\xA7team12.htm$   Xy\xA7", "  0   0  .500    --  .000  0.00 \n").c_str());
    t.m_number = 3;
    EXPECT_EQ(std::string(StandingsLine(t, 10, 31)).substr(0, 11), "\xA7team3.htm$");
}

}  // namespace

namespace {

// Starts with the same four teams as the standings report test, but with every include flag, the
// postseason and the rookie draft off, so each test turns on just what it expects to see.
class HomePage : public StandingsLeague {
protected:
    void SetUp() override {
        OneSubLeagueTwoDivisions();
        SetTeam({1, "Alpha", 70, 30, 100, 0.700, 0, 1, 0.270, 3.45, 1000});
        SetTeam({2, "Cee", 59, 41, 100, 0.590, 7.5, 2, 0.261, 0.5, 0});
        SetTeam({3, "Dee", 55, 45, 100, 0.550, 2, 3, 0.255, 4.1, 5});
        SetTeam({4, "Ee", 59, 43, 102, 0.5784, 0.5, 2, 0.249, 10.25, -2});
        std::memset(g_league->m_htmlInclude, 0, sizeof g_league->m_htmlInclude);
        g_league->m_inPostseason = 0;
        g_league->m_rookieDraftPending = 0;
    }
};

// The team links are padded as the standings report pads them (the opening
// part to 11, the link to 32), so that once a page hides the links' opening
// parts, the rows of teams 1 to 9 stand in the columns of teams 10 and above.
TEST_F(HomePage, StandingsBlockThenOnlyTheChosenLinkGroups) {
    g_league->m_htmlInclude[0] = 1;  // leaders
    g_league->m_htmlInclude[2] = 1;  // record book
    WriteLeagueHomePage();
    // The box score and schedule links appear although only flags 0 and 2 are set. These links
    // have openings padded to 10 where team links use 11, so "next10.htm" gets no blank. The
    // column titles have one blank less before ERA than in the standings report.
    const std::vector<std::string> expected = {
        "2  LEAGUE Test",
        "",
        "6  Current Date : Monday, 4/5/2000",
        "~",
        "",
        "6  North Standings :",
        "3  (Name              W   L   PCT    GB   AVG  ERA)",
        "6   West",
        Row("\xA7team4.htm $   Ee\xA7", " 59  43  .578    .5  .249 10.25 "),
        Row("\xA7team3.htm $   Dee\xA7", " 55  45  .550     2  .255  4.10 "),
        Row("\xA7team2.htm $   Cee\xA7", " 59  41  .590   7.5  .261  0.50 "),
        "6   East",
        Row("\xA7team1.htm $   Alpha\xA7", " 70  30  .700    --  .270  3.45 "),
        "\xA7" "box.htm  $   BOX SCORES\xA7",
        "\xA7" "next10.htm$   UPCOMING SCHEDULE\xA7",
        "\xA7" "lead0.htm$   North League Leaders\xA7",
        "\xA7" "records.htm$   Record Book\xA7",
    };
    EXPECT_EQ(league.ReportLines(), expected);
    EXPECT_EQ(g_sortDescending, 0);
}

TEST_F(HomePage, PlayoffsAndEveryGroupOn) {
    g_league->m_subLeagueCount = 2;
    CSubLeague& south = g_league->m_subLeagues[1];
    std::memset(south.m_name, 0, sizeof south.m_name);
    std::strcpy(south.m_name, "South");
    // Without divisions the sub-league still prints its heading and column titles, but no team
    // rows.
    south.m_divisionCount = 0;
    std::memset(g_league->m_htmlInclude, 1, sizeof g_league->m_htmlInclude);
    // The rookies link depends on this as well as on the include flags.
    g_league->m_rookieDraftPending = 1;
    g_league->m_inPostseason = 1;
    g_league->m_playoffRoundCount = 3;
    std::memset(g_league->m_roundNames, 0, sizeof g_league->m_roundNames);
    std::strcpy(g_league->m_roundNames[0], "Semis");
    std::strcpy(g_league->m_roundNames[1], "Finals");
    std::strcpy(g_league->m_roundNames[2], "Series");
    std::memset(g_league->m_seriesTeams, 0, sizeof g_league->m_seriesTeams);
    std::memset(g_league->m_seriesWins, 0, sizeof g_league->m_seriesWins);
    g_league->m_seriesTeams[0][0] = 1;
    // The opponent of slot 0 sits four places on, in slot 4, and the wins use the same slots: team
    // 1 with 2 against team 2 with 1. The later rounds have no teams and print only their names.
    g_league->m_seriesTeams[0][4] = 2;
    g_league->m_seriesWins[0][0] = 2;
    g_league->m_seriesWins[0][4] = 1;
    WriteLeagueHomePage();
    const auto lines = league.ReportLines();
    // The comparison starts at the second sub-league, as the test above covers the lines before
    // it, and runs to the end of the file, so an extra line at the end fails too.
    const auto start = std::find(lines.begin(), lines.end(), "6  South Standings :");
    ASSERT_NE(start, lines.end());
    const std::vector<std::string> tail(start, lines.end());
    const std::vector<std::string> expected = {
        "6  South Standings :",
        "3  (Name              W   L   PCT    GB   AVG  ERA)",
        "",
        "6  Playoffs :",
        "",
        "6   Semis :",
        "",
        "1       Alpha (2) against Cee (1)",
        "",
        "6   Finals :",
        "",
        "",
        "6   Series :",
        "",
        "~",
        "6 AVAILABLE REPORTS :",
        "\xA7" "leagueb.htm$   League Batting\xA7",
        "\xA7" "leaguep.htm$   League Pitching\xA7",
        "\xA7" "leaguef.htm$   League Fielding\xA7",
        "\xA7" "lfin.htm $   League Financial Report\xA7",
        "\xA7" "standr.htm$   League Standings Report\xA7",
        "\xA7" "agents.htm$   Free Agents\xA7",
        "\xA7" "rookies.htm$   Avialable Rookies\xA7",
        "\xA7" "box.htm  $   BOX SCORES\xA7",
        "\xA7" "next10.htm$   UPCOMING SCHEDULE\xA7",
        "~",
        "6 LEAGUE NEWS :",
        "\xA7" "lead0.htm$   North League Leaders\xA7",
        "\xA7" "lead1.htm$   South League Leaders\xA7",
        "\xA7" "lnews.htm$   General News\xA7",
        "\xA7" "linj.htm $   Injury News\xA7",
        "\xA7" "ltrans.htm$   Transactions News\xA7",
        "~",
        "6 LEAGUE HISTORY :",
        "\xA7" "lhistory.htm$   General History\xA7",
        "\xA7" "l3hr.htm $   3+ HR's in a Game\xA7",
        "\xA7" "l6h.htm  $   6+ Hits in a Game\xA7",
        "\xA7" "l15k.htm $   15+ K's in a Game\xA7",
        "\xA7" "lnohit.htm$   No-Hitters\xA7",
        "\xA7" "l50hr.htm$   50+ HR's in a Season\xA7",
        "\xA7" "l20w.htm $   20+ Wins in a Season\xA7",
        "\xA7" "records.htm$   Record Book\xA7",
    };
    EXPECT_EQ(tail, expected);
}

}  // namespace
