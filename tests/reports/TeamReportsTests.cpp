/*
 * Checks the batting, pitching, salary, financial, minor league and player pool writers line by
 * line, along with the value limits behind the minor league comments. The fixture loads team 1 and
 * empties its lists; Player then resets a shared player and enters him in the organisation, and
 * Add puts him on a roster. Each writer is called on that team object or on the whole league, and
 * its text is read back through league.ReportLines(). The month and year in g_league steer which
 * sections and dates appear, so tests that depend on them set them before writing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "data/Player.h"
#include "data/Team.h"
#include "reports/FinancialReports.h"
#include "reports/MinorLeagueReport.h"
#include "reports/PlayerPoolReport.h"
#include "game/InjuryText.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
#include "reports/TeamBattingReport.h"
#include "reports/TeamPitchingReport.h"
#include "reports/TeamSalaryReport.h"
#include "tests/reports/ReportsTestSupport.h"
#include "ui/Comparators.h"

namespace {

// A failed ASSERT returns from this function only, and the calling test carries on. The names must
// fit their fields; clearing first supplies the terminating zero for a shorter name.
void SetName(CPlayer* p, const char* first, const char* last) {
    ASSERT_NE(p, nullptr);
    std::memset(p->m_firstName, 0, sizeof p->m_firstName);
    std::memset(p->m_lastName, 0, sizeof p->m_lastName);
    std::memcpy(p->m_firstName, first, std::strlen(first));
    std::memcpy(p->m_lastName, last, std::strlen(last));
}

std::string Padded(std::string text, size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}
// Text at or over the width is returned whole. Right("NONE", 10) gives six blanks and then NONE.
std::string Right(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A team of the built league whose lists are set in memory only: the
// writers take the team object as given.
class TeamReports : public ::testing::Test {
protected:
    ReportsLeague league;
    CTeam team;

    void SetUp() override {
        team.Load(1);
        std::memset(team.m_city, 0, sizeof team.m_city);
        std::strcpy(team.m_city, "Riverton");
        // Player and Add both look for the first zero entry, so the lists have to be cleared
        // before either is used.
        std::memset(team.m_activeRoster, 0, sizeof team.m_activeRoster);
        std::memset(team.m_aaaRoster, 0, sizeof team.m_aaaRoster);
        std::memset(team.m_aaRoster, 0, sizeof team.m_aaRoster);
        std::memset(team.m_aRoster, 0, sizeof team.m_aRoster);
        std::memset(team.m_disabledList, 0, sizeof team.m_disabledList);
        std::memset(team.m_organization, 0, sizeof team.m_organization);
    }
    // Player with the id, cleared of statistics and contracts, added to the organisation.
    CPlayer* Player(int id, const char* first, const char* last) {
        // Ids count from 1, the array from 0. The check below confirms that the slot really holds
        // the player with this id.
        CPlayer* p = g_allPlayers[id - 1];
        EXPECT_EQ(p->m_id, id);
        SetName(p, first, last);
        p->m_seasonBatting = {};
        p->m_seasonPitching = {};
        p->m_battingVsLeft = {};
        p->m_battingVsRight = {};
        for (auto& line : p->m_battingSplits) line = {};
        for (auto& line : p->m_pitchingSplits) line = {};
        // Without a contract a player stays out of the salary and payroll figures until a test
        // gives him one.
        p->m_contract = {};
        p->m_extension = {};
        // Takes the first free slot. If none is free, the player is reset but not entered in the
        // organisation.
        for (uint16_t& slot : team.m_organization)
            if (slot == 0) {
                slot = static_cast<uint16_t>(id);
                break;
            }
        return p;
    }
    // Appends at the first zero entry. The caller must leave one free, since no length is passed.
    static void Add(uint16_t* list, int id) {
        while (*list) ++list;
        *list = static_cast<uint16_t>(id);
    }
};

TEST_F(TeamReports, BattingReportCellsSectionsAndMonths) {
    g_league->m_month = 6;
    CPlayer* ruth = Player(7, "Abe", "Ruth");
    // The plate appearances decide whether a player is listed: the idle player has none and gets
    // no row, though he is on the active roster.
    ruth->m_seasonBatting.m_plateAppearances = 30;
    ruth->m_seasonBatting.m_games = 8;
    ruth->m_seasonBatting.m_atBats = 27;
    ruth->m_seasonBatting.m_hits = 9;
    ruth->m_seasonBatting.m_homeRuns = 2;
    ruth->m_seasonBatting.m_rbi = 11;
    // The rates are stored figures, set apart from the counts: 1.0 / 3 is shown as .333.
    ruth->m_seasonBatting.m_average = 1.0 / 3;
    ruth->m_seasonBatting.m_onBasePct = 0.4;
    ruth->m_seasonBatting.m_sluggingPct = 0.6;
    ruth->m_battingVsRight = {};
    // Only this side gets figures, so the LHP section must come out without a row.
    ruth->m_battingVsRight.m_plateAppearances = 30;
    ruth->m_battingVsRight.m_atBats = 27;
    ruth->m_battingSplits[CPlayer::SPLIT_CLOSE_LATE].m_plateAppearances = 4;
    ruth->m_battingSplits[CPlayer::SPLIT_CLOSE_LATE].m_atBats = 4;
    ruth->m_battingSplits[CPlayer::SPLIT_CLOSE_LATE].m_hits = 1;
    CPlayer* idle = Player(8, "Bo", "Idle");
    Add(team.m_activeRoster, 7);
    Add(team.m_activeRoster, 8);
    (void)idle;
    WriteTeamBattingReport(&team);
    const auto lines = league.ReportLines();
    // The link cell: the \xA7 mark and "7.htm" padded to 10, then "$   A Ruth" and a closing mark
    // make 21 characters, and 8 blanks bring it to 29. Only the initial of the first name is
    // shown.
    const std::string cell = "\xA7" "7.htm    $   A Ruth\xA7" + std::string(8, ' ');
    ASSERT_EQ(cell.size(), 29u);
    const std::string headerA = "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "6  Riverton Batting Report :");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], headerA);
    EXPECT_EQ(lines[4], cell + "  8  27   9  0  0  2  11   0   0   0 .333 .400 .600 ");
    EXPECT_EQ(lines[5], "");
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    // Only against right-handers; the section under LHP stays empty.
    const auto lhp = at("6   Versus LHP :");
    ASSERT_LT(lhp + 2, static_cast<long>(lines.size()));
    // The heading is at lhp, the column header one below, and the blank line follows at once
    // because no row comes between.
    EXPECT_EQ(lines[lhp + 2], "");
    EXPECT_EQ(lines[lhp + 3], "6   Versus RHP :");
    EXPECT_EQ(lines[lhp + 5].substr(0, 29), cell);
    // June: April/March and May only.
    EXPECT_LT(at("6   April/March :"), static_cast<long>(lines.size()));
    EXPECT_LT(at("6   May :"), static_cast<long>(lines.size()));
    EXPECT_EQ(at("6   June :"), static_cast<long>(lines.size()));
    // Close/Late has header B and no G column.
    const auto close = at("6   Close/Late :");
    EXPECT_EQ(lines[close + 1], "6   Name           AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG");
    // One hit in four at-bats, yet the average reads .000: the report prints the stored average,
    // which this test leaves at zero, and does not work it out from the counts.
    EXPECT_EQ(lines[close + 2], cell + "  4   1  0  0  0   0   0   0   0 .000 .000 .000 ");
    EXPECT_EQ(lines.back(), "6   Name           AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG");  // no pinch hitting
    // The working list ends holding the organisation.
    EXPECT_EQ(team.m_roster.GetSize(), 2);
}

TEST_F(TeamReports, PitchingReportInningsRatesAndSplitSections) {
    g_league->m_month = 4;
    // A five-digit id is used when the league has that many players, else 9. With 12345 the mark,
    // the number and ".htm" fill the 10 characters exactly, so the $ follows without a blank.
    CPlayer* p = Player(12345 <= g_allPlayers.GetSize() ? 12345 : 9, "Cy", "Young");
    CSeasonPitching& s = p->m_seasonPitching;
    // Having faced batters is what gets him a row in the tables.
    s.m_battersFaced = 200;
    s.m_innings = 45;
    s.m_thirds = 2;
    s.m_era = 2.5;
    s.m_wins = 5;
    s.m_qualityStarts = 10;
    // The two percentages are stored on different scales: 50 is already a percentage and is shown
    // as 50.0, while the save rate of 0.75 is a fraction and is shown as 75.0.
    s.m_qualityStartPct = 50;
    s.m_savePct = 0.75;
    Add(team.m_activeRoster, p->m_id);
    WriteTeamPitchingReport(&team);
    const auto lines = league.ReportLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "6  Riverton Pitching Report :");
    EXPECT_EQ(lines[3], "6   Name            ERA  W  L  S   G  GS    IP  HA   R  ER  BB   K");
    const std::string cell = Padded("\xA7" + std::to_string(p->m_id) + ".htm", 10) + "$   C Young\xA7";
    // The first table pads the name cell to 29 characters, the third to 32. The 45 innings and 2
    // thirds are shown as 45.2.
    EXPECT_EQ(lines[4], Padded(cell, 29) + " 2.50  5  0  0   0   0  45.2   0   0   0   0   0 ");
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto table3 = at("6   Name             CG   CG% SHO QS  QS% SVO BS   SV%  RA GF   ERC");
    EXPECT_EQ(lines[table3 + 1], Padded(cell, 32) + " 0    .0   0 10 50.0   0  0  75.0   0  0  0.00 ");
    // Faced batters but no at-bats against: no handedness rows.
    const auto rhb = at("6  VS RHB :");
    // Heading, column header and blank line take three lines, so the next heading at this offset
    // means that no row was written.
    EXPECT_EQ(lines[rhb + 3], "6  VS LHB :");
    // Month 4: At Home, Away, This Week, Last Week, March/April.
    int sections = 0;
    for (const auto& l : lines) sections += l == "~";
    EXPECT_EQ(sections, 1 + 5);
    // The last section ends with its heading, the column header and a blank line, as the pitcher
    // has no figures for the month.
    EXPECT_EQ(lines[lines.size() - 3], "6   March/April :");
}

TEST_F(TeamReports, SalaryReportContractsExtensionsAndFreeAgents) {
    g_league->m_year = 2000;
    // One case for each kind of ending: a contract with years left, a last year at experience 3, a
    // last year at experience 4 without an extension, and a last year with one.
    struct Contract {
        int id;
        const char* first;
        const char* last;
        int salary, years, experience, extensionSalary, extensionYears;
    } const contracts[] = {
        {3, "Al", "High", 1500000, 3, 5, 0, 0},
        {4, "Bo", "Young", 950000, 1, 3, 0, 0},
        {5, "Cy", "Free", 500000, 1, 4, 0, 0},
        {6, "Di", "Stay", 400000, 1, 6, 800000, 2},
    };
    for (const Contract& c : contracts) {
        CPlayer* p = Player(c.id, c.first, c.last);
        p->m_contract.m_bigLeague = 1;
        p->m_contract.m_salary = c.salary;
        // The years include the current season: 3 years from 2000 run through 2002 and leave 2. In
        // a last year, experience 3 gives "Automatic", while 4 and 6 give "NONE".
        p->m_contract.m_years = c.years;
        p->m_experience = static_cast<int16_t>(c.experience);
        // Di's contract also ends, but the signed extension puts him under Extensions Signed and
        // keeps him off the free agent list.
        p->m_extension.m_salary = c.extensionSalary;
        p->m_extension.m_years = c.extensionYears;
    }
    // In the organisation but without a contract, so he must appear in none of the three lists.
    Player(8, "No", "Deal");
    WriteTeamSalaryReport(&team);
    // Amounts are grouped with dots, as in 1.500.000, and right-aligned together with their $
    // sign.
    const std::vector<std::string> expected = {
        "",
        "6  Riverton Salary Report :",
        "",
        "6   Name                   Salary   Through       Left",
        "",
        Padded("3   A High", 18) + Right("$ 1.500.000", 15) + "      2002 " + Right("2 year(s)", 10),
        Padded("3   B Young", 18) + Right("$ 950.000", 15) + "      2000 " + Right("Automatic", 10),
        Padded("3   C Free", 18) + Right("$ 500.000", 15) + "      2000 " + Right("NONE", 10),
        Padded("3   D Stay", 18) + Right("$ 400.000", 15) + "      2000 " + Right("NONE", 10),
        "",
        "6  Extensions Signed :",
        "",
        "6   Name                   Salary     Years",
        "",
        Padded("3   D Stay", 18) + Right("$ 800.000", 15) + "         2 ",
        "",
        "6  Free Agents after this season :",
        "",
        "6   Name",
        "",
        Padded("3   C Free", 18),
    };
    EXPECT_EQ(league.ReportLines(), expected);
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(TeamReports, FinancialBlockFiguresFromTheWorkedExamples) {
    // Last year's games at home are taken as half the season, 81, so 1,620,000 spectators make
    // 20.000 a game.
    g_league->m_gamesPerSeason = 162;
    team.m_attendance = 2430000;
    // Home games are wins plus losses, 40 + 41 = 81. Attendance of 2,430,000 gives 30.000 a game,
    // and revenue of 10,000,000 gives 123,456.79, shown as 123.457.
    team.m_homeWins = 40;
    team.m_homeLosses = 41;
    team.m_lastYearAttendance = 1620000;
    team.m_attendanceRevenue = 10000000;
    team.m_broadcastRevenue = 5000000;
    team.m_merchandisingRevenue = 2000000;
    // Shown on its own line but not part of the expected total: 10 + 5 + 2 million make
    // 17.000.000.
    team.m_playoffRevenue = 3000000;
    // The balance uses these expenses and not the payroll line: 17,000,000 - 18,500,000 =
    // -1,500,000. For last year it is 950 - 1,000 = -50.
    team.m_playerExpenses = 18500000;
    team.m_lastYearAttendanceRevenue = 0;
    team.m_lastYearBroadcastRevenue = 0;
    team.m_lastYearMerchandisingRevenue = 950;
    team.m_lastYearPlayoffRevenue = 0;
    team.m_lastYearPayroll = 1000;
    team.m_cash = 1234567;
    team.m_ticketPrice = 12;
    Player(3, "Al", "Paid")->m_contract.m_bigLeague = 1;
    // Index 2 is player 3, whose contract was switched on just above. His salary is the whole
    // payroll shown.
    g_allPlayers[2]->m_contract.m_salary = 700000;
    WriteTeamFinancialReport(&team);
    const std::vector<std::string> expected = {
        "",
        "6   Riverton This Season (Last Year):",
        "3    Attendance            : 2.430.000 (1.620.000)",
        "3    Attendance/Game       : 30.000 (20.000)",
        "3    ---------------------------------------------- ",
        "3    Attendance Revenue    : $ 10.000.000 (0)",
        "3    Revenue/Game          : $ 123.457 (0)",
        "3    Broadcast Revenue     : $ 5.000.000 (0)",
        "3    Merchandising Revenue : $ 2.000.000 (950)",
        "3    Play-Offs Revenue     : $ 3.000.000 (0)",
        "3    ---------------------------------------------- ",
        "3    Total Revenue         : $ 17.000.000 (950)",
        "3    Payroll               : $ 700.000 (1.000)",
        "3    Total + / -           : $ -1.500.000 (-50)",
        "3    ---------------------------------------------- ",
        "3    Cash                  : $ 1.234.567",
        "3    Ticket Price          : $ 12",
        "",
    };
    EXPECT_EQ(league.ReportLines(), expected);
    // 100,001 spectators over two home games round up to 50.001.
    team.m_attendance = 100001;
    team.m_homeWins = 1;
    team.m_homeLosses = 1;
    WriteTeamFinancialReport(&team);
    // ReportLines gives the latest report only, so the attendance line is at index 3 again.
    EXPECT_EQ(league.ReportLines()[3], "3    Attendance/Game       : 50.001 (20.000)");
    // A league without games per season gives no last-year figure instead of dividing by zero.
    g_league->m_gamesPerSeason = 0;
    WriteTeamFinancialReport(&team);
    EXPECT_EQ(league.ReportLines()[3], "3    Attendance/Game       : 50.001 (0)");
}

TEST_F(TeamReports, LeagueFinancialReportHasEveryTeamByNumber) {
    g_league->m_gamesPerSeason = 162;
    WriteLeagueFinancialReport();
    const auto lines = league.ReportLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "6  League Financial Report : ");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    int blocks = 0;
    // A block heading has three blanks after the 6 and the report title only two, so the title is
    // not counted as a team.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("6   ", 0) == 0) {
            ++blocks;
            CTeam t;
            // The nth block must carry the city of team n, which proves that the blocks come in
            // order of team number.
            t.Load(blocks);
            EXPECT_EQ(lines[i], "6   " + std::string(t.m_city) + " This Season (Last Year):");
            ASSERT_LT(i + 17, lines.size());
            // Fifteen lines follow the heading, so the first blank is 16 below it. A second blank
            // comes after it, behind the last block as well.
            EXPECT_EQ(lines[i + 16], "");
            EXPECT_EQ(lines[i + 17], "");
        }
    EXPECT_EQ(blocks, g_league->m_teamCount);
}

// Needs no league, as the check looks only at a level and a player. The limits must be exceeded,
// not just met: at level 2 a batter with 260 fails and one with 261 passes, and at level 3 the
// same holds for 230 and 231. A pitcher of role 0 fails at levels 2 and 3 whatever his value.
// Levels 1 and 4 accept even a value of 0, and level 5 refuses 999.
TEST(ReadinessForLevels, ThresholdsByKindOfPlayer) {
    struct Case {
        int level, isPitcher, role, value;
        bool qualifies;
    } const cases[] = {
        {2, 1, 1, 280, false}, {2, 1, 1, 281, true},  {2, 1, 2, 168, false}, {2, 1, 2, 169, true},
        {2, 1, 3, 196, false}, {2, 1, 3, 197, true},  {2, 0, 0, 260, false}, {2, 0, 0, 261, true},
        {3, 1, 1, 246, true},  {3, 1, 2, 147, false}, {3, 1, 2, 148, true},  {3, 1, 3, 171, false},
        {3, 1, 3, 172, true},  {3, 0, 0, 230, false}, {3, 0, 0, 231, true},  {2, 1, 0, 999, false},
        {3, 1, 0, 999, false}, {1, 1, 0, 0, true},    {4, 0, 0, 0, true},    {5, 0, 0, 999, false},
    };
    for (const Case& c : cases) {
        // Value-initialised, so the fields not set below are zero instead of undefined.
        CPlayer p{};
        p.m_isPitcher = static_cast<uint8_t>(c.isPitcher);
        p.m_pitcherRole = static_cast<uint8_t>(c.role);
        p.m_value = static_cast<uint16_t>(c.value);
        EXPECT_EQ(QualifiesForLevel(c.level, p), c.qualifies) << c.level << " " << c.role << " " << c.value;
    }
}

TEST_F(TeamReports, MinorLeagueCommentsByLevel) {
    std::memset(team.m_aaAffiliate, 0, sizeof team.m_aaAffiliate);
    std::strcpy(team.m_aaAffiliate, "Twin Forks");
    std::memset(team.m_aaaAffiliate, 0, sizeof team.m_aaaAffiliate);
    std::memset(team.m_aAffiliate, 0, sizeof team.m_aAffiliate);
    // The values sit right at the limits of QualifiesForLevel. On the AA roster 261 is ready for
    // AAA, 240 lies between the limits and gets no comment, and 230 does not pass the AA limit. On
    // the A roster the role 3 pitcher with 197 passes the AAA limit at once, while 171 misses AA
    // by one and gets no comment. In AAA, 168 is not above the limit for role 2.
    struct Entry {
        int id;
        uint16_t* level;
        int isPitcher, role, value, age;
        const char* comment;
    } const entries[] = {
        {3, team.m_aaRoster, 0, 0, 261, 30, "Ready for AAA."},
        {4, team.m_aaRoster, 0, 0, 240, 25, ""},
        {5, team.m_aaRoster, 0, 0, 230, 20, "NOT ready for AA !"},
        {6, team.m_aRoster, 1, 3, 197, 22, "Ready for AAA."},
        {9, team.m_aRoster, 1, 3, 171, 21, ""},
        {10, team.m_aaaRoster, 1, 2, 168, 24, "NOT ready for AAA !"},
    };
    for (const Entry& e : entries) {
        // Enters the player in the organisation; the level list is filled separately by Add below.
        CPlayer* p = Player(e.id, "Xe", "Prospect");
        p->m_isPitcher = static_cast<uint8_t>(e.isPitcher);
        p->m_pitcherRole = static_cast<uint8_t>(e.role);
        p->m_value = static_cast<uint16_t>(e.value);
        p->m_age = static_cast<int16_t>(e.age);
        p->m_position = static_cast<int16_t>(e.isPitcher ? 1 : 7);
        Add(e.level, e.id);
    }
    // Index 2 is player 3, who is on the AA roster. His appearances in AAA still give him a row
    // under that level's batting, so the statistics do not follow the current roster.
    g_allPlayers[2]->m_battingSplits[CPlayer::SPLIT_MINOR_AAA].m_plateAppearances = 5;
    WriteMinorLeagueReport(&team);
    const auto lines = league.ReportLines();
    // Here the name cell is 31 wide, while the batting table in the expected lines pads the same
    // link to 29.
    auto row = [](int id, const char* pos, int age, const char* comment) {
        return Padded(Padded("\xA7" + std::to_string(id) + ".htm", 10) + "$   X Prospect\xA7", 31) + pos + " " +
               Right(std::to_string(age), 4) + "    " + comment;
    };
    const std::vector<std::string> head = {
        "6   Riverton MINOR LEAGUE REPORT :",
        "",
        "6   -----------------------------------------------------------------",
        "6   AAA Minor League Roster:",
        "",
        "6   Name           Pos  Age    Comment",
        "",
        row(10, "P ", 24, "NOT ready for AAA !"),
        "",
        "6   BATTING :",
        "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG",
        Padded(Padded("\xA7" "3.htm", 10) + "$   X Prospect\xA7", 29) +
            "  0   0   0  0  0  0   0   0   0   0 .000 .000 .000 ",
        "",
        "6   PITCHING :",
        "6   Name            G GS  W  L  S   ERA    IP  HA   R  ER  BB   K",
        "",
        "6   -----------------------------------------------------------------",
        "6  Twin Forks AA Minor League :",
        "",
        "6   Name           Pos  Age    Comment",
        "",
        row(3, "LF", 30, "Ready for AAA."),
        row(4, "LF", 25, ""),
        row(5, "LF", 20, "NOT ready for AA !"),
    };
    ASSERT_GE(lines.size(), head.size());
    // The lines are compared in order down to the end of the AA roster; the A roster is only
    // searched for its two rows.
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
    EXPECT_NE(std::find(lines.begin(), lines.end(), row(6, "P ", 22, "Ready for AAA.")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), row(9, "P ", 21, "")), lines.end());
    EXPECT_EQ(lines.back(), "6   Name            G GS  W  L  S   ERA    IP  HA   R  ER  BB   K");
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(TeamReports, EmptyPoolsGiveTheirHeadingsOnly) {
    // The league may come with free agents of its own, so they are all taken out of the pool
    // first.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_isFreeAgent = 0;
    WritePlayerPoolReport(0);
    const std::vector<std::string> agents = {
        "2  FREE AGENTS :",
        "",
        "~",
        "6  BATTERS : ",
        "6" + std::string(35, ' ') + "ACTUAL RATINGS  RUNNING  DEF.",
        "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RANGE",
        "~",
        "6  PITCHERS : ",
        "6" + std::string(34, ' ') + "ACTUAL RATINGS  DURATION",
        "6  Name                Age Role  ERA AVG HR BB  K  STA  REL",
    };
    EXPECT_EQ(league.ReportLines(), agents);
    // One rookie pitcher of role 0: a role cell of four blanks and the reliever duration.
    CPlayer* p = g_allPlayers[4];
    SetName(p, "Ray", "Rook");
    p->m_isFreeAgent = 1;
    // No experience puts him among the rookies, the list chosen by argument 1; argument 0 gives
    // the free agents.
    p->m_experience = 0;
    p->m_retired = 0;
    p->m_isPitcher = 1;
    p->m_pitcherRole = 0;
    p->m_age = 19;
    // The two stamina values differ so that the row tells which one was used: the expected B
    // stands for the reliever's 4.
    p->m_relieverStamina = 4;
    p->m_starterStamina = 2;
    // Six different levels make it visible if a talent cell reads the wrong index.
    for (int k = 0; k < 6; ++k) p->m_pitchingLevels[k] = static_cast<uint8_t>(k);  // 0 shows blanks
    WritePlayerPoolReport(1);
    const auto lines = league.ReportLines();
    // The ten lines of an empty pool and one row for the rookie.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "2  ROOKIES :");
    EXPECT_EQ(lines[8], "6" + std::string(42, ' ') + "TALENT RATINGS" + std::string(10, ' '));
    EXPECT_EQ(lines[10], Padded(Padded("\xA7" + std::to_string(p->m_id) + ".htm", 10) + "$  R. Rook\xA7", 28) + "19 " +
                             "    " + "  " + Right(" ", 9) + " " + Right("Average", 9) + " " + Right("Brilliant", 9) +
                             " " + Right("Good", 9) + " " + "  B ");
}

TEST_F(TeamReports, FreeAgentsBestFirstWithGradesAndLetters) {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_isFreeAgent = 0;
    // Fills the player at an array index, not at an id; the expected row takes the id from the
    // player itself.
    auto agent = [](int index, const char* first, const char* last, int value) {
        CPlayer* p = g_allPlayers[index];
        SetName(p, first, last);
        p->m_isFreeAgent = 1;
        p->m_experience = 3;
        p->m_retired = 0;
        p->m_isPitcher = 0;
        p->m_position = 6;
        p->m_age = 27;
        p->m_value = static_cast<uint16_t>(value);
        const uint8_t grades[6] = {7, 2, 3, 4, 5, 6};  // AVG, 2B, 3B, HR, K, BB
        // The report has BB before K, the reverse of the stored order, so the grades 7 2 3 4 5 6
        // are expected as 7 2 3 4 6 5.
        std::memcpy(p->m_battingGrades[CPlayer::GRADES_OVERALL], grades, 6);
        p->m_speed = 5;
        p->m_stealing = 0;
        // The index is the player's own position, 6 for shortstop, and 3 is shown as C. Speed 5
        // above gives A and stealing 0 an asterisk.
        p->m_positionRatings[6] = 3;
        return p;
    };
    // The weaker player has the lower index, so the expected order can only come from sorting by
    // value.
    CPlayer* low = agent(4, "Lo", "Value", 100);
    CPlayer* high = agent(5, "John", "Smith", 300);
    g_allPlayers[6]->m_isFreeAgent = 1;
    g_allPlayers[6]->m_experience = 2;
    g_allPlayers[6]->m_retired = 1;  // retired: in no list
    WritePlayerPoolReport(0);
    const auto lines = league.ReportLines();
    // Ten frame lines and two rows; a retired player let into the list would make it 13.
    ASSERT_EQ(lines.size(), 12u);
    auto row = [](const CPlayer* p, const char* name) {
        return Padded(Padded("\xA7" + std::to_string(p->m_id) + ".htm", 10) + "$  " + name + "\xA7", 35) +
               "27  SS    7  2  3  4  6  5   A    *     C ";
    };
    EXPECT_EQ(lines[6], row(high, "J. Smith"));
    EXPECT_EQ(lines[7], row(low, "L. Value"));
    EXPECT_EQ(lines[8], "~");
    EXPECT_EQ(g_sortDescending, 1);
}

}  // namespace
