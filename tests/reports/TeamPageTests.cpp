/*
 * Checks the exact text lines that the team, fielding, player, leaders and league writers produce.
 * The fixture loads team 1 and overwrites its fields and some shared player objects in
 * g_allPlayers with fixed values; each test adjusts these, calls a writer and reads the result
 * back through league.ReportLines(). Writers that take a team or player pointer get the object in
 * memory, unsaved. The leaders and league writers take no team object, so their tests first save
 * the changed teams inside InCallerSave. Row, Padded and Right build the expected lines in the
 * fixed column layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "data/Player.h"
#include "data/Team.h"
#include "reports/LeadersPage.h"
#include "reports/LeagueTeamReports.h"
#include "reports/PlayerPage.h"
#include "reports/TeamFieldingReport.h"
#include "reports/TeamReport.h"
#include "tests/reports/ReportsTestSupport.h"
#include "tests/support/CallerSave.h"
#include "ui/Comparators.h"

namespace {

// The whole field is zeroed first, so nothing of the loaded text remains behind a shorter one. At
// most size bytes are copied; a text that fills the field leaves no terminating zero.
void SetText(char* field, size_t size, const char* text) {
    std::memset(field, 0, size);
    std::memcpy(field, text, std::min(size, std::strlen(text)));
}
// Takes the size from the field itself, so it must be given a char array; for a pointer, sizeof
// would give the size of the pointer.
#define SET_TEXT(field, text) SetText(field, sizeof field, text)

// Text already at or over the width comes back uncut, so an expected cell that is too long shifts
// the columns after it.
std::string Padded(std::string text, size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}
std::string Right(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Puts two batters, a starter and a reliever on the active roster and one injured player on the
// disabled list. The players are the league's own objects, not copies, so a test can change them
// further through g_allPlayers.
class TeamPages : public ::testing::Test {
protected:
    // Declared ahead of team, so the league is constructed before the team object and destroyed
    // after it.
    ReportsLeague league;
    CTeam team;

    void SetUp() override {
        team.Load(1);
        SET_TEXT(team.m_city, "Riverton");
        SET_TEXT(team.m_nickname, "Hawks");
        // Here list is a plain pointer, so the size is given in bytes: 100 bytes are 50 two-byte
        // entries. Add depends on zero entries to find the end of a list.
        for (uint16_t* list : {team.m_activeRoster, team.m_disabledList}) std::memset(list, 0, 100);
        std::memset(team.m_disabledList, 0, sizeof team.m_disabledList);
        std::memset(team.m_organization, 0, sizeof team.m_organization);
        std::memset(team.m_lineups, 0, sizeof team.m_lineups);
        std::memset(team.m_pitchingStaff, 0, sizeof team.m_pitchingStaff);
        std::memset(g_league->m_htmlInclude, 0, sizeof g_league->m_htmlInclude);
        team.m_isHuman = 0;
        // The records agree with each other: 40 + 41 home and away wins make 81, as do 60 + 21
        // against right- and left-handers, and the losses add up to 81 in the same way.
        team.m_wins = 81;
        team.m_losses = 81;
        team.m_winPct = 0.5;
        team.m_divisionPosition = 3;
        team.m_gamesBehind = 4.5;
        team.m_homeWins = 40;
        team.m_homeLosses = 41;
        team.m_awayWins = 41;
        team.m_awayLosses = 40;
        team.m_oneRunWins = 10;
        team.m_oneRunLosses = 12;
        team.m_extraInningWins = 3;
        team.m_extraInningLosses = 4;
        team.m_winsVsRight = 60;
        team.m_lossesVsRight = 50;
        team.m_winsVsLeft = 21;
        team.m_lossesVsLeft = 31;
        team.m_battingTotals.m_average = 0.265;
        team.m_era = 3.45;
        // Player returns the id, so a player is filled in and listed in one step. Role 1 is
        // expected under STARTERS and role 3 under BULLPEN; position 10 comes out as DH below the
        // OUTFIELD heading.
        Add(team.m_activeRoster, Player(3, "Joe", "Catch", 2, 0, 12, 'R', 'R'));
        Add(team.m_activeRoster, Player(6, "Dan", "Hitter", 10, 0, 5, 'L', 'R'));
        Add(team.m_activeRoster, Player(4, "Sam", "Start", 1, 1, 33, 'R', 'R'));
        Add(team.m_activeRoster, Player(5, "Lou", "Close", 1, 3, 44, 'L', 'L'));
        // Ids count from 1 and the array from 0: index 3 is player 4, the starter, and index 8
        // below is player 9, the injured one.
        g_allPlayers[3]->m_value = 300;
        g_allPlayers[4]->m_value = 200;
        Add(team.m_disabledList, Player(9, "Hurt", "Guy", 7, 0, 9, 'S', 'R'));
        // The 10 days appear as "1-2 weeks" under Recovery Time, the 15 days as "15 days" under
        // Days on DL left.
        g_allPlayers[8]->m_injuryDays = 10;
        g_allPlayers[8]->m_dlDays = 15;
        g_allPlayers[8]->m_injuryKind = 999;  // no entry in the injury table
    }
    // Overwrites an existing player rather than creating one. Season batting and pitching are
    // cleared, while fields not named here, such as m_age and m_value, keep what the league gave
    // them. If the slot is null the test is marked as failed, but the id is still returned and
    // SetUp goes on.
    int Player(int id, const char* first, const char* last, int position, int role, int uniform, char bats,
               char throws) {
        CPlayer* p = g_allPlayers[id - 1];
        if (!p) {
            ADD_FAILURE() << "no player " << id;
            return id;
        }
        SET_TEXT(p->m_firstName, first);
        SET_TEXT(p->m_lastName, last);
        p->m_position = static_cast<int16_t>(position);
        p->m_pitcherRole = static_cast<uint8_t>(role);
        p->m_isPitcher = position == 1;
        p->m_uniformNumber = static_cast<int16_t>(uniform);
        p->m_bats = bats;
        p->m_throws = throws;
        // Row has this date built in as 7/4/1975, so the two must change together.
        p->m_birthMonth = 7;
        p->m_birthDay = 4;
        p->m_birthYear = 1975;
        p->m_seasonBatting = {};
        p->m_seasonPitching = {};
        return id;
    }
    // Walks to the first zero entry and writes there. The list must still have a free entry, as
    // the pointer carries no length to stop at.
    static void Add(uint16_t* list, int id) {
        while (*list) ++list;
        *list = static_cast<uint16_t>(id);
    }
    // Expected roster row: a link cell of 38 characters, then position, birthdate, bats and
    // throws. For id 3 the cell starts with the \xA7 mark and "3.htm" padded to 10, then "$  12
    // Joe Catch" and a closing mark. The uniform number is right-aligned in 2, so number 5 gets a
    // blank before it.
    static std::string Row(int id, int uniform, const char* name, const char* pos, const char* bats, const char* throws) {
        return Padded(Padded("\xA7" + std::to_string(id) + ".htm", 10) + "$  " + Right(std::to_string(uniform), 2) + " " +
                          name + "\xA7",
                      38) +
               Right(pos, 3) + " " + " " + Right("7/4/1975", 10) + " " + Right(bats, 6) + " " + Right(throws, 6) + " ";
    }
};

TEST_F(TeamPages, TeamReportProfileRosterAndDisabledList) {
    WriteTeamReport(&team);
    const std::string header = "3  No Name                 Pos   Birthdate   Bats Throws";
    // Headings are expected even for groups without players, as INFIELD shows. The last line has
    // no diagnosis text because the injury kind set in SetUp has no table entry.
    const std::vector<std::string> expected = {
        "2  Riverton Hawks Report :",
        "",
        "~",
        "6  MANAGER  : Computer Manager",
        "6  RECORD   : 81 Wins, 81 Losses, .500 Winning Pct.",
        "6  POSITION : 3rd in Division, 4.5 Games behind Leader",
        "",
        "3  HOME RECORD        : 40 Wins, 41 Losses",
        "3  AWAY RECORD        : 41 Wins, 40 Losses",
        "3  1-RUN GAMES RECORD : 10 Wins, 12 Losses",
        "3  X-INNINGS RECORD   : 3 Wins, 4 Losses",
        "3  RECORD VS RHP      : 60 Wins, 50 Losses",
        "3  RECORD VS LHP      : 21 Wins, 31 Losses",
        "",
        "3  TEAM BATTING AVG   : .265",
        "3  TEAM ERA           : 3.45",
        "~",
        "6  ACTIVE ROSTER",
        "",
        "6  BATTERS:",
        header,
        "6  CATCHER",
        Row(3, 12, "Joe Catch", "C ", "Right", "Right"),
        "6  INFIELD",
        "6  OUTFIELD",
        Row(6, 5, "Dan Hitter", "DH", "Left", "Right"),
        "",
        "6  PITCHERS:",
        header,
        "6  STARTERS",
        Row(4, 33, "Sam Start", "P ", "Right", "Right"),
        "6  BULLPEN",
        Row(5, 44, "Lou Close", "P ", "Left", "Left"),
        "~",
        "6  DISABLED LIST :",
        "",
        "6  Player                    Recovery Time       Days on DL left ",
        Padded(Padded("\xA7" "9.htm", 10) + "$  Hurt Guy\xA7", 38) + Right("1-2 weeks", 15) + " " + Right("15 days", 15) +
            " ",
        "3  Diagnosis :  ",
    };
    EXPECT_EQ(league.ReportLines(), expected);
    // The sort direction is a global that outlives the call, so the value the report leaves in it
    // is checked too.
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(team.m_roster.GetSize(), 0);  // the organisation, empty here
}

TEST_F(TeamPages, TeamPageAddsColumnsLineupsStaffAndLinks) {
    // With the disabled list empty its whole section drops out, which the line offsets after the
    // bullpen rely on.
    std::memset(team.m_disabledList, 0, sizeof team.m_disabledList);
    g_allPlayers[2]->m_seasonBatting.m_average = 0.275;
    g_allPlayers[2]->m_seasonBatting.m_homeRuns = 12;
    g_allPlayers[2]->m_seasonBatting.m_rbi = 55;
    g_allPlayers[2]->m_seasonBatting.m_stolenBases = 3;
    g_allPlayers[3]->m_seasonPitching.m_era = 0.5;
    g_allPlayers[3]->m_seasonPitching.m_wins = 9;
    g_allPlayers[3]->m_seasonPitching.m_shutouts = 2;
    // An entry is a player id and a position. The second has position 3 but no player, and its
    // line still shows the number and "First Base".
    team.m_lineups[0][0] = {3, 2};
    team.m_lineups[0][1] = {0, 3};
    team.m_pitchingStaff[0] = 4;
    // Index 9 is printed as number 2 under MIDDLE RELIEVER. The unfilled slot before it gets no
    // line, whereas the rotation prints a bare "2)" for its empty slot.
    team.m_pitchingStaff[9] = 5;
    team.m_pitchingStaff[15] = 5;  // the fourth setup slot is not shown
    // SetUp cleared these flags, so this one alone accounts for the single Team History link at
    // the end of the page.
    g_league->m_htmlInclude[16] = 1;
    WriteTeamPage(&team);
    const auto lines = league.ReportLines();
    // Returns lines.size() when the line is missing, so the offsets below hold only if the heading
    // was found.
    auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_EQ(lines[0], "2  Riverton Hawks Pages :");
    const auto catcher = at("6  CATCHER");
    EXPECT_EQ(lines[catcher + 1], Row(3, 12, "Joe Catch", "C ", "Right", "Right") + " .275  12  55  3 ");
    const auto starters = at("6  STARTERS");
    EXPECT_EQ(lines[starters - 1], "3  No Name                 Pos   Birthdate   Bats Throws   ERA  W  L  S CG SHO");
    // Starters have two more columns than relievers, CG and SHO; the 2 shutouts stand in the last
    // one. An ERA keeps its leading zero, 0.50, while the batting average above is shown as .275.
    EXPECT_EQ(lines[starters + 1], Row(4, 33, "Sam Start", "P ", "Right", "Right") + " 0.50  9  0  0  0   2 ");
    EXPECT_EQ(lines[starters + 3], Row(5, 44, "Lou Close", "P ", "Left", "Left") + " 0.00  0  0  0 ");
    // No disabled player: the rule follows the bullpen, then the lineups.
    EXPECT_EQ(lines[starters + 4], "~");
    EXPECT_EQ(lines[starters + 5], "6  LINEUP VS RHP :");
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and the 3 would become part of it.
    EXPECT_EQ(lines[starters + 6], Padded("\xA7" "3.htm    $  1)  R Joe Catch\xA7", 38) + "  Catcher");
    EXPECT_EQ(lines[starters + 7], Padded("  2) ", 38) + "  First Base");
    const auto rotation = at("6  STARTING ROTATION :");
    EXPECT_EQ(lines[rotation - 1], "");
    EXPECT_EQ(lines[rotation - 2], "");
    EXPECT_EQ(lines[rotation + 1], Padded("\xA7" "4.htm    $  1)  R Sam Start\xA7", 38));
    EXPECT_EQ(lines[rotation + 2], Padded("  2) ", 38));
    const auto middle = at("6  MIDDLE RELIEVER :");
    EXPECT_EQ(lines[middle + 1], Padded("\xA7" "5.htm    $  2)  L Lou Close\xA7", 38));
    const auto setup = at("6  SETUP MEN :");
    EXPECT_EQ(lines[setup + 1], "");
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    const std::vector<std::string> expectedTail = {"~", "6 AVAILABLE REPORTS :",
                                                   "\xA7" "this1.htm$   Team History\xA7"};
    EXPECT_EQ(tail, expectedTail);
    EXPECT_EQ(team.m_roster.GetSize(), 4);  // the active roster
}

TEST_F(TeamPages, FieldingReportListsEachPositionPlayed) {
    CPlayer* c = g_allPlayers[2];
    // The entries are indexed by position, 2 for catcher and 3 for first base. Clearing them all
    // keeps the other sections empty.
    for (auto& f : c->m_seasonFielding) f = {};
    c->m_seasonFielding[2].m_games = 10;
    c->m_seasonFielding[2].m_fieldingPct = 1.0;
    c->m_seasonFielding[2].m_caughtStealingPct = 1.0;
    c->m_seasonFielding[2].m_stealAttempts = 4;
    c->m_seasonFielding[2].m_runnersThrownOut = 4;
    c->m_seasonFielding[3].m_games = 2;
    // Innings are stored as whole innings and left-over thirds: 1234 and 2 are shown as 1234.2.
    c->m_seasonFielding[3].m_innings = 1234;
    c->m_seasonFielding[3].m_thirds = 2;
    Add(team.m_organization, 3);
    WriteTeamFieldingReport(&team);
    const auto lines = league.ReportLines();
    auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_EQ(lines[1], "6  Riverton Fielding Report :");
    const std::string cell = Padded("\xA7" "3.htm    $   J Catch\xA7", 31);
    const auto catcher = at("6   Catcher");
    EXPECT_EQ(lines[catcher + 1], "6   Name              G  GS   PO   A   TC  DP  E   PCT PB SBA TO  PCT");
    // The catcher table has its own columns for passed balls and steals. Both percentages are
    // stored as 1.0, but fielding is shown as 1.000 and runners thrown out as 100.0.
    EXPECT_EQ(lines[catcher + 2], cell + " 10   0    0   0    0   0  0 1.000  0   4  4 100.0 ");
    const auto first = at("6   First Base");
    EXPECT_EQ(lines[first + 1], "6   Name              G  GS   PO   A   TC  DP  E   PCT Def.Inn.");
    EXPECT_EQ(lines[first + 2], cell + "  2   0    0   0    0   0  0  .000 1234.2 ");
    EXPECT_EQ(lines[at("6   Pitcher") + 2], "~");  // nobody pitched
}

TEST_F(TeamPages, PlayerPageOfAPitcherInApril) {
    g_league->m_month = 4;
    g_league->m_year = 2000;
    CPlayer* p = g_allPlayers[3];
    p->m_contract.m_bigLeague = 1;
    p->m_contract.m_salary = 1500000;
    // Two years counted from the 2000 season run through 2001, since the current year is the first
    // of them. The extension is given by its length instead.
    p->m_contract.m_years = 2;
    p->m_extension.m_salary = 2000000;
    p->m_extension.m_years = 3;
    std::memset(p->m_positionRatings, 0, sizeof p->m_positionRatings);
    // Indexed by position and shown as letters: 4 is B, 3 is C and 2 is D. Positions rated 0 get
    // no line at all.
    p->m_positionRatings[1] = 4;
    p->m_positionRatings[4] = 3;
    p->m_positionRatings[6] = 2;
    p->m_positionFieldingPct[1] = 0.95;
    p->m_positionFieldingPct[4] = 1.0;
    p->m_positionFieldingPct[6] = 0.9;
    p->m_outfieldArm = 0;
    p->m_catcherArm = 0;
    // Stamina 5 is shown as A and 0 as an asterisk.
    p->m_starterStamina = 5;
    p->m_relieverStamina = 0;
    p->m_holdRunners = 3;
    p->m_groundballPct = 55;
    std::memset(p->m_pitchingGrades, 0, sizeof p->m_pitchingGrades);
    // Index 0 feeds Avoiding Runs, the one line without figures by batter's hand or a talent word.
    p->m_pitchingGrades[0] = 7;
    p->m_pitchingGrades[1] = 6;   // AVG overall
    p->m_pitchingGrades[7] = 5;   // AVG vs right
    p->m_pitchingGrades[14] = 4;  // AVG vs left
    std::memset(p->m_pitchingLevels, 0, sizeof p->m_pitchingLevels);
    // Level 5 is shown as Brilliant; the levels left at 0 give a blank talent.
    p->m_pitchingLevels[0] = 5;
    p->m_seasonPitching.m_innings = 45;
    p->m_seasonPitching.m_thirds = 2;
    p->m_seasonPitching.m_era = 2.5;
    WritePlayerPage(p);
    const auto lines = league.ReportLines();
    // The age is read from the player, as the fixture sets a birth date but no age.
    const std::vector<std::string> expected = {
        "6  NAME     : Sam Start",
        "6  BIRTHDAY : 7/4/1975",
        "6  AGE      : " + std::to_string(p->m_age),
        "6  POSITION : Pitcher",
        "6  ROLE     : Starter",
        "6  BATS     : Right",
        "6  THROWS   : Right",
        "6  CONTRACT : $1.500.000 through 2001 (Extension : $2.000.000, 3 years.",
        "~",
        "6  DEFENSIVE RATINGS :",
        "",
        "3  Range at Pitcher :    B  (Fielding Pct. : .950)",
        "3  Range at Second Base : C  (Fielding Pct. : 1.000)",
        "3  Range at Shortstop :  D  (Fielding Pct. : .900)",
        "~",
        "6  PITCHING RATINGS :",
        "",
        "3  Duration as Starter  : A",
        "3  Duration as Reliever : *",
        "3  Holding Runners      : C",
        "3  Groundball Pct.      : 55",
        "",
        "3  Avoiding Runs        : 7",
        "3  Avoiding Hits        : 6  (VS. RHB : 5, VS. LHB : 4, Talent Brilliant)",
        "3  Avoiding Doubles     : 0  (VS. RHB : 0, VS. LHB : 0, Talent  )",
        "3  Avoiding Homeruns    : 0  (VS. RHB : 0, VS. LHB : 0, Talent  )",
        "3  Avoiding BB's        : 0  (VS. RHB : 0, VS. LHB : 0, Talent  )",
        "3  Getting Strikeouts   : 0  (VS. RHB : 0, VS. LHB : 0, Talent  )",
        "~",
        "6  PITCHING STATS :",
        "",
        "3  Category        ERA  W  L  S   G GS    IP  HA   R  ER  BB   K",
        Padded("3  Overall", 17) + " 2.50  0  0  0   0  0  45.2   0   0   0   0   0 ",
    };
    // Five split lines follow the overall line in April. The size is asserted because the loops
    // below index up to it.
    ASSERT_EQ(lines.size(), expected.size() + 5);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    const char* const splits[] = {"3  At Home", "3  Away", "3  Last Week", "3  This Week", "3  Apr/Mar"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[expected.size() + i].substr(0, 17), Padded(splits[i], 17));
}

TEST_F(TeamPages, PlayerPageOfABatterListsItsSplitsUpToTheMonth) {
    g_league->m_month = 3;
    CPlayer* p = g_allPlayers[2];
    p->m_contract.m_bigLeague = 0;
    WritePlayerPage(p);
    auto lines = league.ReportLines();
    auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_EQ(at("6  CONTRACT : "), static_cast<long>(lines.size()));
    EXPECT_LT(at("6  OFFENSIVE RATINGS :"), static_cast<long>(lines.size()));
    EXPECT_EQ(at("6  PITCHING STATS :"), static_cast<long>(lines.size()));
    const auto header = at("3  Category       AVG HR RBI  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG");
    // The header is followed by the overall line and nine splits; in March there is no month line
    // yet.
    EXPECT_EQ(static_cast<long>(lines.size()) - header - 1, 1 + 9);  // Overall, vs RHP .. Last Week
    EXPECT_EQ(lines.back().substr(0, 17), Padded("3  Last Week", 17));
    g_league->m_month = 11;
    WritePlayerPage(p);
    lines = league.ReportLines();
    EXPECT_EQ(lines.back().substr(0, 17), Padded("3  Sep/Oct", 17));
    // Lines above the header do not depend on the month, so its index from the first page still
    // serves. The count grows by six month lines, from Apr/Mar to Sep/Oct: 9 + 6 = 15.
    EXPECT_EQ(static_cast<long>(lines.size()) - header - 1, 1 + 15);
}

TEST_F(TeamPages, LeadersPageQualifiesByTeamGamesAndListsTopTen) {
    CTeam t;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        t.Load(n);
        t.m_gamesPlayed = 5;
        // The leaders writer gets only a sub-league number, so the games played must be saved to
        // reach it.
        InCallerSave([&] { t.Save(n); });
        t.LoadOrganization();
        for (int i = 0; i < t.m_roster.GetSize(); ++i) t.m_roster[i]->m_seasonBatting = {};
        // Empties the list only; the player objects live on, which the use of in and out after a
        // later RemoveAll also needs.
        t.m_roster.RemoveAll();
    }
    t.Load(1);
    // Both results fit 3.1 per game, rounded to nearest: 5 games give 15.5, so 16, and 162 give
    // 502.2, so 502.
    EXPECT_EQ(QualifyingPlateAppearances(&t), 16);
    // Set in memory only; loading the team again below brings back the saved 5 games.
    t.m_gamesPlayed = 162;
    EXPECT_EQ(QualifyingPlateAppearances(&t), 502);
    // Every player of the sub-league's first team: one with 16 at-bats qualifies, one with 15 does not.
    t.Load(1);
    t.LoadOrganization();
    for (int i = 0; i < t.m_roster.GetSize(); ++i) {
        t.m_roster[i]->m_seasonBatting = {};
        t.m_roster[i]->m_seasonPitching = {};
    }
    const int sub = t.m_subLeague;
    CPlayer* in = t.m_roster[0];
    CPlayer* out = t.m_roster[1];
    t.m_roster.RemoveAll();
    // Row 3 is left as the one with year 0, and its team text is what appears in brackets after
    // the leader's name.
    for (auto& row : in->m_battingHistory) row.m_year = 1999;
    in->m_battingHistory[3].m_year = 0;
    SET_TEXT(in->m_battingHistory[3].m_teams, "RIV");
    in->m_seasonBatting.m_atBats = 16;
    in->m_seasonBatting.m_average = 0.5;
    out->m_seasonBatting.m_atBats = 15;
    // This average would lead the list if 15 at-bats were enough, so a wrong limit shows at once.
    out->m_seasonBatting.m_average = 0.9;
    WriteLeadersPage(sub);
    const auto lines = league.ReportLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "2  LEAGUE LEADERS");
    EXPECT_EQ(lines[3], "6  BATTING LEADERS");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "6  TOP 10 in BATTING AVG :");
    const std::string name = std::string(in->m_firstName) + " " + std::string(in->m_lastName, strnlen(in->m_lastName, 15));
    EXPECT_EQ(lines[6], "3   .500  " + name + "(RIV)");
    EXPECT_EQ(lines[7], "");  // the next list follows
    EXPECT_EQ(lines[8], "6  TOP 10 in HOMERUNS :");
    int listed = 0;
    for (size_t i = 9; i < lines.size() && lines[i] != ""; ++i) ++listed;
    // Nobody has a home run after the clearing above, yet ten names are listed: this list asks for
    // no minimum.
    EXPECT_EQ(listed, 10);
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(TeamPages, LeagueBattingReportFrameAndColumns) {
    CTeam t;
    t.Load(3);
    t.m_battingTotals.m_average = 0.265;
    t.m_battingTotals.m_homeRuns = 150;
    t.m_battingTotals.m_atBats = 5500;
    t.m_pitchingTotals.m_innings = 1456;
    t.m_pitchingTotals.m_thirds = 2;
    t.m_era = 0.95;
    t.m_fieldingTotals.m_fieldingPct = 1.0;
    // The league writers take no arguments, so the figures count only once team 3 is saved.
    InCallerSave([&] { t.Save(3); });
    const std::string link = Padded("\xA7team3.htm $   " + std::string(t.m_city) + "\xA7", 31);
    WriteLeagueBattingReport();
    auto lines = league.ReportLines();
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].rfind("6  ", 0), 0u);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 17), " League Batting :");
    EXPECT_EQ(lines[2], "3  (Name            AVG  HR  R     AB    H  2B  3B  BB    K  OBP  SLG)");
    // Searches by the link cell, so the test does not depend on where team 3 comes in the order.
    auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(link, 0) == 0; });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(row->substr(link.size(), 19), ".265 150    0 5500 ");
    WriteLeaguePitchingReport();
    // Assigning new lines invalidates the iterator into the old ones, so the row is looked up
    // again after each report.
    lines = league.ReportLines();
    row = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(link, 0) == 0; });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(row->substr(link.size(), 24), "0.95   0   0  0  1456.2 ");
    WriteLeagueFieldingReport();
    lines = league.ReportLines();
    row = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(link, 0) == 0; });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(row->substr(link.size(), 6), "1.000 ");
}

}  // namespace
